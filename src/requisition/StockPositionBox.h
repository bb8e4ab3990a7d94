#pragma once
// The stock position column of the item window (`gbPosicaoEstoque`): physical stock, reserved and
// available quantity of a material in a warehouse, or, while no material and warehouse are known,
// a placeholder panel (`pnlPosicaoEstoqueOFF`) that covers the figures.

#include "platform/db/Dataset.h"

#include <QGroupBox>

class QLabel;

namespace ui {
class DataSource;
class DBText;
} // namespace ui

namespace requisition {

class StockPositionBox : public QGroupBox {
    Q_OBJECT
public:
    explicit StockPositionBox(QWidget* parent = nullptr);

    /// With exibir and both codes, reads the position and uncovers the figures; with exibir and a
    /// code missing, covers them (keeping the last rows); without exibir, closes the position and
    /// covers them.
    void AtualizaPosicaoEstoque(bool exibir, const QVariant& material, const QVariant& almoxarifado);

    /// True while the placeholder covers the figures.
    bool placeholderShown() const;

    db::Dataset Q_PosicaoEstoque;

protected:
    void changeEvent(QEvent* event) override;

private:
    void retranslateTexts();

    ui::DataSource* DS_PosicaoEstoque;
    QWidget* pnlPosicaoEstoqueOFF;
    QLabel* lblEstoqueFisico;
    QLabel* lblReservado;
    QLabel* lblDisponivel;
    QLabel* lblDigite;
    QLabel* lblParaExibir;
};

} // namespace requisition
