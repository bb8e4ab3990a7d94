// The statements of the charging checks and of the item lookups: their exact texts, where the
// material, company and other codes go, and what they offer on the stand-in fixture.

#include "support/HostFixture.h"

#include "platform/db/ScratchQuery.h"
#include "requisition/ChargingStatements.h"
#include "requisition/ItemLookupStatements.h"

#include <QTest>

using namespace hostdb::fixture;
using namespace requisition;

namespace {

// The permitted-commitment text as the system writes it, material at %1 and company at %2.
QString permittedText(bool unified) {
    // The text is a three-branch UNION ALL wrapped as X, with %1 once in each branch and %2 twice
    // in the unified tail. The test fills them with QString::replace, which substitutes every
    // occurrence, so all three branches get the same material and both company spots the same
    // company.
    QString text =
        " SELECT X.* FROM( SELECT /*PRG# 1706*/ DISTINCT E.Descricao \"Descrição\", Ge.CODIGO_EMPENHO "
        "\"Código\" "
        "FROM TORVA_MAT.GRUPO_OBJETO_EMPENHO Ge, TORVA_GER.EMPENHO E, torva_mat.material m  WHERE "
        "(Ge.CODIGO_EMPENHO = E.CODIGO_EMPENHO)    AND ge.codigo_grupo = m.codigo_grupo    AND "
        "m.codigo_familia = "
        "ge.codigo_familia    and e.ativo = 1  and e.tipo_empenho_financeiro = 1   AND m.codigo_material = %1"
        " UNION ALL SELECT DISTINCT E.Descricao \"Descrição\", E.CODIGO_EMPENHO \"Código\"  FROM "
        "TORVA_GER.EMPENHO "
        "E, torva_mat.grupo g, torva_mat.familia f, torva_mat.material m  where e.codigo_empenho  = "
        "g.codigo_empenho "
        "   AND f.codigo_familia  = m.codigo_familia    and g.codigo_familia  = m.codigo_familia    and "
        "g.codigo_grupo    = m.codigo_grupo    And g.permite_todas_contas_consumo = 0    and e.ativo = 1  "
        "and "
        "e.tipo_empenho_financeiro = 1   and m.codigo_material = %1"
        " UNION ALL  SELECT distinct p.descricao \"Descrição\", p.Codigo_Empenho \"Código\"   FROM "
        "torva_mat.grupo g, "
        "torva_mat.material m, torva_ger.empenho p   WHERE g.codigo_familia = m.codigo_familia     AND   "
        "g.codigo_grupo = m.codigo_grupo     And   p.ativo = 1 and p.tipo_empenho_financeiro = 1    And   "
        "g.permite_todas_contas_consumo = 1     AND   m.codigo_material = %1     )X ";
    // Only the unified form joins X's Código column to conta_contabil. It keeps a row when the
    // account's company is %2, or is any company listed in filial against %2, and possui_filhos
    // returns 0 for it.
    if (unified)
        text +=
            "     ,torva_fis.conta_contabil cc  WHERE X.\"Código\" = cc.conta        AND ((cc.codigo_empresa "
            "= %2) "
            "OR            (       codigo_empresa IN (SELECT e.codigo_empresa                                "
            "         FROM torva_fis.filial e                                        WHERE "
            "e.codigo_empresa_filial = %2)))        AND "
            "torva_fis.pkg_conta_contabil.possui_filhos(cc.codigo_conta_contabil) = 0";
    return text;
}

// The distinct values of the column Código, sorted.
QStringList column(const QStringList& sql, const QVariantMap& params = {}) {
    // Each call opens its own ScratchQuery on the Data_Base connection. The statement lines are
    // passed unchanged, so any parameters still in the text must come in through params.
    db::ScratchQuery query(QStringLiteral("Data_Base"), sql);
    // Each map key sets the parameter of the same name. An empty map sets nothing, which suits the
    // forms with values already written into the text.
    for (auto it = params.begin(); it != params.end(); ++it)
        query.paramByName(it.key()).setValue(it.value());
    query.open();
    QStringList values;
    // A query that returns no rows leaves values empty, which is what the rows expecting
    // QStringList{} compare against.
    for (; !query.eof(); query.next())
        values << query.fieldByName(QStringLiteral("Código")).asString();
    // UNION ALL branches can return the same code more than once and the statement fixes no order,
    // so duplicates are dropped and the strings sorted. The sort is textual, which is why "3006"
    // comes before "31": both start with '3', then '0' < '1'.
    values.removeDuplicates();
    values.sort();
    return values;
}

} // namespace

