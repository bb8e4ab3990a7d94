/*
 * Converts lengths between millimetres, 96-dpi report pixels and device units. Text is measured on
 * a hidden 1×1 image set to 600 dpi, so results do not depend on the screen. Widths are converted
 * into that image's dots, and results back out of them.
 */
#include "Units.h"

#include <QFontMetricsF>
#include <QImage>

namespace report {

namespace {
constexpr double kMillimetresPerInch = 25.4;
constexpr double kReportPixelsPerInch = 96.0;
// Text is measured at a fine resolution so that the measure does not depend on the screen.
constexpr double kMeasureDotsPerInch = 600.0;

const QImage& measureDevice() {
    static const QImage device = [] {
        QImage image(1, 1, QImage::Format_RGB32);
        // 600 dpi in dots per metre is 600/25.4*1000 ≈ 23622.05, which rounds to 23622.
        const int dotsPerMetre = int(kMeasureDotsPerInch / kMillimetresPerInch * 1000.0 + 0.5);
        image.setDotsPerMeterX(dotsPerMetre);
        image.setDotsPerMeterY(dotsPerMetre);
        return image;
    }();
    return device;
}

double fromMeasure(double dots) {
    return dots * kMillimetresPerInch / kMeasureDotsPerInch;
}
} // namespace

double px(double pixels) {
    // At 96 per inch, 794 pixels give 794*25.4/96 ≈ 210.08 mm, about the width of A4.
    return pixels * kMillimetresPerInch / kReportPixelsPerInch;
}

double pixelsOf(double millimetres) {
    return millimetres * kReportPixelsPerInch / kMillimetresPerInch;
}

double toDevice(double millimetres, double dotsPerInch) {
    return millimetres * dotsPerInch / kMillimetresPerInch;
}

double textWidth(const QFont& font, const QString& text) {
    const QFontMetricsF metrics(font, &measureDevice());
    return fromMeasure(metrics.horizontalAdvance(text));
}

double textHeight(const QFont& font, const QString& text, double width) {
    const QFontMetricsF metrics(font, &measureDevice());
    const double dots = width * kMeasureDotsPerInch / kMillimetresPerInch;
    // A very tall box lets the text wrap freely. Empty text still takes one line's height.
    const QRectF bounds = metrics.boundingRect(QRectF(0, 0, dots, 1e6), Qt::TextWordWrap, text);
    return fromMeasure(std::max(bounds.height(), metrics.height()));
}

QString elidedText(const QFont& font, const QString& text, double width) {
    const QFontMetricsF metrics(font, &measureDevice());
    return metrics.elidedText(text, Qt::ElideRight, width * kMeasureDotsPerInch / kMillimetresPerInch);
}

} // namespace report
