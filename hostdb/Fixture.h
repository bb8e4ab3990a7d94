#pragma once
// The small, realistic host data set that tests start from, and the named codes in it.

#include <QSqlDatabase>
#include <QString>
#include <QStringList>

struct sqlite3;

namespace hostdb {

/// Codes of the fixture rows, for tests to refer to by meaning.
namespace fixture {
// Companies: 2 is a branch of 1; 3 has no central warehouse.
constexpr int matriz = 1, filial = 2, semCentral = 3;
// Warehouses: 1 central of 1, 2 maintenance of 1, 3 central of 2, 4 plain of 3, 5 inactive of 1.
constexpr int almoxCentral = 1, almoxManutencao = 2, almoxCentralFilial = 3, almoxIpe = 4, almoxInativo = 5;
// Materials: screw (UN; CX of 100 equivalent; PCT of 50 product unit), bearing (PC, group with its own
// commitment), paper (unblocked after a block), oil (negative stock allowed), grease (blocked; G = 0.001 KG),
// a service (type 'S').
constexpr int parafuso = 1001, rolamento = 1002, papel = 1003, oleo = 1004, graxa = 1005, servico = 1006;
// Employees: JSILVA (1 in company 1 and 2 in company 2: one person), MSOUZA (3), CARLOS without user (4).
constexpr int joao = 1, joaoFilial = 2, maria = 3, carlos = 4;
// Commitments (also account numbers): maintenance, spare parts, office, fuel, inactive, closed for
// accounting, and 31, the number of a branch (non-leaf) account.
constexpr int empManutencao = 3001, empPecas = 3002, empExpediente = 3003, empCombustivel = 3004,
              empInativo = 3005, empEncerrado = 3006, contaSintetica = 31;
// Movement types: consumption, fleet order, industrial order, production order, integration document,
// cost object required, asset required, wrong operation (entry), wrong classification (transfer).
constexpr int tmConsumo = 1, tmFrota = 2, tmIndustrial = 3, tmProducao = 4, tmIntegracao = 5,
              tmObjetoCusto = 6, tmBem = 7, tmEntrada = 8, tmTransferencia = 9;
// Opening balances: screw 500 in warehouse 1 (plus 300 received in June 2024), 200 in 3, 50 in 4.
// Reservations of the screw in warehouse 1: 120 by requisition 2024/900001, 30 by 2024/900002.
constexpr int reservaAno = 2024, reservaNumero1 = 900001, reservaNumero2 = 900002;
} // namespace fixture

/// The statements that insert the fixture rows (SQLite stand-in names).
QStringList fixtureStatements();

/// Inserts the fixture rows into a host database that has the schema.
void loadFixture(sqlite3* db);

/// A fresh host database (a file of its own in a temporary folder) with the fixture loaded and the session
/// user `user`; when the environment names a PostgreSQL server (TORVA_TEST_PG, a libpq connection string), a
/// fresh database on that server with the same schema and rows.
QSqlDatabase openFixture(const QString& connectionName, const QString& user = QStringLiteral("JSILVA"));

} // namespace hostdb
