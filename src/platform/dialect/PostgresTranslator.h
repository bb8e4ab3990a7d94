#pragma once
// Rewrites one Oracle statement (or anonymous block) into the PostgreSQL statements that do the same
// on a database with the orafce extension (its "oracle" schema first in the search path, dates read
// day first). Pure text work: no connection is needed.
//
// Conventions shared with the stand-in host database on PostgreSQL (hostdb/):
//  - SCHEMA.NAME stays (the host's schemas are PostgreSQL schemas); a package routine
//    SCHEMA.PACKAGE.ROUTINE is the function SCHEMA.PACKAGE__ROUTINE.
//  - SEQ.NEXTVAL / SEQ.CURRVAL -> nextval('seq') / currval('seq'); SYSDATE and USER ->
//    public.ora_sysdate() / public.ora_user(); DUAL is a one-row table.
//  - Binds :NAME become $1, $2, ... in order of first use (Translation::parameters).
//  - Oracle's '' is NULL: an empty literal becomes NULL.
//  - "||" treats NULL as empty text (a chain of NULLs stays NULL), DECODE matches NULL with NULL,
//    division is exact, MINUS is EXCEPT, "DELETE table" gets its FROM, "(+)" becomes LEFT JOIN.
//  - SELECT ... FOR UPDATE keeps its row lock.

#include "OracleDialect.h"
#include "SqlTree.h"

#include <vector>

namespace dialect {

/// The PostgreSQL form of one Oracle statement: one statement, or several for an anonymous block.
struct PostgresTranslation {
    QStringList statements;
    /// Per statement, the bind names (upper case) its $1, $2, ... stand for.
    std::vector<QStringList> parameters;
};

class PostgresTranslator {
public:
    /// Throws std::runtime_error for a statement it cannot translate.
    static PostgresTranslation translate(const QString& oracleSql);

private:
    QString translateStatement(SqlNodes nodes);
    QString translateCall(const SqlNodes& call);
    void mapNames(SqlNodes& list);
    QString parameterPlace(const QString& name);

    QStringList parameters_;
};

} // namespace dialect

namespace dialect {

/// Translates an Oracle statement to PostgreSQL. Each distinct text is translated once and kept in a
/// cache of bounded size; SET ROLE texts are never kept. Throws std::runtime_error for a statement it
/// cannot translate.
PostgresTranslation translateForPostgres(const QString& oracleSql);

} // namespace dialect
