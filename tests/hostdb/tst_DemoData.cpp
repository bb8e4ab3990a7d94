// Demo database: built at the asked scale, deterministic, with every kind of row the windows need, and with
// stock, triggers and indexes as an ordinary host database has them.

#include "HostDbTestSupport.h"
#include "hostdb/DemoData.h"

#include <QTemporaryDir>

namespace {

/// Opens a demo file for one check and closes it again.
class DemoDb {
public:
    // The name is the Qt connection name, so each check passes its own to keep concurrent DemoDb
    // objects apart.
    DemoDb(const QString& path, const QString& name) : name_(name) {
        db_ = hostdb::open(path, name, "TORVA");
    }
    // The handle is dropped before removeDatabase, because Qt keeps the connection registered
    // while a QSqlDatabase copy is still alive.
    ~DemoDb() {
        db_.close();
        db_ = QSqlDatabase();
        QSqlDatabase::removeDatabase(name_);
    }
    // Aborts the whole run on a failing statement, printing the error and the SQL. Otherwise it
    // returns the first column of the first row, or an invalid QVariant when there is no row.
    QVariant value(const QString& sql) {
        QSqlQuery q(db_);
        if (!q.exec(sql))
            qFatal("%s\n%s", qPrintable(q.lastError().text()), qPrintable(sql));
        return q.next() ? q.value(0) : QVariant();
    }
    // Returns the driver's own error text, or an empty string on success, so refusals can be
    // matched on their text.
    QString error(const QString& sql) {
        QSqlQuery q(db_);
        return q.exec(sql) ? QString() : q.lastError().databaseText();
    }

private:
    QString name_;
    QSqlDatabase db_;
};

// The fingerprint joins the item count, the total quantity and a sum weighted by material and
// requisition number, then the total stock movement, then the names of the first 50 materials by
// code. Two files built alike must give the same string.
const QString kFingerprint = "SELECT (SELECT COUNT(*) || '/' || SUM(QUANTIDADE_RETIRADA) || '/' || "
                             "SUM(CODIGO_MATERIAL * NUMERO_REQUISICAO) "
                             "FROM TORVA_MAT__ITEM_REQUISICAO) || '|' || (SELECT SUM(QUANTIDADE) FROM "
                             "TORVA_MAT__MOVIMENTO_ESTOQUE) || '|' || "
                             "(SELECT group_concat(NOME, ',') FROM (SELECT NOME FROM TORVA_MAT__MATERIAL "
                             "ORDER BY CODIGO_MATERIAL LIMIT 50))";

} // namespace

class tst_DemoData : public QObject {
    Q_OBJECT

private:
    // The temporary directory lives as long as the test object, so every file made under it stays
    // for all checks.
    QTemporaryDir dir_;
    QString demo_;

private slots:
    void initTestCase() {
        demo_ = dir_.filePath("demo.db");
        // Built once at scale 300 and shared by every check that opens demo_.
        hostdb::createDemoDatabase(demo_, 300);
    }

    void holdsAskedScale() {
        DemoDb d(demo_, "scale");
        // The generated requisitions are numbered above 100: 300 of them run from 101 to 400,
        // which is why the sequence's LAST_NUMBER must read 400.
        QCOMPARE(d.value("SELECT COUNT(*) FROM TORVA_MAT__REQUISICAO WHERE NUMERO_REQUISICAO > 100").toInt(),
                 300);
        QVERIFY(d.value("SELECT COUNT(*) FROM TORVA_MAT__MATERIAL").toInt() >= 2000);
        QVERIFY(d.value("SELECT COUNT(*) FROM TORVA_MAT__ITEM_REQUISICAO").toInt() > 300);
        // The sequence continues after the last requisition.
        QCOMPARE(d.value("SELECT LAST_NUMBER FROM ORA_SEQUENCES WHERE SEQUENCE_NAME = "
                         "'TORVA_MAT.SQ_NUMERO_REQUISICAO'")
                     .toInt(),
                 400);
    }

