// Opening the host database and the session state it plays: clock, user, company, flags, visibility.

#include "HostDbTestSupport.h"
#include "hostdb/DemoData.h"

#include <sqlite3.h>

#include <QDateTime>
#include <QTemporaryDir>

using hostdbtest::FixtureDb;

namespace {

// Creates a database file at path with the fixture's rows, closed again.
void createFixtureFile(const QString& path) {
    {
        // The inner block destroys the QSqlDatabase copy before removeDatabase runs.
        QSqlDatabase db = hostdb::open(path, "fixture file", "TORVA");
        hostdb::loadFixture(hostdb::handle(db));
        db.close();
    }
    QSqlDatabase::removeDatabase("fixture file");
}

} // namespace

class tst_HostDatabase : public QObject {
    Q_OBJECT

private slots:
    void clockFollowsOffset_data() {
        QTest::addColumn<qint64>("offset");
        QTest::newRow("none") << qint64(0);
        QTest::newRow("three hours behind") << qint64(-3 * 3600);
        QTest::newRow("one day ahead") << qint64(86400);
    }
    void clockFollowsOffset() {
        QFETCH(qint64, offset);
        FixtureDb f;
        hostdb::setClockOffset(f.db(), offset);
        // ORA_SYSDATE returns text in yyyy-MM-dd HH:mm:ss form. With an offset of -10800, it must
        // fall within 2 seconds of the local time three hours earlier.
        const QDateTime server =
            QDateTime::fromString(f.value("SELECT ORA_SYSDATE()").toString(), "yyyy-MM-dd HH:mm:ss");
        QVERIFY(server.isValid());
        QVERIFY(qAbs(QDateTime::currentDateTime().addSecs(offset).secsTo(server)) <= 2);
    }

    void userIsUpperCasedAndSettable() {
        // A user given as " msouza" reads back from ORA_USER as "MSOUZA".
        FixtureDb f(" msouza");
        QCOMPARE(f.value("SELECT ORA_USER()").toString(), QString("MSOUZA"));
        hostdb::setSessionUser(f.db(), "jsilva");
        QCOMPARE(f.value("SELECT ORA_USER()").toString(), QString("JSILVA"));
    }

    // Company and clock changes on one connection do not reach the other, so b still reads company
    // 1. Because b is a day behind, a's timestamp string sorts after b's.
    void sessionStateBelongsToItsConnection() {
        FixtureDb a("JSILVA"), b("MSOUZA");
        hostdb::setCompany(a.db(), 2);
        hostdb::setClockOffset(b.db(), -86400);
        QCOMPARE(a.value("SELECT ORA_USER()").toString(), QString("JSILVA"));
        QCOMPARE(b.value("SELECT ORA_USER()").toString(), QString("MSOUZA"));
        QCOMPARE(b.value("SELECT TORVA__PKG_TORVA__GET_EMPRESA()").toInt(), 1);
        QVERIFY(a.value("SELECT ORA_SYSDATE()").toString() > b.value("SELECT ORA_SYSDATE()").toString());
    }

    void setEmpresaChangesCurrentCompany() {
        FixtureDb f;
        QCOMPARE(f.value("SELECT TORVA__PKG_TORVA__GET_EMPRESA()").toInt(), 1);
        // SET_EMPRESA behaves as a procedure and returns NULL; hostdb::company then reads the same
        // state the SQL function sets.
        QVERIFY(f.value("SELECT TORVA__PKG_TORVA__SET_EMPRESA(?)", {7.0}).isNull());
        QCOMPARE(f.value("SELECT TORVA__PKG_TORVA__GET_EMPRESA()").toInt(), 7);
        QCOMPARE(hostdb::company(f.db()), 7);
    }

    void permissionFlags() {
        FixtureDb f;
        // The flags are concatenated in insert, update, delete order. setPermissionFlags(1, 0, 1)
        // gives "101", and SET_NO_UPDATE(1) then turns it into "111".
        const QString flags =
            "SELECT TORVA__PKG_TORVA__GET_NO_INSERT() || TORVA__PKG_TORVA__GET_NO_UPDATE() || "
            "TORVA__PKG_TORVA__GET_NO_DELETE()";
        QCOMPARE(f.value(flags).toString(), QString("000"));
        hostdb::setPermissionFlags(f.db(), 1, 0, 1);
        QCOMPARE(f.value(flags).toString(), QString("101"));
        f.value("SELECT TORVA__PKG_TORVA__SET_NO_UPDATE(1)");
        QCOMPARE(f.value(flags).toString(), QString("111"));
    }

