/*
 * Implements Oracle's built-in functions as SQLite scalar functions and prepares the tables they
 * rely on. registerOn installs the functions on one connection but keeps any ORA_SYSDATE or
 * ORA_USER the connection already has. It also creates the ORA_SEQUENCES table and, unless the
 * database has its own, a per-connection temporary DUAL with one row. The functions read arguments
 * through shared helpers that decode UTF-8 text, convert numbers as Oracle would (ORA-01722 on
 * failure), and give values Oracle's text (numbers via numberText, stored dates as DD/MM/YYYY).
 * Results go back through helpers that turn empty text into NULL, and exceptions from the
 * formatting code become SQL errors carrying their Oracle message.
 */
#include "OracleFunctions.h"

#include "OracleFormat.h"

#include <sqlite3.h>

#include <QDateTime>
#include <QString>

#include <cmath>
#include <stdexcept>

namespace dialect {

namespace {

// sqlite3_value_text is called before sqlite3_value_bytes, so the byte count is that of the UTF-8
// form just produced. The explicit length keeps text with an embedded NUL whole.
QString textOf(sqlite3_value* value) {
    return QString::fromUtf8(reinterpret_cast<const char*>(sqlite3_value_text(value)),
                             sqlite3_value_bytes(value));
}

void resultText(sqlite3_context* context, const QString& text) {
    if (text.isEmpty()) { // Oracle has no empty text: it is NULL
        sqlite3_result_null(context);
        return;
    }
    const QByteArray utf8 = text.toUtf8();
    // SQLITE_TRANSIENT makes SQLite copy the bytes, since utf8 is destroyed when this returns.
    sqlite3_result_text(context, utf8.constData(), int(utf8.size()), SQLITE_TRANSIENT);
}

// Integral values below 9e15 are returned as SQLite integers, so TRUNC(3.7) yields 3 and not 3.0;
// all other values stay REAL.
void resultNumber(sqlite3_context* context, double value) {
    if (value == std::trunc(value) && std::fabs(value) < 9e15)
        sqlite3_result_int64(context, static_cast<sqlite3_int64>(value));
    else
        sqlite3_result_double(context, value);
}

// A length of -1 makes SQLite read the message up to its terminating NUL.
void resultError(sqlite3_context* context, const std::exception& error) {
    sqlite3_result_error(context, error.what(), -1);
}

bool isNull(sqlite3_value* value) {
    return sqlite3_value_type(value) == SQLITE_NULL;
}
bool isNumber(sqlite3_value* value) {
    const int type = sqlite3_value_type(value);
    return type == SQLITE_INTEGER || type == SQLITE_FLOAT;
}

double toNumber(const QString& text) {
    bool ok = false;
    const double value = text.trimmed().toDouble(&ok);
    if (!ok)
        throw std::runtime_error("ORA-01722: invalid number");
    return value;
}

// SQLite integers and reals are read directly; any other value, a blob included, is read as text
// and converted.
double numberOf(sqlite3_value* value) {
    return isNumber(value) ? sqlite3_value_double(value) : toNumber(textOf(value));
}

/// Oracle's implicit conversion to text: numbers its own way, stored dates in the NLS format.
QString oracleText(sqlite3_value* value) {
    if (isNumber(value))
        return format::numberText(sqlite3_value_double(value));
    const QString text = textOf(value);
    // Only the date part survives: '2024-03-15 10:30:00' becomes '15/03/2024'.
    if (const auto date = format::parseIso(text))
        return format::nlsDateText(*date);
    return text;
}

void nvl(sqlite3_context* context, int, sqlite3_value** argv) {
    // The chosen argument is returned as it is, keeping its SQLite type.
    sqlite3_result_value(context, isNull(argv[0]) ? argv[1] : argv[0]);
}

// Without a mask, or with a NULL one, the value gets Oracle's default text. With a mask, stored
// date text goes to the date formatter and any other text must read as a number (else ORA-01722).
// So TO_CHAR('2024-03-15 00:00:00', 'MM/YYYY') gives "03/2024", and TO_CHAR('12.5', '99.9') gives
// " 12.5".
void toChar(sqlite3_context* context, int argc, sqlite3_value** argv) {
    if (isNull(argv[0]))
        return sqlite3_result_null(context);
    try {
        if (argc == 1 || isNull(argv[1]))
            return resultText(context, oracleText(argv[0]));
        const QString mask = textOf(argv[1]);
        if (!isNumber(argv[0])) {
            const QString text = textOf(argv[0]);
            if (const auto date = format::parseIso(text))
                return resultText(context, format::dateWithMask(*date, mask));
            return resultText(context, format::numberWithMask(toNumber(text), mask));
        }
        resultText(context, format::numberWithMask(sqlite3_value_double(argv[0]), mask));
    } catch (const std::exception& error) {
        resultError(context, error);
    }
}

// A missing or NULL mask reads the NLS DD/MM/YYYY form. The result is stored ISO text, so
// TO_DATE('15/03/2024') returns '2024-03-15 00:00:00'. A parse failure becomes an SQL error with
// Oracle's message.
void toDate(sqlite3_context* context, int argc, sqlite3_value** argv) {
    if (isNull(argv[0]))
        return sqlite3_result_null(context);
    try {
        const QString mask = argc > 1 && !isNull(argv[1]) ? textOf(argv[1]) : QString();
        resultText(context, format::isoText(format::parseDate(textOf(argv[0]), mask)));
    } catch (const std::exception& error) {
        resultError(context, error);
    }
}

void toNumberFunction(sqlite3_context* context, int, sqlite3_value** argv) {
    if (isNull(argv[0]))
        return sqlite3_result_null(context);
    try {
        resultNumber(context, numberOf(argv[0]));
    } catch (const std::exception& error) {
        resultError(context, error);
    }
}

void trunc(sqlite3_context* context, int argc, sqlite3_value** argv) {
    if (isNull(argv[0]))
        return sqlite3_result_null(context);
    try {
        // Text in the stored date form is truncated to a day, month or year. Anything else,
        // including text that is not a date, is truncated as a number.
        if (!isNumber(argv[0])) {
            if (const auto date = format::parseIso(textOf(argv[0]))) {
                // Any unit other than the month and year names listed truncates to the day.
                // Example: '2024-03-15 10:30:00' gives '2024-03-01 00:00:00' with 'MM' and
                // '2024-03-15 00:00:00' with 'DD'.
                const QString unit = argc > 1 ? textOf(argv[1]).toUpper() : QStringLiteral("DD");
                QDate day = date->date();
                if (unit == "MM" || unit == "MON" || unit == "MONTH")
                    day = QDate(day.year(), day.month(), 1);
                else if (unit == "YYYY" || unit == "YEAR" || unit == "YY")
                    day = QDate(day.year(), 1, 1);
                return resultText(context, format::isoText(QDateTime(day, QTime(0, 0))));
            }
        }
        const double value = numberOf(argv[0]);
        // The places count is truncated to an integer and may be negative. Example: TRUNC(3.789,
        // 2) computes trunc(378.9) / 100 = 3.78.
        const int places = argc > 1 ? int(numberOf(argv[1])) : 0;
        const double factor = std::pow(10.0, places);
        resultNumber(context, std::trunc(value * factor) / factor);
    } catch (const std::exception& error) {
        resultError(context, error);
    }
}

// GREATEST / LEAST: NULL when any argument is NULL; compared as numbers when the first is one.
template <bool greatest> void extreme(sqlite3_context* context, int argc, sqlite3_value** argv) {
    if (argc == 0)
        return sqlite3_result_null(context);
    for (int k = 0; k < argc; ++k)
        if (isNull(argv[k]))
            return sqlite3_result_null(context);
    try {
        int best = 0;
        // The first argument alone decides the comparison. When it is a number, each later
        // argument is converted to a number, and a non-numeric text raises ORA-01722. When it is
        // text, all arguments compare as QString by Unicode code unit values. Comparisons are
        // strict, so ties keep the earliest argument.
        const bool numeric = isNumber(argv[0]);
        for (int k = 1; k < argc; ++k) {
            const bool better = numeric ? (greatest ? numberOf(argv[k]) > numberOf(argv[best])
                                                    : numberOf(argv[k]) < numberOf(argv[best]))
                                        : (greatest ? textOf(argv[k]) > textOf(argv[best])
                                                    : textOf(argv[k]) < textOf(argv[best]));
            if (better)
                best = k;
        }
        // A winning text such as '10' against a numeric first argument is returned as the number
        // 10.
        if (numeric && !isNumber(argv[best]))
            return resultNumber(context, numberOf(argv[best]));
        sqlite3_result_value(context, argv[best]);
    } catch (const std::exception& error) {
        resultError(context, error);
    }
}

// Works on Oracle's text of the value, so dates are cut from their DD/MM/YYYY form. A start of 0
// counts as 1, and a negative start counts from the end: for 'ABCDE', start -2 becomes 4 and gives
// 'DE', while start 2 with length 3 gives 'BCD'. A start outside the text, or a length below 1,
// gives NULL.
void substr(sqlite3_context* context, int argc, sqlite3_value** argv) {
    for (int k = 0; k < argc; ++k)
        if (isNull(argv[k]))
            return sqlite3_result_null(context);
    try {
        const QString text = oracleText(argv[0]);
        // The cast truncates a fractional start toward zero: 1.9 counts as 1.
        qsizetype start = qsizetype(numberOf(argv[1]));
        if (start == 0)
            start = 1;
        if (start < 0)
            start = text.size() + start + 1;
        if (start < 1 || start > text.size())
            return sqlite3_result_null(context);
        qsizetype length = text.size() - start + 1;
        if (argc > 2) {
            const double wanted = numberOf(argv[2]);
            if (wanted < 1)
                return sqlite3_result_null(context);
            length = std::min(length, qsizetype(wanted));
        }
        resultText(context, text.mid(start - 1, length));
    } catch (const std::exception& error) {
        resultError(context, error);
    }
}

// Changes the case of Oracle's text of the value, so UPPER of a stored date gives its DD/MM/YYYY
// form.
template <bool upper> void changeCase(sqlite3_context* context, int, sqlite3_value** argv) {
    if (isNull(argv[0]))
        return sqlite3_result_null(context);
    const QString text = oracleText(argv[0]);
    resultText(context, upper ? text.toUpper() : text.toLower());
}

// Joins the non-NULL arguments as Oracle's text and skips the NULL ones. When nothing remains,
// resultText gives NULL. So 'A' || NULL is 'A', NULL || NULL is NULL, and 'A' || 0.5 is 'A.5'.
void concat(sqlite3_context* context, int argc, sqlite3_value** argv) {
    QString text;
    for (int k = 0; k < argc; ++k)
        if (!isNull(argv[k]))
            text += oracleText(argv[k]);
    resultText(context, text);
}

// DECODE's key of a value: the value itself, NULL a value of its own, so that NULL matches NULL
// in "CASE key(e) WHEN key(s) ...".
void decodeKey(sqlite3_context* context, int, sqlite3_value** argv) {
    // Returned as a blob, so no text or number value equals it, while two NULL arguments give
    // equal keys.
    static const char nullKey[] = "\x01ORA_DECODE_NULL\x01";
    if (isNull(argv[0]))
        sqlite3_result_blob(context, nullKey, int(sizeof nullKey - 1), SQLITE_STATIC);
    else
        sqlite3_result_value(context, argv[0]);
}

// Sequences: the stored LAST_NUMBER is the value NEXTVAL handed out last.
void sequenceValue(sqlite3_context* context, sqlite3_value* nameValue, bool advance) {
    // Runs on the calling statement's own connection. The name is upper-cased, so a sequence is
    // found only if its SEQUENCE_NAME is stored in upper case.
    sqlite3* db = sqlite3_context_db_handle(context);
    const QByteArray name = textOf(nameValue).toUpper().toUtf8();
    auto fail = [&](const QByteArray& message) {
        sqlite3_result_error(context, message.constData(), int(message.size()));
    };
    // NEXTVAL first adds INCREMENT_BY to LAST_NUMBER, and then both NEXTVAL and CURRVAL read
    // LAST_NUMBER back. An unknown name updates no row without raising an error, so only the read
    // below detects it and reports ORA-02289.
    if (advance) {
        sqlite3_stmt* update = nullptr;
        static const char* const updateSql =
            "UPDATE ORA_SEQUENCES SET LAST_NUMBER = LAST_NUMBER + INCREMENT_BY WHERE SEQUENCE_NAME = ?1";
        if (sqlite3_prepare_v2(db, updateSql, -1, &update, nullptr) != SQLITE_OK)
            return fail(sqlite3_errmsg(db));
        // SQLITE_STATIC is enough because name outlives both statements, and each is finalized
        // before this function returns.
        sqlite3_bind_text(update, 1, name.constData(), int(name.size()), SQLITE_STATIC);
        const int rc = sqlite3_step(update);
        sqlite3_finalize(update);
        if (rc != SQLITE_DONE)
            return fail(sqlite3_errmsg(db));
    }
    sqlite3_stmt* select = nullptr;
    static const char* const selectSql = "SELECT LAST_NUMBER FROM ORA_SEQUENCES WHERE SEQUENCE_NAME = ?1";
    if (sqlite3_prepare_v2(db, selectSql, -1, &select, nullptr) != SQLITE_OK)
        return fail(sqlite3_errmsg(db));
    sqlite3_bind_text(select, 1, name.constData(), int(name.size()), SQLITE_STATIC);
    if (sqlite3_step(select) == SQLITE_ROW)
        sqlite3_result_int64(context, sqlite3_column_int64(select, 0));
    else
        fail("ORA-02289: sequence does not exist: " + name);
    sqlite3_finalize(select);
}

void nextval(sqlite3_context* context, int, sqlite3_value** argv) {
    sequenceValue(context, argv[0], true);
}
void currval(sqlite3_context* context, int, sqlite3_value** argv) {
    sequenceValue(context, argv[0], false);
}

void sysdate(sqlite3_context* context, int, sqlite3_value**) {
    // Local time to the second, as stored text; it is registered non-deterministic so SQLite does
    // not treat calls as constant.
    resultText(context, format::isoText(QDateTime::currentDateTime()));
}

void user(sqlite3_context* context, int, sqlite3_value**) {
    // A fixed user name, installed only where the connection has no ORA_USER of its own.
    resultText(context, QStringLiteral("TORVA"));
}

// ORA_CHECK_SIZE(value, size, 'SCHEMA.TABLE.COLUMN'): what Oracle refuses for a text longer than
// its VARCHAR2(size) or CHAR(size) column (characters, as the windows count them). The stand-in's
// triggers call it, so a longer value fails there as it does on Oracle.
void checkSize(sqlite3_context* context, int, sqlite3_value** argv) {
    // The result starts as NULL, so an accepted value lets the calling statement go on. NULL and
    // numeric values are never checked.
    sqlite3_result_null(context);
    if (isNull(argv[0]) || isNumber(argv[0]))
        return;
    // The length counts UTF-16 code units. Example: a 12-character text checked with size 10 and
    // 'S.T.C' fails with ORA-12899, naming column "S"."T"."C" (actual: 12, maximum: 10).
    const qsizetype actual = textOf(argv[0]).size();
    const qint64 maximum = sqlite3_value_int64(argv[1]);
    // A size of zero or below turns the check off.
    if (maximum <= 0 || actual <= maximum)
        return;
    QString column;
    for (const QString& part : textOf(argv[2]).split(u'.'))
        column += (column.isEmpty() ? QString() : QStringLiteral(".")) + u'"' + part + u'"';
    const QByteArray message =
        QStringLiteral("ORA-12899: value too large for column %1 (actual: %2, maximum: %3)")
            .arg(column)
            .arg(actual)
            .arg(maximum)
            .toUtf8();
    sqlite3_result_error(context, message.constData(), int(message.size()));
}

// ORA_CHECK_NUMBER(value, precision, scale): what Oracle refuses for a number with more digits
// before the point than its NUMBER(precision, scale) column holds (the digits after it are rounded).
void checkNumber(sqlite3_context* context, int, sqlite3_value** argv) {
    // Only SQLite integers and reals are checked further.
    sqlite3_result_null(context);
    if (!isNumber(argv[0]))
        return; // null, or a text the column's own type handles
    const double value = sqlite3_value_double(argv[0]);
    const int precision = sqlite3_value_int(argv[1]);
    const int scale = sqlite3_value_int(argv[2]);
    // A precision of zero or below, and values that are NaN or infinite, pass without a check.
    if (precision <= 0 || !std::isfinite(value))
        return;
    // The value's magnitude, rounded to scale places, must stay below 10^(precision - scale). For
    // NUMBER(5,2) that limit is 1000: 999.99 passes, while 999.996 rounds to 1000 and fails, as
    // does -1234.5.
    const double factor = std::pow(10.0, scale);
    const double rounded = std::round(std::fabs(value) * factor) / factor;
    if (rounded < std::pow(10.0, precision - scale))
        return;
    static const char message[] = "ORA-01438: value larger than specified precision allowed for this column";
    sqlite3_result_error(context, message, int(sizeof message - 1));
}

using Function = void (*)(sqlite3_context*, int, sqlite3_value**);

// Each name with an argument count is its own registration, so the 1- and 2-argument TO_CHAR are
// two entries, and -1 accepts any count. The deterministic flag lets SQLite's planner reuse
// results for equal arguments. A failed registration throws.
void define(sqlite3* db, const char* name, int argc, Function function, bool deterministic = true) {
    const int flags = SQLITE_UTF8 | (deterministic ? SQLITE_DETERMINISTIC : 0);
    if (sqlite3_create_function_v2(db, name, argc, flags, nullptr, function, nullptr, nullptr, nullptr) !=
        SQLITE_OK)
        throw std::runtime_error(std::string("Cannot register SQL function ") + name + ": " +
                                 sqlite3_errmsg(db));
}

// Probes for a function or table by preparing a statement that uses it. Preparing fails when the
// name is unknown, and the statement is finalized without being run.
bool hasFunction(sqlite3* db, const char* probe) {
    sqlite3_stmt* statement = nullptr;
    const int rc = sqlite3_prepare_v2(db, probe, -1, &statement, nullptr);
    sqlite3_finalize(statement);
    return rc == SQLITE_OK;
}

// sqlite3_exec runs every statement in the text; its error message is copied before being freed.
void execute(sqlite3* db, const char* sql) {
    char* message = nullptr;
    if (sqlite3_exec(db, sql, nullptr, nullptr, &message) != SQLITE_OK) {
        const std::string text = message ? message : "unknown error";
        sqlite3_free(message);
        throw std::runtime_error("Cannot prepare the Oracle built-ins: " + text);
    }
}

// ORA_SEQUENCES holds one row per sequence, and the primary key keeps sequence names unique.
const char* const setupSql =
    "CREATE TABLE IF NOT EXISTS ORA_SEQUENCES (SEQUENCE_NAME TEXT PRIMARY KEY, LAST_NUMBER INTEGER, "
    "INCREMENT_BY INTEGER);";
// DUAL is a TEMP table, so each connection gets its own copy. The INSERT adds 'X' only to an empty
// table, so running this again still leaves a single row.
const char* const dualSql =
    "CREATE TEMP TABLE IF NOT EXISTS DUAL (DUMMY TEXT);"
    "INSERT INTO temp.DUAL (DUMMY) SELECT 'X' WHERE NOT EXISTS (SELECT 1 FROM temp.DUAL);";

} // namespace

// Functions are defined before the tables are made, and the probes run before ORA_SYSDATE and
// ORA_USER are defined, so they only detect functions the connection already had. A repeated call
// re-registers the same functions and leaves the tables as they are.
void OracleFunctions::registerOn(sqlite3* db) {
    define(db, "NVL", 2, nvl);
    define(db, "TO_CHAR", 1, toChar);
    define(db, "TO_CHAR", 2, toChar);
    define(db, "TO_DATE", 1, toDate);
    define(db, "TO_DATE", 2, toDate);
    define(db, "TO_NUMBER", 1, toNumberFunction);
    define(db, "TRUNC", 1, trunc);
    define(db, "TRUNC", 2, trunc);
    define(db, "GREATEST", -1, extreme<true>);
    define(db, "LEAST", -1, extreme<false>);
    define(db, "ORA_SUBSTR", 2, substr);
    define(db, "ORA_SUBSTR", 3, substr);
    define(db, "ORA_UPPER", 1, changeCase<true>);
    define(db, "ORA_LOWER", 1, changeCase<false>);
    define(db, "ORA_CONCAT", -1, concat);
    define(db, "ORA_DECODE_KEY", 1, decodeKey);
    define(db, "ORA_CHECK_SIZE", 3, checkSize);
    define(db, "ORA_CHECK_NUMBER", 3, checkNumber);
    // The sequence functions change or read table state, so they are registered non-deterministic
    // to make SQLite call them every time.
    define(db, "ORA_NEXTVAL", 1, nextval, false);
    define(db, "ORA_CURRVAL", 1, currval, false);
    // The stand-in host brings its own clock and user; keep them.
    if (!hasFunction(db, "SELECT ORA_SYSDATE()"))
        define(db, "ORA_SYSDATE", 0, sysdate, false);
    if (!hasFunction(db, "SELECT ORA_USER()"))
        define(db, "ORA_USER", 0, user, false);
    // The sequence table is created in the main database, and IF NOT EXISTS keeps existing
    // sequences when registration is repeated.
    execute(db, setupSql);
    // A database with its own DUAL keeps it. An unqualified DUAL resolves to the temp schema
    // first, so a temporary copy would hide it.
    if (!hasFunction(db, "SELECT DUMMY FROM main.DUAL"))
        execute(db, dualSql);
}

} // namespace dialect
