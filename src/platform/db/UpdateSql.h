#pragma once
// The update object of a dataset with cached updates: the statements that write its changes.
// Parameters carry new values under the field names and old values under OLD_ + field name.

#include <QStringList>

namespace db {

struct UpdateSql {
    QStringList modifySql;
    QStringList insertSql;
    QStringList deleteSql;
};

} // namespace db
