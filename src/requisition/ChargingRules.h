#pragma once
// What a requisition item is charged to: the account check of a commitment under the unified chart
// of accounts (verifica_conta_contabil) and the checks run when the commitment, cost-object and
// asset edits of the item window are left (DBEdit6Exit, DBEdit3Exit, edtBemExit).

#include "platform/db/Dataset.h"
#include "requisition/RequisitionSources.h"

#include <QCoreApplication>

namespace requisition {

class ChargingHost;

class ChargingRules {
    Q_DECLARE_TR_FUNCTIONS(ChargingRules)
public:
    ChargingRules(const RequisitionSources& sources, ChargingHost& host);

    /// Reopens `Q_ContaContabil` for the commitment and the header's company, puts the item into
    /// edit state and fills and locks, opens, or empties and locks its cost object as the account
    /// says.
    void verifica_conta_contabil(db::Dataset& item, double codigo_empenho);
    /// The commitment edit was left: its description, then refuses a deactivated commitment and one
    /// the material's group does not permit (under the unified chart, after the account check).
    void DBEdit6Exit(db::Dataset& item);
    /// The cost-object edit was left: an active cost object of the requester, linked to the account
    /// or to the commitment of the material's group.
    void DBEdit3Exit(db::Dataset& item);
    /// The asset edit was left: the asset must exist and be active; its cost object becomes the
    /// item's, which then goes through the cost-object check.
    void edtBemExit(db::Dataset& item);

    /// Whether payroll is in use (the configuration's UTILIZA_FOLHA_PAGAMENTO other than 0; empty
    /// counts as in use).
    static bool folhaPagamento();

    /// The account of the last account check; empty before the first.
    db::Dataset Q_ContaContabil;
    /// The cost object of an asset.
    db::Dataset Q_ObjCusto;

private:
    bool unificado() const;
    db::Field& header(const char* column) const;

    RequisitionSources sources_;
    ChargingHost& host_;
};

} // namespace requisition
