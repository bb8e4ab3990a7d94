#pragma once
// Oracle's "(+)" outer joins become LEFT JOINs: the comma FROM list keeps the inner tables,
// each outer-joined table follows as LEFT JOIN with its "(+)" conditions as the ON clause,
// and every other condition stays in WHERE.

#include "SqlTree.h"

namespace dialect {

class OuterJoinRewriter {
public:
    /// Rewrites every query block of the list, nested ones first.
    /// Throws std::runtime_error for a "(+)" it cannot place.
    static void rewrite(SqlNodes& list);

private:
    static SqlNodes rewriteBlock(SqlNodes block);
};

} // namespace dialect
