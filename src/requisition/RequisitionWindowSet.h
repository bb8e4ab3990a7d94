#pragma once
// The windows the requisition window opens, connected to it: the item window with the item save
// checks on the item dataset, the stock inquiry of the current item's material, the printout and
// the change permission of the connected user.

#include "requisition/RequisitionSources.h"

class QWidget;

namespace requisition {

class TF_Requisicao_Material_Novo_Detalhe;

/// Creates the requisition window for the list window's sources, with every window it opens
/// connected.
TF_Requisicao_Material_Novo_Detalhe* createRequisitionWindow(const RequisitionSources& sources,
                                                             QWidget* parent);

} // namespace requisition
