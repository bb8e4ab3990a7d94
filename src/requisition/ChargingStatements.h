#pragma once
// Statements of the commitment, cost-object and asset checks of a requisition item, as pure
// builders: the account of a commitment, the asset's cost object, the active commitment, the
// permitted commitments of a material (with parameters for the check, with the values written in
// for the lookup), the cost object of the requester and the asset.

#include <QStringList>

namespace requisition {

/// `Q_ContaContabil`: the account whose number is :codigo_empenho, of company :codigo_empresa or of
/// a company that has it among its branches, with its cost-object flag, how many cost objects are
/// linked to it and the one linked when there is exactly one.
QStringList contaContabilSql();
/// `Q_ObjCusto`: the cost object of the asset :ID_BEM.
QStringList objCustoSql();
/// Whether the commitment :codigo_empenho is active (`ativo`).
QStringList empenhoAtivoSql();

/// The permitted commitments of a material, one text: the parameter :material in its three places
/// and, under the unified chart of accounts, :codigo_empresa in its two.
QString empenhoPermitidoSql(bool planoContasUnificado);
/// The same text with the material and the company written in as number literals.
QString empenhoPermitidoSql(bool planoContasUnificado, double codigoMaterial, double codigoEmpresa);

/// Cost object :CODIGO_OBJETO_CUSTO, active and assigned to the requester :CODIGO_FUNCIONARIO (with
/// payroll in use, to any record of the requester's person in company :CODIGO_EMPRESA); under the
/// unified chart narrowed to the account :CODIGO_CONTA_CONTABIL when it has several linked,
/// otherwise to the commitment :codigo_empenho of the material :codigo_material.
QStringList objetoCustoFuncionarioSql(bool folhaPagamento, bool planoContasUnificado,
                                      bool variosObjetosCusto);

/// The asset :CODIGO_BEM as a fleet vehicle (with its plate and state) or an industrial object.
QStringList bemSql();

} // namespace requisition
