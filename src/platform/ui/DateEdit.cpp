#include "DateEdit.h"

#include <QKeyEvent>
#include <QLineEdit>

namespace ui {

namespace {
// The blank mask an empty edit shows.
constexpr QLatin1StringView kBlankMask{"  /  /    "};
} // namespace

DateEdit::DateEdit(const QString& objectName, QWidget* parent) : QDateEdit(parent) {
    setObjectName(objectName);
    setDisplayFormat(QStringLiteral("dd/MM/yyyy"));
    setCalendarPopup(true);
    setMinimumDate(emptyDate());
    setSpecialValueText(kBlankMask);
    setCorrectionMode(QAbstractSpinBox::CorrectToPreviousValue);
    setValue(QDate());
    connect(this, &QDateEdit::dateChanged, this, [this](const QDate&) {
        if (!settingByCode_)
            emit valueEdited(value());
    });
}

QDate DateEdit::value() const {
    const QDate shown = date();
    return shown == emptyDate() ? QDate() : shown;
}

void DateEdit::setValue(const QDate& date) {
    settingByCode_ = true;
    setDate(date.isValid() ? date : emptyDate());
    settingByCode_ = false;
}

void DateEdit::keyPressEvent(QKeyEvent* event) {
    const bool plain = !(event->modifiers() & (Qt::ControlModifier | Qt::AltModifier | Qt::MetaModifier));
    if (plain && !isReadOnly()) {
        // Delete on a fully selected date empties the edit.
        if (event->key() == Qt::Key_Delete && lineEdit()->selectedText() == lineEdit()->text() &&
            !isEmpty()) {
            setDate(emptyDate());
            event->accept();
            return;
        }
        // A digit typed into an empty edit starts from today's date, so the mask has sections.
        if (isEmpty() && !event->text().isEmpty() && event->text().at(0).isDigit()) {
            setDate(QDate::currentDate());
            setSelectedSection(QDateTimeEdit::DaySection);
        }
    }
    QDateEdit::keyPressEvent(event);
}

void DateEdit::focusInEvent(QFocusEvent* event) {
    QDateEdit::focusInEvent(event);
    if (!isEmpty())
        setSelectedSection(QDateTimeEdit::DaySection);
}

} // namespace ui
