// The stock inquiry and its chart over the stand-in database, driven as a user does.
//
// Fixture stock of the screw (1001): warehouse 1 (company 1) 800, warehouse 2 (company 1) 0,
// warehouse 3 (company 2) 200, warehouse 4 (company 3) 50. Average costs: 0.38 in companies 1 and 3,
// 0.40 in company 2. The oil (1004) is registered in warehouse 1 without stock.
#include "support/HostFixture.h"

#include "framework/TNumEdit.h"
#include "hostdb/Fixture.h"
#include "hostdb/HostDatabase.h"
#include "platform/db/Dataset.h"
#include "platform/db/StatementTrace.h"
#include "platform/i18n/LanguageDispatcher.h"
#include "platform/ui/DBGrid.h"
#include "platform/ui/DBText.h"
#include "platform/ui/Guard.h"
#include "platform/ui/ModalRunner.h"
#include "platform/ui/ScriptedPresenter.h"
#include "platform/ui/SpeedButton.h"
#include "requisition/TF_Consulta_Estoque.h"
#include "requisition/TF_Grafico_Distribuicao_Estoque.h"
#include "search/TF_PesquisaGlobal2.h"

#include <QChart>
#include <QChartView>
#include <QComboBox>
#include <QLabel>
#include <QLegend>
#include <QLineEdit>
#include <QPieSeries>
#include <QPieSlice>
#include <QPrinter>
#include <QRegularExpression>
#include <QSqlError>
#include <QSqlQuery>
#include <QTemporaryDir>
#include <QtTest>

#include <memory>
#include <numeric>

using namespace requisition;
using hostdb::fixture::oleo;
using hostdb::fixture::parafuso;
using hostdb::fixture::rolamento;

namespace {

/// Warehouse code -> quantity issued from it.
using Issues = QMap<int, double>;

/// Warehouse code → balance of the rows a dataset holds.
QMap<int, double> stockRows(db::Dataset& rows) {
    // Builds the map by reading each row's CODIGO_ALMOXARIFADO and Estoque columns. QMap keeps its
    // keys in ascending order, so keys() and values() line up with the ascending warehouse lists
    // the tests expect, whatever order the dataset returns. If two rows share a warehouse code,
    // only the later row's balance survives.
    QMap<int, double> result;
    for (int row = 0; row < rows.recordCount(); ++row)
        result.insert(rows.valueAt(row, rows.fieldByName("CODIGO_ALMOXARIFADO").index()).toInt(),
                      rows.valueAt(row, rows.fieldByName("Estoque").index()).toDouble());
    return result;
}

/// Server clock at a given local date and time.
void setServerClock(const QSqlDatabase& db, const QDateTime& at) {
    // The offset is the number of seconds from the local clock now to the wanted moment. It is
    // negative for a moment in the past, so 2024-06-10 12:00 read at any later date moves the
    // server's "now" back by that many seconds.
    hostdb::setClockOffset(db, QDateTime::currentDateTime().secsTo(at));
}

} // namespace

class tst_TF_Consulta_Estoque : public QObject {
    Q_OBJECT
private slots:
    // A single search dialog serves the whole run. The search tests compare the dialog that opens
    // modally against this global pointer, so it must exist before any test starts.
    void initTestCase() { search::F_PesquisaGlobal2 = new search::TF_PesquisaGlobal2; }
    // Deletes the dialog and nulls the pointer, so nothing can reach a freed dialog after the run.
    void cleanupTestCase() {
        delete search::F_PesquisaGlobal2;
        search::F_PesquisaGlobal2 = nullptr;
    }
    // Each test function gets a fresh host database, a scripted presenter for messages and an
    // empty error list. The installed handler only collects what() texts, so a failure shows up as
    // an entry in errors instead of a dialog. The previous handler is kept so cleanup can put it
    // back.
    void init() {
        host = std::make_unique<HostFixture>();
        messages = std::make_unique<ui::ScriptedPresenter>();
        errors.clear();
        previousHandler = ui::setErrorHandler([this](const std::exception& e) { errors << e.what(); });
        window = std::make_unique<TF_Consulta_Estoque>();
        // The window must be shown and active before typing, because typeMaterial works through
        // keyboard focus and key clicks.
        window->show();
        window->activateWindow();
        QVERIFY(QTest::qWaitForWindowActive(window.get()));
    }
    void cleanup() {
        // Teardown runs in the reverse order of init: the window goes first, while the error
        // handler and the host database it was built over still exist.
        window.reset();
        ui::setErrorHandler(previousHandler);
        messages.reset();
        host.reset();
    }

