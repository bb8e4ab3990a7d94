/*
 * Builds the list window's toolbar and context menu, then runs the main dataset through the
 * window's life. Each show the program requests reads the session permissions, sets the buttons,
 * takes the filter dataset's statement as the filter's base text and opens MainTable; the
 * destructor closes MainTable again. Filtering passes that base text and the remembered criterion,
 * ordering and extra condition to the filter builder. The dataset is re-queried only when the
 * statement comes back changed. Title clicks reorder a grid's dataset, and AtualizaValueFields
 * re-reads one row through a scratch query built on the same base text.
 */
#include "TF_EntryGrid2.h"

#include "ListStatement.h"

#include "bridge/TDataModule_Library.h"
#include "platform/db/SqlText.h"

#include "FilterBuilderRunner.h"
#include "ListingPrint.h"
#include "SessionPermissions.h"

#include "platform/db/ScratchQuery.h"
#include "platform/report/ReportPreview.h"
#include "platform/ui/DBGrid.h"
#include "platform/ui/FocusNavigation.h"
#include "platform/ui/Guard.h"
#include "platform/ui/HourglassCursor.h"
#include "platform/ui/PopupMenu.h"
#include "platform/ui/SpeedButton.h"
#include "platform/ui/ToolBar.h"

#include <QApplication>
#include <QKeyEvent>
#include <QShowEvent>

namespace {
/// A statement's full text as its line list gives it, ending with a line break.
QString fullText(const db::Dataset& dataset) {
    // Example: a statement reading "select * from T" gives "select * from T\n"; sameStatement
    // drops final breaks, so the one added here never makes two texts differ.
    return dataset.sqlText() + u'\n';
}

/// Statement texts compared as the filter compares them: letter case and final line breaks aside.
bool sameStatement(QString a, QString b) {
    // Only trailing line breaks are dropped and case is folded, so "SELECT A\n\n" equals "select
    // a"; breaks or spaces inside the text still count.
    while (a.endsWith(u'\n'))
        a.chop(1);
    while (b.endsWith(u'\n'))
        b.chop(1);
    return a.toLower() == b.toLower();
}
} // namespace

// B_Novo is given no click handler here, so the derived window can bind its own; the other buttons
// reach the virtual or local handlers below.
TF_EntryGrid2::TF_EntryGrid2(QWidget* parent) : BaseForm(ui::ToolbarStrip::Generation::First, parent) {
    setBorderStyle(BorderStyle::Sizeable);
    ToolBar1->setButtonWidth(kButtonWidth);
    B_Novo = ToolBar1->addButton("B_Novo", QString(), QString());
    B_Altera = ToolBar1->addButton("B_Altera", QString(), QString());
    B_Exclui = ToolBar1->addButton("B_Exclui", QString(), QString());
    ToolBar1->addDivider();
    B_Filtro = ToolBar1->addButton("B_Filtro", QString(), QString());
    B_Print = ToolBar1->addButton("B_Print", QString(), QString());
    B_Print->setEnabled(false);
    ToolBar1->addDivider();
    B_Sair = ToolBar1->addButton("B_Sair", QString(), QString());

    B_Altera->setOnClick([this] { B_AlteraClick(); });
    B_Exclui->setOnClick([this] { B_ExcluiClick(); });
    B_Filtro->setOnClick([this] { B_FiltroClick(); });
    B_Print->setOnClick([this] { B_PrintClick(); });
    B_Sair->setOnClick([this] { B_SairClick(); });

    PopupMenu1 = new ui::PopupMenu("PopupMenu1", this);
    Novo1 = PopupMenu1->addItem("Novo1", QString(), QKeySequence(Qt::Key_Insert), B_Novo);
    Altera1 = PopupMenu1->addItem("Altera1", QString(), QKeySequence(Qt::ALT | Qt::Key_Return), B_Altera);
    Exclui1 = PopupMenu1->addItem("Exclui1", QString(), QKeySequence(Qt::CTRL | Qt::Key_Delete), B_Exclui);
    PopupMenu1->addSeparator();
    Filtro1 = PopupMenu1->addItem("Filtro1", QString(), QKeySequence(Qt::CTRL | Qt::Key_F), B_Filtro);
    Imprime1 = PopupMenu1->addItem("Imprime1", QString(), QKeySequence(Qt::CTRL | Qt::Key_P), B_Print);
    PopupMenu1->addSeparator();
    Sair1 = PopupMenu1->addItem("Sair1", QString(), QKeySequence(Qt::ALT | Qt::Key_F4), B_Sair);
    PopupMenu1->addSeparator();
    // The item is added with an empty handler, so choosing it does nothing here.
    Permisses1 = PopupMenu1->addItem("Permisses1", QString(), QKeySequence(), [] {});
    // Without the data module there is no link to the session's language dispatcher; the texts are
    // still set just below, and again on Qt's LanguageChange.
    if (bridge::DataModule_Library)
        connect(&bridge::DataModule_Library->siLangDispatcher_Main(),
                &i18n::LanguageDispatcher::languageChanged, this, [this] { retranslateTexts(); });
    retranslateTexts();

    setKeyPreview(true);
    FormCreate();
}

