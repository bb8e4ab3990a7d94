#pragma once
// What leaving a requisition header's lookup fields does to the header record: the requester's
// name, the movement type's description and flags, and the descriptions of the fleet, maintenance
// and production orders. A code that matches nothing is never refused here: it loses its
// description (and an order its code), and the header rules report what is missing on save.
// Each check works on the header dataset alone; the window shows the panels and moves the focus.

namespace db {
class Dataset;
}

namespace requisition {

/// The order fields a header's movement type asks for (its flags compared with 1, null as 0).
struct OrderPanels {
    bool frotas = false;     ///< fleet work order: INFORMAR_ORDEM_SERVICO 1 and ORDEM_SERVICO "F"
    bool manutencao = false; ///< maintenance work order: INFORMAR_ORDEM_SERVICO 1 and ORDEM_SERVICO "I"
    bool producao = false;   ///< production order: INFORMAR_ORDEM_PRODUCAO 1
    bool documento = false;  ///< integration document: INFORMAR_DOCUMENTO_INTEGRACAO 1

    bool operator==(const OrderPanels&) const = default;
};

/// The panels the header's current flags ask for.
OrderPanels orderPanelsOf(const db::Dataset& header);

/// Where the focus goes after the movement type was read: the order field whose code was checked.
enum class OrderFocus { None, Frotas, Manutencao };

struct MovementTypeResult {
    OrderPanels panels;
    OrderFocus focus = OrderFocus::None;
};

/// Requester: FUNCIONARIO := the name of the employee CODIGO_FUNCIONARIO (null when none); the code
/// stays as typed.
void verificaSolicitante(db::Dataset& header);

/// Movement type: reads the type's description and flags into the header (an unknown type gives an
/// empty description and zero flags), clears the order fields the type does not ask for, checks an
/// order code already present, and always clears the production order and the integration document.
MovementTypeResult aplicaTipoMovimentacao(db::Dataset& header);

/// Fleet work order: DESC_OS_FROTAS := its vehicle; no such order clears the text and the code.
void verificaOrdemServicoFrotas(db::Dataset& header);

/// Maintenance work order of the header's company, by its number: DESC_OS_MANUTENCAO_INDUSTRIAL :=
/// its description; none clears the description and the number.
void verificaOrdemServicoManutencao(db::Dataset& header);

/// Production order of the header's company: DESC_ORDEM_PRODUCAO := its description; none clears
/// the description and the order.
void verificaOrdemProducao(db::Dataset& header);

} // namespace requisition
