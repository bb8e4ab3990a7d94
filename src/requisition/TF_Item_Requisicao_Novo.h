#pragma once
// The item window "Item da Saída": edits one item of the requisition open in the requisition
// window (the current row of its item dataset, opened here with NovoRegistro or AlteraRegistro,
// or viewed with ConsultaRegistro, every entry locked): material, warehouse, asset, commitment,
// cost object, typed quantity and unit, with what the database derives from them and the stock
// position of the material in the warehouse. The checks
// of the entry fields live in MaterialRules, WarehouseRules, QuantityRules and ChargingRules, the
// lookups in ItemLookups and the rules of a save in ItemSaveChecks; the window owns the controls,
// their locks and the stock position column.

#include "framework/TF_DetailGrid2.h"
#include "requisition/ChargingHost.h"
#include "requisition/ChargingRules.h"
#include "requisition/ItemCheckContext.h"
#include "requisition/ItemCheckHost.h"
#include "requisition/ItemLookups.h"
#include "requisition/ItemSaveChecks.h"
#include "requisition/MaterialRules.h"
#include "requisition/QuantityRules.h"
#include "requisition/WarehouseRules.h"

class QLabel;
class QFrame;

namespace ui {
class DataSource;
class DBEdit;
class DBText;
class SpeedButton;
} // namespace ui

namespace requisition {

class StockPositionBox;

class TF_Item_Requisicao_Novo : public TF_DetailGrid2, public ItemCheckHost, public ChargingHost {
    Q_OBJECT
public:
    explicit TF_Item_Requisicao_Novo(const RequisitionSources& sources, QWidget* parent = nullptr);
    ~TF_Item_Requisicao_Novo() override;

    /// What the requisition window does before it opens this window for an item: tells whether it
    /// adds items ("Adiciona": true; "Modifica": false) and forgets the warehouse carried over by Novo.
    void prepareOpening(bool adding);
    /// Unlocks the material and warehouse edits with their buttons (the requisition window does so
    /// after it inserted an item row).
    void unlockMaterialAndWarehouse();

    /// The warehouse of the new item was carried over by Novo.
    bool setouAlmoxarifado() const { return checks_.setouAlmoxarifado; }
    /// The warehouse proposed for, or carried into, the new item; null when none.
    QVariant codigoAlmoxarifado() const { return checks_.codigoAlmoxarifado; }
    /// The configuration's "plano_contas_unificado" as read on the last show (1: unified chart of accounts).
    int plano_contas_unificado() const override { return plano_contas_unificado_; }

    /// The warehouse's name when it may serve the material for the company, else an empty text after
    /// a message.
    QString ValidaAlmoxarifado(double codigo_almoxarifado, double codigo_empresa,
                               double codigo_material) override;
    /// Account check of the commitment under the unified chart of accounts; it may fill and lock the
    /// cost object.
    void verifica_conta_contabil(double codigo_empenho);
    /// The account of the last account check.
    db::Dataset& Q_ContaContabil() { return chargingRules_.Q_ContaContabil; }

    /// The rules an item passes before it is written: the before-post handler of the requisition
    /// window's item dataset (RequisitionWindowSet connects them).
    void Q_Item_RequisicaoBeforePost(db::Dataset& item);

    void AtualizaPosicaoEstoque(bool exibir) override;
    void AtualizaEnderecoAlmoxarifado();

    void FormShow() override;
    void B_NovoClick() override;
    bool FormClose() override;

    // Exit checks of the entry edits.
    void DBEdit1Exit() override;
    void DBEdit4Exit() override;
    void DBEdit2Exit();
    void DBEdit11Exit();
    void edtBemExit();
    void DBEdit6Exit();
    void DBEdit3Exit();

    // Lookup buttons; F3 in an entry edit clicks its button.
    void b_materialClick();
    void b_almoxarifadoClick();
    void b_equipamentoClick();
    void b_empenhoClick();
    void b_objeto_custoClick();
    void b_unidadeClick();

    // Controls the item save checks read or focus.
    QFrame* pnlEquipamento;
    ui::DBEdit* DBEdit1;  // material
    ui::DBEdit* DBEdit4;  // warehouse
    ui::DBEdit* edtBem;   // asset
    ui::DBEdit* DBEdit6;  // commitment or account
    ui::DBEdit* DBEdit3;  // cost object
    ui::DBEdit* DBEdit2;  // typed quantity
    ui::DBEdit* DBEdit11; // typed unit

    /// Whether the movement type asks for an asset.
    db::Dataset Q_INFORMAR_EQUIPAMENTO;

protected:
    void changeEvent(QEvent* event) override;

private:
    QString materialText() const override;
    void clearMaterialText() override;
    void focusMaterial() override;
    void focusWarehouse() override;
    void focusQuantity() override;
    void lockCommitment(bool locked) override;
    bool assetPanelVisible() const override;
    QString commitmentText() const override;
    void showChosenValue(const QString& column) override;
    void lockCostObject(bool locked) override;
    void focusAsset() override;
    void focusCommitment() override;
    void focusCostObject() override;
    void focusUnit() override;

    void buildLayout();
    void connectHandlers();
    void retranslateTexts();
    /// The lock rules of the show: the attended automatic item, else by insert or change.
    void applyLockRules();
    /// Stops or lets the window's right-click menu open.
    void allowRightClickMenus(bool allowed);
    db::Dataset& item() const;
    db::Field& headerField(const char* column) const;

    ItemCheckContext checks_;
    WarehouseRules warehouseRules_;
    MaterialRules materialRules_;
    QuantityRules quantityRules_;
    ChargingRules chargingRules_;
    ItemLookups lookups_;
    ItemSaveChecks saveChecks_;
    int plano_contas_unificado_ = 0;

    ui::DataSource* DS_Item;
    QFrame* Panel1;
    QFrame* Panel2;
    QLabel* Label1;  // Material
    QLabel* Label2;  // Almoxarifado
    QLabel* Label3;  // Endereço
    QLabel* Label4;  // Bem
    QLabel* Label8;  // Empenho / Conta Contábil
    QLabel* Label5;  // Objeto Custo
    QLabel* Label6;  // Quantidade
    QLabel* Label7;  // Unid.
    QLabel* Label9;  // Quantidade Principal
    QLabel* Label10; // Valor
    ui::SpeedButton* b_material;
    ui::SpeedButton* b_almoxarifado;
    ui::SpeedButton* b_equipamento;
    ui::SpeedButton* b_empenho;
    ui::SpeedButton* b_objeto_custo;
    ui::SpeedButton* b_unidade;
    StockPositionBox* gbPosicaoEstoque;
};

/// The item window of the newest requisition window.
extern TF_Item_Requisicao_Novo* F_Item_Requisicao_Novo;

} // namespace requisition
