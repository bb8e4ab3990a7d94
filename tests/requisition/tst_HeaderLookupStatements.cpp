// The header search statements: the company and the date written into the text, and what each
// statement lists on the stand-in database.
#include "requisition/HeaderLookupStatements.h"

#include "platform/db/ScratchQuery.h"
#include "support/HostFixture.h"

#include <QTest>

using namespace requisition;
namespace fx = hostdb::fixture;

// Each test function runs the header search statements on the HostFixture database through
// ScratchQuery under the name Data_Base, checking both the literal text of the conditions and the
// rows each statement lists.
class TestHeaderLookupStatements : public QObject {
    Q_OBJECT
    std::unique_ptr<HostFixture> host;

    // The first column of every row, in the statement's order.
    QStringList firstColumn(const QStringList& sql, const QString& wordSearch = QString()) {
        // The query is built anew on each call from the statement's list of lines, so every data
        // row runs its statement fresh.
        db::ScratchQuery q(QStringLiteral("Data_Base"), sql);
        // A null QString means the statement has no WordSearch parameter to bind, and the order
        // searches pass QString(); a pattern such as %SOUZA% is bound for the others.
        if (!wordSearch.isNull())
            q.paramByName("WordSearch").setAsString(wordSearch);
        q.open();
        QStringList values;
        // Column 0 is collected from first to eof, so an empty result gives an empty list, which
        // the row for another day relies on.
        for (q.first(); !q.eof(); q.next())
            values << q.field(0).asString();
        return values;
    }

private slots:
    // Each test function gets its own HostFixture, created before it runs and destroyed after it.
    void init() { host = std::make_unique<HostFixture>(); }
    void cleanup() { host.reset(); }

    void companyAndDateAreLiterals_data() {
        QTest::addColumn<QStringList>("sql");
        QTest::addColumn<QString>("condition");
        // The company is written into the text, not bound, so the exact line " WHERE
        // os.codigo_empresa = 2" must be one element of the returned list.
        QTest::newRow("maintenance") << ordemServicoManutencaoSearchSql(2) << " WHERE os.codigo_empresa = 2";
        QTest::newRow("production company")
            << ordemProducaoSearchSql(12, QDate(2024, 6, 10)) << " WHERE t.codigo_empresa = 12";
        QTest::newRow("production date")
            << ordemProducaoSearchSql(1, QDate(2024, 3, 4)) << "   AND t.data_programacao = '04/03/2024'";
    }
    void companyAndDateAreLiterals() {
        QFETCH(QStringList, sql);
        QFETCH(QString, condition);
        // QStringList::contains compares whole elements, so the condition must equal a line
        // exactly, leading spaces included; on failure the whole statement is printed.
        QVERIFY2(sql.contains(condition), qPrintable(sql.join('\n')));
    }

    void listsOnTheStandIn_data() {
        QTest::addColumn<QStringList>("sql");
        QTest::addColumn<QString>("wordSearch");
        QTest::addColumn<QStringList>("rows");
        QTest::newRow("requesters named SOUZA")
            << solicitanteSearchSql() << "%SOUZA%" << QStringList{"MARIA DE SOUZA"};
        // The pattern % matches every description, so the seven rows show which movement types the
        // statement keeps, and the ordered comparison also fixes its sort.
        QTest::newRow("issue types of requisitions only")
            << movimentacaoSearchSql() << "%"
            << QStringList{
                   "REQUISIÇÃO COM DOCUMENTO DE INTEGRAÇÃO", "REQUISIÇÃO COM OBJETO DE CUSTO",
                   "REQUISIÇÃO PARA BEM PATRIMONIAL",        "REQUISIÇÃO PARA CONSUMO",
                   "REQUISIÇÃO PARA O.S. DE FROTA",          "REQUISIÇÃO PARA O.S. DE MANUTENÇÃO INDUSTRIAL",
                   "REQUISIÇÃO PARA ORDEM DE PRODUÇÃO"};
        QTest::newRow("open fleet orders")
            << ordemServicoFrotasSearchSql() << QString() << QStringList{"5001"};
        QTest::newRow("open maintenance orders of the company")
            << ordemServicoManutencaoSearchSql(fx::matriz) << QString() << QStringList{"101"};
        QTest::newRow("production orders of the company on the day")
            << ordemProducaoSearchSql(fx::matriz, QDate(2024, 6, 10)) << QString() << QStringList{"7001"};
        // Same company, next day: only the date literal changes, and order 7001 drops out.
        QTest::newRow("no production order on another day")
            << ordemProducaoSearchSql(fx::matriz, QDate(2024, 6, 11)) << QString() << QStringList{};
    }
    void listsOnTheStandIn() {
        QFETCH(QStringList, sql);
        QFETCH(QString, wordSearch);
        QFETCH(QStringList, rows);
        // QCOMPARE on the lists checks both the values and their order.
        QCOMPARE(firstColumn(sql, wordSearch), rows);
    }

    void fleetOrderShowsItsVehicle() {
        db::ScratchQuery q(QStringLiteral("Data_Base"), ordemServicoFrotasSearchSql());
        q.open();
        // Columns are read by their accented captions, and the freshly opened query sits on its
        // first row, fleet order 5001.
        QCOMPARE(q.fieldByName("Descrição Equipamento").asString(), QString("10-CAMINHÃO VOLVO FH 540"));
        QCOMPARE(q.fieldByName("Data Abertura").asDateTime(), QDateTime(QDate(2024, 5, 1), QTime(8, 0)));
    }
};

QTEST_MAIN(TestHeaderLookupStatements)
#include "tst_HeaderLookupStatements.moc"