    // Typing a code and leaving the field lists the stock rows of the session's current company;
    // company 0 lists every company's. The panel shows the whole balance of the rows listed.
    void materialOfCurrentCompany_data() {
        QTest::addColumn<int>("company");
        QTest::addColumn<QList<int>>("warehouses");
        QTest::addColumn<QList<double>>("balances");
        QTest::addColumn<QString>("saldo");
        QTest::addColumn<QString>("custoMedio");
        // With company 1 the screw is listed in warehouses 1 and 2, and the balance shows as 800 +
        // 0 = 800.
        QTest::newRow("company 1") << 1 << QList<int>{1, 2} << QList<double>{800, 0} << "800,00"
                                   << "0,380000";
        QTest::newRow("company 2") << 2 << QList<int>{3} << QList<double>{200} << "200,00"
                                   << "0,400000";
        // Two average costs (0.38 in companies 1 and 3, 0.40 in 2), weighted by the balances:
        // (850 x 0.38 + 200 x 0.40) / 1050.
        QTest::newRow("company 0: all")
            << 0 << QList<int>{1, 2, 3, 4} << QList<double>{800, 0, 200, 50} << "1050,00"
            << "0,383810";
    }
    // The recorder is created after the company is set, so the trace holds only the statements
    // caused by typing the code.
    void materialOfCurrentCompany() {
        QFETCH(int, company);
        QFETCH(QList<int>, warehouses);
        QFETCH(QList<double>, balances);
        QFETCH(QString, saldo);
        QFETCH(QString, custoMedio);
        hostdb::setCompany(host->db, company);
        db::StatementTrace::Recorder trace;
        typeMaterial(QString::number(parafuso));

        QCOMPARE(window->Label15->text(), QString("PARAFUSO SEXTAVADO M8 X 30"));
        // The rows are compared by warehouse key and by balance separately, so both the set of
        // warehouses and the balance of each one must match.
        const QMap<int, double> rows = stockRows(*window->Q_Almoxarifado);
        QCOMPARE(rows.keys(), warehouses);
        QCOMPARE(rows.values(), balances);
        QVERIFY(window->SpeedButton2->isEnabled());
        QCOMPARE(window->Q_Informacoes->recordCount(), 1);
        // The panel's current stock is the sum of the listed balances. For company 0 that is 800 +
        // 0 + 200 + 50 = 1050.
        QCOMPARE(window->Q_Informacoes->fieldByName("Estoque_Atual").asFloat(),
                 std::accumulate(balances.begin(), balances.end(), 0.0));
        QCOMPARE(figure("DBText2"), saldo);
        QCOMPARE(figure("DBText1"), custoMedio);
        QCOMPARE(figure("DBText9"), QString("PARAFUSOS E FIXADORES"));
        QCOMPARE(figure("DBText8"), QString("MATERIAIS DE MANUTENÇÃO"));

        // What the database saw: the name, the material, the company, then the two lists.
        QList<QPair<QString, QVariant>> stockParams;
        QStringList firstLines;
        for (const db::TraceEntry& entry : trace.entries()) {
            firstLines << entry.text.section('\n', 0, 0);
            if (entry.text.startsWith("Select Almoxarifado.Codigo_Almoxarifado,"))
                stockParams = entry.params;
        }
        // Exactly five statements are traced. The first is left unchecked; the next four are the
        // material, the company, the warehouse stock list and the minimum-stock figures, in that
        // order.
        QCOMPARE(firstLines.size(), 5);
        QCOMPARE(firstLines[1],
                 QString("SELECT * FROM TORVA_MAT.MATERIAL WHERE CODIGO_MATERIAL = :CODIGO_MATERIAL"));
        QVERIFY(firstLines[2].contains("GET_EMPRESA", Qt::CaseInsensitive));
        QCOMPARE(firstLines[3], QString("Select Almoxarifado.Codigo_Almoxarifado,"));
        QVERIFY(firstLines[4].startsWith("Select Estoque_Minimo"));
        // Both parameters were bound as doubles, so they are compared against double QVariants; an
        // int QVariant would not be equal here.
        QVERIFY(stockParams.contains(qMakePair(QString("Material"), QVariant(double(parafuso)))));
        QVERIFY(stockParams.contains(qMakePair(QString("Empresa"), QVariant(double(company)))));
        QVERIFY(errors.isEmpty());
    }

