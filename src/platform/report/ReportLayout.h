#pragma once
// Lays a report out into pages: page header and column headers at the top of every page, one
// detail band per row of the dataset, the summary after the last row, the page footer at the
// bottom of every page. The dataset's current row is restored afterwards. Laid out for a sink, each
// finished page goes to it and is not kept, so a long report never holds all its pages.

#include "Band.h"
#include "ReportDocument.h"

#include <QDateTime>

#include <functional>

namespace report {

class Report;
struct ReportItem;

/// Receives each finished page; returns false to stop the layout there.
using PageSink = std::function<bool(Page& page)>;

class ReportLayout {
public:
    ReportLayout(Report& report, const QDateTime& printTime);

    Document run();
    /// Hands the pages to the sink one by one; returns the number of pages handed over, and stops
    /// after the page the sink refused.
    int run(const PageSink& sink);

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
    PageSink sink_;
    int pages_ = 0;
    bool stopped_ = false;
    Page* page_ = nullptr;
    double y_ = 0;
    int detailCount_ = 0;
    int flowOnPage_ = 0; // detail and summary bands on the current page
};

} // namespace report
