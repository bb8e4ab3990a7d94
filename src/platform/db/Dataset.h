#pragma once
// A query on the session alias: statement lines with named parameters, opened into rows of typed
// fields that are read as needed, with browse/edit/insert states, events and cached updates.

#include "CellStore.h"
#include "DatabaseAlias.h"
#include "Field.h"
#include "Params.h"
#include "PendingInput.h"
#include "UpdateSql.h"

#include <QObject>
#include <QStringList>

#include <functional>
#include <memory>
#include <vector>

namespace db {

class RowCursor;
class Session;

class Dataset : public QObject {
    Q_OBJECT
public:
    enum class State { Inactive, Browse, Edit, Insert };
    using Event = std::function<void(Dataset&)>;

    explicit Dataset(QObject* parent = nullptr);
    ~Dataset() override;

    QString databaseName() const { return databaseName_; }
    void setDatabaseName(const QString& alias) { databaseName_ = alias; }
    /// The session of the alias; throws DatabaseError when no session has that name.
    Session& session() const;

    // Statement
    QStringList sql() const { return sql_; }
    /// Replaces the statement (closes the dataset) and re-reads its parameters.
    void setSql(const QStringList& lines);
    void addSqlLine(const QString& line);
    void clearSql() { setSql({}); }
    /// The lines joined with line breaks, as sent.
    QString sqlText() const;

    Params& params() { return params_; }
    Param& paramByName(const QString& name) { return params_.byName(name); }

    // Opening
    void open();
    void close();
    void reopen() {
        close();
        open();
    }
    bool isOpen() const { return state_ != State::Inactive; }
    void setActive(bool active) { active ? open() : close(); }
    /// Runs a statement that returns no rows; returns the number of rows it changed.
    int execSql();

    // Fields
    const std::vector<std::unique_ptr<Field>>& fields() const { return fields_; }
    int fieldCount() const { return int(fields_.size()); }
    Field& field(int index) const { return *fields_[size_t(index)]; }
    /// Throws DatabaseError "Field 'X' not found".
    Field& fieldByName(const QString& name) const;
    Field* findField(const QString& name) const;
    /// Adds a calculated field (before open); filled by onCalcFields for each row.
    Field& addCalculatedField(const QString& name, FieldType type);

    // Navigation
    void first();
    void next();
    void prior();
    void last();
    /// Moves by a number of rows; returns how far it moved.
    int moveBy(int distance);
    /// Makes a row (0-based, fetching as needed) the current one.
    bool moveTo(int row);
    /// 1-based number of the current row, 0 when there is none.
    int recNo() const { return isOpen() && !rows_.empty() ? current_ + 1 : 0; }
    int currentRow() const { return current_; }
    /// Number of rows: fetches all of them first.
    int recordCount();
    bool isEmpty();
    bool eof() const { return eof_; }
    bool bof() const { return bof_; }
    /// Moves to the first row whose field equals the value (strings without regard to case).
    bool locate(const QString& fieldName, const QVariant& value);
    /// Moves to the first row whose fields equal the values (a key of several fields).
    bool locate(const QStringList& fieldNames, const QVariantList& values);

    // Lazy fetching (for grids)
    int fetchedCount() const { return int(rows_.size()); }
    bool canFetchMore() const { return cursor_ != nullptr; }
    /// Reads the next batch; returns the number of rows added.
    int fetchMore(int batch = 100);
    void fetchAll();
    /// Value of a cell of a fetched row (the edit buffer for the row being edited).
    QVariant valueAt(int row, int column) const;
    /// Display text of a cell of a fetched row.
    QString displayTextAt(int row, int column) const;

    // States
    State state() const { return state_; }
    void append();
    void insert();
    void edit();
    /// Stores the edit buffer: pending input is written first, then beforePost may throw to refuse,
    /// leaving the state and values as they are.
    void post();
    void cancel();
    /// Deletes the current row (the Delete operation).
    void remove();
    bool isEditing() const { return state_ == State::Edit || state_ == State::Insert; }
    /// Whether the current row is in the database: false while it is being inserted and for a row
    /// whose insert is logged but not yet applied (a save that failed puts it back in edit state).
    /// A row that was never stored has no stored values: its fields' old values are null.
    bool currentRowStored() const;

    // Input pending in bound controls
    /// Registers a holder of input not yet written (a data source); it removes itself before it goes.
    void addPendingInput(PendingInput* holder);
    void removePendingInput(PendingInput* holder);
    /// Makes every holder write its pending input into the fields (post() does it first); throws
    /// what a field throws for input it cannot take.
    void writePendingInput();