    // With company 0 the cost is the companies' costs weighted by what each warehouse holds: an issue
    // moves the weights, a warehouse below zero holds nothing, and with nothing held every row counts
    // alike.
    void companyZeroCostWeighsWhatIsHeld_data() {
        // Issues maps a warehouse code to the quantity taken out of it by one inserted requisition
        // item.
        QTest::addColumn<int>("material");
        QTest::addColumn<Issues>("issues");
        QTest::addColumn<QString>("saldo");
        QTest::addColumn<QString>("custoMedio");
        // (500 x 0.38 + 200 x 0.40 + 50 x 0.38) / 750
        QTest::newRow("issue in company 1") << parafuso << Issues{{1, 300}} << "750,00"
                                            << "0,385333";
        // Warehouse 1 (company 1, no entries: cost 0) at -10, warehouse 3 (company 2) 60 at 18.75.
        QTest::newRow("balance below zero") << oleo << Issues{{1, 10}} << "50,00"
                                            << "18,750000";
        // Four rows at 0.38, 0.38, 0.40 and 0.38.
        QTest::newRow("nothing held") << parafuso << Issues{{1, 800}, {3, 200}, {4, 50}} << "0,00"
                                      << "0,385000";
    }
    void companyZeroCostWeighsWhatIsHeld() {
        QFETCH(int, material);
        QFETCH(Issues, issues);
        QFETCH(QString, saldo);
        QFETCH(QString, custoMedio);
        // Each issue gets its own requisition number, counting up from 50, so several issues of
        // one material never reuse a requisition number within 2024.
        int number = 50;
        // The QMap is walked in ascending warehouse order. The issue quantity is written to
        // QUANTIDADE_RETIRADA.
        for (auto issue = issues.cbegin(); issue != issues.cend(); ++issue) {
            QSqlQuery insert(host->db);
            // forDatabase adapts the statement to the host database. If the insert fails, QVERIFY2
            // reports the SQL error text.
            QVERIFY2(insert.exec(
                         hostdb::forDatabase(host->db, QString("INSERT INTO TORVA_MAT__ITEM_REQUISICAO "
                                                               "(ANO_REQUISICAO, NUMERO_REQUISICAO, "
                                                               "CODIGO_MATERIAL, CODIGO_ALMOXARIFADO, "
                                                               "QUANTIDADE_RETIRADA) VALUES (2024, %1, %2, "
                                                               "%3, %4)")
                                                           .arg(number++)
                                                           .arg(material)
                                                           .arg(issue.key())
                                                           .arg(issue.value()))),
                     qPrintable(insert.lastError().text()));
        }
        // Company 0 is set only after the inserts, so every company's rows, with their changed
        // balances, take part in the weighting. In the first row the sum is 190 + 80 + 19 = 289,
        // and 289 / 750 gives 0,385333.
        hostdb::setCompany(host->db, 0);
        typeMaterial(QString::number(material));
        QCOMPARE(window->Q_Informacoes->recordCount(), 1);
        QCOMPARE(figure("DBText2"), saldo);
        QCOMPARE(figure("DBText1"), custoMedio);
        QVERIFY(errors.isEmpty());
    }

