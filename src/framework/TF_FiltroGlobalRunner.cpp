/*
 * Copies the request into a fresh TF_FiltroGlobal, runs it and returns the statement, criterion,
 * ordering and the dataset's parameters as they were when the run started.
 */
#include "TF_FiltroGlobalRunner.h"

#include "TF_FiltroGlobal.h"

FilterResult runFiltroGlobal(const FilterRequest& request) {
    TF_FiltroGlobal filtro;
    filtro.SQL_MAINTABLE = request.baseSql;
    filtro.setCriterio(request.criterion);
    filtro.CONDICAO_EXTRA = request.extraCondition;
    filtro.setOrdemCommaText(request.orderBy);

    FilterResult result;
    // An interactive request shows the dialog; any other runs hidden.
    result.sql = filtro.Filtro(request.dataset, !request.interactive);
    result.criterion = filtro.criterio();
    result.orderBy = filtro.ordemCommaText();
    for (const TF_FiltroGlobal::ParameterValue& p : filtro.ParametersValues)
        result.params.push_back({p.name, p.dataType, p.value});
    return result;
}
