#include "PostgresSchema.h"

#include "Schema.h"

#include <sqlite3.h>

#include <QRegularExpression>

#include <memory>
#include <stdexcept>

namespace hostdb {

namespace {

// Closes the scratch database when buildStatements returns or throws.
struct SqliteCloser {
    void operator()(sqlite3* db) const { sqlite3_close(db); }
};

// Rows of a query on the schema description, as texts.
std::vector<QStringList> rows(sqlite3* db, const QString& sql) {
    sqlite3_stmt* stmt = nullptr;
    if (sqlite3_prepare_v2(db, sql.toUtf8().constData(), -1, &stmt, nullptr) != SQLITE_OK)
        throw std::runtime_error(std::string("hostdb: ") + sqlite3_errmsg(db));
    std::vector<QStringList> out;
    while (sqlite3_step(stmt) == SQLITE_ROW) {
        QStringList row;
        for (int i = 0; i < sqlite3_column_count(stmt); ++i)
            row << QString::fromUtf8(reinterpret_cast<const char*>(sqlite3_column_text(stmt, i)));
        out.push_back(row);
    }
    sqlite3_finalize(stmt);
    return out;
}

QString tableStatement(sqlite3* db, const QString& table) {
    QStringList columns;
    QStringList key;
    for (const QStringList& c :
         rows(db, QStringLiteral("SELECT name, type, \"notnull\", pk FROM pragma_table_info('%1') "
                                 "ORDER BY cid")
                      .arg(table))) {
        // postgresType throws on a declared type it does not map, which stops the whole build.
        QString column = c[0].toLower() + QLatin1Char(' ') + postgresType(c[1]);
        if (c[2] == QLatin1String("1"))
            column += QStringLiteral(" NOT NULL");
        columns << column;
        // pk is the column's 1-based place in the primary key, 0 outside it; the zero-padded
        // prefix makes the text sort follow key order past nine, e.g. pk 2 of CODIGO_GRUPO gives
        // "002:codigo_grupo", sorted after "001:codigo_familia", and section then strips the
        // prefix.
        if (c[3].toInt() > 0)
            key << QStringLiteral("%1:%2").arg(c[3].toInt(), 3, 10, QLatin1Char('0')).arg(c[0].toLower());
    }
    key.sort();
    for (QString& k : key)
        k = k.section(QLatin1Char(':'), 1);
    if (!key.isEmpty())
        columns << QStringLiteral("PRIMARY KEY (%1)").arg(key.join(QStringLiteral(", ")));
    // E.g. TORVA__USUARIO_EMPRESA gives "CREATE TABLE IF NOT EXISTS torva.usuario_empresa (usuario
    // varchar(30) COLLATE \"C\", codigo_empresa numeric, PRIMARY KEY (usuario, codigo_empresa))".
    return QStringLiteral("CREATE TABLE IF NOT EXISTS %1 (%2)")
        .arg(postgresName(table), columns.join(QStringLiteral(", ")));
}

QStringList indexStatements(sqlite3* db, const QString& table) {
    QStringList out;
    for (const QStringList& index :
         rows(db, QStringLiteral("SELECT name, \"unique\" FROM pragma_index_list('%1') WHERE origin = 'c'")
                      .arg(table))) {
        // E.g. TORVA_FIS__BEM_CODIGO becomes "torva_fis.bem_codigo", then the bare "bem_codigo".
        QStringList columns;
        for (const QStringList& c : rows(
                 db, QStringLiteral("SELECT name FROM pragma_index_info('%1') ORDER BY seqno").arg(index[0])))
            columns << c[0].toLower();
        // Index names are per schema on PostgreSQL: the bare name after the schema prefix.
        out << QStringLiteral("CREATE %1INDEX IF NOT EXISTS %2 ON %3 (%4)")
                   .arg(index[1] == QLatin1String("1") ? QStringLiteral("UNIQUE ") : QString(),
                        postgresName(index[0]).section(QLatin1Char('.'), -1), postgresName(table),
                        columns.join(QStringLiteral(", ")));
    }
    return out;
}

QStringList buildStatements() {
    sqlite3* raw = nullptr;
    if (sqlite3_open(":memory:", &raw) != SQLITE_OK)
        throw std::runtime_error("hostdb: cannot open a scratch database");
    std::unique_ptr<sqlite3, SqliteCloser> db(raw);
    // Only the tables and indexes: the views and triggers are SQLite's own text.
    for (const QString& statement : schemaStatements())
        if (!statement.contains(QLatin1String(" VIEW ")) && !statement.contains(QLatin1String(" TRIGGER ")))
            exec(raw, statement);

    QStringList statements;
    // The escaped underscores match a literal "__", so DUAL and ORA_SEQUENCES stay out; rowid
    // order keeps the tables in the order they were created.
    const auto tables =
        rows(raw, QStringLiteral("SELECT name FROM sqlite_master WHERE type = 'table' AND name "
                                 "LIKE '%\\_\\_%' ESCAPE '\\' ORDER BY rowid"));
    // Distinct prefixes in first-seen order, e.g. "torva_mat".
    QStringList schemas;
    for (const QStringList& t : tables) {
        const QString schema = postgresName(t[0]).section(QLatin1Char('.'), 0, 0);
        if (!schemas.contains(schema))
            schemas << schema;
    }
    for (const QString& schema : schemas)
        statements << QStringLiteral("CREATE SCHEMA IF NOT EXISTS %1").arg(schema);
    for (const QStringList& t : tables) {
        statements << tableStatement(raw, t[0]);
        statements << indexStatements(raw, t[0]);
    }
    // Sequence names are already dotted and are only lowercased; LAST_NUMBER is not carried over.
    for (const QStringList& s :
         rows(raw, QStringLiteral("SELECT SEQUENCE_NAME, INCREMENT_BY FROM ORA_SEQUENCES")))
        statements
            << QStringLiteral("CREATE SEQUENCE IF NOT EXISTS %1 INCREMENT BY %2").arg(s[0].toLower(), s[1]);
    // Last, after every table they may read.
    statements << postgresRoutineStatements();
    return statements;
}

} // namespace

QString postgresName(const QString& sqliteName) {
    // Splits at the first "__" only: "A__B__C" gives "a.b__c", and "DUAL" gives "dual".
    const qsizetype split = sqliteName.indexOf(QLatin1String("__"));
    if (split < 0)
        return sqliteName.toLower();
    return sqliteName.left(split).toLower() + QLatin1Char('.') + sqliteName.mid(split + 2).toLower();
}

QString postgresType(const QString& declared) {
    // The text is uppercased first, so case does not matter; spaces inside the size are removed,
    // so "number(15, 3)" gives "numeric(15,3)".
    static const QRegularExpression sized(QStringLiteral("^\\s*(\\w+)\\s*(\\([^)]*\\))?\\s*$"));
    const QRegularExpressionMatch m = sized.match(declared.toUpper());
    if (!m.hasMatch())
        throw std::runtime_error(("hostdb: unknown column type " + declared).toStdString());
    const QString base = m.captured(1);
    const QString size = m.captured(2).remove(QLatin1Char(' '));
    // A NUMBER without a size becomes unconstrained numeric.
    if (base == QLatin1String("NUMBER"))
        return QStringLiteral("numeric") + size;
    const QLatin1String binary(" COLLATE \"C\"");
    if (base == QLatin1String("VARCHAR2") || base == QLatin1String("VARCHAR"))
        return QStringLiteral("varchar") + size + binary;
    if (base == QLatin1String("CHAR"))
        return QStringLiteral("char") + size + binary;
    // For DATE, BLOB, INTEGER, TEXT and CLOB any size is dropped.
    if (base == QLatin1String("DATE"))
        return QStringLiteral("timestamp(0)");
    if (base == QLatin1String("BLOB"))
        return QStringLiteral("bytea");
    if (base == QLatin1String("INTEGER"))
        return QStringLiteral("bigint");
    if (base == QLatin1String("TEXT") || base == QLatin1String("CLOB"))
        return QStringLiteral("text") + binary;
    throw std::runtime_error(("hostdb: unknown column type " + declared).toStdString());
}

const QStringList& postgresSchemaStatements() {
    // If the first build throws, the static stays uninitialized and the next call tries again.
    static const QStringList statements = buildStatements();
    return statements;
}

} // namespace hostdb
