// Stock, cost, unit and lookup routines on the fixture, and stock moving with requisition items.

#include "HostDbTestSupport.h"

using hostdbtest::FixtureDb;
namespace fx = hostdb::fixture;

namespace {

// Balance of a material in a warehouse as of the database's own current time; the first
// placeholder takes the material code and the second the warehouse code.
const QString kBalance = "SELECT TORVA_MAT__ESTOQUE_ATUAL_ALMOXARIFADO(?, ?, ORA_SYSDATE())";

// Adds one requisition item; the seven placeholders follow the column list: year, number,
// material, warehouse, quantity withdrawn, CODIGO_EMPENHO and DATA_ATENDIMENTO.
const QString kInsertItem =
    "INSERT INTO TORVA_MAT__ITEM_REQUISICAO (ANO_REQUISICAO, NUMERO_REQUISICAO, CODIGO_MATERIAL, "
    "CODIGO_ALMOXARIFADO, QUANTIDADE_RETIRADA, CODIGO_EMPENHO, DATA_ATENDIMENTO) VALUES (?, ?, ?, ?, ?, ?, "
    "?)";

double balance(FixtureDb& f, int material, int warehouse) {
    return f.value(kBalance, {double(material), double(warehouse)}).toDouble();
}

} // namespace

class tst_StockRoutines : public QObject {
    Q_OBJECT

private slots:
    // The balance must follow the item through insert, update, move and delete: 800 less 40 is
    // 760, cutting the item to 25 gives 775, moving it to fx::almoxCentralFilial restores 800 here
    // and takes 25 from that warehouse's 200, and deleting it gives those 25 back.
    void stockMovesWithItem() {
        FixtureDb f;
        QCOMPARE(balance(f, fx::parafuso, fx::almoxCentral), 800.0);
        // The attendance date comes from ORA_SYSDATE on the same connection, so the item falls no
        // later than the instant the balance is taken and is counted.
        f.value(kInsertItem, {2024, 1, fx::parafuso, fx::almoxCentral, 40.0, fx::empManutencao,
                              f.value("SELECT ORA_SYSDATE()")});
        QCOMPARE(balance(f, fx::parafuso, fx::almoxCentral), 760.0);

        // Only the quantity changes; the balance must drop the old 40 and count the new 25, not
        // both.
        f.value("UPDATE TORVA_MAT__ITEM_REQUISICAO SET QUANTIDADE_RETIRADA = 25 WHERE ANO_REQUISICAO = 2024 "
                "AND NUMERO_REQUISICAO = 1 AND CODIGO_MATERIAL = ?",
                {fx::parafuso});
        QCOMPARE(balance(f, fx::parafuso, fx::almoxCentral), 775.0);

        // Changing the warehouse must count the item against the new warehouse and no longer
        // against the old one.
        f.value("UPDATE TORVA_MAT__ITEM_REQUISICAO SET CODIGO_ALMOXARIFADO = ? WHERE ANO_REQUISICAO = 2024 "
                "AND NUMERO_REQUISICAO = 1 AND CODIGO_MATERIAL = ?",
                {fx::almoxCentralFilial, fx::parafuso});
        QCOMPARE(balance(f, fx::parafuso, fx::almoxCentral), 800.0);
        QCOMPARE(balance(f, fx::parafuso, fx::almoxCentralFilial), 175.0);

        f.value(
            "DELETE FROM TORVA_MAT__ITEM_REQUISICAO WHERE ANO_REQUISICAO = 2024 AND NUMERO_REQUISICAO = 1 "
            "AND CODIGO_MATERIAL = ?",
            {fx::parafuso});
        QCOMPARE(balance(f, fx::parafuso, fx::almoxCentralFilial), 200.0);
    }

