#pragma once
// Oracle SQL on SQLite: statement translation and Oracle's built-in functions.
//
// Conventions shared with the stand-in host database (hostdb/):
//  - A schema-qualified object SCHEMA.NAME lives in SQLite as SCHEMA__NAME
//    (TORVA_MAT.REQUISICAO -> TORVA_MAT__REQUISICAO); a package routine
//    SCHEMA.PACKAGE.ROUTINE is the SQLite function SCHEMA__PACKAGE__ROUTINE.
//  - Dates are stored as text 'YYYY-MM-DD HH:MM:SS' (sortable, readable).
//  - Sequences are rows of ORA_SEQUENCES (SEQUENCE_NAME as 'SCHEMA.NAME' upper case).
//  - SYSDATE and USER become ORA_SYSDATE() and ORA_USER(); a connection that already
//    defines those functions (the stand-in host does, with a settable clock and user)
//    keeps its own.
//  - Bind parameters are upper-cased character by character (:empresa -> EMPRESA, :straße ->
//    STRAßE); callers bind by that name. The SQLite text writes every bind as a plain "?" and
//    Translation::placeholders names each, so that names SQLite would not read ("#", letters outside
//    ASCII) need no spelling of their own and thousands of binds are prepared in linear time (SQLite
//    looks up a named or numbered one by a scan of all those before it).
//
// Oracle constructs translated (token-based; comments, hints and marker comments stay in place):
//  - SCHEMA.NAME in any letter case; a table named without alias gets its bare name as alias, so
//    "from torva_fis.empresa where EMPRESA.CODIGO_EMPRESA ..." works; DUAL (also UPDATE DUAL).
//  - Package routines SCHEMA.PKG.ROUTINE with or without parentheses; SCHEMA.FUNCTION(args).
//  - SEQ.NEXTVAL / SEQ.CURRVAL -> ORA_NEXTVAL('SCHEMA.SEQ') / ORA_CURRVAL(...); an unknown sequence
//    fails with "ORA-02289: sequence does not exist: NAME". NEXTVAL adds INCREMENT_BY to LAST_NUMBER
//    and returns the new LAST_NUMBER, once per row of a select list, VALUES list or SET list: every
//    reference in the row reads that value, also when it sits in a CASE branch not taken.
//  - SCHEMA.TABLE.COLUMN of a registered table; DATE 'YYYY-MM-DD' and TIMESTAMP '...' literals;
//    q-quoted literals (q'[...]'); "WHERE ... AND ROWNUM <= n" (also <, = 1) as a LIMIT.
//  - Written text never glues two tokens the input kept apart ("SELECT'a'||'b'"); a "||" chain of any
//    length (ORA_CONCAT calls of at most 100 arguments, nested).
//  - Anonymous blocks "BEGIN ...; ...; END;": a call becomes "SELECT X__Y__Z(args)" (a quoted schema
//    or routine name too), DML is translated, EXECUTE IMMEDIATE 'text' runs the text's translation,
//    SET ROLE does nothing. A bind in a password's place (IDENTIFIED BY :pw) is refused (ORA-01027).
//  - "DELETE table WHERE" (no FROM); "SET ROLE ... IDENTIFIED BY ..." -> "SELECT NULL WHERE 0", never
//    cached, so the password is kept nowhere; MINUS -> EXCEPT.
//  - Outer joins "(+)" on either side, with a blank before it, against constants, several per table,
//    chained (A -> B -> C) in any order of the FROM list, to subqueries, in parenthesised conditions
//    and as a function's argument, and inside correlated subqueries (where it is a plain
//    condition): the FROM list keeps the inner tables and gets a LEFT JOIN per outer-joined table.
//    "(+)" in a condition with OR or on an IN list of several values is refused (ORA-01719).
//  - SYSDATE, USER; DECODE (any number of arguments, NULL matches NULL, lazily as CASE, its first
//    argument evaluated once); NVL;
//    TO_CHAR of numbers (masks 9 0 , G . D FM, '#' overflow) and of dates (YYYY YY MM MON MONTH DD
//    HH24 HH MI SS); TO_DATE; TO_NUMBER; TRUNC of dates and numbers; SUBSTR, UPPER, LOWER with
//    Oracle's text of numbers and dates; GREATEST, LEAST; || with NULL as empty text;
//    CAST(x AS VARCHAR(n)) cut to n characters.
//  - A literal 'DD/MM/YYYY' (optionally with time) compared with (=, <>, <, >, <=, >=, BETWEEN, IN)
//    or assigned to (INSERT values or select list, UPDATE SET) a date becomes the stored ISO text, as
//    the host's NLS date format makes Oracle read it. A date is a column declared DATE, found through
//    table aliases and subquery columns, SYSDATE, TO_DATE, TRUNC, ADD_MONTHS, LAST_DAY; against text
//    it stays. A text that is no date assigned to a DATE column is refused (ORA-01861).
//  - One text is one statement or one block; text after it (after a ";" or the block's END) is
//    refused. Nesting deeper than 200 parentheses and CASE expressions is refused. Names the
//    translation writes (tables, routines, sequences) are quoted where they are not plain.
//  - Bind names upper-cased, listed in order of first use (":1" included).
//  - Division is exact: a / b -> a * 1.0 / b (SQLite would truncate integer division).
//  - SELECT ... FOR UPDATE [NOWAIT]: the clause is dropped; SQLite locks no rows, and a session's
//    transaction holds the database's write lock from its start instead (db::Session).
//  - TO_DATE('01/06/2024', 'DD-MM-YYYY') reads the date whatever the separators, as Oracle does.
//  - A number column compared with a text ("CODIGO" = '1004', also through a subquery column that
//    is a plain column reference): SQLite's numeric affinity converts the text, as Oracle would.
// Not covered: Oracle's NULL placement in ORDER BY (nulls last ascending, first descending): nulls
// keep SQLite's place, since a NULLS clause keeps SQLite from reading an index in order and a large
// list would be sorted whole before its first screen; PL/SQL with declarations, variables or
// control flow; a bind compared with a 'DD/MM/YYYY' literal (its type is known only when it runs);
// ANSI joins mixed with "(+)"; ROWNUM outside the forms above (in a select list, with ORDER BY,
// GROUP BY, DISTINCT, aggregates or set operators in its block: refused, since Oracle numbers rows
// before it sorts or groups them); CONNECT BY, date arithmetic (SYSDATE - 1);
// implicit text/number conversion where neither side is a stored column (an expression or a
// bind compared with a text compares as SQLite does: every number below every text); a whole
// statement in parentheses "(SELECT ...)"; the column name of an unaliased expression is SQLite's
// text of the translated expression ("SYSDATE" reads ORA_SYSDATE()), and unquoted aliases keep
// their written letter case (Oracle upper-cases them; fields are found without regard to case); LIKE stays
// SQLite's (case-insensitive for ASCII, numbers as SQLite writes them); NLS settings other than DD/MM/YYYY;
// Oracle's '' = NULL outside the built-ins (the built-ins return NULL instead of empty text).