    void coversTheCasesWindowsTellApart_data() {
        QTest::addColumn<QString>("sql");
        QTest::addColumn<int>("atLeast");
        // AUTOMATICO and ATENDIDA are concatenated, so each distinct string is one
        // manual/automatic and fulfilled/open combination; at least 3 of the possible 4 must
        // appear.
        QTest::newRow("manual/automatic x fulfilled/open")
            << "SELECT COUNT(DISTINCT AUTOMATICO || ATENDIDA) FROM TORVA_MAT__REQUISICAO" << 3;
        QTest::newRow("open manual requisitions of company 1")
            << "SELECT COUNT(*) FROM TORVA_MAT__REQUISICAO WHERE CODIGO_EMPRESA = 1 AND USO_INTERNO = "
               "'MANUAL' "
               "AND IFNULL(ATENDIDA, 0) = 0"
            << 2;
        QTest::newRow("every movement type used") << "SELECT COUNT(DISTINCT CODIGO_TIPO_MOVIMENTACAO) FROM "
                                                     "TORVA_MAT__REQUISICAO"
                                                  << 7;
        QTest::newRow("items typed in another unit")
            << "SELECT COUNT(*) FROM TORVA_MAT__ITEM_REQUISICAO I JOIN TORVA_MAT__MATERIAL M USING "
               "(CODIGO_MATERIAL) "
               "WHERE I.CODIGO_UNIDADE_DIGITADA_RET <> M.CODIGO_UNIDADE_MEDIDA"
            << 1;
        // A material counts as blocked when TORVA__VERIFICA_BLOQUEIO returns 'B' for it.
        QTest::newRow("blocked materials") << "SELECT COUNT(*) FROM TORVA_MAT__MATERIAL WHERE "
                                              "TORVA__VERIFICA_BLOQUEIO(CODIGO_MATERIAL, 'M') = 'B'"
                                           << 10;
        // Counts people (ID_ENTIDADE) who have employee rows in more than one company.
        QTest::newRow("people with records in two companies")
            << "SELECT COUNT(*) FROM (SELECT ID_ENTIDADE FROM TORVA_RH__FUNCIONARIO GROUP BY ID_ENTIDADE "
               "HAVING COUNT(DISTINCT CODIGO_EMPRESA) > 1)"
            << 2;
        QTest::newRow("reservations of open requisitions")
            << "SELECT COUNT(*) FROM TORVA_MAT__REQUISICAO_RESERVADO" << 4;
        QTest::newRow("inactive vehicles")
            << "SELECT COUNT(*) FROM TORVA_FRO__EQUIPAMENTO WHERE ATIVO_INATIVO = 'I'" << 2;
    }
    void coversTheCasesWindowsTellApart() {
        QFETCH(QString, sql);
        QFETCH(int, atLeast);
        DemoDb d(demo_, "cases");
        const int count = d.value(sql).toInt();
        // Each row sets only a floor, and on failure the count actually found is printed.
        QVERIFY2(count >= atLeast, qPrintable(QString::number(count)));
    }

    // Takes the lowest current balance over every stock record, so a single negative balance fails
    // the check.
    void stockIsNeverNegative() {
        DemoDb d(demo_, "stock");
        QVERIFY(
            d.value("SELECT MIN(TORVA_MAT__ESTOQUE_ATUAL_ALMOXARIFADO(CODIGO_MATERIAL, CODIGO_ALMOXARIFADO, "
                    "ORA_SYSDATE())) FROM TORVA_MAT__ESTOQUE")
                .toDouble() >= 0);
    }

    void bulkLoadLeavesTriggersAndIndexes() {
        DemoDb d(demo_, "objects");
        // All six named objects must exist in sqlite_master after the bulk load.
        QCOMPARE(d.value("SELECT COUNT(*) FROM sqlite_master WHERE name IN ('TORVA_MAT__REQUISICAO_EMPRESA', "
                         "'TORVA_MAT__ITEM_REQUISICAO_ESTOQUE', 'TORVA_MAT__TRG_ITEM_REQUISICAO_CTB_I', "
                         "'TORVA_MAT__TRG_ITEM_REQUISICAO_CTB_U', 'TORVA_MAT__TRG_ITEM_REQUISICAO_CUSTO_I', "
                         "'TORVA_MAT__TRG_ITEM_REQUISICAO_CUSTO_U')")
                     .toInt(),
                 6);
        // Commitment 3006 is the closed one, so the insert must fail with CTB_ONLINE; this shows
        // the accounting triggers fire on the loaded file.
        const QString error =
            d.error("INSERT INTO TORVA_MAT__ITEM_REQUISICAO (ANO_REQUISICAO, NUMERO_REQUISICAO, "
                    "CODIGO_MATERIAL, CODIGO_ALMOXARIFADO, QUANTIDADE_RETIRADA, CODIGO_EMPENHO) "
                    "VALUES (2024, 1, 10001, 1, 1, 3006)");
        QVERIFY2(error.contains("CTB_ONLINE"), qPrintable(error));
    }

    // A second build at the same scale must match the first fingerprint exactly.
    void sameSeedSameData() {
        const QString again = dir_.filePath("again.db");
        hostdb::createDemoDatabase(again, 300);
        DemoDb a(demo_, "first"), b(again, "second");
        QCOMPARE(a.value(kFingerprint).toString(), b.value(kFingerprint).toString());
    }