    // Deleting the requisition header must remove its items too, and with them what they took from
    // stock.
    void deletingHeaderGivesItsStockBack() {
        FixtureDb f;
        QCOMPARE(balance(f, fx::rolamento, fx::almoxCentral), 18.0); // 20 less the fixture's item of 2
        f.value("DELETE FROM TORVA_MAT__REQUISICAO WHERE ANO_REQUISICAO = 2024 AND NUMERO_REQUISICAO = 1");
        QCOMPARE(balance(f, fx::rolamento, fx::almoxCentral), 20.0);
        // The count filters by number only, so no item numbered 1 of any year may remain.
        QCOMPARE(
            f.value("SELECT COUNT(*) FROM TORVA_MAT__ITEM_REQUISICAO WHERE NUMERO_REQUISICAO = 1").toInt(),
            0);
    }

    // Dates go in as text; fx::parafuso holds 500 before 2024-06-01 and 800 after that day's
    // receipt.
    void balanceAtDate_data() {
        QTest::addColumn<QString>("date");
        QTest::addColumn<double>("expected");
        QTest::newRow("before any movement") << "2019-12-31 23:59:59" << 0.0;
        QTest::newRow("opening balance") << "2024-05-31 00:00:00" << 500.0;
        // The receipt counts from midnight of its day, so 00:00:00 of that day already includes
        // it.
        QTest::newRow("receipt counts for its whole day") << "2024-06-01 00:00:00" << 800.0;
        // The same instant in ISO form with T and milliseconds must read like the space-separated
        // form.
        QTest::newRow("ISO text with T") << "2024-06-01T00:00:00.000" << 800.0;
    }
    void balanceAtDate() {
        QFETCH(QString, date);
        QFETCH(double, expected);
        FixtureDb f;
        QCOMPARE(f.value("SELECT TORVA_MAT__ESTOQUE_ATUAL_ALMOXARIFADO(?, ?, ?)",
                         {fx::parafuso, fx::almoxCentral, date})
                     .toDouble(),
                 expected);
    }

    // Each row is the argument list appended to the function name, so the optional year and
    // requisition number can be left out.
    void availableBalance_data() {
        QTest::addColumn<QString>("call");
        QTest::addColumn<double>("expected");
        // Screw in warehouse 1: 800 physical, reserved 120 by 900001 and 30 by 900002.
        QTest::newRow("all reservations") << "(1001, 1, ORA_SYSDATE())" << 650.0;
        // Naming a requisition leaves out its own reservation: 800 less only 900002's 30 is 770;
        // the next row is 800 less 120, 680.
        QTest::newRow("without 900001's own") << "(1001, 1, ORA_SYSDATE(), 2024, 900001)" << 770.0;
        QTest::newRow("without 900002's own") << "(1001, 1, ORA_SYSDATE(), 2024, 900002)" << 680.0;
        // A requisition holding nothing, or the same number in another year, leaves every
        // reservation counted, so 650 stands.
        QTest::newRow("requisition without reservations") << "(1001, 1, ORA_SYSDATE(), 2024, 5)" << 650.0;
        QTest::newRow("same number, other year") << "(1001, 1, ORA_SYSDATE(), 2023, 900001)" << 650.0;
        // Warehouse 3 has no reservations, so its physical 200 is all available.
        QTest::newRow("no reservations in warehouse") << "(1001, 3, ORA_SYSDATE())" << 200.0;
    }
    void availableBalance() {
        QFETCH(QString, call);
        QFETCH(double, expected);
        FixtureDb f;
        QCOMPARE(f.value("SELECT TORVA_MAT__PKG_REQUISICAO_RESERVADO__SALDO_DISPONIVEL" + call).toDouble(),
                 expected);
    }

