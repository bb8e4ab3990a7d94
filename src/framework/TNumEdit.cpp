#include "TNumEdit.h"

#include "platform/db/DisplayFormat.h"
#include "platform/ui/Guard.h"
#include "platform/ui/Messages.h"

#include <QClipboard>
#include <QGuiApplication>
#include <QKeyEvent>
#include <QPainter>
#include <QStyleOptionFrame>

namespace {

bool isAsciiDigit(QChar c) {
    return c >= QLatin1Char('0') && c <= QLatin1Char('9');
}

/// Focus moves that are not the user leaving or entering the edit: a popup opening, another
/// window (a dialog, another program) taking the focus, the window closing.
bool isWindowFocusChange(const QFocusEvent* event) {
    return event->reason() == Qt::PopupFocusReason || event->reason() == Qt::ActiveWindowFocusReason;
}

} // namespace

TNumEdit::TNumEdit(const QString& objectName, QWidget* parent) : QLineEdit(parent) {
    setObjectName(objectName);
    QLineEdit::setAlignment(Qt::AlignRight);
    setValue(0);
}

QChar TNumEdit::decimalSeparator() {
    const QString point = db::userLocale().decimalPoint();
    return point.isEmpty() ? QLatin1Char('.') : point.at(0);
}

double TNumEdit::Value() const {
    const QChar separator = decimalSeparator();
    const QString shown = text();
    QString gathered = QStringLiteral("0");
    bool separatorSeen = false;
    for (const QChar c : shown) {
        if (isAsciiDigit(c)) {
            gathered += c;
        } else if (c == separator && !separatorSeen) {
            gathered += QLatin1Char('.');
            separatorSeen = true;
        }
    }
    double value = gathered.toDouble();
    if (shown.startsWith(QLatin1Char('-')) && value != 0)
        value = -value;
    return value;
}

void TNumEdit::setValue(double value) {
    // A value that rounds to zero is written without a sign.
    if (QString::number(qAbs(value), 'f', decimals_).toDouble() == 0)
        value = 0.0;
    QString shown = QString::number(value, 'f', decimals_);
    shown.replace(QLatin1Char('.'), decimalSeparator());
    setText(shown);
    if (hasFocus())
        selectAll();
    update();
}

void TNumEdit::setDecimals(int decimals) {
    const double value = Value();
    decimals_ = qBound(0, decimals, 255);
    setValue(value);
}

void TNumEdit::setAlignment(Qt::Alignment alignment) {
    QLineEdit::setAlignment(alignment);
    if (hasFocus())
        selectAll();
    update();
}

void TNumEdit::setShowSeparator(bool show) {
    showSeparator_ = show;
    update();
}

QString TNumEdit::paintedText() const {
    QString mask = showSeparator_ ? QStringLiteral(",0") : QStringLiteral("0");
    if (decimals_ > 0)
        mask += QLatin1Char('.') + QString(decimals_, QLatin1Char('0'));
    return db::formatNumber(mask, Value());
}

bool TNumEdit::inRange(double value) const {
    return (minValue_ == 0 && maxValue_ == 0) || (value >= minValue_ && value <= maxValue_);
}

void TNumEdit::refuse() {
    ui::Messages::beep();
}

// ---- typing ----

void TNumEdit::keyPressEvent(QKeyEvent* event) {
    selectOnRelease_ = false; // a click after typing places the caret
    if (onKeyDown_) {
        bool consumed = false;
        ui::guarded([&] { consumed = onKeyDown_(event); });
        if (consumed) {
            event->accept();
            return;
        }
    }
    if (isReadOnly() || event->matches(QKeySequence::Copy) || event->matches(QKeySequence::Cut) ||
        event->key() == Qt::Key_Backspace) {
        QLineEdit::keyPressEvent(event);
        return;
    }
    if (event->matches(QKeySequence::Paste)) {
        // Pasted text goes in as if typed, one character at a time through the same filter, so that
        // nothing but a number ever stands in the edit.
        for (const QChar c : QGuiApplication::clipboard()->text()) {
            QChar typed = c;
            if (typed.isPrint() && filterCharacter(typed))
                insert(QString(typed));
        }
        event->accept();
        return;
    }
    const bool control = event->modifiers() & (Qt::ControlModifier | Qt::MetaModifier);
    if (control && event->key() >= Qt::Key_A && event->key() <= Qt::Key_Z) {
        refuse(); // a control character other than copy, cut and paste
        event->accept();
        return;
    }
    const QString text = event->text();
    if (control || text.isEmpty() || !text.at(0).isPrint()) {
        QLineEdit::keyPressEvent(event); // moving the caret, Delete, Tab, Enter: no character typed
        return;
    }
    QChar typed = text.at(0);
    if (!filterCharacter(typed)) {
        event->accept();
        return;
    }
    QKeyEvent mapped(event->type(), event->key(), event->modifiers(), QString(typed));
    QLineEdit::keyPressEvent(&mapped);
    event->setAccepted(mapped.isAccepted());
}

