#pragma once
// "Consulta de Estoque": the stock of one material in every warehouse of the session's current
// company (company 0: every company), its stock figures, and a pie chart of how the stock is spread.
// The material is typed or searched in NumEdit1; leaving NumEdit1 loads it.

#include "framework/TF_Single_Form.h"

#include <QVariant>

class QGroupBox;
class QHBoxLayout;
class QLabel;
class TNumEdit;

namespace db {
class Dataset;
}
namespace ui {
class DBGrid;
class DataSource;
class SpeedButton;
} // namespace ui

namespace requisition {

class TF_Consulta_Estoque : public TF_Single_Form {
    Q_OBJECT
public:
    explicit TF_Consulta_Estoque(QWidget* parent = nullptr);
    ~TF_Consulta_Estoque() override;

    /// Shows the stock inquiry modally and releases it: for the material given (its code and name,
    /// as the requisition window passes its current item), or empty for a null code.
    static void Consulta(const QVariant& codigoMaterial, const QString& nomeMaterial,
                         QWidget* parent = nullptr);

    /// Loads a material: its name, its stock per warehouse and its figures.
    void NumEdit1Exit();
    /// F3 searches the material, as the search button does.
    bool NumEdit1KeyDown(QKeyEvent* event);
    /// Searches a material and loads the one chosen.
    void SpeedButton1Click();
    /// The distribution chart of the stock rows shown.
    void SpeedButton2Click();
    /// Coverage in weeks: the balance over the weekly consumption, 0 without consumption.
    void Q_InformacoesCalcFields(db::Dataset& dataset);

    TNumEdit* NumEdit1;
    ui::SpeedButton* SpeedButton1;
    QLabel* Label15;
    ui::SpeedButton* SpeedButton2;
    ui::DBGrid* DBGrid1;
    QGroupBox* GroupBox1;

    db::Dataset* Q_Material;
    db::Dataset* Q_Almoxarifado;
    db::Dataset* Q_Informacoes;
    ui::DataSource* DSQ_Almoxarifado;
    ui::DataSource* DSQ_Informacoes;

protected:
    void changeEvent(QEvent* event) override;

private:
    QHBoxLayout* buildMaterialLine(QWidget* parent);
    void buildFigures(QWidget* parent);
    void retranslateTexts();
    /// Reads the stock rows and figures of a material in the session's current company.
    void openStock(double codigoMaterial);

    QLabel* materialLabel_ = nullptr;
    QList<QLabel*> figureLabels_;
};

/// The window while it is open, else nullptr.
extern TF_Consulta_Estoque* F_Consulta_Estoque;

} // namespace requisition
