/*
 * Records the accounting inconsistencies through the TORVA_FIS package on the Data_Base
 * connection, then always clears them again, including when an exception escapes, which is
 * rethrown after clearing.
 */
#include "AccountingInconsistencies.h"

#include "platform/db/ScratchQuery.h"

namespace bridge {

namespace {
const QStringList kGravaInconsistencia{
    QStringLiteral("BEGIN") + QStringLiteral("  TORVA_FIS.PKG_INCONSISTENCIA_CONTABIL.grava_inconsistencia;") +
    QStringLiteral("END;")};
// Clears through the package routine and then deletes every row of
// TORVA_FIS.INCONSISTENCIA_CONTABILIZACAO.
const QStringList kZeraInconsistencia{
    QStringLiteral("BEGIN") + QStringLiteral("  TORVA_FIS.PKG_INCONSISTENCIA_CONTABIL.zera_inconsistencia;") +
    QStringLiteral("  DELETE TORVA_FIS.INCONSISTENCIA_CONTABILIZACAO;") + QStringLiteral("END;")};

void clearInconsistencies()
{
    db::ScratchQuery q(QStringLiteral("Data_Base"), kZeraInconsistencia);
    q.execSql();
}
} // namespace

void showAccountingInconsistencies()
{
    {
        // The inner scope ends this query's lifetime before any clearing query is opened.
        db::ScratchQuery q(QStringLiteral("Data_Base"), kGravaInconsistencia);
        q.execSql();
    }
    try {
        // The inconsistency list window comes with the error dialog's accounting listing.
    } catch (...) {
        clearInconsistencies();
        throw;
    }
    clearInconsistencies();
}

} // namespace bridge
