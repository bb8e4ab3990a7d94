#pragma once
// The values a new requisition item starts with: the header's key and date, and the requester's
// own cost object.

#include <QStringList>

namespace db {
class Dataset;
}

namespace requisition {

/// The cost object of an employee with its description.
QStringList objetoCustoFuncionarioSql(double codigoFuncionario);

/// Fills a freshly inserted item from the header: year, number, fulfilment date := the header's
/// date, and the requester's cost object with its description when the requester has one.
void preencheItemNovo(db::Dataset& item, const db::Dataset& header);

} // namespace requisition
