#pragma once
// Lays a report out into pages: page header and column headers at the top of every page, one
// detail band per row of the dataset, the summary after the last row, the page footer at the
// bottom of every page. The dataset's current row is restored afterwards.

#include "Band.h"
#include "ReportDocument.h"

#include <QDateTime>

namespace report {

class Report;
struct ReportItem;

class ReportLayout {
public:
    ReportLayout(Report& report, const QDateTime& printTime);

    Document run();

private:
    /// Prints the detail or summary bands where the last band ended, on a new page when they do
    /// not fit.
    void printFlowing(BandKind kind);
    void startPage();
    void finishPage();
    /// Height the band takes with the texts it holds now.
    double heightOf(Band& band) const;
    /// How far a wrapping item's text reaches below its own height.
    double growthOf(const Band& band, const ReportItem& item) const;
    /// How far an item moves down: the growth of the wrapping items above it.
    double shiftOf(const Band& band, const ReportItem& item) const;
    void place(Band& band, double top);
    void printBands(BandKind kind);
    QString textOf(const ReportItem& item) const;
    QFont fontOf(const Band& band, const ReportItem& item) const;
    double footerTop() const;

    Report& report_;
    QDateTime printTime_;
    Document document_;
    Page* page_ = nullptr;
    double y_ = 0;
    int detailCount_ = 0;
    int flowOnPage_ = 0; // detail and summary bands on the current page
};

} // namespace report
