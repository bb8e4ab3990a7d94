#pragma once
// The check run when the quantity or the unit edit of a requisition item is left: the typed
// quantity converted to the material's stock unit, the average cost and the value of the issue.

#include <QCoreApplication>

namespace db {
class Dataset;
}

namespace requisition {

struct ItemCheckContext;

class QuantityRules {
    Q_DECLARE_TR_FUNCTIONS(QuantityRules)
public:
    explicit QuantityRules(ItemCheckContext& context) : context_(context) {}

    /// The quantity edit (DBEdit2Exit) or the unit edit (DBEdit11Exit) was left. Nothing while the
    /// item has no material.
    void DBEdit2Exit(db::Dataset& item);

private:
    ItemCheckContext& context_;
};

} // namespace requisition
