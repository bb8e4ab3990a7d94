/*
 * Undoes the running item save before a message box is shown, so the save's locks are not held
 * while the box is open.
 */
#include "SaveRefusal.h"

#include "platform/db/Dataset.h"
#include "platform/db/Session.h"

namespace requisition {

void releaseSave(db::Dataset& item) {
    db::Session& session = item.session();
    if (session.inTransaction())
        session.rollback();
}

void tellOutsideSave(db::Dataset& item, ui::MessageKind kind, const QString& message) {
    releaseSave(item);
    ui::Messages::show(kind, message, ui::Buttons::Ok);
}

} // namespace requisition
