/*
 * Reads the requisition list's header statement from the corpus and runs it through several
 * readers on one connection, so their costs can be compared. The constructor translates the Oracle
 * text once and orders its bind values for the positional readers. It also prepares a dataset,
 * which it opens once to learn the column count. Each reader touches every column of every row it
 * reads and adds what it saw to benchSink. A limit of allRows, -1, is never equal to a row count,
 * so it reads everything.
 */
#include "HeaderRead.h"

#include "PgRawStatements.h"
#include "RawStatements.h"
#include "Timing.h"
#include "hostdb/HostDatabase.h"
#include "platform/db/Dataset.h"
#include "platform/db/PostgresConnection.h"
#include "platform/dialect/OracleDialect.h"

#include <libpq-fe.h>
#include <sqlite3.h>

#include <QDir>
#include <QSqlError>
#include <QSqlQuery>
#include <QSqlRecord>

#include <stdexcept>

namespace {

// Non-null values weigh 1; the sum only keeps each value read.
long long weightOf(const QVariant& v) {
    return v.isNull() ? 0 : 1;
}

} // namespace

SqlScript::Statement listHeaderStatement() {
    const QDir dir(QStringLiteral(TORVA_CORPUS_DIR));
    // Returns the first statement with the header read's name, and throws when no *.sql file holds
    // one.
    for (const QString& file : dir.entryList({QStringLiteral("*.sql")}, QDir::Files))
        for (const SqlScript::Statement& s : SqlScript::parseFile(dir.filePath(file)))
            if (s.name == QLatin1String(kListHeaderRead))
                return s;
    throw std::runtime_error("the header read statement is not in the corpus");
}

HeaderRead::HeaderRead(const QSqlDatabase& db, const QString& oracleText, const Binds& binds)
    : db_(db), oracleText_(oracleText), binds_(binds), dataset_(std::make_unique<db::Dataset>()) {
    const dialect::Translation& t = dialect::translate(oracleText_);
    if (t.statements.size() != 1)
        throw std::runtime_error("the header read translates to more than one statement");
    translated_ = t.statements.first();
    // Pairs each placeholder of the translated text with its bind, in order, for the readers that
    // bind by position.
    values_ = bench::valuesInOrder(t.placeholders.first(), binds_);
    dataset_->setSql(oracleText_.split(u'\n'));
    for (const auto& [name, value] : binds_)
        dataset_->paramByName(name).setValue(value);
    // Opened and closed once here only to learn the column count.
    dataset_->open();
    columns_ = dataset_->fieldCount();
    dataset_->close();
}

HeaderRead::~HeaderRead() = default;

long long HeaderRead::dataset(long long limit) const {
    db::Dataset& ds = *dataset_;
    ds.open();
    const int n = ds.fieldCount();
    long long rows = 0, sink = 0;
    // Stops on the last row wanted: moving past it would fetch the next batch.
    while (!ds.eof()) {
        for (int c = 0; c < n; ++c)
            sink += weightOf(ds.field(c).value());
        // Counting before next() lets a limit of 100 stop on the 100th row without moving past it.
        if (++rows == limit)
            break;
        ds.next();
    }
    ds.close();
    benchSink = benchSink + sink;
    return rows;
}

long long HeaderRead::datasetGrid() const {
    db::Dataset& ds = *dataset_;
    ds.open();
    // Unlike dataset(), every row is fetched before any cell is read.
    ds.fetchAll();
    const int n = ds.fieldCount(), rows = ds.fetchedCount();
    long long sink = 0;
    for (int r = 0; r < rows; ++r)
        for (int c = 0; c < n; ++c)
            sink += weightOf(ds.valueAt(r, c));
    ds.close();
    benchSink = benchSink + sink;
    return rows;
}

long long HeaderRead::qtSql(long long limit) const {
    QSqlQuery q(db_);
    // Forward-only keeps Qt from buffering the rows already read.
    q.setForwardOnly(true);
    if (!q.prepare(translated_))
        throw std::runtime_error(q.lastError().text().toStdString());
    for (int k = 0; k < int(values_.size()); ++k)
        q.bindValue(k, values_[k]);
    if (!q.exec())
        throw std::runtime_error(q.lastError().text().toStdString());
    const int n = q.record().count();
    long long rows = 0, sink = 0;
    while (rows != limit && q.next()) {
        for (int c = 0; c < n; ++c)
            sink += weightOf(q.value(c));
        ++rows;
    }
    benchSink = benchSink + sink;
    return rows;
}

