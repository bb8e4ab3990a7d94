/*
 * Runs a statement on the session found by databaseName_ and fetches its rows in batches into a
 * CellStore. Each visible row is a RowRef, which points into the store or, once edited or deleted,
 * to an owned Row copy that takes precedence. Edits are made in editBuffer_ until post. Post
 * either sends the update object's statement at once or, with cached updates, logs the row for
 * applyUpdates, commitUpdates or cancelUpdates. Calculated fields are filled by onCalcFields,
 * which writes through calcCells_ while calculate runs.
 */
#include "Dataset.h"

#include "DatabaseError.h"
#include "RowCursor.h"
#include "Session.h"
#include "StatementRunner.h"

#include <algorithm>

namespace db {

namespace {
// The batch size used by open, next, moveTo, locate and remove whenever more rows are needed.
constexpr int kFirstBatch = 100;

// Nulls equal only nulls. If either side is a string, the texts are compared without case, so
// "abc" matches "ABC" but "10" does not match "10.0". Otherwise date-times are compared as
// date-times, and numbers as doubles, so 1 and 1.0 match.
bool sameValue(const QVariant& a, const QVariant& b) {
    if (a.isNull() || b.isNull())
        return a.isNull() && b.isNull();
    if (a.typeId() == QMetaType::QString || b.typeId() == QMetaType::QString)
        return a.toString().compare(b.toString(), Qt::CaseInsensitive) == 0;
    if (a.typeId() == QMetaType::QDateTime || b.typeId() == QMetaType::QDateTime)
        return a.toDateTime() == b.toDateTime();
    bool okA = false, okB = false;
    const double da = a.toDouble(&okA), dbv = b.toDouble(&okB);
    if (okA && okB)
        return da == dbv;
    return a == b;
}
} // namespace

Dataset::Dataset(QObject* parent) : QObject(parent) {}

// Handlers are not called here, unlike in close.
Dataset::~Dataset() {
    // Silent teardown: handlers may refer to objects already gone.
    cursor_.reset();
    if (session_)
        session_->detachDataset(this);
}

// The session is looked up by name on every call; an unknown name throws.
Session& Dataset::session() const {
    Session* s = Session::find(databaseName_);
    if (!s)
        throw DatabaseError(QStringLiteral("Unknown database: %1").arg(databaseName_));
    return *s;
}

Session& Dataset::connectedSession() {
    Session& s = session();
    s.open();
    return s;
}

// Closing first means a new statement never runs against the old cursor's fields.
void Dataset::setSql(const QStringList& lines) {
    close();
    sql_ = lines;
    sqlText_ = sql_.join(u'\n'); // joined once: every open sends it
    params_.rebuild(Params::parseNames(sqlText_));
}

void Dataset::addSqlLine(const QString& line) {
    QStringList lines = sql_;
    lines << line;
    setSql(lines);
}

QString Dataset::sqlText() const {
    return sqlText_;
}

void Dataset::requireBrowse(const char* operation) const {
    if (state_ == State::Inactive)
        throw DatabaseError(QStringLiteral("Cannot perform this operation on a closed dataset (%1)")
                                .arg(QLatin1String(operation)));
}

// ---- opening ----

void Dataset::open() {
    // Rows are fetched only after the cursor exists and the dataset is attached. On a failed first
    // fetch, everything is undone and the error rethrown, leaving the dataset closed. bof is
    // always true after opening; eof is true only when no row came.
    if (isOpen())
        return;
    if (beforeOpen)
        beforeOpen(*this);
    Session& s = connectedSession();
    StatementRunner::Result result = StatementRunner::run(s, sqlText(), params_, true);
    if (!result.cursor)
        throw DatabaseError(QStringLiteral("The statement returns no rows"));
    cursor_ = std::move(result.cursor);
    session_ = &s;
    s.attachDataset(this);
    rows_.clear();
    store_.reset(0);
    log_.clear();
    typesResolved_ = false;
    try {
        state_ = State::Browse; // fields read rows while calculating
        fetchMore(kFirstBatch);
    } catch (...) {
        state_ = State::Inactive;
        cursor_.reset();
        rows_.clear();
        store_.reset(0);
        s.detachDataset(this);
        session_ = nullptr;
        throw;
    }
    current_ = rows_.empty() ? -1 : 0;
    bof_ = true;
    eof_ = rows_.empty();
    emit rowsReset();
    emit stateChanged();
    if (afterOpen)
        afterOpen(*this);
    scrolled();
}

// Old fields are matched by name without case. A stored field is reused only if it was not
// calculated, and a calculated one only if it was. Table columns come first, then calculated
// fields in definition order: columns A and B plus calculated C get indexes 0, 1 and 2. Unmatched
// old fields are destroyed with old.
void Dataset::buildFields() {
    // Fields keep their identity (and display formats) across reopenings when the column stays.
    std::vector<std::unique_ptr<Field>> old = std::move(fields_);
    fields_.clear();
    auto take = [&old](const QString& name) -> std::unique_ptr<Field> {
        for (auto& f : old)
            if (f && f->fieldName().compare(name, Qt::CaseInsensitive) == 0)
                return std::move(f);
        return nullptr;
    };
    for (const ColumnInfo& column : cursor_->columns()) {
        std::unique_ptr<Field> f = take(column.name);
        if (f && !f->calculated_) {
            f->index_ = int(fields_.size());
            f->type_ = column.type;
            f->name_ = column.name;
        } else {
            f = std::make_unique<Field>(this, int(fields_.size()), column.name, column.type, false);
        }
        f->size_ = column.size;
        f->scale_ = column.scale;
        fields_.push_back(std::move(f));
    }
    for (const auto& [name, type] : calculatedDefs_) {
        std::unique_ptr<Field> f = take(name);
        if (!f || !f->calculated_)
            f = std::make_unique<Field>(this, 0, name, type, true);
        f->index_ = int(fields_.size());
        fields_.push_back(std::move(f));
    }
    blobModified_.assign(fields_.size(), false);
    width_ = fields_.size();
}

void Dataset::close() {
    // Closing a closed dataset calls no handler and emits nothing.
    if (!isOpen())
        return;
    if (beforeClose)
        beforeClose(*this);
    cursor_.reset();
    rows_.clear();
    store_.reset(0);
    log_.clear();
    current_ = -1;
    bof_ = eof_ = true;
    state_ = State::Inactive;
    if (session_)
        session_->detachDataset(this);
    session_ = nullptr;
    emit rowsReset();
    emit stateChanged();
    if (afterClose)
        afterClose(*this);
}

// The dataset is closed before the statement runs; the result is the count of rows affected.
int Dataset::execSql() {
    close();
    return StatementRunner::run(connectedSession(), sqlText(), params_, false).rowsAffected;
}

// ---- fields ----

Field* Dataset::findField(const QString& name) const {
    for (const auto& f : fields_)
        if (f->fieldName().compare(name, Qt::CaseInsensitive) == 0)
            return f.get();
    return nullptr;
}

Field& Dataset::fieldByName(const QString& name) const {
    if (Field* f = findField(name))
        return *f;
    throw DatabaseError(QStringLiteral("Field '%1' not found").arg(name));
}

// Only a closed dataset takes new calculated fields. The field is added now, and it is rebuilt
// from calculatedDefs_ on the next open.
Field& Dataset::addCalculatedField(const QString& name, FieldType type) {
    if (isOpen())
        throw DatabaseError(QStringLiteral("Cannot add field '%1' to an open dataset").arg(name));
    calculatedDefs_.emplace_back(name, type);
    fields_.push_back(std::make_unique<Field>(this, int(fields_.size()), name, type, true));
    return *fields_.back();
}

QVariant Dataset::cellAt(int row, int column) const {
    const RowRef& ref = rows_[size_t(row)];
    if (ref.own)
        return ref.own->values[size_t(column)];
    return store_.value(ref.storeRow, column, fields_[size_t(column)]->dataType());
}

// Copies the stored cells into a shared Row once. Later reads and changes of that row use the
// copy.
const Dataset::RowPtr& Dataset::ownRow(int row) {
    RowRef& ref = rows_[size_t(row)];
    if (!ref.own) {
        auto own = std::make_shared<Row>();
        own->values.reserve(width_);
        for (size_t c = 0; c < width_; ++c)
            own->values.push_back(store_.value(ref.storeRow, int(c), fields_[c]->dataType()));
        ref.own = std::move(own);
    }
    return ref.own;
}

// Precedence: the cells being calculated while onCalcFields runs, then the edit buffer, then the
// current row. An index past the width gives null.
QVariant Dataset::fieldValue(int index) const {
    if (index >= int(width_))
        return {};
    if (calcCells_)
        return calcCells_[index];
    if (isEditing())
        return editBuffer_.values[size_t(index)];
    if (current_ < 0 || current_ >= int(rows_.size()))
        return {};
    return cellAt(current_, index);
}

// False during insert, with no current row, or on a row still marked Inserted by cached updates.
bool Dataset::currentRowStored() const {
    if (state_ == State::Insert || current_ < 0 || current_ >= int(rows_.size()))
        return false;
    const RowRef& ref = rows_[size_t(current_)];
    return !ref.own || ref.own->status != UpdateStatus::Inserted;
}

// While a cached change is pending, this gives the value before the first change; otherwise it
// gives the row as stored, which an edit in progress has not yet touched.
QVariant Dataset::fieldOldValue(int index) const {
    if (index >= int(width_) || !currentRowStored())
        return {};
    const RowRef& ref = rows_[size_t(current_)];
    if (ref.own && ref.own->status != UpdateStatus::Unmodified && !ref.own->original.empty())
        return ref.own->original[size_t(index)];
    return cellAt(current_, index);
}

// Only Blob fields are marked, by setFieldValue.
bool Dataset::fieldModified(int index) const {
    return isEditing() && index < int(blobModified_.size()) && blobModified_[size_t(index)];
}

void Dataset::setFieldValue(int index, const QVariant& value) {
    Field& f = *fields_[size_t(index)];
    // Inside onCalcFields, a calculated field is written to the cells being calculated, even
    // outside edit mode.
    if (calcCells_ && f.isCalculated()) {
        calcCells_[index] = value;
        return;
    }
    if (!isEditing())
        throw DatabaseError(QStringLiteral("Dataset not in edit or insert mode"));
    if (f.isReadOnly())
        throw DatabaseError(QStringLiteral("Field '%1' cannot be modified").arg(f.fieldName()));
    editBuffer_.values[size_t(index)] = value;
    if (f.dataType() == FieldType::Blob)
        blobModified_[size_t(index)] = true;
    // Changing a data field reruns the calculation on the edit buffer.
    if (!f.isCalculated())
        calculate(editBuffer_.values.data());
    if (state_ == State::Edit)
        emit rowChanged(current_);
    else
        emit insertingRowChanged();
}

// Calculated cells are cleared first, so a field the handler leaves unset reads as null.
// calcCells_ is cleared on a throw too, so later writes do not reach a dead array.
void Dataset::calculate(QVariant* cells) {
    if (!onCalcFields || calculatedDefs_.empty())
        return;
    for (const auto& f : fields_)
        if (f->isCalculated())
            cells[f->index()] = QVariant();
    calcCells_ = cells;
    try {
        onCalcFields(*this);
    } catch (...) {
        calcCells_ = nullptr;
        throw;
    }
    calcCells_ = nullptr;
}

// ---- fetching ----

void Dataset::calculateStored(size_t storeRow) {
    // Fills the calculated cells of a freshly fetched row. width_ counts the calculated fields, so
    // their cells exist in the store.
    if (!onCalcFields || calculatedDefs_.empty())
        return;
    std::vector<QVariant> values;
    values.reserve(width_);
    for (size_t c = 0; c < width_; ++c)
        values.push_back(store_.value(storeRow, int(c), fields_[c]->dataType()));
    calculate(values.data());
    for (const auto& f : fields_)
        if (f->isCalculated())
            store_.setValue(storeRow, f->index(), values[size_t(f->index())]);
}

// On a failed fetch, the rows it added are truncated away and the cursor dropped, so later calls
// return 0. Fields are built after the first batch. With 100 rows loaded and 37 added, this emits
// rowsFetched(100, 136) and returns 37.
int Dataset::fetchMore(int batch) {
    if (!cursor_)
        return 0;
    if (!typesResolved_) { // the first batch decides the types of untyped columns: read it before the fields
        width_ = cursor_->columns().size() + calculatedDefs_.size();
        store_.reset(int(width_));
    }
    const size_t firstRow = store_.rowCount();
    bool more = true;
    try {
        more = cursor_->fetch(batch, store_);
    } catch (...) {
        store_.truncate(firstRow);
        cursor_.reset();
        throw;
    }
    if (!typesResolved_) {
        typesResolved_ = true;
        buildFields();
    }
    const int first = int(rows_.size());
    for (size_t row = firstRow; row < store_.rowCount(); ++row) {
        rows_.push_back(RowRef{row, nullptr});
        calculateStored(row);
    }
    if (!more)
        cursor_.reset();
    const int added = int(rows_.size()) - first;
    if (added > 0)
        emit rowsFetched(first, int(rows_.size()) - 1);
    return added;
}

void Dataset::fetchAll() {
    // The loop ends when the cursor reports no more rows, or when a failed fetch drops the cursor.
    while (cursor_)
        fetchMore(1000);
}

QVariant Dataset::valueAt(int row, int column) const {
    if (row < 0 || row >= int(rows_.size()) || column < 0 || column >= int(width_))
        return {};
    // Only an Edit shows its buffer in the row list. An inserted row is not in rows_ until posted.
    if (state_ == State::Edit && row == current_)
        return editBuffer_.values[size_t(column)];
    return cellAt(row, column);
}

QString Dataset::displayTextAt(int row, int column) const {
    if (column < 0 || column >= int(fields_.size()))
        return {};
    return fields_[size_t(column)]->displayTextOf(valueAt(row, column));
}

// ---- navigation ----

void Dataset::scrolled() {
    emit currentRowChanged(current_);
    if (afterScroll)
        afterScroll(*this);
}

void Dataset::first() {
    // Like the other moves, this posts a pending edit first.
    requireBrowse("First");
    if (isEditing())
        post();
    current_ = rows_.empty() ? -1 : 0;
    bof_ = true;
    eof_ = rows_.empty();
    scrolled();
}

void Dataset::next() {
    requireBrowse("Next");
    if (isEditing())
        post();
    // At the last loaded row, one more batch is tried. If none comes, the position stays and eof
    // is set without a scroll event.
    if (current_ + 1 >= int(rows_.size()))
        fetchMore(kFirstBatch);
    if (current_ + 1 < int(rows_.size())) {
        ++current_;
        bof_ = eof_ = false;
        scrolled();
    } else {
        eof_ = true;
    }
}

void Dataset::prior() {
    requireBrowse("Prior");
    if (isEditing())
        post();
    if (current_ > 0) {
        --current_;
        bof_ = eof_ = false;
        scrolled();
    } else {
        bof_ = true;
    }
}

void Dataset::last() {
    requireBrowse("Last");
    if (isEditing())
        post();
    // Fetches every remaining row. On an empty dataset, current is -1 and both bof and eof are
    // true.
    fetchAll();
    current_ = int(rows_.size()) - 1;
    eof_ = true;
    bof_ = rows_.empty();
    scrolled();
}

// Moves one row at a time and stops at eof or bof, returning the signed count moved. With 3 rows
// at row 0, moveBy(5) returns 2.
int Dataset::moveBy(int distance) {
    int moved = 0;
    while (distance > 0 && !(next(), eof_)) {
        --distance;
        ++moved;
    }
    while (distance < 0 && !(prior(), bof_)) {
        ++distance;
        --moved;
    }
    return moved;
}

// Fetches until the row is loaded or the rows run out. An unreachable row returns false without
// moving. The current row returns true with no event unless an edit is pending, which is posted.
bool Dataset::moveTo(int row) {
    requireBrowse("MoveTo");
    while (row >= int(rows_.size()) && cursor_)
        fetchMore(kFirstBatch);
    if (row < 0 || row >= int(rows_.size()))
        return false;
    if (row == current_ && !isEditing())
        return true;
    if (isEditing())
        post();
    current_ = row;
    bof_ = eof_ = false;
    scrolled();
    return true;
}

// Fetches every row to count them.
int Dataset::recordCount() {
    if (!isOpen())
        return 0;
    fetchAll();
    return int(rows_.size());
}

// Fetches at most one row. During an insert, the dataset counts as not empty.
bool Dataset::isEmpty() {
    if (!isOpen())
        return true;
    if (rows_.empty())
        fetchMore(1);
    return rows_.empty() && state_ != State::Insert;
}

bool Dataset::locate(const QString& fieldName, const QVariant& value) {
    return locate(QStringList{fieldName}, QVariantList{value});
}

// Every name is resolved first, so an unknown field throws before any scan. A missing value reads
// as null and matches only null cells. The scan starts at row 0, fetching batches as needed, and
// moves to the first match.
bool Dataset::locate(const QStringList& fieldNames, const QVariantList& values) {
    requireBrowse("Locate");
    std::vector<int> columns;
    for (const QString& name : fieldNames)
        columns.push_back(fieldByName(name).index());
    const auto matches = [&](int row) {
        for (size_t i = 0; i < columns.size(); ++i)
            if (!sameValue(valueAt(row, columns[i]), values.value(qsizetype(i))))
                return false;
        return true;
    };
    for (int row = 0;; ++row) {
        if (row >= int(rows_.size()) && fetchMore(kFirstBatch) == 0)
            return false;
        if (matches(row))
            return moveTo(row);
    }
}

// ---- states ----

void Dataset::setState(State state) {
    if (state_ == state)
        return;
    state_ = state;
    emit stateChanged();
}

// An insert starts with all null cells. insertAt_ of -1 places the row at the end; otherwise it
// places the row at the current row, or at row 0 when there is none. An edit copies the current
// row.
void Dataset::beginEdit(State state, bool atEnd) {
    if (state == State::Insert) {
        editBuffer_ = Row{};
        editBuffer_.values.assign(width_, QVariant());
        insertAt_ = atEnd || rows_.empty() ? -1 : std::max(current_, 0);
    } else {
        editBuffer_ = Row{};
        editBuffer_.values.reserve(width_);
        for (size_t c = 0; c < width_; ++c)
            editBuffer_.values.push_back(cellAt(current_, int(c)));
    }
    blobModified_.assign(fields_.size(), false);
    setState(state);
}

void Dataset::append() {
    requireBrowse("Append");
    if (isEditing())
        post();
    if (beforeInsert)
        beforeInsert(*this);
    // The fetch also makes the end of rows_ at post time the true end.
    fetchAll(); // the new row goes after the last one
    beginEdit(State::Insert, true);
    calculate(editBuffer_.values.data());
    if (afterInsert)
        afterInsert(*this);
}

void Dataset::insert() {
    requireBrowse("Insert");
    if (isEditing())
        post();
    if (beforeInsert)
        beforeInsert(*this);
    beginEdit(State::Insert, false);
    calculate(editBuffer_.values.data());
    if (afterInsert)
        afterInsert(*this);
}

void Dataset::edit() {
    requireBrowse("Edit");
    if (isEditing())
        return;
    // On an empty dataset, edit becomes append.
    if (isEmpty()) {
        append();
        return;
    }
    if (beforeEdit)
        beforeEdit(*this);
    beginEdit(State::Edit, false);
    if (afterEdit)
        afterEdit(*this);
}

// Each row is logged at most once, so the log keeps the order of first change.
void Dataset::logChange(const RowPtr& row) {
    if (std::find(log_.begin(), log_.end(), row) == log_.end())
        log_.push_back(row);
}

void Dataset::addPendingInput(PendingInput* holder) {
    if (std::find(pendingInput_.begin(), pendingInput_.end(), holder) == pendingInput_.end())
        pendingInput_.push_back(holder);
}

void Dataset::removePendingInput(PendingInput* holder) {
    std::erase(pendingInput_, holder);
}

void Dataset::writePendingInput() {
    // A holder removed by an earlier write is skipped by the membership check.
    const std::vector<PendingInput*> holders = pendingInput_; // a write may bind or unbind controls
    for (PendingInput* holder : holders)
        if (std::find(pendingInput_.begin(), pendingInput_.end(), holder) != pendingInput_.end())
            holder->writePendingInput();
}

void Dataset::post() {
    if (!isEditing())
        return;
    writePendingInput();
    if (beforePost)
        beforePost(*this); // may throw to refuse: state and values stay
    int changedRow = current_;
    if (state_ == State::Edit) {
        const RowPtr row = ownRow(current_);
        // The statement is sent before the row changes, so a failure leaves the row untouched and
        // the dataset still in Edit.
        if (!cachedUpdates_ && updateObject_) {
            Row written = *row;
            written.original = row->values;
            written.values = editBuffer_.values;
            written.status = UpdateStatus::Modified;
            sendUpdate(updateObject_->modifySql, written);
        }
        if (cachedUpdates_) {
            // The original is taken only on the first change, so repeated edits keep the values
            // first fetched.
            if (row->status == UpdateStatus::Unmodified) {
                row->original = row->values;
                row->status = UpdateStatus::Modified;
            }
            logChange(row);
        }
        row->values = editBuffer_.values;
        calculate(row->values.data());
    } else {
        auto row = std::make_shared<Row>(editBuffer_);
        row->status = UpdateStatus::Unmodified;
        if (!cachedUpdates_ && updateObject_) {
            row->status = UpdateStatus::Inserted;
            sendUpdate(updateObject_->insertSql, *row);
            // Once sent, the row counts as stored, so a later remove or refresh treats it as in
            // the database.
            row->status = UpdateStatus::Unmodified;
        }
        if (cachedUpdates_) {
            row->status = UpdateStatus::Inserted;
            logChange(row);
        }
        // With insertAt_ at 2, the new row becomes row 2 and the rows from 2 onward shift down by
        // one.
        changedRow = insertAt_ < 0 ? int(rows_.size()) : insertAt_;
        rows_.insert(rows_.begin() + changedRow, RowRef{0, row});
        current_ = changedRow;
        bof_ = eof_ = false;
        calculate(row->values.data());
    }
    const bool inserted = state_ == State::Insert;
    setState(State::Browse);
    if (inserted)
        emit rowInserted(changedRow);
    else
        emit rowChanged(changedRow);
    if (afterPost)
        afterPost(*this);
}

void Dataset::cancel() {
    if (!isEditing())
        return;
    if (beforeCancel)
        beforeCancel(*this);
    const bool wasInsert = state_ == State::Insert;
    setState(State::Browse);
    editBuffer_ = Row{};
    if (!wasInsert)
        emit rowChanged(current_);
    if (afterCancel)
        afterCancel(*this);
    if (wasInsert)
        scrolled();
}

void Dataset::remove() {
    requireBrowse("Delete");
    // During an insert, remove only drops the new row.
    if (state_ == State::Insert) {
        cancel();
        return;
    }
    if (state_ == State::Edit)
        cancel();
    if (current_ < 0 || current_ >= int(rows_.size()))
        throw DatabaseError(QStringLiteral("Cannot perform this operation on an empty dataset"));
    if (beforeDelete)
        beforeDelete(*this);
    const RowPtr row = ownRow(current_);
    if (!cachedUpdates_ && updateObject_) {
        Row written = *row;
        written.original = row->values;
        written.status = UpdateStatus::Deleted;
        sendUpdate(updateObject_->deleteSql, written);
    }
    if (cachedUpdates_) {
        // A row inserted under cached updates never reached the database, so leaving the log is
        // enough. Other rows keep their original values and their position for cancelUpdates.
        if (row->status == UpdateStatus::Inserted) {
            log_.erase(std::remove(log_.begin(), log_.end(), row), log_.end());
        } else {
            if (row->status == UpdateStatus::Unmodified)
                row->original = row->values;
            row->status = UpdateStatus::Deleted;
            row->deletedAt = current_;
            logChange(row);
        }
    }
    const int removed = current_;
    rows_.erase(rows_.begin() + removed);
    emit rowRemoved(removed);
    // After the erase, the same index names the next row. With 5 rows loaded and no cursor,
    // deleting row 4 leaves row 3 current.
    if (current_ >= int(rows_.size()) && cursor_)
        fetchMore(kFirstBatch);
    if (current_ >= int(rows_.size()))
        current_ = int(rows_.size()) - 1;
    eof_ = rows_.empty();
    bof_ = current_ <= 0;
    if (afterDelete)
        afterDelete(*this);
    scrolled();
}

// ---- cached updates ----

void Dataset::setCachedUpdates(bool on) {
    // Cached updates cannot be turned off while changes are still logged.
    if (!on && !log_.empty())
        throw DatabaseError(QStringLiteral("Cannot turn off cached updates with changes pending"));
    cachedUpdates_ = on;
}

void Dataset::sendUpdate(const QStringList& statement, const Row& row) {
    if (statement.isEmpty())
        return;
    // A parameter named OLD_X takes field X's original value when the row has one, and its current
    // value otherwise. In "where ID = :OLD_ID", the ID fetched before the edit is used. Parameters
    // naming no field stay unset.
    const QString text = statement.join(u'\n');
    Params params;
    params.rebuild(Params::parseNames(text));
    const bool hasOld = row.status != UpdateStatus::Inserted && !row.original.empty();
    for (int i = 0; i < params.count(); ++i) {
        Param& p = params.at(i);
        const QString name = p.name();
        const bool old = name.startsWith(QLatin1String("OLD_"), Qt::CaseInsensitive);
        const Field* f = findField(old ? name.mid(4) : name);
        if (old && !f) // a field whose own name begins with OLD_
            f = findField(name);
        if (!f)
            continue;
        const auto& source = old && hasOld ? row.original : row.values;
        p.setDataType(f->dataType() == FieldType::Unknown ? FieldType::Unknown : f->dataType());
        p.setValue(source[size_t(f->index())]);
    }
    StatementRunner::run(connectedSession(), text, params, false);
}

// Rows are sent in log order, and the log is kept until commitUpdates. A failed send stops the
// loop and leaves the log as it was.
void Dataset::applyUpdates() {
    if (isEditing())
        post();
    if (log_.empty())
        return;
    if (!updateObject_)
        throw DatabaseError(QStringLiteral("No update object to apply the changes of %1").arg(objectName()));
    for (const RowPtr& row : log_) {
        switch (row->status) {
        case UpdateStatus::Modified:
            sendUpdate(updateObject_->modifySql, *row);
            break;
        case UpdateStatus::Inserted:
            sendUpdate(updateObject_->insertSql, *row);
            break;
        case UpdateStatus::Deleted:
            sendUpdate(updateObject_->deleteSql, *row);
            break;
        case UpdateStatus::Unmodified:
            break;
        }
    }
}

// Values go into the row itself while it is unmodified. While a cached change is pending, they go
// into its original values. Each value is converted to its field's type; calculated fields and
// values beyond the shorter of the two lists are skipped.
void Dataset::refreshRecord(const QVariantList& values) {
    requireBrowse("Refresh");
    if (isEditing())
        throw DatabaseError(QStringLiteral("Cannot refresh a record that is being edited"));
    if (current_ < 0 || current_ >= int(rows_.size()))
        return;
    const RowPtr& row = ownRow(current_);
    if (row->status == UpdateStatus::Inserted)
        return; // not in the database yet
    std::vector<QVariant>& target = row->status == UpdateStatus::Unmodified ? row->values : row->original;
    const size_t count = std::min(target.size(), size_t(values.size()));
    for (size_t c = 0; c < count; ++c)
        if (!fields_[c]->isCalculated())
            target[c] = Field::convert(values[qsizetype(c)], fields_[c]->dataType(), fields_[c]->fieldName());
    calculate(row->values.data());
    emit rowChanged(current_);
}

// Deleted rows are already out of rows_, so only their log entries are forgotten here.
void Dataset::commitUpdates() {
    for (const RowPtr& row : log_) {
        row->status = UpdateStatus::Unmodified;
        row->original.clear();
        row->deletedAt = -1;
    }
    log_.clear();
}

void Dataset::cancelUpdates() {
    if (isEditing())
        cancel();
    if (log_.empty())
        return;
    // Undo in reverse order so that deleted rows return to the places they left; the cursor returns
    // to the first row deleted, as it was before the delete.
    int restored = -1;
    // Deleting row 2 twice logs the old rows 2 and 3, both with deletedAt 2. In reverse, the old
    // row 3 goes back at 2, then the old row 2 goes back at 2, which restores their order and
    // leaves row 2 current.
    for (auto it = log_.rbegin(); it != log_.rend(); ++it) {
        const RowPtr& row = *it;
        switch (row->status) {
        case UpdateStatus::Inserted:
            rows_.erase(std::remove_if(rows_.begin(), rows_.end(),
                                       [&row](const RowRef& ref) { return ref.own == row; }),
                        rows_.end());
            break;
        case UpdateStatus::Modified:
            row->values = row->original;
            break;
        case UpdateStatus::Deleted:
            row->values = row->original;
            restored = std::min(row->deletedAt, int(rows_.size()));
            rows_.insert(rows_.begin() + restored, RowRef{0, row});
            break;
        case UpdateStatus::Unmodified:
            break;
        }
        row->status = UpdateStatus::Unmodified;
        row->original.clear();
        row->deletedAt = -1;
        calculate(row->values.data());
    }
    log_.clear();
    if (restored >= 0)
        current_ = restored;
    // The cursor is clamped into the restored rows, or set to -1 when none remain.
    if (current_ >= int(rows_.size()))
        current_ = int(rows_.size()) - 1;
    if (current_ < 0 && !rows_.empty())
        current_ = 0;
    eof_ = rows_.empty();
    emit rowsReset();
    scrolled();
}

} // namespace db
