/*
 * Writes and reads the text forms of numbers and dates: Oracle's default number text, TO_CHAR
 * number masks, the stored 'YYYY-MM-DD HH:MM:SS' date form, TO_CHAR and TO_DATE date masks, and
 * the DD/MM/YYYY NLS form. Dates pass in and out as QDateTime, and the stored text is the common
 * ground between the forms: parseDate accepts stored text under any mask, and nlsDateLiteralToIso
 * turns a quoted NLS literal into a quoted stored one. Calls share nothing except compiled regular
 * expressions held in function statics. For unreadable input, parseDate throws std::runtime_error
 * carrying an Oracle error text, while parseIso and nlsDateLiteralToIso return an empty result.
 */
#include "OracleFormat.h"

#include <QRegularExpression>

#include <cmath>
#include <stdexcept>

namespace dialect::format {

// Whole numbers below 1e15 go through long long, so 3.0 prints as "3". Other numbers use 15
// significant digits, with exponent forms upper-cased ("1E+20"). A zero before the point is
// dropped, so 0.5 gives ".5" and -0.5 gives "-.5".
QString numberText(double value) {
    // NaN and infinities have no Oracle number text, so they print as "~".
    if (std::isnan(value) || std::isinf(value))
        return QStringLiteral("~");
    if (value == std::trunc(value) && std::fabs(value) < 1e15)
        return QString::number(static_cast<long long>(value));
    QString text = QString::number(value, 'g', 15);
    if (text.contains(u'e'))
        return text.toUpper();
    if (text.startsWith(QLatin1String("0.")))
        text.remove(0, 1);
    else if (text.startsWith(QLatin1String("-0.")))
        text.remove(1, 1);
    return text;
}

// Splits the mask at its first '.' or 'D', rounds |value| to as many fraction digits as the mask
// has, and fills the integer mask from its right end. Example: 1234.5 with "9,999.99" scales to
// 123450, giving integer part "1234" and fraction "50"; the integer text is "1,234", and with the
// sign slot the result is " 1,234.50".
QString numberWithMask(double value, const QString& maskText) {
    QString mask = maskText.toUpper();
    const bool fillMode = mask.startsWith(QLatin1String("FM"));
    if (fillMode)
        mask.remove(0, 2);
    const qsizetype point = [&] {
        for (qsizetype k = 0; k < mask.size(); ++k)
            if (mask[k] == u'.' || mask[k] == u'D')
                return k;
        return qsizetype(-1);
    }();
    const QString integerMask = point < 0 ? mask : mask.left(point);
    const QString fractionMask = point < 0 ? QString() : mask.mid(point + 1);
    int integerDigits = 0;
    for (QChar c : integerMask)
        if (c == u'9' || c == u'0')
            ++integerDigits;
    const int fractionDigits = int(fractionMask.count(u'9') + fractionMask.count(u'0'));
    // Mask positions at or right of the first '0' in the integer mask print a zero instead of a
    // blank when the number has no digit there.
    const qsizetype firstZero = integerMask.indexOf(u'0');

    const double scaled = std::round(std::fabs(value) * std::pow(10.0, fractionDigits));
    QString digits = QString::number(scaled, 'f', 0);
    // Pads so that at least one integer digit remains: 0.05 with two fraction digits scales to 5,
    // is padded to "005", and splits into integer "0" and fraction "05".
    while (digits.size() <= fractionDigits)
        digits.prepend(u'0');
    QString integerPart = digits.left(digits.size() - fractionDigits);
    const QString fractionPart = digits.right(fractionDigits);
    if (integerPart == QLatin1String("0") && fractionDigits > 0 && firstZero < 0)
        integerPart.clear(); // Oracle writes 0.5 with mask 9.99 as " .50"
    // With too many integer digits the result is all '#'. It is one wider than the mask (less FM)
    // to cover the sign slot, so 12345 with "999" gives "####".
    if (integerPart.size() > integerDigits)
        return QString(maskText.size() + 1 - (fillMode ? 2 : 0), u'#');

    // Fill the integer mask from the right.
    QString integerText;
    int digitIndex = int(integerPart.size()) - 1;
    int position = 0; // digit positions counted from the right
    for (qsizetype k = integerMask.size() - 1; k >= 0; --k) {
        const QChar m = integerMask[k];
        if (m == u'9' || m == u'0') {
            const qsizetype maskIndexFromLeft = k;
            if (digitIndex >= 0)
                integerText.prepend(integerPart[digitIndex--]);
            else if (firstZero >= 0 && maskIndexFromLeft >= firstZero)
                integerText.prepend(u'0');
            else
                integerText.prepend(u' ');
            ++position;
        } else if (m == u',' || m == u'G') {
            // A group separator ('G' included) prints as ',' only when a digit or a forced zero
            // lies to its left. Otherwise it prints as a blank, so the padding stays aligned.
            const bool digitsLeft = digitIndex >= 0 || (firstZero >= 0 && k > firstZero);
            integerText.prepend(digitsLeft ? u',' : u' ');
        } else {
            integerText.prepend(m);
        }
    }
    if (integerPart.isEmpty() && fractionDigits == 0 && !integerText.isEmpty())
        integerText[integerText.size() - 1] = u'0';
    // The sign takes the position just before the first digit.
    const bool negative = value < 0 && scaled != 0;
    qsizetype firstNonBlank = 0;
    while (firstNonBlank < integerText.size() && integerText[firstNonBlank] == u' ')
        ++firstNonBlank;
    integerText.insert(firstNonBlank, negative ? u'-' : u' ');
    QString text = integerText;
    // The decimal character is written as '.', whether the mask used '.' or 'D'.
    if (point >= 0)
        text += u'.' + fractionPart;
    if (fillMode) {
        text = text.trimmed();
        // FM drops the padding and, when the fraction mask has no '0', the trailing zeros too: 1.5
        // with "FM9.99" gives "1.5". The point itself is never removed, so 1 gives "1.".
        if (point >= 0 && fractionMask.indexOf(u'0') < 0) {
            while (text.endsWith(u'0'))
                text.chop(1);
        }
    }
    return text;
}

QString isoText(const QDateTime& dateTime) {
    return dateTime.toString(QStringLiteral("yyyy-MM-dd HH:mm:ss"));
}

// Seconds and a fractional part are optional, and the fraction is discarded. Missing time groups
// convert to 0, so '2024-03-15' reads as midnight. A date or time out of range, such as
// '2024-02-30', gives no value.
std::optional<QDateTime> parseIso(const QString& text) {
    static const QRegularExpression pattern(
        QStringLiteral("^(\\d{4})-(\\d{2})-(\\d{2})(?:[ T](\\d{2}):(\\d{2})(?::(\\d{2})(?:\\.\\d+)?)?)?$"));
    const QRegularExpressionMatch m = pattern.match(text);
    if (!m.hasMatch())
        return std::nullopt;
    const QDate date(m.captured(1).toInt(), m.captured(2).toInt(), m.captured(3).toInt());
    const QTime time(m.captured(4).toInt(), m.captured(5).toInt(), m.captured(6).toInt());
    if (!date.isValid() || !time.isValid())
        return std::nullopt;
    return QDateTime(date, time);
}

QString nlsDateText(const QDateTime& dateTime) {
    return dateTime.toString(QStringLiteral("dd/MM/yyyy"));
}

// Scans the mask left to right and matches elements against an upper-cased copy, so letter case
// does not matter. Where one element is a prefix of another, the longer one is tried first (YYYY
// before YY, MONTH before MON, HH24 before HH). Example: 2024-03-15 14:05:09 with 'DD/MM/YYYY
// HH24:MI' gives "15/03/2024 14:05".
QString dateWithMask(const QDateTime& dateTime, const QString& mask) {
    static const char* const months[] = {"JANUARY",   "FEBRUARY", "MARCH",    "APRIL",
                                         "MAY",       "JUNE",     "JULY",     "AUGUST",
                                         "SEPTEMBER", "OCTOBER",  "NOVEMBER", "DECEMBER"};
    const QDate date = dateTime.date();
    const QTime time = dateTime.time();
    const QString upper = mask.toUpper();
    QString out;
    auto two = [](int v) { return QStringLiteral("%1").arg(v, 2, 10, QLatin1Char('0')); };
    qsizetype k = 0;
    auto take = [&](const char* element) {
        const QLatin1String e(element);
        if (upper.mid(k, e.size()) != e)
            return false;
        k += e.size();
        return true;
    };
    while (k < mask.size()) {
        // Double-quoted text is copied literally; an unclosed quote copies to the end of the mask.
        if (mask[k] == u'"') {
            const qsizetype end = mask.indexOf(u'"', k + 1);
            out += mask.mid(k + 1, (end < 0 ? mask.size() : end) - k - 1);
            k = end < 0 ? mask.size() : end + 1;
        } else if (take("FM")) {
        } else if (take("YYYY")) {
            out += QStringLiteral("%1").arg(date.year(), 4, 10, QLatin1Char('0'));
        } else if (take("YY")) {
            out += two(date.year() % 100);
        } else if (take("MONTH")) {
            // English month names in upper case, padded to 9 characters (the length of SEPTEMBER).
            out += QString::fromLatin1(months[date.month() - 1]).leftJustified(9);
        } else if (take("MON")) {
            out += QString::fromLatin1(months[date.month() - 1]).left(3);
        } else if (take("MM")) {
            out += two(date.month());
        } else if (take("MI")) {
            out += two(time.minute());
        } else if (take("DD")) {
            out += two(date.day());
        } else if (take("HH24")) {
            out += two(time.hour());
        } else if (take("HH12") || take("HH")) {
            out += two(time.hour() % 12 == 0 ? 12 : time.hour() % 12);
        } else if (take("SS")) {
            out += two(time.second());
        } else if (take("AM") || take("PM")) {
            // Either element, AM or PM, prints the meridiem of the time itself.
            out += time.hour() < 12 ? QStringLiteral("AM") : QStringLiteral("PM");
        } else {
            // Any other character, separators included, is copied as written in the original mask.
            out += mask[k++];
        }
    }
    return out;
}

// Reads the text element by element against the mask. Each numeric element skips any run of
// characters that are neither digits nor letters, then takes up to its width in digits, so the
// separators in text and mask need not match. Example: '01/06/2024' with 'DD-MM-YYYY' reads day 1,
// month 6, year 2024.
QDateTime parseDate(const QString& text, const QString& mask) {
    if (mask.isEmpty()) {
        if (const auto iso = parseIso(text.trimmed()))
            return *iso;
        return parseDate(text, QStringLiteral("DD/MM/YYYY HH24:MI:SS"));
    }
    if (const auto iso = parseIso(text.trimmed()))
        return *iso; // already a date: Oracle would have converted it with the same mask
    // Elements absent from the mask keep these defaults: year 1, January, day 1, midnight.
    int year = 1, month = 1, day = 1, hour = 0, minute = 0, second = 0;
    const QString upper = mask.toUpper();
    qsizetype k = 0;
    qsizetype t = 0;
    auto number = [&](int maxDigits) {
        while (t < text.size() && !text[t].isDigit() && !text[t].isLetter())
            ++t;
        const qsizetype start = t;
        while (t < text.size() && text[t].isDigit() && t - start < maxDigits)
            ++t;
        // A letter where a number is due ends the skip with no digits read, so '15/MAR/2024' under
        // 'DD/MM/YYYY' fails here.
        if (t == start)
            throw std::runtime_error(
                "ORA-01858: a non-numeric character was found where a numeric was expected");
        return text.mid(start, t - start).toInt();
    };
    auto take = [&](const char* element) {
        const QLatin1String e(element);
        if (upper.mid(k, e.size()) != e)
            return false;
        k += e.size();
        return true;
    };
    while (k < upper.size()) {
        if (take("FM")) {
        } else if (take("YYYY")) {
            year = number(4);
        } else if (take("YY")) {
            // Two-digit years are read as years in the 2000s: '24' gives 2024.
            year = 2000 + number(2);
        } else if (take("MM")) {
            month = number(2);
        } else if (take("DD")) {
            day = number(2);
        } else if (take("HH24") || take("HH12") || take("HH")) {
            // The comparison uses the trimmed text, so trailing blanks also count as no time:
            // '15/03/2024' under the default mask stops here and keeps midnight.
            if (t >= text.trimmed().size())
                break; // time part left out
            hour = number(2);
        } else if (take("MI")) {
            if (t >= text.trimmed().size())
                break;
            minute = number(2);
        } else if (take("SS")) {
            if (t >= text.trimmed().size())
                break;
            second = number(2);
        } else {
            ++k; // separators match any separator
        }
    }
    // The checks run in order: the month first, then the whole date (31/02/2024 fails with
    // ORA-01847), then the time.
    if (month < 1 || month > 12)
        throw std::runtime_error("ORA-01843: not a valid month");
    const QDate date(year, month, day);
    if (!date.isValid())
        throw std::runtime_error("ORA-01847: day of month must be between 1 and last day of month");
    const QTime time(hour, minute, second);
    if (!time.isValid())
        throw std::runtime_error("ORA-01850: hour must be between 0 and 23");
    return QDateTime(date, time);
}

// Takes the literal with its quotes. Day and month may have one or two digits, the year four, plus
// an optional time H:MM with optional seconds. Example: '5/3/2024 9:05' gives '2024-03-05
// 09:05:00'. Impossible dates and any other text give an empty string.
QString nlsDateLiteralToIso(const QString& quotedLiteral) {
    static const QRegularExpression pattern(
        QStringLiteral("^'(\\d{1,2})/(\\d{1,2})/(\\d{4})(?: (\\d{1,2}):(\\d{2})(?::(\\d{2}))?)?'$"));
    const QRegularExpressionMatch m = pattern.match(quotedLiteral);
    if (!m.hasMatch())
        return {};
    const QDate date(m.captured(3).toInt(), m.captured(2).toInt(), m.captured(1).toInt());
    const QTime time(m.captured(4).toInt(), m.captured(5).toInt(), m.captured(6).toInt());
    if (!date.isValid() || !time.isValid())
        return {};
    return u'\'' + isoText(QDateTime(date, time)) + u'\'';
}

} // namespace dialect::format
