#pragma once
// The window "Saída de Materiais": the manual requisitions of the chosen company, newest first,
// filtered by situation. New, Change and Delete open the requisition window (a detail window the
// list creates once) on the header dataset, which this window owns: it fills a new header's
// defaults and runs the header rules on every post, whichever window posts.

#include "RequisitionSources.h"

#include "framework/TF_EntryGrid2.h"
#include "platform/db/UpdateSql.h"

#include <functional>

class QCheckBox;
class QLabel;
class TF_DetailGrid2;

namespace ui {
class DBGrid;
class DBLookupComboBox;
class DataSource;
struct GridCell;
} // namespace ui

namespace requisition {

class TF_Requisicao_Material_Novo : public TF_EntryGrid2 {
    Q_OBJECT
public:
    /// Creates the requisition window the list opens for New and Change, handed the list's sources.
    using DetailWindowFactory =
        std::function<TF_DetailGrid2*(const RequisitionSources& sources, QWidget* parent)>;
    /// Installs the factory used by the windows created from now on (empty: the built-in one) and
    /// returns the previous one.
    static DetailWindowFactory setDetailWindowFactory(DetailWindowFactory factory);

    explicit TF_Requisicao_Material_Novo(QWidget* parent = nullptr);
    ~TF_Requisicao_Material_Novo() override;

    /// Whether the session's database user may change requisitions.
    bool permiteAlterarRequisicao() const;
    /// The header dataset, the company list and the "new" flag, for the windows opened from here.
    RequisitionSources sources();
    /// The requisition window this list created.
    TF_DetailGrid2* detailWindow() const { return F_Requisicao_Material_Novo_Detalhe; }

    /// New, Change (also from the grid) and Delete, told apart by the sender.
    void B_NovoClick(QObject* Sender);
    void B_AlteraClick() override;
    void B_ExcluiClick() override;
    /// Re-reads the list with the ticked situations and the chosen company.
    void b_executaClick();
    void Combo_EmpresaClick();
    void DBGrid1DblClick();

    db::Dataset* Q_Requisicao;
    db::Dataset* Q_Empresa;
    ui::DataSource* DS_Requisicao;
    ui::DataSource* DS_Empresa;
    /// True while the requisition window works on a requisition started with New.
    bool novo = false;

protected:
    void FormShow() override;
    void changeEvent(QEvent* event) override;

private:
    void Q_RequisicaoAfterInsert(db::Dataset& dataset);
    void Q_RequisicaoBeforePost(db::Dataset& dataset);
    void DBGrid1DrawColumnCell(ui::GridCell& cell) const;
    /// codigo_empresa of the chosen company (the current row of Q_Empresa).
    double chosenCompany() const;
    void focusRequesterEdit();
    void retranslateTexts();

    db::UpdateSql UpdateSQL1;
    QWidget* Panel1;
    QLabel* Label1;
    QLabel* Label2;
    ui::DBLookupComboBox* Combo_Empresa;
    QCheckBox* CheckBox1;
    QCheckBox* CheckBox2;
    ui::SpeedButton* b_executa;
    ui::DBGrid* DBGrid1;
    TF_DetailGrid2* F_Requisicao_Material_Novo_Detalhe = nullptr;
};

/// The newest window opened by executa_requisicao_manual.
extern TF_Requisicao_Material_Novo* F_Requisicao_Material_Novo;

} // namespace requisition
