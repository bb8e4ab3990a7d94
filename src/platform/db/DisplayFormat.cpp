/*
 * Formats numbers and date-times as display text under a mask, reads typed numbers, and converts
 * date-times to and from fractional day numbers. Text is read in the system locale, or in a
 * session locale chosen by setSessionLanguage when the system locale is C. formatNumber splits its
 * mask into positive, negative and zero sections and reads each into a Section. It rounds the
 * magnitude as a string of decimal digits, then renders it with the locale's separators.
 * formatDateTime walks the mask in runs of one letter, and day numbers count days from dayZero,
 * with the time as a fraction.
 */
#include "DisplayFormat.h"

#include <cmath>

namespace db {

namespace {

// A function-local static, so the value that setSessionLanguage assigns lasts for the whole
// process; it starts as Portuguese (Brazil).
QLocale& sessionLocale() {
    static QLocale locale(QLocale::Portuguese, QLocale::Brazil);
    return locale;
}

} // namespace

QLocale userLocale() {
    const QLocale system = QLocale::system();
    if (system.language() == QLocale::C)
        return sessionLocale();
    return system;
}

// Code 2 selects Spanish (Spain), code 3 English (United States), and any other code Portuguese
// (Brazil).
void setSessionLanguage(int language) {
    switch (language) {
    case 2:
        sessionLocale() = QLocale(QLocale::Spanish, QLocale::Spain);
        break;
    case 3:
        sessionLocale() = QLocale(QLocale::English, QLocale::UnitedStates);
        break;
    default:
        sessionLocale() = QLocale(QLocale::Portuguese, QLocale::Brazil);
        break;
    }
}

std::optional<double> readTypedNumber(const QString& text) {
    bool ok = false;
    const double value = userLocale().toDouble(text.trimmed(), &ok);
    return ok ? std::optional<double>(value) : std::nullopt;
}

// If the user locale rejects the trimmed text, it is parsed again in C-locale form with '.' as the
// decimal point; nullopt only when both parses fail.
std::optional<double> readNumberText(const QString& text) {
    if (const std::optional<double> typed = readTypedNumber(text))
        return typed;
    bool ok = false;
    const double value = text.trimmed().toDouble(&ok);
    return ok ? std::optional<double>(value) : std::nullopt;
}

namespace {

// A number as decimal digits: value = 0.digits * 10^exponent (15 significant digits, as the
// stored value was typed), so that 2.675 rounds to 2.68 and not to the binary 2.67.
struct Decimal {
    QString digits;
    int exponent = 0;
};

// Example: 2.675 prints as 2.67500000000000e+00, giving digits 267500000000000 and exponent 0+1=1;
// trailing zeros trim that to 2675, that is 0.2675*10^1. Zero keeps empty digits, which every
// caller reads as zero.
Decimal toDecimal(double magnitude) {
    Decimal d;
    if (magnitude == 0)
        return d;
    const QString s = QString::asprintf("%.14e", magnitude);
    const qsizetype e = s.indexOf(u'e');
    d.digits = s.left(1) + s.mid(2, e - 2);
    d.exponent = s.mid(e + 1).toInt() + 1;
    while (d.digits.endsWith(u'0'))
        d.digits.chop(1);
    return d;
}

// Rounds half away from zero to a number of decimals.
Decimal roundTo(Decimal d, int decimals) {
    // keep is the number of digits that survive. For digits 2675, exponent 1 and 2 decimals,
    // keep=3; digit '5' rounds up, so 267 becomes 268. A negative keep, or empty digits, gives
    // zero.
    const qsizetype keep = d.exponent + decimals;
    if (keep < 0 || d.digits.isEmpty())
        return {};
    if (keep >= d.digits.size())
        return d;
    const bool up = d.digits[keep] >= u'5';
    d.digits.truncate(keep);
    // The carry turns trailing 9s into 0s. If every digit was 9, a leading 1 is added and the
    // exponent grows: 9.99 to one decimal becomes 10. For 0.006 to two decimals, keep=0, so
    // everything is cut and the carry yields 1 at exponent -1, which is 0.01.
    if (up) {
        qsizetype i = keep - 1;
        while (i >= 0 && d.digits[i] == u'9') {
            d.digits[i] = u'0';
            --i;
        }
        if (i < 0) {
            d.digits.prepend(u'1');
            ++d.exponent;
        } else {
            d.digits[i] = QChar(d.digits[i].unicode() + 1);
        }
    }
    while (d.digits.endsWith(u'0'))
        d.digits.chop(1);
    if (d.digits.isEmpty())
        return {};
    return d;
}

// One section of a mask, read once.
struct Section {
    QString prefix, suffix;
    int minInt = 0; // '0' before the point
    int minDec = 0; // '0' after the point
    int maxDec = 0; // '0' and '#' after the point
    bool thousands = false;
    bool any = false; // the section has digit placeholders
};

// Quoted text is copied without its quotes. The prefix takes text before the first placeholder and
// the suffix takes everything after the digit run ends, placeholders included. Example: R$
// #,##0.00 gives prefix 'R$ ', thousands, minInt 1, minDec 2 and maxDec 2.
Section readSection(const QString& mask) {
    Section s;
    bool afterPoint = false, inDigits = false, done = false;
    QString* literal = &s.prefix;
    for (qsizetype i = 0; i < mask.size(); ++i) {
        const QChar c = mask[i];
        if (c == u'\'' || c == u'"') {
            if (inDigits && !done) {
                done = true;
                literal = &s.suffix;
            }
            // An unclosed quote takes the rest of the mask as literal text.
            const qsizetype end = mask.indexOf(c, i + 1);
            const qsizetype stop = end < 0 ? mask.size() : end;
            *literal += mask.mid(i + 1, stop - i - 1);
            i = stop;
            continue;
        }
        const bool placeholder = c == u'0' || c == u'#' || c == u'.' || c == u',';
        if (placeholder && !done) {
            inDigits = true;
            if (c == u'.') {
                afterPoint = true;
            } else if (c == u',') {
                if (!afterPoint)
                    s.thousands = true;
            } else {
                s.any = true;
                if (afterPoint) {
                    ++s.maxDec;
                    if (c == u'0')
                        s.minDec = s.maxDec;
                } else if (c == u'0') {
                    ++s.minInt;
                }
            }
            continue;
        }
        if (inDigits) {
            done = true;
            literal = &s.suffix;
        }
        *literal += c;
    }
    return s;
}

// A separator goes before each group of three counted from the right: 1234567 becomes 1,234,567
// when the separator is a comma.
QString groupThousands(const QString& digits, QChar separator) {
    QString out;
    const qsizetype n = digits.size();
    for (qsizetype i = 0; i < n; ++i) {
        if (i > 0 && (n - i) % 3 == 0)
            out += separator;
        out += digits[i];
    }
    return out;
}

// The exponent splits the digits. Digits 268 with exponent 1 give 2 and 68, and digits 1 with
// exponent 3 are padded to 100. A negative exponent prefixes zeros to the fraction.
QString render(const Section& s, const Decimal& d, bool negative, const QLocale& locale) {
    QString intPart, fracPart;
    if (d.exponent > 0) {
        intPart = d.digits.left(d.exponent).leftJustified(d.exponent, u'0');
        fracPart = d.digits.mid(d.exponent);
    } else {
        fracPart = QString(-d.exponent, u'0') + d.digits;
    }
    // The fraction is padded or cut to maxDec, then trailing zeros are dropped down to minDec.
    // With minInt 0 and no digits before the point, 0.5 under #.## renders as .5.
    fracPart = fracPart.leftJustified(s.maxDec, u'0').left(s.maxDec);
    while (fracPart.size() > s.minDec && fracPart.endsWith(u'0'))
        fracPart.chop(1);
    if (intPart.size() < s.minInt)
        intPart = intPart.rightJustified(s.minInt, u'0');
    if (s.thousands)
        intPart = groupThousands(intPart, locale.groupSeparator().at(0));
    QString number = intPart;
    if (!fracPart.isEmpty())
        number += locale.decimalPoint() + fracPart;
    if (number.isEmpty())
        number = QStringLiteral("0");
    // The minus sign goes after the prefix and before the digits.
    return s.prefix + (negative ? QStringLiteral("-") : QString()) + number + s.suffix;
}

} // namespace

namespace {
// A number with up to 15 significant digits, never in exponent form (1e+23 is shown in full).
QString plainNumber(double value) {
    // QString 'g' formatting switches to exponent form. Such values are rebuilt from 15
    // significant digits: 1.5e-7 becomes 0.00000015.
    const QString shortest = QString::number(value, 'g', 15);
    if (!shortest.contains(u'e'))
        return shortest;
    const QString scientific = QString::number(std::fabs(value), 'e', 14); // d.dddddddddddddde±x
    const qsizetype e = scientific.indexOf(u'e');
    QString digits = scientific.left(e).remove(u'.');
    const int exponent = scientific.mid(e + 1).toInt();
    while (digits.size() > 1 && digits.endsWith(u'0'))
        digits.chop(1);
    QString text;
    if (exponent < 0)
        text = QStringLiteral("0.") + QString(-exponent - 1, u'0') + digits;
    else if (digits.size() <= exponent + 1)
        text = digits + QString(exponent + 1 - digits.size(), u'0');
    else
        text = digits.left(exponent + 1) + u'.' + digits.mid(exponent + 1);
    return value < 0 ? QLatin1Char('-') + text : text;
}
} // namespace

QString formatNumber(const QString& mask, double value, const QLocale& locale) {
    if (std::isnan(value) || std::isinf(value))
        return QString::number(value);
    if (mask.isEmpty()) {
        QString text = plainNumber(value);
        return text.replace(u'.', locale.decimalPoint());
    }
    // Sections "positive;negative;zero", split outside quotes.
    QStringList sections{QString()};
    QChar quote;
    for (const QChar c : mask) {
        if (!quote.isNull()) {
            if (c == quote)
                quote = QChar();
        } else if (c == u'\'' || c == u'"') {
            quote = c;
        } else if (c == u';') {
            sections << QString();
            continue;
        }
        sections.last() += c;
    }
    const Section positive = readSection(sections[0]);
    const Decimal rounded = roundTo(toDecimal(std::fabs(value)), positive.maxDec);
    // The zero section is used when the value rounds to zero at the positive section's decimals. A
    // zero section without placeholders yields just its literal text.
    if (rounded.digits.isEmpty() && sections.size() >= 3 && !sections[2].isEmpty()) {
        const Section zero = readSection(sections[2]);
        return zero.any ? render(zero, {}, false, locale) : zero.prefix + zero.suffix;
    }
    if (value < 0 && sections.size() >= 2 && !sections[1].isEmpty()) {
        const Section negative = readSection(sections[1]);
        // The negative section formats the magnitude and adds no minus sign; it rounds at its own
        // decimals.
        return render(negative, roundTo(toDecimal(-value), negative.maxDec), false, locale);
    }
    if (!positive.any && positive.maxDec == 0 && !positive.thousands)
        return positive.prefix + positive.suffix;
    // The minus sign is shown only when something nonzero remains, so -0.001 under 0.00 renders as
    // 0.00.
    return render(positive, rounded, value < 0 && !rounded.digits.isEmpty(), locale);
}

QString formatDateTime(const QString& mask, const QDateTime& value) {
    if (!value.isValid())
        return {};
    const QDate date = value.date();
    const QTime time = value.time();
    QString out;
    // Only an 'h' run sets this flag, and only d, y, n and s runs clear it. Literal characters
    // leave it as it is, so in hh:mm the mm means minutes.
    bool lastWasHour = false;
    const qsizetype n = mask.size();
    for (qsizetype i = 0; i < n;) {
        const QChar c = mask[i].toLower();
        qsizetype run = 1;
        while (i + run < n && mask[i + run].toLower() == c)
            ++run;
        auto two = [](int v) { return QStringLiteral("%1").arg(v, 2, 10, QLatin1Char('0')); };
        switch (c.unicode()) {
        case 'd':
            out += run >= 2 ? two(date.day()) : QString::number(date.day());
            break;
        case 'm':
            if (lastWasHour)
                out += run >= 2 ? two(time.minute()) : QString::number(time.minute());
            else
                out += run >= 2 ? two(date.month()) : QString::number(date.month());
            break;
        case 'y':
            // yy and y give the year modulo 100 as two digits; three or more y give the full year.
            out += run >= 3 ? QString::number(date.year()) : two(date.year() % 100);
            break;
        case 'h':
            out += run >= 2 ? two(time.hour()) : QString::number(time.hour());
            break;
        case 'n':
            out += run >= 2 ? two(time.minute()) : QString::number(time.minute());
            break;
        case 's':
            out += run >= 2 ? two(time.second()) : QString::number(time.second());
            break;
        default:
            out += mask.mid(i, run);
            i += run;
            continue;
        }
        if (c != u'm')
            lastWasHour = c == u'h';
        i += run;
    }
    return out;
}

namespace {
const QDateTime& dayZero() {
    static const QDateTime zero(QDate(1899, 12, 30), QTime(0, 0));
    return zero;
}
} // namespace

// Time zones and offsets are ignored: this is whole days since dayZero's date plus milliseconds
// since midnight divided by 86400000, so noon on the day after gives 1.5. An invalid value gives
// 0.
double toDayNumber(const QDateTime& value) {
    if (!value.isValid())
        return 0;
    const double days = double(dayZero().date().daysTo(value.date()));
    return days + value.time().msecsSinceStartOfDay() / 86400000.0;
}

QDateTime fromDayNumber(double dayNumber) {
    // Floor keeps the fraction positive for negative numbers: -0.25 gives day -1 at 18:00. The
    // fraction is rounded to the nearest millisecond.
    const double whole = std::floor(dayNumber);
    const qint64 msecs = std::llround((dayNumber - whole) * 86400000.0);
    QDateTime out(dayZero().date().addDays(qint64(whole)), QTime(0, 0));
    return out.addMSecs(msecs);
}

} // namespace db
