#include "OracleDialect.h"

#include "OracleFunctions.h"
#include "StatementTranslator.h"

#include <memory>
#include <mutex>
#include <unordered_map>

namespace dialect {

namespace {

// "SET ROLE ... IDENTIFIED BY <password>": answered without caching, so that no password is kept.
bool isSetRole(const QString& sql) {
    qsizetype k = 0;
    while (k < sql.size() && sql[k].isSpace())
        ++k;
    if (sql.mid(k, 3).compare(QLatin1String("SET"), Qt::CaseInsensitive) != 0 || k + 3 >= sql.size() ||
        !sql[k + 3].isSpace())
        return false;
    k += 3;
    while (k < sql.size() && sql[k].isSpace())
        ++k;
    return sql.mid(k, 4).compare(QLatin1String("ROLE"), Qt::CaseInsensitive) == 0;
}

} // namespace

const Translation& translate(const QString& oracleSql) {
    static std::mutex mutex;
    static std::unordered_map<QString, std::unique_ptr<Translation>> cache;
    if (isSetRole(oracleSql)) {
        static const Translation role = StatementTranslator::translate(QStringLiteral("SET ROLE NONE"));
        return role;
    }
    std::lock_guard<std::mutex> lock(mutex);
    const auto found = cache.find(oracleSql);
    if (found != cache.end())
        return *found->second;
    auto translation = std::make_unique<Translation>(StatementTranslator::translate(oracleSql));
    return *cache.emplace(oracleSql, std::move(translation)).first->second;
}

QString objectName(const QString& schema, const QString& name) {
    return schema.toUpper() + QStringLiteral("__") + name.toUpper();
}

void registerBuiltins(sqlite3* db) {
    OracleFunctions::registerOn(db);
}

} // namespace dialect
