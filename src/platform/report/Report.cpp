/*
 * Page geometry and band lookup for a report; each layout call runs the before-print event and
 * then hands the work to a fresh ReportLayout.
 */
#include "Report.h"

#include "ReportLayout.h"

#include <QDateTime>
#include <QPageSize>

namespace report {

Report::Report(QObject* parent) : QObject(parent) {}

Report::~Report() = default;

QSizeF Report::paperSize() const {
    const QSizeF a4 = QPageSize(QPageSize::A4).size(QPageSize::Millimeter);
    // Landscape swaps A4's sides, so 210 × 297 becomes 297 × 210.
    return orientation_ == QPageLayout::Portrait ? a4 : a4.transposed();
}

double Report::bandWidth() const {
    // With the default 10 mm margins in portrait: 210 − 10 − 10 = 190 mm.
    return paperSize().width() - margins_.left() - margins_.right();
}

Band& Report::addBand(BandKind kind, const QString& name, double height) {
    bands_.push_back(std::make_unique<Band>(kind, name, height));
    return *bands_.back();
}

Band* Report::band(const QString& name) const {
    for (const auto& band : bands_)
        if (band->name() == name)
            return band.get();
    return nullptr;
}

ReportItem* Report::findItem(const QString& name) const {
    // Bands are searched in the order they were added, and the first item with the name wins.
    for (const auto& band : bands_)
        if (ReportItem* item = band->item(name))
            return item;
    return nullptr;
}

Document Report::layout(const QDateTime& printTime) {
    if (beforePrint)
        beforePrint();
    return ReportLayout(*this, printTime).run();
}

int Report::layoutPages(const PageSink& sink, const QDateTime& printTime) {
    if (beforePrint)
        beforePrint();
    return ReportLayout(*this, printTime).run(sink);
}

Document Report::layout() {
    return layout(QDateTime::currentDateTime());
}

} // namespace report
