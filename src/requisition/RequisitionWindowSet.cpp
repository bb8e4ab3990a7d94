/*
 * Creates the requisition window and its item window, then fills the requisition window's hooks
 * with lambdas that reach the item window, the stock inquiry, the printout and the change
 * permission. The item window is built from the sources the requisition window holds and is
 * created as its child, so the raw pointers the lambdas keep to it last as long as that window.
 */
#include "requisition/RequisitionWindowSet.h"

#include "platform/db/Dataset.h"
#include "requisition/ChangePermission.h"
#include "requisition/TF_Consulta_Estoque.h"
#include "requisition/TF_Imprime_Requisicao_Manual.h"
#include "requisition/TF_Item_Requisicao_Novo.h"
#include "requisition/TF_Requisicao_Material_Novo_Detalhe.h"

namespace requisition {

TF_Requisicao_Material_Novo_Detalhe* createRequisitionWindow(const RequisitionSources& sources,
                                                             QWidget* parent) {
    auto* detail = new TF_Requisicao_Material_Novo_Detalhe(sources, parent);
    auto* item = new TF_Item_Requisicao_Novo(detail->sources(), detail);
    detail->setItemWindow(item);
    db::Dataset* items = detail->Q_Item_Requisicao;

    // The item save checks read the item window (its charging mode, asset row, account check and
    // warehouse check), which holds them.
    items->beforePost = [item](db::Dataset& row) { item->Q_Item_RequisicaoBeforePost(row); };

    detail->itemInserted = [item] { item->unlockMaterialAndWarehouse(); };
    // isNew chooses between starting a new item row and changing the current one, after the item
    // window is prepared for that mode.
    detail->openItemWindow = [item, items](bool isNew) {
        item->prepareOpening(isNew);
        if (isNew)
            item->NovoRegistro(*items);
        else
            item->AlteraRegistro(*items);
    };
    detail->viewItemWindow = [item, items] {
        item->prepareOpening(false);
        item->ConsultaRegistro(*items);
    };
    // Without a material the inquiry opens empty; with one it gets the code and the current item
    // row's material name.
    detail->openStockInquiry = [detail, items](std::optional<double> material) {
        if (!material) {
            TF_Consulta_Estoque::Consulta(QVariant(), QString(), detail);
            return;
        }
        TF_Consulta_Estoque::Consulta(*material,
                                      items->fieldByName(QStringLiteral("Nome Material")).asString(), detail);
    };
    detail->printRequisition = [detail, items] {
        TF_Imprime_Requisicao_Manual::B_PrintClick(*detail->sources().Q_Requisicao, *items, detail);
    };
    detail->permiteAlterarRequisicao = [] { return requisition::permiteAlterarRequisicao(); };
    return detail;
}

} // namespace requisition
