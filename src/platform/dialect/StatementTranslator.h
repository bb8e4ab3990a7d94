#pragma once
// Rewrites one Oracle statement (or anonymous block) into the SQLite statements that do the
// same on the stand-in database. Pure text work: no connection is needed.

#include "OracleDialect.h"
#include "SqlTree.h"

#include <QSet>

namespace dialect {

class StatementTranslator {
public:
    /// Throws std::runtime_error for a statement it cannot translate.
    static Translation translate(const QString& oracleSql);

private:
    QString translateStatement(SqlNodes nodes);
    QString translateCall(const SqlNodes& call);
    void mapNames(SqlNodes& list, bool topLevelDml);
    void addParameter(const QString& name);

    QStringList parameters_;
    QSet<QString> parameterSet_; // parameters_ for look-up: a statement may hold thousands of binds
};

} // namespace dialect
