// Reading the console's script format.
#include "tools/sql/SqlScript.h"

#include <QtTest>

#include <stdexcept>

class tst_SqlScript : public QObject {
    Q_OBJECT

private slots:
    void statementsWithNamesAndParameters() {
        const QList<SqlScript::Statement> statements =
            SqlScript::parse("-- a comment between statements\n"
                             "-- name: first\n"
                             "-- :codigo_material = 1001\n"
                             "-- :unidade = 'D''AGUA'\n"
                             "-- :data = date 2024-03-15 10:30:00\n"
                             "-- :fator = 1.5\n"
                             "-- :vazio = null\n"
                             "select *\n"
                             "  -- kept: inside the statement\n"
                             "  from dual\n"
                             "/\n"
                             "\n"
                             "select 2 from dual\n");
        QCOMPARE(statements.size(), 2);
        const SqlScript::Statement& first = statements[0];
        QCOMPARE(first.name, QString("first"));
        QCOMPARE(first.text, QString("select *\n  -- kept: inside the statement\n  from dual"));
        QCOMPARE(first.line, 8);
        QCOMPARE(first.binds.size(), 5);
        QCOMPARE(first.binds[0].first, QString("codigo_material"));
        QCOMPARE(first.binds[0].second, QVariant(qlonglong(1001)));
        QCOMPARE(first.binds[1].second, QVariant(QString("D'AGUA")));
        QCOMPARE(first.binds[2].second, QVariant(QDateTime(QDate(2024, 3, 15), QTime(10, 30))));
        QCOMPARE(first.binds[3].second, QVariant(1.5));
        QVERIFY(first.binds[4].second.isNull());
        QCOMPARE(statements[1].name, QString());
        QCOMPARE(statements[1].text, QString("select 2 from dual"));
        QVERIFY(statements[1].binds.isEmpty());
    }

    void malformedValueNamesItsLine() {
        try {
            SqlScript::parse("select 1 from dual\n/\n-- :x = date 2024-13-45\nselect 2 from dual\n");
            QFAIL("accepted");
        } catch (const std::runtime_error& error) {
            QVERIFY2(QString(error.what()).startsWith("Line 3"), error.what());
        }
    }

    // Bad parameter lines are refused by their line number; the value is never repeated.
    void badParameterLineRefused_data() {
        QTest::addColumn<QString>("line");
        QTest::newRow("no name") << "-- : = 1";
        QTest::newRow("not a number") << "-- :x = nan";
        QTest::newRow("infinite") << "-- :x = inf";
        QTest::newRow("negative infinite") << "-- :x = -Infinity";
        QTest::newRow("whole number too large") << "-- :x = 99999999999999999999";
        QTest::newRow("decimal number too large") << "-- :x = 1e999";
        QTest::newRow("hex") << "-- :x = 0x1F";
        QTest::newRow("unquoted text") << "-- :password = hunter2";
    }

    void badParameterLineRefused() {
        QFETCH(QString, line);
        try {
            SqlScript::parse("select 1 from dual\n/\n" + line + "\nselect :x from dual\n");
            QFAIL("accepted");
        } catch (const std::runtime_error& error) {
            const QString message = QString::fromUtf8(error.what());
            QVERIFY2(message.startsWith("Line 3: "), error.what());
            const QString value = line.section('=', 1).trimmed();
            QVERIFY2(value.isEmpty() || !message.contains(value), error.what());
        }
    }
};

QTEST_GUILESS_MAIN(tst_SqlScript)
#include "tst_SqlScript.moc"
