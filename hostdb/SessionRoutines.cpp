// Session routines: server clock and user, TORVA.PKG_TORVA state, company permission, error messages.

#include "ErrorMessage.h"
#include "HostSession.h"
#include "RoutineQuery.h"
#include "Routines.h"

namespace hostdb {

namespace {

int intArg(sqlite3_value* value) {
    return sqlite3_value_int(value);
}

// ORA_SYSDATE(): the server clock, local time shifted by the session's clock offset.
void oraSysdate(sqlite3_context* c, int, sqlite3_value**) {
    resultText(c, sessionOf(c)->sysdate());
}

// ORA_USER(): the session user, upper case.
void oraUser(sqlite3_context* c, int, sqlite3_value**) {
    resultText(c, sessionOf(c)->user);
}

// TORVA.SET_NLS_PARAMETERS: the session's language settings; SQLite has none, so it only counts the call.
void setNlsParameters(sqlite3_context* c, int, sqlite3_value**) {
    ++sessionOf(c)->nlsCalls;
    sqlite3_result_null(c);
}

// TORVA.PKG_TORVA.SET_EMPRESA(company): makes the company the session's current one.
void setEmpresa(sqlite3_context* c, int, sqlite3_value** v) {
    if (sqlite3_value_type(v[0]) != SQLITE_NULL)
        sessionOf(c)->company = sqlite3_value_int(v[0]);
    sqlite3_result_null(c);
}

// TORVA.PKG_TORVA.GET_EMPRESA: the session's current company.
void getEmpresa(sqlite3_context* c, int, sqlite3_value**) {
    sqlite3_result_int(c, sessionOf(c)->company);
}

// TORVA.PKG_TORVA.GET_NO_INSERT / GET_NO_UPDATE / GET_NO_DELETE: 1 forbids the operation in the session.
void getNoInsert(sqlite3_context* c, int, sqlite3_value**) {
    sqlite3_result_int(c, sessionOf(c)->noInsert);
}
void getNoUpdate(sqlite3_context* c, int, sqlite3_value**) {
    sqlite3_result_int(c, sessionOf(c)->noUpdate);
}
void getNoDelete(sqlite3_context* c, int, sqlite3_value**) {
    sqlite3_result_int(c, sessionOf(c)->noDelete);
}

// TORVA.PKG_TORVA.SET_NO_INSERT / SET_NO_UPDATE / SET_NO_DELETE(flag): set the flags (as the host's menu
// does).
void setNoInsert(sqlite3_context* c, int, sqlite3_value** v) {
    sessionOf(c)->noInsert = intArg(v[0]);
    sqlite3_result_null(c);
}
void setNoUpdate(sqlite3_context* c, int, sqlite3_value** v) {
    sessionOf(c)->noUpdate = intArg(v[0]);
    sqlite3_result_null(c);
}
void setNoDelete(sqlite3_context* c, int, sqlite3_value** v) {
    sessionOf(c)->noDelete = intArg(v[0]);
    sqlite3_result_null(c);
}

const char* const kPermissaoEmpresa =
    "SELECT 1 FROM TORVA__USUARIO_EMPRESA WHERE USUARIO = ?1 AND CODIGO_EMPRESA = ?2";

// TORVA.PERMISSAO_EMPRESA(company): 1 when the session user may see the company (TORVA.USUARIO_EMPRESA), else
// 0.
void permissaoEmpresa(sqlite3_context* c, int, sqlite3_value** v) {
    guarded(c, [&] {
        RoutineQuery q(sqlite3_context_db_handle(c), kPermissaoEmpresa);
        q.bind(1, sessionOf(c)->user).bind(2, v[0]);
        sqlite3_result_int(c, q.next() ? 1 : 0);
    });
}

// TORVA.PKG_ERRO.MENSAGEM_ERRO(raw): the message for the user (see userMessage).
void mensagemErro(sqlite3_context* c, int, sqlite3_value** v) {
    const auto* raw = reinterpret_cast<const char*>(sqlite3_value_text(v[0]));
    resultText(c, userMessage(QString::fromUtf8(raw ? raw : "")));
}

} // namespace

void registerSessionRoutines(sqlite3* db, HostSession* session) {
    struct Entry {
        const char* name;
        int arguments;
        void (*function)(sqlite3_context*, int, sqlite3_value**);
    };
    static const Entry entries[] = {
        {"ORA_SYSDATE", 0, oraSysdate},
        {"ORA_USER", 0, oraUser},
        {"TORVA__SET_NLS_PARAMETERS", 0, setNlsParameters},
        {"TORVA__PKG_TORVA__SET_EMPRESA", 1, setEmpresa},
        {"TORVA__PKG_TORVA__GET_EMPRESA", 0, getEmpresa},
        {"TORVA__PKG_TORVA__GET_NO_INSERT", 0, getNoInsert},
        {"TORVA__PKG_TORVA__GET_NO_UPDATE", 0, getNoUpdate},
        {"TORVA__PKG_TORVA__GET_NO_DELETE", 0, getNoDelete},
        {"TORVA__PKG_TORVA__SET_NO_INSERT", 1, setNoInsert},
        {"TORVA__PKG_TORVA__SET_NO_UPDATE", 1, setNoUpdate},
        {"TORVA__PKG_TORVA__SET_NO_DELETE", 1, setNoDelete},
        {"TORVA__PERMISSAO_EMPRESA", 1, permissaoEmpresa},
        {"TORVA__PKG_ERRO__MENSAGEM_ERRO", 1, mensagemErro},
    };
    for (const Entry& e : entries)
        defineFunction(db, e.name, e.arguments, e.function, session);
}

} // namespace hostdb