    // A material is loaded first, so the emptying can be seen. An unknown code leaves the stock
    // list open but with no rows, blanks the name, disables "Gráfico", and neither shows a message
    // nor raises an error.
    void codeOfNoMaterialEmptiesTheLists() {
        typeMaterial(QString::number(parafuso));
        typeMaterial("999999");
        QCOMPARE(window->Label15->text(), QString());
        QVERIFY(window->Q_Almoxarifado->isOpen());
        QCOMPARE(window->Q_Almoxarifado->recordCount(), 0);
        QCOMPARE(window->Q_Informacoes->recordCount(), 0);
        QVERIFY(!window->SpeedButton2->isEnabled());
        QVERIFY(messages->records().isEmpty());
        QVERIFY(errors.isEmpty());
    }

    // Code 0 after a material clears the name only: the lists and "Gráfico" stay, nothing is read.
    void codeZeroKeepsTheLists() {
        // The recorder starts only after the screw is loaded. An empty trace therefore proves that
        // typing 0 issued no statement at all.
        typeMaterial(QString::number(parafuso));
        db::StatementTrace::Recorder trace;
        typeMaterial("0");
        QCOMPARE(window->Label15->text(), QString());
        QCOMPARE(window->Q_Almoxarifado->recordCount(), 2);
        QCOMPARE(window->Q_Informacoes->recordCount(), 1);
        QVERIFY(window->SpeedButton2->isEnabled());
        QVERIFY(trace.entries().empty());
    }

    // Coverage: balance over weekly consumption; no consumption gives 0.
    void coverage_data() {
        QTest::addColumn<int>("material");
        // An invalid QDateTime means the row leaves the server clock untouched.
        QTest::addColumn<QDateTime>("serverClock"); // invalid: now
        QTest::addColumn<bool>("consumed");
        // The bearing's requisition of 2 on 2024-06-05 lies within the 12 weeks before 2024-06-10.
        QTest::newRow("with consumption") << rolamento << QDateTime(QDate(2024, 6, 10), QTime(12, 0)) << true;
        QTest::newRow("without consumption") << parafuso << QDateTime() << false;
    }
    void coverage() {
        QFETCH(int, material);
        QFETCH(QDateTime, serverClock);
        QFETCH(bool, consumed);
        if (serverClock.isValid())
            setServerClock(host->db, serverClock);
        typeMaterial(QString::number(material));
        db::Dataset& figures = *window->Q_Informacoes;
        const double balance = figures.fieldByName("Estoque_Atual").asFloat();
        const double consumption = figures.fieldByName("Consumo_Medio").asFloat();
        // The average consumption is non-zero exactly when the row expects consumption.
        QCOMPARE(consumption != 0, consumed);
        // Coverage is the balance divided by the consumption when there is consumption, and 0
        // otherwise, so no division by zero takes place.
        QCOMPARE(figures.fieldByName("cobertura").asFloat(), consumed ? balance / consumption : 0.0);
        // Shown with two decimals, as a ratio.
        if (consumed)
            QVERIFY2(QRegularExpression("^\\d+,\\d\\d$").match(figure("DBText4")).hasMatch(),
                     qPrintable(figure("DBText4")));
        else
            QCOMPARE(figure("DBText4"), QString("0,00"));
        QVERIFY(errors.isEmpty());
    }

