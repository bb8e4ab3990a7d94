#pragma once
// The checks a requisition item passes before it is written: the before-post handler
// `Q_Item_RequisicaoBeforePost` of the requisition window's item dataset. It reads the header and
// company list of the list window and the item window's state and checks. For now every item is let
// through; the save rules fill Q_Item_RequisicaoBeforePost.

#include "requisition/RequisitionSources.h"

namespace db {
class Dataset;
}

namespace requisition {

class TF_Item_Requisicao_Novo;

class ItemSaveChecks {
public:
    ItemSaveChecks(const RequisitionSources& sources, TF_Item_Requisicao_Novo& itemWindow)
        : sources_(sources), itemWindow_(itemWindow) {}

    /// Makes Q_Item_RequisicaoBeforePost the before-post handler of the item dataset.
    void attach(db::Dataset& Q_Item_Requisicao);
    /// Returns to let the post go on; a refusing rule shows its message and aborts silently.
    void Q_Item_RequisicaoBeforePost(db::Dataset& item);

private:
    RequisitionSources sources_;
    TF_Item_Requisicao_Novo& itemWindow_;
};

} // namespace requisition
