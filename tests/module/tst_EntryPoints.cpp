/*
 * Exercises the module's exported entry points against a SQLite host fixture whose ORA_SYSDATE is
 * pinned to kServerNow. Each test starts from init, which builds a fresh HostFixture, installs a
 * scripted message presenter and loads the library; cleanup undoes these in reverse, calling
 * LibExit only while the data module still exists. DBSync takes the host's connection and its
 * TORVA_SESSION rows into the module session; the modal requisition call then compares server and
 * local clocks. Errors that leave an export go to F_Erro once DBSync has run, and to standard
 * error before that.
 */
#include "bridge/TDataModule_Library.h"
#include "errors/TF_Erro.h"
#include "module/EntryPoints.h"
#include "module/LibraryApplication.h"
#include "platform/db/Abort.h"
#include "platform/db/DatabaseError.h"
#include "platform/ui/ModalRunner.h"
#include "platform/ui/ScriptedPresenter.h"
#include "requisition/TF_Requisicao_Material_Novo.h"
#include "search/TF_PesquisaGlobal.h"
#include "search/TF_PesquisaGlobal2.h"
#include "search/TF_PesquisaGlobal5.h"
#include "search/TF_PesquisaGlobal5Report.h"
#include "support/HostFixture.h"
#include "support/StandardError.h"

#include <QApplication>
#include <QSqlQuery>
#include <QTest>

#include <sqlite3.h>

using namespace bridge;
using namespace errors;

namespace {
// The server clock of these tests: a fixed instant, so that the local clock can be put at an exact
// distance from it.
const QDateTime kServerNow(QDate(2024, 3, 5), QTime(10, 0, 0));

// Zero-argument SQL function answering the same text as kServerNow; SQLITE_STATIC because the
// literal outlives every call.
void fixedSysdate(sqlite3_context* ctx, int, sqlite3_value**) {
    sqlite3_result_text(ctx, "2024-03-05 10:00:00", -1, SQLITE_STATIC);
}
} // namespace

class TestEntryPoints : public QObject {
    Q_OBJECT
    std::unique_ptr<HostFixture> host;
    ui::ScriptedPresenter* messages = nullptr;

    // Writes session parameters as rows with the "*BDE*" prefix on the name, the value in C_VALUE
    // and a running order from 1 in N_VALUE.
    void writeParameters(const QList<QPair<QString, QString>>& rows) {
        QSqlQuery q(host->db);
        int order = 0;
        for (const auto& [name, value] : rows) {
            q.prepare("INSERT INTO TORVA__TORVA_SESSION (NAME, C_VALUE, N_VALUE) VALUES (?, ?, ?)");
            q.addBindValue("*BDE*" + name);
            q.addBindValue(value);
            q.addBindValue(++order);
            QVERIFY(q.exec());
        }
    }

private slots:
    void init() {
        // A new fixture per test, so parameters written by one test never reach the next.
        host = std::make_unique<HostFixture>("JSILVA", false);
        // Replaces ORA_SYSDATE on the host connection with the fixed clock.
        sqlite3_create_function_v2(hostdb::handle(host->db), "ORA_SYSDATE", 0, SQLITE_UTF8, nullptr,
                                   fixedSysdate, nullptr, nullptr, nullptr);
        messages = new ui::ScriptedPresenter;
        libraryLoad();
    }
    void cleanup() {
        // libExitFreesInOrder has already called LibExit, so it is skipped once the data module is
        // gone.
        if (DataModule_Library)
            LibExit();
        libraryUnload();
        setLocalClock({});
        delete messages;
        host.reset();
    }

    void loadCreatesTheLibraryObjects() {
        QVERIFY(search::F_PesquisaGlobal && search::F_PesquisaGlobal2 && search::F_PesquisaGlobal5);
        QVERIFY(search::F_PesquisaGlobal5Report);
        QVERIFY(F_Erro);
        QVERIFY(DataModule_Library);
        // Language 1 is active right after loading, before any DBSync.
        QCOMPARE(DataModule_Library->siLangDispatcher_Main().activeLanguage(), 1);
    }