    // Bearings in warehouse 2: 5 from the opening balance. Issues and receipts dated from today
    // (`day` 0) on, as "day:quantity" lists: what is available is the lowest balance of any day from
    // the given one on, or from the requisition's date when that is earlier.
    void availableOverLaterDays_data() {
        QTest::addColumn<QString>("issues");
        QTest::addColumn<QString>("receipts");
        QTest::addColumn<QVariant>("requisitionDay"); // null: asked without a requisition
        QTest::addColumn<double>("expected");
        // Starting from 5, an issue of 2 today leaves 3.
        QTest::newRow("issued today") << "0:2"
                                      << "" << QVariant() << 3.0;
        // An issue of 5 tomorrow brings that day to 0, and the lowest day from today on counts, so
        // nothing is available today either.
        QTest::newRow("issued tomorrow") << "1:5"
                                         << "" << QVariant() << 0.0;
        // Day by day: 5 today, 1 after day 1's issue of 4, 4 after day 2's receipt of 3, 2 after
        // day 3's issue of 2; the lowest, 1, is available.
        QTest::newRow("lowest of the later days") << "1:4 3:2"
                                                  << "2:3" << QVariant() << 1.0;
        // Day 2's receipt brings the balance back to 5, but day 1 already sits at 0, which stays
        // the lowest.
        QTest::newRow("a later receipt lifts no earlier shortfall") << "1:5"
                                                                    << "2:5" << QVariant() << 0.0;
        // Yesterday's issue of 5 leaves 0 and today's receipt makes 1; days before today are not
        // looked at, so 1.
        QTest::newRow("yesterday's issue, today's receipt") << "-1:5"
                                                            << "0:1" << QVariant() << 1.0;
        // A requisition dated yesterday starts the look-back there, where the balance is 0.
        QTest::newRow("for a requisition dated yesterday") << "-1:5"
                                                           << "0:1" << QVariant(-1) << 0.0;
        // A later requisition date does not move the start past today, so tomorrow's 0 still
        // counts.
        QTest::newRow("for a requisition dated later") << "1:5"
                                                       << "" << QVariant(3) << 0.0;
    }
    void availableOverLaterDays() {
        QFETCH(QString, issues);
        QFETCH(QString, receipts);
        QFETCH(QVariant, requisitionDay);
        QFETCH(double, expected);
        FixtureDb f;
        // A day offset becomes 10:00 on the local date that many days from today, as text the
        // database reads.
        const auto at = [](int day) {
            return QDateTime(QDate::currentDate().addDays(day), QTime(10, 0)).toString("yyyy-MM-dd HH:mm:ss");
        };
        // Requisition header of year 2024 dated on the given day, with ATENDIDA 0.
        const auto addHeader = [&](int numero, int day) {
            f.value(
                "INSERT INTO TORVA_MAT__REQUISICAO (ANO_REQUISICAO, NUMERO_REQUISICAO, DATA, ATENDIDA, "
                "TIPO_REQUISICAO, CODIGO_FUNCIONARIO, CODIGO_TIPO_MOVIMENTACAO, CODIGO_EMPRESA, AUTOMATICO) "
                "VALUES (2024, ?, ?, 0, 'M', 1, 1, 1, 0)",
                {numero, at(day)});
        };
        // Each issue gets a header of its own, numbered from 21 up, and its item carries the same
        // day as attendance date.
        int numero = 20;
        // Splitting on spaces and skipping empties means an empty list adds nothing; the day sits
        // before the colon and the quantity after it.
        for (const QString& issue : issues.split(' ', Qt::SkipEmptyParts)) {
            const int day = issue.section(':', 0, 0).toInt();
            addHeader(++numero, day);
            f.value(kInsertItem, {2024, numero, fx::rolamento, fx::almoxManutencao,
                                  issue.section(':', 1).toDouble(), fx::empPecas, at(day)});
        }
        // Receipts go straight into the stock movements with origin 'ENT' and unit value 45, not
        // through a requisition.
        for (const QString& receipt : receipts.split(' ', Qt::SkipEmptyParts))
            f.value("INSERT INTO TORVA_MAT__MOVIMENTO_ESTOQUE (CODIGO_MATERIAL, CODIGO_ALMOXARIFADO, DATA, "
                    "QUANTIDADE, VALOR_UNITARIO, ORIGEM) VALUES (?, ?, ?, ?, 45, 'ENT')",
                    {fx::rolamento, fx::almoxManutencao, at(receipt.section(':', 0, 0).toInt()),
                     receipt.section(':', 1).toDouble()});
        QString call = "(1002, 2, ORA_SYSDATE())";
        if (!requisitionDay.isNull()) {
            // Header 40 has no items, so it only lends its date to the question.
            addHeader(40, requisitionDay.toInt());
            call = "(1002, 2, ORA_SYSDATE(), 2024, 40)";
        }
        QCOMPARE(f.value("SELECT TORVA_MAT__PKG_REQUISICAO_RESERVADO__SALDO_DISPONIVEL" + call).toDouble(),
                 expected);
    }

