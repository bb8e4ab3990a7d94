/*
 * Reads the session's three permission flags with one statement against DUAL. NVL turns a null
 * flag into 0, which means allowed.
 */
#include "SessionPermissions.h"

#include "platform/db/ScratchQuery.h"

QStringList SessionPermissions::sql() {
    return {QStringLiteral("SELECT NVL(torva.pkg_torva.get_NO_INSERT,0) NO_INSERT, "
                           "NVL(torva.pkg_torva.get_NO_UPDATE,0) NO_UPDATE, "
                           "NVL(torva.pkg_torva.get_NO_DELETE,0) NO_DELETE from DUAL")};
}

SessionPermissions SessionPermissions::read() {
    db::ScratchQuery query(db::kDataBaseAlias, sql());
    query.open();
    SessionPermissions flags;
    // Only a value of exactly 1 forbids the action; 0, 2 or a null that NVL turned into 0 all
    // leave it allowed.
    flags.NO_Insert = query.fieldByName(QStringLiteral("NO_INSERT")).asFloat() == 1.0;
    flags.NO_Update = query.fieldByName(QStringLiteral("NO_UPDATE")).asFloat() == 1.0;
    flags.NO_Delete = query.fieldByName(QStringLiteral("NO_DELETE")).asFloat() == 1.0;
    return flags;
}
