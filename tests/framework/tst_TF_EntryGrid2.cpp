/*
 * Qt Test suite that drives a company list window built on TF_EntryGrid2 against a host database
 * fixture. It checks the toolbar and popup menu, permission-driven enabling, ordering by title
 * click, refreshing the current row, filtering through a swappable filter builder runner, keys and
 * mouse, print preview, closing, and drawing. Each test builds its own Setup: the fixture first,
 * then the window. Tests observe effects through the main dataset's SQL text, a StatementTrace
 * recorder of statements sent, and the clicks list the window fills from its button handlers.
 */
#include "framework/FilterBuilderRunner.h"
#include "framework/TF_EntryGrid2.h"
#include "framework/TF_FiltroGlobalRunner.h"
#include "platform/ui/DBGrid.h"
#include "platform/ui/DataSource.h"
#include "platform/ui/Guard.h"
#include "platform/ui/ScriptedPresenter.h"
#include "platform/ui/SpeedButton.h"
#include "support/HostFixture.h"

#include "platform/db/StatementTrace.h"
#include "platform/report/ReportPreview.h"
#include "platform/ui/ModalRunner.h"

#include <QHeaderView>
#include <QLineEdit>
#include <QMenu>
#include <QSqlQuery>
#include <QVBoxLayout>
#include <QtTest>

namespace {
// The :LIMITE parameter lets tests check that parameter values survive when the window rewrites
// and wraps this text; several expectations rebuild the wrapped statement from this exact string.
const QString baseSql =
    "SELECT CODIGO_EMPRESA, RAZAO_SOCIAL FROM TORVA_FIS.EMPRESA WHERE CODIGO_EMPRESA < :LIMITE";

// A list window of companies, built the way the module's list windows are.
class TF_ListaEmpresas : public TF_EntryGrid2 {
public:
    // Parented to the window, so it is destroyed with it; exitAndDestroy relies on that to see the
    // dataset close.
    db::Dataset* Q_Empresa;
    ui::DataSource* DS_Empresa;
    ui::DBGrid* DBGrid1;
    // Held by value and handed to Q_Empresa by address, so it lives exactly as long as the window
    // that owns the dataset.
    db::UpdateSql UpdateSQL1;
    // Button actions in the order they fired, letting tests check which keys and clicks reached a
    // handler.
    QStringList clicks;

    // Grid and dataset are fully wired before MainTable and Grid are assigned and bindTitleClick
    // runs, so the base class hooks into a grid that already has its columns.
    TF_ListaEmpresas() {
        setWindowTitle("Empresas");
        Q_Empresa = new db::Dataset(this);
        Q_Empresa->setObjectName("Q_Empresa");
        Q_Empresa->setSql({baseSql});
        // Value 100 admits every fixture company; tests later read it back to show it is kept
        // after the SQL is replaced.
        Q_Empresa->paramByName("LIMITE").setAsInteger(100);
        // With cached updates, edits stay in the update log until applyUpdates, which
        // refreshesTheCurrentRow depends on.
        Q_Empresa->setCachedUpdates(true);
        UpdateSQL1.modifySql = {"UPDATE TORVA_FIS.EMPRESA SET RAZAO_SOCIAL = :RAZAO_SOCIAL",
                                " WHERE CODIGO_EMPRESA = :OLD_CODIGO_EMPRESA"};
        Q_Empresa->setUpdateObject(&UpdateSQL1);
        DS_Empresa = new ui::DataSource(this);
        DS_Empresa->setDataSet(Q_Empresa);
        // Created without a parent; adding it to the body's layout reparents it into the window.
        DBGrid1 = new ui::DBGrid("DBGrid1");
        (new QVBoxLayout(body()))->addWidget(DBGrid1);
        DBGrid1->setDataSource(DS_Empresa);
        DBGrid1->addColumn("CODIGO_EMPRESA", "Código", 60, Qt::AlignHCenter);
        DBGrid1->addColumn("RAZAO_SOCIAL", "Razão Social", 300, Qt::AlignHCenter);
        resize(560, 260);

        MainTable = Q_Empresa;
        Grid = DBGrid1;
        B_Print->setEnabled(true);
        // Novo is hooked through setOnClick, while Altera and Exclui come through the virtual
        // overrides below, so both routes get exercised.
        B_Novo->setOnClick([this] { clicks << "Novo"; });
        bindTitleClick(DBGrid1);
        // Routed through B_Altera->click() so a double click behaves like pressing the button.
        ui::connectGuarded(DBGrid1, &ui::DBGrid::dblClicked, this, [this] { B_Altera->click(); });
    }
    void B_AlteraClick() override { clicks << "Altera"; }
    void B_ExcluiClick() override { clicks << "Exclui"; }

