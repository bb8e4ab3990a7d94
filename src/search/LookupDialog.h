#pragma once
// What the lookup dialogs share: the toolbar with OK, Cancela and the hidden Tabela, the query on
// the session alias, the grid that shows it under the search panel, and the result read from the
// selected row. Closing the window any other way than OK is a cancel.

#include "framework/TF_Global_Form.h"

#include <QVariant>

class QAction;
class QFrame;
class QLineEdit;

namespace db {
class Dataset;
}
namespace ui {
class DataSource;
class DBGrid;
class SpeedButton;
} // namespace ui

namespace search {

class LookupDialog : public TF_Global_Form {
    Q_OBJECT
public:
    db::Dataset* Query;
    ui::DataSource* DataSource1;
    ui::DBGrid* DBGrid1;
    QFrame* Panel1;
    ui::SpeedButton* B_OK;
    ui::SpeedButton* B_Cancela;
    ui::SpeedButton* B_Tabela;

    void B_OKClick();
    void B_CancelaClick();
    /// A double click on the grid confirms the current row; a dialog may refine it.
    virtual void DBGrid1DblClick();

    /// Value of a column (1-based) of the query's current row; null when there is no row.
    QVariant columnValue(int position) const;

protected:
    LookupDialog(const QString& objectName, QWidget* parent);

    /// True when the query's result has exactly one row (reads at most two).
    bool hasExactlyOneRow();
    /// Shows the dialog modally; true when it closed with OK.
    bool runModal();
    /// Enter in the search box runs the handler (search, then focus the grid) before any shortcut
    /// of the window sees the key.
    void bindSearchBoxEnter(QLineEdit* box, QAction* action);

    bool eventFilter(QObject* watched, QEvent* event) override;
    void changeEvent(QEvent* event) override;

private:
    void retranslateTexts();

    QLineEdit* searchBox_ = nullptr;
    QAction* searchBoxEnter_ = nullptr;
};

} // namespace search