    void companyVisibility_data() {
        QTest::addColumn<QString>("user");
        QTest::addColumn<int>("company");
        QTest::addColumn<int>("visible");
        QTest::newRow("own company") << "JSILVA" << 1 << 1;
        QTest::newRow("branch granted") << "JSILVA" << 2 << 1;
        QTest::newRow("not granted") << "JSILVA" << 3 << 0;
        QTest::newRow("other user") << "MSOUZA" << 2 << 0;
        QTest::newRow("unknown company") << "JSILVA" << 99 << 0;
    }
    void companyVisibility() {
        QFETCH(QString, user);
        QFETCH(int, company);
        QFETCH(int, visible);
        FixtureDb f(user);
        // The company is bound as a double, and the function returns 1 when the user may see that
        // company and 0 otherwise, including for an unknown company.
        QCOMPARE(f.value("SELECT TORVA__PERMISSAO_EMPRESA(?)", {double(company)}).toInt(), visible);
    }

    void nlsParametersRunsAsProcedure() {
        FixtureDb f;
        // The call returns NULL, and hostdb::nlsCalls records that it ran once.
        QVERIFY(f.value("SELECT TORVA__SET_NLS_PARAMETERS()").isNull());
        QCOMPARE(hostdb::nlsCalls(f.db()), 1);
    }

    void requisitionViewAddsNameAndSituation() {
        FixtureDb f;
        const QString sql = "SELECT FUNCIONARIO || '/' || SITUACAO FROM TORVA_MAT__V_REQUISICAO "
                            "WHERE ANO_REQUISICAO = 2024 AND NUMERO_REQUISICAO = 1";
        QCOMPARE(f.value(sql).toString(), QString("JOÃO DA SILVA/N"));
        // Adding a stock closing row for company 1 dated 2024-06-30 changes the view's SITUACAO
        // for requisition 2024/1 from N to A.
        f.value("INSERT INTO TORVA_MAT__FECHAMENTO_ESTOQUE VALUES (1, '2024-06-30 00:00:00')");
        QCOMPARE(f.value(sql).toString(), QString("JOÃO DA SILVA/A"));
    }

    void reopeningKeepsDataAndSchema() {
        QTemporaryDir dir;
        const QString path = dir.filePath("host.db");
        createFixtureFile(path);
        {
            // Reopening the file written by createFixtureFile must find its configuration row and
            // all 6 materials.
            QSqlDatabase db = hostdb::open(path, "reopen2", "TORVA");
            QSqlQuery q("SELECT COUNT(*) FROM TORVA__CONFIG_TORVA", db);
            QVERIFY(q.next());
            QCOMPARE(q.value(0).toInt(), 1);
            QSqlQuery m("SELECT COUNT(*) FROM TORVA_MAT__MATERIAL", db);
            QVERIFY(m.next());
            QCOMPARE(m.value(0).toInt(), 6);
            db.close();
        }
        QSqlDatabase::removeDatabase("reopen2");
    }

    // The routines keep their statements prepared between calls; closing the connection finalizes
    // them first, so SQLite closes it instead of refusing over statements left open.
    void connectionClosesAfterItsRoutinesRan() {
        QTemporaryDir dir;
        const QString path = dir.filePath("host.db");
        createFixtureFile(path);
        sqlite3* h = nullptr;
        QCOMPARE(sqlite3_open(path.toUtf8().constData(), &h), SQLITE_OK);
        hostdb::registerRoutines(h);
        // The routine runs twice over every material, so its kept statement is reused between
        // calls before the handle is closed.
        for (int k = 0; k < 2; ++k)
            QCOMPARE(sqlite3_exec(h,
                                  "SELECT TORVA_MAT__ESTOQUE_ATUAL_ALMOXARIFADO(CODIGO_MATERIAL, 1, "
                                  "'2100-01-01 00:00:00') FROM TORVA_MAT__MATERIAL",
                                  nullptr, nullptr, nullptr),
                     SQLITE_OK);
        // sqlite3_close returns SQLITE_BUSY while prepared statements are still unfinalized, so
        // SQLITE_OK here shows the routines' statements were released.
        QCOMPARE(sqlite3_close(h), SQLITE_OK);
    }

    // A routine whose kept statement failed (its table gone) fails with SQLite's message, and runs
    // again once the table is back: the failure leaves the kept statement free and whole.
    void routineRunsAgainAfterItsStatementFailed() {
        FixtureDb f;
        const QString blocked = "SELECT TORVA__VERIFICA_BLOQUEIO(?, 'M')";
        QCOMPARE(f.value(blocked, {hostdb::fixture::graxa}).toString(), QString("B"));
        QVERIFY(
            f.error("ALTER TABLE TORVA_MAT__HISTORICO_BLOQUEIO_MATERIAL RENAME TO HISTORICO_FORA").isEmpty());
        // With the table renamed, the routine's error names the missing table instead of returning
        // a value.
        QVERIFY(f.error(blocked, {hostdb::fixture::graxa}).contains("HISTORICO_BLOQUEIO_MATERIAL"));
        QVERIFY(
            f.error("ALTER TABLE HISTORICO_FORA RENAME TO TORVA_MAT__HISTORICO_BLOQUEIO_MATERIAL").isEmpty());
        // After the rename back, the routine works again, and a different argument (parafuso,
        // giving "D") shows its parameters are rebound correctly.
        QCOMPARE(f.value(blocked, {hostdb::fixture::graxa}).toString(), QString("B"));
        QCOMPARE(f.value(blocked, {hostdb::fixture::parafuso}).toString(), QString("D"));
    }

