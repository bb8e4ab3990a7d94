#pragma once
// Date-only edit with the masked input dd/mm/yyyy (TcxDateEdit). It can be empty: an empty edit
// shows the blank mask and its value is a null date.

#include <QDateEdit>

namespace ui {

class DateEdit : public QDateEdit {
    Q_OBJECT
public:
    explicit DateEdit(const QString& objectName = {}, QWidget* parent = nullptr);

    /// The date shown; null when the edit is empty.
    QDate value() const;
    /// Shows a date; a null or invalid date empties the edit.
    void setValue(const QDate& date);
    bool isEmpty() const { return !value().isValid(); }
    void clear() override { setValue(QDate()); }

    /// The date that stands for "empty" (below every real date).
    static QDate emptyDate() { return QDate(100, 1, 1); }

signals:
    /// The user changed the date (typed or picked), not a change by code.
    void valueEdited(const QDate& date);

protected:
    void keyPressEvent(QKeyEvent* event) override;
    void focusInEvent(QFocusEvent* event) override;

private:
    bool settingByCode_ = false;
};

} // namespace ui
