/*
 * Sets up the column-search dialog with the "Iniciado"-first operators and a locate button, and
 * wraps Open's statement with the optional ordering field. Its hooks drop ROWID from the column
 * list when the word search is on, hide ROWID grid columns after each open, and confirm a search
 * that returns exactly one row.
 */
#include "TF_PesquisaGlobal5.h"

#include "platform/db/Dataset.h"
#include "platform/ui/DBGrid.h"
#include "platform/ui/SpeedButton.h"
#include "platform/ui/ToolBar.h"

#include <QComboBox>
#include <QLineEdit>

namespace search {

TF_PesquisaGlobal5* F_PesquisaGlobal5 = nullptr;

namespace {
// Compared upper-cased, so "rowid" and "RowId" match too.
bool isRowId(const QString& name) {
    return name.toUpper() == QLatin1String("ROWID");
}
} // namespace

TF_PesquisaGlobal5::TF_PesquisaGlobal5(QWidget* parent)
    : ColumnSearchDialog(QStringLiteral("F_PesquisaGlobal5"), statement::operatorsStartsFirst(),
                         SearchCaption::Localizar, parent) {
    B_Localiza = addLocateButton([this] { B_LocalizaClick(); });
}

QVariant TF_PesquisaGlobal5::Open(const QString& SQL, int ResultField, int DefaultField, int DefaultOperator,
                                  pgStyle Style, const QString& OrderField) {
    // Stored before openStatement, since columnsListed and showEvent read it.
    searchOn_ = Style == pgWordSearch;
    return openStatement(statement::wrapped(SQL, OrderField), ResultField, DefaultField, DefaultOperator,
                         Style);
}

void TF_PesquisaGlobal5::columnsListed() {
    if (!searchOn_)
        return;
    // Walks backwards so removing an item does not shift the ones still to check.
    for (int i = ComboBox1->count() - 1; i >= 0; --i)
        if (isRowId(ComboBox1->itemData(i).toString()))
            ComboBox1->removeItem(i);
}

void TF_PesquisaGlobal5::queryOpened() {
    for (int c = 0; c < DBGrid1->columnCount(); ++c)
        if (const db::Field* field = DBGrid1->columnField(c); field && isRowId(field->fieldName()))
            DBGrid1->setColumnVisible(c, false);
}

void TF_PesquisaGlobal5::searched() {
    // A single row is confirmed through B_OK; otherwise the cursor goes to the first row.
    if (hasExactlyOneRow())
        B_OK->click();
    else
        Query->first();
}

void TF_PesquisaGlobal5::showEvent(QShowEvent* event) {
    ColumnSearchDialog::showEvent(event);
    if (searchOn_) {
        Word_Search->setFocus();
        Word_Search->selectAll();
    } else {
        DBGrid1->setFocus();
    }
}

} // namespace search