    // The search button and F3 open the same material search; the chosen code is loaded.
    void searchMaterial_data() {
        QTest::addColumn<bool>("byF3");
        QTest::addColumn<bool>("confirm");
        QTest::newRow("button") << false << true;
        QTest::newRow("F3") << true << true;
        QTest::newRow("F3, cancelled") << true << false;
    }
    // The screw is loaded first. When the search is cancelled, the screw's code, name and
    // warehouses must therefore stay as they were.
    void searchMaterial() {
        QFETCH(bool, byF3);
        QFETCH(bool, confirm);
        typeMaterial(QString::number(parafuso));
        QString statement, column, op;
        // The hook runs while the search dialog is modal. It first records the query, column and
        // operator the dialog was opened with. Only when confirming does it type "rolamento", run
        // the search and press OK; the cancelled row clicks nothing.
        ui::ModalRunner::ScopedHook hook([&](QWidget* dialog) {
            QCOMPARE(dialog, static_cast<QWidget*>(search::F_PesquisaGlobal2));
            statement = search::F_PesquisaGlobal2->Query->sql().join('\n');
            column = search::F_PesquisaGlobal2->ComboBox1->currentText();
            op = search::F_PesquisaGlobal2->ComboBox2->currentText();
            if (!confirm)
                return;
            search::F_PesquisaGlobal2->Word_Search->setText("rolamento");
            search::F_PesquisaGlobal2->B_Pesquisa->click();
            search::F_PesquisaGlobal2->B_OK->click();
        });
        if (byF3)
            QTest::keyClick(window->NumEdit1, Qt::Key_F3);
        else
            window->SpeedButton1->click();
        QVERIFY(statement.contains(
            "SELECT CODIGO_MATERIAL \"Código\", NOME \"Material\" FROM TORVA_MAT.MATERIAL"));
        QCOMPARE(column, QString("Material"));
        QCOMPARE(op, QString("Contendo"));
        // NumEdit1 holds a double, so the expected code is converted to double before comparing.
        QCOMPARE(window->NumEdit1->Value(), double(confirm ? rolamento : parafuso));
        QCOMPARE(window->Label15->text(),
                 confirm ? QString("ROLAMENTO 6205 ZZ") : QString("PARAFUSO SEXTAVADO M8 X 30"));
        QCOMPARE(stockRows(*window->Q_Almoxarifado).keys(), (QList<int>{1, 2}));
    }

    // The pie has one slice per stock row, sized by its balance and named by its warehouse; marks hidden.
    void chartSlicesMatchTheRows() {
        // Company 0 makes the pie show all four of the screw's warehouses, not only those of one
        // company.
        hostdb::setCompany(host->db, 0);
        typeMaterial(QString::number(parafuso));
        // The expected slices are keyed by warehouse name, just as the pie labels its slices. Two
        // rows with the same name would merge into one entry.
        QMap<QString, double> expected;
        db::Dataset& rows = *window->Q_Almoxarifado;
        for (int row = 0; row < rows.recordCount(); ++row)
            expected.insert(rows.valueAt(row, rows.fieldByName("NOME").index()).toString(),
                            rows.valueAt(row, rows.fieldByName("Estoque").index()).toDouble());
        bool shown = false;
        // This runs while the chart dialog is modal. Toolbutton1 must hide it, which ends the
        // modal run.
        ui::ModalRunner::ScopedHook hook([&](QWidget* opened) {
            shown = true;
            QCOMPARE(opened, static_cast<QWidget*>(F_Grafico_Distribuicao_Estoque));
            QPieSeries* series = F_Grafico_Distribuicao_Estoque->Series1;
            QMap<QString, double> slices;
            for (QPieSlice* slice : series->slices()) {
                slices.insert(slice->label(), slice->value());
                QVERIFY(!slice->isLabelVisible());
            }
            QCOMPARE(slices, expected);
            QChart* chart = F_Grafico_Distribuicao_Estoque->DBChart1->chart();
            QCOMPARE(chart->title(), QString("Estoque"));
            QVERIFY(chart->legend()->isVisible());
            QVERIFY(chart->axes().isEmpty());
            QCOMPARE(opened->windowTitle(), QString("Gráfico de Distribuição do Estoque"));
            F_Grafico_Distribuicao_Estoque->Toolbutton1->click();
            QVERIFY(!opened->isVisible());
        });
        window->SpeedButton2->click();
        QVERIFY(shown);
        // Once the modal run is over, the global chart pointer is back to null: the chart form
        // exists only for the length of the click.
        QCOMPARE(F_Grafico_Distribuicao_Estoque, nullptr);
    }

    void chartOfZeroStockHasNoVisibleSlice() {
        // With one slice of value 0, the pie still holds that slice, but it spans no angle at all.
        typeMaterial(QString::number(oleo)); // company 1: warehouse 1 only, without stock
        QCOMPARE(stockRows(*window->Q_Almoxarifado), (QMap<int, double>{{1, 0.0}}));
        QVERIFY(window->SpeedButton2->isEnabled());
        ui::ModalRunner::ScopedHook hook([&](QWidget*) {
            const QList<QPieSlice*> slices = F_Grafico_Distribuicao_Estoque->Series1->slices();
            QCOMPARE(slices.size(), 1);
            QCOMPARE(slices[0]->angleSpan(), 0.0);
        });
        window->SpeedButton2->click();
    }