    // The benchmark's masters, at a small scale: the sizes asked for, every grown material in the demo's
    // groups with several units and a stock record (with its opening balance) in each warehouse that holds
    // it, some blocked, some held everywhere; the requisitions the same as without the growth.
    void growsMastersToTheAskedSizes() {
        const QString grown = dir_.filePath("grown.db");
        QStringList progress;
        // The sizes grow the master tables only. The callback collects each progress line, so the
        // end of the test can check that at least one was reported.
        hostdb::createDemoDatabase(
            grown, 300, {.materials = 3200, .employees = 400, .costObjects = 120, .warehouses = 12},
            [&](const QString& line) { progress << line; });
        DemoDb g(grown, "grown"), d(demo_, "plain");
        QCOMPARE(g.value("SELECT COUNT(*) FROM TORVA_MAT__MATERIAL").toInt(), 3200);
        QCOMPARE(g.value("SELECT COUNT(*) FROM TORVA_RH__FUNCIONARIO").toInt(), 400);
        QCOMPARE(g.value("SELECT COUNT(*) FROM TORVA_GER__OBJETO_CUSTO").toInt(), 120);
        QCOMPARE(g.value("SELECT COUNT(*) FROM TORVA_MAT__ALMOXARIFADO").toInt(), 12);
        // The grown materials are those whose code is above the highest code under 100000.
        const QString newMaterials =
            "FROM TORVA_MAT__MATERIAL M WHERE M.CODIGO_MATERIAL > (SELECT "
            "MAX(CODIGO_MATERIAL) FROM TORVA_MAT__MATERIAL WHERE CODIGO_MATERIAL < 100000)";
        // Each grown material must belong to an existing family and group.
        QCOMPARE(g.value("SELECT COUNT(*) " + newMaterials +
                         " AND NOT EXISTS (SELECT 1 FROM TORVA_MAT__GRUPO G "
                         "WHERE G.CODIGO_FAMILIA = M.CODIGO_FAMILIA AND G.CODIGO_GRUPO = M.CODIGO_GRUPO)")
                     .toInt(),
                 0);
        // Each grown material must have at least one equivalent unit.
        QCOMPARE(g.value("SELECT COUNT(*) " + newMaterials +
                         " AND (SELECT COUNT(*) FROM "
                         "TORVA_MAT__UNIDADE_EQUIVALENTE U WHERE U.CODIGO_MATERIAL = M.CODIGO_MATERIAL) = 0")
                     .toInt(),
                 0);
        QCOMPARE(g.value("SELECT COUNT(*) " + newMaterials +
                         " AND NOT EXISTS (SELECT 1 FROM TORVA_MAT__ESTOQUE E "
                         "WHERE E.CODIGO_MATERIAL = M.CODIGO_MATERIAL)")
                     .toInt(),
                 0);
        // Each stock record of a material above 100000 needs a movement in the same warehouse,
        // which is its opening balance.
        QCOMPARE(g.value("SELECT COUNT(*) FROM TORVA_MAT__ESTOQUE E WHERE E.CODIGO_MATERIAL > 100000 AND NOT "
                         "EXISTS (SELECT 1 FROM "
                         "TORVA_MAT__MOVIMENTO_ESTOQUE V WHERE V.CODIGO_MATERIAL = E.CODIGO_MATERIAL AND "
                         "V.CODIGO_ALMOXARIFADO = E.CODIGO_ALMOXARIFADO)")
                     .toInt(),
                 0);
        QVERIFY(g.value("SELECT COUNT(*) " + newMaterials +
                        " AND TORVA__VERIFICA_BLOQUEIO(M.CODIGO_MATERIAL, 'M') "
                        "= 'B'")
                    .toInt() > 0);
        // Some materials must have a stock record in all 12 warehouses.
        QVERIFY(g.value("SELECT COUNT(*) FROM (SELECT CODIGO_MATERIAL FROM TORVA_MAT__ESTOQUE GROUP BY "
                        "CODIGO_MATERIAL HAVING COUNT(*) = 12)")
                    .toInt() > 0);
        const QString items = "SELECT COUNT(*) || '/' || SUM(QUANTIDADE_RETIRADA) || '/' || "
                              "SUM(CODIGO_MATERIAL * NUMERO_REQUISICAO) FROM TORVA_MAT__ITEM_REQUISICAO";
        // Growing the masters must not change the requisition items, so the item part of the
        // fingerprint matches the plain file.
        QCOMPARE(g.value(items).toString(), d.value(items).toString());
        QVERIFY(!progress.isEmpty());
    }
};

QTEST_GUILESS_MAIN(tst_DemoData)
#include "tst_DemoData.moc"
