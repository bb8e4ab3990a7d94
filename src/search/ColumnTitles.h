#pragma once
// The titles the lookups' statements give their columns are Portuguese words: the lookup dialogs
// show them in the session's language, while the statements and searches keep the names.

#include <QString>

namespace search {

/// The title shown for a column of a lookup statement: its name in the session's language, the
/// name itself when no translation knows it (codes, upper-case column names).
QString columnTitle(const QString& fieldName);

} // namespace search
