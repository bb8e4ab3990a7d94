#pragma once
// What happens to a requisition header when it is inserted and when it is posted, whichever window
// triggers the post: the defaults of a new header and the header rules. The list window that owns
// the header dataset calls them from its after-insert and before-post events.

#include <functional>

namespace db {
class Dataset;
}

namespace requisition {

/// What the header rules need of the windows around the header dataset.
struct HeaderRuleContext {
    /// codigo_empresa of the chosen company.
    double codigoEmpresa = 0;
    /// Gives the focus to the requisition window's requester code edit, when it can take it.
    std::function<void()> focusRequester;
};

/// Fills a header just inserted: year and number (drawn from the sequence now), date, origin,
/// creating user and date, company.
void fillNewHeaderDefaults(db::Dataset& header, double codigoEmpresa);

/// Runs the header rules in order before a post. A refusing rule shows its message and throws the
/// silent abort, which leaves the record in its insert or edit state with the user's values.
void checkHeaderBeforePost(db::Dataset& header, const HeaderRuleContext& context);

} // namespace requisition
