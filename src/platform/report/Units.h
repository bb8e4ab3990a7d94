#pragma once
// The one place where report measures change units. Reports are described in millimetres; windows
// of the system give some positions in report pixels (96 to the inch, so an A4 page is 794 wide).

#include <QFont>
#include <QString>

namespace report {

/// Millimetres of a length given in report pixels.
double px(double pixels);
/// Report pixels of a length given in millimetres.
double pixelsOf(double millimetres);
/// Device units of a length in millimetres on a device of the given resolution (dots per inch).
double toDevice(double millimetres, double dotsPerInch);

/// Width in millimetres of a text on one line in a font.
double textWidth(const QFont& font, const QString& text);
/// Height in millimetres of a text wrapped into a width (millimetres).
double textHeight(const QFont& font, const QString& text, double width);
/// The text cut with an ellipsis to fit a width in millimetres; the text itself when it fits.
QString elidedText(const QFont& font, const QString& text, double width);

} // namespace report