#include <QList>
#include <QString>
#include <QStringList>

struct sqlite3;

namespace dialect {

/// The SQLite form of one Oracle statement: one statement, or several for an anonymous block.
struct Translation {
    QStringList statements;          // SQLite statements, run in order
    QStringList parameters;          // distinct bind names, upper case, in order of first use
    QList<QStringList> placeholders; // per statement: the bind name of each of its "?", in order
};

/// Translates an Oracle statement to SQLite. Each distinct text is translated once and kept in a
/// cache that forgets the least recently used texts beyond kMaxCachedTranslations entries or
/// kMaxCachedTranslationBytes; a text that carries a password (SET ROLE, IDENTIFIED BY) is never
/// kept. Throws std::runtime_error for a statement it cannot translate.
Translation translate(const QString& oracleSql);

constexpr int kMaxCachedTranslations = 2000;
constexpr qsizetype kMaxCachedTranslationBytes = qsizetype(32) << 20;
/// Entries and bytes (statement texts and translations) the translation cache holds now.
struct TranslationCacheUsage {
    int entries = 0;
    qsizetype bytes = 0;
};
TranslationCacheUsage translationCacheUsage();

/// A text that may carry a password (IDENTIFIED anywhere, or the words SET ROLE anywhere, comments
/// between them allowed): translated each time and kept in no cache.
bool holdsPassword(const QString& oracleSql);

/// "SET ROLE ..." (comments allowed before and between its words): such a statement is translated
/// anew each time and never cached, so that its password is kept nowhere.
bool isSetRole(const QString& oracleSql);

/// A bind parameter's name as translated statements list it (":qtdé" -> "QTDÉ"): each character
/// upper-cased by itself, so no two names merge (":straße" and ":strasse" stay two). Parameter
/// look-ups compare names through this one function.
QString bindName(const QString& name);

/// Records the declared columns of the connection's tables and views: a 'DD/MM/YYYY' literal
/// compared with, in an IN list of, or assigned to a column declared DATE (found through aliases and
/// subqueries) is rewritten to the stored ISO text, and SCHEMA.TABLE.COLUMN names a column.
void registerDateColumns(sqlite3* db);
/// The declared type (upper case) of a registered table's column; empty when either is unknown.
QString declaredType(const QString& table, const QString& column);
/// The columns of a registered table (upper case, in order); empty when it is unknown.
QStringList tableColumns(const QString& table);

/// Name under which a schema object lives in SQLite: ("TORVA_MAT", "REQUISICAO") -> "TORVA_MAT__REQUISICAO".
QString objectName(const QString& schema, const QString& name);

/// Registers Oracle's built-in functions (NVL, DECODE, TO_CHAR, ...) and the sequence table on a
/// connection, and records its date columns. Idempotent.
void registerBuiltins(sqlite3* db);

} // namespace dialect