    using TF_EntryGrid2::Altera1;
    using TF_EntryGrid2::B_Altera;
    using TF_EntryGrid2::B_Exclui;
    using TF_EntryGrid2::B_Novo;
    using TF_EntryGrid2::Exclui1;
    using TF_EntryGrid2::Grid;
    using TF_EntryGrid2::Novo1;
};

// Installs a filter builder stand-in for one test.
struct ScopedRunner {
    // setFilterBuilderRunner returns the runner it replaces; keeping it lets the destructor put it
    // back, so the next test sees the default runner again.
    explicit ScopedRunner(FilterBuilderRunner runner) : previous(setFilterBuilderRunner(std::move(runner))) {}
    ~ScopedRunner() { setFilterBuilderRunner(std::move(previous)); }
    FilterBuilderRunner previous;
};

} // namespace

class tst_TF_EntryGrid2 : public QObject {
    Q_OBJECT

    struct Setup {
        // Declared before window, so the window is built after the database fixture and destroyed
        // before it.
        HostFixture host;
        TF_ListaEmpresas window;
        void show() {
            window.show();
            // Key and mouse tests need an active window to receive focus and shortcuts, so a
            // window that never activates ends the whole run.
            if (!QTest::qWaitForWindowActive(&window))
                qFatal("window not active");
        }
    };

private slots:
    // Each toolbar button and its menu action must share a caption, the button must have the
    // shared width, and the action must carry the shortcut.
    void toolbarAndMenu() {
        Setup s;
        const struct {
            const char* button;
            const char* caption;
            const char* hint;
            const char* item;
            QKeySequence shortcut;
        } expected[] = {
            {"B_Novo", "&Novo", "Cria um novo registro", "Novo1", QKeySequence(Qt::Key_Insert)},
            {"B_Altera", "&Altera", "Altera o registro corrente", "Altera1",
             QKeySequence(Qt::ALT | Qt::Key_Return)},
            {"B_Exclui", "&Exclui", "Exclui o registro corrente", "Exclui1",
             QKeySequence(Qt::CTRL | Qt::Key_Delete)},
            {"B_Filtro", "&Filtro", "Filtra os dados", "Filtro1", QKeySequence(Qt::CTRL | Qt::Key_F)},
            {"B_Print", "&Imprime", "Imprime relatório de conferência", "Imprime1",
             QKeySequence(Qt::CTRL | Qt::Key_P)},
            {"B_Sair", "&Sair", "Fechar a tela", "Sair1", QKeySequence(Qt::ALT | Qt::Key_F4)},
        };
        for (const auto& e : expected) {
            auto* button = s.window.findChild<ui::SpeedButton*>(e.button);
            QVERIFY2(button, e.button);
            QCOMPARE(button->text(), QString(e.caption));
            QCOMPARE(button->hint(), QString(e.hint));
            QCOMPARE(button->width(), TF_EntryGrid2::kButtonWidth);
            auto* item = s.window.findChild<QAction*>(e.item);
            QVERIFY2(item, e.item);
            QCOMPARE(item->text(), QString(e.caption));
            QCOMPARE(item->shortcut(), e.shortcut);
        }
        auto* menu = s.window.findChild<QMenu*>("PopupMenu1");
        QStringList order;
        // Separators are recorded as "-" so the expected list shows the groupings.
        for (QAction* a : menu->actions())
            order << (a->isSeparator() ? "-" : a->objectName());
        QCOMPARE(order, QStringList({"Novo1", "Altera1", "Exclui1", "-", "Filtro1", "Imprime1", "-", "Sair1",
                                     "-", "Permisses1"}));
        QCOMPARE(s.window.findChild<QAction*>("Permisses1")->text(), QString("Permissões"));
    }

