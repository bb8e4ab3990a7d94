/*
 * Turns a Report into pages. run opens the dataset, starts a page with its page and column
 * headers, flows the detail bands once per row and then the summary, and closes each page with its
 * footers. y_ is the top of the next band, advanced by place, and heightOf grows a band for
 * wrapped text. With a sink, each finished page is handed over and dropped, and a false return
 * stops the layout; without one, pages collect in document_.
 */
#include "ReportLayout.h"

#include "Report.h"
#include "Units.h"

#include "platform/db/Dataset.h"
#include "platform/db/DisplayFormat.h"

#include <algorithm>

namespace report {

namespace {
// Room added to a text that sizes itself, so that no device's rounding clips its last letter.
constexpr double kAutoSizeSlack = 0.5;

// Puts the dataset back on the row it stood on, also when laying out fails.
class RowKeeper {
public:
    // Remembers the current row, or -1 without a dataset; the destructor moves back only to a
    // valid row of a dataset that is still open and has moved.
    explicit RowKeeper(db::Dataset* dataset)
        : dataset_(dataset), row_(dataset ? dataset->currentRow() : -1) {}
    ~RowKeeper() {
        if (dataset_ && dataset_->isOpen() && row_ >= 0 && dataset_->currentRow() != row_)
            dataset_->moveTo(row_);
    }
    RowKeeper(const RowKeeper&) = delete;
    RowKeeper& operator=(const RowKeeper&) = delete;

private:
    db::Dataset* dataset_;
    int row_;
};
} // namespace

ReportLayout::ReportLayout(Report& report, const QDateTime& printTime)
    : report_(report), printTime_(printTime) {}

// An empty sink keeps every page in document_, which is then moved out; a skipped empty dataset
// gives a titled document with no pages.
Document ReportLayout::run() {
    run(PageSink());
    return std::move(document_);
}

int ReportLayout::run(const PageSink& sink) {
    sink_ = sink;
    document_.title = report_.title();
    db::Dataset* dataset = report_.dataSet();
    if (dataset && !dataset->isOpen())
        dataset->open();
    if (dataset && dataset->isEmpty() && !report_.printIfEmpty())
        return 0;

    // Declared before the rows are walked, so the row is restored however run ends.
    const RowKeeper keeper(dataset);
    startPage();
    // Row by row as the dataset fetches them: a long listing is laid out while it is read.
    for (int row = 0; dataset && !stopped_ && dataset->moveTo(row); ++row) {
        printFlowing(BandKind::Detail);
        // Counted after the row's bands are placed, so a Count item in the detail band does not
        // yet include its own row.
        ++detailCount_;
    }
    if (!stopped_)
        printFlowing(BandKind::Summary);
    if (!stopped_)
        finishPage();
    return pages_;
}

void ReportLayout::printFlowing(BandKind kind) {
    for (const auto& band : report_.bands()) {
        if (band->kind() != kind || !band->enabled)
            continue;
        if (band->beforePrint)
            band->beforePrint(*band);
        const double height = heightOf(*band);
        // A band taller than a whole page still prints, alone on its page.
        if (flowOnPage_ > 0 && y_ + height > footerTop()) {
            finishPage();
            if (stopped_)
                return;
            startPage();
        }
        place(*band, height);
        ++flowOnPage_;
    }
}

void ReportLayout::startPage() {
    Page page;
    page.number = pages_ + 1;
    page.orientation = report_.orientation();
    page.size = report_.paperSize();
    document_.pages.push_back(std::move(page));
    // Taken from back() after each push, since pushing can move earlier pages; with a sink, the
    // previous page has already been popped.
    page_ = &document_.pages.back();
    y_ = report_.margins().top();
    flowOnPage_ = 0;
    printBands(BandKind::PageHeader);
    printBands(BandKind::ColumnHeader);
}

void ReportLayout::finishPage() {
    // Footers go at footerTop, wherever the flowing bands stopped.
    y_ = footerTop();
    printBands(BandKind::PageFooter);
    ++pages_;
    if (!sink_)
        return;
    // Once handed to the sink, the page leaves document_; pages_ already counts it, even when the
    // sink refuses it.
    stopped_ = !sink_(document_.pages.back());
    document_.pages.pop_back();
    page_ = nullptr;
}

void ReportLayout::printBands(BandKind kind) {
    for (const auto& band : report_.bands()) {
        if (band->kind() != kind || !band->enabled)
            continue;
        if (band->beforePrint)
            band->beforePrint(*band);
        place(*band, heightOf(*band));
    }
}

double ReportLayout::footerTop() const {
    double footers = 0;
    for (const auto& band : report_.bands())
        if (band->kind() == BandKind::PageFooter && band->enabled)
            footers += band->height;
    // Only the declared heights of enabled footers are reserved. Example: A4 portrait gives 297 −
    // 10 − footers of 15 = 272.
    return report_.paperSize().height() - report_.margins().bottom() - footers;
}

QFont ReportLayout::fontOf(const Band& band, const ReportItem& item) const {
    if (item.font)
        return *item.font;
    return band.font ? *band.font : report_.font();
}

QString ReportLayout::textOf(const ReportItem& item) const {
    switch (item.kind) {
    case ItemKind::DataField: {
        // An item's own dataset wins over the report's; a closed dataset or an unknown field gives
        // an empty text.
        const db::Dataset* dataset = item.dataset ? item.dataset.data() : report_.dataSet();
        const db::Field* field = dataset && dataset->isOpen() ? dataset->findField(item.fieldName) : nullptr;
        return field ? field->displayTextOf(field->value(), item.mask) : QString();
    }
    case ItemKind::SysData:
        switch (item.sysData) {
        case SysDataKind::PageNumber:
            return QString::number(page_->number);
        case SysDataKind::Date:
            return db::formatDateTime(QString::fromLatin1(db::shortDateFormat()), printTime_);
        case SysDataKind::DateTime:
            break;
        }
        return db::formatDateTime(QString::fromLatin1(db::dateTimeFormat()), printTime_);
    case ItemKind::Count:
        return db::formatNumber(item.mask.isEmpty() ? QStringLiteral("0") : item.mask, detailCount_);
    default:
        return item.text;
    }
}

double ReportLayout::growthOf(const Band& band, const ReportItem& item) const {
    if (!item.enabled || !item.wordWrap)
        return 0;
    const QFont font = fontOf(band, item);
    const double own = std::max(item.rect.height(), textHeight(font, QStringLiteral("Mg"), 1e3));
    return std::max(0.0, textHeight(font, textOf(item), item.rect.width()) - own);
}

double ReportLayout::shiftOf(const Band& band, const ReportItem& item) const {
    double shift = 0;
    for (const auto& above : band.items())
        if (above.get() != &item && above->rect.top() < item.rect.top())
            shift = std::max(shift, growthOf(band, *above));
    return shift;
}

double ReportLayout::heightOf(Band& band) const {
    double height = band.height;
    for (const auto& item : band.items()) {
        if (!item->enabled)
            continue;
        // A wrapped item reaches its top plus its text's height, and a shifted item adds its shift
        // to the declared height. Example: band 10 with a wrapped item at top 2 needing 12.6 gives
        // 14.6, but an item below it gives 10 + 8.4 = 18.4.
        if (item->wordWrap)
            height = std::max(height, item->rect.top() +
                                          textHeight(fontOf(band, *item), textOf(*item), item->rect.width()));
        height = std::max(height, band.height + shiftOf(band, *item));
    }
    return height;
}

void ReportLayout::place(Band& band, double height) {
    const double left = report_.margins().left();
    const double width = report_.bandWidth();
    const double top = y_;
    std::vector<PlacedItem>& out = page_->items;
    // The fill is placed first, so the items are drawn over it; the frame line has zero height.
    if (band.color.isValid())
        out.push_back({.kind = PlacedItem::Kind::Fill,
                       .name = band.name(),
                       .rect = QRectF(left, top, width, height),
                       .color = band.color});
    if (band.frameTop)
        out.push_back(
            {.kind = PlacedItem::Kind::Line, .name = band.name(), .rect = QRectF(left, top, width, 0)});
    for (const auto& own : band.items()) {
        const ReportItem& item = *own;
        if (!item.enabled)
            continue;
        const QRectF at = item.rect.translated(left, top + shiftOf(band, item));
        if (item.kind == ItemKind::Line) {
            out.push_back({.kind = PlacedItem::Kind::Line,
                           .name = item.name,
                           .rect = QRectF(at.topLeft(), QSizeF(at.width(), 0))});
            continue;
        }
        if (item.kind == ItemKind::Image) {
            out.push_back(
                {.kind = PlacedItem::Kind::Image, .name = item.name, .rect = at, .image = item.image});
            continue;
        }
        PlacedItem text{.kind = PlacedItem::Kind::Text,
                        .name = item.name,
                        .text = textOf(item),
                        .font = fontOf(band, item),
                        .alignment = item.alignment,
                        .wordWrap = item.wordWrap};
        // A text that sizes itself takes its measured width plus slack, capped at maxWidth; any
        // other text takes the rectangle's width.
        double itemWidth = item.autoSize ? textWidth(text.font, text.text) + kAutoSizeSlack : at.width();
        if (item.autoSize && item.maxWidth > 0 && itemWidth > item.maxWidth)
            itemWidth = item.maxWidth;
        // A text given a maximum width (a field's varies with the data, a column title's with the
        // language) must not run into the next item.
        if (!item.wordWrap && item.maxWidth > 0)
            text.text = elidedText(text.font, text.text, itemWidth - (item.autoSize ? kAutoSizeSlack : 0));
        double x = at.left();
        // Example: a margin of 10, a band width of 190 and an item 30 wide give x = 170.
        if (item.alignToBandRight)
            x = left + width - itemWidth;
        else if (item.autoSize && (item.alignment & Qt::AlignRight))
            x = at.right() - itemWidth;
        const double lineHeight = textHeight(text.font, QStringLiteral("Mg"), 1e3);
        // A text is never shorter than one line, and wrapping can make it taller.
        double itemHeight = std::max(at.height(), lineHeight);
        if (item.wordWrap)
            itemHeight = std::max(itemHeight, textHeight(text.font, text.text, itemWidth));
        text.rect = QRectF(x, at.top(), itemWidth, itemHeight);
        if (item.background.isValid())
            out.push_back({.kind = PlacedItem::Kind::Fill,
                           .name = item.name,
                           .rect = text.rect,
                           .color = item.background});
        out.push_back(std::move(text));
    }
    // y_ advances by the band height passed in, not by the heights of its items.
    y_ += height;
}

} // namespace report
