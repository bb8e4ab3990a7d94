#pragma once
// The statements of the requisition header's search dialogs: requester, movement type, fleet work
// order, industrial maintenance work order and production order. The two orders of the company
// write the header's company (and the production order its date) into the text as literals.

#include <QDate>
#include <QStringList>

namespace requisition {

/// Requester search for TF_PesquisaGlobal: name and code of the employees, by :WordSearch.
QStringList solicitanteSearchSql();
/// Movement-type search for TF_PesquisaGlobal: the issue types of requisitions, by :wordsearch.
QStringList movimentacaoSearchSql();
/// Fleet work-order search for TF_PesquisaGlobal5: the open orders with their vehicle, newest first.
QStringList ordemServicoFrotasSearchSql();
/// Maintenance work-order search for TF_PesquisaGlobal5: the company's open orders, newest first.
QStringList ordemServicoManutencaoSearchSql(double codigoEmpresa);
/// Production-order search for TF_PesquisaGlobal5: the company's orders scheduled on the date and
/// not cancelled.
QStringList ordemProducaoSearchSql(double codigoEmpresa, const QDate& data);

} // namespace requisition