// Every test runs against a fresh HostFixture. The slots only read texts or run queries against
// it.
class tst_ChargingStatements : public QObject {
    Q_OBJECT

    std::unique_ptr<HostFixture> host;

private slots:
    // QTest calls init before, and cleanup after, each test function and each data row. So every
    // row starts from a newly built fixture and none sees another's leftovers.
    void init() { host = std::make_unique<HostFixture>(); }
    void cleanup() { host.reset(); }

    // Both forms are checked against one reference text. With no values the markers become
    // :material and :codigo_empresa; with 1001 and 2 they become those literals. For unified=false
    // the text has no %2, so the second replace changes nothing.
    void permittedCommitmentTexts() {
        for (bool unified : {false, true}) {
            QCOMPARE(empenhoPermitidoSql(unified),
                     permittedText(unified).replace("%1", ":material").replace("%2", ":codigo_empresa"));
            QCOMPARE(empenhoPermitidoSql(unified, 1001, 2),
                     permittedText(unified).replace("%1", "1001").replace("%2", "2"));
        }
    }

    // The expected lists must already be in column's order: distinct and sorted as strings.
    void permittedCommitmentOffers_data() {
        QTest::addColumn<bool>("unified");
        QTest::addColumn<int>("material");
        QTest::addColumn<int>("empresa");
        QTest::addColumn<QStringList>("offered");
        QTest::newRow("linked through cost objects")
            << false << parafuso << matriz << QStringList{"3001", "3006"};
        QTest::newRow("the group's own") << false << rolamento << matriz << QStringList{"3002"};
        // Non-unified, the same material also offers 31, which the unified rows drop. The only
        // difference between the two texts is the unified tail with its account join and
        // possui_filhos filter, so that tail is what removes it.
        QTest::newRow("every heading")
            << false << papel << matriz << QStringList{"3001", "3002", "3003", "3004", "3006", "31"};
        QTest::newRow("unified: leaf accounts only")
            << true << papel << matriz << QStringList{"3001", "3002", "3003", "3004", "3006"};
        QTest::newRow("unified: branch sees its head office's accounts")
            << true << papel << filial << QStringList{"3001", "3002", "3003", "3004", "3006"};
        // An empty result here means the company matched no account, not that the statement
        // failed; column returns an empty list in both cases.
        QTest::newRow("unified: company without accounts") << true << papel << semCentral << QStringList{};
    }
    void permittedCommitmentOffers() {
        QFETCH(bool, unified);
        QFETCH(int, material);
        QFETCH(int, empresa);
        QFETCH(QStringList, offered);
        // The first run has material and company written into the text, so column gets no
        // parameters.
        QCOMPARE(column({empenhoPermitidoSql(unified, material, empresa)}), offered);
        // The check's form with the same values as parameters offers the same.
        QVariantMap params{{"material", QString::number(material)}};
        if (unified)
            params["codigo_empresa"] = QString::number(empresa);
        QCOMPARE(column({empenhoPermitidoSql(unified)}, params), offered);
    }

