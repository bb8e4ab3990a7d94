#include "Units.h"

#include <QFontMetricsF>
#include <QImage>

namespace report {

namespace {
constexpr double millimetresPerInch = 25.4;
constexpr double reportPixelsPerInch = 96.0;
// Text is measured at a fine resolution so that the measure does not depend on the screen.
constexpr double measureDotsPerInch = 600.0;

const QImage& measureDevice() {
    static const QImage device = [] {
        QImage image(1, 1, QImage::Format_RGB32);
        const int dotsPerMetre = int(measureDotsPerInch / millimetresPerInch * 1000.0 + 0.5);
        image.setDotsPerMeterX(dotsPerMetre);
        image.setDotsPerMeterY(dotsPerMetre);
        return image;
    }();
    return device;
}

double fromMeasure(double dots) {
    return dots * millimetresPerInch / measureDotsPerInch;
}
} // namespace

double px(double pixels) {
    return pixels * millimetresPerInch / reportPixelsPerInch;
}

double pixelsOf(double millimetres) {
    return millimetres * reportPixelsPerInch / millimetresPerInch;
}

double toDevice(double millimetres, double dotsPerInch) {
    return millimetres * dotsPerInch / millimetresPerInch;
}

double textWidth(const QFont& font, const QString& text) {
    const QFontMetricsF metrics(font, &measureDevice());
    return fromMeasure(metrics.horizontalAdvance(text));
}

double textHeight(const QFont& font, const QString& text, double width) {
    const QFontMetricsF metrics(font, &measureDevice());
    const double dots = width * measureDotsPerInch / millimetresPerInch;
    const QRectF bounds = metrics.boundingRect(QRectF(0, 0, dots, 1e6), Qt::TextWordWrap, text);
    return fromMeasure(std::max(bounds.height(), metrics.height()));
}

} // namespace report
