/*
 * Builds the SQL for the company list, the requisition header dataset and the requisition item
 * dataset, including their modify, insert and delete statements. The two configure functions fill
 * the caller's `db::UpdateSql` with these statements. They then set each dataset's select text and
 * initial parameters, turn on cached updates and attach the statements by address.
 */
#include "RequisitionRecords.h"

#include "platform/db/Dataset.h"

namespace requisition {

namespace {

// The lines are decoded as UTF-8 so that non-ASCII text such as 'AUTOMÁTICO' and "Descrição Objeto
// Custo" reaches the SQL intact.
QStringList linesOf(std::initializer_list<const char*> lines) {
    QStringList out;
    out.reserve(int(lines.size()));
    for (const char* line : lines)
        out << QString::fromUtf8(line);
    return out;
}

} // namespace

// Lists only the companies for which TORVA.PERMISSAO_EMPRESA returns 1, each labelled with its
// two-digit code. In Oracle, to_char(7,'09') gives ' 07' with a sign space, so the label reads "(
// 07) name". Ordering by this label therefore sorts by code first.
QStringList empresaSelectSql() {
    return linesOf({
        "select * from(",
        "select codigo_empresa,",
        "       '('||to_char(codigo_empresa,'09')||') '||razao_social razao_social",
        "from torva_fis.empresa",
        "where TORVA.PERMISSAO_EMPRESA(EMPRESA.CODIGO_EMPRESA)=1",
        ")order by razao_social",
    });
}

// Lists the manual requisitions of one company, newest first. Movement type, fleet and maintenance
// service orders, equipment and production table are joined by outer joins, so a missing row
// leaves its columns null. With :ATENDIDA = 'S' the served rows (ATENDIDA = 1) are included. With
// :NAO_ATENDIDA = 'S' the unserved rows (ATENDIDA null or 0) are included. Both 'S' lists all
// rows, and neither lists none. REQUER_OBJETO_CUSTO defaults to 0, and ORIGEM is 'AUTOMÁTICO' only
// when AUTOMATICO is 1.
QStringList requisicaoSelectSql() {
    return linesOf({
        "SELECT /*PRG# 2050*/ R.*,",
        "       T.DESCRICAO DESCRICAO_TIPO_MOVIMENTACAO,",
        "       T.INFORMAR_ORDEM_SERVICO,",
        "       T.INFORMAR_DOCUMENTO_INTEGRACAO,",
        "       T.ORDEM_SERVICO,",
        "       NVL(T.REQUER_OBJETO_CUSTO,0) REQUER_OBJETO_CUSTO,",
        "       T.INFORMAR_ORDEM_PRODUCAO,",
        "       OSI.NUMERO_ORDEM_SERVICO NUM_OS_MANUTENCAO_INDUSTRIAL,",
        "       OSI.DESCRICAO_ORDEM_SERVICO DESC_OS_MANUTENCAO_INDUSTRIAL,",
        "       cast((EQ.CODIGO_EQUIPAMENTO||'-'||TORVA_FRO.DESCRICAO_EQUIPAMENTO(EQ.CODIGO_EQUIPAMENTO)) as "
        "varchar(50)) DESC_OS_FROTAS,",
        "       TP.DESCRICAO DESC_ORDEM_PRODUCAO,",
        "       DECODE(R.AUTOMATICO,1,'AUTOMÁTICO','MANUAL') ORIGEM",
        "  FROM TORVA_MAT.V_REQUISICAO R,",
        "       TORVA_MAT.TIPO_MOVIMENTACAO T,",
        "       TORVA_FRO.ORDEM_SERVICO OSF,",
        "       TORVA_MAN.ORDEM_SERVICO OSI,",
        "       TORVA_FRO.EQUIPAMENTO EQ,",
        "       TORVA_PCP.TABELA_PCP TP",
        " WHERE USO_INTERNO = 'MANUAL'",
        "   AND R.CODIGO_TIPO_MOVIMENTACAO = T.CODIGO_TIPO_MOVIMENTACAO(+)",
        "   AND R.SEQUENCIAL_ORDEM_SERVICO = OSF.SEQUENCIAL_ORDEM_SERVICO(+)",
        "   AND R.SEQUENCIAL_ORDEM_SERVICO = OSI.SEQUENCIAL_ORDEM_SERVICO(+)",
        "   AND OSF.CODIGO_EQUIPAMENTO = EQ.CODIGO_EQUIPAMENTO(+)",
        "   AND R.ID_TABELA_PCP = TP.ID_TABELA_PCP(+)",
        "   AND ((:ATENDIDA     = 'S'  AND R.ATENDIDA =  1 ) OR",
        "        (:NAO_ATENDIDA = 'S'  AND NVL(R.ATENDIDA,0) = 0 ))",
        "   AND R.CODIGO_EMPRESA = :CODIGO_EMPRESA",
        "ORDER BY ANO_REQUISICAO DESC, NUMERO_REQUISICAO DESC",
    });
}

// The modify and delete statements find the row by the OLD_ values of its key, so a changed year
// or number still reaches the stored row. AUTOMATICO is written only by the insert.
db::UpdateSql requisicaoUpdateSql() {
    db::UpdateSql sql;
    sql.modifySql = linesOf({
        "update /*PRG# 2050*/ TORVA_MAT.REQUISICAO",
        "set",
        "  ANO_REQUISICAO = :ANO_REQUISICAO,",
        "  NUMERO_REQUISICAO = :NUMERO_REQUISICAO,",
        "  DATA = :DATA,",
        "  AUTORIZANTE = :AUTORIZANTE,",
        "  RETIRANTE = :RETIRANTE,",
        "  SOLICITANTE = :SOLICITANTE,",
        "  ATENDIDA = :ATENDIDA,",
        "  DOCUMENTO = :DOCUMENTO,",
        "  CODIGO_CTE = :CODIGO_CTE,",
        "  TIPO_REQUISICAO = :TIPO_REQUISICAO,",
        "  USO_INTERNO = :USO_INTERNO,",
        "  CODIGO_FUNCIONARIO = :CODIGO_FUNCIONARIO,",
        "  CODIGO_TIPO_MOVIMENTACAO = :CODIGO_TIPO_MOVIMENTACAO,",
        "  DATA_ALTERACAO = :DATA_ALTERACAO,",
        "  USUARIO_ALTERACAO = :USUARIO_ALTERACAO,",
        "  CODIGO_EMPRESA = :CODIGO_EMPRESA,",
        "  SEQUENCIAL_ORDEM_SERVICO = :SEQUENCIAL_ORDEM_SERVICO,",
        "  ID_TABELA_PCP = :ID_TABELA_PCP,",
        "  DOCUMENTO_INTEGRACAO = :DOCUMENTO_INTEGRACAO,",
        "  OBSERVACOES = :OBSERVACOES",
        "where",
        "  ANO_REQUISICAO = :OLD_ANO_REQUISICAO and",
        "  NUMERO_REQUISICAO = :OLD_NUMERO_REQUISICAO",
    });
    // A null TIPO_REQUISICAO is inserted as 'A'.
    sql.insertSql = linesOf({
        "insert /*PRG# 2050*/ into TORVA_MAT.REQUISICAO",
        "  (ANO_REQUISICAO, NUMERO_REQUISICAO, DATA, AUTORIZANTE, RETIRANTE, SOLICITANTE, ATENDIDA, "
        "DOCUMENTO,",
        "   CODIGO_CTE, TIPO_REQUISICAO, USO_INTERNO, CODIGO_FUNCIONARIO, OBSERVACOES, "
        "CODIGO_TIPO_MOVIMENTACAO,",
        "   DATA_ALTERACAO, USUARIO_ALTERACAO, CODIGO_EMPRESA, SEQUENCIAL_ORDEM_SERVICO, ID_TABELA_PCP, "
        "AUTOMATICO,",
        "   DOCUMENTO_INTEGRACAO)",
        "values",
        "  (:ANO_REQUISICAO, :NUMERO_REQUISICAO, :DATA, :AUTORIZANTE, :RETIRANTE, :SOLICITANTE, :ATENDIDA, "
        ":DOCUMENTO,",
        "   :CODIGO_CTE, DECODE(:TIPO_REQUISICAO,NULL,'A',:TIPO_REQUISICAO), :USO_INTERNO, "
        ":CODIGO_FUNCIONARIO, "
        ":OBSERVACOES,",
        "   :CODIGO_TIPO_MOVIMENTACAO, :DATA_ALTERACAO, :USUARIO_ALTERACAO, :CODIGO_EMPRESA, "
        ":SEQUENCIAL_ORDEM_SERVICO,",
        "   :ID_TABELA_PCP, :AUTOMATICO, :DOCUMENTO_INTEGRACAO)",
    });
    sql.deleteSql = linesOf({
        "delete /*PRG# 2050*/ from TORVA_MAT.REQUISICAO",
        "where",
        "  ANO_REQUISICAO = :OLD_ANO_REQUISICAO and",
        "  NUMERO_REQUISICAO = :OLD_NUMERO_REQUISICAO",
    });
    return sql;
}

// Lists the items of the requisition :ANO/:NUMERO. Material, warehouse, unit and header are inner
// joins, so an item whose row in any of these is missing is not listed. Commitment, cost object
// and asset are outer joins. The quoted aliases are the field names `MaterialRules` reads and
// writes. VALOR_SAIDA counts a zero QUANTIDADE_RETIRADA as 1: a unit value of 2.5 with quantity 0
// shows 2.5. ENDERECO_ALMOXARIFADO is the largest address description among the stock records of
// the item's material and warehouse.
QStringList itemRequisicaoSelectSql() {
    return linesOf({
        "SELECT * FROM(",
        "SELECT /*PRG# 2051*/ I.ANO_REQUISICAO, I.NUMERO_REQUISICAO, I.CODIGO_MATERIAL, "
        "I.CODIGO_ALMOXARIFADO,",
        "       I.QUANTIDADE_DIGITADA_RET, I.CODIGO_UNIDADE_DIGITADA_RET, I.QUANTIDADE_RETIRADA,",
        "       I.QUANTIDADE_REQUISITADA, I.QUANTIDADE_APROVADA, I.CODIGO_OBJETO_CUSTO, I.CODIGO_EMPENHO, "
        "I.ID_BEM,",
        "       I.DATA_ATENDIMENTO, I.ANO_ORDEM_SERVICO, I.NUMERO_ORDEM_SERVICO, I.SEQUENCIAL_MATERIAL, "
        "I.CODIGO_CTE,",
        "       I.ORIGEM, I.VALOR_UNITARIO, I.CODIGO_LOCAL, I.REQUISICAO_VALOR,",
        "       M.NOME \"Nome Material\",",
        "       O.DESCRICAO \"Descrição Objeto Custo\",",
        "       A.NOME \"Descricao Almoxarifado\",",
        "       M.CODIGO_UNIDADE_MEDIDA,",
        "       U.DESCRICAO UNIDADE_MEDIDA,",
        "       E.DESCRICAO DESCRICAO_BEM,",
        "       E.CODIGO_BEM,",
        "       M.CODIGO_FAMILIA,",
        "       M.CODIGO_GRUPO,",
        "       R.CODIGO_EMPRESA,",
        "       P.DESCRICAO DESCRICAO_EMPENHO,",
        "       (I.VALOR_UNITARIO * decode(I.QUANTIDADE_RETIRADA, 0, 1, I.QUANTIDADE_RETIRADA)) VALOR_SAIDA,",
        "       (SELECT MAX(EA.DESCRICAO)",
        "          FROM TORVA_MAT.ESTOQUE ES, TORVA_MAT.ENDERECO_ALMOXARIFADO EA",
        "         WHERE EA.ID_ENDERECO_ALMOXARIFADO = ES.ID_ENDERECO_ALMOXARIFADO",
        "           AND ES.CODIGO_MATERIAL = I.CODIGO_MATERIAL",
        "           AND ES.CODIGO_ALMOXARIFADO = I.CODIGO_ALMOXARIFADO) ENDERECO_ALMOXARIFADO",
        "  FROM TORVA_MAT.ITEM_REQUISICAO I,",
        "       TORVA_MAT.REQUISICAO R,",
        "       TORVA_MAT.MATERIAL M,",
        "       TORVA_MAT.ALMOXARIFADO A,",
        "       TORVA_GER.EMPENHO P,",
        "       TORVA_GER.OBJETO_CUSTO O,",
        "       TORVA_MAT.UNIDADE_MEDIDA U,",
        "       TORVA_FIS.BEM E",
        " WHERE I.CODIGO_MATERIAL        = M.CODIGO_MATERIAL",
        "   AND I.CODIGO_ALMOXARIFADO    = A.CODIGO_ALMOXARIFADO",
        "   AND M.CODIGO_UNIDADE_MEDIDA  = U.CODIGO_UNIDADE_MEDIDA",
        "   AND I.ANO_REQUISICAO         = R.ANO_REQUISICAO",
        "   AND I.NUMERO_REQUISICAO      = R.NUMERO_REQUISICAO",
        "   AND I.CODIGO_OBJETO_CUSTO    = O.CODIGO_OBJETO_CUSTO(+)",
        "   AND I.CODIGO_EMPENHO         = P.CODIGO_EMPENHO(+)",
        "   AND I.ID_BEM                 = E.ID_BEM(+)",
        "   AND I.ANO_REQUISICAO        = :ANO",
        "   AND I.NUMERO_REQUISICAO     = :NUMERO",
        ")",
    });
}

// The row key is year, number and material, and the OLD_ values of that key locate the row, so
// changing an item's material updates the row stored under the old material. SEQUENCIAL_MATERIAL
// is set only by the insert. The modify writes null values as they are.
db::UpdateSql itemRequisicaoUpdateSql() {
    db::UpdateSql sql;
    sql.modifySql = linesOf({
        "update /*PRG# 2051*/  TORVA_MAT.ITEM_REQUISICAO",
        "set",
        "  ANO_REQUISICAO = :ANO_REQUISICAO,",
        "  NUMERO_REQUISICAO = :NUMERO_REQUISICAO,",
        "  CODIGO_MATERIAL = :CODIGO_MATERIAL,",
        "  CODIGO_CTE = :CODIGO_CTE,",
        "  ANO_ORDEM_SERVICO = :ANO_ORDEM_SERVICO,",
        "  NUMERO_ORDEM_SERVICO = :NUMERO_ORDEM_SERVICO,",
        "  CODIGO_OBJETO_CUSTO = :CODIGO_OBJETO_CUSTO,",
        "  QUANTIDADE_REQUISITADA = :QUANTIDADE_REQUISITADA,",
        "  QUANTIDADE_RETIRADA = :QUANTIDADE_RETIRADA,",
        "  DATA_ATENDIMENTO = :DATA_ATENDIMENTO,",
        "  ORIGEM = :ORIGEM,",
        "  QUANTIDADE_APROVADA = :QUANTIDADE_APROVADA,",
        "  CODIGO_ALMOXARIFADO = :CODIGO_ALMOXARIFADO,",
        "  QUANTIDADE_DIGITADA_RET = :QUANTIDADE_DIGITADA_RET,",
        "  CODIGO_UNIDADE_DIGITADA_RET = :CODIGO_UNIDADE_DIGITADA_RET,",
        "  ID_BEM = :ID_BEM,",
        "  CODIGO_EMPENHO = :CODIGO_EMPENHO",
        "where",
        "  ANO_REQUISICAO = :OLD_ANO_REQUISICAO and",
        "  NUMERO_REQUISICAO = :OLD_NUMERO_REQUISICAO and",
        "  CODIGO_MATERIAL = :OLD_CODIGO_MATERIAL",
    });
    // When inserted, a null ANO_ORDEM_SERVICO becomes the current year, null quantities become 0
    // and a null CODIGO_ALMOXARIFADO becomes 1.
    sql.insertSql = linesOf({
        "INSERT /*PRG# 2051*/ INTO TORVA_MAT.ITEM_REQUISICAO",
        "  (ANO_REQUISICAO, NUMERO_REQUISICAO, CODIGO_MATERIAL, CODIGO_CTE, ANO_ORDEM_SERVICO, "
        "NUMERO_ORDEM_SERVICO,",
        "   SEQUENCIAL_MATERIAL, CODIGO_OBJETO_CUSTO, QUANTIDADE_REQUISITADA, QUANTIDADE_RETIRADA, "
        "DATA_ATENDIMENTO,",
        "   ORIGEM, QUANTIDADE_APROVADA, CODIGO_ALMOXARIFADO, QUANTIDADE_DIGITADA_RET, "
        "CODIGO_UNIDADE_DIGITADA_RET,",
        "   ID_BEM, CODIGO_EMPENHO)",
        "values",
        "  (:ANO_REQUISICAO, :NUMERO_REQUISICAO, :CODIGO_MATERIAL, :CODIGO_CTE,",
        "   DECODE(:ANO_ORDEM_SERVICO,NULL,(TO_NUMBER(TO_CHAR(SYSDATE,'YYYY')) ),:ANO_ORDEM_SERVICO),",
        "   :NUMERO_ORDEM_SERVICO, :SEQUENCIAL_MATERIAL, :CODIGO_OBJETO_CUSTO,",
        "   DECODE(:QUANTIDADE_REQUISITADA,NULL,0,:QUANTIDADE_REQUISITADA),",
        "   DECODE(:QUANTIDADE_RETIRADA,NULL,0,:QUANTIDADE_RETIRADA), :DATA_ATENDIMENTO, :ORIGEM,",
        "   DECODE(:QUANTIDADE_APROVADA,NULL,0,:QUANTIDADE_APROVADA),",
        "   DECODE(:CODIGO_ALMOXARIFADO,NULL,1,:CODIGO_ALMOXARIFADO), :QUANTIDADE_DIGITADA_RET,",
        "   :CODIGO_UNIDADE_DIGITADA_RET, :ID_BEM, :CODIGO_EMPENHO)",
    });
    sql.deleteSql = linesOf({
        "delete /*PRG# 2051*/ from TORVA_MAT.ITEM_REQUISICAO",
        "where",
        "  ANO_REQUISICAO = :OLD_ANO_REQUISICAO and",
        "  NUMERO_REQUISICAO = :OLD_NUMERO_REQUISICAO and",
        "  CODIGO_MATERIAL = :OLD_CODIGO_MATERIAL",
    });
    return sql;
}

void configureRequisicao(db::Dataset& dataset, db::UpdateSql& updates) {
    // `updates` is filled before it is attached to the dataset.
    updates = requisicaoUpdateSql();
    dataset.setObjectName(QStringLiteral("Q_Requisicao"));
    dataset.setSql(requisicaoSelectSql());
    // Until the caller changes these parameters, the dataset lists only the unserved requisitions
    // of company 0.
    dataset.paramByName(QStringLiteral("ATENDIDA")).setAsString(QStringLiteral("N"));
    dataset.paramByName(QStringLiteral("NAO_ATENDIDA")).setAsString(QStringLiteral("S"));
    dataset.paramByName(QStringLiteral("CODIGO_EMPRESA")).setAsFloat(0);
    dataset.setCachedUpdates(true);
    dataset.setUpdateObject(&updates);
}

void configureItemRequisicao(db::Dataset& dataset, db::UpdateSql& updates) {
    updates = itemRequisicaoUpdateSql();
    dataset.setObjectName(QStringLiteral("Q_Item_Requisicao"));
    dataset.setSql(itemRequisicaoSelectSql());
    // Until the caller sets :ANO and :NUMERO, the dataset selects the items of requisition 0/0.
    dataset.paramByName(QStringLiteral("ANO")).setAsFloat(0);
    dataset.paramByName(QStringLiteral("NUMERO")).setAsFloat(0);
    dataset.setCachedUpdates(true);
    dataset.setUpdateObject(&updates);
}

} // namespace requisition
