/*
 * Reads the permission flag from the employee row whose USERNAME equals the session's database
 * user in upper case. A missing row, or any flag but 1, refuses.
 */
#include "ChangePermission.h"

#include "bridge/SharedRoutines.h"
#include "platform/db/ScratchQuery.h"

namespace requisition {

namespace {
QStringList permissionSql() {
    return {
        QStringLiteral("SELECT /*PRG# 2055*/ "),
        QStringLiteral("       R.PERMITE_ALTERAR_REQUISICAO FROM TORVA_RH.FUNCIONARIO R "),
        QStringLiteral(" WHERE R.USERNAME = UPPER(:username)"),
    };
}
} // namespace

bool permiteAlterarRequisicao() {
    db::ScratchQuery query(db::kDataBaseAlias, permissionSql());
    query.paramByName(QStringLiteral("username")).setAsString(bridge::UsuarioBanco());
    query.open();
    // Only the current (first) row of the result is read.
    return !query.isEmpty() && query.fieldByName(QStringLiteral("PERMITE_ALTERAR_REQUISICAO")).asFloat() == 1;
}

} // namespace requisition
