/*
 * Times the material lookup from the item window's lookup button, inside this process.
 * measureMaterialLookup builds the data the item lookups read: a company row, a header with no
 * rows, an item list and the charging rules. Each round clicks the lookup through ItemLookups, and
 * a ModalRunner hook receives the shown dialog. The hook paints it, types the word, triggers the
 * search, paints again and cancels. A statement trace taken during the first round gives the
 * lookup's SQL as opened and as searched. Each round reruns both statements for 100 rows on the
 * sqlite3 handle.
 */
#include "LookupOpen.h"

#include "BenchItemWindow.h"
#include "ListWindowOpen.h"
#include "RawStatements.h"

#include "hostdb/HostDatabase.h"
#include "platform/db/Dataset.h"
#include "platform/db/StatementTrace.h"
#include "platform/db/UpdateSql.h"
#include "platform/ui/ModalRunner.h"
#include "platform/ui/SpeedButton.h"
#include "requisition/ChargingRules.h"
#include "requisition/ItemLookups.h"
#include "requisition/RequisitionRecords.h"
#include "search/TF_PesquisaGlobal.h"

#include <QAction>
#include <QElapsedTimer>
#include <QLineEdit>

#include <stdexcept>

namespace {

constexpr int kRawRows = 100;
constexpr char kWord[] = "PARAFUSO";

// The lookup's own statement of the recorded ones: the one that binds the typed word.
bench::RawStatement lookupStatement(const std::vector<db::TraceEntry>& entries) {
    // Picks the first recorded statement that binds a parameter named WordSearch, in any letter
    // case. It throws when no statement binds one.
    for (const db::TraceEntry& entry : entries)
        for (const auto& [name, value] : entry.params)
            if (name.compare(QLatin1String("WordSearch"), Qt::CaseInsensitive) == 0)
                return bench::rawStatements({entry}).front();
    throw std::runtime_error("the material lookup sent no statement with the typed word");
}

} // namespace

LookupFigures measureMaterialLookup(const QSqlDatabase& db, int rounds, double budgetSeconds) {
    sqlite3* h = hostdb::handle(db);
    search::TF_PesquisaGlobal& dialog = *search::F_PesquisaGlobal;

    db::Dataset empresa, header, item;
    empresa.setSql({QStringLiteral("SELECT 1 CODIGO_EMPRESA FROM DUAL")});
    empresa.open();
    header.setSql(
        {QStringLiteral("SELECT R.*, 0 REQUER_OBJETO_CUSTO FROM TORVA_MAT.REQUISICAO R WHERE 1 = 0")});
    header.open();
    db::UpdateSql updates;
    requisition::configureItemRequisicao(item, updates);
    item.paramByName(QStringLiteral("ANO")).setAsFloat(2099);
    item.paramByName(QStringLiteral("NUMERO")).setAsFloat(0);
    item.open();
    bool novo = true;
    bench::BenchItemWindow window(0, 0);
    const requisition::RequisitionSources sources{&header, &empresa, &novo};
    requisition::ChargingRules charging(sources, window);
    requisition::ItemLookups lookups(sources, window, charging);

    LookupFigures f;
    std::vector<Timing::Sample> first, word, firstRaw, wordRaw;
    std::vector<bench::RawStatement> raw; // the lookup's statement as opened, then as searched
    QElapsedTimer clock;
    clock.start();
    for (int i = 0; i < rounds; ++i) {
        // After the first round, the rounds are capped at the budget divided by that round's
        // duration, and at least one is kept. For example, a 10 s budget and a 0.4 s first round
        // allow 25: a request for 50 runs 25, and a request for 10 runs 10.
        if (i == 1)
            rounds = std::min(rounds, std::max(1, int(budgetSeconds / (double(clock.nsecsElapsed()) / 1e9))));
        db::StatementTrace::Recorder recorder;
        Timing::Sample shown, searched;
        std::vector<db::TraceEntry> opened;
        const Timing::Stopwatch watch;
        ui::ModalRunner::ScopedHook hook([&](QWidget* lookup) {
            lookup->grab(); // the dialog is handed over shown: painting it renders its first screen
            shown = watch.elapsed();
            f.rows = visibleGridRows(lookup, QStringLiteral("DBGrid1"));
            // Snapshot of the statements sent up to the first screen; what the recorder gains
            // after this belongs to the word search.
            opened = recorder.entries();
            dialog.Word_Search->setText(QLatin1String(kWord));
            const Timing::Stopwatch search;
            dialog.Pesquisar2->trigger();
            lookup->grab();
            searched = search.elapsed();
            // Cancelling closes the dialog, so b_materialClick returns.
            dialog.B_Cancela->click();
        });
        lookups.b_materialClick(item);
        first.push_back(shown);
        word.push_back(searched);
        // The statements are taken from the first round only, and later rounds rerun the same two.
        if (raw.empty()) {
            raw.push_back(lookupStatement(opened));
            const std::vector<db::TraceEntry> all = recorder.entries();
            raw.push_back(
                lookupStatement(std::vector<db::TraceEntry>(all.begin() + long(opened.size()), all.end())));
        }
        // Each raw run reads kRawRows rows of one statement on the bare handle.
        firstRaw.push_back(Timing::once([&] { bench::runRaw(h, {raw[0]}, kRawRows); }));
        wordRaw.push_back(Timing::once([&] { bench::runRaw(h, {raw[1]}, kRawRows); }));
    }
    f.firstScreen = Timing::median(first);
    f.wordSearch = Timing::median(word);
    f.firstScreenRaw = Timing::median(firstRaw);
    f.wordSearchRaw = Timing::median(wordRaw);
    f.rounds = rounds;
    return f;
}
