#pragma once
// Rewrites one Oracle statement (or anonymous block) into the SQLite statements that do the
// same on the stand-in database. Pure text work: no connection is needed.

#include "OracleDialect.h"
#include "SqlTree.h"

namespace dialect {

class StatementTranslator {
public:
    /// Throws std::runtime_error for a statement it cannot translate.
    static Translation translate(const QString& oracleSql);

private:
    QString translateStatement(SqlNodes nodes);
    QString translateCall(const SqlNodes& call);
    void mapNames(SqlNodes& list, bool topLevelDml);
    void rewriteConcatenation(SqlNodes& list);
    void addParameter(const QString& name);

    QStringList parameters_;
};

} // namespace dialect
