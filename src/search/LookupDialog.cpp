/*
 * Base of the lookup windows: a read-only grid over a query of its own, a panel above it for
 * derived dialogs, and OK, Cancel and a hidden Tabela button. OK and Cancel end the modal run
 * through done. runModal reports acceptance, and columnValue reads the row current at that moment.
 * bindSearchBoxEnter and eventFilter let one search box keep the Enter key for itself.
 */
#include "LookupDialog.h"

#include "ColumnTitles.h"
#include "platform/db/Dataset.h"
#include "platform/ui/DBGrid.h"
#include "platform/ui/DataSource.h"
#include "platform/ui/DatasetModel.h"
#include "platform/ui/Guard.h"
#include "platform/ui/ModalRunner.h"
#include "platform/ui/SpeedButton.h"
#include "platform/ui/ToolBar.h"

#include <QAction>
#include <QEvent>
#include <QFrame>
#include <QKeyEvent>
#include <QLineEdit>
#include <QVBoxLayout>

namespace search {

namespace {
// Return or keypad Enter, with Shift allowed but not Ctrl, Alt or Meta.
bool isEnter(const QKeyEvent* key) {
    return (key->key() == Qt::Key_Return || key->key() == Qt::Key_Enter) &&
           !(key->modifiers() & (Qt::ControlModifier | Qt::AltModifier | Qt::MetaModifier));
}
} // namespace

LookupDialog::LookupDialog(const QString& objectName, QWidget* parent)
    : TF_Global_Form(parent), Query(new db::Dataset(this)), DataSource1(new ui::DataSource(this)),
      DBGrid1(new ui::DBGrid(QStringLiteral("DBGrid1"))), Panel1(new QFrame) {
    setObjectName(objectName);
    setBorderStyle(BorderStyle::Sizeable);
    Query->setObjectName(QStringLiteral("Query"));
    Query->setDatabaseName(db::kDataBaseAlias);
    DataSource1->setObjectName(QStringLiteral("DataSource1"));
    DataSource1->setDataSet(Query);
    // AutoEdit off, together with the read-only grid, keeps the lookup from starting edits on the
    // query's rows.
    DataSource1->setAutoEdit(false);
    DBGrid1->setDataSource(DataSource1);
    DBGrid1->setReadOnly(true);
    // Grid headers show columnTitle of each field name.
    DBGrid1->datasetModel()->setAutomaticTitle(columnTitle);
    Panel1->setObjectName(QStringLiteral("Panel1"));
    Panel1->setFrameShape(QFrame::StyledPanel);

    B_OK = ToolBar1->addButton(QStringLiteral("B_OK"), {}, {});
    B_OK->setOnClick([this] { B_OKClick(); });
    B_Cancela = ToolBar1->addButton(QStringLiteral("B_Cancela"), {}, {});
    B_Cancela->setOnClick([this] { B_CancelaClick(); });
    B_Tabela = ToolBar1->addButton(QStringLiteral("B_Tabela"), {}, {});
    B_Tabela->hide();

    ui::connectGuarded(DBGrid1, &ui::DBGrid::dblClicked, this, &LookupDialog::DBGrid1DblClick);

    auto* layout = new QVBoxLayout(body());
    layout->setContentsMargins(0, 0, 0, 0);
    layout->setSpacing(0);
    layout->addWidget(Panel1);
    layout->addWidget(DBGrid1, 1);
    resize(660, 400);
    retranslateTexts();
}

void LookupDialog::retranslateTexts() {
    setWindowTitle(tr("Pesquisa "));
    B_OK->setText(tr("&OK"));
    B_Cancela->setText(tr("&Cancela"));
    B_Tabela->setText(tr("&Tabela"));
}

void LookupDialog::changeEvent(QEvent* event) {
    if (event->type() == QEvent::LanguageChange)
        retranslateTexts();
    TF_Global_Form::changeEvent(event);
}

void LookupDialog::DBGrid1DblClick() {
    // A double-click goes through B_OK, so it accepts exactly like the button.
    B_OK->click();
}

void LookupDialog::B_OKClick() {
    done(QDialog::Accepted);
}

void LookupDialog::B_CancelaClick() {
    done(QDialog::Rejected);
}

QVariant LookupDialog::columnValue(int position) const {
    // Positions are 1-based, so 1 reads field 0. A closed query, recNo 0, or a position outside
    // 1..fieldCount gives a null QVariant.
    if (!Query->isOpen() || Query->recNo() == 0 || position < 1 || position > Query->fieldCount())
        return {};
    return Query->field(position - 1).value();
}

bool LookupDialog::hasExactlyOneRow() {
    if (!Query->isOpen() || Query->isEmpty())
        return false;
    // Probes for a second row, then returns the cursor to the first so the caller reads that row.
    const bool second = Query->moveTo(1);
    Query->first();
    return !second;
}

bool LookupDialog::runModal() {
    return ui::ModalRunner::exec(this) == QDialog::Accepted;
}

void LookupDialog::bindSearchBoxEnter(QLineEdit* box, QAction* action) {
    searchBox_ = box;
    searchBoxEnter_ = action;
    box->addAction(action);
    box->installEventFilter(this);
}

bool LookupDialog::eventFilter(QObject* watched, QEvent* event) {
    if (watched == searchBox_ && searchBoxEnter_) {
        // Taking the ShortcutOverride turns the key into an ordinary KeyPress for the box, which
        // is handled next.
        if (event->type() == QEvent::ShortcutOverride && isEnter(static_cast<QKeyEvent*>(event))) {
            event->accept(); // the window's Enter (OK) must not take it
            return true;
        }
        if (event->type() == QEvent::KeyPress && isEnter(static_cast<QKeyEvent*>(event))) {
            // Enter in the bound box runs the action and is consumed; other events and widgets go
            // to the base filter.
            searchBoxEnter_->trigger();
            return true;
        }
    }
    return TF_Global_Form::eventFilter(watched, event);
}

} // namespace search
