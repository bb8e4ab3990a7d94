#pragma once
// Oracle gives every reference to SEQ.NEXTVAL in one row the same new value, advances the sequence
// once per row even where the reference is not evaluated (a CASE branch not taken), and CURRVAL
// in that row reads the new value. The row's first value, column or assignment that refers to a
// sequence advances every sequence the row refers to before its own expression is evaluated; every
// reference then reads the sequence's current value.

#include "SqlTree.h"

namespace dialect {

class SequenceRewriter {
public:
    /// Rewrites the ORA_NEXTVAL('SEQ') references of a translated statement.
    static void rewrite(SqlNodes& statement);
};

} // namespace dialect
