#include "ItemSaveChecks.h"

#include "platform/db/Dataset.h"

namespace requisition {

void ItemSaveChecks::attach(db::Dataset& Q_Item_Requisicao) {
    Q_Item_Requisicao.beforePost = [this](db::Dataset& item) { Q_Item_RequisicaoBeforePost(item); };
}

void ItemSaveChecks::Q_Item_RequisicaoBeforePost(db::Dataset& /*item*/) {
    // Every item passes until the save rules are written.
}

} // namespace requisition
