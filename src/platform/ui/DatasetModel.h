#pragma once
// Item model of a data grid over a dataset: one row per fetched row, one column per grid column.
// Rows are fetched as the view scrolls (canFetchMore/fetchMore on the dataset's lazy fetch) and the
// model follows the dataset's row signals, so a list of a million rows opens with its first screen.

#include "GridColumn.h"

#include <QAbstractTableModel>
#include <QList>
#include <QPointer>

#include <functional>
#include <vector>

namespace db {
class Dataset;
class Field;
} // namespace db

namespace ui {

class DatasetModel : public QAbstractTableModel {
    Q_OBJECT
public:
    static constexpr int kFetchBatch = 100;

    explicit DatasetModel(QObject* parent = nullptr);

    db::Dataset* dataSet() const { return dataSet_; }
    void setDataSet(db::Dataset* dataset);

    /// Columns set by the window; with none, one column per field of the open dataset.
    const QList<GridColumn>& columns() const { return columns_; }
    void setColumns(const QList<GridColumn>& columns);
    bool hasOwnColumns() const { return ownColumns_; }
    /// The title an automatic column shows for its field's name (the name itself when unset);
    /// asked whenever the title is shown, so it may follow the language.
    void setAutomaticTitle(std::function<QString(const QString& fieldName)> titleOf);
    /// Titles are shown again (after a language change).
    void refreshTitles();
    /// Field shown by a column, nullptr when the dataset is closed or lacks it.
    db::Field* columnField(int column) const;
    /// The column showing a field (name without regard to case), -1 when none.
    int columnOfField(const QString& fieldName) const;

    /// Text of a cell: the column mask, else the field's display format.
    QString cellText(int row, int column) const;
    /// Alignment of a cell: the column's, else numbers right and the rest left.
    Qt::Alignment cellAlignment(int column) const;

    bool isReadOnly() const { return readOnly_; }
    void setReadOnly(bool readOnly);

    int rowCount(const QModelIndex& parent = {}) const override;
    int columnCount(const QModelIndex& parent = {}) const override;
    QVariant data(const QModelIndex& index, int role = Qt::DisplayRole) const override;
    bool setData(const QModelIndex& index, const QVariant& value, int role = Qt::EditRole) override;
    QVariant headerData(int section, Qt::Orientation orientation, int role = Qt::DisplayRole) const override;
    Qt::ItemFlags flags(const QModelIndex& index) const override;
    bool canFetchMore(const QModelIndex& parent) const override;
    void fetchMore(const QModelIndex& parent) override;

signals:
    /// Columns were rebuilt (automatic columns on every open, or new columns set).
    void columnsReset();

private:
    void resetRows();
    void rowsFetched(int first, int last);
    void rowInserted(int row);
    void rowRemoved(int row);
    void rowChanged(int row);
    void resolveFields();

    QPointer<db::Dataset> dataSet_;
    QList<GridColumn> columns_;
    std::vector<int> fieldIndex_; // per column; -1 when the field is missing
    std::function<QString(const QString&)> automaticTitle_;
    bool ownColumns_ = false;
    bool readOnly_ = true;
    int rows_ = 0; // rows the view knows of; follows the dataset's signals
    QList<QMetaObject::Connection> connections_;
};

} // namespace ui
