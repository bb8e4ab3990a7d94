#pragma once
// The requisition header and item records as the module reads and writes them: the read
// statements of the list window's header dataset and of the detail window's item dataset, and
// the update objects that store their cached changes.

#include "platform/db/UpdateSql.h"

#include <QStringList>

namespace db {
class Dataset;
}

namespace requisition {

/// Read statement of the company list `Q_Empresa`: the companies the user may see, named
/// "(code) name" and ordered by that text.
QStringList empresaSelectSql();

/// Read statement of the header dataset `Q_Requisicao`: the manual requisitions of a company,
/// filtered by situation (parameters ATENDIDA and NAO_ATENDIDA, "S" or "N", and CODIGO_EMPRESA).
QStringList requisicaoSelectSql();
/// Modify, insert and delete statements of the header dataset.
db::UpdateSql requisicaoUpdateSql();

/// Read statement of the item dataset `Q_Item_Requisicao`: the items of the requisition given by
/// the parameters ANO and NUMERO.
QStringList itemRequisicaoSelectSql();
/// Modify, insert and delete statements of the item dataset.
db::UpdateSql itemRequisicaoUpdateSql();

/// Gives a dataset the header statement, its parameter types and cached updates through the
/// update object (which the caller owns and keeps alive as long as the dataset).
void configureRequisicao(db::Dataset& dataset, db::UpdateSql& updates);
/// Gives a dataset the item statement, its parameter types and cached updates through the update
/// object (owned by the caller).
void configureItemRequisicao(db::Dataset& dataset, db::UpdateSql& updates);

} // namespace requisition
