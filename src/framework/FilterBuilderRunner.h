#pragma once
// How the list window runs the filter builder: what it hands over and what it gets back. The list
// window calls the installed runner; until the filter builder is wired in, the runner hands the
// current statement back unchanged, which the list window treats as a cancelled filter.

#include "platform/db/FieldType.h"

#include <QString>
#include <QVariant>

#include <functional>
#include <vector>

namespace db {
class Dataset;
}

/// A parameter of the filtered dataset as it was before the builder ran.
struct FilterParam {
    QString name;
    db::FieldType dataType = db::FieldType::Unknown;
    QVariant value;
};

struct FilterRequest {
    db::Dataset* dataset = nullptr; // the dataset the filter acts on
    QString baseSql;                // the statement every filter wraps
    QString criterion;              // into the builder's criterion box
    QString extraCondition;
    QString orderBy;         // comma text of the "Classificar por" list
    bool interactive = true; // false: built and tested at once, no window shown
};

struct FilterResult {
    QString sql;       // the statement to use; the current one when the user cancelled
    QString criterion; // text of the criterion box
    QString orderBy;   // comma text of the ordering list
    std::vector<FilterParam> params;
};

/// Runs the builder; a failed test in hidden mode shows its message and throws the silent abort.
using FilterBuilderRunner = std::function<FilterResult(const FilterRequest& request)>;

/// The runner the list windows use; empty restores the one that changes nothing. Returns the
/// previous one.
FilterBuilderRunner setFilterBuilderRunner(FilterBuilderRunner runner);
FilterResult runFilterBuilder(const FilterRequest& request);
/// The parameters of a dataset (name, data type, value of each), as the builder hands them back.
std::vector<FilterParam> copyParams(db::Dataset& dataset);