    // The session's permissions decide the buttons and their menu items when the window is shown.
    void permissions_data() {
        // Only the value 1 refuses an operation; the last row uses 2 to show that any other value
        // allows it.
        QTest::addColumn<int>("noInsert");
        QTest::addColumn<int>("noUpdate");
        QTest::addColumn<int>("noDelete");
        QTest::addColumn<QString>("alteraCaption");
        QTest::newRow("all allowed") << 0 << 0 << 0 << "&Altera";
        QTest::newRow("no insert") << 1 << 0 << 0 << "&Altera";
        // Refusing update swaps the Altera caption to "&Visualiza" instead of disabling it.
        QTest::newRow("no update") << 0 << 1 << 0 << "&Visualiza";
        QTest::newRow("no delete") << 0 << 0 << 1 << "&Altera";
        QTest::newRow("flag 2 is no refusal") << 2 << 2 << 2 << "&Altera";
    }
    void permissions() {
        QFETCH(int, noInsert);
        QFETCH(int, noUpdate);
        QFETCH(int, noDelete);
        QFETCH(QString, alteraCaption);
        Setup s;
        // Flags are set before show because the window reads permissions when it is shown.
        hostdb::setPermissionFlags(s.host.db, noInsert, noUpdate, noDelete);
        // Started just before show so the trace captures the permission query issued then.
        db::StatementTrace::Recorder trace;
        s.show();
        QVERIFY(trace.statements().contains(
            "SELECT NVL(torva.pkg_torva.get_NO_INSERT,0) NO_INSERT, NVL(torva.pkg_torva.get_NO_UPDATE,0) "
            "NO_UPDATE, NVL(torva.pkg_torva.get_NO_DELETE,0) NO_DELETE from DUAL"));
        QVERIFY(s.window.mainTable()->isOpen());
        QCOMPARE(s.window.B_Novo->isEnabled(), noInsert != 1);
        QCOMPARE(s.window.Novo1->isEnabled(), noInsert != 1);
        QCOMPARE(s.window.B_Altera->text(), alteraCaption);
        QVERIFY(s.window.B_Altera->isEnabled()); // viewing still opens the record
        QVERIFY(s.window.Altera1->isEnabled());
        QCOMPARE(s.window.B_Exclui->isEnabled(), noDelete != 1);
        QCOMPARE(s.window.Exclui1->isEnabled(), noDelete != 1);

        // Keys as the user presses them, focus in the grid.
        s.window.DBGrid1->setFocus();
        // Shortcuts sent with focus in the grid reach the window's actions; a disabled action does
        // not fire, so for the "no delete" row the expected clicks are Altera then Novo.
        QTest::keyClick(s.window.DBGrid1, Qt::Key_Delete, Qt::ControlModifier);
        QTest::keyClick(s.window.DBGrid1, Qt::Key_Return, Qt::AltModifier);
        QTest::keyClick(s.window.DBGrid1, Qt::Key_Insert);
        QStringList expected;
        if (noDelete != 1)
            expected << "Exclui";
        expected << "Altera";
        if (noInsert != 1)
            expected << "Novo";
        QCOMPARE(s.window.clicks, expected);
    }

