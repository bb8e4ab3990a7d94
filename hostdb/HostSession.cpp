/*
 * Keeps one process-wide map, guarded by a mutex, from raw SQLite handles to shared session state.
 * attach creates a connection's state or returns the existing one, share makes a second handle
 * point at the same state, and detach removes a handle's entry. State held through shared_ptr
 * lasts until every handle using it is detached.
 */
#include "HostSession.h"

#include <QDateTime>

#include <map>
#include <mutex>

namespace hostdb {

namespace {

// Function-local statics are built on first use, so no static initialization order applies.
std::mutex& registryMutex() {
    static std::mutex mutex;
    return mutex;
}

std::map<sqlite3*, std::shared_ptr<HostSession>>& registry() {
    static std::map<sqlite3*, std::shared_ptr<HostSession>> sessions;
    return sessions;
}

} // namespace

// Local time plus the offset. For example, an offset of -3600 gives a time one hour earlier in
// yyyy-MM-dd HH:mm:ss.
QString HostSession::sysdate() const {
    return QDateTime::currentDateTime()
        .addSecs(clockOffsetSeconds)
        .toString(QStringLiteral("yyyy-MM-dd HH:mm:ss"));
}

HostSession* HostSession::of(sqlite3* db) {
    std::lock_guard lock(registryMutex());
    auto it = registry().find(db);
    return it == registry().end() ? nullptr : it->second.get();
}

HostSession* HostSession::attach(sqlite3* db, const QString& user) {
    std::lock_guard lock(registryMutex());
    // operator[] inserts an empty slot for an unknown handle; that slot is filled just below.
    auto& slot = registry()[db];
    if (!slot) {
        slot = std::make_shared<HostSession>();
        slot->user = user.trimmed().toUpper();
    }
    return slot.get();
}

// This does nothing when from has no session, and it replaces any state the to handle held before.
void HostSession::share(sqlite3* from, sqlite3* to) {
    std::lock_guard lock(registryMutex());
    auto it = registry().find(from);
    if (it != registry().end())
        registry()[to] = it->second;
}

void HostSession::detach(sqlite3* db) {
    std::lock_guard lock(registryMutex());
    registry().erase(db);
}

} // namespace hostdb
