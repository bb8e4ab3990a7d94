#pragma once
// What the charging checks, the item lookups and the item save checks ask of the item window:
// its charging mode, whether it asks for an asset, the texts of two edits, the warehouse check,
// the cost-object lock, where the focus goes after a refusal and the exit checks of the material
// and warehouse edits. The item window implements it; tests implement it without a window.

#include <QString>

namespace requisition {

class ChargingHost {
public:
    virtual ~ChargingHost() = default;

    /// 1 under the unified chart of accounts (the commitment edit holds an account number), else 0.
    virtual int plano_contas_unificado() const = 0;
    /// Whether the asset row `pnlEquipamento` is shown (the movement type asks for an asset).
    virtual bool assetPanelVisible() const = 0;
    /// Text of the material edit `DBEdit1`.
    virtual QString materialText() const = 0;
    /// Text of the commitment edit `DBEdit6`.
    virtual QString commitmentText() const = 0;

    /// The warehouse's name when it may serve the material for the company, else an empty text after
    /// its own message.
    virtual QString ValidaAlmoxarifado(double codigo_almoxarifado, double codigo_empresa,
                                       double codigo_material) = 0;
    /// Shows in its edit the value a lookup wrote into an item column, dropping text typed there.
    virtual void showChosenValue(const QString& column) = 0;
    /// Locks the cost-object edit `DBEdit3` (read-only, menu colour, button `b_objeto_custo`
    /// disabled) or unlocks it.
    virtual void lockCostObject(bool locked) = 0;

    // Focus targets of refusals and lookups; each takes the focus only when its edit can.
    virtual void focusMaterial() = 0;   // DBEdit1
    virtual void focusWarehouse() = 0;  // DBEdit4
    virtual void focusQuantity() = 0;   // DBEdit2
    virtual void focusAsset() = 0;      // edtBem
    virtual void focusCommitment() = 0; // DBEdit6
    virtual void focusCostObject() = 0; // DBEdit3
    virtual void focusUnit() = 0;       // DBEdit11

    /// Exit check of the material edit, run after the material lookup wrote its choice.
    virtual void DBEdit1Exit() = 0;
    /// Exit check of the warehouse edit, run after the warehouse lookup wrote its choice.
    virtual void DBEdit4Exit() = 0;
};

} // namespace requisition
