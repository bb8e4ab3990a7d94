// Two clerks, each in a process of its own on one database file, issue the last 5 bearings of a
// warehouse at the same moment: one item is stored, the other is refused with the stock message
// after waiting for the first, and the stock does not go below zero.

#include "support/HostFixture.h"

#include <QDir>
#include <QFile>
#include <QProcess>
#include <QSqlQuery>
#include <QTemporaryDir>
#include <QTest>

using namespace hostdb::fixture;

class tst_StockLock : public QObject {
    Q_OBJECT

private slots:
    void twoClerksCannotIssueTheSameUnits() {
        QTemporaryDir dir;
        QVERIFY(dir.isValid());
        const QString file = dir.filePath("host.db");
        {
            QSqlDatabase db = hostdb::open(file, "setup", "JSILVA");
            hostdb::loadFixture(hostdb::handle(db));
            QSqlQuery query(db);
            QVERIFY(query.exec("PRAGMA journal_mode=WAL"));
            for (int numero : {10, 11}) {
                QVERIFY(query.exec(
                    QString("INSERT INTO TORVA_MAT__REQUISICAO (ANO_REQUISICAO, NUMERO_REQUISICAO, "
                            "DATA, RETIRANTE, ATENDIDA, TIPO_REQUISICAO, USO_INTERNO, "
                            "CODIGO_FUNCIONARIO, CODIGO_TIPO_MOVIMENTACAO, CODIGO_EMPRESA, AUTOMATICO) "
                            "VALUES (2024, %1, '2024-06-10 08:00:00', 'JSILVA', 0, 'M', 'MANUAL', 1, "
                            "1, 1, 0)")
                        .arg(numero)));
            }
            QVERIFY(
                query.exec("SELECT TORVA_MAT__PKG_REQUISICAO_RESERVADO__SALDO_DISPONIVEL(1002, 2, NULL)"));
            QVERIFY(query.next());
            QCOMPARE(query.value(0).toDouble(), 5.0);
            query.finish();
            db.close();
        }
        QSqlDatabase::removeDatabase("setup");

        const QString go = dir.filePath("go");
        QProcess clerks[2];
        for (int i = 0; i < 2; ++i) {
            clerks[i].start(CLERK_PATH, {file, QString::number(10 + i), go, "400"});
            QVERIFY(clerks[i].waitForStarted());
        }
        for (QProcess& clerk : clerks) {
            QVERIFY(clerk.waitForReadyRead(30000));
            QCOMPARE(clerk.readLine().trimmed(), QByteArray("ready"));
        }
        QFile(go).open(QIODevice::WriteOnly);
        QStringList outcomes;
        for (QProcess& clerk : clerks) {
            QVERIFY(clerk.waitForFinished(60000));
            outcomes << QString::fromUtf8(clerk.readAllStandardOutput()).trimmed();
        }
        outcomes.sort();
        QCOMPARE(outcomes, QStringList({"refused: Quantidade de estoque insuficiente! (Saldo Estoque: 0,000; "
                                        "Reservado: 0,000; Disponível: 0,000)",
                                        "stored"}));

        QSqlDatabase db = hostdb::open(file, "check", "JSILVA");
        {
            QSqlQuery query(db);
            QVERIFY(
                query.exec("SELECT COUNT(*), TORVA_MAT__ESTOQUE_ATUAL_ALMOXARIFADO(1002, 2, NULL) FROM "
                           "TORVA_MAT__ITEM_REQUISICAO WHERE CODIGO_MATERIAL = 1002 AND NUMERO_REQUISICAO IN "
                           "(10, 11)"));
            QVERIFY(query.next());
            QCOMPARE(query.value(0).toInt(), 1);
            QCOMPARE(query.value(1).toDouble(), 0.0);
        }
        db.close();
        db = QSqlDatabase();
        QSqlDatabase::removeDatabase("check");
    }
};

QTEST_MAIN(tst_StockLock)
#include "tst_StockLock.moc"
