#pragma once
// The check run when the material edit of a requisition item is left (DBEdit1Exit): blocked
// material, the material's name and stock unit, the default typed unit, the user's right to
// requisition the material's group, the warehouse proposal and the commitment of the group.

#include "platform/db/Dataset.h"

#include <QCoreApplication>
#include <QStringList>

namespace requisition {

struct ItemCheckContext;
class WarehouseRules;

class MaterialRules {
    Q_DECLARE_TR_FUNCTIONS(MaterialRules)
public:
    MaterialRules(ItemCheckContext& context, WarehouseRules& warehouse);

    /// The material edit was left. Refuses a blocked material (clearing it) and, while adding
    /// items, a material the user may not requisition; fills the columns that follow from it.
    void DBEdit1Exit(db::Dataset& item);

    /// The blocked-material test `Q_Verifica` (type of the latest block entry in TIPO).
    db::Dataset Q_Verifica;
    /// Group and family of a material, `Q_Pesquisa`.
    db::Dataset Q_Pesquisa;

private:
    void refuseBlocked(db::Dataset& item);
    void fillNameAndUnit(db::Dataset& item);
    void proposeTypedUnit(db::Dataset& item);
    void checkPermission(qint64 material);
    void takeGroupCommitment(db::Dataset& item);

    ItemCheckContext& context_;
    WarehouseRules& warehouse_;
};

} // namespace requisition
