#pragma once
// "Gráfico de Distribuição do Estoque": a pie with one slice per stock row of the stock inquiry, sized
// by the row's balance and named by its warehouse in the legend. Prints in landscape.

#include "framework/TF_Global_Form.h"

#include <functional>
#include <memory>

class QChartView;
class QPieSeries;
class QPrinter;

namespace db {
class Dataset;
}
namespace ui {
class SpeedButton;
}

namespace requisition {

class TF_Grafico_Distribuicao_Estoque : public TF_Global_Form {
    Q_OBJECT
public:
    /// The pie of the rows the stock dataset holds now (fields Estoque and NOME).
    explicit TF_Grafico_Distribuicao_Estoque(db::Dataset& Q_Almoxarifado, QWidget* parent = nullptr);
    ~TF_Grafico_Distribuicao_Estoque() override;

    /// Closes the window.
    void Toolbutton1Click();
    /// Prints the chart in landscape on the printer the printer factory gives.
    void ToolButton3Click();

    /// Where the chart is printed: the default printer unless a test or tool installs another
    /// (a PDF file, say). Returns the previous factory; an empty one restores the default printer.
    using PrinterFactory = std::function<std::unique_ptr<QPrinter>()>;
    static PrinterFactory setPrinterFactory(PrinterFactory factory);

    ui::SpeedButton* Toolbutton1;
    ui::SpeedButton* ToolButton3;
    QChartView* DBChart1;
    QPieSeries* Series1;

protected:
    void changeEvent(QEvent* event) override;

private:
    void retranslateTexts();
};

/// The window while it is open, else nullptr.
extern TF_Grafico_Distribuicao_Estoque* F_Grafico_Distribuicao_Estoque;

} // namespace requisition
