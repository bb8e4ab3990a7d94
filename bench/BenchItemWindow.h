#pragma once
// The item window as its rules see it (under the commitments mode, no asset asked for), for the
// benchmark's paths that run the rules without the window.

#include "requisition/ChargingHost.h"

#include <QString>

namespace bench {

class BenchItemWindow : public requisition::ChargingHost {
public:
    BenchItemWindow(int material, int commitment) : material_(material), commitment_(commitment) {}

    int plano_contas_unificado() const override { return 0; }
    bool assetPanelVisible() const override { return false; }
    QString materialText() const override { return QString::number(material_); }
    QString commitmentText() const override { return QString::number(commitment_); }
    QString ValidaAlmoxarifado(double, double, double) override {
        return QStringLiteral("ALMOXARIFADO CENTRAL CURITIBA");
    }
    void showChosenValue(const QString&) override {}
    void lockCostObject(bool) override {}
    void focusMaterial() override {}
    void focusWarehouse() override {}
    void focusQuantity() override {}
    void focusAsset() override {}
    void focusCommitment() override {}
    void focusCostObject() override {}
    void focusUnit() override {}
    void DBEdit1Exit() override {}
    void DBEdit4Exit() override {}

private:
    int material_;
    int commitment_;
};

} // namespace bench
