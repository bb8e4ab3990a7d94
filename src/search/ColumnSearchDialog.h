#pragma once
// The lookup dialogs whose search the dialog writes itself: the user picks a column (ComboBox1),
// an operator (ComboBox2) and a case option, types a value, and the search replaces the WHERE
// line behind the statement's "/* Clausula WHERE */" marker. A title click orders ascending by the
// column behind the "/* Clausula ORDER BY */" marker, keeping the search.

#include "LookupDialog.h"
#include "SearchStatement.h"

#include <functional>

class QComboBox;
class QRadioButton;

namespace ui {
class PopupMenu;
}

namespace search {

class ColumnSearchDialog : public LookupDialog {
    Q_OBJECT
public:
    QComboBox* ComboBox1;
    QComboBox* ComboBox2;
    QLineEdit* Word_Search;
    QRadioButton* RadioMaiuscula;
    QRadioButton* RadioMinuscula;
    QRadioButton* RadioIdentico;
    ui::PopupMenu* PopupMenu1; // the window's menu: Pesquisar1 (F3), OK1 (Enter), Cancela1 (Esc)
    QAction* Pesquisar1;
    QAction* OK1;
    QAction* Cancela1;
    QAction* Localizar1; // the search box's Enter: search, then focus the grid

    /// The search: replaces the condition with one on the chosen column and reopens.
    void Search();
    /// Orders ascending by the clicked column, keeping the condition; a dialog may refine it.
    virtual void DBGrid1TitleClick(int column);

    CaseOption caseOption() const;
    /// The column and the operator the search panel shows chosen, by their names in the statement
    /// (the lists show them in the session's language).
    QString chosenColumn() const;
    QString chosenOperator() const;

protected:
    /// The caption of the search: "&Pesquisar" (dialog 2) or "&Localizar" (dialog 5).
    enum class SearchCaption { Pesquisar, Localizar };

    ColumnSearchDialog(const QString& objectName, const QStringList& operators, SearchCaption searchCaption,
                       QWidget* parent);

    /// The search button: on the panel (dialog 2) or in the toolbar (dialog 5); set by the derived class.
    ui::SpeedButton* searchButton_ = nullptr;
    /// Makes a button the search button and gives it the search's caption.
    void setSearchButton(ui::SpeedButton* button);

    /// Adds the toolbar's "&Localizar" button, enabled only while the search box holds text, and
    /// makes it the search button.
    ui::SpeedButton* addLocateButton(std::function<void()> onClick);

    /// Opens the wrapped statement and shows the dialog: the value of column ResultField, or null.
    QVariant openStatement(const QStringList& lines, int ResultField, int DefaultField, int DefaultOperator,
                           pgStyle Style);
    /// After the search panel's column list was filled and the defaults selected.
    virtual void columnsListed() {}
    /// After every opening of the query.
    virtual void queryOpened() {}
    /// After a search opened the query.
    virtual void searched() {}
    void openQuery();

    void addSearchPanelWidgets(QWidget* extra);
    /// Adds a column of the statement to the column list, shown by its title.
    void addColumnItem(const QString& fieldName);

    void changeEvent(QEvent* event) override;

private:
    void retranslateTexts();
    static QString operatorText(const QString& op);

    SearchCaption searchCaption_;
    ui::SpeedButton* locateButton_ = nullptr;
};

} // namespace search
