/*
 * Tests how TDataModule_Library connects: the statements run after it opens a connection of its
 * own (role, session settings, company), the driver it picks, the report for a server name that is
 * no file, and what a failed after-connect step leaves behind. It also checks that adopting an
 * existing handle runs nothing. initTestCase builds one database file, which tests reach through
 * the module's SERVER NAME parameter. The role password comes from an environment variable and
 * must never appear in any traced statement.
 */
#include "bridge/TDataModule_Library.h"
#include "platform/db/DatabaseError.h"
#include "platform/db/ScratchQuery.h"
#include "platform/db/StatementTrace.h"
#include "support/HostFixture.h"

#include <QDir>
#include <QFile>
#include <QSqlQuery>
#include <QTemporaryDir>
#include <QTest>

using bridge::TDataModule_Library;

/// The module opening a connection of its own: the stand-in server's routines are registered on it
/// before the after-connect statements run, as a real server would have them.
class TestDataModule : public QObject {
    Q_OBJECT
    QTemporaryDir dir;
    QString path;

    // Starts from the design-time parameters, points SERVER NAME at the test file and replaces any
    // DEFAULT COMPANY line with the given one, or with none when it is empty. The module's
    // afterConnect is wrapped so the host routines are registered on the session before its own
    // steps call them.
    void connectOwn(TDataModule_Library& module, const QString& defaultCompanyLine) {
        QStringList params = TDataModule_Library::designTimeParams();
        params.replaceInStrings(QRegularExpression("^SERVER NAME=.*"), "SERVER NAME=" + path);
        params.removeIf([](const QString& l) { return l.startsWith("DEFAULT COMPANY="); });
        if (!defaultCompanyLine.isEmpty())
            params << defaultCompanyLine;
        module.Database1().setParams(params);
        auto afterConnect = module.Database1().afterConnect;
        module.Database1().afterConnect = [afterConnect](db::Session& s) {
            hostdb::registerRoutines(s.sqliteHandle(), "JSILVA");
            afterConnect(s);
        };
        module.Database1().open();
    }

    // Reads the company the session holds through the package function on the connection the alias
    // names.
    static int currentCompany() {
        db::ScratchQuery q("data_base", {"select TORVA.PKG_TORVA.GET_EMPRESA E from dual"});
        q.open();
        return int(q.fieldByName("E").asInteger());
    }

private slots:
    // The file is created on a separately named connection, then closed and removed so that only
    // the module opens it later. The handle is released before removeDatabase so Qt does not warn
    // that the connection is still in use.
    void initTestCase() {
        path = dir.filePath("host.sqlite");
        QSqlDatabase db = hostdb::open(path, "creator", "JSILVA");
        db.close();
        db = QSqlDatabase();
        QSqlDatabase::removeDatabase("creator");
        qputenv("TORVA_ROLE_PASSWORD", "S3CRETROLEPASSWORD0123456789A");
    }

    // A missing or non-numeric DEFAULT COMPANY falls back to company 1.
    void afterConnectSetsCompany_data() {
        QTest::addColumn<QString>("line");
        QTest::addColumn<int>("company");
        QTest::newRow("absent") << QString() << 1;
        QTest::newRow("seven") << "DEFAULT COMPANY=7" << 7;
        QTest::newRow("not a number") << "DEFAULT COMPANY=abc" << 1;
    }
    void afterConnectSetsCompany() {
        QFETCH(QString, line);
        QFETCH(int, company);
        TDataModule_Library module;
        db::StatementTrace::Recorder trace;
        connectOwn(module, line);
        const QStringList sent = trace.statements();
        // There are exactly three statements: role, session settings, company. The role password
        // appears masked with asterisks.
        QCOMPARE(sent.size(), 3);
        QCOMPARE(sent.at(0), QStringLiteral("SET ROLE TORVA_USER IDENTIFIED BY ********"));
        QCOMPARE(sent.at(1), QStringLiteral("BEGIN TORVA.SET_NLS_PARAMETERS; END;"));
        QCOMPARE(sent.at(2), QStringLiteral("BEGIN TORVA.PKG_TORVA.SET_EMPRESA(:empresa); END;"));
        // The company is bound to :empresa as a number, and the session must then report it back.
        QCOMPARE(trace.entries().at(2).params.at(0).second.toDouble(), double(company));
        QCOMPARE(currentCompany(), company);
        for (const auto& entry : trace.entries())
            QVERIFY(!entry.text.contains("S3CRET"));
    }

