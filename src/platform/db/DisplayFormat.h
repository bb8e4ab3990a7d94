#pragma once
// Number and date formatting with display masks as the windows give them ("###,##0.00", ",0.000",
// "Total:,0", "dd/mm/yyyy"), under the user's regional settings.

#include <QDateTime>
#include <QLocale>
#include <QString>

#include <optional>

namespace db {

/// The locale for numbers and dates: the system's, or, when the system names none (C/POSIX
/// locale), that of the session's language (Brazilian Portuguese until a language is set).
QLocale userLocale();
/// The regional settings of the session's language, used where the system gives none: Brazilian
/// Portuguese (1), Spanish (2), English as in the United States (3).
void setSessionLanguage(int language);

/// A number the user typed, read in the user's format only: in Brazilian Portuguese "1,5" is one and
/// a half, "1.500" fifteen hundred and "1.5" no number. Nothing when the text is no number.
std::optional<double> readTypedNumber(const QString& text);

/// A number in text that a database may have written as well as a user (a text column's value, a
/// filter's value written into a statement): the user's format first, then the plain C form.
std::optional<double> readNumberText(const QString& text);

/// Formats a number with a numeric mask: '0' digit always shown, '#' digit when significant,
/// ',' anywhere in the integer part turns on thousands separators, '.' the decimal point; text
/// before or after the digits is copied; "pos;neg;zero" sections. Rounds half away from zero.
QString formatNumber(const QString& mask, double value, const QLocale& locale = userLocale());

/// Formats a date-time with a mask of d, dd, m, mm, yy, yyyy, h, hh, n, nn, s, ss ("mm" after
/// "h"/"hh" means minutes); other characters are copied.
QString formatDateTime(const QString& mask, const QDateTime& value);

/// The short date format of the module and its date-time form.
inline const char* shortDateFormat() {
    return "dd/mm/yyyy";
}
inline const char* dateTimeFormat() {
    return "dd/mm/yyyy hh:nn:ss";
}

/// Day number of a date-time: days since 1899-12-30, the time as a fraction of a day.
double toDayNumber(const QDateTime& value);
QDateTime fromDayNumber(double dayNumber);

} // namespace db