    // The printer factory is replaced so that printing writes a PDF into a temporary directory.
    // The printer is set to portrait on purpose: a landscape page in the file can only come from
    // the chart's print path turning it. The previous factory is restored after the click.
    void chartPrintsInLandscape() {
        QTemporaryDir dir;
        const QString file = dir.filePath("chart.pdf");
        const auto previous = TF_Grafico_Distribuicao_Estoque::setPrinterFactory([file] {
            auto printer = std::make_unique<QPrinter>(QPrinter::HighResolution);
            printer->setOutputFormat(QPrinter::PdfFormat);
            printer->setOutputFileName(file);
            printer->setPageSize(QPageSize(QPageSize::A4));
            printer->setPageOrientation(QPageLayout::Portrait);
            return printer;
        });
        typeMaterial(QString::number(parafuso));
        ui::ModalRunner::ScopedHook hook(
            [&](QWidget*) { F_Grafico_Distribuicao_Estoque->ToolButton3->click(); });
        window->SpeedButton2->click();
        TF_Grafico_Distribuicao_Estoque::setPrinterFactory(previous);
        QVERIFY(errors.isEmpty());

        QFile pdf(file);
        QVERIFY(pdf.open(QIODevice::ReadOnly));
        const QString content = QString::fromLatin1(pdf.readAll());
        // The first MediaBox gives the page's width and height in points, and a width greater than
        // the height means landscape. The page objects are counted by "/Type /Page" followed by a
        // newline, a carriage return or a space, which leaves out the "/Type /Pages" node; exactly
        // one page is expected.
        const QRegularExpressionMatch box =
            QRegularExpression(R"(/MediaBox \[\s*0\s+0\s+([\d.]+)\s+([\d.]+)\s*\])").match(content);
        QVERIFY2(box.hasMatch(), "no page size in the PDF");
        QVERIFY2(box.captured(1).toDouble() > box.captured(2).toDouble(),
                 qPrintable(box.captured(1) + " x " + box.captured(2)));
        QCOMPARE(content.count("/Type /Page\n") + content.count("/Type /Page\r") +
                     content.count("/Type /Page "),
                 1);
    }

    // What the requisition window does with its current item, and without one.
    void openedForAMaterial_data() {
        QTest::addColumn<QVariant>("code");
        QTest::addColumn<QString>("name");
        QTest::addColumn<int>("rows");
        QTest::newRow("item's material") << QVariant(parafuso) << "PARAFUSO SEXTAVADO M8 X 30" << 2;
        QTest::newRow("no item") << QVariant() << "" << 0;
    }
    void openedForAMaterial() {
        QFETCH(QVariant, code);
        QFETCH(QString, name);
        QFETCH(int, rows);
        // The test's own window is destroyed first, so the inquiry window under test is only the
        // one Consulta opens through F_Consulta_Estoque.
        window.reset();
        bool shown = false;
        ui::ModalRunner::ScopedHook hook([&](QWidget* opened) {
            shown = true;
            QCOMPARE(opened, static_cast<QWidget*>(F_Consulta_Estoque));
            QCOMPARE(F_Consulta_Estoque->Label15->text(), name);
            // A null code shows as "0" in the field, and in that case no stock list is opened.
            QCOMPARE(F_Consulta_Estoque->NumEdit1->text(), code.isNull() ? QString("0") : code.toString());
            QCOMPARE(F_Consulta_Estoque->Q_Almoxarifado->isOpen(), rows > 0);
            if (rows > 0)
                QCOMPARE(F_Consulta_Estoque->Q_Almoxarifado->recordCount(), rows);
            QCOMPARE(F_Consulta_Estoque->SpeedButton2->isEnabled(), rows > 0);
        });
        TF_Consulta_Estoque::Consulta(code, name);
        QVERIFY(shown);
        // Once the modal run is over, F_Consulta_Estoque is back to null.
        QCOMPARE(F_Consulta_Estoque, nullptr);
    }