void TF_EntryGrid2::retranslateTexts() {
    B_Novo->setText(tr("&Novo"));
    B_Novo->setHint(tr("Cria um novo registro"));
    // Changing forbidden: the button still opens the record, for viewing.
    B_Altera->setText(NO_Update ? tr("&Visualiza") : tr("&Altera"));
    B_Altera->setHint(tr("Altera o registro corrente"));
    B_Exclui->setText(tr("&Exclui"));
    B_Exclui->setHint(tr("Exclui o registro corrente"));
    B_Filtro->setText(tr("&Filtro"));
    B_Filtro->setHint(tr("Filtra os dados"));
    B_Print->setText(tr("&Imprime"));
    B_Print->setHint(tr("Imprime relatório de conferência"));
    B_Sair->setText(tr("&Sair"));
    B_Sair->setHint(tr("Fechar a tela"));
    Novo1->setText(tr("&Novo"));
    Altera1->setText(tr("&Altera"));
    Exclui1->setText(tr("&Exclui"));
    Filtro1->setText(tr("&Filtro"));
    Imprime1->setText(tr("&Imprime"));
    Sair1->setText(tr("&Sair"));
    Permisses1->setText(tr("Permissões"));
}

void TF_EntryGrid2::changeEvent(QEvent* event) {
    if (event->type() == QEvent::LanguageChange)
        retranslateTexts();
    BaseForm::changeEvent(event);
}

TF_EntryGrid2::~TF_EntryGrid2() {
    // The qualified call runs only this class's FormDestroy, never a derived override, so a
    // derived window with more to release calls its own from its destructor.
    ui::guarded([this] { TF_EntryGrid2::FormDestroy(); });
}

void TF_EntryGrid2::SetMaintableFiltro(db::Dataset* query) {
    MainTableFiltro = query;
}

// ---- showing, keys, destroying ----

void TF_EntryGrid2::showEvent(QShowEvent* event) {
    BaseForm::showEvent(event);
    // Spontaneous shows come from the window system, for example restoring a minimized window;
    // only shows the program asks for rerun FormShow, and each one reads the permissions and the
    // base statement again.
    if (!event->spontaneous())
        ui::guarded([this] { FormShow(); });
}

void TF_EntryGrid2::FormShow() {
    // With no separate filter dataset, filtering works on MainTable itself.
    if (!MainTableFiltro)
        MainTableFiltro = MainTable;
    // Taken at every show, this is the text each filter run starts from and the statement
    // AtualizaValueFields reads a single row through.
    SQL_INICIAL_Filtro = MainTableFiltro ? fullText(*MainTableFiltro) : QString();
    // Lets queued events run before the permission read and the dataset open.
    QApplication::processEvents();
    readPermissions();
    B_Novo->setEnabled(!NO_Insert);
    retranslateTexts(); // the change button's caption follows the permission
    B_Exclui->setEnabled(!NO_Delete);
    Novo1->setEnabled(B_Novo->isEnabled());
    Altera1->setEnabled(B_Altera->isEnabled());
    Exclui1->setEnabled(B_Exclui->isEnabled());
    if (MainTable)
        MainTable->open();
}

void TF_EntryGrid2::readPermissions() {
    const SessionPermissions flags = SessionPermissions::read();
    NO_Insert = flags.NO_Insert;
    NO_Update = flags.NO_Update;
    NO_Delete = flags.NO_Delete;
}

bool TF_EntryGrid2::FormKeyPress(QKeyEvent* event) {
    const bool enter = event->key() == Qt::Key_Return || event->key() == Qt::Key_Enter;
    // Shift+Enter still moves on. Enter with Ctrl, Alt or Meta is not consumed here, so shortcuts
    // such as Alt+Enter for Altera1 can still take it.
    if (!enter || (event->modifiers() & (Qt::ControlModifier | Qt::AltModifier | Qt::MetaModifier)))
        return false;
    ui::focusNextControl(this);
    return true;
}

void TF_EntryGrid2::FormDestroy() {
    if (MainTable)
        MainTable->close();
}

// ---- filter ----