bool TNumEdit::filterCharacter(QChar& typed) {
    const QChar separator = decimalSeparator();
    const QString shown = text();
    const int length = int(shown.size());
    const bool allSelected = selectedText().size() == shown.size();
    const int caret = hasSelectedText() ? selectionStart() : cursorPosition();

    if (!typed.isNull()) {
        // 1. Only digits, the separator (from a comma or a full stop) and the minus sign.
        if (typed == QLatin1Char(',') || typed == QLatin1Char('.'))
            typed = separator;
        const bool digit = isAsciiDigit(typed);
        const bool isSeparator = typed == separator;
        if (!digit && !isSeparator && typed != QLatin1Char('-')) {
            refuse();
            return false;
        }
        // Nothing is typed in front of the minus sign.
        if ((digit || isSeparator) && shown.startsWith(QLatin1Char('-')) && caret == 0 &&
            !hasSelectedText()) {
            refuse();
            return false;
        }
        if (isSeparator && decimals_ == 0) {
            refuse();
            return false;
        }

        // 2. The minus key toggles the sign, the caret keeping its distance from the end.
        if (typed == QLatin1Char('-')) {
            if (allSelected)
                return true;
            const double value = Value();
            const int fromEnd = length - cursorPosition();
            if (value > 0)
                setText(QLatin1Char('-') + shown);
            else if (value < 0)
                setText(shown.mid(1));
            setCursorPosition(qMax(0, int(text().size()) - fromEnd));
            return false;
        }

        // 3. A second separator moves the caret behind the first; a new one leaves room for no more
        // than Decimals digits after it.
        if (isSeparator) {
            const int existing = int(shown.indexOf(separator));
            if (existing >= 0 && !allSelected) {
                setCursorPosition(existing + 1);
                return false;
            }
            if (!allSelected && length > caret + decimals_) {
                const int selected = int(selectedText().size());
                setText(shown.left(caret + decimals_));
                if (selected > 0)
                    setSelection(caret, qMin(selected, int(text().size()) - caret));
                else
                    setCursorPosition(caret);
            }
            return true;
        }
    }

    // 4. The decimal limit, for what puts text in: digits and pasting. With the caret inside full
    // decimals the last digit makes room; at the end of full decimals the key is refused.
    const QString current = text();
    const int point = int(current.indexOf(separator));
    if (point < 0 || hasSelectedText() || cursorPosition() <= point)
        return true;
    if (current.size() - point - 1 < decimals_)
        return true;
    if (cursorPosition() < current.size()) {
        const int at = cursorPosition();
        setText(current.left(current.size() - 1));
        setCursorPosition(at);
        return true;
    }
    refuse();
    return false;
}

// ---- entering and leaving ----

void TNumEdit::focusInEvent(QFocusEvent* event) {
    if (!isWindowFocusChange(event))
        setValue(Value());
    QLineEdit::focusInEvent(event);
    // Entered, or given the focus by its window: the first click into it (also one into an edit
    // that already had the focus when its window opened) selects the whole number, so that typing
    // replaces it.
    selectOnRelease_ = event->reason() != Qt::PopupFocusReason;
    if (isWindowFocusChange(event))
        return;
    selectAll();
    if (onEnter_)
        ui::guarded(onEnter_);
}

void TNumEdit::mouseReleaseEvent(QMouseEvent* event) {
    QLineEdit::mouseReleaseEvent(event);
    if (selectOnRelease_) {
        selectOnRelease_ = false;
        selectAll();
    }
}

void TNumEdit::focusOutEvent(QFocusEvent* event) {
    QLineEdit::focusOutEvent(event);
    selectOnRelease_ = false;
    if (isWindowFocusChange(event) || !window()->isVisible()) {
        update();
        return;
    }
    if (inRange(Value())) {
        update();
        if (onExit_)
            ui::guarded(onExit_);
        return;
    }
    if (onOutOfRange_)
        ui::guarded(onOutOfRange_);
    else
        refuse();
    selectAll();
    setFocus();
}

// ---- painting ----

void TNumEdit::paintEvent(QPaintEvent* event) {
    if (hasFocus()) {
        QLineEdit::paintEvent(event);
        return;
    }
    // The formatted value, placed where the edit puts its own text so nothing moves on entering.
    QPainter painter(this);
    QStyleOptionFrame option;
    initStyleOption(&option);
    style()->drawPrimitive(QStyle::PE_PanelLineEdit, &option, &painter, this);
    QRect area = style()->subElementRect(QStyle::SE_LineEditContents, &option, this);
    area = area.marginsRemoved(textMargins());
    area.adjust(2, 1, -2, -1); // the edit's own margins around its text
    painter.setFont(font());
    painter.setPen(isEnabled() ? palette().color(QPalette::Text) : QColor(Qt::gray));
    painter.setClipRect(area);
    painter.drawText(area, int(alignment() & Qt::AlignHorizontal_Mask) | Qt::AlignVCenter, paintedText());
}
