/*
 * Holds one process-wide filter builder runner in a function-local static and sends each filter
 * request to it. When no runner is installed, a fallback hands back the dataset's current
 * statement, criterion, ordering and parameters unchanged.
 */
#include "FilterBuilderRunner.h"

#include "platform/db/Dataset.h"

namespace {
FilterBuilderRunner& installedRunner() {
    static FilterBuilderRunner runner;
    return runner;
}

/// Until the filter builder is wired in: the statement as it is, which changes nothing.
FilterResult unchanged(const FilterRequest& request) {
    FilterResult result;
    result.sql = request.dataset ? request.dataset->sqlText() : QString();
    result.criterion = request.criterion;
    result.orderBy = request.orderBy;
    if (request.dataset)
        result.params = copyParams(*request.dataset);
    return result;
}
} // namespace

FilterBuilderRunner setFilterBuilderRunner(FilterBuilderRunner runner) {
    FilterBuilderRunner previous = std::move(installedRunner());
    installedRunner() = std::move(runner);
    return previous;
}

FilterResult runFilterBuilder(const FilterRequest& request) {
    const FilterBuilderRunner& runner = installedRunner();
    // An empty std::function tests false, so passing an empty runner to setFilterBuilderRunner
    // brings back the unchanged behaviour.
    return runner ? runner(request) : unchanged(request);
}

std::vector<FilterParam> copyParams(db::Dataset& dataset) {
    std::vector<FilterParam> params;
    for (int i = 0; i < dataset.params().count(); ++i) {
        const db::Param& p = dataset.params().at(i);
        params.push_back({p.name(), p.dataType(), p.value()});
    }
    return params;
}
