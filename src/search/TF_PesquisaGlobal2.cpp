/*
 * Sets up the column-search dialog with the "Contendo"-first operators and a search button in the
 * panel, and hands Open's statement, wrapped as a subquery with no ordering line, to
 * openStatement.
 */
#include "TF_PesquisaGlobal2.h"

#include "platform/ui/SpeedButton.h"

#include <QLineEdit>

namespace search {

TF_PesquisaGlobal2* F_PesquisaGlobal2 = nullptr;

TF_PesquisaGlobal2::TF_PesquisaGlobal2(QWidget* parent)
    : ColumnSearchDialog(QStringLiteral("F_PesquisaGlobal2"), statement::operatorsContainsFirst(),
                         SearchCaption::Pesquisar, parent),
      B_Pesquisa(new ui::SpeedButton(QStringLiteral("B_Pesquisa"))) {
    B_Pesquisa->setAutoRaise(false);
    B_Pesquisa->setOnClick([this] { B_PesquisaClick(); });
    addSearchPanelWidgets(B_Pesquisa);
    setSearchButton(B_Pesquisa);
}

QVariant TF_PesquisaGlobal2::Open(const QString& SQL, int ResultField, int DefaultField, int DefaultOperator,
                                  pgStyle Style) {
    return openStatement(statement::wrapped(SQL), ResultField, DefaultField, DefaultOperator, Style);
}

void TF_PesquisaGlobal2::showEvent(QShowEvent* event) {
    ColumnSearchDialog::showEvent(event);
    // Focus moves to the word box only when it is visible within the dialog and enabled.
    if (Word_Search->isVisibleTo(this) && Word_Search->isEnabled())
        Word_Search->setFocus();
}

} // namespace search
