#pragma once
// One positioned item of a report band: a label, a data field, system data, a count, a line or an
// image. Positions are millimetres from the band's top-left corner.

#include "platform/db/Dataset.h"

#include <QColor>
#include <QFont>
#include <QImage>
#include <QPointer>
#include <QRectF>
#include <QString>

#include <optional>

namespace report {

enum class ItemKind {
    Label,     // text
    DataField, // a field of the current row, with an optional display mask
    SysData,   // date (and time) of printing, or page number
    Count,     // number of detail lines printed so far, with a display mask
    Line,      // horizontal line along the top of the item's rectangle
    Image,     // picture stretched into the rectangle
};

enum class SysDataKind { DateTime, Date, PageNumber };

struct ReportItem {
    QString name{};
    ItemKind kind = ItemKind::Label;
    QRectF rect{};
    QString text{};
    QString fieldName{};
    /// The field's dataset; none: the report's dataset.
    QPointer<db::Dataset> dataset{};
    QString mask{};
    SysDataKind sysData = SysDataKind::DateTime;
    Qt::Alignment alignment = Qt::AlignLeft;
    std::optional<QFont> font{}; // none: the band's font, else the report's
    /// Width follows the text (growing to the right, or to the left when right-aligned).
    bool autoSize = false;
    /// The width a text may take at most (0: no limit): a wider text is cut with an ellipsis, so that
    /// it never runs into the next item (a field that sizes itself stops at this width).
    double maxWidth = 0;
    /// Placed against the band's right edge, wherever the band ends.
    bool alignToBandRight = false;
    /// Text wraps inside the width and the band grows with it; items below it move down as far.
    bool wordWrap = false;
    bool enabled = true;
    QColor background{}; // invalid: transparent
    QImage image{};
    /// A free mark of the report's own (the logo marks that it was loaded).
    int tag = 0;
};

} // namespace report
