#pragma once
// Rewrites one Oracle statement (or anonymous block) into the SQLite statements that do the
// same on the stand-in database. Pure text work: no connection is needed.

#include "OracleDialect.h"
#include "SqlTree.h"

#include <QHash>

namespace dialect {

class StatementTranslator {
public:
    /// Throws std::runtime_error for a statement it cannot translate.
    static Translation translate(const QString& oracleSql);

private:
    Translation translateText(const QString& oracleSql);
    QString translateStatement(SqlNodes nodes);
    QString translateCall(const SqlNodes& call);
    void mapNames(SqlNodes& list, bool topLevelDml);
    /// The number a bind is written with: its place among the distinct names, in order of first use.
    int parameterNumber(const QString& name);

    QStringList parameters_;
    QHash<QString, int> parameterNumbers_; // a statement may hold thousands of binds
};

} // namespace dialect
