// Online accounting: the inconsistencies a refused item leaves and the package that records and clears them.

#include "HostSession.h"
#include "RoutineQuery.h"
#include "Routines.h"

namespace hostdb {

namespace {

// What is closed for accounting about an item: its header's company, the commitment and the account.
const char* const kClosedCharges =
    "SELECT (SELECT CODIGO_EMPRESA FROM TORVA_MAT__REQUISICAO WHERE ANO_REQUISICAO = ?1 AND "
    "NUMERO_REQUISICAO = ?2),"
    " (SELECT DESCRICAO FROM TORVA_GER__EMPENHO WHERE CODIGO_EMPENHO = ?3 AND BLOQUEIO_CONTABIL = 1),"
    " (SELECT DESCRICAO FROM TORVA_FIS__CONTA_CONTABIL WHERE CONTA = ?3 AND BLOQUEIO_CONTABIL = 1 LIMIT 1)";

const char* const kInsertInconsistency =
    "INSERT INTO TORVA_FIS__INCONSISTENCIA_CONTABILIZACAO (CODIGO_EMPRESA, DATA, CHAVE, ESPECIE, DOCUMENTO, "
    "DESCRICAO_ERRO, USUARIO) VALUES (?1, ?2, ?3, ?4, ?5, ?6, ?7)";

const char* const kDeleteSessionInconsistencies =
    "DELETE FROM TORVA_FIS__INCONSISTENCIA_CONTABILIZACAO WHERE USUARIO = ?1";

// HOSTDB_CTB_PENDENTE(year, number, material, commitment): called by the item triggers just before they
// refuse an item charged to a closed commitment or account; keeps one inconsistency per closed charge in the
// session.
void ctbPendente(sqlite3_context* c, int, sqlite3_value** v) {
    sqlite3_result_null(c);
    guarded(c, [&] {
        HostSession* session = sessionOf(c);
        RoutineQuery q(sqlite3_context_db_handle(c), kClosedCharges);
        q.bind(1, v[0]).bind(2, v[1]).bind(3, v[3]);
        if (!q.next())
            return;
        const qint64 year = sqlite3_value_int64(v[0]);
        const qint64 number = sqlite3_value_int64(v[1]);
        const qint64 material = sqlite3_value_int64(v[2]);
        const qint64 charge = sqlite3_value_int64(v[3]);
        PendingInconsistency base;
        base.company = q.isNull(0) ? session->company : static_cast<int>(q.number(0));
        base.date = session->sysdate();
        base.key = number;
        base.kind = QStringLiteral("REQ");
        base.document = QStringLiteral("%1/%2").arg(year).arg(number);
        QStringList reasons;
        if (!q.isNull(1))
            reasons << QStringLiteral("Empenho %1 - %2 encerrado para a contabilização")
                           .arg(charge)
                           .arg(q.text(1));
        if (!q.isNull(2))
            reasons << QStringLiteral("Conta contábil %1 - %2 bloqueada para lançamentos")
                           .arg(charge)
                           .arg(q.text(2));
        for (const QString& reason : reasons) {
            PendingInconsistency entry = base;
            entry.description = QStringLiteral("Requisição %1, material %2: %3.")
                                    .arg(base.document)
                                    .arg(material)
                                    .arg(reason);
            session->pendingInconsistencies.append(entry);
        }
    });
}

// TORVA_FIS.PKG_INCONSISTENCIA_CONTABIL.GRAVA_INCONSISTENCIA: writes the session's pending inconsistencies
// into TORVA_FIS.INCONSISTENCIA_CONTABILIZACAO and forgets them.
void gravaInconsistencia(sqlite3_context* c, int, sqlite3_value**) {
    guarded(c, [&] {
        HostSession* session = sessionOf(c);
        for (const PendingInconsistency& entry : session->pendingInconsistencies) {
            RoutineQuery q(sqlite3_context_db_handle(c), kInsertInconsistency);
            q.bind(1, double(entry.company)).bind(2, entry.date).bind(3, double(entry.key));
            q.bind(4, entry.kind).bind(5, entry.document).bind(6, entry.description).bind(7, session->user);
            q.run();
        }
        session->pendingInconsistencies.clear();
        sqlite3_result_null(c);
    });
}

// TORVA_FIS.PKG_INCONSISTENCIA_CONTABIL.ZERA_INCONSISTENCIA: forgets the pending inconsistencies and deletes
// the rows this session user recorded.
void zeraInconsistencia(sqlite3_context* c, int, sqlite3_value**) {
    guarded(c, [&] {
        HostSession* session = sessionOf(c);
        session->pendingInconsistencies.clear();
        RoutineQuery q(sqlite3_context_db_handle(c), kDeleteSessionInconsistencies);
        q.bind(1, session->user).run();
        sqlite3_result_null(c);
    });
}

} // namespace

void registerAccountingRoutines(sqlite3* db, HostSession* session) {
    defineFunction(db, "HOSTDB_CTB_PENDENTE", 4, ctbPendente, session);
    defineFunction(db, "TORVA_FIS__PKG_INCONSISTENCIA_CONTABIL__GRAVA_INCONSISTENCIA", 0, gravaInconsistencia,
                   session);
    defineFunction(db, "TORVA_FIS__PKG_INCONSISTENCIA_CONTABIL__ZERA_INCONSISTENCIA", 0, zeraInconsistencia,
                   session);
}

} // namespace hostdb