    // A failing stock routine reaches the application's error handler; the window stays open.
    void databaseErrorReachesTheHandler() {
        // With the stock movement table dropped, the stock routine fails while the screw is being
        // loaded. Exactly one error must reach the collecting handler.
        QSqlQuery(host->db).exec(hostdb::forDatabase(host->db, "DROP TABLE TORVA_MAT__MOVIMENTO_ESTOQUE"));
        typeMaterial(QString::number(parafuso));
        QCOMPARE(errors.size(), 1);
        QVERIFY(window->isVisible());
    }

    void windowTextsFollowTheLanguage_data() {
        QTest::addColumn<int>("language");
        QTest::addColumn<QString>("caption");
        QTest::addColumn<QString>("chartButton");
        QTest::addColumn<QString>("coverage");
        QTest::newRow("spanish") << int(i18n::LanguageDispatcher::Spanish) << "Consulta de Existencias"
                                 << "&Gráfico"
                                 << "Cobertura en semanas";
        QTest::newRow("english") << int(i18n::LanguageDispatcher::English) << "Stock Inquiry"
                                 << "&Chart"
                                 << "Coverage in weeks";
    }
    void windowTextsFollowTheLanguage() {
        QFETCH(int, language);
        QFETCH(QString, caption);
        QFETCH(QString, chartButton);
        QFETCH(QString, coverage);
        // The language is switched back to Portuguese at the end, and the test waits for that too,
        // so later tests see the Portuguese texts. QTRY_COMPARE polls because the change is
        // delivered as an event.
        i18n::LanguageDispatcher dispatcher;
        dispatcher.setActiveLanguage(language);
        QTRY_COMPARE(window->windowTitle(), caption); // the language change arrives as an event
        QCOMPARE(window->SpeedButton2->text(), chartButton);
        QCOMPARE(window->findChild<QLabel*>("Label5")->text(), coverage);
        dispatcher.setActiveLanguage(i18n::LanguageDispatcher::Portuguese);
        QTRY_COMPARE(window->windowTitle(), QString("Consulta de Estoque"));
    }

    // Pictures of a material held in several warehouses and of its pie, for a person to look at.
    void screenshot() {
        // The test is skipped unless a directory is given; it compares nothing and only saves two
        // images.
        const QString dir = qEnvironmentVariable("TORVA_SHOT_DIR");
        if (dir.isEmpty())
            QSKIP("TORVA_SHOT_DIR not set");
        hostdb::setCompany(host->db, 0);
        typeMaterial(QString::number(parafuso));
        // The grid gets focus before the grab, so the picture shows the grid as the user would
        // have it.
        window->DBGrid1->setFocus();
        QVERIFY(window->grab().save(dir + "/stock-inquiry.png"));
        ui::ModalRunner::ScopedHook hook(
            [&](QWidget* chart) { QVERIFY(chart->grab().save(dir + "/stock-chart.png")); });
        window->SpeedButton2->click();
    }

private:
    /// Types a code into the material field and leaves it with Enter, as a user does.
    void typeMaterial(const QString& code) {
        // Tab focus reason, typed keys and Return imitate a user. The final check that focus has
        // left the field shows that Return was handled as leaving it, which is what triggers
        // loading.
        window->NumEdit1->setFocus(Qt::TabFocusReason);
        QTest::keyClicks(window->NumEdit1, code);
        QTest::keyClick(window->NumEdit1, Qt::Key_Return);
        QVERIFY(!window->NumEdit1->hasFocus());
    }
    // Returns the text of the named DBText child. The name must exist among the window's children,
    // since the result of findChild is used without a check.
    QString figure(const char* name) const { return window->findChild<ui::DBText*>(name)->text(); }

    std::unique_ptr<HostFixture> host;
    std::unique_ptr<ui::ScriptedPresenter> messages;
    std::unique_ptr<TF_Consulta_Estoque> window;
    QStringList errors;
    ui::ErrorHandler previousHandler;
};

QTEST_MAIN(tst_TF_Consulta_Estoque)
#include "tst_TF_Consulta_Estoque.moc"