    // First click wraps the statement and orders ascending, the second descending; another column
    // replaces the ordering. The ordering of the filtered dataset is remembered for the filter.
    void titleClickOrders() {
        Setup s;
        s.show();
        db::StatementTrace::Recorder trace;
        // Column index 1 is RAZAO_SOCIAL.
        s.window.OnCliqueTitulo(s.window.DBGrid1, 1);
        // The base statement is enclosed as a subquery aliased X, followed by a marker comment
        // after which the ORDER BY is appended.
        const QString wrapped = "SELECT * FROM (" + baseSql + "\n) X\n/* Clausula ORDER BY */\n";
        QCOMPARE(s.window.mainTable()->sqlText(), wrapped + "ORDER BY \"RAZAO_SOCIAL\" ASC /* ORDER ASC */");
        QVERIFY(s.window.mainTable()->isOpen());
        // The reopen sends the rewritten text itself.
        QCOMPARE(trace.statements().last(), s.window.mainTable()->sqlText());
        QCOMPARE(s.window.lastOrderBy(), QString("\"RAZAO_SOCIAL\""));
        QCOMPARE(s.window.mainTable()->paramByName("LIMITE").value().toInt(), 100);

        // A second click on the same column flips the direction to DESC.
        s.window.OnCliqueTitulo(s.window.DBGrid1, 1);
        QCOMPARE(s.window.mainTable()->sqlText(),
                 wrapped + "ORDER BY \"RAZAO_SOCIAL\" DESC /* ORDER DESC */");
        const QString firstName = s.window.mainTable()->fieldByName("RAZAO_SOCIAL").asString();
        s.window.mainTable()->last();
        // With DESC the first row's name sorts after the last row's.
        QVERIFY(firstName > s.window.mainTable()->fieldByName("RAZAO_SOCIAL").asString());

        s.window.OnCliqueTitulo(s.window.DBGrid1, 1);
        QCOMPARE(s.window.mainTable()->sqlText(), wrapped + "ORDER BY \"RAZAO_SOCIAL\" ASC /* ORDER ASC */");

        // A click on the header itself, on the other column.
        QHeaderView* header = s.window.DBGrid1->horizontalHeader();
        // Clicking five pixels into section 0 picks CODIGO_EMPRESA; a new column starts again at
        // ASC.
        QTest::mouseClick(header->viewport(), Qt::LeftButton, {},
                          QPoint(header->sectionViewportPosition(0) + 5, header->height() / 2));
        QCOMPARE(s.window.mainTable()->sqlText(),
                 wrapped + "ORDER BY \"CODIGO_EMPRESA\" ASC /* ORDER ASC */");
        QCOMPARE(s.window.lastOrderBy(), QString("\"CODIGO_EMPRESA\""));
    }

