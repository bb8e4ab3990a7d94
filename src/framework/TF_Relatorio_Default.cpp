/*
 * First-generation page frame. Its measures go to PageFrameReport, and the constructor then looks
 * up the two rule items by name in the header and footer bands.
 */
#include "TF_Relatorio_Default.h"

namespace {
PageFrameMeasures firstGeneration() {
    return {.headerLine = QStringLiteral("QRShape1"),
            .footerLine = QStringLiteral("QRShape2"),
            .headerHeight = 56,
            .footerHeight = 34,
            .logoWidth = 146,
            .logoHeight = 47,
            .titleFont = QFont(QStringLiteral("Tahoma"), 14),
            .productLine = QStringLiteral("TORVA - Sistemas Corporativos"),
            .emissaoLeft = 425,
            .printTimeLeft = 484,
            .paginaLeft = 632,
            .pageNumberLeft = 688};
}
} // namespace

TF_Relatorio_Default::TF_Relatorio_Default(QObject* parent) : PageFrameReport(firstGeneration(), parent) {
    setObjectName(QStringLiteral("TF_Relatorio_Default"));
    // These names repeat headerLine and footerLine in the measures, so the two must change
    // together.
    QRShape1 = QRBand2->item(QStringLiteral("QRShape1"));
    QRShape2 = QRBand4->item(QStringLiteral("QRShape2"));
}
