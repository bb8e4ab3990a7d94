#pragma once
// A text literal 'DD/MM/YYYY' (optionally with a time) that meets a date becomes the stored ISO
// text, as the host's NLS date format makes Oracle read it. What the literal meets is decided by
// the declared type of the other side, found through table aliases and subquery columns: a
// comparison (=, <>, <, >, <=, >=, BETWEEN), an IN list, an UPDATE's SET and an INSERT's values
// or select list. A text that is no date assigned to a DATE column is refused, as Oracle refuses
// it: a DATE column never stores a text.

#include "SqlTree.h"

namespace dialect {

class DateLiteralRewriter {
public:
    /// Rewrites the literals of a statement whose names are already mapped to SQLite's.
    /// Throws std::runtime_error for a text that is no date assigned to a DATE column.
    static void rewrite(SqlNodes& statement);
};

} // namespace dialect