    // Refreshing the current row reads it anew by its key and sends nothing else: a change of
    // another row waiting in the update log stays there, unsent; a key that is gone leaves the row
    // as it was.
    void refreshesTheCurrentRow() {
        Setup s;
        s.show();
        db::Dataset* table = s.window.mainTable();
        // Posting under cached updates only logs the change for company 1; nothing is sent yet.
        QVERIFY(table->locate("CODIGO_EMPRESA", 1));
        table->edit();
        table->fieldByName("RAZAO_SOCIAL").setAsString("AINDA NAO GRAVADA");
        table->post();
        QVERIFY(table->locate("CODIGO_EMPRESA", hostdb::fixture::filial));
        const int row = table->currentRow();
        // The row's stored name is changed behind the dataset's back, so only a fresh read can
        // show it.
        QSqlQuery(s.host.db).exec(hostdb::forDatabase(
            s.host.db,
            "UPDATE TORVA_FIS__EMPRESA SET RAZAO_SOCIAL = 'FILIAL RENOMEADA' WHERE CODIGO_EMPRESA = 2"));
        db::StatementTrace::Recorder trace;
        // The argument names the key field used to read the current row again.
        s.window.AtualizaValueFields("CODIGO_EMPRESA");
        QCOMPARE(table->fieldByName("RAZAO_SOCIAL").asString(), QString("FILIAL RENOMEADA"));
        QCOMPARE(s.window.DBGrid1->model()->index(row, 1).data().toString(), QString("FILIAL RENOMEADA"));
        QCOMPARE(table->state(), db::Dataset::State::Browse);
        QCOMPARE(trace.statements(),
                 QStringList({"SELECT * FROM ( " + baseSql + "\n )\n WHERE CODIGO_EMPRESA = :pChaveUnica"}));
        // Two parameters: LIMITE from the base statement and the key value.
        QCOMPARE(trace.entries().front().params.size(), 2);
        QVERIFY(table->updatesPending()); // the other row's change is still waiting
        QSqlQuery stored(s.host.db);
        QVERIFY(stored.exec(hostdb::forDatabase(
                    s.host.db, "SELECT RAZAO_SOCIAL FROM TORVA_FIS__EMPRESA WHERE CODIGO_EMPRESA = 1")) &&
                stored.next());
        // Company 1 still holds its stored name, proving the refresh did not apply the update log.
        QCOMPARE(stored.value(0).toString(), QString("Metalúrgica Araucária Ltda"));
        QVERIFY(table->locate("CODIGO_EMPRESA", 1));
        QCOMPARE(table->fieldByName("RAZAO_SOCIAL").asString(), QString("AINDA NAO GRAVADA"));
        // Applying and committing now writes the edit made before the refresh.
        table->applyUpdates(); // applied later, it writes what the user typed
        table->commitUpdates();
        QVERIFY(stored.exec(hostdb::forDatabase(
                    s.host.db, "SELECT RAZAO_SOCIAL FROM TORVA_FIS__EMPRESA WHERE CODIGO_EMPRESA = 1")) &&
                stored.next());
        QCOMPARE(stored.value(0).toString(), QString("AINDA NAO GRAVADA"));

        QVERIFY(table->locate("CODIGO_EMPRESA", hostdb::fixture::filial));
        // Deleting the current row's key makes the next refresh find nothing.
        QSqlQuery(s.host.db).exec(
            hostdb::forDatabase(s.host.db, "DELETE FROM TORVA_FIS__EMPRESA WHERE CODIGO_EMPRESA = 2"));
        trace.clear();
        s.window.AtualizaValueFields("CODIGO_EMPRESA");
        // With no row found, the fields keep the values read by the previous refresh.
        QCOMPARE(table->fieldByName("RAZAO_SOCIAL").asString(), QString("FILIAL RENOMEADA"));
        QCOMPARE(trace.statements().size(), 1);
        // Nothing is pending any more because the log was applied above.
        QVERIFY(!table->updatesPending());
    }

