#pragma once
// A rule that refuses an item while its save is under way. The save's transaction holds locks from its
// start (on SQLite the database's write lock, on PostgreSQL the stock record and the item row once the
// stock rules have read them): a box shown with it open would keep every other clerk saving that
// material, or anything at all on a database file, waiting while a person reads it. So the save's work
// is undone before the box is shown; the values typed stay in the item row, which was not posted.

#include "platform/ui/Messages.h"

#include <QString>

namespace db {
class Dataset;
}

namespace requisition {

/// Rolls back the transaction open on the item's session, when there is one (a save in progress);
/// outside a save it does nothing. Whoever started the transaction finds it ended.
void releaseSave(db::Dataset& item);

/// releaseSave, then the box.
void tellOutsideSave(db::Dataset& item, ui::MessageKind kind, const QString& message);

} // namespace requisition
