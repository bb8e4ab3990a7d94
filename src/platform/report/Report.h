#pragma once
// A banded report description: page setup in millimetres, a font, the bands with their items, the
// dataset whose rows the detail band prints, and a before-print event. layout() turns it into pages.

#include "Band.h"
#include "ReportDocument.h"
#include "ReportLayout.h"

#include <QFont>
#include <QMarginsF>
#include <QObject>
#include <QPageLayout>
#include <QPointer>

#include <functional>
#include <memory>
#include <vector>

namespace report {

class Report : public QObject {
    Q_OBJECT
public:
    explicit Report(QObject* parent = nullptr);
    ~Report() override;

    // Page setup: A4, margins in millimetres.
    QPageLayout::Orientation orientation() const { return orientation_; }
    void setOrientation(QPageLayout::Orientation orientation) { orientation_ = orientation; }
    QMarginsF margins() const { return margins_; }
    void setMargins(const QMarginsF& margins) { margins_ = margins; }
    /// Paper size in millimetres, turned by the orientation.
    QSizeF paperSize() const;
    /// Width of the bands: the paper between the left and right margins.
    double bandWidth() const;

    QFont font() const { return font_; }
    void setFont(const QFont& font) { font_ = font; }
    /// Title of the preview window and of a saved document.
    QString title() const { return title_; }
    void setTitle(const QString& title) { title_ = title; }

    db::Dataset* dataSet() const { return dataSet_; }
    void setDataSet(db::Dataset* dataset) { dataSet_ = dataset; }
    /// Whether the frame prints when the dataset has no rows.
    bool printIfEmpty() const { return printIfEmpty_; }
    void setPrintIfEmpty(bool on) { printIfEmpty_ = on; }

    Band& addBand(BandKind kind, const QString& name, double height);
    Band* band(const QString& name) const;
    const std::vector<std::unique_ptr<Band>>& bands() const { return bands_; }
    /// An item of any band by name; nullptr when none.
    ReportItem* findItem(const QString& name) const;

    /// Runs once before the report is laid out.
    std::function<void()> beforePrint;

    /// Runs the before-print event and lays the report out into pages, stamped with the time given.
    Document layout(const QDateTime& printTime);
    Document layout();
    /// Runs the before-print event and lays the report out a page at a time into the sink, which
    /// keeps no page it does not need; returns the number of pages handed over.
    int layoutPages(const PageSink& sink, const QDateTime& printTime);

private:
    QPageLayout::Orientation orientation_ = QPageLayout::Portrait;
    QMarginsF margins_{10, 10, 10, 10};
    QFont font_;
    QString title_;
    QPointer<db::Dataset> dataSet_;
    bool printIfEmpty_ = false;
    std::vector<std::unique_ptr<Band>> bands_;
};

} // namespace report
