#include "OracleDialect.h"

#include "OracleFunctions.h"
#include "SqlToken.h"
#include "StatementTranslator.h"

#include <sqlite3.h>

#include <QSet>

#include <atomic>
#include <memory>
#include <mutex>
#include <unordered_map>
#include <vector>

namespace dialect {

namespace {

struct DateColumns {
    std::mutex mutex;
    QSet<QString> names;
    std::atomic<int> generation = 0; // grows with every new name: translations made before are stale
};

DateColumns& dateColumns() {
    static DateColumns columns;
    return columns;
}

struct CachedTranslation {
    int generation;
    std::unique_ptr<Translation> translation;
};

} // namespace

bool isSetRole(const QString& sql) {
    if (!sql.contains(QLatin1String("ROLE"), Qt::CaseInsensitive))
        return false;
    try {
        int words = 0;
        for (const SqlToken& token : tokenize(sql)) {
            if (!token.isSignificant())
                continue;
            if (words++ == 0 ? !token.isWord("SET") : !token.isWord("ROLE"))
                return false;
            if (words == 2)
                return true;
        }
    } catch (const std::exception&) {
        // Not readable as SQL: translation reports it.
    }
    return false;
}

QString bindName(const QString& name) {
    return name.toUpper();
}

const Translation& translate(const QString& oracleSql) {
    static std::mutex mutex;
    static std::unordered_map<QString, CachedTranslation> cache;
    // Replaced translations stay alive: a caller may still hold one.
    static std::vector<std::unique_ptr<Translation>> retired;
    const int generation = dateColumns().generation.load();
    std::lock_guard<std::mutex> lock(mutex);
    // A text found in the cache is no SET ROLE: those are never cached.
    const auto found = cache.find(oracleSql);
    if (found != cache.end() && found->second.generation == generation)
        return *found->second.translation;
    if (isSetRole(oracleSql)) {
        static const Translation role = StatementTranslator::translate(QStringLiteral("SET ROLE NONE"));
        return role;
    }
    auto translation = std::make_unique<Translation>(StatementTranslator::translate(oracleSql));
    if (found != cache.end()) {
        retired.push_back(std::move(found->second.translation));
        found->second = {generation, std::move(translation)};
        return *found->second.translation;
    }
    return *cache.emplace(oracleSql, CachedTranslation{generation, std::move(translation)})
                .first->second.translation;
}

void registerDateColumns(sqlite3* db) {
    static const char* const sql =
        "SELECT DISTINCT UPPER(c.name) FROM sqlite_schema s, pragma_table_info(s.name) c "
        "WHERE s.type IN ('table', 'view') AND UPPER(c.type) = 'DATE'";
    sqlite3_stmt* statement = nullptr;
    if (sqlite3_prepare_v2(db, sql, -1, &statement, nullptr) != SQLITE_OK)
        return; // a connection without a readable schema has no date columns to add
    QStringList found;
    while (sqlite3_step(statement) == SQLITE_ROW)
        found << QString::fromUtf8(reinterpret_cast<const char*>(sqlite3_column_text(statement, 0)));
    sqlite3_finalize(statement);
    DateColumns& columns = dateColumns();
    std::lock_guard<std::mutex> lock(columns.mutex);
    for (const QString& name : found) {
        if (!columns.names.contains(name)) {
            columns.names.insert(name);
            ++columns.generation;
        }
    }
}

bool isDateColumn(const QString& name) {
    DateColumns& columns = dateColumns();
    std::lock_guard<std::mutex> lock(columns.mutex);
    return columns.names.contains(name.toUpper());
}

QString objectName(const QString& schema, const QString& name) {
    return schema.toUpper() + QStringLiteral("__") + name.toUpper();
}

void registerBuiltins(sqlite3* db) {
    OracleFunctions::registerOn(db);
    registerDateColumns(db);
}

} // namespace dialect
