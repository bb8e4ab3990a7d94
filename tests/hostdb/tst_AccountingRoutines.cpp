// Online accounting: items charged to a closed commitment or account fail with CTB_ONLINE, and the
// inconsistencies are recorded and cleared by the package.

#include "HostDbTestSupport.h"

using hostdbtest::FixtureDb;
namespace fx = hostdb::fixture;

namespace {

// Adds a 5-unit withdrawal from warehouse 1 to requisition 2024/1, with the material and the
// charge bound as placeholders, so each case differs only in what it charges.
const QString kInsertItem =
    "INSERT INTO TORVA_MAT__ITEM_REQUISICAO (ANO_REQUISICAO, NUMERO_REQUISICAO, CODIGO_MATERIAL, "
    "CODIGO_ALMOXARIFADO, QUANTIDADE_RETIRADA, CODIGO_EMPENHO) VALUES (2024, 1, ?, 1, 5, ?)";
// GRAVA writes the inconsistencies pending on the connection into the table, and ZERA clears both;
// the tests below show the pending count reaching 0 after either.
const QString kGrava = "SELECT TORVA_FIS__PKG_INCONSISTENCIA_CONTABIL__GRAVA_INCONSISTENCIA()";
const QString kZera = "SELECT TORVA_FIS__PKG_INCONSISTENCIA_CONTABIL__ZERA_INCONSISTENCIA()";
// Counts the rows actually recorded, which stay apart from hostdb::pendingInconsistencies until
// GRAVA runs.
const QString kCount = "SELECT COUNT(*) FROM TORVA_FIS__INCONSISTENCIA_CONTABILIZACAO";

} // namespace

class tst_AccountingRoutines : public QObject {
    Q_OBJECT

private slots:
    // The closed-commitment row needs no preparing statement, because fx::empEncerrado is already
    // closed. The closed-account row blocks account 3001 and charges fx::empManutencao, which
    // openChargeIsStored shows is accepted, so the refusal can only come from the blocked account.
    void closedChargeRefusesItem_data() {
        QTest::addColumn<QString>("closing");
        QTest::addColumn<int>("charge");
        QTest::addColumn<QString>("described");
        QTest::newRow("closed commitment") << QString() << fx::empEncerrado << "Empenho 3006";
        QTest::newRow("closed account")
            << "UPDATE TORVA_FIS__CONTA_CONTABIL SET BLOQUEIO_CONTABIL = 1 WHERE CONTA = 3001"
            << fx::empManutencao << "Conta contábil 3001";
    }
    void closedChargeRefusesItem() {
        QFETCH(QString, closing);
        QFETCH(int, charge);
        QFETCH(QString, described);
        FixtureDb f;
        if (!closing.isEmpty())
            f.value(closing);
        const QString error = f.error(kInsertItem, {fx::parafuso, charge});
        QVERIFY2(error.contains("CTB_ONLINE"), qPrintable(error));
        // The refused insert leaves no item of that material, and the balance read for material
        // 1001 in warehouse 1 stays at 800.
        QCOMPARE(f.value("SELECT COUNT(*) FROM TORVA_MAT__ITEM_REQUISICAO WHERE CODIGO_MATERIAL = ?",
                         {fx::parafuso})
                     .toInt(),
                 0);
        QCOMPARE(f.value("SELECT TORVA_MAT__ESTOQUE_ATUAL_ALMOXARIFADO(1001, 1, ORA_SYSDATE())").toDouble(),
                 800.0);
        // One inconsistency is pending on the connection but none is in the table yet; writing
        // them out needs the explicit GRAVA call.
        QCOMPARE(hostdb::pendingInconsistencies(f.db()), 1);
        QCOMPARE(f.value(kCount).toInt(), 0);

        f.value(kGrava);
        QCOMPARE(hostdb::pendingInconsistencies(f.db()), 0);
        // The single recorded row carries company fx::matriz, key 1, kind REQ, the requisition as
        // year/number (2024/1) and a description naming what was closed; the final !q.next()
        // proves there is exactly one row.
        QSqlQuery q(hostdb::forDatabase(f.db(),
                                        "SELECT CODIGO_EMPRESA, CHAVE, ESPECIE, DOCUMENTO, DESCRICAO_ERRO, "
                                        "DATA FROM TORVA_FIS__INCONSISTENCIA_CONTABILIZACAO"),
                    f.db());
        QVERIFY(q.next());
        QCOMPARE(q.value(0).toInt(), fx::matriz);
        QCOMPARE(q.value(1).toInt(), 1);
        QCOMPARE(q.value(2).toString(), QString("REQ"));
        QCOMPARE(q.value(3).toString(), QString("2024/1"));
        QVERIFY2(q.value(4).toString().contains(described), qPrintable(q.value(4).toString()));
        QVERIFY(!q.value(5).toString().isEmpty());
        QVERIFY(!q.next());
    }

    // Requisition 2024/1 already has an item charged to fx::empPecas; moving it to the closed
    // commitment is refused too, and the stored charge is unchanged.
    void changingItemToClosedChargeIsRefused() {
        FixtureDb f;
        const QString error = f.error("UPDATE TORVA_MAT__ITEM_REQUISICAO SET CODIGO_EMPENHO = ? "
                                      "WHERE ANO_REQUISICAO = 2024 AND NUMERO_REQUISICAO = 1",
                                      {fx::empEncerrado});
        QVERIFY2(error.contains("CTB_ONLINE"), qPrintable(error));
        QCOMPARE(f.value("SELECT CODIGO_EMPENHO FROM TORVA_MAT__ITEM_REQUISICAO WHERE NUMERO_REQUISICAO = 1")
                     .toInt(),
                 fx::empPecas);
    }

    void openChargeIsStored() {
        FixtureDb f;
        // An empty error text means the insert succeeded, and nothing is left pending.
        QCOMPARE(f.error(kInsertItem, {fx::parafuso, fx::empManutencao}), QString());
        QCOMPARE(hostdb::pendingInconsistencies(f.db()), 0);
    }

    // The first refused insert is recorded by GRAVA, and the second stays pending, giving one of
    // each. ZERA empties both, so a GRAVA afterwards records nothing.
    void zeraClearsPendingAndRecorded() {
        FixtureDb f;
        f.error(kInsertItem, {fx::parafuso, fx::empEncerrado});
        f.value(kGrava);
        f.error(kInsertItem, {fx::parafuso, fx::empEncerrado});
        QCOMPARE(f.value(kCount).toInt(), 1);
        QCOMPARE(hostdb::pendingInconsistencies(f.db()), 1);
        f.value(kZera);
        QCOMPARE(f.value(kCount).toInt(), 0);
        QCOMPARE(hostdb::pendingInconsistencies(f.db()), 0);
        f.value(kGrava); // nothing left to write
        QCOMPARE(f.value(kCount).toInt(), 0);
    }
};

QTEST_GUILESS_MAIN(tst_AccountingRoutines)
#include "tst_AccountingRoutines.moc"
