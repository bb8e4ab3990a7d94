#pragma once
// "Inconsistências Contábeis": the accounting inconsistencies the database recorded when its
// online accounting refused an operation. Created for one accounting error and released after it.

#include "framework/TF_Single_Form5.h"

namespace db {
class Dataset;
}
namespace ui {
class DBGrid;
class DataSource;
class SpeedButton;
} // namespace ui

namespace errors {

class InconsistencyReport;

class TF_ProcessarContabilizacaoInconsistencia : public TF_Single_Form5 {
    Q_OBJECT
public:
    explicit TF_ProcessarContabilizacaoInconsistencia(QWidget* parent = nullptr);
    ~TF_ProcessarContabilizacaoInconsistencia() override;

    db::Dataset* Q_Inconsistencia;
    ui::DataSource* DS_Inconsistencia;
    ui::DBGrid* Grid;
    ui::SpeedButton* B_Imprime;
    /// The printed list of the same rows.
    InconsistencyReport* Relatorio;

    /// The company line and the period line of the printed report.
    QString sEmpresaContabil;
    QString sPeriodoContabil;

    void FormCreate();
    /// Prints the list straight to the printer, without a preview.
    void B_ImprimeClick();
    /// Fills the report's company and period lines.
    void RelatorioBeforePrint();
};

} // namespace errors
