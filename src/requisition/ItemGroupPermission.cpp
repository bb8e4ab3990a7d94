/*
 * Decides whether the connected database user may requisition a material, in two steps. The
 * caller's Q_Pesquisa is reopened on the material, and its current row supplies the group and
 * family. A scratch query then looks up that user's permission row for the group and family. The
 * answer is true only when such a row exists and its flag reads 1.
 */
#include "ItemGroupPermission.h"

#include "bridge/SharedRoutines.h"
#include "platform/db/Dataset.h"
#include "platform/db/ScratchQuery.h"

namespace requisition {

namespace {

// The permission row is keyed by group, family and user, all bound from outside, so the group and
// family must be known before this runs.
QStringList autorizaRequisicaoSql() {
    return {
        QStringLiteral("SELECT /*PRG# 2051*/  autoriza_requisicao FROM TORVA_MAT.Grupo_Usuario"),
        QStringLiteral("WHERE (codigo_grupo = :grupo AND codigo_familia = :familia AND usuario = :usuario )"),
    };
}

} // namespace

QStringList grupoFamiliaMaterialSql() {
    return {
        QStringLiteral("SELECT /*PRG# 2051*/  CODIGO_GRUPO, CODIGO_FAMILIA"),
        QStringLiteral("FROM TORVA_MAT.MATERIAL"),
        QStringLiteral("WHERE CODIGO_MATERIAL = :material"),
    };
}

bool autorizaRequisicaoGrupo(db::Dataset& Q_Pesquisa, qint64 material) {
    // The one-argument form asks with the local statement above.
    return autorizaRequisicaoGrupo(Q_Pesquisa, material, autorizaRequisicaoSql());
}

bool autorizaRequisicaoGrupo(db::Dataset& Q_Pesquisa, qint64 material, const QStringList& permissaoSql) {
    // Q_Pesquisa is closed first so that the new :material takes effect when it reopens; whatever
    // row it then stands on supplies the group and family bound below.
    Q_Pesquisa.close();
    Q_Pesquisa.paramByName(QStringLiteral("material")).setAsInteger(material);
    Q_Pesquisa.open();
    db::ScratchQuery permissao(db::kDataBaseAlias, permissaoSql);
    permissao.paramByName(QStringLiteral("grupo"))
        .setAsInteger(Q_Pesquisa.fieldByName(QStringLiteral("CODIGO_GRUPO")).asInteger());
    permissao.paramByName(QStringLiteral("familia"))
        .setAsInteger(Q_Pesquisa.fieldByName(QStringLiteral("CODIGO_FAMILIA")).asInteger());
    permissao.paramByName(QStringLiteral("usuario")).setAsString(bridge::UsuarioBanco());
    permissao.open();
    // An empty result is false before the flag is read; a row whose flag is 0 or 2 is false as
    // well.
    return !permissao.isEmpty() &&
           permissao.fieldByName(QStringLiteral("autoriza_requisicao")).asFloat() == 1;
}

} // namespace requisition
