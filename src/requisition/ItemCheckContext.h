#pragma once
// What the material, warehouse and quantity checks share: the list window's header and company
// list, the window that runs them, and the state the item window keeps between checks.

#include "requisition/RequisitionSources.h"

#include <QVariant>

namespace db {
class Field;
}

namespace requisition {

class ItemCheckHost;

struct ItemCheckContext {
    ItemCheckContext(const RequisitionSources& sources, ItemCheckHost& host) : sources(sources), host(host) {}

    /// A column of the requisition header being worked on (the current row of `Q_Requisicao`).
    db::Field& header(const QString& column) const;
    /// The company chosen in the list window (`codigo_empresa` of the current row of `Q_Empresa`).
    double chosenCompany() const;

    RequisitionSources sources;
    ItemCheckHost& host;

    /// Material for which a warehouse was last proposed; 0 after a show and after Novo.
    qint64 codigoMaterial = 0;
    /// Material the material check last ran with for the item being worked on; 0 after a show and
    /// after Novo. Running again with the same material (a save runs the check of the focused edit)
    /// keeps the unit and commitment chosen since.
    qint64 materialVerificado = 0;
    /// The new item's warehouse was carried over by Novo and is not to be proposed.
    bool setouAlmoxarifado = false;
    /// Warehouse proposed for, or carried into, the new item; null when none.
    QVariant codigoAlmoxarifado;
    /// True while the requisition window opened the item window to add items.
    bool adiciona = false;
};

} // namespace requisition
