/*
 * Builds the SQL text of the item window's lookup searches and of the block-status query as string
 * lists, one piece of the statement per entry. Codes already known when a search opens are written
 * in as number literals through db::numberLiteral. :WordSearch, :codigo_material, :CODIGO_MATERIAL
 * and :codigo_conta_contabil are left for the caller to bind. In every search statement the code
 * sits in the second column, titled Código, which the lookups read as the chosen value.
 */
#include "ItemLookupStatements.h"

#include "platform/db/SqlText.h"

namespace requisition {

// The join to GRUPO_USUARIO keeps only groups and families where the session user has both
// MANUTENCAO and AUTORIZA_REQUISICAO at 1. The block test takes the type of the entry with the
// latest date, and NVL turns a material with no block history into 'D', so such a material is
// offered.
QStringList materialLookupSql() {
    return {
        "SELECT /*PRG# 1706*/ M.nome \"Nome\", M.codigo_material \"Código\"",
        "  FROM TORVA_MAT.Material M,",
        "       TORVA_MAT.GRUPO_USUARIO G",
        " WHERE G.CODIGO_FAMILIA      = M.CODIGO_FAMILIA",
        "   AND G.CODIGO_GRUPO        = M.CODIGO_GRUPO",
        "   AND G.USUARIO             = trim(user)",
        "   AND G.MANUTENCAO          = 1",
        "   AND G.AUTORIZA_REQUISICAO = 1",
        "   AND M.TIPO_MATERIAL       = 'M'",
        "   AND M.nome                like :WordSearch",
        "   AND 'B' <>  NVL(( select h1.tipo from torva_mat.historico_bloqueio_material h1",
        "                        where h1.data = (select max(h2.data)",
        "                                           from torva_mat.historico_bloqueio_material h2",
        "                                          where h2.codigo_material = M.codigo_material)",
        "                          and h1.codigo_material = M.codigo_material ),'D')",
    };
}

// The material literal is built once and used in both branches. DISTINCT removes a warehouse that
// both branches return, and the name filter is applied to the union as a whole. The second branch
// also demands an active stock record of the material in the central warehouse.
QStringList almoxarifadoLookupSql(double codigoMaterial, double codigoEmpresa) {
    const QString material = db::numberLiteral(codigoMaterial);
    return {
        "SELECT /*PRG# 1706*/ DISTINCT NOME \"Nome\", CODIGO_ALMOXARIFADO \"Código\"",
        "  FROM (",
        "   SELECT A.NOME, A.CODIGO_ALMOXARIFADO",
        "     FROM TORVA_MAT.V_ALMOXARIFADO A,",
        "          TORVA_MAT.ESTOQUE E",
        "    WHERE E.CODIGO_ALMOXARIFADO = A.CODIGO_ALMOXARIFADO",
        "      AND E.ATIVO = 1",
        "      AND E.CODIGO_MATERIAL     = " + material,
        "   UNION ALL",
        "   SELECT A.NOME, A.CODIGO_ALMOXARIFADO",
        "     FROM TORVA_MAT.V_ALMOXARIFADO A",
        "    WHERE A.CODIGO_EMPRESA      = " + db::numberLiteral(codigoEmpresa),
        "      AND A.CENTRAL             = 1",
        "      AND exists ( SELECT 1 FROM TORVA_MAT.ESTOQUE E",
        "                    WHERE E.CODIGO_MATERIAL = " + material,
        "                      AND E.CODIGO_ALMOXARIFADO = A.CODIGO_ALMOXARIFADO",
        "                      AND E.ATIVO = 1) )",
        " WHERE NOME like :WordSearch",
        " ORDER BY \"Nome\"",
    };
}

// Descriptions are cut to 40 characters. Industrial objects have no plate and return an empty one.
// The outer filter can use the alias "Descrição" because it applies to the inline view, and the
// result is ordered by that description.
QStringList bemLookupSql() {
    return {
        " SELECT /*PRG# 5049*/ * ",
        "   FROM ( ",
        "     SELECT substr(E.DESCRICAO,1,40) \"Descrição\", E.CODIGO_BEM \"Código\", EF.NUMERO_PLACA "
        "\"Placa\"",
        "       FROM TORVA_FIS.BEM E",
        "           ,TORVA_FRO.EQUIPAMENTO EF",
        "      WHERE E.ID_BEM = EF.ID_BEM",
        "        AND EF.ATIVO_INATIVO = 'A'",
        "     UNION ALL",
        "     SELECT substr(E.DESCRICAO,1,40) \"Descrição\", E.CODIGO_BEM \"Código\", '' \"Placa\"",
        "       FROM TORVA_FIS.BEM E",
        "           ,TORVA_MAN.OBJETO_INDUSTRIA OI",
        "      WHERE E.ID_BEM = OI.ID_BEM",
        " )WHERE \"Descrição\" like :wordsearch order by 1",
    };
}

// The base join limits the cost objects to those linked to an employee; the branches below decide
// which employee and which further rule apply.
QStringList objetoCustoLookupSql(bool folhaPagamento, bool planoContasUnificado, bool variosObjetosCusto,
                                 const ObjetoCustoLookupValues& values) {
    QStringList sql = {
        " Select /*PRG# 1706*/ Objeto_Custo.descricao \"Descrição\", Objeto_Custo.codigo_objeto_custo "
        "\"Código\"",
        "   from TORVA_GER.Objeto_Custo, TORVA_GER.OBJETO_CUSTO_FUNCIONARIO",
        "  Where objeto_custo.codigo_objeto_custo = objeto_custo_funcionario.codigo_objeto_custo",
    };
    const QString funcionario = db::numberLiteral(values.codigoFuncionario);
    // With payroll in use, the employee is the record of the same person (ID_ENTIDADE of the
    // requester's record) in the header's company, rather than the requester's code itself.
    if (folhaPagamento) {
        sql << "AND OBJETO_CUSTO_FUNCIONARIO.CODIGO_FUNCIONARIO ="
            << " (SELECT FU.CODIGO_FUNCIONARIO"
            << "    FROM TORVA_RH.FUNCIONARIO FU,"
            << "    (SELECT DISTINCT F.ID_ENTIDADE"
            << "      FROM TORVA_RH.FUNCIONARIO F"
            << "      WHERE F.CODIGO_FUNCIONARIO =" + funcionario << "      ) T"
            << "      WHERE T.ID_ENTIDADE = FU.ID_ENTIDADE"
            << "      AND FU.CODIGO_EMPRESA = " + db::numberLiteral(values.codigoEmpresa) << "      )";
    } else {
        sql << "    and objeto_custo_funcionario.codigo_funcionario = " + funcionario;
    }
    sql << "    and Objeto_Custo.descricao like :WordSearch"
        << "    and Objeto_Custo.Ativo = 1";
    // Under the unified chart the account narrowing is added only when the account has several
    // cost objects, and the caller then binds :codigo_conta_contabil. With a single one, or none,
    // no extra rule is added.
    if (planoContasUnificado) {
        if (variosObjetosCusto) {
            sql << "   AND exists (select 1 from torva_fis.conta_contabil_objeto_custo co"
                << "                where co.codigo_objeto_custo = objeto_custo.codigo_objeto_custo"
                << "                  and co.codigo_conta_contabil = :codigo_conta_contabil)";
        }
    } else {
        // Outside the unified chart, a cost object must be linked to the item's commitment for the
        // group and family of the item's material.
        sql << "and EXISTS (SELECT 1 FROM torva_mat.grupo_objeto_empenho g, torva_mat.material m"
            << "WHERE g.codigo_objeto_custo = objeto_custo.codigo_objeto_custo"
            << "AND g.codigo_familia = m.codigo_familia"
            << "AND g.codigo_grupo = m.codigo_grupo"
            << "AND m.codigo_material = " + db::numberLiteral(values.codigoMaterial)
            << "AND g.codigo_empenho = " + db::numberLiteral(values.codigoEmpenho) << ") ";
    }
    return sql;
}

// The same material code is bound in all three branches. DISTINCT keeps a unit once when it is,
// for example, both the stock unit and a product unit.
QStringList unidadeLookupSql() {
    return {
        "select /*PRG# 1706*/ distinct u.descricao \"Descrição\", v.codigo_unidade_medida \"Código\"",
        "from (  ",
        "      select codigo_unidade_medida from torva_mat.material",
        "       where codigo_material = :codigo_material",
        "      union all",
        "      select codigo_unidade_medida from torva_ven.produto",
        "       where codigo_material = :codigo_material",
        "      union all",
        "      select codigo_unidade_medida from torva_mat.unidade_equivalente",
        "       where codigo_material = :codigo_material",
        "      ) v, torva_mat.unidade_medida u",
        "where u.codigo_unidade_medida = v.codigo_unidade_medida",
    };
}

// Yields a single row, whose BLOQUEADO is compared against "B" by the grid painter.
QStringList bloqueadoSql() {
    return {
        "SELECT /*PRG# 1706*/ TORVA.VERIFICA_BLOQUEIO(:CODIGO_MATERIAL, 'M') BLOQUEADO",
        "  FROM DUAL",
    };
}

} // namespace requisition