    void dbSyncTakesOverTheHostParameters_data() {
        QTest::addColumn<QString>("language");
        QTest::addColumn<int>("active");
        // A numeric LANGUAGE is adopted; text that is not a number, or no row at all, leaves
        // language 1.
        QTest::newRow("english") << "3" << 3;
        QTest::newRow("not a number") << "inglês" << 1;
        QTest::newRow("absent") << QString() << 1;
    }
    void dbSyncTakesOverTheHostParameters() {
        QFETCH(QString, language);
        QFETCH(int, active);
        QList<QPair<QString, QString>> rows{{"USER NAME", "JSILVA"}, {"DEFAULT COMPANY", "2"}};
        if (!language.isNull())
            rows.append({"LANGUAGE", language});
        writeParameters(rows);
        DBSync(&host->db);
        db::Session& session = DataModule_Library->Database1();
        QVERIFY(session.isConnected());
        QCOMPARE(session.paramValue("USER NAME"), QStringLiteral("JSILVA"));
        QCOMPARE(session.paramValue("DEFAULT COMPANY"), QStringLiteral("2"));
        // The prefix is dropped on the way in: each written row becomes one parameter, found under
        // its bare name.
        QCOMPARE(session.params().size(), rows.size());
        QCOMPARE(DataModule_Library->siLangDispatcher_Main().activeLanguage(), active);
        // Adopting the host's connection runs no after-connect: the host's company stays.
        QCOMPARE(hostdb::company(host->db), 1);
    }

    // The second DBSync finds no rows and leaves no parameters; the language falls back to 1
    // instead of keeping the earlier 3.
    void secondDbSyncRereadsAnEmptyTable() {
        writeParameters({{"LANGUAGE", "3"}});
        DBSync(&host->db);
        QCOMPARE(DataModule_Library->siLangDispatcher_Main().activeLanguage(), 3);
        DBSync(&host->db);
        QVERIFY(DataModule_Library->Database1().params().isEmpty());
        QCOMPARE(DataModule_Library->siLangDispatcher_Main().activeLanguage(), 1);
    }

    // The tolerance is inclusive: exactly kClockToleranceMs either way opens the window, one
    // second more refuses it.
    void modalClockTolerance_data() {
        QTest::addColumn<qint64>("localOffsetMs");
        QTest::addColumn<bool>("opens");
        QTest::newRow("same") << qint64(0) << true;
        QTest::newRow("exactly ahead") << kClockToleranceMs << true;
        QTest::newRow("exactly behind") << -kClockToleranceMs << true;
        QTest::newRow("just beyond ahead") << kClockToleranceMs + 1000 << false;
        QTest::newRow("just beyond behind") << -kClockToleranceMs - 1000 << false;
    }
    void modalClockTolerance() {
        QFETCH(qint64, localOffsetMs);
        QFETCH(bool, opens);
        // DBSync first, so the module has the read connection the clock is read from.
        DBSync(&host->db);
        // The fixed server clock on the module's read connection too, where the clock is read.
        sqlite3_create_function_v2(DataModule_Library->Database1().sqliteReader(), "ORA_SYSDATE", 0,
                                   SQLITE_UTF8, nullptr, fixedSysdate, nullptr, nullptr, nullptr);
        // Local time is the fixed server instant moved by the row's offset.
        setLocalClock([=] { return kServerNow.addMSecs(localOffsetMs); });
        QString shown;
        // Each modal window is recorded and closed at once, so the modal call returns.
        ui::ModalRunner::ScopedHook hook([&](QWidget* w) {
            shown = w->windowTitle();
            w->close();
        });
        executa_requisicao_manual(true);
        QCOMPARE(shown, opens ? QStringLiteral("Saída de Materiais") : QString());
        if (opens)
            QVERIFY(messages->records().isEmpty());
        else
            QCOMPARE(messages->last().text,
                     QStringLiteral("Data/hora do servidor é muito diferente do computador local."));
        // The window is freed in both cases.
        QCOMPARE(LibraryApplication::instance().ownedCount(), 1); // the multi-select dialog only
        // The global pointer is cleared once the modal window is freed.
        QVERIFY(!requisition::F_Requisicao_Material_Novo);
    }

