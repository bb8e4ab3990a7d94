/*
 * Second-generation page frame. Its measures go to PageFrameReport; the constructor then titles
 * the report, prints it even without rows, takes the two rules by name and hooks the logo.
 */
#include "TF_Relatorio_Default5.h"

namespace {
PageFrameMeasures secondGeneration() {
    return {.headerLine = QStringLiteral("QRShape2"),
            .footerLine = QStringLiteral("ShapeRodape"),
            .headerHeight = 56,
            .footerHeight = 33,
            .logoWidth = 145,
            .logoHeight = 47,
            .titleFont = QFont(QStringLiteral("Arial"), 14),
            .productLine = QStringLiteral(" TORVA - Sistemas Corporativos"),
            .emissaoLeft = 388,
            .printTimeLeft = 446,
            .paginaLeft = 624,
            .pageNumberLeft = 672};
}
} // namespace

TF_Relatorio_Default5::TF_Relatorio_Default5(QObject* parent) : PageFrameReport(secondGeneration(), parent) {
    setObjectName(QStringLiteral("TF_Relatorio_Default5"));
    setTitle(tr("Visualização"));
    setPrintIfEmpty(true);
    QRShape2 = QRBand2->item(QStringLiteral("QRShape2"));
    ShapeRodape = QRBand4->item(QStringLiteral("ShapeRodape"));
    // The logo is loaded on each print of the header band, not once at construction.
    QRBand2->beforePrint = [this](report::Band&) { CarregaLogotipo(); };
}
