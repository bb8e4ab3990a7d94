#include "OracleDialect.h"

#include <sqlite3.h>

#include <QHash>

namespace dialect {

const Translation& translate(const QString& oracleSql) {
    static QHash<QString, Translation> cache;
    auto it = cache.find(oracleSql);
    if (it == cache.end())
        it = cache.insert(oracleSql, Translation{{oracleSql}, {}});
    return *it;
}

QString objectName(const QString& schema, const QString& name) {
    return schema.toUpper() + QStringLiteral("__") + name.toUpper();
}

void registerBuiltins(sqlite3*) {}

} // namespace dialect
