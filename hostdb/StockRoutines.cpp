// Stock, cost, unit and lookup routines: each runs one statement with the routine's arguments bound in order
// (?1, ?2, ...; arguments not passed stay null) and returns the first column of the first row.

#include "RoutineQuery.h"
#include "Routines.h"

namespace hostdb {

namespace {

struct SqlRoutine {
    const char* name;
    int arguments;
    const char* sql;
};

// Movements up to the end of the given day (a null date means today on the server clock).
#define UNTIL_DAY(ARG) "DATA < date(IFNULL(" ARG ", ORA_SYSDATE()), '+1 day')"

// Physical balance of material ?1 in warehouse ?2 at the end of day ARG: ledger less requisition items (an
// item without a date counts from the start).
#define PHYSICAL_BALANCE(ARG)                                                                                \
    "(SELECT IFNULL(SUM(QUANTIDADE), 0) FROM TORVA_MAT__MOVIMENTO_ESTOQUE"                                   \
    " WHERE CODIGO_MATERIAL = ?1 AND CODIGO_ALMOXARIFADO = ?2 AND " UNTIL_DAY(                               \
        ARG) ")"                                                                                             \
             " - (SELECT IFNULL(SUM(QUANTIDADE_RETIRADA), 0) FROM TORVA_MAT__ITEM_REQUISICAO"                \
             " WHERE CODIGO_MATERIAL = ?1 AND CODIGO_ALMOXARIFADO = ?2"                                      \
             " AND IFNULL(DATA_ATENDIMENTO, '') < date(IFNULL(" ARG ", ORA_SYSDATE()), '+1 day'))"

const SqlRoutine kRoutines[] = {
    // TORVA_MAT.PKG_CONTA_CORRENTE_ESTOQUE.QUANTIDADE_CONVERTIDA(material, quantity, unit): the quantity in
    // the
    // material's stock unit, through its own unit (1), a product unit (box quantity) or an equivalent unit
    // (conversion factor); null for a unit the material does not have.
    {"TORVA_MAT__PKG_CONTA_CORRENTE_ESTOQUE__QUANTIDADE_CONVERTIDA", 3,
     "SELECT ROUND(?2 * FATOR, 6) FROM ("
     " SELECT 1 AS FATOR, 1 AS ORDEM FROM TORVA_MAT__MATERIAL WHERE CODIGO_MATERIAL = ?1 AND "
     "CODIGO_UNIDADE_MEDIDA = ?3"
     " UNION ALL SELECT QUANTIDADE_CAIXA, 2 FROM TORVA_VEN__PRODUTO WHERE CODIGO_MATERIAL = ?1"
     " AND CODIGO_UNIDADE_MEDIDA = ?3"
     " UNION ALL SELECT FATOR_CONVERSAO, 3 FROM TORVA_MAT__UNIDADE_EQUIVALENTE WHERE CODIGO_MATERIAL = ?1"
     " AND CODIGO_UNIDADE_MEDIDA = ?3) ORDER BY ORDEM LIMIT 1"},
    // TORVA_MAT.ESTOQUE_ATUAL_ALMOXARIFADO(material, warehouse, date): physical balance at the end of that
    // day.
    {"TORVA_MAT__ESTOQUE_ATUAL_ALMOXARIFADO", 3, "SELECT " PHYSICAL_BALANCE("?3")},
    // TORVA_MAT.PKG_REQUISICAO_RESERVADO.SALDO_DISPONIVEL(material, warehouse, date [, year, number]):
    // what may still be issued without taking any day's balance below zero. The lowest physical balance
    // at the end of any day from the given day on (from the requisition's date when that is earlier:
    // its issue counts from its date) less the reservations, leaving out the given requisition's own.
    // An issue dated later has left every balance from its day on, so it is not available today either.
    {"TORVA_MAT__PKG_REQUISICAO_RESERVADO__SALDO_DISPONIVEL", 3,
     "WITH INICIO AS (SELECT date(IFNULL(MIN(date(IFNULL(?3, ORA_SYSDATE())),"
     " (SELECT date(DATA) FROM TORVA_MAT__REQUISICAO WHERE ANO_REQUISICAO = ?4 AND NUMERO_REQUISICAO = ?5)),"
     " IFNULL(?3, ORA_SYSDATE()))) AS DIA),"
     // Each later day's change of the balance: ledger movements less issues.
     " DEPOIS AS (SELECT date(M.DATA) AS DIA, M.QUANTIDADE AS Q FROM TORVA_MAT__MOVIMENTO_ESTOQUE M, INICIO I"
     " WHERE M.CODIGO_MATERIAL = ?1 AND M.CODIGO_ALMOXARIFADO = ?2 AND M.DATA >= date(I.DIA, '+1 day')"
     " UNION ALL SELECT date(R.DATA_ATENDIMENTO), -R.QUANTIDADE_RETIRADA FROM TORVA_MAT__ITEM_REQUISICAO R,"
     " INICIO I WHERE R.CODIGO_MATERIAL = ?1 AND R.CODIGO_ALMOXARIFADO = ?2"
     " AND R.DATA_ATENDIMENTO >= date(I.DIA, '+1 day')),"
     " ACUMULADO AS (SELECT SUM(Q) OVER (ORDER BY DIA) AS SALDO FROM (SELECT DIA, SUM(Q) AS Q FROM DEPOIS"
     " GROUP BY DIA))"
     " SELECT TORVA_MAT__ESTOQUE_ATUAL_ALMOXARIFADO(?1, ?2, (SELECT DIA FROM INICIO))"
     " + MIN(0, IFNULL((SELECT MIN(SALDO) FROM ACUMULADO), 0))"
     " - (SELECT IFNULL(SUM(QUANTIDADE), 0) FROM TORVA_MAT__REQUISICAO_RESERVADO"
     " WHERE CODIGO_MATERIAL = ?1 AND CODIGO_ALMOXARIFADO = ?2"
     " AND (?4 IS NULL OR NOT (ANO_REQUISICAO = ?4 AND NUMERO_REQUISICAO = ?5)))"},
    {"TORVA_MAT__PKG_REQUISICAO_RESERVADO__SALDO_DISPONIVEL", 5, nullptr}, // same statement, 5 arguments
    // TORVA_MAT.CUSTO_MEDIO(material, date, company): weighted average unit cost of the entries up to that
    // day
    // in the company's warehouses (company 0 or null: every company); 0 without entries.
    {"TORVA_MAT__CUSTO_MEDIO", 3,
     "SELECT IFNULL(ROUND(SUM(M.QUANTIDADE * M.VALOR_UNITARIO) / SUM(M.QUANTIDADE), 4), 0)"
     " FROM TORVA_MAT__MOVIMENTO_ESTOQUE M JOIN TORVA_MAT__ALMOXARIFADO A"
     " ON A.CODIGO_ALMOXARIFADO = M.CODIGO_ALMOXARIFADO"
     " WHERE M.CODIGO_MATERIAL = ?1 AND M.QUANTIDADE > 0 AND M.VALOR_UNITARIO IS NOT NULL"
     " AND (IFNULL(?3, 0) = 0 OR A.CODIGO_EMPRESA = ?3) AND M." UNTIL_DAY("?2")},
    // TORVA_MAT.CONSUMO_MEDIO(material, date): weekly average issued over the 12 weeks ending that day.
    {"TORVA_MAT__CONSUMO_MEDIO", 2,
     "SELECT ROUND(IFNULL(SUM(QUANTIDADE_RETIRADA), 0) / 12.0, 3) FROM TORVA_MAT__ITEM_REQUISICAO"
     " WHERE CODIGO_MATERIAL = ?1 AND DATA_ATENDIMENTO < date(IFNULL(?2, ORA_SYSDATE()), '+1 day')"
     " AND DATA_ATENDIMENTO >= date(IFNULL(?2, ORA_SYSDATE()), '-83 days')"},
    // TORVA_MAT.PERMITE_ESTOQUE_NEGATIVO(material): the material's flag (1 allows issuing beyond the
    // balance).
    {"TORVA_MAT__PERMITE_ESTOQUE_NEGATIVO", 1,
     "SELECT IFNULL((SELECT PERMITE_ESTOQUE_NEGATIVO FROM TORVA_MAT__MATERIAL WHERE CODIGO_MATERIAL = ?1), "
     "0)"},
    // TORVA.VERIFICA_BLOQUEIO(material, 'M'): type of the material's latest block entry ('B' blocked), else
    // 'D'.
    {"TORVA__VERIFICA_BLOQUEIO", 2,
     "SELECT IFNULL((SELECT TIPO FROM TORVA_MAT__HISTORICO_BLOQUEIO_MATERIAL WHERE ?2 = 'M' AND "
     "CODIGO_MATERIAL = ?1"
     " ORDER BY DATA DESC, ID_HISTORICO_BLOQUEIO_MATERIAL DESC LIMIT 1), 'D')"},
    // TORVA_FIS.PKG_CONTA_CONTABIL.POSSUI_FILHOS(account id): 1 when another account hangs under it, 0 for a
    // leaf.
    {"TORVA_FIS__PKG_CONTA_CONTABIL__POSSUI_FILHOS", 1,
     "SELECT EXISTS (SELECT 1 FROM TORVA_FIS__CONTA_CONTABIL WHERE CODIGO_CONTA_CONTABIL_PAI = ?1)"},
    // TORVA_FRO.DESCRICAO_EQUIPAMENTO(equipment): the vehicle's description; null when unknown.
    {"TORVA_FRO__DESCRICAO_EQUIPAMENTO", 1,
     "SELECT DESCRICAO FROM TORVA_FRO__EQUIPAMENTO WHERE CODIGO_EQUIPAMENTO = ?1"},
};

void runSqlRoutine(sqlite3_context* c, int argc, sqlite3_value** v) {
    const auto* routine = static_cast<const SqlRoutine*>(sqlite3_user_data(c));
    guarded(c, [&] {
        RoutineQuery q(sqlite3_context_db_handle(c), routine->sql);
        for (int i = 0; i < argc; ++i)
            q.bind(i + 1, v[i]);
        if (q.next())
            sqlite3_result_value(c, q.value(0));
        else
            sqlite3_result_null(c);
    });
}

} // namespace

void registerStockRoutines(sqlite3* db) {
    const SqlRoutine* previous = nullptr;
    for (const SqlRoutine& routine : kRoutines) {
        // An entry without SQL is another arity of the routine before it.
        const SqlRoutine* target = routine.sql ? &routine : previous;
        defineFunction(db, routine.name, routine.arguments, runSqlRoutine, const_cast<SqlRoutine*>(target));
        previous = target;
    }
}

} // namespace hostdb
