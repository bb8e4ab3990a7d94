/*
 * Runs the lookup dialog on a statement the caller has already put into Query. Each show runs
 * FormShow, which shows or hides the word panel, clears the word box, fills :WordSearch from the
 * text and the chosen radio button when the word search is on, and reopens Query; the search
 * button, F3 in the grid and Enter in the box set the parameter again and reopen. A title click
 * rewrites the statement through statement::toggledOrdering, carrying the parameter values across
 * the rewrite and returning to the previous statement when the open fails. Open runs the dialog
 * modally, copies the chosen row into Results on OK and closes Query in either case.
 */
#include "TF_PesquisaGlobal.h"

#include "bridge/ModuleLog.h"
#include "platform/db/Abort.h"
#include "platform/db/Dataset.h"
#include "platform/ui/DBGrid.h"
#include "platform/ui/Guard.h"
#include "platform/ui/HourglassCursor.h"
#include "platform/ui/Messages.h"
#include "platform/ui/SpeedButton.h"

#include <QAction>
#include <QEvent>
#include <QFrame>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QMenu>
#include <QRadioButton>

#include <vector>

namespace search {

TF_PesquisaGlobal* F_PesquisaGlobal = nullptr;

namespace {

struct SavedParam {
    QString name;
    db::FieldType type;
    QVariant value;
};

// Copies name, type and value of each parameter in index order, so they outlive the setSql in
// DBGrid1TitleClick.
std::vector<SavedParam> saveParams(db::Dataset& dataset) {
    std::vector<SavedParam> saved;
    for (int i = 0; i < dataset.params().count(); ++i) {
        const db::Param& p = dataset.params().at(i);
        saved.push_back({p.name(), p.dataType(), p.value()});
    }
    return saved;
}

// Matched by name; a saved name the new statement lacks is skipped.
void restoreParams(db::Dataset& dataset, const std::vector<SavedParam>& saved) {
    for (const SavedParam& p : saved) {
        if (db::Param* param = dataset.params().find(p.name)) {
            param->setDataType(p.type);
            param->setValue(p.value);
        }
    }
}

// The action sits in the menu and on the grid; with Qt::WidgetShortcut its keys act only while the
// grid has focus, so Enter and Esc in the word box do not reach OK1 or Cancela1. The handler runs
// inside ui::guarded.
QAction* gridAction(QMenu* menu, QWidget* grid, const char* name, const QString& caption,
                    const QList<QKeySequence>& keys, std::function<void()> handler) {
    QAction* action = menu->addAction(caption);
    action->setObjectName(QString::fromLatin1(name));
    action->setShortcuts(keys);
    action->setShortcutContext(Qt::WidgetShortcut); // the grid's own keys
    grid->addAction(action);
    QObject::connect(action, &QAction::triggered, menu,
                     [handler = std::move(handler)] { ui::guarded(handler); });
    return action;
}

} // namespace

TF_PesquisaGlobal::TF_PesquisaGlobal(QWidget* parent)
    : LookupDialog(QStringLiteral("F_PesquisaGlobal"), parent), Label1(new QLabel),
      RadioButton1(new QRadioButton), RadioButton2(new QRadioButton), RadioButton3(new QRadioButton),
      Word_Search(new QLineEdit), B_Pesquisa(new ui::SpeedButton(QStringLiteral("B_Pesquisa"))),
      PopupMenu1(new QMenu(this)) {
    Label1->setObjectName(QStringLiteral("Label1"));
    RadioButton1->setObjectName(QStringLiteral("RadioButton1"));
    // RadioButton1 starts checked, so the first pattern takes the Contains form.
    RadioButton1->setChecked(true);
    RadioButton2->setObjectName(QStringLiteral("RadioButton2"));
    RadioButton3->setObjectName(QStringLiteral("RadioButton3"));
    Word_Search->setObjectName(QStringLiteral("Word_Search"));
    B_Pesquisa->setAutoRaise(false);
    B_Pesquisa->setOnClick([this] { B_PesquisaClick(); });

    auto* panel = new QHBoxLayout(Panel1);
    panel->addWidget(Label1);
    panel->addWidget(RadioButton1);
    panel->addWidget(RadioButton2);
    panel->addWidget(RadioButton3);
    panel->addWidget(Word_Search, 1);
    panel->addWidget(B_Pesquisa);

    PopupMenu1->setObjectName(QStringLiteral("PopupMenu1"));
    DBGrid1->setContextMenuPolicy(Qt::CustomContextMenu);
    // The point arrives in viewport coordinates and is mapped to global ones for the popup.
    connect(DBGrid1, &QWidget::customContextMenuRequested, PopupMenu1,
            [this](const QPoint& at) { PopupMenu1->popup(DBGrid1->viewport()->mapToGlobal(at)); });
    // Captions stay empty here; retranslateTexts writes them.
    Pesquisar1 =
        gridAction(PopupMenu1, DBGrid1, "Pesquisar1", {}, {Qt::Key_F3}, [this] { B_Pesquisa->click(); });
    OK1 = gridAction(PopupMenu1, DBGrid1, "OK1", {}, {Qt::Key_Return, Qt::Key_Enter},
                     [this] { B_OK->click(); });
    Cancela1 =
        gridAction(PopupMenu1, DBGrid1, "Cancela1", {}, {Qt::Key_Escape}, [this] { B_Cancela->click(); });

    // Pesquisar2 is not in the menu; it serves only the word box's Enter, searching and then
    // moving focus to the grid so that Enter there confirms.
    Pesquisar2 = new QAction(this);
    Pesquisar2->setObjectName(QStringLiteral("Pesquisar2"));
    ui::connectGuarded(Pesquisar2, &QAction::triggered, this, [this] {
        B_Pesquisa->click();
        DBGrid1->setFocus();
    });
    bindSearchBoxEnter(Word_Search, Pesquisar2);

    ui::connectGuarded(DBGrid1, &ui::DBGrid::titleClicked, this, &TF_PesquisaGlobal::DBGrid1TitleClick);
    // Runs last, because it writes to every label, button and action created above.
    retranslateTexts();
}

void TF_PesquisaGlobal::retranslateTexts() {
    Label1->setText(tr("Modo de Pesquisa:"));
    RadioButton1->setText(tr("Conteúdo"));
    RadioButton1->setToolTip(tr("Considera o conteúdo do campo para executar a pesquisa"));
    RadioButton2->setText(tr("Iniciado por"));
    RadioButton2->setToolTip(tr("Considera o início do campo para executar a pesquisa"));
    RadioButton3->setText(tr("Finalizado por"));
    RadioButton3->setToolTip(tr("Considera o final do campo para executar a pesquisa"));
    B_Pesquisa->setText(tr("&Pesquisar"));
    Pesquisar1->setText(tr("&Pesquisar"));
    OK1->setText(tr("OK"));
    Cancela1->setText(tr("Cancela"));
    Pesquisar2->setText(tr("&Localizar"));
}

void TF_PesquisaGlobal::changeEvent(QEvent* event) {
    if (event->type() == QEvent::LanguageChange)
        retranslateTexts();
    LookupDialog::changeEvent(event);
}

// The result stays null unless OK; Results is resized to the query's column count and filled
// through the 1-based columnValue, and on cancel the previous Results stay as they were.
QVariant TF_PesquisaGlobal::Open() {
    QVariant result;
    if (runModal()) {
        result = columnValue(ResultField);
        Results.resize(Query->fieldCount());
        for (int i = 0; i < Query->fieldCount(); ++i)
            Results[i] = columnValue(i + 1);
    }
    Query->close();
    return result;
}

// Example: with three results, index 3 gives Results[2]; 0 or 4 gives null.
QVariant TF_PesquisaGlobal::GetResults(int index) const {
    return index >= 1 && index <= Results.size() ? Results[index - 1] : QVariant();
}

void TF_PesquisaGlobal::showEvent(QShowEvent* event) {
    LookupDialog::showEvent(event);
    // FormShow runs guarded, so an error opening the query is handled by the guard instead of
    // leaving the show event.
    ui::guarded([this] { FormShow(); });
}

// The word box is cleared on each show, so with Contains the first pattern is "%%".
void TF_PesquisaGlobal::FormShow() {
    Pesquisar1->setEnabled(WordSearch);
    Word_Search->clear();
    if (WordSearch) {
        Panel1->show();
        Word_Search->setFocus();
        setWordSearchParameter();
    } else {
        Panel1->hide();
    }
    Query->close();
    Query->open();
}

void TF_PesquisaGlobal::setWordSearchParameter() {
    WordSearchMode mode = WordSearchMode::Contains;
    if (RadioButton2->isChecked())
        mode = WordSearchMode::StartsWith;
    else if (RadioButton3->isChecked())
        mode = WordSearchMode::EndsWith;
    // The statement must declare :WordSearch whenever WordSearch is true; the type is set to
    // string before the value.
    db::Param& param = Query->paramByName(QStringLiteral("WordSearch"));
    param.setDataType(db::FieldType::String);
    param.setValue(statement::wordSearchPattern(Word_Search->text(), mode));
}

void TF_PesquisaGlobal::B_PesquisaClick() {
    setWordSearchParameter();
    Query->close();
    Query->open();
}

void TF_PesquisaGlobal::DBGrid1TitleClick(int column) {
    ui::HourglassCursor hourglass;
    const db::Field* field = DBGrid1->columnField(column);
    // A column with no field behind it does nothing.
    if (!field)
        return;
    const std::vector<SavedParam> saved = saveParams(*Query);
    const QStringList previous = Query->sql();
    // Example: the first click on NOME appends an ascending ordering by the quoted NOME; a second
    // click finds that text and switches to descending. The result is split back on '\n', so the
    // head's own line breaks become lines again.
    const QString ordered =
        statement::toggledOrdering(Query->sqlText() + QLatin1Char('\n'), field->fieldName());
    Query->setSql(ordered.split(QLatin1Char('\n')));
    // Restoring after setSql puts the saved values onto the new statement's parameters.
    restoreParams(*Query, saved);
    // An abort passes through untouched; only other errors take the recovery below.
    try {
        Query->open();
    } catch (const db::EAbort&) {
        throw;
    } catch (const std::exception& error) {
        // The user sees "Erro no filtro!" and the previous ordering; the reason goes to the log.
        bridge::warnNoResult("ordering not applied:", error);
        ui::Messages::error(tr("Erro no filtro!"));
        // The previous lines and parameter values go back and the query reopens before db::Abort,
        // so the grid shows the old ordering whatever follows.
        Query->setSql(previous);
        restoreParams(*Query, saved);
        Query->open();
        db::Abort();
    }
}

} // namespace search
