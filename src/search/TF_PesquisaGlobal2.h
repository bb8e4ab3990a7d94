#pragma once
// Lookup dialog on a statement handed to Open: the statement becomes a subquery, the user searches
// on a column with an operator ("Contendo" first) and orders by a title click. Created once at
// library load and reused.

#include "ColumnSearchDialog.h"

namespace search {

class TF_PesquisaGlobal2 : public ColumnSearchDialog {
    Q_OBJECT
public:
    explicit TF_PesquisaGlobal2(QWidget* parent = nullptr);

    /// Shows the dialog on the statement: the value of column ResultField (1-based) of the chosen
    /// row, null on cancel. DefaultField and DefaultOperator are 1-based positions in the lists.
    /// A statement the database refuses throws before the dialog shows.
    QVariant Open(const QString& SQL, int ResultField, int DefaultField, int DefaultOperator, pgStyle Style);

    ui::SpeedButton* B_Pesquisa;

    void B_PesquisaClick() { Search(); }

protected:
    void showEvent(QShowEvent* event) override;
};

/// The instance created at library load.
extern TF_PesquisaGlobal2* F_PesquisaGlobal2;

} // namespace search
