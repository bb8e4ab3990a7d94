#include "bridge/TDataModule_Library.h"
#include "platform/db/ScratchQuery.h"
#include "platform/db/StatementTrace.h"
#include "support/HostFixture.h"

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

    void connectOwn(TDataModule_Library& module, const QString& defaultCompanyLine)
    {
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

    static int currentCompany()
    {
        db::ScratchQuery q("data_base", {"select TORVA.PKG_TORVA.GET_EMPRESA E from dual"});
        q.open();
        return int(q.fieldByName("E").asInteger());
    }

private slots:
    void initTestCase()
    {
        path = dir.filePath("host.sqlite");
        QSqlDatabase db = hostdb::open(path, "creator", "JSILVA");
        db.close();
        db = QSqlDatabase();
        QSqlDatabase::removeDatabase("creator");
        qputenv("TORVA_ROLE_PASSWORD", "S3CRETROLEPASSWORD0123456789A");
    }

    void afterConnectSetsCompany_data()
    {
        QTest::addColumn<QString>("line");
        QTest::addColumn<int>("company");
        QTest::newRow("absent") << QString() << 1;
        QTest::newRow("seven") << "DEFAULT COMPANY=7" << 7;
        QTest::newRow("not a number") << "DEFAULT COMPANY=abc" << 1;
    }
    void afterConnectSetsCompany()
    {
        QFETCH(QString, line);
        QFETCH(int, company);
        TDataModule_Library module;
        db::StatementTrace::Recorder trace;
        connectOwn(module, line);
        const QStringList sent = trace.statements();
        QCOMPARE(sent.size(), 3);
        QCOMPARE(sent.at(0), QStringLiteral("SET ROLE TORVA_USER IDENTIFIED BY ********"));
        QCOMPARE(sent.at(1), QStringLiteral("BEGIN TORVA.SET_NLS_PARAMETERS; END;"));
        QCOMPARE(sent.at(2), QStringLiteral("BEGIN TORVA.PKG_TORVA.SET_EMPRESA(:empresa); END;"));
        QCOMPARE(trace.entries().at(2).params.at(0).second.toDouble(), double(company));
        QCOMPARE(currentCompany(), company);
        for (const auto& entry : trace.entries())
            QVERIFY(!entry.text.contains("S3CRET"));
    }

    void adoptingRunsNoAfterConnect()
    {
        HostFixture host("JSILVA", false);
        TDataModule_Library module;
        db::StatementTrace::Recorder trace;
        module.Database1().adoptHandle(&host.db);
        QVERIFY(trace.statements().isEmpty());
        // Any letter case of the alias finds the module's connection.
        db::ScratchQuery lower("data_base", {"select 1 X from dual"});
        lower.open();
        db::ScratchQuery mixed("Data_base", {"select 2 X from dual"});
        mixed.open();
        QCOMPARE(lower.fieldByName("x").asInteger() + mixed.fieldByName("X").asInteger(), 3);
    }

    void setEmpresa()
    {
        HostFixture host("JSILVA", false);
        TDataModule_Library module;
        module.Database1().adoptHandle(&host.db);
        module.SetEmpresa(2);
        QCOMPARE(hostdb::company(host.db), 2);
    }
};

QTEST_MAIN(TestDataModule)
#include "tst_TDataModule_Library.moc"
