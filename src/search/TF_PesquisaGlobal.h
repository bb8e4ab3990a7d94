#pragma once
// Lookup dialog on the caller's own statement: the caller writes the statement into Query (with
// the parameter :WordSearch when the word search is wanted), sets ResultField and WordSearch and
// calls Open. The typed word fills :WordSearch as a LIKE pattern; a title click orders by the
// column, toggling ascending and descending. Created once at library load and reused.

#include "LookupDialog.h"
#include "SearchStatement.h"

#include <QVector>

class QLabel;
class QMenu;
class QRadioButton;

namespace search {

class TF_PesquisaGlobal : public LookupDialog {
    Q_OBJECT
public:
    explicit TF_PesquisaGlobal(QWidget* parent = nullptr);

    /// 1-based column whose value Open returns.
    int ResultField = 1;
    /// Shows the search panel and fills :WordSearch.
    bool WordSearch = false;
    /// All column values of the row chosen at the last OK.
    QVector<QVariant> Results;

    /// Shows the dialog modally: the value of column ResultField of the chosen row, null on cancel.
    QVariant Open();
    /// Value of a column (1-based) of the row chosen at the last OK.
    QVariant GetResults(int index) const;

    QLabel* Label1;
    QRadioButton* RadioButton1;
    QRadioButton* RadioButton2;
    QRadioButton* RadioButton3;
    QLineEdit* Word_Search;
    ui::SpeedButton* B_Pesquisa;
    QMenu* PopupMenu1; // the grid's menu: Pesquisar1 (F3), OK1 (Enter), Cancela1 (Esc)
    QAction* Pesquisar1;
    QAction* OK1;
    QAction* Cancela1;
    QAction* Pesquisar2; // the search box's Enter

    void FormShow();
    void B_PesquisaClick();
    /// Orders by the clicked column; "Erro no filtro!" and the previous statement when refused.
    void DBGrid1TitleClick(int column);

protected:
    void showEvent(QShowEvent* event) override;
    void changeEvent(QEvent* event) override;

private:
    void retranslateTexts();
    void setWordSearchParameter();
};

/// The instance created at library load.
extern TF_PesquisaGlobal* F_PesquisaGlobal;

} // namespace search
