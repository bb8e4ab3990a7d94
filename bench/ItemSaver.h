#pragma once
// One requisition's item list as the item window holds it (the company, the header, the items saved
// through the item save checks), for the benchmark's paths that save items without the window: a new
// item typed in, then Grava's post, insert and commit in one transaction.

#include "BenchItemWindow.h"

#include "platform/db/Dataset.h"
#include "platform/db/UpdateSql.h"
#include "requisition/ChargingRules.h"
#include "requisition/ItemSaveChecks.h"

#include <QString>

namespace bench {

class ItemSaver {
public:
    /// What the clerk types into a new item.
    struct Typed {
        int material = 0;
        int almoxarifado = 0;
        double quantidade = 0;
        QString unidade;
        int empenho = 0;
        int objetoCusto = 0;
    };

    /// The requisition ano/numero must exist; datasets run on the session "Data_Base".
    ItemSaver(int ano, int numero, const Typed& typed);
    ~ItemSaver();
    ItemSaver(const ItemSaver&) = delete;
    ItemSaver& operator=(const ItemSaver&) = delete;

    /// Moves to requisition ano/numero (which must exist), its item list opened.
    void open(int numero);
    /// A new item with the typed values; reopens the item list first when asked (items removed
    /// behind its back).
    void prepare(bool reopen);
    /// Post, apply and commit in one transaction; rolled back and rethrown on failure.
    void save();
    /// Saves; false when a rule refused the item (the silent abort), which is then dropped.
    bool trySave();
    db::Session& session() { return item_.session(); }

private:
    int ano_;
    Typed typed_;
    bool novo_ = false;
    db::Dataset empresa_, header_, item_;
    db::UpdateSql updates_;
    BenchItemWindow window_;
    requisition::ChargingRules charging_;
    requisition::ItemSaveChecks checks_;
};

} // namespace bench