long long HeaderRead::sqlite(long long limit, const QString& otherText) const {
    sqlite3* h = hostdb::handle(db_);
    const QByteArray utf8 = (otherText.isEmpty() ? translated_ : otherText).toUtf8();
    sqlite3_stmt* stmt = nullptr;
    if (sqlite3_prepare_v2(h, utf8.constData(), int(utf8.size()), &stmt, nullptr) != SQLITE_OK)
        throw std::runtime_error(sqlite3_errmsg(h));
    // SQLite parameters are numbered from 1. Strings are bound as text that SQLite copies
    // (SQLITE_TRANSIENT), so the temporary QByteArray may go; every other value is bound as a
    // 64-bit integer.
    for (int index = 1; index <= int(values_.size()); ++index) {
        const QVariant& value = values_[index - 1];
        if (value.typeId() == QMetaType::QString) {
            const QByteArray text = value.toString().toUtf8();
            sqlite3_bind_text(stmt, index, text.constData(), int(text.size()), SQLITE_TRANSIENT);
        } else {
            sqlite3_bind_int64(stmt, index, value.toLongLong());
        }
    }
    const int n = sqlite3_column_count(stmt);
    long long rows = 0, sink = 0;
    // Starts as SQLITE_ROW so that a stop on the limit is not taken for an error below.
    int rc = SQLITE_ROW;
    while (rows != limit && (rc = sqlite3_step(stmt)) == SQLITE_ROW) {
        for (int c = 0; c < n; ++c) {
            switch (sqlite3_column_type(stmt, c)) {
            case SQLITE_INTEGER:
                sink += sqlite3_column_int64(stmt, c) != 0;
                break;
            case SQLITE_FLOAT:
                sink += sqlite3_column_double(stmt, c) != 0;
                break;
            case SQLITE_TEXT:
                sink += sqlite3_column_text(stmt, c) != nullptr;
                // Text and blobs add their byte count, so the size of their contents is part of
                // the sum.
                sink += sqlite3_column_bytes(stmt, c);
                break;
            case SQLITE_BLOB:
                sink += sqlite3_column_blob(stmt, c) != nullptr;
                sink += sqlite3_column_bytes(stmt, c);
                break;
            default:
                break;
            }
        }
        ++rows;
    }
    sqlite3_finalize(stmt);
    if (rc != SQLITE_ROW && rc != SQLITE_DONE)
        throw std::runtime_error(sqlite3_errmsg(h));
    benchSink = benchSink + sink;
    return rows;
}

long long HeaderRead::libpq(long long limit) const {
    pg_conn* conn = db::postgresHandle(db_);
    db::TraceEntry entry;
    entry.text = oracleText_;
    entry.params = binds_;
    std::vector<bench::PgRawStatement> declare = bench::pgRawStatements({entry});
    // A cursor without HOLD exists only inside a transaction, hence the BEGIN before it and the
    // COMMIT after CLOSE.
    declare.front().sql.prepend("DECLARE bench_read NO SCROLL CURSOR FOR ");
    // A limit of 100 gives FETCH 100 FROM bench_read.
    const QByteArray fetch = limit == allRows ? QByteArray("FETCH ALL FROM bench_read")
                                              : "FETCH " + QByteArray::number(limit) + " FROM bench_read";
    bench::execPg(conn, QStringLiteral("BEGIN"));
    PGresult* r = nullptr;
    try {
        bench::runPgRaw(conn, declare);
        r = PQexec(conn, fetch.constData());
        if (PQresultStatus(r) != PGRES_TUPLES_OK) {
            const std::string message = PQresultErrorMessage(r);
            PQclear(r);
            throw std::runtime_error(message);
        }
    } catch (...) {
        PQclear(PQexec(conn, "ROLLBACK"));
        throw;
    }
    const int n = PQnfields(r), rows = PQntuples(r);
    long long sink = 0;
    for (int row = 0; row < rows; ++row)
        for (int c = 0; c < n; ++c)
            sink += PQgetisnull(r, row, c) ? 0 : PQgetlength(r, row, c) + (PQgetvalue(r, row, c)[0] != 0);
    PQclear(r);
    bench::execPg(conn, QStringLiteral("CLOSE bench_read"));
    bench::execPg(conn, QStringLiteral("COMMIT"));
    benchSink = benchSink + sink;
    return rows;
}

QStringList HeaderRead::queryPlan() const {
    QSqlQuery q(db_);
    if (!q.prepare(QStringLiteral("EXPLAIN QUERY PLAN ") + translated_))
        throw std::runtime_error(q.lastError().text().toStdString());
    for (int k = 0; k < int(values_.size()); ++k)
        q.bindValue(k, values_[k]);
    if (!q.exec())
        throw std::runtime_error(q.lastError().text().toStdString());
    QStringList lines;
    while (q.next())
        lines << q.value(3).toString();
    return lines;
}