    // Cached updates
    bool cachedUpdates() const { return cachedUpdates_; }
    void setCachedUpdates(bool on);
    UpdateSql* updateObject() const { return updateObject_; }
    void setUpdateObject(UpdateSql* updates) { updateObject_ = updates; }
    /// Sends the logged changes through the update object; on failure throws and keeps the log.
    void applyUpdates();
    /// Clears the log, keeping the applied values.
    void commitUpdates();
    /// Discards unapplied changes: inserted rows vanish, deleted rows return, edited rows get
    /// their old values.
    void cancelUpdates();
    bool updatesPending() const { return !log_.empty(); }
    /// Puts values just read from the database into the current row (by field position; calculated
    /// fields are computed anew), as a re-query would show them, without touching the update log.
    /// A row with a logged change of its own keeps that change and takes the values as its old
    /// ones. Throws DatabaseError while the record is being edited.
    void refreshRecord(const QVariantList& values);

    // Events: one handler each
    Event beforeOpen, afterOpen, beforeClose, afterClose, afterScroll, beforeInsert, afterInsert, beforeEdit,
        afterEdit, beforePost, afterPost, beforeCancel, afterCancel, beforeDelete, afterDelete, onCalcFields;

signals:
    /// Rows were replaced wholesale (open, close, cancelUpdates, a re-query).
    void rowsReset();
    /// Rows [first, last] were appended by fetching.
    void rowsFetched(int first, int last);
    void rowInserted(int row);
    void rowRemoved(int row);
    /// A row's values changed (post, a field set in edit/insert, calculated fields).
    void rowChanged(int row);
    /// A value of the row being inserted changed (it has no row number until it is posted).
    void insertingRowChanged();
    void currentRowChanged(int row);
    void stateChanged();

private:
    friend class Field;
    enum class UpdateStatus { Unmodified, Modified, Inserted, Deleted };
    // A row changed, inserted or deleted under this dataset keeps its own values (as the fields give
    // them); rows as fetched stay in the compact cell store, so reading a large result allocates
    // little per row.
    struct Row {
        std::vector<QVariant> values;
        std::vector<QVariant> original; // database values, kept while a change is logged
        UpdateStatus status = UpdateStatus::Unmodified;
        int deletedAt = -1; // row index before a logged delete
    };
    using RowPtr = std::shared_ptr<Row>;
    struct RowRef {
        size_t storeRow = 0; // in store_, when own is empty
        RowPtr own;
    };

    QVariant fieldValue(int index) const;
    QVariant fieldOldValue(int index) const;
    void setFieldValue(int index, const QVariant& value);
    bool fieldModified(int index) const;
    /// A cell of a row as its field gives it: the row's own value or the one in the cell store.
    QVariant cellAt(int row, int column) const;
    /// The row's own values, made from the cell store on first change.
    const RowPtr& ownRow(int row);
    /// Fills the calculated fields of a fetched row.
    void calculateStored(size_t storeRow);

    Session& connectedSession();
    void buildFields();
    void calculate(QVariant* cells);
    void beginEdit(State state, bool atEnd);
    void setState(State state);
    void scrolled();
    void logChange(const RowPtr& row);
    void sendUpdate(const QStringList& statement, const Row& row);
    void requireBrowse(const char* operation) const;

    QString databaseName_ = kDataBaseAlias;
    QStringList sql_;
    QString sqlText_;
    Params params_;
    std::vector<std::unique_ptr<Field>> fields_;
    std::vector<std::pair<QString, FieldType>> calculatedDefs_;
    Session* session_ = nullptr;
    std::unique_ptr<RowCursor> cursor_;
    CellStore store_;
    size_t width_ = 0;
    std::vector<RowRef> rows_;
    int current_ = -1;
    bool eof_ = true;
    bool bof_ = true;
    State state_ = State::Inactive;
    Row editBuffer_;
    int insertAt_ = -1; // where a posted insert goes; -1 at the end
    std::vector<bool> blobModified_;
    QVariant* calcCells_ = nullptr; // row being filled by onCalcFields
    bool typesResolved_ = false;
    bool cachedUpdates_ = false;
    UpdateSql* updateObject_ = nullptr;
    std::vector<RowPtr> log_;
    std::vector<PendingInput*> pendingInput_;
};

} // namespace db
