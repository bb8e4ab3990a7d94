#pragma once
// The lookup buttons of the item window: each builds its statement, opens a search dialog, writes
// the chosen code into the item and runs the field's exit check, so that a chosen value passes the
// same check as a typed one. A cancelled search changes nothing. The material search paints the
// materials that are blocked in red (CorGridPesquisa).

#include "platform/db/Dataset.h"
#include "requisition/RequisitionSources.h"

#include <QCoreApplication>

namespace ui {
struct GridCell;
}

namespace requisition {

class ChargingHost;
class ChargingRules;

class ItemLookups {
    Q_DECLARE_TR_FUNCTIONS(ItemLookups)
public:
    ItemLookups(const RequisitionSources& sources, ChargingHost& host, ChargingRules& charging);

    void b_materialClick(db::Dataset& item);
    /// Asks for the material first ("Informe o código do material!") and then opens no search.
    void b_almoxarifadoClick(db::Dataset& item);
    void b_equipamentoClick(db::Dataset& item);
    void b_empenhoClick(db::Dataset& item);
    void b_objeto_custoClick(db::Dataset& item);
    /// Writes the unit without a check: the unit edit keeps the focus, and leaving it checks it.
    void b_unidadeClick(db::Dataset& item);

    /// Cell drawing of the material search: white text on the focused grid's selected row, else red
    /// for a material whose block status is "B".
    void CorGridPesquisa(ui::GridCell& cell);

    /// Block status of a material, reopened for each cell of the material search.
    db::Dataset Q_Bloqueado;

private:
    /// Writes a chosen value into an item column, putting the item into edit state when needed, and
    /// shows it in the column's edit.
    void write(db::Dataset& item, const char* column, const QVariant& value);
    db::Field& header(const char* column) const;

    RequisitionSources sources_;
    ChargingHost& host_;
    ChargingRules& charging_;
};

} // namespace requisition
