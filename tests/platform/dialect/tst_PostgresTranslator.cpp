// The PostgreSQL translation of forms the server reads otherwise than Oracle: the row identifier, and
// role passwords that must never reach the server in any statement.
#include "platform/dialect/PostgresTranslator.h"

#include <QtTest>

// Each case sends one Oracle statement through translateForPostgres and checks every PostgreSQL
// statement that comes back.
class tst_PostgresTranslator : public QObject {
    Q_OBJECT

private slots:
    void rowIdentifier_data() {
        QTest::addColumn<QString>("oracle");
        QTest::addColumn<QString>("postgres");
        // As a select item, ROWID becomes ctid with the alias rowid, so the result column keeps
        // its name.
        QTest::newRow("select item") << "SELECT ROWID, NOME FROM T"
                                     << "SELECT ctid AS rowid, NOME FROM T";
        QTest::newRow("last item, qualified") << "SELECT NOME, A.ROWID FROM T A"
                                              << "SELECT NOME, A.ctid AS rowid FROM T A";
        QTest::newRow("after DISTINCT") << "SELECT DISTINCT ROWID FROM T"
                                        << "SELECT DISTINCT ctid AS rowid FROM T";
        // The caller's own alias stays in place of rowid.
        QTest::newRow("named by the caller") << "SELECT ROWID RID FROM T"
                                             << "SELECT ctid RID FROM T";
        // The FROM that is left out after DELETE is added, and the named bind :RID becomes
        // positional $1 with the surrounding spaces as expected.
        QTest::newRow("in a condition") << "DELETE T WHERE ROWID = :RID"
                                        << "DELETE FROM T WHERE ctid =  $1 ";
        QTest::newRow("in an ordering") << "SELECT NOME FROM T ORDER BY NOME, ROWID"
                                        << "SELECT NOME FROM T ORDER BY NOME, ctid";
        // || becomes CONCAT, which treats null as empty, wrapped in NULLIF so that an empty result
        // is null again.
        QTest::newRow("in an expression") << "SELECT 'x' || ROWID FROM T"
                                          << "SELECT NULLIF(CONCAT('x', ctid), '') FROM T";
    }
    void rowIdentifier() {
        QFETCH(QString, oracle);
        QFETCH(QString, postgres);
        // Every case expects exactly one statement.
        QCOMPARE(dialect::translateForPostgres(oracle).statements, QStringList{postgres});
    }

    // However the role is set, the statements sent hold neither the password nor the role's words.
    void rolePasswordNeverSent_data() {
        QTest::addColumn<QString>("oracle");
        QTest::addColumn<int>("statements");
        QTest::newRow("statement") << "SET ROLE R IDENTIFIED BY Secret9" << 1;
        QTest::newRow("block") << "BEGIN SET ROLE R IDENTIFIED BY Secret9; END;" << 1;
        QTest::newRow("block, after a call")
            << "BEGIN TORVA.SET_NLS_PARAMETERS; set role r identified by Secret9; END;" << 2;
        // A comment between SET and ROLE does not hide the role clause.
        QTest::newRow("block, comment inside") << "BEGIN SET /* x */ ROLE R IDENTIFIED BY Secret9; END;" << 1;
    }
    void rolePasswordNeverSent() {
        QFETCH(QString, oracle);
        QFETCH(int, statements);
        const QStringList sent = dialect::translateForPostgres(oracle).statements;
        QCOMPARE(sent.size(), statements);
        for (const QString& statement : sent) {
            // Both checks ignore case, and QVERIFY2 prints the offending statement when one fails.
            QVERIFY2(!statement.contains("Secret9", Qt::CaseInsensitive), qPrintable(statement));
            QVERIFY2(!statement.contains("identified", Qt::CaseInsensitive), qPrintable(statement));
        }
    }
};

QTEST_GUILESS_MAIN(tst_PostgresTranslator)
#include "tst_PostgresTranslator.moc"
