#pragma once
// A band of a report: page header, column header, detail, summary or page footer, with its height
// (millimetres, the least it takes), colour, font and positioned items.

#include "ReportItem.h"

#include <functional>
#include <memory>
#include <vector>

namespace report {

enum class BandKind { PageHeader, ColumnHeader, Detail, Summary, PageFooter };

class Band {
public:
    Band(BandKind kind, const QString& name, double height);

    BandKind kind() const { return kind_; }
    QString name() const { return name_; }

    double height = 0;
    QColor color; // invalid: transparent
    std::optional<QFont> font;
    /// Draws a line along the band's top.
    bool frameTop = false;
    bool enabled = true;
    /// Runs each time the band is about to be printed.
    std::function<void(Band&)> beforePrint;

    /// Adds an item; the reference stays valid while the item is in the band.
    ReportItem& add(ReportItem item);
    void remove(const ReportItem* item);
    ReportItem* item(const QString& name) const;
    const std::vector<std::unique_ptr<ReportItem>>& items() const { return items_; }
    /// Right edge (millimetres) of the rightmost item, 0 when the band is empty.
    double rightmostEdge() const;

private:
    BandKind kind_;
    QString name_;
    std::vector<std::unique_ptr<ReportItem>> items_;
};

} // namespace report
