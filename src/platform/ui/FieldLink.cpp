/*
 * Binds one control to a named field of a DataSource and carries the control's writing and exit
 * steps. The link is a child of the control and filters its events, so focus-in records the data
 * source's record serial; leave later compares it to decide whether the exit handler runs.
 * writeText turns typed text into a field value, mapping conversion failures and over-long numbers
 * to RefusedInput with a user message that names the field by its label. The data source keeps a
 * list of links (addLink/removeLink) and signals refresh through dataChanged.
 */
#include "FieldLink.h"

#include "DataSource.h"
#include "Guard.h"
#include "RefusedInput.h"
#include "platform/db/ConversionError.h"
#include "platform/db/DisplayFormat.h"
#include "platform/db/Field.h"

#include <QCoreApplication>
#include <QFocusEvent>
#include <QLabel>
#include <QScopeGuard>

#include <cmath>

namespace ui {

namespace {

// A label's text as the user reads it: "&Data:" is "Data".
QString plainCaption(const QString& text) {
    // Each '&' is dropped and the character after it kept, so "&&" gives one "&"; a trailing '&'
    // with nothing after it stays. Colons and spaces are then cut from the end, so "Nome :" gives
    // "Nome".
    QString plain;
    for (qsizetype i = 0; i < text.size(); ++i) {
        if (text[i] == u'&' && i + 1 < text.size())
            ++i;
        plain += text[i];
    }
    plain = plain.trimmed();
    while (plain.endsWith(u':'))
        plain.chop(1);
    return plain.trimmed();
}

} // namespace

QString FieldLink::beyondPrecision(const db::Field& field, const QString& text) const {
    // The field's size is its total digit count and the scale its decimal digits; a negative scale
    // counts as zero.
    const int precision = field.size();
    const int scale = std::max(field.scale(), 0);
    if (precision <= 0 || field.isNull() ||
        (field.dataType() != db::FieldType::Integer && field.dataType() != db::FieldType::Float))
        return {};
    // Reads the value the field already took, so this runs after setAsString succeeded.
    const double value = std::fabs(field.asFloat());
    // Digits after the decimal separator as typed, trailing zeros aside; the value itself when the
    // text has an exponent.
    int decimals = 0;
    const QString typed = text.trimmed();
    if (typed.contains(u'e', Qt::CaseInsensitive)) {
        const double scaled = value * std::pow(10.0, scale);
        // With an exponent, the typed decimals cannot be counted, so the value is checked instead:
        // if scaling by 10^scale leaves a fraction beyond a small relative tolerance, decimals is
        // set to scale + 1 to force a refusal. "1.234e2" with scale 2 scales to 12340, whole, so
        // it passes.
        decimals = std::fabs(scaled - std::round(scaled)) > 1e-6 * std::max(1.0, scaled) ? scale + 1 : 0;
    } else if (const qsizetype point = typed.indexOf(db::userLocale().decimalPoint()); point >= 0) {
        QString fraction = typed.mid(point + 1);
        while (fraction.endsWith(u'0'))
            fraction.chop(1);
        // Trailing zeros do not count: with a comma decimal point, "12,340" leaves "34", two
        // decimals.
        decimals = int(fraction.size());
    }
    // Integer digits are limited to precision - scale. With size 5 and scale 2, 999.99 fits while
    // 1000 reaches 10^3 and is refused.
    if (value < std::pow(10.0, precision - scale) && decimals <= scale)
        return {};
    const QString shown = typed;
    if (scale == 0)
        return QCoreApplication::translate("ui::FieldLink",
                                           "'%1' não cabe em %2: até %3 dígitos, sem casas decimais.")
            .arg(shown, caption())
            .arg(precision);
    return QCoreApplication::translate("ui::FieldLink",
                                       "'%1' não cabe em %2: até %3 dígitos inteiros e %4 casas decimais.")
        .arg(shown, caption())
        .arg(precision - scale)
        .arg(scale);
}

QString FieldLink::refusal(const db::ConversionError& error, const QString& caption) {
    const char* message = error.fieldType() == db::FieldType::DateTime
                              ? QT_TRANSLATE_NOOP("ui::FieldLink", "'%1' não é uma data válida para %2.")
                              : QT_TRANSLATE_NOOP("ui::FieldLink", "'%1' não é um número válido para %2.");
    // The message literals are only marked for translation above and translated here, with the
    // text that failed and the caption.
    return QCoreApplication::translate("ui::FieldLink", message).arg(error.text(), caption);
}

FieldLink::FieldLink(QWidget* control) : QObject(control) {
    // The filter only watches focus-in on the control, so the record it was entered on is known
    // when it is left.
    control->installEventFilter(this);
}

bool FieldLink::eventFilter(QObject* watched, QEvent* event) {
    // Does not consume the event; the control still receives its focus-in.
    if (event->type() == QEvent::FocusIn && watched == parent() && dataSource_)
        enteredRecord_ = dataSource_->recordSerial();
    return QObject::eventFilter(watched, event);
}

FieldLink::~FieldLink() {
    // A destroyed data source leaves the pointer null, and then there is no list to leave.
    if (dataSource_)
        dataSource_->removeLink(this);
}

FieldLink* FieldLink::of(QWidget* widget) {
    // Walks up from the widget to its window, so a focused part of a bound control finds that
    // control's link; a link in an enclosing window is never returned.
    for (; widget; widget = widget->isWindow() ? nullptr : widget->parentWidget())
        if (auto* link = widget->findChild<FieldLink*>(QString(), Qt::FindDirectChildrenOnly))
            return link;
    return nullptr;
}

QWidget* FieldLink::control() const {
    return qobject_cast<QWidget*>(parent());
}

void FieldLink::setDataSource(DataSource* source) {
    // Old connections and the old source's link list are cleared first, so the previous source
    // neither refreshes nor asks this link to write.
    for (const auto& c : connections_)
        disconnect(c);
    connections_.clear();
    if (dataSource_)
        dataSource_->removeLink(this);
    dataSource_ = source;
    if (source) {
        source->addLink(this);
        connections_ << connect(source, &DataSource::dataChanged, this, &FieldLink::refresh)
                     << connect(source, &QObject::destroyed, this, &FieldLink::refresh);
    }
    // The control redraws for the new binding even when the source is null.
    emit refresh();
}

void FieldLink::setFieldName(const QString& name) {
    fieldName_ = name;
    emit refresh();
}

db::Field* FieldLink::field() const {
    return dataSource_ ? dataSource_->field(fieldName_) : nullptr;
}

bool FieldLink::isEditing() const {
    return dataSource_ && dataSource_->dataSet() && dataSource_->dataSet()->isEditing();
}

bool FieldLink::requestEdit() {
    return dataSource_ && field() && dataSource_->requestEdit();
}

void FieldLink::leave(const QFocusEvent* event, const Action& afterWrite) {
    // Set while a bound control that lost the focus writes its input and runs its exit check.
    static bool leavingAControl = false;
    QWidget* left = control();
    // Popups, window activation, a hidden window, and a loss of focus during another control's
    // leave are all skipped. The static flag is shared by every link, so only the outermost leave
    // runs.
    if (event->reason() == Qt::PopupFocusReason || event->reason() == Qt::ActiveWindowFocusReason ||
        !left->window()->isVisible() || leavingAControl)
        return;
    leavingAControl = true;
    // The scope guard clears the flag on every return, including when the exit handler throws.
    const auto done = qScopeGuard([] { leavingAControl = false; });
    const db::Field* bound = field();
    const QVariant before = bound ? bound->value() : QVariant();
    // A refused write sends the focus back to the control and skips afterWrite and the exit
    // handler.
    if (!guarded([this] { writePending(); })) {
        left->setFocus();
        return;
    }
    if (afterWrite)
        afterWrite();
    // Without a data source there is no record to compare, so it counts as the same record.
    const bool sameRecord = !dataSource_ || dataSource_->recordSerial() == enteredRecord_;
    // The same field must still be bound and its value changed since just before the write, so a
    // write that altered nothing does not count as typing.
    const bool typedInto = bound && field() == bound && bound->value() != before;
    if (onExit_ && (sameRecord || typedInto))
        guarded(Action(onExit_)); // a copy: the handler may replace itself
}

void FieldLink::writePending() {
    if (writer_)
        writer_();
}

void FieldLink::writeText(const QString& text) {
    db::Field* f = field();
    if (!f)
        return;
    // Kept so an over-precision number can be put back; a conversion failure throws before the
    // field changes.
    const QVariant before = f->value();
    try {
        f->setAsString(text);
    } catch (const db::ConversionError& error) {
        // The dataset's conversion error becomes the user's message; the caller's guard shows it
        // and refocuses the control.
        throw RefusedInput(refusal(error, caption()));
    }
    if (const QString tooMany = beyondPrecision(*f, text); !tooMany.isEmpty()) {
        f->setValue(before);
        throw RefusedInput(tooMany);
    }
}

QString FieldLink::caption() const {
    QWidget* bound = control();
    if (bound) {
        // The first label in the window whose buddy is this control names it; without one the
        // field's name is used.
        for (const QLabel* label : bound->window()->findChildren<QLabel*>())
            if (label->buddy() == bound)
                return plainCaption(label->text());
    }
    return fieldName_;
}

} // namespace ui