    // Each row's expected text is the six lines common to every form followed by tail. tail
    // depends on folha, unified and several together.
    void costObjectCheckTexts_data() {
        QTest::addColumn<bool>("folha");
        QTest::addColumn<bool>("unified");
        QTest::addColumn<bool>("several");
        QTest::addColumn<QStringList>("tail"); // the lines after the six common ones
        // These two lines end every non-folha form. The commitment and several-accounts forms add
        // an EXISTS after them.
        const QStringList own{"    AND OBJETO_CUSTO_FUNCIONARIO.CODIGO_FUNCIONARIO = :CODIGO_FUNCIONARIO",
                              "    AND OBJETO_CUSTO.ATIVO = 1"};
        QTest::newRow("commitments")
            << false << false << false
            << own + QStringList{" AND EXISTS (SELECT 1",
                                 "               FROM torva_mat.grupo_objeto_empenho g",
                                 "               ,    torva_mat.material m",
                                 "              WHERE g.codigo_objeto_custo = "
                                 "objeto_custo.codigo_objeto_custo",
                                 "                AND g.codigo_familia      = m.codigo_familia",
                                 "                AND g.codigo_grupo        = m.codigo_grupo",
                                 "                AND m.codigo_material     = :codigo_material",
                                 "                AND g.codigo_empenho      = :codigo_empenho)"};
        // Unified with at most one linked cost object adds nothing beyond the employee and active
        // lines.
        QTest::newRow("unified, one or no linked cost object") << false << true << false << own;
        QTest::newRow("unified, several")
            << false << true << true
            << own + QStringList{"   AND EXISTS (SELECT 1",
                                 "                 FROM "
                                 "TORVA_FIS.CONTA_CONTABIL_OBJETO_CUSTO CO",
                                 "                WHERE CO.CODIGO_OBJETO_CUSTO   = "
                                 "OBJETO_CUSTO.CODIGO_OBJETO_CUSTO",
                                 "                  AND CO.CODIGO_CONTA_CONTABIL = "
                                 ":CODIGO_CONTA_CONTABIL)"};
        // With folha the plain employee test is replaced by a subquery. It finds the employee with
        // the same ID_ENTIDADE as :CODIGO_FUNCIONARIO inside :CODIGO_EMPRESA. The active line
        // still comes last.
        QTest::newRow("payroll, unified")
            << true << true << false
            << QStringList{"AND OBJETO_CUSTO_FUNCIONARIO.CODIGO_FUNCIONARIO =",
                           " (SELECT FU.CODIGO_FUNCIONARIO",
                           "    FROM TORVA_RH.FUNCIONARIO FU,",
                           "    (SELECT DISTINCT F.ID_ENTIDADE",
                           "      FROM TORVA_RH.FUNCIONARIO F",
                           "      WHERE F.CODIGO_FUNCIONARIO = :CODIGO_FUNCIONARIO) T",
                           "      WHERE T.ID_ENTIDADE = FU.ID_ENTIDADE",
                           "      AND FU.CODIGO_EMPRESA = :CODIGO_EMPRESA)",
                           "    AND OBJETO_CUSTO.ATIVO = 1"};
    }
    void costObjectCheckTexts() {
        QFETCH(bool, folha);
        QFETCH(bool, unified);
        QFETCH(bool, several);
        QFETCH(QStringList, tail);
        const QStringList head{" SELECT OBJETO_CUSTO.DESCRICAO",
                               " ,      OBJETO_CUSTO.ATIVO",
                               "   FROM TORVA_GER.OBJETO_CUSTO",
                               "   ,    TORVA_GER.OBJETO_CUSTO_FUNCIONARIO",
                               "  WHERE OBJETO_CUSTO.CODIGO_OBJETO_CUSTO            = "
                               "OBJETO_CUSTO_FUNCIONARIO.CODIGO_OBJETO_CUSTO",
                               "    AND OBJETO_CUSTO.CODIGO_OBJETO_CUSTO            = :CODIGO_OBJETO_CUSTO"};
        // The comparison is line by line, so a change to spacing, case or line breaks in the
        // statement fails this test even when the SQL means the same.
        QCOMPARE(objetoCustoFuncionarioSql(folha, unified, several), head + tail);
    }

