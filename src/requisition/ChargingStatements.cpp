/*
 * Builds the SQL texts that the charging checks open. Most are fixed line lists with named
 * parameters. The permitted-commitment text and the cost-object text are put together from flags,
 * and the caller must bind exactly the parameters the chosen variant contains. One builder
 * produces the permitted-commitment text in two forms: with :material and :codigo_empresa
 * placeholders, or with both values written in as number literals.
 */
#include "ChargingStatements.h"

#include "platform/db/SqlText.h"

namespace requisition {

namespace {

// The permitted-commitment text with the material and the company as given (parameters or literals).
QString empenhoPermitido(bool planoContasUnificado, const QString& material, const QString& empresa) {
    // Three branches are joined by UNION ALL, each listing active financial commitments for the
    // material. The first holds those linked to its group and family. The second holds the group's
    // own commitment when the group does not permit all consumption accounts. The third holds
    // every such commitment when the group does. A commitment may appear in more than one branch.
    // The material is written into all three branches, so the placeholder form binds one name used
    // three times.
    QString sql = QStringLiteral(
                      " SELECT X.* FROM( SELECT /*PRG# 1706*/ DISTINCT E.Descricao \"Descrição\", "
                      "Ge.CODIGO_EMPENHO \"Código\" "
                      "FROM TORVA_MAT.GRUPO_OBJETO_EMPENHO Ge, TORVA_GER.EMPENHO E, torva_mat.material m  "
                      "WHERE (Ge.CODIGO_EMPENHO = E.CODIGO_EMPENHO)    AND ge.codigo_grupo = m.codigo_grupo  "
                      "  AND m.codigo_familia = ge.codigo_familia    and e.ativo = 1  and "
                      "e.tipo_empenho_financeiro = 1   AND m.codigo_material = ") +
                  material +
                  QStringLiteral(" UNION ALL "
                                 "SELECT DISTINCT E.Descricao \"Descrição\", E.CODIGO_EMPENHO \"Código\""
                                 "  FROM TORVA_GER.EMPENHO E, torva_mat.grupo g, torva_mat.familia f, "
                                 "torva_mat.material m "
                                 " where e.codigo_empenho  = g.codigo_empenho "
                                 "   AND f.codigo_familia  = m.codigo_familia "
                                 "   and g.codigo_familia  = m.codigo_familia "
                                 "   and g.codigo_grupo    = m.codigo_grupo "
                                 "   And g.permite_todas_contas_consumo = 0 "
                                 "   and e.ativo = 1  and e.tipo_empenho_financeiro = 1"
                                 "   and m.codigo_material = ") +
                  material +
                  QStringLiteral(" UNION ALL "
                                 " SELECT distinct p.descricao \"Descrição\", p.Codigo_Empenho \"Código\""
                                 "   FROM torva_mat.grupo g, torva_mat.material m, torva_ger.empenho p "
                                 "  WHERE g.codigo_familia = m.codigo_familia "
                                 "    AND   g.codigo_grupo = m.codigo_grupo "
                                 "    And   p.ativo = 1 and p.tipo_empenho_financeiro = 1"
                                 "    And   g.permite_todas_contas_consumo = 1 "
                                 "    AND   m.codigo_material = ") +
                  material + QStringLiteral("     )X ");
    // Under the unified chart the union is joined to accounts whose conta equals the code. Each
    // account must belong to the company, or to a company that filial lists against it in
    // codigo_empresa_filial. Only accounts for which possui_filhos returns 0 are kept. The company
    // is written in twice.
    if (planoContasUnificado) {
        sql += QStringLiteral("     ,torva_fis.conta_contabil cc"
                              "  WHERE X.\"Código\" = cc.conta"
                              "        AND ((cc.codigo_empresa = ") +
               empresa +
               QStringLiteral(") OR"
                              "            (       codigo_empresa IN (SELECT e.codigo_empresa"
                              "                                         FROM torva_fis.filial e"
                              "                                        WHERE e.codigo_empresa_filial = ") +
               empresa +
               QStringLiteral(
                   ")))"
                   "        AND torva_fis.pkg_conta_contabil.possui_filhos(cc.codigo_conta_contabil) = 0");
    }
    return sql;
}

} // namespace

// Returns one row per account whose conta equals the commitment, for the company or a company
// matched through filial. possui_objeto_custo counts the account's linked cost objects.
// codigo_objeto_custo is that object only when the count is exactly 1, else null, and the outer
// join still keeps the row, with a null descricao. E.g. a count of 2 gives codigo_objeto_custo
// null.
QStringList contaContabilSql() {
    return {
        "SELECT /*PRG# 1706*/ Tmp.*,",
        "       o.descricao",
        " FROM(",
        "SELECT e.codigo_empenho,",
        "       c.possui_centro_custo,",
        "       (SELECT COUNT(1) FROM torva_fis.conta_contabil_objeto_custo co",
        "         WHERE co.codigo_conta_contabil = c.codigo_conta_contabil) possui_objeto_custo,",
        "       decode((SELECT COUNT(1) FROM torva_fis.conta_contabil_objeto_custo co",
        "                WHERE co.codigo_conta_contabil = c.codigo_conta_contabil),1,",
        "              (SELECT co.codigo_objeto_custo FROM torva_fis.conta_contabil_objeto_custo co",
        "                WHERE co.codigo_conta_contabil = c.codigo_conta_contabil),NULL) "
        "codigo_objeto_custo,",
        "       c.codigo_conta_contabil,",
        "       c.conta",
        "  FROM torva_ger.empenho e,",
        "       torva_fis.conta_contabil c",
        " WHERE e.codigo_empenho = c.conta",
        "   and e.codigo_empenho = :codigo_empenho",
        "   AND ((c.codigo_empresa = :codigo_empresa) OR",
        "               (codigo_empresa IN (SELECT e.codigo_empresa",
        "                                     FROM torva_fis.filial e",
        "                                    WHERE e.codigo_empresa_filial = :codigo_empresa)))",
        ")tmp,",
        " torva_ger.objeto_custo o",
        " WHERE tmp.codigo_objeto_custo = o.codigo_objeto_custo (+)",
    };
}

QStringList objCustoSql() {
    return {
        "SELECT /*PRG# 1706*/ E.CODIGO_OBJETO_CUSTO",
        "  FROM TORVA_FIS.BEM E",
        " WHERE E.ID_BEM = :ID_BEM",
    };
}

// ativo is returned as stored, so the caller can tell a null flag from 0.
QStringList empenhoAtivoSql() {
    return {
        " Select /*PRG# 1706*/ ativo from torva_ger.empenho ",
        "  Where codigo_empenho = :codigo_empenho",
    };
}

QString empenhoPermitidoSql(bool planoContasUnificado) {
    return empenhoPermitido(planoContasUnificado, QStringLiteral(":material"),
                            QStringLiteral(":codigo_empresa"));
}

// Writes both codes into the text through db::numberLiteral instead of leaving parameters to bind.
QString empenhoPermitidoSql(bool planoContasUnificado, double codigoMaterial, double codigoEmpresa) {
    return empenhoPermitido(planoContasUnificado, db::numberLiteral(codigoMaterial),
                            db::numberLiteral(codigoEmpresa));
}

QStringList objetoCustoFuncionarioSql(bool folhaPagamento, bool planoContasUnificado,
                                      bool variosObjetosCusto) {
    QStringList sql = {
        " SELECT OBJETO_CUSTO.DESCRICAO",
        " ,      OBJETO_CUSTO.ATIVO",
        "   FROM TORVA_GER.OBJETO_CUSTO",
        "   ,    TORVA_GER.OBJETO_CUSTO_FUNCIONARIO",
        "  WHERE OBJETO_CUSTO.CODIGO_OBJETO_CUSTO            = OBJETO_CUSTO_FUNCIONARIO.CODIGO_OBJETO_CUSTO",
        "    AND OBJETO_CUSTO.CODIGO_OBJETO_CUSTO            = :CODIGO_OBJETO_CUSTO",
    };
    // With payroll, the link may belong to any employee row that shares the requester's
    // ID_ENTIDADE at the given company. Without payroll, the link must carry the requester's own
    // code.
    if (folhaPagamento) {
        sql << "AND OBJETO_CUSTO_FUNCIONARIO.CODIGO_FUNCIONARIO ="
            << " (SELECT FU.CODIGO_FUNCIONARIO"
            << "    FROM TORVA_RH.FUNCIONARIO FU,"
            << "    (SELECT DISTINCT F.ID_ENTIDADE"
            << "      FROM TORVA_RH.FUNCIONARIO F"
            << "      WHERE F.CODIGO_FUNCIONARIO = :CODIGO_FUNCIONARIO) T"
            << "      WHERE T.ID_ENTIDADE = FU.ID_ENTIDADE"
            << "      AND FU.CODIGO_EMPRESA = :CODIGO_EMPRESA)";
    } else {
        sql << "    AND OBJETO_CUSTO_FUNCIONARIO.CODIGO_FUNCIONARIO = :CODIGO_FUNCIONARIO";
    }
    sql << "    AND OBJETO_CUSTO.ATIVO = 1";
    // Under the unified chart a link condition is added only for several cost objects. Outside it,
    // the object must be linked in a group-commitment row for the material's group and family and
    // the given commitment.
    if (planoContasUnificado) {
        if (variosObjetosCusto) {
            sql << "   AND EXISTS (SELECT 1"
                << "                 FROM TORVA_FIS.CONTA_CONTABIL_OBJETO_CUSTO CO"
                << "                WHERE CO.CODIGO_OBJETO_CUSTO   = OBJETO_CUSTO.CODIGO_OBJETO_CUSTO"
                << "                  AND CO.CODIGO_CONTA_CONTABIL = :CODIGO_CONTA_CONTABIL)";
        }
    } else {
        sql << " AND EXISTS (SELECT 1"
            << "               FROM torva_mat.grupo_objeto_empenho g"
            << "               ,    torva_mat.material m"
            << "              WHERE g.codigo_objeto_custo = objeto_custo.codigo_objeto_custo"
            << "                AND g.codigo_familia      = m.codigo_familia"
            << "                AND g.codigo_grupo        = m.codigo_grupo"
            << "                AND m.codigo_material     = :codigo_material"
            << "                AND g.codigo_empenho      = :codigo_empenho)";
    }
    return sql;
}

// The first branch reads equipment rows with their own active flag. The second reads assets listed
// in OBJETO_INDUSTRIA, with an empty plate and a fixed 'A', so they always count as active. An
// asset found in both yields two rows.
QStringList bemSql() {
    return {
        " SELECT E.DESCRICAO ",
        "       ,E.ID_BEM ",
        "       ,EF.NUMERO_PLACA ",
        "       ,EF.ATIVO_INATIVO ",
        "   FROM TORVA_FIS.BEM         E ",
        "       ,TORVA_FRO.EQUIPAMENTO EF ",
        "  WHERE E.ID_BEM = EF.ID_BEM ",
        "    AND E.CODIGO_BEM = :CODIGO_BEM",
        " UNION ALL ",
        " SELECT E.DESCRICAO ",
        "       ,E.ID_BEM ",
        "       ,'' NUMERO_PLACA ",
        "       ,'A' ATIVO_INATIVO ",
        "   FROM TORVA_FIS.BEM              E ",
        "      ,TORVA_MAN.OBJETO_INDUSTRIA OI ",
        "  WHERE E.ID_BEM = OI.ID_BEM",
        "    AND E.CODIGO_BEM = :CODIGO_BEM",
    };
}

} // namespace requisition
