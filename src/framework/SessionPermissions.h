#pragma once
// The session's permission flags that the list and detail windows obey: 1 in NO_INSERT, NO_UPDATE
// or NO_DELETE forbids inserting, changing or deleting records.

#include <QStringList>

struct SessionPermissions {
    bool NO_Insert = false;
    bool NO_Update = false;
    bool NO_Delete = false;

    /// The statement that reads the three flags.
    static QStringList sql();
    /// Reads the flags on the session alias with a scratch query (freed also on failure).
    static SessionPermissions read();
};
