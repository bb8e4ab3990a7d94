#pragma once
// What a data-bound control holds: its data source, the name of its field, how it writes the input
// typed into it and not yet written, and its exit handler. It tells the control when to show the
// field anew, and its data source asks every link to write its pending input before the dataset
// posts, so every kind of bound control follows the data source the same way.

#include "DataSource.h"

#include <QObject>
#include <QPointer>

#include <functional>

class QFocusEvent;

namespace db {
class ConversionError;
class Field;
} // namespace db

namespace ui {

class DataSource;

class FieldLink : public QObject {
    Q_OBJECT
public:
    using Action = std::function<void()>;

    /// The parent is the bound control.
    explicit FieldLink(QWidget* control);

    /// The user's message for text a field cannot read, naming the field as `caption`.
    static QString refusal(const db::ConversionError& error, const QString& caption);
    ~FieldLink() override;

    /// The link of a bound control, or of the bound control a focused part of it belongs to;
    /// nullptr for any other widget.
    static FieldLink* of(QWidget* widget);

    QWidget* control() const;
    DataSource* dataSource() const { return dataSource_; }
    void setDataSource(DataSource* source);
    QString fieldName() const { return fieldName_; }
    void setFieldName(const QString& name);

    /// The bound field, or nullptr (no source, dataset closed, no field of that name).
    db::Field* field() const;
    /// True while the dataset is in edit or insert state.
    bool isEditing() const;
    /// Asks the data source for edit state (see DataSource::requestEdit).
    bool requestEdit();

    /// How the control writes its pending input into the field; set once by the control.
    void setWriter(Action writer) { writer_ = std::move(writer); }
    /// Writes the control's pending input; throws RefusedInput for input its field cannot take,
    /// which stays in the control.
    void writePending();
    /// Writes text typed into the control into the field, read as a user types it (numbers in the
    /// user's format only). Text the field cannot read, or a number with more digits before or
    /// after the decimal separator than its column declares, throws RefusedInput with a message in
    /// the user's language that names the field by the control's caption; the field keeps its value.
    void writeText(const QString& text);

    /// The control's exit handler (DBEdit1Exit), run when the control is left after its input was
    /// written; one at a time, replaced by the next call.
    void setOnExit(Action handler) { onExit_ = std::move(handler); }
    Action onExit() const { return onExit_; }

    /// The control lost the focus (its focus-out event): writes its pending input, runs
    /// `afterWrite`, then its exit handler. Input the field refuses takes the focus back. The exit
    /// handler checks the record the control was entered on or typed into: when the dataset went on
    /// to another record since (Novo stored the item and began the next one) and nothing was typed
    /// into it, there is nothing of that record to check. A popup,
    /// another window taking the focus or the window closing is not leaving the control; nor is
    /// losing the focus while another bound control is being left (that control's check moved the
    /// focus on, and a refusal takes it back), or two refusing checks would hand the focus back and
    /// forth forever.
    void leave(const QFocusEvent* event, const Action& afterWrite = {});

    /// The label the window shows for the control (the label whose buddy it is), without its
    /// shortcut marker; the field's name when no label names it.
    QString caption() const;

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

signals:
    /// Record, values, state or binding changed: the control shows the field anew.
    void refresh();

private:
    /// The refusal of a number beyond its column's declared precision and scale; empty when it fits.
    QString beyondPrecision(const db::Field& field, const QString& text) const;

    QPointer<DataSource> dataSource_;
    QString fieldName_;
    QList<QMetaObject::Connection> connections_;
    Action writer_;
    Action onExit_;
    quint64 enteredRecord_ = 0; // the data source's record serial when the control took the focus
};

} // namespace ui
