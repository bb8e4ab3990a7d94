#pragma once
// Runs TF_FiltroGlobal for a list window: one dialog per run, freed afterwards. Install it with
// setFilterBuilderRunner(runFiltroGlobal) when the library loads.

#include "FilterBuilderRunner.h"

/// Hands the request to a new filter builder, runs it (interactive or hidden) and returns what the
/// list window reads back. A hidden run whose test failed throws the silent abort after its message.
FilterResult runFiltroGlobal(const FilterRequest& request);