    // The driver of a connection the module opens itself is a setting beside the server name.
    void driverIsASetting() {
        // Pointing the configuration at a file that does not exist leaves the environment variable
        // as the only driver source. When that is unset, the driver is QSQLITE.
        qputenv("TORVA_CONFIG", dir.filePath("no-such.ini").toUtf8());
        qunsetenv("TORVA_DRIVER");
        QCOMPARE(TDataModule_Library().Database1().driverName(), QStringLiteral("QSQLITE"));
        qputenv("TORVA_DRIVER", "QPSQL");
        QCOMPARE(TDataModule_Library().Database1().driverName(), QStringLiteral("QPSQL"));
        qunsetenv("TORVA_DRIVER");
        qunsetenv("TORVA_CONFIG");
    }

    // A server name that is no database file (an Oracle alias, say) is reported, and no empty
    // database appears in the host's working folder.
    void missingServerIsReportedNotCreated() {
        const QString previous = QDir::currentPath();
        // The current folder becomes the temporary folder, so a file created from the bare name
        // would show up there.
        QVERIFY(QDir::setCurrent(dir.path()));
        TDataModule_Library module;
        QStringList params = TDataModule_Library::designTimeParams();
        params.replaceInStrings(QRegularExpression("^SERVER NAME=.*"), "SERVER NAME=TORVAPRD");
        module.Database1().setParams(params);
        db::ScratchQuery q("Data_Base", {"select 1 X from dual"});
        QVERIFY_THROWS_EXCEPTION(db::DatabaseError, q.open());
        QVERIFY(!QFile::exists(dir.filePath("TORVAPRD")));
        QVERIFY(QDir::setCurrent(previous));
    }

    // An after-connect step that fails (here the server lacks the routines) reports its error
    // once: the connection stays, with the role set, and the next dataset does not connect again.
    void failingAfterConnectKeepsTheConnection() {
        TDataModule_Library module;
        QStringList params = TDataModule_Library::designTimeParams();
        params.replaceInStrings(QRegularExpression("^SERVER NAME=.*"), "SERVER NAME=" + path);
        module.Database1().setParams(params);
        db::StatementTrace::Recorder trace;
        db::ScratchQuery first("Data_Base", {"select 1 X from dual"});
        QVERIFY_THROWS_EXCEPTION(db::DatabaseError, first.open());
        QVERIFY(module.Database1().isConnected());
        // The role statement succeeded and the session-settings call failed, so the company step
        // never ran.
        QCOMPARE(trace.statements(), QStringList({"SET ROLE TORVA_USER IDENTIFIED BY ********",
                                                  "BEGIN TORVA.SET_NLS_PARAMETERS; END;"}));
        trace.clear();
        db::ScratchQuery next("Data_Base", {"select 2 X from dual"});
        next.open();
        QCOMPARE(next.fieldByName("X").asInteger(), 2);
        // The second open sends only its own query: no reconnect and no after-connect statements.
        QCOMPARE(trace.statements(), QStringList({"select 2 X from dual"}));
    }

    void adoptingRunsNoAfterConnect() {
        HostFixture host("JSILVA", false);
        TDataModule_Library module;
        db::StatementTrace::Recorder trace;
        // Adopting the fixture's open handle sends nothing; role and company stay as the fixture
        // left them.
        module.Database1().adoptHandle(&host.db);
        QVERIFY(trace.statements().isEmpty());
        // Any letter case of the alias finds the module's connection.
        db::ScratchQuery lower("data_base", {"select 1 X from dual"});
        lower.open();
        db::ScratchQuery mixed("Data_base", {"select 2 X from dual"});
        mixed.open();
        // Field names are found in any letter case too: "x" reads column X.
        QCOMPARE(lower.fieldByName("x").asInteger() + mixed.fieldByName("X").asInteger(), 3);
    }

    void setEmpresa() {
        HostFixture host("JSILVA", false);
        TDataModule_Library module;
        module.Database1().adoptHandle(&host.db);
        // SetEmpresa on an adopted connection changes the company that the host database records.
        module.SetEmpresa(2);
        QCOMPARE(hostdb::company(host.db), 2);
    }
};

QTEST_MAIN(TestDataModule)
#include "tst_TDataModule_Library.moc"
