/*
 * A masked line edit for one date in day/month/year form, with a calendar popup. The mask keeps
 * the slashes, so the text is always the mask with some digits filled in, and value() reads it
 * back in the fixed format; a half-typed or impossible date gives a null QDate. Typing emits
 * valueEdited through textEdited, and paste, F4, Alt+Down and the trailing button go through pick,
 * which sets the date, selects it and emits the same signal. Focus and click handlers put the
 * caret at the start of an empty edit, and the calendar is placed so it stays on the screen.
 */
#include "DateEdit.h"

#include <QAction>
#include <QApplication>
#include <QCalendarWidget>
#include <QClipboard>
#include <QKeyEvent>
#include <QScreen>
#include <QStyle>

namespace ui {

namespace {

// Digits only, the slashes kept; a blank is a space, so an empty edit shows "  /  /    ".
constexpr QLatin1StringView kMask{"99/99/9999; "};
// The single format for showing a date and reading the typed text back.
constexpr QLatin1StringView kFormat{"dd/MM/yyyy"};

// Reads pasted text in the listed formats, taking the first that gives a valid date. Day-first
// formats come before ISO, so "5/12/2026" fails "dd/MM/yyyy" on the one-digit day and is read by
// "d/M/yyyy" as 5 December 2026.
QDate readDate(const QString& text) {
    const QString t = text.trimmed();
    for (const char* format :
         {"dd/MM/yyyy", "d/M/yyyy", "dd.MM.yyyy", "d.M.yyyy", "dd-MM-yyyy", "yyyy-MM-dd"}) {
        const QDate date = QDate::fromString(t, QLatin1String(format));
        if (date.isValid())
            return date;
    }
    return {};
}

} // namespace

DateEdit::DateEdit(const QString& objectName, QWidget* parent) : QLineEdit(parent) {
    setObjectName(objectName);
    setInputMask(kMask);
    // A trailing action in the line edit serves as the calendar button; changeEvent keeps it
    // enabled only while the edit is enabled and writable.
    calendarButton_ = addAction(style()->standardIcon(QStyle::SP_ArrowDown), QLineEdit::TrailingPosition);
    calendarButton_->setObjectName(QStringLiteral("calendarButton"));
    connect(calendarButton_, &QAction::triggered, this, &DateEdit::showCalendar);
    // textEdited fires only for user typing, so a setText from code emits no valueEdited.
    connect(this, &QLineEdit::textEdited, this, [this] { emit valueEdited(); });
}

QDate DateEdit::value() const {
    // An empty edit gives a null date; otherwise the shown text must match kFormat exactly, or the
    // result is an invalid date.
    return isEmpty() ? QDate() : QDate::fromString(displayText(), kFormat);
}

void DateEdit::setValue(const QDate& date) {
    setText(date.isValid() ? date.toString(kFormat) : QString());
}

bool DateEdit::isEmpty() const {
    // Slashes and blanks are dropped; any digit left means the edit is not empty.
    return text().remove(u'/').trimmed().isEmpty();
}

QString DateEdit::typedText() const {
    return isEmpty() ? QString() : displayText();
}

void DateEdit::keyPressEvent(QKeyEvent* event) {
    if (!isReadOnly()) {
        // A clipboard date in any readDate format is pasted as a whole date; otherwise the key
        // goes to QLineEdit, which pastes the text through the mask.
        if (event->matches(QKeySequence::Paste) && pasteDate()) {
            event->accept();
            return;
        }
        if (event->key() == Qt::Key_F4 ||
            (event->key() == Qt::Key_Down && (event->modifiers() & Qt::AltModifier))) {
            showCalendar();
            event->accept();
            return;
        }
    }
    QLineEdit::keyPressEvent(event);
}

bool DateEdit::pasteDate() {
    const QDate date = readDate(QApplication::clipboard()->text());
    if (!date.isValid())
        return false;
    pick(date);
    return true;
}

// Shared by paste and calendar: the whole date is selected so the next typing replaces it, and
// valueEdited is emitted because setText alone does not report it.
void DateEdit::pick(const QDate& date) {
    setValue(date);
    selectAll();
    emit valueEdited();
}

void DateEdit::focusInEvent(QFocusEvent* event) {
    QLineEdit::focusInEvent(event);
    // An empty edit is typed from its start, wherever it was clicked.
    if (isEmpty())
        setCursorPosition(0);
}

void DateEdit::mouseReleaseEvent(QMouseEvent* event) {
    QLineEdit::mouseReleaseEvent(event);
    // Only an empty edit with nothing selected moves the caret, so a drag selection is kept.
    if (isEmpty() && !hasSelectedText())
        setCursorPosition(0);
}

void DateEdit::changeEvent(QEvent* event) {
    QLineEdit::changeEvent(event);
    if (event->type() == QEvent::ReadOnlyChange || event->type() == QEvent::EnabledChange)
        calendarButton_->setEnabled(isEnabled() && !isReadOnly());
}

void DateEdit::showCalendar() {
    // A read-only or disabled edit never opens the calendar, whichever way it was asked for.
    if (isReadOnly() || !isEnabled())
        return;
    // The popup is created once and reused; it is a child of the edit, so it is deleted with it.
    if (!calendar_) {
        calendar_ = new QCalendarWidget(this);
        calendar_->setObjectName(QStringLiteral("calendar"));
        calendar_->setWindowFlags(Qt::Popup);
        calendar_->setGridVisible(true);
        connect(calendar_, &QCalendarWidget::clicked, this, [this](const QDate& date) {
            calendar_->hide();
            pick(date);
        });
        connect(calendar_, &QCalendarWidget::activated, this, [this](const QDate& date) {
            calendar_->hide();
            pick(date);
        });
    }
    const QDate shown = value();
    // Opens on the shown date, or on today when the edit is empty or holds no valid date.
    calendar_->setSelectedDate(shown.isValid() ? shown : QDate::currentDate());
    calendar_->adjustSize();
    QPoint at = mapToGlobal(QPoint(0, height()));
    if (const QScreen* screen = this->screen()) {
        const QRect area = screen->availableGeometry();
        // Keeps the popup inside the screen horizontally; std::max keeps the upper bound at or
        // above the lower one when the calendar is wider than the screen. With an area from 0 to
        // 1919 and a 250-pixel calendar, x is clamped to 0..1669.
        at.setX(std::clamp(at.x(), area.left(), std::max(area.left(), area.right() - calendar_->width())));
        // When the popup would pass the screen's bottom, it opens above the edit instead.
        if (at.y() + calendar_->height() > area.bottom())
            at.setY(mapToGlobal(QPoint(0, 0)).y() - calendar_->height());
    }
    calendar_->move(at);
    calendar_->show();
    calendar_->setFocus(Qt::PopupFocusReason);
}

} // namespace ui
