#pragma once
// Date-only edit with the masked input dd/mm/yyyy (TcxDateEdit): a line edit whose mask takes digits
// only and keeps the slashes, so a date is typed the same way wherever the caret is: over a
// selection, from the start or from any place, digit by digit with or without the slashes, or
// pasted. An empty edit shows the blank mask and its value is a null date; a text that is no date
// (31/02/2026, a date half typed) stays as typed until the owner decides what to do with it. A
// button at its right end picks the date from a calendar.

#include <QDate>
#include <QLineEdit>

class QAction;
class QCalendarWidget;

namespace ui {

class DateEdit : public QLineEdit {
    Q_OBJECT
public:
    explicit DateEdit(const QString& objectName = {}, QWidget* parent = nullptr);

    /// The date shown; null when the edit is empty or its text is no date.
    QDate value() const;
    /// Shows a date; a null or invalid date empties the edit.
    void setValue(const QDate& date);
    /// No digit typed: the blank mask.
    bool isEmpty() const;
    /// The text as the user reads it ("31/02/2026", "05/12/    "); empty when the edit is empty.
    QString typedText() const;
    void clear() { setValue(QDate()); }

    /// Opens the calendar below the edit (the button, F4 or Alt+Down).
    void showCalendar();

signals:
    /// The user changed the date (typed, pasted or picked), not a change by code.
    void valueEdited();

protected:
    void keyPressEvent(QKeyEvent* event) override;
    void focusInEvent(QFocusEvent* event) override;
    void mouseReleaseEvent(QMouseEvent* event) override;
    void changeEvent(QEvent* event) override;

private:
    /// Pastes a date written in any of the usual ways ("5/12/2026", "2026-12-05"); false when the
    /// clipboard holds no date, which is then pasted as text through the mask.
    bool pasteDate();
    void pick(const QDate& date);

    QAction* calendarButton_;
    QCalendarWidget* calendar_ = nullptr;
};

} // namespace ui