    void modelessCallsSkipTheClockAndStayOpen() {
        DBSync(&host->db);
        // A day apart, far past the tolerance, yet the modeless calls show no message.
        setLocalClock([] { return kServerNow.addDays(1); });
        executa_requisicao_manual(false);
        auto* first = requisition::F_Requisicao_Material_Novo;
        executa_requisicao_manual(false);
        auto* second = requisition::F_Requisicao_Material_Novo;
        QVERIFY(first && second && first != second);
        QVERIFY(first->isVisible() && second->isVisible());
        QVERIFY(messages->records().isEmpty());
        first->close();
        QVERIFY(!first->isVisible()); // closing hides; the library frees it when unloaded
        // Three owned: the multi-select dialog and both requisition windows, the closed one
        // included.
        QCOMPARE(LibraryApplication::instance().ownedCount(), 3);
        libraryUnload();
        QCOMPARE(LibraryApplication::instance().ownedCount(), 0);
    }

    // A database error inside an export reaches the error dialog that DBSync installed, and the
    // export returns normally to the host.
    void exportErrorReachesTheErrorDialog() {
        DBSync(&host->db);
        // The server's clock cannot be read any more, on the host's connection nor on the module's read
        // connection.
        for (sqlite3* connection : {hostdb::handle(host->db), DataModule_Library->Database1().sqliteReader()})
            sqlite3_create_function_v2(connection, "ORA_SYSDATE", 0, SQLITE_UTF8, nullptr, nullptr, nullptr,
                                       nullptr, nullptr);
        QStringList shown;
        ui::ModalRunner::ScopedHook hook([&](QWidget* w) {
            shown << w->objectName();
            w->close();
        });
        // standardErrorOf returns what the call wrote to standard error; atExportBoundary wraps
        // the call as the named export.
        const QString written = standardErrorOf(
            [] { atExportBoundary("executa_requisicao_manual", [] { executa_requisicao_manual(true); }); });
        QCOMPARE(shown, QStringList({"F_Erro"}));
        // The technical message carries the database error, which names the missing function.
        QVERIFY2(F_Erro->sMensagemTecnica.contains("ORA_SYSDATE"), qPrintable(F_Erro->sMensagemTecnica));
        // Once the dialog has handled the error, nothing reaches standard error.
        QCOMPARE(written, QString());
    }

    // Before DBSync has installed the error dialog, an error that would leave an export is one
    // line on standard error; the silent abort writes nothing.
    void exportErrorBeforeDbSyncGoesToStandardError() {
        const QString written = standardErrorOf([] {
            // The expected line is the module's prefix, the export's name and the error's text.
            atExportBoundary("DBSync", [] { throw db::DatabaseError("tabela TORVA_SESSION inexistente"); });
            // db::Abort leaves the export without any output.
            atExportBoundary("LibExit", [] { db::Abort(); });
        });
        QCOMPARE(written,
                 QStringLiteral("torva_saida_materiais: DBSync: tabela TORVA_SESSION inexistente\n"));
        QVERIFY(messages->records().isEmpty());
    }

    void libExitFreesInOrder() {
        // LibExit frees the search forms, F_Erro and the data module and leaves their global
        // pointers null.
        LibExit();
        QVERIFY(!search::F_PesquisaGlobal && !search::F_PesquisaGlobal2 && !search::F_PesquisaGlobal5);
        QVERIFY(!F_Erro && !DataModule_Library);
        // The multi-select dialog lives until the library is unloaded.
        QVERIFY(search::F_PesquisaGlobal5Report);
    }
};

// QTEST_MAIN creates a widget application, which the requisition windows need.
QTEST_MAIN(TestEntryPoints)
#include "tst_EntryPoints.moc"
