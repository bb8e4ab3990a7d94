/*
 * Holds the dialect's process-wide state: a table of the columns and declared types of every table
 * and view registered from SQLite connections, which the rewriters read through declaredType and
 * tableColumns, and a cache of translations. Each change to the column table raises a generation
 * counter. translate looks translations up and stores them under the generation read before
 * translating, so entries made under an older schema can be told apart. Statements that may hold a
 * password are translated each time and never stored.
 */
#include "OracleDialect.h"

#include "OracleFunctions.h"
#include "SqlToken.h"
#include "StatementTranslator.h"
#include "TranslationCache.h"

#include <sqlite3.h>

#include <QHash>
#include <QList>
#include <QPair>

#include <atomic>
#include <list>
#include <mutex>
#include <unordered_map>

namespace dialect {

namespace {

// tables is read and written only under mutex; generation is atomic so translate can read it
// without taking that lock.
struct ColumnTypes {
    std::mutex mutex;
    QHash<QString, QList<QPair<QString, QString>>> tables; // table -> (column, declared type), upper case
    std::atomic<int> generation = 0; // grows with every change: translations made before are stale
};

ColumnTypes& columnTypes() {
    static ColumnTypes types;
    return types;
}

} // namespace

// Leans toward true: IDENTIFIED anywhere, even inside a literal or name, counts, as does SET
// followed by ROLE anywhere among significant tokens, and any text that fails to tokenize.
bool holdsPassword(const QString& sql) {
    if (sql.contains(QLatin1String("IDENTIFIED"), Qt::CaseInsensitive))
        return true;
    if (!sql.contains(QLatin1String("ROLE"), Qt::CaseInsensitive))
        return false;
    try {
        bool afterSet = false;
        for (const SqlToken& token : tokenize(sql)) {
            if (!token.isSignificant())
                continue;
            if (afterSet && token.isWord("ROLE"))
                return true;
            afterSet = token.isWord("SET");
        }
    } catch (const std::exception&) {
        return true; // not readable as SQL: translation refuses it anyway
    }
    return false;
}

namespace {

// One mutex guards the cache for lookups, inserts and usage reports.
struct Cache {
    std::mutex mutex;
    TranslationCache<Translation> translations;
};

Cache& cache() {
    static Cache instance;
    return instance;
}

} // namespace

// True only when the first two significant tokens are SET and ROLE; a tokenizing error gives
// false.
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
    QString upper;
    upper.reserve(name.size());
    // The result always has exactly as many characters as name.
    for (const QChar c : name)
        upper += c.toUpper(); // one character for one: "ß" stays "ß", where QString::toUpper writes "SS"
    return upper;
}

Translation translate(const QString& oracleSql) {
    // Read before locking and before translating, so a translation that overlaps a schema change
    // is stored under the older generation.
    const int generation = columnTypes().generation.load();
    Cache& shared = cache();
    // The lock is held through StatementTranslator::translate, so translations run one at a time.
    std::lock_guard<std::mutex> lock(shared.mutex);
    if (const Translation* found = shared.translations.find(oracleSql, generation))
        return *found;
    if (isSetRole(oracleSql))
        return StatementTranslator::translate(oracleSql); // never cached below
    Translation translation = StatementTranslator::translate(oracleSql);
    if (!holdsPassword(oracleSql))
        shared.translations.insert(oracleSql, generation, translation);
    return translation;
}

TranslationCacheUsage translationCacheUsage() {
    Cache& shared = cache();
    std::lock_guard<std::mutex> lock(shared.mutex);
    return shared.translations.usage();
}

// Reads this connection's tables and views with names and types upper-cased and columns in schema
// order, the order tableColumns keeps. Only tables found here are replaced in the shared table,
// others stay, and each table whose column list changed raises the generation once; a repeated
// load of the same schema raises nothing.
void registerDateColumns(sqlite3* db) {
    static const char* const sql = "SELECT UPPER(s.name), UPPER(c.name), UPPER(c.type) FROM sqlite_schema s, "
                                   "pragma_table_info(s.name) c "
                                   "WHERE s.type IN ('table', 'view') ORDER BY s.name, c.cid";
    sqlite3_stmt* statement = nullptr;
    if (sqlite3_prepare_v2(db, sql, -1, &statement, nullptr) != SQLITE_OK)
        return; // a connection without a readable schema has no columns to add
    QHash<QString, QList<QPair<QString, QString>>> found;
    const auto text = [statement](int column) {
        return QString::fromUtf8(reinterpret_cast<const char*>(sqlite3_column_text(statement, column)));
    };
    while (sqlite3_step(statement) == SQLITE_ROW)
        found[text(0)].append({text(1), text(2)});
    sqlite3_finalize(statement);
    ColumnTypes& types = columnTypes();
    std::lock_guard<std::mutex> lock(types.mutex);
    for (auto it = found.begin(); it != found.end(); ++it) {
        auto& known = types.tables[it.key()];
        if (known != it.value()) {
            known = it.value();
            ++types.generation;
        }
    }
}

// Both names are upper-cased; an unknown table or column gives an empty type, which isDateType
// reads as no date.
QString declaredType(const QString& table, const QString& column) {
    ColumnTypes& types = columnTypes();
    std::lock_guard<std::mutex> lock(types.mutex);
    const auto found = types.tables.constFind(table.toUpper());
    if (found == types.tables.constEnd())
        return {};
    const QString name = column.toUpper();
    for (const auto& [columnName, type] : found.value())
        if (columnName == name)
            return type;
    return {};
}

// An unknown table gives an empty list.
QStringList tableColumns(const QString& table) {
    ColumnTypes& types = columnTypes();
    std::lock_guard<std::mutex> lock(types.mutex);
    QStringList names;
    for (const auto& [columnName, type] : types.tables.value(table.toUpper()))
        names << columnName;
    return names;
}

// ("hr", "emp") gives "HR__EMP".
QString objectName(const QString& schema, const QString& name) {
    return schema.toUpper() + QStringLiteral("__") + name.toUpper();
}

void registerBuiltins(sqlite3* db) {
    OracleFunctions::registerOn(db);
    registerDateColumns(db);
}

} // namespace dialect
