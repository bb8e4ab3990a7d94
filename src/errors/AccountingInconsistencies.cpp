/*
 * Handles the accounting error path. A database package records the inconsistencies; the
 * inconsistency window then reopens its query and is shown modally only when rows exist. The
 * records are cleared afterwards whether the window returns or throws.
 */
#include "AccountingInconsistencies.h"

#include "TF_ProcessarContabilizacaoInconsistencia.h"
#include "platform/db/ScratchQuery.h"
#include "platform/ui/ModalRunner.h"

#include <memory>

namespace errors {

namespace {
QStringList gravaInconsistenciaSql() {
    return {QStringLiteral("BEGIN") +
            QStringLiteral("  TORVA_FIS.PKG_INCONSISTENCIA_CONTABIL.grava_inconsistencia;") +
            QStringLiteral("END;")};
}
QStringList zeraInconsistenciaSql() {
    return {QStringLiteral("BEGIN") +
            QStringLiteral("  TORVA_FIS.PKG_INCONSISTENCIA_CONTABIL.zera_inconsistencia;") +
            QStringLiteral("  DELETE TORVA_FIS.INCONSISTENCIA_CONTABILIZACAO;") + QStringLiteral("END;")};
}

void clearInconsistencies() {
    db::ScratchQuery q(db::kDataBaseAlias, zeraInconsistenciaSql());
    q.execSql();
}
} // namespace

void showAccountingInconsistencies() {
    {
        // If recording throws, nothing is cleared, because the exception leaves before the try.
        db::ScratchQuery q(db::kDataBaseAlias, gravaInconsistenciaSql());
        q.execSql();
    }
    try {
        auto window = std::make_unique<TF_ProcessarContabilizacaoInconsistencia>();
        // Closing first makes open run the query again, so it sees the rows just recorded.
        window->Q_Inconsistencia->close();
        window->Q_Inconsistencia->open();
        if (!window->Q_Inconsistencia->isEmpty())
            ui::ModalRunner::exec(window.get());
    } catch (...) {
        clearInconsistencies();
        throw;
    }
    clearInconsistencies();
}

} // namespace errors
