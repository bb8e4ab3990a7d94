/*
 * Shows a dataset's rows in a table view through a DatasetModel, and keeps the view's current row
 * and the dataset's current row in step both ways. setDataSource rebinds the model whenever the
 * source's dataset changes and routes the dataset's currentRowChanged into followDatasetRow. User
 * moves come back through currentChanged, which calls the dataset's moveTo. The shared syncing_
 * flag stops each direction from echoing into the other. Column edits replace the model's column
 * list, whose columnsReset drives applyColumns, while row resets, inserts and removals schedule a
 * footer count that placeFooter keeps in a bottom viewport margin.
 */
#include "DBGrid.h"

#include "DataSource.h"
#include "DatasetModel.h"
#include "GridCellDelegate.h"
#include "GridFooter.h"
#include "Guard.h"
#include "platform/db/Dataset.h"
#include "platform/db/DisplayFormat.h"
#include "platform/i18n/GridTexts.h"

#include <QApplication>
#include <QHeaderView>
#include <QMouseEvent>
#include <QPainter>
#include <QScrollBar>

namespace ui {

namespace {
// Caps an automatic column's width in pixels: a cell measured at 400 pixels still gives a
// 300-pixel column.
constexpr int kMaxAutoColumnWidth = 300;
// Only this many leading rows are measured when sizing automatic columns, so fitting never walks a
// large dataset.
constexpr int kAutoColumnSampleRows = 50;
} // namespace

// Rows are selected whole, one at a time, and editing starts off until setReadOnly(false) sets
// edit triggers.
DBGrid::DBGrid(const QString& objectName, QWidget* parent)
    : QTableView(parent), model_(new DatasetModel(this)) {
    setObjectName(objectName);
    setModel(model_);
    setItemDelegate(new GridCellDelegate(this));
    setSelectionBehavior(QAbstractItemView::SelectRows);
    setSelectionMode(QAbstractItemView::SingleSelection);
    setEditTriggers(QAbstractItemView::NoEditTriggers);
    setWordWrap(false);
    verticalHeader()->hide();
    verticalHeader()->setSectionResizeMode(QHeaderView::Fixed);
    // One text line plus 4 pixels; the vertical header is fixed-size, so every row shares this
    // height until setRowHeight changes it.
    verticalHeader()->setDefaultSectionSize(fontMetrics().height() + 4);
    horizontalHeader()->setSectionsClickable(true);
    horizontalHeader()->setSortIndicatorShown(false);
    horizontalHeader()->setHighlightSections(false);
    // A title click is forwarded with the clicked section's index, which is the column index.
    connect(horizontalHeader(), &QHeaderView::sectionClicked, this, &DBGrid::titleClicked);
    // applyColumns runs each time the model replaces its column list, so widths and hidden flags
    // always match the new list.
    connect(model_, &DatasetModel::columnsReset, this, &DBGrid::applyColumns);
    // The footer count is refreshed whenever the number of rows may have changed.
    connect(model_, &QAbstractItemModel::modelReset, this, &DBGrid::refreshFooter);
    connect(model_, &QAbstractItemModel::rowsInserted, this, &DBGrid::refreshFooter);
    connect(model_, &QAbstractItemModel::rowsRemoved, this, &DBGrid::refreshFooter);
}

DBGrid::~DBGrid() = default;

// connections_[0] is always the source's dataSetChanged connection and any later entry is the
// current dataset's row connection; old connections are dropped first so a previous source stops
// driving the grid.
void DBGrid::setDataSource(DataSource* source) {
    for (const auto& c : connections_)
        disconnect(c);
    connections_.clear();
    dataSource_ = source;
    auto follow = [this] {
        // The entry at index 0 must survive, since it is what calls follow again on the next
        // dataset change; only the old dataset's row connection goes.
        for (int i = 1; i < connections_.size(); ++i)
            disconnect(connections_[i]);
        connections_.resize(1);
        db::Dataset* dataset = this->dataSet();
        model_->setDataSet(dataset);
        if (dataset)
            connections_ << connect(dataset, &db::Dataset::currentRowChanged, this,
                                    &DBGrid::followDatasetRow);
        // After binding, the view moves to the dataset's current row, or clears its selection when
        // there is no dataset or it is closed.
        followDatasetRow(dataset && dataset->isOpen() ? dataset->currentRow() : -1);
    };
    if (source) {
        connections_ << connect(source, &DataSource::dataSetChanged, this, follow);
        // Run once now, since dataSetChanged only fires on later changes.
        follow();
    } else {
        // With no source the model drops its dataset; every connection was already removed above.
        model_->setDataSet(nullptr);
    }
}

db::Dataset* DBGrid::dataSet() const {
    return dataSource_ ? dataSource_->dataSet() : nullptr;
}

// ---- columns ----

int DBGrid::addColumn(const GridColumn& column) {
    // While automatic columns are shown the model's list is the generated one, so starting from an
    // empty list makes the first added column replace them all: a dataset of 5 fields with one
    // column added shows 1 column, index 0.
    QList<GridColumn> columns = model_->hasOwnColumns() ? model_->columns() : QList<GridColumn>();
    columns << column;
    model_->setColumns(columns);
    return int(columns.size()) - 1;
}

int DBGrid::addColumn(const QString& fieldName, const QString& title, int width,
                      Qt::Alignment titleAlignment) {
    GridColumn column;
    column.fieldName = fieldName;
    column.title = title;
    column.width = width;
    column.titleAlignment = titleAlignment;
    return addColumn(column);
}

const GridColumn& DBGrid::column(int index) const {
    // The index must lie in 0..columnCount()-1.
    return model_->columns().at(index);
}

// Setting the columns resets the model and loses the current index, so the selected column is read
// first, the dataset's row is selected again, then the column is restored; index must be a valid
// column.
void DBGrid::setColumn(int index, const GridColumn& column) {
    QList<GridColumn> columns = model_->columns();
    columns[index] = column;
    const int selected = selectedIndex();
    model_->setColumns(columns);
    followDatasetRow(dataSet() && dataSet()->isOpen() ? dataSet()->currentRow() : -1);
    setSelectedIndex(selected);
}

void DBGrid::setColumnTitle(int index, const QString& title) {
    GridColumn changed = column(index);
    changed.title = title;
    setColumn(index, changed);
}

void DBGrid::setColumnVisible(int index, bool visible) {
    if (model_->hasOwnColumns()) {
        GridColumn changed = column(index);
        changed.visible = visible;
        setColumn(index, changed);
    } else {
        // applyColumns sets each column's hidden flag from its visible field, so the next
        // columnsReset undoes this.
        setColumnHidden(index, !visible); // automatic columns are rebuilt on every open
    }
}

int DBGrid::columnCount() const {
    return model_->columnCount();
}

void DBGrid::clearColumns() {
    model_->setColumns({});
}

db::Field* DBGrid::columnField(int index) const {
    return model_->columnField(index);
}

// Own columns take their configured width; automatic ones fit the title plus 16 pixels and each
// sampled cell plus 8. Example: a 60-pixel title gives 76, a 200-pixel cell raises it to 208, a
// 400-pixel cell is capped at 300.
void DBGrid::applyColumns() {
    const QList<GridColumn>& columns = model_->columns();
    for (int c = 0; c < columns.size(); ++c) {
        int width = columns[c].width;
        if (!model_->hasOwnColumns()) {
            // Automatic columns fit their title and the first rows, within reason.
            width = fontMetrics().horizontalAdvance(model_->headerData(c, Qt::Horizontal).toString()) + 16;
            const int sample = std::min(model_->rowCount(), kAutoColumnSampleRows);
            for (int row = 0; row < sample; ++row)
                width = std::max(width, fontMetrics().horizontalAdvance(model_->cellText(row, c)) + 8);
            width = std::min(width, kMaxAutoColumnWidth);
        }
        setColumnWidth(c, width);
        setColumnHidden(c, !columns[c].visible);
    }
    // The footer text takes its alignment from its column's title, which may have changed with the
    // columns.
    refreshFooter();
}

// ---- current row and column ----

int DBGrid::selectedIndex() const {
    // With no current cell the selected column reads as 0.
    return currentIndex().isValid() ? currentIndex().column() : 0;
}

void DBGrid::setSelectedIndex(int column) {
    const int row = currentIndex().isValid() ? currentIndex().row() : -1;
    // Without a current row, or with an out-of-range column, the call does nothing.
    if (row >= 0 && column >= 0 && column < columnCount())
        setCurrentIndex(model_->index(row, column));
}

// syncing_ makes currentChanged skip its moveTo while the view moves here, and a re-entrant call
// returns at once. A row beyond the model's rows, or -1, clears the current index and the
// selection.
void DBGrid::followDatasetRow(int row) {
    if (syncing_)
        return;
    syncing_ = true;
    if (row < 0 || row >= model_->rowCount()) {
        selectionModel()->clearCurrentIndex();
        selectionModel()->clearSelection();
    } else {
        // Keeps the current column; with none, the first column not hidden is chosen. Example:
        // columns 0 and 1 hidden gives column 2; all hidden leaves the row unselected.
        int column = currentIndex().isValid() ? currentIndex().column() : -1;
        if (column < 0)
            for (int c = 0; c < columnCount() && column < 0; ++c)
                if (!isColumnHidden(c))
                    column = c;
        if (column >= 0) {
            const QModelIndex target = model_->index(row, column);
            selectionModel()->setCurrentIndex(target, QItemSelectionModel::ClearAndSelect |
                                                          QItemSelectionModel::Rows);
            scrollTo(target);
        }
    }
    syncing_ = false;
    // Repaint, since cellToDraw's selected flag depends on the current row.
    viewport()->update();
}

void DBGrid::currentChanged(const QModelIndex& current, const QModelIndex& previous) {
    QTableView::currentChanged(current, previous);
    viewport()->update();
    db::Dataset* dataset = dataSet();
    // Nothing moves while followDatasetRow is driving the view, with no open dataset, or when the
    // dataset already stands on that row.
    if (syncing_ || !current.isValid() || !dataset || !dataset->isOpen() ||
        current.row() == dataset->currentRow())
        return;
    syncing_ = true;
    // moved is false when guarded reports that moveTo did not go through.
    const bool moved = guarded([&] { dataset->moveTo(current.row()); });
    syncing_ = false;
    if (!moved) // the dataset refused to leave its row (a post refused): the view goes back to it
        QMetaObject::invokeMethod(
            this, [this] { followDatasetRow(dataSet() ? dataSet()->currentRow() : -1); },
            Qt::QueuedConnection);
}

// ---- states ----

bool DBGrid::isReadOnly() const {
    return model_->isReadOnly();
}

void DBGrid::setReadOnly(bool readOnly) {
    model_->setReadOnly(readOnly);
    // When editable: double click, the edit key or any typed key opens an editor.
    setEditTriggers(readOnly ? QAbstractItemView::NoEditTriggers
                             : QAbstractItemView::DoubleClicked | QAbstractItemView::EditKeyPressed |
                                   QAbstractItemView::AnyKeyPressed);
}

// ---- drawing ----

void DBGrid::setOnDrawColumnCell(CellDrawer drawer) {
    drawer_ = std::move(drawer);
    // Repaint so the hook applies at once to every visible cell.
    viewport()->update();
}

// Default colours come from the column definition when valid, else the palette's Text and Base;
// the current row of a focused grid gets Highlight with white text; the hook then may override any
// field. The grid counts as focused when the focus widget is it or any child, such as an open
// editor.
GridCell DBGrid::cellToDraw(int row, int column) const {
    GridCell cell;
    cell.row = row;
    cell.column = column;
    if (column >= 0 && column < model_->columns().size())
        cell.columnDef = &model_->columns()[column];
    cell.field = model_->columnField(column);
    cell.dataset = dataSet();
    cell.selected = currentIndex().isValid() && currentIndex().row() == row;
    QWidget* focus = QApplication::focusWidget();
    cell.focused = focus && (focus == this || isAncestorOf(focus));
    cell.text = model_->cellText(row, column);
    cell.font = font();
    const bool ownFont = cell.columnDef && cell.columnDef->fontColor.isValid();
    const bool ownBack = cell.columnDef && cell.columnDef->color.isValid();
    cell.fontColor = ownFont ? cell.columnDef->fontColor : palette().color(QPalette::Text);
    cell.background = ownBack ? cell.columnDef->color : palette().color(QPalette::Base);
    if (cell.selected && cell.focused) {
        cell.background = palette().color(QPalette::Active, QPalette::Highlight);
        cell.fontColor = Qt::white;
    }
    if (drawer_)
        drawer_(cell);
    return cell;
}

QString DBGrid::emptyText() {
    return i18n::GridTexts::text(i18n::GridTexts::NoDataText);
}

void DBGrid::paintEvent(QPaintEvent* event) {
    QTableView::paintEvent(event);
    // The empty text is drawn only when there are no rows, centred at the top, 8 pixels down and 4
    // pixels in from each side.
    if (model_->rowCount() > 0)
        return;
    QPainter painter(viewport());
    painter.setPen(palette().color(QPalette::PlaceholderText));
    const QRect area = viewport()->rect().adjusted(4, 8, -4, 0);
    painter.drawText(area, int(Qt::AlignHCenter | Qt::AlignTop), emptyText());
}

void DBGrid::changeEvent(QEvent* event) {
    QTableView::changeEvent(event);
    if (event->type() == QEvent::LanguageChange) { // the empty text and automatic titles follow
        model_->refreshTitles();
        viewport()->update();
    }
}

void DBGrid::mouseDoubleClickEvent(QMouseEvent* event) {
    QTableView::mouseDoubleClickEvent(event);
    // The signal fires only for the left button; other double clicks still reach the base view.
    if (event->button() == Qt::LeftButton)
        emit dblClicked();
}

void DBGrid::focusInEvent(QFocusEvent* event) {
    QTableView::focusInEvent(event);
    // Repaint, since the current row's highlight colours depend on focus.
    viewport()->update();
}

void DBGrid::focusOutEvent(QFocusEvent* event) {
    QTableView::focusOutEvent(event);
    // Repaint so the current row loses its focused highlight.
    viewport()->update();
}

// ---- footer ----

void DBGrid::setFooterCount(int column, const QString& mask) {
    footerColumn_ = column;
    footerMask_ = mask;
    // The footer widget is created on the first call only; later calls only change the column and
    // mask.
    if (!footer_) {
        footer_ = new GridFooter(this);
        footer_->show();
    }
    placeFooter();
    refreshFooter();
}

bool DBGrid::hasFooter() const {
    return footer_ != nullptr;
}

QString DBGrid::footerText(int column) const {
    // Empty for any column but the footer's, or with no footer; a closed or missing dataset counts
    // 0.
    if (!footer_ || column != footerColumn_)
        return {};
    db::Dataset* dataset = dataSet();
    const int count = dataset && dataset->isOpen() ? dataset->recordCount() : 0;
    return db::formatNumber(footerMask_, count);
}

void DBGrid::refreshFooter() {
    // A footer column of -1 leaves the footer blank.
    if (!footer_ || footerColumn_ < 0)
        return;
    // Counting fetches every row: done once the event that changed the rows is over.
    QMetaObject::invokeMethod(
        this,
        [this] {
            if (!footer_)
                return;
            QString text;
            // If counting fails, guarded handles it and text stays empty.
            guarded([&] { text = footerText(footerColumn_); });
            // Alignment follows the footer column's title, or left when that column does not
            // exist.
            const Qt::Alignment alignment =
                footerColumn_ < columnCount() ? column(footerColumn_).titleAlignment : Qt::AlignLeft;
            footer_->setText(footerColumn_, text, alignment);
        },
        Qt::QueuedConnection);
}

void DBGrid::placeFooter() {
    // setViewportMargins triggers a geometry update that calls updateGeometries and so placeFooter
    // again; placingFooter_ stops that re-entry.
    if (!footer_ || placingFooter_)
        return;
    placingFooter_ = true;
    // The footer takes a strip under the rows, between the viewport and the horizontal scroll bar.
    const int height = fontMetrics().height() + 6;
    QMargins margins = viewportMargins();
    // The margin is set only when it differs, so a stable height causes no further relayout.
    if (margins.bottom() != height) {
        margins.setBottom(height);
        setViewportMargins(margins);
    }
    const QRect view = viewport()->geometry();
    // The footer sits right under the viewport, inside the bottom margin reserved above.
    footer_->setGeometry(view.left(), view.bottom() + 1, view.width(), height);
    placingFooter_ = false;
}

void DBGrid::updateGeometries() {
    QTableView::updateGeometries(); // sets the margins for the headers, the footer's included
    // The footer is placed after the base class has laid out the viewport it follows.
    placeFooter();
}

void DBGrid::resizeEvent(QResizeEvent* event) {
    QTableView::resizeEvent(event);
    placeFooter();
}

void DBGrid::setRowHeight(int height) {
    verticalHeader()->setDefaultSectionSize(height);
}

int DBGrid::rowHeight() const {
    return verticalHeader()->defaultSectionSize();
}

void DBGrid::setTitleFont(const QFont& font) {
    horizontalHeader()->setFont(font);
}

} // namespace ui
