#pragma once
// The warehouse of a requisition item: the warehouse proposed for a newly entered material
// (verificaAlmoxarifado), the check run when the warehouse edit is left (DBEdit4Exit), whether a
// warehouse may serve a material for a company (ValidaAlmoxarifado), and the item's storage
// address in its warehouse (AtualizaEnderecoAlmoxarifado).

#include <QCoreApplication>
#include <QStringList>

namespace db {
class Dataset;
}

namespace requisition {

struct ItemCheckContext;

class WarehouseRules {
    Q_DECLARE_TR_FUNCTIONS(WarehouseRules)
public:
    explicit WarehouseRules(ItemCheckContext& context) : context_(context) {}

    /// Proposes the warehouse of a material for the item: its own warehouse when that belongs to
    /// the company, else the company's central warehouse. Nothing while the warehouse was carried
    /// over by Novo. Aborts when the proposed warehouse does not exist; only a message when the
    /// company has no central warehouse.
    void verificaAlmoxarifado(db::Dataset& item, double Material, double Empresa);

    /// The warehouse edit was left: asks for the material first, checks that the warehouse holds
    /// the material or is a central warehouse of the company, takes its name from
    /// ValidaAlmoxarifado and refreshes the stock position and the address.
    void DBEdit4Exit(db::Dataset& item);

    /// The warehouse's name when it may serve the material for the company, else an empty text
    /// after a message. Writes the requisition's company and the item's material into the
    /// statement's text.
    QString ValidaAlmoxarifado(db::Dataset& item, double codigo_almoxarifado, double codigo_empresa,
                               double codigo_material);

    /// Sets the item's ENDERECO_ALMOXARIFADO to the storage address of its material in its
    /// warehouse (empty when there is none).
    void AtualizaEnderecoAlmoxarifado(db::Dataset& item);

    /// Statement of ValidaAlmoxarifado with the requisition's company and the item's material
    /// written into it.
    static QStringList validaAlmoxarifadoSql(double headerCompany, double itemMaterial);

private:
    ItemCheckContext& context_;
};

} // namespace requisition
