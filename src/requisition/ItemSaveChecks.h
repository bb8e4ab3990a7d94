#pragma once
// The checks a requisition item passes before it is written (the before-post handler of the item
// dataset): completes the item (converted quantity, cost, keys, copies of the quantity) and refuses
// it at the first rule that fails: quantity, unit, asset, material, the user's right, commitment
// or account with its cost object, warehouse, stock balance, blocking, material type and the
// material's registration in the warehouse.

#include "requisition/RequisitionSources.h"

#include <QCoreApplication>
#include <QStringList>
#include <QVariant>

namespace db {
class Dataset;
class Field;
} // namespace db

namespace requisition {

class ChargingHost;
class ChargingRules;

/// The balance check's statement: available balance, physical balance and the negative-stock flag
/// of :material in :almoxarifado today, leaving out the reservations of the requisition itself.
QStringList saldoEstoqueSql();
/// The item as stored now (its row's key: :ANO_REQUISICAO, :NUMERO_REQUISICAO, :CODIGO_MATERIAL),
/// held until the transaction ends so that no other save changes it before this one writes over it.
QStringList itemArmazenadoSql();
/// Holds the stock record of :CODIGO_MATERIAL in :CODIGO_ALMOXARIFADO until the transaction ends,
/// so that two saves of the same material and warehouse check the balance one after the other.
QStringList bloqueiaEstoqueSql();

class ItemSaveChecks {
    Q_DECLARE_TR_FUNCTIONS(ItemSaveChecks)
public:
    ItemSaveChecks(const RequisitionSources& sources, ChargingHost& host, ChargingRules& charging);

    /// Runs before the item dataset posts: returns to let the post proceed, or rolls back the save's
    /// transaction, shows the rule's message and aborts silently, leaving the row in its state with
    /// what was computed so far.
    void Q_Item_RequisicaoBeforePost(db::Dataset& item);

    /// The stock message: physical, reserved (physical less available) and available balance.
    static QString mensagemEstoqueInsuficiente(double estoqueMaterial, double estoqueDisponivel);

private:
    void checkUnit(db::Dataset& item);
    void convertQuantity(db::Dataset& item);
    void checkPermission(db::Dataset& item);
    void checkCommitment(db::Dataset& item);
    void checkAccount(db::Dataset& item);
    /// What a stored item issues as committed now; not present for a row never stored (or deleted).
    struct StoredIssue {
        bool present = false;
        double material = 0;
        double almoxarifado = 0;
        QVariant digitada;
        QVariant retirada;
    };
    static StoredIssue storedIssue(db::Dataset& item);
    /// The balance, blocking and type rules. `acrescida` is what the save adds to what the item issues
    /// from this material and warehouse: the whole quantity in stock units at another place (a new
    /// item, a changed material or warehouse), else the difference from the stored issue. Only a
    /// positive one is compared with the available balance, with the stock record held.
    void checkStock(db::Dataset& item, double acrescida);
    void checkRegistration(db::Dataset& item);
    db::Field& header(const char* column) const;

    RequisitionSources sources_;
    ChargingHost& host_;
    ChargingRules& charging_;
};

} // namespace requisition
