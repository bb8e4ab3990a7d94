#pragma once
// Oracle's "||" becomes ORA_CONCAT(...): Oracle reads NULL as empty text and writes numbers its
// own way. "||" binds like binary "+" and "-" (below "*" and "/", from the left), so each operand
// is a whole term: "3 * 2 || 'x'" concatenates 6, "'a' || :n * 2" concatenates the product, and
// "1 + 2 || 'x'" concatenates 3.

#include "SqlTree.h"

namespace dialect {

class ConcatenationRewriter {
public:
    /// Rewrites every "||" of the list and of its groups, in time linear in the list's length.
    /// Throws std::runtime_error for a "||" without an operand on either side.
    static void rewrite(SqlNodes& list);
};

} // namespace dialect
