/*
 * Reproduces the item window's data for saving items without the window: a one-row company, the
 * requisition header and its item list with its update statements. The item save checks are wired
 * into the item dataset's beforePost, so posting runs the same rules the window runs. open moves
 * the header and the items to a requisition, and prepare appends an item with the typed values.
 * save posts, applies and commits it in one session transaction, and trySave turns an abort from
 * the checks into a false result.
 */
#include "ItemSaver.h"

#include "platform/db/EAbort.h"
#include "platform/db/Session.h"
#include "requisition/RequisitionRecords.h"

namespace bench {

// charging_ and checks_ keep pointers to header_, empresa_ and novo_ and a reference to window_,
// all declared before them, so those are built first.
ItemSaver::ItemSaver(int ano, int numero, const Typed& typed)
    : ano_(ano), typed_(typed), window_(typed.material, typed.empenho),
      charging_(requisition::RequisitionSources{&header_, &empresa_, &novo_}, window_),
      checks_(requisition::RequisitionSources{&header_, &empresa_, &novo_}, window_, charging_) {
    empresa_.setSql({QStringLiteral("SELECT 1 CODIGO_EMPRESA FROM DUAL")});
    empresa_.open();
    header_.setSql({QStringLiteral("SELECT R.*, 0 REQUER_OBJETO_CUSTO FROM TORVA_MAT.REQUISICAO R"),
                    QStringLiteral("WHERE ANO_REQUISICAO = :ANO AND NUMERO_REQUISICAO = :NUMERO")});
    requisition::configureItemRequisicao(item_, updates_);
    // A refusal from the checks comes out of post() as an exception; save rolls the transaction
    // back, and trySave catches the abort.
    item_.beforePost = [this](db::Dataset& row) { checks_.Q_Item_RequisicaoBeforePost(row); };
    open(numero);
}

void ItemSaver::open(int numero) {
    // The header is reopened before the items, so both point at the same requisition when the
    // checks next read it.
    header_.close();
    header_.paramByName(QStringLiteral("ANO")).setAsFloat(ano_);
    header_.paramByName(QStringLiteral("NUMERO")).setAsFloat(numero);
    header_.open();
    item_.close();
    item_.paramByName(QStringLiteral("ANO")).setAsFloat(ano_);
    item_.paramByName(QStringLiteral("NUMERO")).setAsFloat(numero);
    item_.open();
}

ItemSaver::~ItemSaver() {
    item_.close();
    header_.close();
    empresa_.close();
}

void ItemSaver::prepare(bool reopen) {
    // A list that is not open is reopened whatever the flag says, since append needs an open
    // dataset.
    if (reopen || !item_.isOpen())
        item_.reopen();
    item_.append();
    item_.fieldByName(QStringLiteral("CODIGO_MATERIAL")).setAsFloat(typed_.material);
    item_.fieldByName(QStringLiteral("CODIGO_ALMOXARIFADO")).setAsFloat(typed_.almoxarifado);
    item_.fieldByName(QStringLiteral("QUANTIDADE_DIGITADA_RET")).setAsFloat(typed_.quantidade);
    item_.fieldByName(QStringLiteral("CODIGO_UNIDADE_DIGITADA_RET")).setAsString(typed_.unidade);
    item_.fieldByName(QStringLiteral("CODIGO_EMPENHO")).setAsFloat(typed_.empenho);
    item_.fieldByName(QStringLiteral("CODIGO_OBJETO_CUSTO")).setAsFloat(typed_.objetoCusto);
}

void ItemSaver::save() {
    db::Session& s = session();
    s.startTransaction();
    try {
        item_.post();
        item_.applyUpdates();
        s.commit();
    } catch (...) {
        // The transaction may already be gone, for example when the commit itself failed, so it is
        // rolled back only while still open.
        if (s.inTransaction())
            s.rollback();
        throw;
    }
    // Cached updates are marked done only after the commit succeeds; on failure they stay pending
    // for trySave to cancel.
    item_.commitUpdates();
}

bool ItemSaver::trySave() {
    try {
        save();
    } catch (const db::EAbort&) {
        // A failed post can leave the row in insert or edit state, so it is cancelled before the
        // pending updates are dropped.
        if (item_.state() != db::Dataset::State::Browse)
            item_.cancel();
        item_.cancelUpdates();
        return false;
    }
    return true;
}

} // namespace bench
