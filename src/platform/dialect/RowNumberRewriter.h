#pragma once
// "WHERE ... AND ROWNUM <= n" (also "<", "= 1", and written the other way round) becomes a LIMIT
// on the query block. Oracle numbers the rows before it sorts, groups or combines them, which a
// LIMIT cannot do: ROWNUM in a block with ORDER BY, GROUP BY, DISTINCT, an aggregate or a set
// operator is refused, and so is any other use of ROWNUM in a WHERE clause.

#include "SqlTree.h"

namespace dialect {

class RowNumberRewriter {
public:
    /// Rewrites every query block of the list, nested ones included.
    /// Throws std::runtime_error for a ROWNUM condition it cannot express as a LIMIT.
    static void rewrite(SqlNodes& list);
};

} // namespace dialect