    // The builder's statement replaces the list's only when it differs beyond letter case; the
    // parameters come back by name and criterion and ordering are kept.
    void filterReopensOnlyOnAChange() {
        Setup s;
        s.show();
        db::Dataset* table = s.window.mainTable();
        const QString current = table->sqlText();
        db::StatementTrace::Recorder trace;

        // With the default runner the filter button sends no statement.
        s.window.findChild<ui::SpeedButton*>("B_Filtro")->click(); // the default runner changes nothing
        QVERIFY(trace.statements().isEmpty());

        QList<FilterRequest> requests;
        // An answer equal to the current text apart from letter case must not reopen the dataset.
        QString answer = current.toUpper();
        ScopedRunner runner([&](const FilterRequest& request) {
            requests << request;
            FilterResult result;
            result.sql = answer;
            result.criterion = "CODIGO_EMPRESA > 1";
            result.orderBy = "RAZAO_SOCIAL";
            // Parameters are returned as copied from the dataset at request time, so the window
            // can restore them by name.
            result.params = copyParams(*request.dataset);
            return result;
        });
        QTest::keyClick(s.window.DBGrid1, Qt::Key_F, Qt::ControlModifier);
        QCOMPARE(requests.size(), 1);
        QVERIFY(requests[0].interactive);
        // The builder gets the base statement with a trailing newline.
        QCOMPARE(requests[0].baseSql, current + "\n");
        QVERIFY(trace.statements().isEmpty());
        // When the statement is not replaced, the returned criterion is not adopted either.
        QVERIFY(s.window.GetCriterioFiltro().isEmpty());

        // This answer differs, so the next request replaces and reopens the statement.
        answer = "SELECT * FROM ( " + current + "\n) X\nWHERE (CODIGO_EMPRESA > 1)";
        // Set before AplicaFiltro so the trace shows the value carried into the reopened
        // statement.
        table->paramByName("LIMITE").setAsInteger(3);
        s.window.AplicaFiltro("CODIGO_EMPRESA <> 9");
        QCOMPARE(requests.size(), 2);
        QVERIFY(!requests[1].interactive);
        QCOMPARE(requests[1].extraCondition, QString("CODIGO_EMPRESA <> 9"));
        QCOMPARE(table->sqlText(), answer);
        QCOMPARE(trace.statements(), QStringList({answer}));
        QCOMPARE(trace.entries().front().params.front().second.toInt(), 3);
        // LIMITE 3 together with the criterion "> 1" leaves a single company.
        QCOMPARE(table->recordCount(), 1); // company 2 only
        QCOMPARE(s.window.GetCriterioFiltro(), QString("CODIGO_EMPRESA > 1"));
        QCOMPARE(s.window.lastOrderBy(), QString("RAZAO_SOCIAL"));
        QCOMPARE(s.window.lastExtraCondition(), QString("CODIGO_EMPRESA <> 9"));
        // The main statement stays the unfiltered base, not the filtered text now in the dataset.
        QCOMPARE(s.window.GetSQLPrincipal(), current + "\n");

        // The interactive filter offers the extra condition given by code.
        answer = table->sqlText();
        s.window.findChild<ui::SpeedButton*>("B_Filtro")->click();
        QCOMPARE(requests[2].extraCondition, QString("CODIGO_EMPRESA <> 9"));
        QCOMPARE(requests[2].criterion, QString("CODIGO_EMPRESA > 1"));
    }

    // Enter moves on from any control, the grid included; a double click on the grid clicks Altera.
    void enterAndDoubleClick() {
        Setup s;
        // Added after the grid, so it follows the grid in focus order.
        auto* edit = new QLineEdit;
        s.window.body()->layout()->addWidget(edit);
        s.show();
        s.window.DBGrid1->setFocus();
        // Return moves focus from the grid to the next control instead of being handled by the
        // grid.
        QTest::keyClick(s.window.DBGrid1, Qt::Key_Return);
        QCOMPARE(QApplication::focusWidget(), edit);
        // Middle of the cell at row 1, column 1; the double click also makes row 1 current.
        const QRect cell = s.window.DBGrid1->visualRect(s.window.DBGrid1->model()->index(1, 1));
        QTest::mouseDClick(s.window.DBGrid1->viewport(), Qt::LeftButton, {}, cell.center());
        QCOMPARE(s.window.clicks, QStringList({"Altera"}));
        QCOMPARE(s.window.mainTable()->currentRow(), 1);
    }

    // Print (button and Ctrl+P) previews the grid's listing titled "Listagem " and the caption; with no
    // grid set it does nothing.
    void printPreviewsTheListing() {
        Setup s;
        s.show();
        QList<report::Document> previews;
        // Every modal window is closed as soon as it runs so the test never blocks; previews are
        // captured first.
        ui::ModalRunner::ScopedHook hook([&](QWidget* window) {
            if (auto* preview = qobject_cast<report::ReportPreview*>(window))
                previews << preview->document();
            window->close();
        });
        QTest::keyClick(&s.window, Qt::Key_P, Qt::ControlModifier);
        // With Grid cleared, the button click must produce no preview, so only the Ctrl+P preview
        // is counted.
        s.window.Grid = nullptr;
        s.window.findChild<ui::SpeedButton*>("B_Print")->click();
        QCOMPARE(previews.size(), 1);
        const QStringList texts = previews[0].pages.at(0).texts();
        QVERIFY(texts.contains("Listagem Empresas"));
        // Column titles appear in the grid's column order.
        QVERIFY(texts.indexOf("Código") < texts.indexOf("Razão Social"));
        QVERIFY(texts.contains("Metalúrgica Araucária Ltda"));
    }

