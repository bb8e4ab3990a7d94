#pragma once
// What the requisition window, the item window and the printout read of the list window: its
// header dataset, its company list and whether the requisition being edited was started as new.

namespace db {
class Dataset;
}

namespace requisition {

struct RequisitionSources {
    /// The header dataset `Q_Requisicao`; its current row is the requisition being worked on.
    db::Dataset* Q_Requisicao = nullptr;
    /// The company list `Q_Empresa`; its current row is the chosen company.
    db::Dataset* Q_Empresa = nullptr;
    /// True while the requisition was started with "Novo", false when opened to change it; the
    /// requisition window reads and sets it.
    bool* novo = nullptr;
};

} // namespace requisition