    // Material and company are written into the text as literals; only :WordSearch stays a
    // parameter. The first branch lists warehouses holding active stock of the material. The
    // second lists the company's warehouses with CENTRAL = 1 that also hold it.
    void warehouseLookupText() {
        QCOMPARE(
            almoxarifadoLookupSql(1001, 2),
            QStringList({"SELECT /*PRG# 1706*/ DISTINCT NOME \"Nome\", CODIGO_ALMOXARIFADO \"Código\"",
                         "  FROM (", "   SELECT A.NOME, A.CODIGO_ALMOXARIFADO",
                         "     FROM TORVA_MAT.V_ALMOXARIFADO A,", "          TORVA_MAT.ESTOQUE E",
                         "    WHERE E.CODIGO_ALMOXARIFADO = A.CODIGO_ALMOXARIFADO", "      AND E.ATIVO = 1",
                         "      AND E.CODIGO_MATERIAL     = 1001", "   UNION ALL",
                         "   SELECT A.NOME, A.CODIGO_ALMOXARIFADO", "     FROM TORVA_MAT.V_ALMOXARIFADO A",
                         "    WHERE A.CODIGO_EMPRESA      = 2", "      AND A.CENTRAL             = 1",
                         "      AND exists ( SELECT 1 FROM TORVA_MAT.ESTOQUE E",
                         "                    WHERE E.CODIGO_MATERIAL = 1001",
                         "                      AND E.CODIGO_ALMOXARIFADO = A.CODIGO_ALMOXARIFADO",
                         "                      AND E.ATIVO = 1) )", " WHERE NOME like :WordSearch",
                         " ORDER BY \"Nome\""}));
    }

    void costObjectLookupTexts_data() {
        QTest::addColumn<bool>("folha");
        QTest::addColumn<bool>("unified");
        QTest::addColumn<bool>("several");
        QTest::addColumn<QStringList>("middle"); // the employee lines
        QTest::addColumn<QStringList>("tail");   // after the word-search and active lines
        // The literals 2 and 1 in own and person, and 1001 and 3001 in commitment, are how the
        // text must render the fixture values set in costObjectLookupTexts. For the test to pass,
        // joaoFilial must come out as 2, matriz as 1, parafuso as 1001 and empManutencao as 3001.
        const QStringList own{"    and objeto_custo_funcionario.codigo_funcionario = 2"};
        const QStringList person{"AND OBJETO_CUSTO_FUNCIONARIO.CODIGO_FUNCIONARIO =",
                                 " (SELECT FU.CODIGO_FUNCIONARIO",
                                 "    FROM TORVA_RH.FUNCIONARIO FU,",
                                 "    (SELECT DISTINCT F.ID_ENTIDADE",
                                 "      FROM TORVA_RH.FUNCIONARIO F",
                                 "      WHERE F.CODIGO_FUNCIONARIO =2",
                                 "      ) T",
                                 "      WHERE T.ID_ENTIDADE = FU.ID_ENTIDADE",
                                 "      AND FU.CODIGO_EMPRESA = 1",
                                 "      )"};
        const QStringList commitment{
            "and EXISTS (SELECT 1 FROM torva_mat.grupo_objeto_empenho g, torva_mat.material m",
            "WHERE g.codigo_objeto_custo = objeto_custo.codigo_objeto_custo",
            "AND g.codigo_familia = m.codigo_familia",
            "AND g.codigo_grupo = m.codigo_grupo",
            "AND m.codigo_material = 1001",
            "AND g.codigo_empenho = 3001",
            ") "};
        // Unlike the other fragments, the account check keeps :codigo_conta_contabil as a
        // parameter. Any run of this form must supply it, as the lookupsOffer row with 12 does.
        const QStringList account{
            "   AND exists (select 1 from torva_fis.conta_contabil_objeto_custo co",
            "                where co.codigo_objeto_custo = objeto_custo.codigo_objeto_custo",
            "                  and co.codigo_conta_contabil = :codigo_conta_contabil)"};
        QTest::newRow("commitments") << false << false << false << own << commitment;
        QTest::newRow("payroll, commitments") << true << false << false << person << commitment;
        QTest::newRow("unified, several") << false << true << true << own << account;
        // Payroll unified with one cost object adds no tail, only the person subquery and the
        // filter lines.
        QTest::newRow("unified, one") << true << true << false << person << QStringList{};
    }
    void costObjectLookupTexts() {
        QFETCH(bool, folha);
        QFETCH(bool, unified);
        QFETCH(bool, several);
        QFETCH(QStringList, middle);
        QFETCH(QStringList, tail);
        ObjetoCustoLookupValues values;
        values.codigoFuncionario = joaoFilial;
        values.codigoEmpresa = matriz;
        values.codigoMaterial = parafuso;
        values.codigoEmpenho = empManutencao;
        const QStringList head{
            " Select /*PRG# 1706*/ Objeto_Custo.descricao \"Descrição\", "
            "Objeto_Custo.codigo_objeto_custo \"Código\"",
            "   from TORVA_GER.Objeto_Custo, TORVA_GER.OBJETO_CUSTO_FUNCIONARIO",
            "  Where objeto_custo.codigo_objeto_custo = objeto_custo_funcionario.codigo_objeto_custo"};
        const QStringList filter{"    and Objeto_Custo.descricao like :WordSearch",
                                 "    and Objeto_Custo.Ativo = 1"};
        // middle sits between head and the word-search and active lines; tail follows them.
        QCOMPARE(objetoCustoLookupSql(folha, unified, several, values), head + middle + filter + tail);
    }