    void unitConversion_data() {
        QTest::addColumn<int>("material");
        QTest::addColumn<double>("quantity");
        QTest::addColumn<QString>("unit");
        QTest::addColumn<QVariant>("expected");
        // UN leaves 3 unchanged; CX turns 2 into 200 and PCT turns 2 into 100; for fx::graxa, 500
        // G become 0.5.
        QTest::newRow("stock unit") << fx::parafuso << 3.0 << "UN" << QVariant(3.0);
        QTest::newRow("equivalent unit") << fx::parafuso << 2.0 << "CX" << QVariant(200.0);
        QTest::newRow("product unit") << fx::parafuso << 2.0 << "PCT" << QVariant(100.0);
        QTest::newRow("fractional factor") << fx::graxa << 500.0 << "G" << QVariant(0.5);
        // A unit not set up for the material yields null, not zero.
        QTest::newRow("unit of another material") << fx::parafuso << 1.0 << "G" << QVariant();
    }
    void unitConversion() {
        QFETCH(int, material);
        QFETCH(double, quantity);
        QFETCH(QString, unit);
        QFETCH(QVariant, expected);
        FixtureDb f;
        const QVariant result =
            f.value("SELECT TORVA_MAT__PKG_CONTA_CORRENTE_ESTOQUE__QUANTIDADE_CONVERTIDA(?, ?, ?)",
                    {double(material), quantity, unit});
        // Nullness is compared first, since a null result would otherwise read as 0.0 and pass a
        // zero expectation.
        QCOMPARE(result.isNull(), expected.isNull());
        if (!expected.isNull())
            QCOMPARE(result.toDouble(), expected.toDouble());
    }

    // Average cost of fx::parafuso at each date; company 0 takes all companies together and a
    // company without stock gives 0.
    void averageCost_data() {
        QTest::addColumn<QString>("date");
        QTest::addColumn<int>("company");
        QTest::addColumn<double>("expected");
        QTest::newRow("before the receipt") << "2024-05-31 00:00:00" << 1 << 0.35;
        QTest::newRow("weighted with the receipt") << "2024-06-30 00:00:00" << 1 << 0.38;
        QTest::newRow("other company") << "2024-06-30 00:00:00" << 2 << 0.40;
        QTest::newRow("every company") << "2024-06-30 00:00:00" << 0 << 0.3838;
        QTest::newRow("company without stock") << "2024-06-30 00:00:00" << 99 << 0.0;
    }
    void averageCost() {
        QFETCH(QString, date);
        QFETCH(int, company);
        QFETCH(double, expected);
        FixtureDb f;
        QCOMPARE(f.value("SELECT TORVA_MAT__CUSTO_MEDIO(?, ?, ?)", {fx::parafuso, date, double(company)})
                     .toDouble(),
                 expected);
    }

