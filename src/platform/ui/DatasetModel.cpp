/*
 * Presents a db::Dataset as a flat table model. Columns come from a list the owner sets or, when
 * that list is empty, from the fields of the open dataset. Each column is resolved to a dataset
 * field index in fieldIndex_ whenever columns or rows are reset. rows_ counts only the rows the
 * view has been told about; it grows and shrinks through the dataset signals that setDataSet
 * connects, and fetchMore asks the dataset for the next batch. Text, alignment, colours and edit
 * flags are worked out on each request, and edits are written through the dataset's current
 * record.
 */
#include "DatasetModel.h"

#include "Guard.h"

#include "platform/db/Dataset.h"
#include "platform/db/DisplayFormat.h"

namespace ui {

namespace {
// True only for a non-null field whose type is Integer or Float; this picks the default right
// alignment.
bool isNumber(const db::Field* f) {
    return f && (f->dataType() == db::FieldType::Integer || f->dataType() == db::FieldType::Float);
}
} // namespace

DatasetModel::DatasetModel(QObject* parent) : QAbstractTableModel(parent) {}

void DatasetModel::setDataSet(db::Dataset* dataset) {
    // Setting the same dataset again returns early, so the view is not reset and the connections
    // are not rebuilt.
    if (dataset == dataSet_)
        return;
    // Drops the signals of the previous dataset so its row changes cannot reach this model after
    // the switch.
    for (const auto& c : connections_)
        disconnect(c);
    connections_.clear();
    dataSet_ = dataset;
    if (dataset) {
        // Destruction of the dataset also resets, so the view drops its rows instead of asking a
        // dead dataset for values.
        connections_ << connect(dataset, &db::Dataset::rowsReset, this, &DatasetModel::resetRows)
                     << connect(dataset, &db::Dataset::rowsFetched, this, &DatasetModel::rowsFetched)
                     << connect(dataset, &db::Dataset::rowInserted, this, &DatasetModel::rowInserted)
                     << connect(dataset, &db::Dataset::rowRemoved, this, &DatasetModel::rowRemoved)
                     << connect(dataset, &db::Dataset::rowChanged, this, &DatasetModel::rowChanged)
                     << connect(dataset, &QObject::destroyed, this, &DatasetModel::resetRows);
    }
    // Runs even for a null dataset, which resolves to zero rows and, with automatic columns, no
    // columns.
    resetRows();
}

void DatasetModel::setColumns(const QList<GridColumn>& columns) {
    beginResetModel();
    columns_ = columns;
    // An empty list switches back to automatic columns, which resolveFields rebuilds from the
    // dataset's fields.
    ownColumns_ = !columns.isEmpty();
    if (!ownColumns_)
        columns_.clear();
    resolveFields();
    // Recounted inside the reset so the view never sees the old row count alongside the new
    // columns.
    rows_ = dataSet_ && dataSet_->isOpen() ? dataSet_->fetchedCount() : 0;
    endResetModel();
    // Emitted on every call, unlike resetRows, because the owner's own columns changed too.
    emit columnsReset();
}

void DatasetModel::resolveFields() {
    const bool open = dataSet_ && dataSet_->isOpen();
    if (!ownColumns_) {
        // Automatic columns are rebuilt on each resolve, with the field name as both field and
        // title, so they follow whichever fields the dataset has now.
        columns_.clear();
        if (open)
            for (const auto& f : dataSet_->fields()) {
                GridColumn column;
                column.fieldName = f->fieldName();
                column.title = f->fieldName();
                columns_ << column;
            }
    }
    // Keeps fieldIndex_ the same size as columns_. A column stays at -1 while the dataset is
    // closed or has no field of that name, and columnField then returns nullptr.
    fieldIndex_.assign(size_t(columns_.size()), -1);
    for (int c = 0; c < columns_.size(); ++c)
        if (const db::Field* f = open ? dataSet_->findField(columns_[c].fieldName) : nullptr)
            fieldIndex_[size_t(c)] = f->index();
}

void DatasetModel::resetRows() {
    beginResetModel();
    resolveFields();
    // Takes the rows already fetched, not the dataset's full size; later rows arrive through
    // rowsFetched.
    rows_ = dataSet_ && dataSet_->isOpen() ? dataSet_->fetchedCount() : 0;
    endResetModel();
    // Only automatic columns can change when the dataset reopens, so only they announce a column
    // reset.
    if (!ownColumns_)
        emit columnsReset();
}

void DatasetModel::rowsFetched(int first, int last) {
    // Rows must come right after the known ones. With rows_ at 100, a fetch of 100..199 appends
    // and sets rows_ to 200, while a fetch of 0..99 after the dataset restarted falls back to a
    // full reset.
    if (first != rows_) { // out of step (rows fetched during a reset): start over
        resetRows();
        return;
    }
    beginInsertRows({}, first, last);
    rows_ = last + 1;
    endInsertRows();
}

void DatasetModel::rowInserted(int row) {
    beginInsertRows({}, row, row);
    ++rows_;
    endInsertRows();
}

void DatasetModel::rowRemoved(int row) {
    beginRemoveRows({}, row, row);
    --rows_;
    endRemoveRows();
}

void DatasetModel::rowChanged(int row) {
    // Out-of-range rows are ignored, and the whole row is refreshed because any field of the
    // record may have changed.
    if (row >= 0 && row < rows_ && !columns_.isEmpty())
        emit dataChanged(index(row, 0), index(row, int(columns_.size()) - 1));
}

db::Field* DatasetModel::columnField(int column) const {
    // nullptr for a closed dataset, a column outside fieldIndex_ or a column whose field was not
    // found; callers read that as an empty, unbound cell.
    if (!dataSet_ || !dataSet_->isOpen() || column < 0 || column >= int(fieldIndex_.size()) ||
        fieldIndex_[size_t(column)] < 0)
        return nullptr;
    return &dataSet_->field(fieldIndex_[size_t(column)]);
}

int DatasetModel::columnOfField(const QString& fieldName) const {
    for (int c = 0; c < columns_.size(); ++c)
        if (columns_[c].fieldName.compare(fieldName, Qt::CaseInsensitive) == 0)
            return c;
    return -1;
}

QString DatasetModel::cellText(int row, int column) const {
    const db::Field* f = columnField(column);
    if (!f)
        return {};
    // columnField already checked the column, so indexing columns_ is in range here; the column's
    // displayMask goes to the field's display formatting.
    return f->displayTextOf(dataSet_->valueAt(row, f->index()), columns_[column].displayMask);
}

Qt::Alignment DatasetModel::cellAlignment(int column) const {
    // A non-zero alignment set on the column wins; zero means the default chosen from the field's
    // type.
    if (column >= 0 && column < columns_.size() && columns_[column].alignment)
        return columns_[column].alignment;
    return isNumber(columnField(column)) ? Qt::AlignRight : Qt::AlignLeft;
}

void DatasetModel::setReadOnly(bool readOnly) {
    // Defaults to true, so a grid is read-only until told otherwise.
    readOnly_ = readOnly;
    // Covers every known cell with an empty role list, so views query every role of every cell
    // again.
    if (rows_ > 0 && !columns_.isEmpty())
        emit dataChanged(index(0, 0), index(rows_ - 1, int(columns_.size()) - 1), {});
}

int DatasetModel::rowCount(const QModelIndex& parent) const {
    return parent.isValid() ? 0 : rows_;
}

int DatasetModel::columnCount(const QModelIndex& parent) const {
    return parent.isValid() ? 0 : int(columns_.size());
}

QVariant DatasetModel::data(const QModelIndex& index, int role) const {
    // Rows past rows_ have not been announced to the view, so they get no data even if the dataset
    // holds them.
    if (!index.isValid() || index.row() >= rows_ || index.column() >= columns_.size())
        return {};
    const GridColumn& column = columns_[index.column()];
    switch (role) {
    case Qt::DisplayRole:
        return cellText(index.row(), index.column());
    case Qt::EditRole: {
        const db::Field* f = columnField(index.column());
        // The edit role uses the field's plain text of the value, without the column mask, so an
        // editor starts from unformatted text.
        return f ? db::Field::textOf(dataSet_->valueAt(index.row(), f->index())) : QVariant();
    }
    case Qt::TextAlignmentRole:
        // Horizontal alignment comes from cellAlignment; vertical centring is always added.
        return int(cellAlignment(index.column()) | Qt::AlignVCenter);
    case Qt::BackgroundRole:
        return column.color.isValid() ? QVariant(column.color) : QVariant();
    case Qt::ForegroundRole:
        return column.fontColor.isValid() ? QVariant(column.fontColor) : QVariant();
    default:
        return {};
    }
}

bool DatasetModel::setData(const QModelIndex& index, const QVariant& value, int role) {
    db::Field* f = columnField(index.column());
    // Refused when the role is not EditRole, the column has no field, or flags would not allow
    // editing (model, field or column read-only).
    if (role != Qt::EditRole || !f || !(flags(index) & Qt::ItemIsEditable))
        return false;
    // The dataset is moved to the edited row and put in edit state before the field is written,
    // because the field writes into the current record.
    dataSet_->moveTo(index.row());
    dataSet_->edit();
    f->setValue(value);
    return true;
}

void DatasetModel::setAutomaticTitle(std::function<QString(const QString&)> titleOf) {
    automaticTitle_ = std::move(titleOf);
    // Headers are asked again at once so the new titles show without a reset.
    refreshTitles();
}

void DatasetModel::refreshTitles() {
    if (!columns_.isEmpty())
        emit headerDataChanged(Qt::Horizontal, 0, int(columns_.size()) - 1);
}

QVariant DatasetModel::headerData(int section, Qt::Orientation orientation, int role) const {
    if (orientation != Qt::Horizontal || section < 0 || section >= columns_.size())
        return QAbstractTableModel::headerData(section, orientation, role);
    const GridColumn& column = columns_[section];
    if (role == Qt::DisplayRole) {
        // The title function applies only to automatic columns and is called on each header paint,
        // so a changed language shows after refreshTitles.
        if (!ownColumns_ && automaticTitle_)
            return automaticTitle_(column.fieldName);
        // Own columns with an empty title fall back to their field name.
        return column.title.isEmpty() ? column.fieldName : column.title;
    }
    if (role == Qt::TextAlignmentRole)
        return int(column.titleAlignment | Qt::AlignVCenter);
    return {};
}

Qt::ItemFlags DatasetModel::flags(const QModelIndex& index) const {
    if (!index.isValid())
        return Qt::NoItemFlags;
    Qt::ItemFlags flags = Qt::ItemIsSelectable | Qt::ItemIsEnabled;
    const db::Field* f = columnField(index.column());
    // Editable only when the model is writable, the column has a field, and neither the field nor
    // the column is read-only.
    if (!readOnly_ && f && !f->isReadOnly() && !columns_[index.column()].readOnly)
        flags |= Qt::ItemIsEditable;
    return flags;
}

bool DatasetModel::canFetchMore(const QModelIndex& parent) const {
    // A flat table: only the invisible root can fetch, and only while the open dataset reports
    // more rows.
    return !parent.isValid() && dataSet_ && dataSet_->isOpen() && dataSet_->canFetchMore();
}

void DatasetModel::fetchMore(const QModelIndex& parent) {
    if (canFetchMore(parent))
        guarded([this] { dataSet_->fetchMore(kFetchBatch); }); // rows arrive through rowsFetched
}

} // namespace ui
