#pragma once
// Whether the connected database user may requisition, change and delete items of a material's
// group and family: a row of TORVA_MAT.GRUPO_USUARIO whose AUTORIZA_REQUISICAO is 1.

#include <QStringList>

namespace db {
class Dataset;
}

namespace requisition {

/// Statement of the requisition window's Q_Pesquisa: the group and family of the material :material.
QStringList grupoFamiliaMaterialSql();

/// Reopens Q_Pesquisa on the material (its group and family, 0 when the material is unknown) and
/// asks for the user's permission on that group and family; false when there is no such row.
bool autorizaRequisicaoGrupo(db::Dataset& Q_Pesquisa, qint64 material);
/// The same, asked with the caller's own permission statement (binds :grupo, :familia, :usuario
/// and reads AUTORIZA_REQUISICAO).
bool autorizaRequisicaoGrupo(db::Dataset& Q_Pesquisa, qint64 material, const QStringList& permissaoSql);

} // namespace requisition
