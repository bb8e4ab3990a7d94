/*
 * Times the stock inquiry window against its own statements run straight on sqlite3. The first
 * query picks the material with the most stock records, breaking ties by the lowest code. Each
 * round records the trace while Consulta runs. The modal hook paints the window with grab, takes
 * the time, then closes it so Consulta returns. Only the first round's statements are converted,
 * and they are rerun raw in every round.
 */
#include "StockInquiry.h"

#include "RawStatements.h"

#include "hostdb/HostDatabase.h"
#include "platform/db/StatementTrace.h"
#include "platform/ui/ModalRunner.h"
#include "requisition/TF_Consulta_Estoque.h"

#include <QElapsedTimer>
#include <QSqlQuery>
#include <QWidget>

#include <stdexcept>

StockInquiryFigures measureStockInquiry(const QSqlDatabase& db, int rounds, double budgetSeconds) {
    StockInquiryFigures f;
    {
        QSqlQuery q(db);
        if (!q.exec(QStringLiteral("SELECT CODIGO_MATERIAL, COUNT(*) FROM TORVA_MAT__ESTOQUE GROUP BY "
                                   "CODIGO_MATERIAL ORDER BY COUNT(*) DESC, CODIGO_MATERIAL LIMIT 1")) ||
            !q.next())
            throw std::runtime_error("no stock record in the benchmark's database");
        f.material = q.value(0).toInt();
        f.warehouses = q.value(1).toInt();
    }
    sqlite3* h = hostdb::handle(db);
    std::vector<Timing::Sample> inquiry, lite;
    std::vector<bench::RawStatement> raw;
    QElapsedTimer clock;
    clock.start();
    for (int i = 0; i < rounds; ++i) {
        if (i == 1)
            rounds = std::min(rounds, std::max(1, int(budgetSeconds / (double(clock.nsecsElapsed()) / 1e9))));
        db::StatementTrace::Recorder recorder;
        Timing::Sample shown;
        const Timing::Stopwatch watch;
        // If no window is shown, the hook never runs and that round's sample stays zero.
        ui::ModalRunner::ScopedHook hook([&](QWidget* window) {
            window->grab(); // handed over shown: painting it renders the stock rows and figures
            shown = watch.elapsed();
            window->close();
        });
        requisition::TF_Consulta_Estoque::Consulta(f.material, QStringLiteral("MATERIAL"));
        inquiry.push_back(shown);
        if (raw.empty())
            raw = bench::rawStatements(recorder.entries());
        lite.push_back(Timing::once([&] { bench::runRaw(h, raw); }));
    }
    f.inquiry = Timing::median(inquiry);
    f.sqlite = Timing::median(lite);
    f.statements = int(raw.size());
    f.rounds = rounds;
    return f;
}