    // Alt+F4 closes the window; destroying it closes the main dataset.
    void exitAndDestroy() {
        HostFixture host;
        // Heap-allocated so the test controls when it is destroyed, separately from hiding it.
        auto* window = new TF_ListaEmpresas;
        window->show();
        QVERIFY(QTest::qWaitForWindowActive(window));
        bool closed = false;
        window->mainTable()->afterClose = [&](db::Dataset&) { closed = true; };
        QTest::keyClick(window, Qt::Key_F4, Qt::AltModifier);
        QVERIFY(!window->isVisible());
        // Closing only hides the window; the dataset stays open.
        QVERIFY(!closed);
        delete window;
        // Deleting the window destroys its child dataset, firing afterClose.
        QVERIFY(closed);
    }

    // What a user sees: the white strip with navy bold buttons, the grid with the current row.
    // The real filter builder, run hidden by AplicaFiltro, then a title click on the filtered list:
    // the ordering goes behind the filter's marker and the condition stays.
    void filterByCodeThenTitleClick() {
        Setup s;
        // The real runFiltroGlobal replaces the test runner for this test only.
        ScopedRunner runner(runFiltroGlobal);
        s.show();
        s.window.AplicaFiltro("CODIGO_EMPRESA > 1");
        db::Dataset* q = s.window.mainTable();
        QVERIFY(q->isOpen());
        // Companies above 1 under LIMITE 100 are two rows.
        QCOMPARE(q->recordCount(), 2);
        QCOMPARE(q->paramByName("LIMITE").value().toInt(), 100);
        const QString filtered = q->sqlText();
        QVERIFY2(filtered.contains("CODIGO_EMPRESA > 1"), qPrintable(filtered));
        QVERIFY(filtered.startsWith("SELECT * FROM ( "));

        QTest::mouseClick(s.window.DBGrid1->horizontalHeader()->viewport(), Qt::LeftButton, {},
                          QPoint(s.window.DBGrid1->horizontalHeader()->sectionViewportPosition(1) + 5, 5));
        const QString ordered = q->sqlText();
        QVERIFY2(ordered.contains("CODIGO_EMPRESA > 1"), qPrintable(ordered));
        QVERIFY(ordered.endsWith("/* Clausula ORDER BY */\nORDER BY \"RAZAO_SOCIAL\" ASC /* ORDER ASC */"));
        // The ordering is appended after the filter's existing marker instead of wrapping the
        // statement again, so the marker appears once.
        QCOMPARE(ordered.count("/* Clausula ORDER BY */"), 1);
        QCOMPARE(q->recordCount(), 2);
        q->first();
        // Ascending by name, this company comes first among the two left.
        QCOMPARE(q->fieldByName("RAZAO_SOCIAL").asString(), QStringLiteral("Comércio de Peças Ipê S/A"));
    }

    void screenshot() {
        Setup s;
        s.show();
        s.window.DBGrid1->setFocus();
        // Row 1 becomes current so the picture shows a selected row.
        s.window.mainTable()->moveTo(1);
        const QImage shot = s.window.grab().toImage();
        // A picture for people when TORVA_SHOT_DIR is set.
        if (const QString dir = qEnvironmentVariable("TORVA_SHOT_DIR"); !dir.isEmpty())
            QVERIFY(shot.save(dir + "/list-window.png"));
        // A pixel three in from the top right corner lies in the white toolbar strip.
        QCOMPARE(shot.pixelColor(shot.width() - 3, 3), QColor(Qt::white));
    }
};

// QTEST_MAIN generates main, creating the application object and running every private slot as a
// test.
QTEST_MAIN(tst_TF_EntryGrid2)
#include "tst_TF_EntryGrid2.moc"
