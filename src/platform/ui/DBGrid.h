#pragma once
// Data grid (TDBGrid) on a data source. Columns with title, field, width, alignment, colour and
// mask (GridColumn); without columns of its own it shows every field. Rows are fetched as the view
// scrolls. The view's current row and the dataset's current row follow each other both ways; the
// view's current column is the selected column (the windows' Enter rule moves it).
//
// Drawing: by default every cell in the window colour (or its column's colour) and, while the grid
// has the focus, the current row in white text on the selection colour; a cell-drawing hook may
// change the colours and font of any cell. With no rows the grid shows the grid texts' NoDataText.
// A footer can show a count for a column ("Total:,0").

#include "DataSource.h"
#include "GridCell.h"
#include "GridColumn.h"

#include <QPointer>
#include <QTableView>

#include <functional>

namespace db {
class Dataset;
class Field;
} // namespace db

namespace ui {

class DataSource;
class DatasetModel;
class GridFooter;

class DBGrid : public QTableView {
    Q_OBJECT
public:
    using CellDrawer = std::function<void(GridCell& cell)>;

    explicit DBGrid(const QString& objectName = {}, QWidget* parent = nullptr);
    ~DBGrid() override;

    DataSource* dataSource() const { return dataSource_; }
    void setDataSource(DataSource* source);
    db::Dataset* dataSet() const;
    DatasetModel* datasetModel() const { return model_; }

    // Columns
    /// Adds a column; returns its index. The first column added replaces the automatic ones.
    int addColumn(const GridColumn& column);
    int addColumn(const QString& fieldName, const QString& title, int width,
                  Qt::Alignment titleAlignment = Qt::AlignLeft);
    const GridColumn& column(int index) const;
    void setColumn(int index, const GridColumn& column);
    void setColumnTitle(int index, const QString& title);
    void setColumnVisible(int index, bool visible);
    int columnCount() const;
    /// Back to one automatic column per field.
    void clearColumns();
    db::Field* columnField(int index) const;

    /// The selected column (the view's current column).
    int selectedIndex() const;
    void setSelectedIndex(int column);

    bool isReadOnly() const;
    void setReadOnly(bool readOnly);

    /// Cell-drawing hook (OnDrawColumnCell); empty for the default drawing.
    void setOnDrawColumnCell(CellDrawer drawer);
    /// The cell as it will be drawn: default colours, then the hook.
    GridCell cellToDraw(int row, int column) const;

    /// Footer with a count of rows under a column, formatted with a number mask such as
    /// "Total:,0". Counting fetches every row.
    void setFooterCount(int column, const QString& mask);
    QString footerText(int column) const;
    bool hasFooter() const;

    void setRowHeight(int height);
    int rowHeight() const;
    void setTitleFont(const QFont& font);

    /// The text shown when there are no rows (the grid texts' NoDataText).
    static QString emptyText();

signals:
    /// A column title was clicked (OnTitleClick).
    void titleClicked(int column);
    /// Double click anywhere in the grid (OnDblClick).
    void dblClicked();

protected:
    void paintEvent(QPaintEvent* event) override;
    void changeEvent(QEvent* event) override;
    void mouseDoubleClickEvent(QMouseEvent* event) override;
    void currentChanged(const QModelIndex& current, const QModelIndex& previous) override;
    void focusInEvent(QFocusEvent* event) override;
    void focusOutEvent(QFocusEvent* event) override;
    void resizeEvent(QResizeEvent* event) override;
    void updateGeometries() override;

private:
    void applyColumns();
    void followDatasetRow(int row);
    void placeFooter();
    void refreshFooter();

    DatasetModel* model_;
    QPointer<DataSource> dataSource_;
    CellDrawer drawer_;
    GridFooter* footer_ = nullptr;
    int footerColumn_ = -1;
    QString footerMask_;
    bool syncing_ = false;
    bool placingFooter_ = false;
    QList<QMetaObject::Connection> connections_;
};

} // namespace ui
