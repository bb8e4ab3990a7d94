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
//  - Bind parameters are upper-cased (:empresa -> :EMPRESA); callers bind by upper-case name.

#include <QString>
#include <QStringList>

struct sqlite3;

namespace dialect {

/// The SQLite form of one Oracle statement: one statement, or several for an anonymous block.
struct Translation {
    QStringList statements; // SQLite statements, run in order
    QStringList parameters; // distinct bind parameter names, upper case, in order of first use
};

/// Translates an Oracle statement to SQLite. Each distinct text is translated once and cached.
/// Throws std::runtime_error for a statement it cannot translate.
const Translation& translate(const QString& oracleSql);

/// Name under which a schema object lives in SQLite: ("TORVA_MAT", "REQUISICAO") -> "TORVA_MAT__REQUISICAO".
QString objectName(const QString& schema, const QString& name);

/// Registers Oracle's built-in functions (NVL, DECODE, TO_CHAR, ...) and the sequence table on a
/// connection. Idempotent.
void registerBuiltins(sqlite3* db);

} // namespace dialect
