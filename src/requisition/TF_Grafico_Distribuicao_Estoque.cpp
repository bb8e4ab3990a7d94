/*
 * Builds a pie chart from the stock dataset's current rows, one slice per row, when the window is
 * constructed; later changes to the dataset do not reach the chart. The toolbar has two actions:
 * one closes the window, the other prints the chart. Printing asks a process-wide printer factory
 * for its printer. An empty factory means a high-resolution default printer, and setPrinterFactory
 * swaps the factory and hands back the old one. The destructor clears the global window pointer
 * only when it points at this window.
 */
#include "TF_Grafico_Distribuicao_Estoque.h"

#include "platform/db/Dataset.h"
#include "platform/ui/SpeedButton.h"
#include "platform/ui/ToolBar.h"

#include <QChart>
#include <QChartView>
#include <QEvent>
#include <QLegend>
#include <QPainter>
#include <QPieSeries>
#include <QPieSlice>
#include <QPrinter>
#include <QVBoxLayout>

#include <stdexcept>

namespace requisition {

TF_Grafico_Distribuicao_Estoque* F_Grafico_Distribuicao_Estoque = nullptr;

namespace {

// A function-local static, so the factory exists from its first use and is shared by every window.
// It starts empty, which makes ToolButton3Click fall back to the default printer.
TF_Grafico_Distribuicao_Estoque::PrinterFactory& printerFactory() {
    static TF_Grafico_Distribuicao_Estoque::PrinterFactory factory;
    return factory;
}

} // namespace

TF_Grafico_Distribuicao_Estoque::TF_Grafico_Distribuicao_Estoque(db::Dataset& Q_Almoxarifado, QWidget* parent)
    : TF_Global_Form(parent) {
    setObjectName(QStringLiteral("F_Grafico_Distribuicao_Estoque"));

    Toolbutton1 = ToolBar1->addButton(QStringLiteral("Toolbutton1"), QString(), QString());
    Toolbutton1->setOnClick([this] { Toolbutton1Click(); });
    ToolBar1->addDivider(QStringLiteral("ToolButton2"));
    ToolButton3 = ToolBar1->addButton(QStringLiteral("ToolButton3"), QString(), QString());
    ToolButton3->setOnClick([this] { ToolButton3Click(); });

    Series1 = new QPieSeries(this);
    Series1->setObjectName(QStringLiteral("Series1"));
    // A closed dataset yields a chart with no slices; the window still opens with its title and
    // legend.
    if (Q_Almoxarifado.isOpen()) {
        // Column indices are looked up once, and each row is then read by index through valueAt.
        const int size = Q_Almoxarifado.fieldByName(QStringLiteral("Estoque")).index();
        const int name = Q_Almoxarifado.fieldByName(QStringLiteral("NOME")).index();
        for (int row = 0; row < Q_Almoxarifado.recordCount(); ++row) {
            // A negative balance has no share of the stock: its slice stays empty.
            const double balance = qMax(0.0, Q_Almoxarifado.valueAt(row, size).toDouble());
            QPieSlice* slice = Series1->append(Q_Almoxarifado.valueAt(row, name).toString(), balance);
            slice->setLabelVisible(false);
            if (balance == 0)
                slice->setPen(Qt::NoPen); // not even a border line across the other slices
        }
    }

    auto* chart = new QChart;
    chart->addSeries(Series1);
    chart->setAnimationOptions(QChart::NoAnimation);
    chart->setBackgroundRoundness(0);
    chart->setBackgroundPen(Qt::NoPen);
    chart->legend()->setAlignment(Qt::AlignRight);
    chart->legend()->setVisible(true);
    chart->legend()->setMinimumWidth(290); // room for the warehouse names
    DBChart1 = new QChartView(chart, body());
    DBChart1->setObjectName(QStringLiteral("DBChart1"));
    DBChart1->setRenderHint(QPainter::Antialiasing);
    DBChart1->setFrameShape(QFrame::NoFrame);
    auto* layout = new QVBoxLayout(body());
    layout->setContentsMargins(0, 0, 0, 0);
    layout->addWidget(DBChart1);

    // Must come after DBChart1 is created, since it sets the chart's title through DBChart1.
    retranslateTexts();
    // The toolbar panel's height is added so the chart area itself gets 412 pixels of height.
    resize(619, 412 + Panel_ToolBar->height());
}

TF_Grafico_Distribuicao_Estoque::~TF_Grafico_Distribuicao_Estoque() {
    if (F_Grafico_Distribuicao_Estoque == this)
        F_Grafico_Distribuicao_Estoque = nullptr;
}

void TF_Grafico_Distribuicao_Estoque::retranslateTexts() {
    setWindowTitle(tr("Gráfico de Distribuição do Estoque"));
    Toolbutton1->setText(tr("&Sair"));
    Toolbutton1->setHint(tr("Sair do programa"));
    ToolButton3->setText(tr("&Imprime"));
    ToolButton3->setHint(tr("Imprime gráfico"));
    DBChart1->chart()->setTitle(tr("Estoque"));
}

void TF_Grafico_Distribuicao_Estoque::changeEvent(QEvent* event) {
    if (event->type() == QEvent::LanguageChange)
        retranslateTexts();
    TF_Global_Form::changeEvent(event);
}

TF_Grafico_Distribuicao_Estoque::PrinterFactory
TF_Grafico_Distribuicao_Estoque::setPrinterFactory(PrinterFactory factory) {
    // Moves the current factory out before installing the new one, so the caller can later pass
    // the returned value back to restore it.
    PrinterFactory previous = std::move(printerFactory());
    printerFactory() = std::move(factory);
    return previous;
}

void TF_Grafico_Distribuicao_Estoque::Toolbutton1Click() {
    close();
}

void TF_Grafico_Distribuicao_Estoque::ToolButton3Click() {
    // An empty factory, the initial state or one restored by passing an empty function, falls back
    // to a high-resolution printer.
    std::unique_ptr<QPrinter> printer =
        printerFactory() ? printerFactory()() : std::make_unique<QPrinter>(QPrinter::HighResolution);
    printer->setPageOrientation(QPageLayout::Landscape);
    QPainter painter;
    // When the painter cannot start on the printer, nothing is rendered and the translated message
    // is thrown to the caller.
    if (!painter.begin(printer.get()))
        throw std::runtime_error(
            tr("Não foi possível imprimir: nenhuma impressora disponível.").toStdString());
    // The painter's origin is the printable area's corner; the chart fills that area.
    const QRectF page(QPointF(0, 0), printer->pageRect(QPrinter::DevicePixel).size());
    // The view is scaled into the page rectangle, so the chart fills the printable area whatever
    // the printer's resolution.
    DBChart1->render(&painter, page);
    painter.end();
}

} // namespace requisition