    // What each lookup offers on the fixture.
    void lookupsOffer_data() {
        QTest::addColumn<QStringList>("sql");
        QTest::addColumn<QVariantMap>("params");
        QTest::addColumn<QStringList>("offered");
        // A like against '%' matches every name, so these rows list everything else the statement
        // allows.
        const QVariantMap all{{"WordSearch", "%"}};
        QTest::newRow("materials: permitted, stock, not blocked")
            << materialLookupSql() << all << QStringList{"1001", "1002", "1003", "1004"};
        QTest::newRow("warehouses of the screw")
            << almoxarifadoLookupSql(parafuso, matriz) << all << QStringList{"1", "3", "4"};
        QTest::newRow("warehouses of a material without stock")
            << almoxarifadoLookupSql(servico, matriz) << all << QStringList{};
        // The asset lookup's parameter is written wordsearch in lower case, so it gets its own map
        // rather than all.
        QTest::newRow("assets: active vehicles and industrial objects")
            << bemLookupSql() << QVariantMap{{"wordsearch", "%"}} << QStringList{"7001", "8001", "8002"};
        // The unit lookup filters by material instead of by word search.
        QTest::newRow("units of the screw")
            << unidadeLookupSql() << QVariantMap{{"codigo_material", parafuso}}
            << QStringList{"CX", "PCT", "UN"};
        // These are the same values as in costObjectLookupTexts, so each statement here is one
        // whose exact text is checked there.
        ObjetoCustoLookupValues joaoNaMatriz;
        joaoNaMatriz.codigoFuncionario = joaoFilial;
        joaoNaMatriz.codigoEmpresa = matriz;
        joaoNaMatriz.codigoMaterial = parafuso;
        joaoNaMatriz.codigoEmpenho = empManutencao;
        QTest::newRow("cost objects of the requester's person and commitment")
            << objetoCustoLookupSql(true, false, false, joaoNaMatriz) << all << QStringList{"100", "101"};
        QTest::newRow("cost objects of the requester's own record")
            << objetoCustoLookupSql(false, true, false, joaoNaMatriz) << all << QStringList{"104"};
        // The several-accounts form keeps the account as a parameter, so this row must add
        // codigo_conta_contabil to the word search.
        QTest::newRow("cost objects of an account with several")
            << objetoCustoLookupSql(true, true, true, joaoNaMatriz)
            << QVariantMap{{"WordSearch", "%"}, {"codigo_conta_contabil", 12}} << QStringList{"100", "101"};
    }
    void lookupsOffer() {
        QFETCH(QStringList, sql);
        QFETCH(QVariantMap, params);
        QFETCH(QStringList, offered);
        QCOMPARE(column(sql, params), offered);
    }

    void blockStatus() {
        // One query is reused for every material. Only its parameter changes between runs.
        db::ScratchQuery query(QStringLiteral("Data_Base"), bloqueadoSql());
        for (const auto& [material, status] :
             {std::pair{graxa, "B"}, std::pair{papel, "D"}, std::pair{oleo, "D"}}) {
            // Closing before each run lets the new parameter take effect on open. On the first
            // pass the query has not been opened yet.
            query.close();
            // The material code is an int and is set through setAsFloat.
            query.paramByName("CODIGO_MATERIAL").setAsFloat(material);
            query.open();
            QCOMPARE(query.fieldByName("BLOQUEADO").asString(), QString(status));
        }
    }
};

// QTEST_MAIN supplies main. The .moc include is needed because the Q_OBJECT class is declared in
// this .cpp file.
QTEST_MAIN(tst_ChargingStatements)
#include "tst_ChargingStatements.moc"