    // A database file is in write-ahead-log mode from its creation on, as a plain connection finds it
    // before any session opened it: a program that reads it then blocks no clerk's save.
    void newFileIsInWriteAheadLogMode_data() {
        QTest::addColumn<bool>("demo");
        QTest::newRow("demo database") << true;
        QTest::newRow("opened when missing") << false;
    }
    void newFileIsInWriteAheadLogMode() {
        QFETCH(bool, demo);
        QTemporaryDir dir;
        const QString path = dir.filePath("new.db");
        if (demo) {
            // Scale 5 keeps the demo build small.
            hostdb::createDemoDatabase(path, 5);
        } else {
            {
                QSqlDatabase db = hostdb::open(path, "new", "TORVA");
                db.close();
            }
            QSqlDatabase::removeDatabase("new");
        }
        sqlite3* plain = nullptr;
        // The file is opened with plain SQLite, read-write and without create, so journal_mode
        // reports what is stored in the file; WAL mode persists in the file once set.
        QCOMPARE(sqlite3_open_v2(path.toUtf8().constData(), &plain, SQLITE_OPEN_READWRITE, nullptr),
                 SQLITE_OK);
        sqlite3_stmt* statement = nullptr;
        QCOMPARE(sqlite3_prepare_v2(plain, "PRAGMA journal_mode", -1, &statement, nullptr), SQLITE_OK);
        QCOMPARE(sqlite3_step(statement), SQLITE_ROW);
        const QString mode =
            QString::fromUtf8(reinterpret_cast<const char*>(sqlite3_column_text(statement, 0)));
        sqlite3_finalize(statement);
        sqlite3_close(plain);
        QCOMPARE(mode, QString("wal"));
    }

    // Two clerks on one database file: a list still being read on one connection (its statement
    // open, rows left to fetch) does not keep the other connection from saving and committing.
    void readerDoesNotBlockWriter() {
        QTemporaryDir dir;
        const QString path = dir.filePath("shared.db");
        {
            QSqlDatabase reader = hostdb::open(path, "clerk1", "JSILVA");
            hostdb::loadFixture(hostdb::handle(reader));
            QSqlDatabase writer = hostdb::open(path, "clerk2", "MSOUZA");
            for (QSqlDatabase* db : {&reader, &writer}) {
                QSqlQuery mode("PRAGMA journal_mode", *db);
                QVERIFY(mode.next());
                QCOMPARE(mode.value(0).toString(), QString("wal"));
                // Each connection must wait at least 2000 ms on a busy database instead of failing
                // at once.
                QSqlQuery timeout("PRAGMA busy_timeout", *db);
                QVERIFY(timeout.next());
                QVERIFY(timeout.value(0).toInt() >= 2000);
            }
            QSqlQuery list(reader);
            // Forward-only keeps a single open statement that steps row by row, so the read is
            // still in progress while the writer commits.
            list.setForwardOnly(true);
            QVERIFY(list.exec("SELECT CODIGO_MATERIAL FROM TORVA_MAT__MATERIAL ORDER BY 1"));
            QVERIFY(list.next());
            const QVariant first = list.value(0);

            QVERIFY(writer.transaction());
            QSqlQuery save(writer);
            QVERIFY2(save.exec("UPDATE TORVA_MAT__MATERIAL SET NOME = 'Alterada' WHERE CODIGO_MATERIAL = " +
                               first.toString()),
                     qPrintable(save.lastError().text()));
            QVERIFY2(writer.commit(), qPrintable(writer.lastError().text()));

            // The count starts at 1 for the row already fetched before the update.
            int rows = 1;
            while (list.next())
                ++rows;
            QCOMPARE(rows, 6);
            // finish() ends the open read, so the next query on reader sees the committed change.
            list.finish();
            QSqlQuery check(
                "SELECT NOME FROM TORVA_MAT__MATERIAL WHERE CODIGO_MATERIAL = " + first.toString(), reader);
            QVERIFY(check.next());
            QCOMPARE(check.value(0).toString(), QString("Alterada"));
            reader.close();
            writer.close();
        }
        QSqlDatabase::removeDatabase("clerk1");
        QSqlDatabase::removeDatabase("clerk2");
    }

    void controlsRefuseForeignConnection() {
        QSqlDatabase plain = QSqlDatabase::addDatabase("QSQLITE", "plain");
        plain.setDatabaseName(":memory:");
        QVERIFY(plain.open());
        // A QSQLITE connection not opened through hostdb::open is refused with std::runtime_error
        // rather than being changed.
        QVERIFY_THROWS_EXCEPTION(std::runtime_error, hostdb::setClockOffset(plain, 10));
        plain.close();
        plain = QSqlDatabase();
        QSqlDatabase::removeDatabase("plain");
    }
};

QTEST_GUILESS_MAIN(tst_HostDatabase)
#include "tst_HostDatabase.moc"
