/*
 * Adds a search panel to LookupDialog: a column list, an operator list, a value box and three case
 * options, plus a menu of shortcuts. Both lists keep each column's or operator's statement name as
 * item data and show a translated text, which retranslateTexts recomputes on a language change.
 * openStatement loads the statement and fills the column list. Search and a grid title click
 * rewrite the current SQL through the statement helpers and reopen it through openQuery, which
 * calls the queryOpened hook. The search button is supplied later by the derived class, so most
 * uses check it for null.
 */
#include "ColumnSearchDialog.h"

#include "ColumnTitles.h"
#include "platform/db/Dataset.h"
#include "platform/ui/DBGrid.h"
#include "platform/ui/Guard.h"
#include "platform/ui/HourglassCursor.h"
#include "platform/ui/PopupMenu.h"
#include "platform/ui/SpeedButton.h"
#include "platform/ui/ToolBar.h"

#include <QAction>
#include <QComboBox>
#include <QEvent>
#include <QFrame>
#include <QHBoxLayout>
#include <QLineEdit>
#include <QRadioButton>

namespace search {

ColumnSearchDialog::ColumnSearchDialog(const QString& objectName, const QStringList& operators,
                                       SearchCaption searchCaption, QWidget* parent)
    : LookupDialog(objectName, parent), ComboBox1(new QComboBox), ComboBox2(new QComboBox),
      Word_Search(new QLineEdit), RadioMaiuscula(new QRadioButton), RadioMinuscula(new QRadioButton),
      RadioIdentico(new QRadioButton), PopupMenu1(new ui::PopupMenu(QStringLiteral("PopupMenu1"), this)),
      searchCaption_(searchCaption) {
    ComboBox1->setObjectName(QStringLiteral("ComboBox1"));
    ComboBox2->setObjectName(QStringLiteral("ComboBox2"));
    // The operator's Portuguese name selects the condition; the list shows it in the session's language.
    for (const QString& op : operators)
        ComboBox2->addItem(op, op);
    Word_Search->setObjectName(QStringLiteral("Word_Search"));
    Word_Search->setMinimumWidth(150);
    RadioMaiuscula->setObjectName(QStringLiteral("RadioMaiuscula"));
    // The checked default matches caseOption's fallback, Upper.
    RadioMaiuscula->setChecked(true);
    RadioMinuscula->setObjectName(QStringLiteral("RadioMinuscula"));
    RadioIdentico->setObjectName(QStringLiteral("RadioIdentico"));

    auto* panel = new QHBoxLayout(Panel1);
    // Stretch factors 2, 1 and 3 share spare width among the column list, operator list and value
    // box in that ratio; the radios keep their natural size.
    panel->addWidget(ComboBox1, 2);
    panel->addWidget(ComboBox2, 1);
    panel->addWidget(Word_Search, 3);
    panel->addWidget(RadioMaiuscula);
    panel->addWidget(RadioMinuscula);
    panel->addWidget(RadioIdentico);

    // F3 presses the search button once a derived class has set one; until then it does nothing.
    Pesquisar1 = PopupMenu1->addItem(QStringLiteral("Pesquisar1"), {}, QKeySequence(Qt::Key_F3), [this] {
        if (searchButton_)
            searchButton_->click();
    });
    OK1 = PopupMenu1->addItem(QStringLiteral("OK1"), {}, QKeySequence(Qt::Key_Return), B_OK);
    // Both the main Return key and the keypad Enter accept the dialog.
    OK1->setShortcuts({QKeySequence(Qt::Key_Return), QKeySequence(Qt::Key_Enter)});
    Cancela1 = PopupMenu1->addItem(QStringLiteral("Cancela1"), {}, QKeySequence(Qt::Key_Escape), B_Cancela);

    Localizar1 = new QAction(this);
    Localizar1->setObjectName(QStringLiteral("Localizar1"));
    // Searching from the value box clicks the search button, then hands focus to the grid with the
    // results.
    ui::connectGuarded(Localizar1, &QAction::triggered, this, [this] {
        if (searchButton_)
            searchButton_->click();
        DBGrid1->setFocus();
    });
    // Enter in the value box runs Localizar1 instead of the window's OK.
    bindSearchBoxEnter(Word_Search, Localizar1);

    ui::connectGuarded(DBGrid1, &ui::DBGrid::titleClicked, this, &ColumnSearchDialog::DBGrid1TitleClick);
    // Runs last, once every action exists; searchButton_ is still null at this point, which its
    // guard allows.
    retranslateTexts();
}

void ColumnSearchDialog::retranslateTexts() {
    RadioMaiuscula->setText(tr("&Maiúsculas"));
    RadioMinuscula->setText(tr("Mi&núsculas"));
    RadioIdentico->setText(tr("&Idêntico"));
    OK1->setText(tr("OK"));
    Cancela1->setText(tr("Cancela"));
    Localizar1->setText(tr("&Localizar"));
    const QString search = searchCaption_ == SearchCaption::Localizar ? tr("&Localizar") : tr("&Pesquisar");
    Pesquisar1->setText(search);
    if (searchButton_)
        searchButton_->setText(search);
    if (locateButton_)
        locateButton_->setHint(tr("Localiza um registro"));
    // Item texts are rebuilt from the kept names, so a second language change never translates an
    // already translated text.
    for (int i = 0; i < ComboBox2->count(); ++i)
        ComboBox2->setItemText(i, operatorText(ComboBox2->itemData(i).toString()));
    for (int i = 0; i < ComboBox1->count(); ++i)
        ComboBox1->setItemText(i, columnTitle(ComboBox1->itemData(i).toString()));
}

QString ColumnSearchDialog::operatorText(const QString& op) {
    // The names the operator lists hold (SearchStatement), known to the translation files.
    [[maybe_unused]] static constexpr const char* kNames[] = {QT_TR_NOOP("Contendo"), QT_TR_NOOP("Iniciado"),
                                                              QT_TR_NOOP("Finalizado")};
    // tr gives the name back unchanged when no translation knows it; kNames exists only to make
    // the three names known to the translation tools.
    return tr(op.toUtf8().constData());
}

void ColumnSearchDialog::addColumnItem(const QString& fieldName) {
    ComboBox1->addItem(columnTitle(fieldName), fieldName);
}

QString ColumnSearchDialog::chosenColumn() const {
    return ComboBox1->currentData().toString();
}

QString ColumnSearchDialog::chosenOperator() const {
    return ComboBox2->currentData().toString();
}

void ColumnSearchDialog::setSearchButton(ui::SpeedButton* button) {
    searchButton_ = button;
    // Re-running the texts gives the new button the search caption at once.
    retranslateTexts();
}

void ColumnSearchDialog::changeEvent(QEvent* event) {
    if (event->type() == QEvent::LanguageChange)
        retranslateTexts();
    LookupDialog::changeEvent(event);
}

void ColumnSearchDialog::addSearchPanelWidgets(QWidget* extra) {
    // Assumes Panel1's layout is the QHBoxLayout made in the constructor, so extra widgets go
    // after the radios.
    static_cast<QHBoxLayout*>(Panel1->layout())->addWidget(extra);
}

// The radios share a parent and so exclude each other; Lower is tested before Identical, and Upper
// is the fallback.
CaseOption ColumnSearchDialog::caseOption() const {
    if (RadioMinuscula->isChecked())
        return CaseOption::Lower;
    if (RadioIdentico->isChecked())
        return CaseOption::Identical;
    return CaseOption::Upper;
}

void ColumnSearchDialog::openQuery() {
    Query->open();
    queryOpened();
}

QVariant ColumnSearchDialog::openStatement(const QStringList& lines, int ResultField, int DefaultField,
                                           int DefaultOperator, pgStyle Style) {
    Query->close();
    Query->setSql(lines);
    openQuery();

    // Only the word-search style shows the panel and the search button and enables F3; other
    // styles skip filling the column list.
    const bool wordSearch = Style == pgWordSearch;
    searchButton_->setVisible(wordSearch);
    Panel1->setVisible(wordSearch);
    Pesquisar1->setEnabled(wordSearch);
    if (wordSearch) {
        ComboBox1->clear();
        for (const auto& field : Query->fields())
            addColumnItem(field->fieldName());
        // The defaults are 1-based: DefaultField 2 selects the second column, while 0 gives index
        // -1 and leaves nothing chosen.
        ComboBox1->setCurrentIndex(DefaultField - 1);
        ComboBox2->setCurrentIndex(DefaultOperator - 1);
    }
    columnsListed();

    QVariant result;
    // The value is read only when the dialog was accepted, before the query is closed; a cancel
    // returns a null QVariant.
    if (runModal())
        result = columnValue(ResultField);
    Query->close();
    return result;
}

void ColumnSearchDialog::Search() {
    // The hourglass lasts until the method returns, so it covers the reopen.
    ui::HourglassCursor hourglass;
    const QString condition =
        statement::conditionLine(chosenColumn(), chosenOperator(), Word_Search->text(), caseOption());
    // The new condition replaces the previous one in the current SQL, so repeated searches do not
    // pile up conditions.
    Query->setSql(statement::withCondition(Query->sql(), condition));
    openQuery();
    searched();
}

void ColumnSearchDialog::DBGrid1TitleClick(int column) {
    ui::HourglassCursor hourglass;
    const db::Field* field = DBGrid1->columnField(column);
    // A column with no field behind it leaves the ordering unchanged.
    if (!field)
        return;
    Query->setSql(statement::withOrdering(Query->sql(), field->fieldName()));
    openQuery();
}

ui::SpeedButton* ColumnSearchDialog::addLocateButton(std::function<void()> onClick) {
    auto* button = ToolBar1->addButton(QStringLiteral("B_Localiza"), {}, {});
    // locateButton_ is set before setSearchButton, so that call's retranslation already gives the
    // button its hint.
    locateButton_ = button;
    setSearchButton(button);
    button->setEnabled(false);
    button->setOnClick(std::move(onClick));
    // The button is the connection's context, so the connection ends with the button.
    connect(Word_Search, &QLineEdit::textChanged, button,
            [button](const QString& text) { button->setEnabled(!text.isEmpty()); });
    return button;
}

} // namespace search
