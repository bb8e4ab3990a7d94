#include "Schema.h"

#include <sqlite3.h>

#include <QRegularExpression>

#include <iterator>
#include <stdexcept>

namespace hostdb {

namespace {

// Tables first, then views; every statement may run again on an existing database.
constexpr const char* kTables[] = {
    // Oracle's one-row table, for statements that keep "FROM DUAL".
    "CREATE TABLE IF NOT EXISTS DUAL (DUMMY VARCHAR2(1))",
    "INSERT INTO main.DUAL (DUMMY) SELECT 'X' WHERE NOT EXISTS (SELECT 1 FROM main.DUAL)",
    // Sequences: the dialect's NEXTVAL reads and advances these rows.
    "CREATE TABLE IF NOT EXISTS ORA_SEQUENCES (SEQUENCE_NAME TEXT PRIMARY KEY, LAST_NUMBER INTEGER, "
    "INCREMENT_BY INTEGER)",
    "INSERT OR IGNORE INTO ORA_SEQUENCES VALUES ('TORVA_MAT.SQ_NUMERO_REQUISICAO', 0, 1)",

    // TORVA: configuration, host session parameters, company visibility per user.
    "CREATE TABLE IF NOT EXISTS TORVA__CONFIG_TORVA (ID NUMBER PRIMARY KEY, PLANO_CONTAS_UNIFICADO "
    "NUMBER(1), "
    "UTILIZA_FOLHA_PAGAMENTO NUMBER(1), NOME_SISTEMA VARCHAR2(60), VERSAO VARCHAR2(20))",
    "INSERT INTO TORVA__CONFIG_TORVA (ID, PLANO_CONTAS_UNIFICADO, UTILIZA_FOLHA_PAGAMENTO, NOME_SISTEMA, "
    "VERSAO) "
    "SELECT 1, 0, 0, 'TORVA - Sistemas Corporativos', '6.0' WHERE NOT EXISTS (SELECT 1 FROM "
    "TORVA__CONFIG_TORVA)",
    "CREATE TABLE IF NOT EXISTS TORVA__TORVA_SESSION (NAME VARCHAR2(100), C_VALUE VARCHAR2(4000), N_VALUE "
    "NUMBER)",
    "CREATE TABLE IF NOT EXISTS TORVA__USUARIO_EMPRESA (USUARIO VARCHAR2(30), CODIGO_EMPRESA NUMBER, "
    "PRIMARY KEY (USUARIO, CODIGO_EMPRESA))",

    // TORVA_FIS: companies, branches, assets, chart of accounts, accounting inconsistencies.
    "CREATE TABLE IF NOT EXISTS TORVA_FIS__EMPRESA (CODIGO_EMPRESA NUMBER PRIMARY KEY, RAZAO_SOCIAL "
    "VARCHAR2(100) NOT NULL, NOME_FANTASIA VARCHAR2(60), CNPJ VARCHAR2(18), CIDADE VARCHAR2(60), UF CHAR(2), "
    "LOGOTIPO BLOB)",
    // A row says CODIGO_EMPRESA_FILIAL is a branch of CODIGO_EMPRESA.
    "CREATE TABLE IF NOT EXISTS TORVA_FIS__FILIAL (CODIGO_EMPRESA NUMBER, CODIGO_EMPRESA_FILIAL NUMBER, "
    "PRIMARY KEY (CODIGO_EMPRESA, CODIGO_EMPRESA_FILIAL))",
    "CREATE TABLE IF NOT EXISTS TORVA_FIS__BEM (ID_BEM NUMBER PRIMARY KEY, CODIGO_BEM NUMBER, DESCRICAO "
    "VARCHAR2(100), CODIGO_EMPRESA NUMBER, CODIGO_OBJETO_CUSTO NUMBER, DATA_AQUISICAO DATE)",
    "CREATE INDEX IF NOT EXISTS TORVA_FIS__BEM_CODIGO ON TORVA_FIS__BEM (CODIGO_BEM)",
    // BLOQUEIO_CONTABIL = 1: the account is closed for online accounting (items charged to it fail).
    "CREATE TABLE IF NOT EXISTS TORVA_FIS__CONTA_CONTABIL (CODIGO_CONTA_CONTABIL NUMBER PRIMARY KEY, "
    "CODIGO_EMPRESA NUMBER, CONTA NUMBER, DESCRICAO VARCHAR2(100), CODIGO_CONTA_CONTABIL_PAI NUMBER, "
    "POSSUI_CENTRO_CUSTO NUMBER(1), BLOQUEIO_CONTABIL NUMBER(1))",
    "CREATE INDEX IF NOT EXISTS TORVA_FIS__CONTA_CONTABIL_CONTA ON TORVA_FIS__CONTA_CONTABIL (CONTA)",
    "CREATE INDEX IF NOT EXISTS TORVA_FIS__CONTA_CONTABIL_PAI ON TORVA_FIS__CONTA_CONTABIL "
    "(CODIGO_CONTA_CONTABIL_PAI)",
    "CREATE TABLE IF NOT EXISTS TORVA_FIS__CONTA_CONTABIL_OBJETO_CUSTO (CODIGO_CONTA_CONTABIL NUMBER, "
    "CODIGO_OBJETO_CUSTO NUMBER, PERCENTUAL NUMBER(5,2), PRIMARY KEY (CODIGO_CONTA_CONTABIL, "
    "CODIGO_OBJETO_CUSTO))",
    "CREATE TABLE IF NOT EXISTS TORVA_FIS__INCONSISTENCIA_CONTABILIZACAO (CODIGO_EMPRESA NUMBER, DATA DATE, "
    "CHAVE NUMBER, ESPECIE VARCHAR2(10), DOCUMENTO VARCHAR2(30), DESCRICAO_ERRO VARCHAR2(4000), "
    "USUARIO VARCHAR2(30))",

    // TORVA_GER: cost objects and commitments.
    "CREATE TABLE IF NOT EXISTS TORVA_GER__OBJETO_CUSTO (CODIGO_OBJETO_CUSTO NUMBER PRIMARY KEY, DESCRICAO "
    "VARCHAR2(100), ATIVO NUMBER(1), CODIGO_EMPRESA NUMBER)",
    // BLOQUEIO_CONTABIL = 1: the commitment is closed for online accounting.
    "CREATE TABLE IF NOT EXISTS TORVA_GER__EMPENHO (CODIGO_EMPENHO NUMBER PRIMARY KEY, DESCRICAO "
    "VARCHAR2(100), "
    "ATIVO NUMBER(1), TIPO_EMPENHO_FINANCEIRO NUMBER(1), BLOQUEIO_CONTABIL NUMBER(1))",
    "CREATE TABLE IF NOT EXISTS TORVA_GER__OBJETO_CUSTO_FUNCIONARIO (CODIGO_OBJETO_CUSTO NUMBER, "
    "CODIGO_FUNCIONARIO NUMBER, PRIMARY KEY (CODIGO_OBJETO_CUSTO, CODIGO_FUNCIONARIO))",

    // TORVA_RH: employee records; ID_ENTIDADE is the person (one record per company employed in).
    "CREATE TABLE IF NOT EXISTS TORVA_RH__FUNCIONARIO (CODIGO_FUNCIONARIO NUMBER PRIMARY KEY, NOME "
    "VARCHAR2(100), USERNAME VARCHAR2(30), CODIGO_OBJETO_CUSTO NUMBER, CODIGO_EMPRESA NUMBER, ID_ENTIDADE "
    "NUMBER, PERMITE_ALTERAR_REQUISICAO NUMBER(1), EXCLUIR_REQUISICAO NUMBER(1), DATA_ADMISSAO DATE)",
    "CREATE INDEX IF NOT EXISTS TORVA_RH__FUNCIONARIO_USERNAME ON TORVA_RH__FUNCIONARIO (USERNAME)",
    "CREATE INDEX IF NOT EXISTS TORVA_RH__FUNCIONARIO_ENTIDADE ON TORVA_RH__FUNCIONARIO (ID_ENTIDADE)",

    // TORVA_MAT: materials, units, groups, warehouses, stock, requisitions.
    "CREATE TABLE IF NOT EXISTS TORVA_MAT__UNIDADE_MEDIDA (CODIGO_UNIDADE_MEDIDA VARCHAR2(6) PRIMARY KEY, "
    "DESCRICAO VARCHAR2(40))",
    "CREATE TABLE IF NOT EXISTS TORVA_MAT__FAMILIA (CODIGO_FAMILIA NUMBER PRIMARY KEY, DESCRICAO "
    "VARCHAR2(60))",
    // A group belongs to a family; it names its own commitment or allows every consumption heading.
    "CREATE TABLE IF NOT EXISTS TORVA_MAT__GRUPO (CODIGO_FAMILIA NUMBER, CODIGO_GRUPO NUMBER, DESCRICAO "
    "VARCHAR2(60), CODIGO_EMPENHO NUMBER, PERMITE_TODAS_CONTAS_CONSUMO NUMBER(1), "
    "PRIMARY KEY (CODIGO_FAMILIA, CODIGO_GRUPO))",
    "CREATE TABLE IF NOT EXISTS TORVA_MAT__IDENTIFICACAO (CODIGO_IDENTIFICACAO NUMBER PRIMARY KEY, DESCRICAO "
    "VARCHAR2(30))",
    "CREATE TABLE IF NOT EXISTS TORVA_MAT__MATERIAL (CODIGO_MATERIAL NUMBER PRIMARY KEY, NOME VARCHAR2(120), "
    "CODIGO_UNIDADE_MEDIDA VARCHAR2(6), CODIGO_FAMILIA NUMBER, CODIGO_GRUPO NUMBER, TIPO_MATERIAL CHAR(1), "
    "CODIGO_ALMOXARIFADO NUMBER, ESTOQUE_MINIMO NUMBER(15,3), ESTOQUE_MAXIMO NUMBER(15,3), XYZ CHAR(1), "
    "CODIGO_IDENTIFICACAO NUMBER, PERIODO_UTILIZACAO NUMBER, PERMITE_ESTOQUE_NEGATIVO NUMBER(1))",
    "CREATE INDEX IF NOT EXISTS TORVA_MAT__MATERIAL_GRUPO ON TORVA_MAT__MATERIAL (CODIGO_FAMILIA, "
    "CODIGO_GRUPO)",
    // Further units of a material: quantity in that unit times FATOR_CONVERSAO gives the stock unit.
    "CREATE TABLE IF NOT EXISTS TORVA_MAT__UNIDADE_EQUIVALENTE (CODIGO_MATERIAL NUMBER, "
    "CODIGO_UNIDADE_MEDIDA "
    "VARCHAR2(6), FATOR_CONVERSAO NUMBER(15,6), PRIMARY KEY (CODIGO_MATERIAL, CODIGO_UNIDADE_MEDIDA))",
    "CREATE TABLE IF NOT EXISTS TORVA_MAT__ALMOXARIFADO (CODIGO_ALMOXARIFADO NUMBER PRIMARY KEY, NOME "
    "VARCHAR2(60), CODIGO_EMPRESA NUMBER, CENTRAL NUMBER(1), ATIVO NUMBER(1))",
    "CREATE TABLE IF NOT EXISTS TORVA_MAT__ENDERECO_ALMOXARIFADO (ID_ENDERECO_ALMOXARIFADO NUMBER PRIMARY "
    "KEY, "
    "CODIGO_ALMOXARIFADO NUMBER, DESCRICAO VARCHAR2(60))",
    // A material's registration in a warehouse; the balance itself is the sum of its movements.
    "CREATE TABLE IF NOT EXISTS TORVA_MAT__ESTOQUE (CODIGO_MATERIAL NUMBER, CODIGO_ALMOXARIFADO NUMBER, "
    "ATIVO "
    "NUMBER(1), ID_ENDERECO_ALMOXARIFADO NUMBER, PRIMARY KEY (CODIGO_MATERIAL, CODIGO_ALMOXARIFADO))",
    "CREATE INDEX IF NOT EXISTS TORVA_MAT__ESTOQUE_ALMOXARIFADO ON TORVA_MAT__ESTOQUE (CODIGO_ALMOXARIFADO)",
    // Stock ledger of everything but requisitions: signed quantities with their unit cost; ORIGEM 'INI'
    // opening
    // balance, 'ENT' receipt, 'AJU' inventory adjustment. Requisition items are issues in their own right:
    // the
    // physical balance is this ledger less the items' withdrawn quantities.
    "CREATE TABLE IF NOT EXISTS TORVA_MAT__MOVIMENTO_ESTOQUE (CODIGO_MATERIAL NUMBER, CODIGO_ALMOXARIFADO "
    "NUMBER, "
    "DATA DATE, QUANTIDADE NUMBER(15,3), VALOR_UNITARIO NUMBER(15,4), ORIGEM VARCHAR2(3))",
    "CREATE INDEX IF NOT EXISTS TORVA_MAT__MOVIMENTO_ESTOQUE_SALDO ON TORVA_MAT__MOVIMENTO_ESTOQUE "
    "(CODIGO_MATERIAL, CODIGO_ALMOXARIFADO, DATA)",
    "CREATE TABLE IF NOT EXISTS TORVA_MAT__REQUISICAO_RESERVADO (ANO_REQUISICAO NUMBER, NUMERO_REQUISICAO "
    "NUMBER, "
    "CODIGO_MATERIAL NUMBER, CODIGO_ALMOXARIFADO NUMBER, QUANTIDADE NUMBER(15,3), DATA DATE)",
    "CREATE INDEX IF NOT EXISTS TORVA_MAT__REQUISICAO_RESERVADO_MAT ON TORVA_MAT__REQUISICAO_RESERVADO "
    "(CODIGO_MATERIAL, CODIGO_ALMOXARIFADO)",
    // TIPO 'B' blocks the material, 'D' unblocks it; the latest entry counts.
    "CREATE TABLE IF NOT EXISTS TORVA_MAT__HISTORICO_BLOQUEIO_MATERIAL (ID_HISTORICO_BLOQUEIO_MATERIAL "
    "NUMBER "
    "PRIMARY KEY, CODIGO_MATERIAL NUMBER, DATA DATE, TIPO CHAR(1), MOTIVO VARCHAR2(200), USUARIO "
    "VARCHAR2(30))",
    "CREATE INDEX IF NOT EXISTS TORVA_MAT__HISTORICO_BLOQUEIO_MAT ON TORVA_MAT__HISTORICO_BLOQUEIO_MATERIAL "
    "(CODIGO_MATERIAL, DATA)",
    "CREATE TABLE IF NOT EXISTS TORVA_MAT__GRUPO_USUARIO (CODIGO_FAMILIA NUMBER, CODIGO_GRUPO NUMBER, "
    "USUARIO "
    "VARCHAR2(30), AUTORIZA_REQUISICAO NUMBER(1), MANUTENCAO NUMBER(1), "
    "PRIMARY KEY (CODIGO_FAMILIA, CODIGO_GRUPO, USUARIO))",
    "CREATE TABLE IF NOT EXISTS TORVA_MAT__GRUPO_OBJETO_EMPENHO (CODIGO_FAMILIA NUMBER, CODIGO_GRUPO NUMBER, "
    "CODIGO_OBJETO_CUSTO NUMBER, CODIGO_EMPENHO NUMBER, "
    "PRIMARY KEY (CODIGO_FAMILIA, CODIGO_GRUPO, CODIGO_OBJETO_CUSTO, CODIGO_EMPENHO))",
    "CREATE TABLE IF NOT EXISTS TORVA_MAT__TIPO_MOVIMENTACAO (CODIGO_TIPO_MOVIMENTACAO NUMBER PRIMARY KEY, "
    "DESCRICAO VARCHAR2(60), OPERACAO CHAR(1), CLASSIFICACAO CHAR(1), INFORMAR_ORDEM_SERVICO NUMBER(1), "
    "ORDEM_SERVICO CHAR(1), INFORMAR_ORDEM_PRODUCAO NUMBER(1), INFORMAR_DOCUMENTO_INTEGRACAO NUMBER(1), "
    "REQUER_OBJETO_CUSTO NUMBER(1), INFORMAR_EQUIPAMENTO NUMBER(1))",
    // Last stock closing per company: requisitions dated up to it read as situation 'A' (closed).
    "CREATE TABLE IF NOT EXISTS TORVA_MAT__FECHAMENTO_ESTOQUE (CODIGO_EMPRESA NUMBER PRIMARY KEY, "
    "DATA_FECHAMENTO DATE)",
    "CREATE TABLE IF NOT EXISTS TORVA_MAT__REQUISICAO (ANO_REQUISICAO NUMBER(4) NOT NULL, NUMERO_REQUISICAO "
    "NUMBER NOT NULL, DATA DATE, AUTORIZANTE VARCHAR2(30), RETIRANTE VARCHAR2(30), SOLICITANTE VARCHAR2(60), "
    "ATENDIDA NUMBER(1), DOCUMENTO VARCHAR2(30), CODIGO_CTE NUMBER, TIPO_REQUISICAO CHAR(1), USO_INTERNO "
    "VARCHAR2(20), CODIGO_FUNCIONARIO NUMBER, CODIGO_TIPO_MOVIMENTACAO NUMBER, DATA_ALTERACAO DATE, "
    "USUARIO_ALTERACAO VARCHAR2(30), CODIGO_EMPRESA NUMBER, SEQUENCIAL_ORDEM_SERVICO NUMBER, ID_TABELA_PCP "
    "NUMBER, DOCUMENTO_INTEGRACAO VARCHAR2(30), OBSERVACOES VARCHAR2(2000), AUTOMATICO NUMBER(1), "
    "PRIMARY KEY (ANO_REQUISICAO, NUMERO_REQUISICAO))",
    // A company's requisitions newest first, as the list shows them, without sorting.
    "CREATE INDEX IF NOT EXISTS TORVA_MAT__REQUISICAO_EMPRESA ON TORVA_MAT__REQUISICAO (CODIGO_EMPRESA, "
    "ANO_REQUISICAO, NUMERO_REQUISICAO)",
    "CREATE TABLE IF NOT EXISTS TORVA_MAT__ITEM_REQUISICAO (ANO_REQUISICAO NUMBER(4) NOT NULL, "
    "NUMERO_REQUISICAO "
    "NUMBER NOT NULL, CODIGO_MATERIAL NUMBER NOT NULL, CODIGO_ALMOXARIFADO NUMBER, QUANTIDADE_DIGITADA_RET "
    "NUMBER(15,3), CODIGO_UNIDADE_DIGITADA_RET VARCHAR2(6), QUANTIDADE_RETIRADA NUMBER(15,3), "
    "QUANTIDADE_REQUISITADA NUMBER(15,3), QUANTIDADE_APROVADA NUMBER(15,3), CODIGO_OBJETO_CUSTO NUMBER, "
    "CODIGO_EMPENHO NUMBER, ID_BEM NUMBER, DATA_ATENDIMENTO DATE, ANO_ORDEM_SERVICO NUMBER(4), "
    "NUMERO_ORDEM_SERVICO NUMBER, SEQUENCIAL_MATERIAL NUMBER, CODIGO_CTE NUMBER, ORIGEM VARCHAR2(10), "
    "VALOR_UNITARIO NUMBER(15,4), CODIGO_LOCAL NUMBER, REQUISICAO_VALOR NUMBER(15,2), "
    "PRIMARY KEY (ANO_REQUISICAO, NUMERO_REQUISICAO, CODIGO_MATERIAL))",
    // Issues per material and warehouse, for the stock balance and the consumption.
    "CREATE INDEX IF NOT EXISTS TORVA_MAT__ITEM_REQUISICAO_ESTOQUE ON TORVA_MAT__ITEM_REQUISICAO "
    "(CODIGO_MATERIAL, CODIGO_ALMOXARIFADO, DATA_ATENDIMENTO)",

    // TORVA_VEN: sales products; a product unit of a material holds QUANTIDADE_CAIXA stock units.
    "CREATE TABLE IF NOT EXISTS TORVA_VEN__PRODUTO (CODIGO_PRODUTO NUMBER PRIMARY KEY, CODIGO_MATERIAL "
    "NUMBER, "
    "CODIGO_UNIDADE_MEDIDA VARCHAR2(6), QUANTIDADE_CAIXA NUMBER(15,3), DESCRICAO VARCHAR2(120))",
    "CREATE INDEX IF NOT EXISTS TORVA_VEN__PRODUTO_MATERIAL ON TORVA_VEN__PRODUTO (CODIGO_MATERIAL)",

    // TORVA_FRO: fleet vehicles ('A' active, 'I' inactive) and their work orders.
    "CREATE TABLE IF NOT EXISTS TORVA_FRO__EQUIPAMENTO (CODIGO_EQUIPAMENTO NUMBER PRIMARY KEY, DESCRICAO "
    "VARCHAR2(60), ID_BEM NUMBER, NUMERO_PLACA VARCHAR2(8), ATIVO_INATIVO CHAR(1), CODIGO_EMPRESA NUMBER)",
    "CREATE TABLE IF NOT EXISTS TORVA_FRO__ORDEM_SERVICO (SEQUENCIAL_ORDEM_SERVICO NUMBER PRIMARY KEY, "
    "CODIGO_EQUIPAMENTO NUMBER, CODIGO_EMPRESA NUMBER, DATA_ABERTURA DATE, DATA_ENCERRAMENTO DATE, "
    "DESCRICAO VARCHAR2(100))",

    // TORVA_MAN: industrial objects and maintenance work orders (the user types NUMERO_ORDEM_SERVICO).
    "CREATE TABLE IF NOT EXISTS TORVA_MAN__OBJETO_INDUSTRIA (ID_OBJETO_INDUSTRIA NUMBER PRIMARY KEY, ID_BEM "
    "NUMBER, DESCRICAO VARCHAR2(60), CODIGO_EMPRESA NUMBER)",
    "CREATE TABLE IF NOT EXISTS TORVA_MAN__ORDEM_SERVICO (SEQUENCIAL_ORDEM_SERVICO NUMBER PRIMARY KEY, "
    "NUMERO_ORDEM_SERVICO NUMBER, DESCRICAO_ORDEM_SERVICO VARCHAR2(100), CODIGO_EMPRESA NUMBER, "
    "DATA_ABERTURA "
    "DATE, DATA_ENCERRAMENTO DATE, ID_OBJETO_INDUSTRIA NUMBER)",
    "CREATE INDEX IF NOT EXISTS TORVA_MAN__ORDEM_SERVICO_NUMERO ON TORVA_MAN__ORDEM_SERVICO "
    "(NUMERO_ORDEM_SERVICO, CODIGO_EMPRESA)",

    // TORVA_PCP: production orders, with the product family the production search orders by.
    "CREATE TABLE IF NOT EXISTS TORVA_PCP__TABELA_PCP (ID_TABELA_PCP NUMBER PRIMARY KEY, DESCRICAO "
    "VARCHAR2(100), "
    "CODIGO_EMPRESA NUMBER, DATA_PROGRAMACAO DATE, SITUACAO CHAR(1), ID_FAMILIA NUMBER)",
};

constexpr const char* kViews[] = {
    // The header with the requester's name and its situation ('A' once the company's stock is closed for
    // its date, 'N' otherwise).
    "CREATE VIEW IF NOT EXISTS TORVA_MAT__V_REQUISICAO AS SELECT R.*, F.NOME AS FUNCIONARIO, "
    "CASE WHEN EXISTS (SELECT 1 FROM TORVA_MAT__FECHAMENTO_ESTOQUE FE WHERE FE.CODIGO_EMPRESA = "
    "R.CODIGO_EMPRESA "
    "AND date(R.DATA) <= date(FE.DATA_FECHAMENTO)) THEN 'A' ELSE 'N' END AS SITUACAO "
    "FROM TORVA_MAT__REQUISICAO R LEFT JOIN TORVA_RH__FUNCIONARIO F ON F.CODIGO_FUNCIONARIO = "
    "R.CODIGO_FUNCIONARIO",
    // Warehouses in use (inactive ones are left out).
    "CREATE VIEW IF NOT EXISTS TORVA_MAT__V_ALMOXARIFADO AS SELECT A.* FROM TORVA_MAT__ALMOXARIFADO A "
    "WHERE IFNULL(A.ATIVO, 1) = 1",
    "CREATE VIEW IF NOT EXISTS TORVA_MAT__V_MATERIAL AS SELECT M.* FROM TORVA_MAT__MATERIAL M",
};

// Item condition under which online accounting refuses it: its commitment or its account is closed.
#define CTB_CLOSED(ROW)                                                                                      \
    "EXISTS (SELECT 1 FROM TORVA_GER__EMPENHO E WHERE E.CODIGO_EMPENHO = " ROW ".CODIGO_EMPENHO "            \
    "AND E.BLOQUEIO_CONTABIL = 1) OR EXISTS (SELECT 1 FROM TORVA_FIS__CONTA_CONTABIL C WHERE C.CONTA = " ROW \
    ".CODIGO_EMPENHO AND C.BLOQUEIO_CONTABIL = 1)"

// The error text online accounting raises; the module recognises CTB_ONLINE in it.
#define CTB_RAISE                                                                                            \
    "SELECT RAISE(ABORT, 'ORA-20900: CTB_ONLINE - Contabilização on-line recusou a operação. "           \
    "Verifique as inconsistências contábeis.'); "

// Sets the item's unit cost: TORVA_MAT.CUSTO_MEDIO of its material at its header's date and company.
#define ITEM_COST_UPDATE                                                                                     \
    "UPDATE TORVA_MAT__ITEM_REQUISICAO SET VALOR_UNITARIO = (SELECT TORVA_MAT__CUSTO_MEDIO("                 \
    "NEW.CODIGO_MATERIAL, R.DATA, R.CODIGO_EMPRESA) FROM TORVA_MAT__REQUISICAO R WHERE R.ANO_REQUISICAO = "  \
    "NEW.ANO_REQUISICAO AND R.NUMERO_REQUISICAO = NEW.NUMERO_REQUISICAO) WHERE rowid = NEW.rowid; "

constexpr const char* kItemTriggers[] = {
    // Online accounting: remember the inconsistency in the session (the RAISE rolls the statement back),
    // then refuse.
    "CREATE TRIGGER IF NOT EXISTS TORVA_MAT__TRG_ITEM_REQUISICAO_CTB_I BEFORE INSERT ON "
    "TORVA_MAT__ITEM_REQUISICAO "
    "WHEN " CTB_CLOSED("NEW") " BEGIN SELECT HOSTDB_CTB_PENDENTE(NEW.ANO_REQUISICAO, NEW.NUMERO_REQUISICAO, "
                              "NEW.CODIGO_MATERIAL, NEW.CODIGO_EMPENHO); " CTB_RAISE "END",
    "CREATE TRIGGER IF NOT EXISTS TORVA_MAT__TRG_ITEM_REQUISICAO_CTB_U BEFORE UPDATE ON "
    "TORVA_MAT__ITEM_REQUISICAO "
    "WHEN " CTB_CLOSED("NEW") " BEGIN SELECT HOSTDB_CTB_PENDENTE(NEW.ANO_REQUISICAO, NEW.NUMERO_REQUISICAO, "
                              "NEW.CODIGO_MATERIAL, NEW.CODIGO_EMPENHO); " CTB_RAISE "END",
    // The unit cost the host records with an issue: the material's average cost on the requisition's date
    // for the requisition's company, filled when the item is stored without one and again when its
    // material changes (the module never writes it).
    "CREATE TRIGGER IF NOT EXISTS TORVA_MAT__TRG_ITEM_REQUISICAO_CUSTO_I AFTER INSERT ON "
    "TORVA_MAT__ITEM_REQUISICAO WHEN NEW.VALOR_UNITARIO IS NULL BEGIN " ITEM_COST_UPDATE "END",
    "CREATE TRIGGER IF NOT EXISTS TORVA_MAT__TRG_ITEM_REQUISICAO_CUSTO_U AFTER UPDATE OF CODIGO_MATERIAL ON "
    "TORVA_MAT__ITEM_REQUISICAO WHEN NEW.CODIGO_MATERIAL IS NOT OLD.CODIGO_MATERIAL BEGIN " ITEM_COST_UPDATE
    "END",
};

constexpr const char* kBulkLoadDrops[] = {
    "DROP TRIGGER IF EXISTS TORVA_MAT__TRG_ITEM_REQUISICAO_CTB_I",
    "DROP TRIGGER IF EXISTS TORVA_MAT__TRG_ITEM_REQUISICAO_CTB_U",
    "DROP TRIGGER IF EXISTS TORVA_MAT__TRG_ITEM_REQUISICAO_CUSTO_I",
    "DROP TRIGGER IF EXISTS TORVA_MAT__TRG_ITEM_REQUISICAO_CUSTO_U",
    "DROP INDEX IF EXISTS TORVA_MAT__REQUISICAO_EMPRESA",
    "DROP INDEX IF EXISTS TORVA_MAT__ITEM_REQUISICAO_ESTOQUE",
};

constexpr const char* kHeaderTriggers[] = {
    // A deleted header takes its items (so their stock returns) and its reservations with it.
    "CREATE TRIGGER IF NOT EXISTS TORVA_MAT__TRG_REQUISICAO_D AFTER DELETE ON TORVA_MAT__REQUISICAO BEGIN "
    "DELETE FROM TORVA_MAT__ITEM_REQUISICAO WHERE ANO_REQUISICAO = OLD.ANO_REQUISICAO AND NUMERO_REQUISICAO "
    "= "
    "OLD.NUMERO_REQUISICAO; DELETE FROM TORVA_MAT__REQUISICAO_RESERVADO WHERE ANO_REQUISICAO = "
    "OLD.ANO_REQUISICAO "
    "AND NUMERO_REQUISICAO = OLD.NUMERO_REQUISICAO; END",
};

} // namespace

const QStringList& schemaStatements() {
    static const QStringList all = [] {
        QStringList statements;
        const auto append = [&statements](const auto& part) {
            for (const char* statement : part)
                statements << QString::fromUtf8(statement);
        };
        append(kTables);
        append(kViews);
        append(kHeaderTriggers);
        append(kItemTriggers);
        return statements;
    }();
    return all;
}

const QStringList& bulkLoadDropStatements() {
    static const QStringList drops(std::begin(kBulkLoadDrops), std::end(kBulkLoadDrops));
    return drops;
}

void exec(sqlite3* db, const QString& sql) {
    char* error = nullptr;
    if (sqlite3_exec(db, sql.toUtf8().constData(), nullptr, nullptr, &error) != SQLITE_OK) {
        const QString message = QString::fromUtf8(error ? error : sqlite3_errmsg(db));
        sqlite3_free(error);
        throw std::runtime_error((message + QStringLiteral(" [") + sql.left(200) + ']').toStdString());
    }
}

namespace {

QStringList rowsOf(sqlite3* db, const QString& sql, int column) {
    QStringList values;
    sqlite3_stmt* statement = nullptr;
    if (sqlite3_prepare_v2(db, sql.toUtf8().constData(), -1, &statement, nullptr) != SQLITE_OK)
        throw std::runtime_error(sqlite3_errmsg(db));
    while (sqlite3_step(statement) == SQLITE_ROW)
        values << QString::fromUtf8(reinterpret_cast<const char*>(sqlite3_column_text(statement, column)));
    sqlite3_finalize(statement);
    return values;
}

// Oracle refuses a text longer than its column and a number with more digits than its column
// holds; SQLite takes both. Triggers on every table make the stand-in refuse them as Oracle does,
// through the dialect's ORA_CHECK_SIZE and ORA_CHECK_NUMBER.
void createSizeTriggers(sqlite3* db) {
    static const QRegularExpression sized(
        QStringLiteral(R"(^\s*(VARCHAR2|VARCHAR|CHAR|NUMBER)\s*\(\s*(\d+)\s*(?:,\s*(\d+)\s*)?\))"),
        QRegularExpression::CaseInsensitiveOption);
    const QStringList tables = rowsOf(
        db,
        QStringLiteral(
            "SELECT name FROM sqlite_master WHERE type = 'table' AND name LIKE '%\\_\\_%' ESCAPE '\\'"),
        0);
    for (const QString& table : tables) {
        const QString oracleTable = QString(table).replace(QStringLiteral("__"), QStringLiteral("."));
        const QString info = QStringLiteral("PRAGMA table_info(\"%1\")").arg(table);
        const QStringList names = rowsOf(db, info, 1);
        const QStringList types = rowsOf(db, info, 2);
        QStringList checks;
        QStringList checked;
        for (qsizetype i = 0; i < names.size(); ++i) {
            const QRegularExpressionMatch match = sized.match(types[i]);
            if (!match.hasMatch())
                continue;
            const QString column = QStringLiteral("NEW.\"%1\"").arg(names[i]);
            if (match.captured(1).compare(QLatin1String("NUMBER"), Qt::CaseInsensitive) == 0)
                checks << QStringLiteral("ORA_CHECK_NUMBER(%1, %2, %3)")
                              .arg(column, match.captured(2),
                                   match.captured(3).isEmpty() ? QStringLiteral("0") : match.captured(3));
            else
                checks << QStringLiteral("ORA_CHECK_SIZE(%1, %2, '%3.%4')")
                              .arg(column, match.captured(2), oracleTable, names[i]);
            checked << QStringLiteral("\"%1\"").arg(names[i]);
        }
        if (checks.isEmpty())
            continue;
        const QString body = QStringLiteral(" BEGIN SELECT %1; END").arg(checks.join(QStringLiteral(", ")));
        exec(db, QStringLiteral("CREATE TRIGGER IF NOT EXISTS \"%1__ORA_SIZE_I\" BEFORE INSERT ON \"%1\"")
                         .arg(table) +
                     body);
        exec(db,
             QStringLiteral("CREATE TRIGGER IF NOT EXISTS \"%1__ORA_SIZE_U\" BEFORE UPDATE OF %2 ON \"%1\"")
                     .arg(table, checked.join(QStringLiteral(", "))) +
                 body);
    }
}

} // namespace

void createSchema(sqlite3* db) {
    for (const QString& statement : schemaStatements())
        exec(db, statement);
    createSizeTriggers(db);
}

} // namespace hostdb
