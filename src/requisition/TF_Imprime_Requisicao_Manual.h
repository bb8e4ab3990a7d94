#pragma once
// The printed requisition: the header of the requisition being worked on (the list window's header
// dataset, current row, as it stands, unsaved edits included) above one line per item of the
// requisition window's item dataset, with the count of items at the end, on the first-generation
// page frame.

#include "framework/TF_Relatorio_Default.h"

class QWidget;

namespace requisition {

class TF_Imprime_Requisicao_Manual : public TF_Relatorio_Default {
    Q_OBJECT
public:
    TF_Imprime_Requisicao_Manual(db::Dataset& Q_Requisicao, db::Dataset& Q_Item_Requisicao,
                                 QObject* parent = nullptr);

    /// Titles the report "Requisição : " year " / " number, as the header's fields show them.
    void TituloRequisicao();
    /// Whether the item dataset has any row to print.
    bool temItens() const;

    /// The requisition window's print button: previews the printout owned by the window, titled
    /// with the requisition; nothing is shown when there are no items. The report is freed when
    /// the preview closes or an error interrupts.
    static void B_PrintClick(db::Dataset& Q_Requisicao, db::Dataset& Q_Item_Requisicao, QWidget* owner);

    report::Band* ColumnHeaderBand1;
    report::Band* DetailBand1;
    report::Band* SummaryBand1;

private:
    db::Dataset& header_;
    db::Dataset& items_;
};

} // namespace requisition