void TF_EntryGrid2::B_FiltroClick() {
    // Passes the condition of the last hidden run, so an interactive filter keeps that condition
    // in force.
    runFilter(true, ULTIMA_CONDICAO_EXTRA);
}

void TF_EntryGrid2::AplicaFiltro(const QString& Condicao) {
    runFilter(false, Condicao);
}

void TF_EntryGrid2::runFilter(bool interactive, const QString& extraCondition) {
    db::Dataset* dataset = MainTableFiltro;
    if (!dataset)
        return;
    // The text the result is compared with is the current one, not the base text, so re-applying
    // the filter already in force counts as no change.
    const QString remembered = dataset->sqlText();
    FilterRequest request;
    request.dataset = dataset;
    request.baseSql = SQL_INICIAL_Filtro;
    request.criterion = ULTIMO_CRITERIO_Filtro;
    request.extraCondition = extraCondition;
    request.orderBy = ULTIMO_ORDER_BY_Filtro;
    request.interactive = interactive;
    const FilterResult result = runFilterBuilder(request);
    if (sameStatement(result.sql, remembered))
        return; // cancelled or nothing changed: not even the criterion is kept
    ULTIMO_CRITERIO_Filtro = result.criterion;
    ULTIMO_ORDER_BY_Filtro = result.orderBy;
    // Only hidden runs replace the remembered extra condition; an interactive run was handed that
    // same condition by B_FiltroClick.
    if (!interactive)
        ULTIMA_CONDICAO_EXTRA = extraCondition;
    ui::HourglassCursor hourglass;
    // The new text is put in place first; then each parameter the builder returned is set by name,
    // with its type and value.
    dataset->setSql(liststatement::linesOf(result.sql));
    for (const FilterParam& saved : result.params) {
        db::Param& param = dataset->paramByName(saved.name);
        param.setDataType(saved.dataType);
        param.setValue(saved.value);
    }
    dataset->open();
}

// ---- ordering by a title click ----

void TF_EntryGrid2::bindTitleClick(ui::DBGrid* grid) {
    ui::connectGuarded(grid, &ui::DBGrid::titleClicked, this,
                       [this, grid](int column) { OnCliqueTitulo(grid, column); });
}

void TF_EntryGrid2::OnCliqueTitulo(ui::DBGrid* grid, int column) {
    ui::HourglassCursor hourglass;
    db::Field* field = grid ? grid->columnField(column) : nullptr;
    if (!field)
        return;
    // The dataset behind the column may differ from MainTableFiltro and is reordered either way;
    // only the filter dataset's ordering is remembered for later filter runs.
    db::Dataset* dataset = field->dataset();
    dataset->setSql(liststatement::orderedByTitle(fullText(*dataset), field->fieldName()));
    dataset->open();
    if (dataset == MainTableFiltro)
        ULTIMO_ORDER_BY_Filtro = db::quotedIdentifier(field->fieldName());
}

// ---- refreshing one row ----

void TF_EntryGrid2::AtualizaValueFields(const QString& pChaveUnica) {
    db::Dataset* table = MainTable;
    if (!table)
        return;
    // The row statement is built from the filter's base text, so the row comes back with the
    // list's columns; the key parameter takes the current value and type of the field named
    // pChaveUnica.
    db::ScratchQuery query(db::kDataBaseAlias, liststatement::rowByKey(SQL_INICIAL_Filtro, pChaveUnica));
    for (int i = 0; i < query.params().count(); ++i) {
        db::Param& param = query.params().at(i);
        if (param.name().compare(liststatement::kKeyParam, Qt::CaseInsensitive) == 0) {
            const db::Field& key = table->fieldByName(pChaveUnica);
            param.setDataType(key.dataType());
            param.setValue(key.value());
        } else if (i < table->params().count()) {
            const db::Param& same = table->params().at(i);
            param.setDataType(same.dataType());
            param.setValue(same.value());
        }
    }
    query.open();
    // When no row comes back, the current row is left exactly as it was.
    if (query.isEmpty())
        return;
    // Only this row takes the database's values; other changes waiting in the log stay there.
    QVariantList values;
    // Values are handed over by position, so the query's column order has to match MainTable's
    // field order.
    for (int i = 0; i < query.fieldCount(); ++i)
        values << query.field(i).value();
    table->refreshRecord(values);
}

// ---- printing ----

void TF_EntryGrid2::B_PrintClick() {
    // CriaListagem yields null when there is nothing to print; otherwise the listing lives only
    // until the preview call returns.
    if (const std::unique_ptr<PageFrameReport> listing =
            CriaListagem(Grid, cxGridTV, cxGridBandTV, windowTitle()))
        report::ReportPreview::run(*listing, this);
}