    void weeklyConsumptionCountsTwelveWeeks() {
        FixtureDb f;
        f.value(kInsertItem,
                {2024, 1, fx::parafuso, fx::almoxCentral, 24.0, fx::empManutencao, "2024-06-20 10:00:00"});
        f.value(kInsertItem,
                {2024, 2, fx::parafuso, fx::almoxCentral, 12.0, fx::empManutencao, "2024-04-01 10:00:00"});
        f.value(kInsertItem,
                {2024, 2, fx::oleo, fx::almoxCentral, 99.0, fx::empCombustivel, "2024-06-20 10:00:00"});
        // Twelve weeks before 2024-06-21 begin on 2024-03-29, so both items of fx::parafuso count:
        // (24 + 12) / 12 is 3 a week; by 2024-07-10 only the 24 remains, 24 / 12 is 2. The 99 of
        // fx::oleo is another material's.
        QCOMPARE(
            f.value("SELECT TORVA_MAT__CONSUMO_MEDIO(?, '2024-06-21 00:00:00')", {fx::parafuso}).toDouble(),
            3.0);
        // Twelve weeks before 2024-07-10 start after 2024-04-01.
        QCOMPARE(
            f.value("SELECT TORVA_MAT__CONSUMO_MEDIO(?, '2024-07-10 00:00:00')", {fx::parafuso}).toDouble(),
            2.0);
    }

    // Each row is a whole statement; a null expectation means a null answer, otherwise the answer
    // is compared as text.
    void lookups_data() {
        QTest::addColumn<QString>("sql");
        QTest::addColumn<QVariant>("expected");
        QTest::newRow("negative stock allowed")
            << "SELECT TORVA_MAT__PERMITE_ESTOQUE_NEGATIVO(1004)" << QVariant(1);
        QTest::newRow("negative stock forbidden")
            << "SELECT TORVA_MAT__PERMITE_ESTOQUE_NEGATIVO(1001)" << QVariant(0);
        // An unknown material answers 0, like a forbidden one, not null.
        QTest::newRow("unknown material")
            << "SELECT TORVA_MAT__PERMITE_ESTOQUE_NEGATIVO(9999)" << QVariant(0);
        QTest::newRow("blocked") << "SELECT TORVA__VERIFICA_BLOQUEIO(1005, 'M')" << QVariant("B");
        // 'B' only for the material blocked now; one unblocked later answers 'D' just like one
        // never blocked.
        QTest::newRow("unblocked later") << "SELECT TORVA__VERIFICA_BLOQUEIO(1003, 'M')" << QVariant("D");
        QTest::newRow("never blocked") << "SELECT TORVA__VERIFICA_BLOQUEIO(1001, 'M')" << QVariant("D");
        // Account 11 answers 1 and account 12 answers 0.
        QTest::newRow("branch account")
            << "SELECT TORVA_FIS__PKG_CONTA_CONTABIL__POSSUI_FILHOS(11)" << QVariant(1);
        QTest::newRow("leaf account")
            << "SELECT TORVA_FIS__PKG_CONTA_CONTABIL__POSSUI_FILHOS(12)" << QVariant(0);
        QTest::newRow("vehicle") << "SELECT TORVA_FRO__DESCRICAO_EQUIPAMENTO(10)"
                                 << QVariant("CAMINHÃO VOLVO FH 540");
        QTest::newRow("unknown vehicle") << "SELECT TORVA_FRO__DESCRICAO_EQUIPAMENTO(99)" << QVariant();
    }
    void lookups() {
        QFETCH(QString, sql);
        QFETCH(QVariant, expected);
        FixtureDb f;
        const QVariant result = f.value(sql);
        QCOMPARE(result.isNull(), expected.isNull());
        // Comparing as text lets number and string answers share one column: an integer 1 and
        // QVariant(1) both read "1".
        if (!expected.isNull())
            QCOMPARE(result.toString(), expected.toString());
    }
};

// Runs without a GUI application object; these tests only use the database.
QTEST_GUILESS_MAIN(tst_StockRoutines)
#include "tst_StockRoutines.moc"
