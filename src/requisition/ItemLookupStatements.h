#pragma once
// Statements of the item window's lookups, as pure builders. Codes taken from the item and the
// header (material, company, requester, commitment) are written in as number literals; the search
// word is the parameter :WordSearch.

#include <QStringList>

namespace requisition {

/// Stock materials the session user may requisition whose latest block entry is not 'B'.
QStringList materialLookupSql();
/// Warehouses with an active stock record of the material, and the company's central warehouses
/// that have one.
QStringList almoxarifadoLookupSql(double codigoMaterial, double codigoEmpresa);
/// Active fleet vehicles (with plate) and industrial objects, by description.
QStringList bemLookupSql();

/// What the cost-object lookup depends on besides its switches.
struct ObjetoCustoLookupValues {
    double codigoFuncionario = 0; ///< the requester of the header
    double codigoEmpresa = 0;     ///< the header's company
    double codigoMaterial = 0;    ///< the item's material
    double codigoEmpenho = 0;     ///< the item's commitment
};
/// Active cost objects assigned to the requester (with payroll in use, to the requester's person in
/// the company); under the unified chart narrowed by :codigo_conta_contabil when the account has
/// several linked, otherwise to the item's commitment for the material's group.
QStringList objetoCustoLookupSql(bool folhaPagamento, bool planoContasUnificado, bool variosObjetosCusto,
                                 const ObjetoCustoLookupValues& values);
/// Units of the material :codigo_material: its stock unit, its product units and equivalent units.
QStringList unidadeLookupSql();
/// `Q_Bloqueado`: block status ("B" blocked) of the material :CODIGO_MATERIAL as BLOQUEADO.
QStringList bloqueadoSql();

} // namespace requisition
