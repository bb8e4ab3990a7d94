#pragma once
// What the item checks ask of the window that runs them: the material edit's text, where the focus
// goes after a refusal, the lock of the commitment edit and the stock position panel. The item
// window implements it; tests of the checks implement it without a window.

#include <QString>

namespace requisition {

class ItemCheckHost {
public:
    virtual ~ItemCheckHost() = default;

    /// Text of the material edit `DBEdit1`.
    virtual QString materialText() const = 0;
    /// Empties the material edit.
    virtual void clearMaterialText() = 0;
    /// Focus to the material edit `DBEdit1`.
    virtual void focusMaterial() = 0;
    /// Focus to the warehouse edit `DBEdit4` when it can take the focus.
    virtual void focusWarehouse() = 0;
    /// Focus to the quantity edit `DBEdit2`.
    virtual void focusQuantity() = 0;
    /// Locks or unlocks the commitment edit `DBEdit6` with its lookup button.
    virtual void lockCommitment(bool locked) = 0;
    /// Refreshes the stock position panel (AtualizaPosicaoEstoque).
    virtual void AtualizaPosicaoEstoque(bool exibir) = 0;
};

} // namespace requisition
