#pragma once
// The requisition window "Detalhe da Saída de Material": one header of the list window's
// Q_Requisicao with its lookup fields and the order panels its movement type asks for, and the
// grid of its items. Items are added, changed and deleted under the group permission; the header
// is stored first, so it is in the database before any of its items. An automatic requisition is
// shown read-only except for exit, change, new and print, and nothing stores it: "Modifica" only
// views its items and "Novo" starts the next requisition without storing it.
//
// The item window, the stock inquiry and the printout are reached through the function members
// openItemWindow, openStockInquiry and printRequisition, which do nothing until the module sets
// them.

#include "HeaderExitChecks.h"
#include "RequisitionSources.h"
#include "framework/TF_DetailGrid2.h"
#include "platform/db/UpdateSql.h"

#include <functional>
#include <optional>

class QFrame;
class QLabel;

namespace db {
class Dataset;
}
namespace ui {
class DataSource;
class DBDateEdit;
class DBEdit;
class DBGrid;
class DBText;
class SpeedButton;
} // namespace ui

namespace requisition {

class TF_Requisicao_Material_Novo_Detalhe : public TF_DetailGrid2 {
    Q_OBJECT
public:
    explicit TF_Requisicao_Material_Novo_Detalhe(const RequisitionSources& sources,
                                                 QWidget* parent = nullptr);
    ~TF_Requisicao_Material_Novo_Detalhe() override;

    // Reached by the module (seams to the windows that open from here).

    /// Opens the item window on Q_Item_Requisicao: a new item (isNew) or the current one. Called
    /// after the header was stored and the permission checked; it resets the item window's
    /// remembered warehouse and calls its NovoRegistro or AlteraRegistro.
    std::function<void(bool isNew)> openItemWindow;
    /// Shows the current item read-only, as for consulting (an item of an automatic requisition).
    std::function<void()> viewItemWindow;
    /// Shows the stock inquiry for a material, or empty without a current item.
    std::function<void(std::optional<double> material)> openStockInquiry;
    /// Previews the requisition's printout.
    std::function<void()> printRequisition;
    /// Whether the connected user may change requisitions (the list window's answer); false when unset.
    std::function<bool()> permiteAlterarRequisicao;
    /// Runs after a new item row got its defaults (the item window unlocks its key fields).
    std::function<void()> itemInserted;

    /// The item window; a plain detail window stands in until the module gives the real one
    /// (setItemWindow). Deleting an item goes through its ExcluiRegistro.
    TF_DetailGrid2* itemWindow() const { return F_Item_Requisicao_Novo; }
    /// Takes ownership of the item window, releasing the one held before.
    void setItemWindow(TF_DetailGrid2* window);

    // What the item window, the stock inquiry and the printout read.

    const RequisitionSources& sources() const { return sources_; }
    /// The items of the requisition, with cached updates through UpdateSQL1.
    db::Dataset* Q_Item_Requisicao;
    db::UpdateSql UpdateSQL1;
    /// Data source of the items, automatic edit off.
    ui::DataSource* DS_Item_Requisicao;
    /// Group and family of a material (also used by the item window).
    db::Dataset* Q_Pesquisa;
    /// Delete right of the employee record of the connected user.
    db::Dataset* Q_Funcionario;
    /// True when the item window was last opened through "Adiciona".
    bool adiciona = false;

    // Controls (object names as the system gives them).

    ui::DataSource* DS_Requisicao;
    ui::SpeedButton* B_Print;
    ui::DBText* DBText3;
    ui::DBText* DBText4;
    ui::DBDateEdit* DBDateEdit1;
    ui::DBEdit* DBEdit4;
    ui::SpeedButton* b_solicitante;
    ui::DBText* DBText1;
    ui::DBEdit* DBEdit5;
    ui::DBEdit* DBEdit3;
    ui::DBEdit* DBEdit6;
    ui::SpeedButton* b_movimentacao;
    ui::DBText* DBText2;
    QFrame* PnlOrdemServicoFrotas;
    ui::DBEdit* DBEdit1;
    ui::SpeedButton* b_pesquisaOrdemServicoFrotas;
    ui::DBText* DBText5;
    QFrame* PnlOrdemServicoManutencaoIndustrial;
    ui::DBEdit* DBEdit2;
    ui::SpeedButton* b_pesquisaOrdemServicoManutencaoIndustrial;
    ui::DBText* DBText6;
    QFrame* pnlOrdemProducao;
    ui::DBEdit* DBEdit7;
    ui::SpeedButton* b_pesquisaOrdemProducao;
    ui::DBText* DBText7;
    QFrame* pnlDocumentoIntegracao;
    ui::DBEdit* edtDocumentoIntegracao;
    ui::DBGrid* DBGrid1;
    ui::SpeedButton* SpeedButton2;
    ui::SpeedButton* SpeedButton5;
    ui::SpeedButton* b_altera;
    ui::SpeedButton* SpeedButton4;

    // Handlers.

    void FormShow() override;
    /// Stores the header; a requisition shown read-only is not stored, its header's edit is dropped.
    void Grava() override;
    void B_NovoClick() override;
    void B_GravaClick() override;
    bool FormClose() override;
    void B_PrintClick();
    void Q_Item_RequisicaoAfterOpen();
    void Q_Item_RequisicaoAfterInsert();
    void SpeedButton2Click();
    void b_alteraClick();
    void SpeedButton4Click();
    void SpeedButton5Click();

    void b_solicitanteClick();
    void b_movimentacaoClick();
    void b_pesquisaOrdemServicoFrotasClick();
    void b_pesquisaOrdemServicoManutencaoIndustrialClick();
    void b_pesquisaOrdemProducaoClick();
    void DBEdit4Exit();
    void DBEdit6Exit();
    void DBEdit1Exit();
    void DBEdit2Exit();
    void DBEdit7Exit();
    bool DBEdit4KeyDown(QKeyEvent* event);
    bool DBEdit6KeyDown(QKeyEvent* event);
    bool DBEdit1KeyDown(QKeyEvent* event);
    bool DBEdit2KeyDown(QKeyEvent* event);
    bool DBEdit7KeyDown(QKeyEvent* event);

protected:
    void changeEvent(QEvent* event) override;

private:
    void buildHeader();
    void buildItems();
    void connectHandlers();
    void retranslateTexts();
    db::Dataset& header() const;
    bool isAutomatic() const;
    bool hasCurrentItem();
    /// Stores the header when it is being inserted or edited, and puts it back into edit.
    void storeHeaderFirst();
    /// Shows and enables the order panels asked for, hides and disables the others.
    void showOrderPanels(const OrderPanels& panels);
    /// Read-only for an automatic requisition (exit, change, new and print stay), editable otherwise.
    void applyAutomaticLock(bool automatic);

    RequisitionSources sources_;
    TF_DetailGrid2* F_Item_Requisicao_Novo = nullptr;
    QLabel* labels_[10] = {};
    /// The eighth item column shows an accounting account rather than a commitment.
    bool contaContabil_ = false;
};

} // namespace requisition
