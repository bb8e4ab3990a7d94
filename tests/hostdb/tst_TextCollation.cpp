// Texts order and compare by their characters' codes on both databases, as on Oracle: on the server
// also in a database whose own collation is Brazilian Portuguese, where 'a' > 'B' is false.
#include "hostdb/HostDatabase.h"
#include "hostdb/PostgresSchema.h"
#include "platform/db/PostgresConnection.h"

#include <QCoreApplication>
#include <QSqlError>
#include <QSqlQuery>
#include <QtTest>

namespace {
// Collects the first column of every remaining row as text, in the order the query returns them.
QStringList column(QSqlQuery& q) {
    QStringList values;
    while (q.next())
        values << q.value(0).toString();
    return values;
}
} // namespace

class tst_TextCollation : public QObject {
    Q_OBJECT

private slots:
    // The four names have codes from 90 up, so each statement sees only them. By character code
    // uppercase precedes lowercase and 'Á' follows both: 'B' < 'a' < 'z' < 'Á', an order a
    // Portuguese linguistic collation would not give.
    void binaryOrderAndComparison_data() {
        QTest::addColumn<QString>("statement");
        QTest::addColumn<QStringList>("names");
        const QString names = "SELECT NOME FROM TORVA_MAT__ALMOXARIFADO WHERE CODIGO_ALMOXARIFADO >= 90 ";
        QTest::newRow("ordering") << names + "ORDER BY NOME" << QStringList{"Beta", "alfa", "zeta", "Ábaco"};
        // Every name, "Beta" included, is above 'B' by code; by linguistic order "alfa" and
        // "Ábaco" would fall below it.
        QTest::newRow("greater than 'B'") << names + "AND NOME > 'B' ORDER BY CODIGO_ALMOXARIFADO"
                                          << QStringList{"alfa", "Beta", "Ábaco", "zeta"};
        // Only "alfa" and "Beta" sort below lowercase 'b' by code.
        QTest::newRow("less than 'b'")
            << names + "AND NOME < 'b' ORDER BY CODIGO_ALMOXARIFADO" << QStringList{"alfa", "Beta"};
        QTest::newRow("greatest")
            << "SELECT MAX(NOME) FROM TORVA_MAT__ALMOXARIFADO WHERE CODIGO_ALMOXARIFADO >= 90"
            << QStringList{"Ábaco"};
    }
    void binaryOrderAndComparison() {
        QFETCH(QString, statement);
        QFETCH(QStringList, names);
        QSqlDatabase db = database();
        QSqlQuery q(db);
        // The statement goes through hostdb::forDatabase with the connection before running; a
        // failure fails the row with the driver's error text.
        QVERIFY2(q.exec(hostdb::forDatabase(db, statement)), qPrintable(q.lastError().text()));
        QCOMPARE(column(q), names);
    }

    // The driver name is read before the connection is removed; the server database is dropped
    // from the admin connection, since PostgreSQL will not drop a database a session is still
    // connected to.
    void cleanupTestCase() {
        if (!QSqlDatabase::contains(kName))
            return;
        const bool server = QSqlDatabase::database(kName).driverName() == QLatin1String("QPSQL");
        QSqlDatabase::database(kName).close();
        QSqlDatabase::removeDatabase(kName);
        if (server) {
            QSqlDatabase admin = adminConnection();
            QSqlQuery(admin).exec(QStringLiteral("DROP DATABASE IF EXISTS %1").arg(databaseName()));
        }
    }

private:
    static constexpr QLatin1StringView kName{"collation"};

    // The process id in the name keeps runs at the same time from sharing one database.
    static QString databaseName() {
        return QStringLiteral("torva_collation_%1").arg(QCoreApplication::applicationPid());
    }
    // Connection to the server given by TORVA_TEST_PG, made once and reused; failing to open stops
    // the whole run.
    static QSqlDatabase adminConnection() {
        if (QSqlDatabase::contains(QStringLiteral("collation_admin")))
            return QSqlDatabase::database(QStringLiteral("collation_admin"));
        QSqlDatabase admin =
            QSqlDatabase::addDatabase(QStringLiteral("QPSQL"), QStringLiteral("collation_admin"));
        db::applyConnInfo(admin, qEnvironmentVariable("TORVA_TEST_PG"));
        if (!admin.open())
            qFatal("cannot connect: %s", qPrintable(admin.lastError().text()));
        return admin;
    }

    // The stand-in's tables with four warehouses: on the file in memory, on the server in a database of
    // its own made with the Brazilian collation.
    static QSqlDatabase database() {
        // Built on first use and kept under kName, so tables and rows are created only once per
        // run.
        if (QSqlDatabase::contains(kName))
            return QSqlDatabase::database(kName);
        QSqlDatabase db;
        if (qEnvironmentVariableIsEmpty("TORVA_TEST_PG")) {
            db = hostdb::open(QStringLiteral(":memory:"), kName, QStringLiteral("JSILVA"));
        } else {
            QSqlQuery create(adminConnection());
            // template0 is needed because the new database's locale differs from the template's;
            // ICU pt-BR becomes its default collation.
            if (!create.exec(QStringLiteral("CREATE DATABASE %1 TEMPLATE template0 LOCALE_PROVIDER icu "
                                            "ICU_LOCALE 'pt-BR' LOCALE 'C.UTF-8'")
                                 .arg(databaseName())))
                qFatal("%s", qPrintable(create.lastError().text()));
            db = QSqlDatabase::addDatabase(QStringLiteral("QPSQL"), kName);
            db::applyConnInfo(db, qEnvironmentVariable("TORVA_TEST_PG") + " dbname=" + databaseName());
            if (!db.open())
                qFatal("%s", qPrintable(db.lastError().text()));
            QSqlQuery q(db);
            // By code 'a' is above 'B'; a true answer means the default collation compares by code
            // as well, and the test would prove nothing.
            if (!q.exec("SELECT 'a' > 'B'") || !q.next() || q.value(0).toBool())
                qFatal("the database's own collation is not the Brazilian one");
            // Only schemas and tables are created; every other statement of the schema is skipped.
            for (const QString& statement : hostdb::postgresSchemaStatements())
                if (statement.startsWith(QLatin1String("CREATE SCHEMA")) ||
                    statement.startsWith(QLatin1String("CREATE TABLE")))
                    if (!q.exec(statement))
                        qFatal("%s", qPrintable(q.lastError().text()));
        }
        // The same four rows on either database.
        QSqlQuery insert(db);
        if (!insert.exec(
                hostdb::forDatabase(db, "INSERT INTO TORVA_MAT__ALMOXARIFADO (CODIGO_ALMOXARIFADO, NOME) "
                                        "VALUES (90, 'alfa'), (91, 'Beta'), (92, 'Ábaco'), (93, 'zeta')")))
            qFatal("%s", qPrintable(insert.lastError().text()));
        return db;
    }
};

QTEST_GUILESS_MAIN(tst_TextCollation)
#include "tst_TextCollation.moc"
