/*
 * Data-driven Qt Test checks of the db display helpers: number masks under a Brazilian Portuguese
 * locale, the user-locale fallback, reading typed numbers, date/time masks and day-number
 * conversion. Each *_data slot fills a table and QTest runs the slot of the same name once per
 * row. The QFETCH names and types in that slot must match the addColumn calls exactly.
 */
#include "platform/db/DisplayFormat.h"

#include <QTest>

class tst_DisplayFormat : public QObject {
    Q_OBJECT
private slots:
    void formatNumber_data();
    void formatNumber();
    void userLocaleFallsBackToBrazilianPortuguese();
    void readTypedNumber_data();
    void readTypedNumber();
    void formatDateTime_data();
    void formatDateTime();
    void dayNumbers();
};

void tst_DisplayFormat::formatNumber_data() {
    QTest::addColumn<QString>("mask");
    QTest::addColumn<double>("value");
    QTest::addColumn<QString>("expected");
    // The mask marks grouping with ',' and decimals with '.', but the output uses the locale's '.'
    // and ','. Here 1234567.123456 is rounded at the fifth decimal to 12346.
    QTest::newRow("five decimals, grouped") << "###,##0.00000" << 1234567.123456 << "1.234.567,12346";
    QTest::newRow("two decimals, grouped") << "###,###,##0.00" << 1234567890.5 << "1.234.567.890,50";
    QTest::newRow(",0.000") << ",0.000" << 1234.5 << "1.234,500";
    QTest::newRow(",0.00 negative") << ",0.00" << -1234.567 << "-1.234,57";
    QTest::newRow("0.00 small") << "0.00" << 0.5 << "0,50";
    QTest::newRow("0.00 zero") << "0.00" << 0.0 << "0,00";
    // Rounding to zero must also drop the sign: -0.001 gives "0,00", not "-0,00".
    QTest::newRow("0.00 tiny negative rounds to zero") << "0.00" << -0.001 << "0,00";
    // 2.675 is stored as a double just under 2.675, so plain binary rounding would give 2,67. The
    // expected 2,68 requires rounding on the decimal digits.
    QTest::newRow("half away from zero") << "0.00" << 2.675 << "2,68";
    QTest::newRow("negative half away from zero") << "0.00" << -2.675 << "-2,68";
    QTest::newRow("carry into new digit") << ",0.00" << 999.999 << "1.000,00";
    QTest::newRow("six decimals") << "###,##0.000000" << 0.1234564 << "0,123456";
    QTest::newRow("integer mask rounds") << "0" << 2.5 << "3";
    QTest::newRow("integer mask no grouping") << "0" << 1234567.0 << "1234567";
    QTest::newRow("zero with #-leading mask") << "###,##0.00" << 0.0 << "0,00";
    // Text before the digits is copied as written, and grouping still applies to the number: 12345
    // becomes "Total:12.345".
    QTest::newRow("literal prefix") << "Total:,0" << 12345.0 << "Total:12.345";
    QTest::newRow("literal prefix zero") << "Total:,0" << 0.0 << "Total:0";
    QTest::newRow("optional decimals trimmed") << "0.##" << 1.5 << "1,5";
    QTest::newRow("optional decimals all gone") << "0.##" << 2.0 << "2";
    // ';' splits the mask into positive, negative and zero sections. The negative section gets the
    // absolute value and supplies its own sign, here as parentheses.
    QTest::newRow("negative section") << "0.00;(0.00)" << -3.5 << "(3,50)";
    QTest::newRow("zero section") << "0.00;-0.00;zero" << 0.0 << "zero";
    QTest::newRow("quoted literal suffix") << "0.0' kg'" << 2.25 << "2,3 kg";
    QTest::newRow("large value") << ",0.00" << 123456789012.34 << "123.456.789.012,34";
    // With an empty mask, every significant digit is written out with no exponent form, and the
    // locale's decimal comma is still used.
    QTest::newRow("no mask, huge: no exponent") << "" << 1e23 << "100000000000000000000000";
    QTest::newRow("no mask, huge negative") << "" << -1.5e20 << "-150000000000000000000";
    QTest::newRow("no mask, tiny: no exponent") << "" << 1.5e-7 << "0,00000015";
    QTest::newRow("no mask, fraction") << "" << 948.379351740696 << "948,379351740696";
}

void tst_DisplayFormat::formatNumber() {
    QFETCH(QString, mask);
    QFETCH(double, value);
    QFETCH(QString, expected);
    // Passing the locale explicitly keeps these rows independent of the machine's settings.
    QCOMPARE(db::formatNumber(mask, value, QLocale(QLocale::Portuguese, QLocale::Brazil)), expected);
}

void tst_DisplayFormat::userLocaleFallsBackToBrazilianPortuguese() {
    // The tests run under LC_ALL=C: the system names no locale.
    QCOMPARE(db::userLocale().decimalPoint(), QStringLiteral(","));
    QCOMPARE(db::userLocale().groupSeparator(), QStringLiteral("."));
    // With no locale argument, formatNumber follows userLocale, so the fallback reaches formatting
    // as well.
    QCOMPARE(db::formatNumber(",0.00", 1234.5), QStringLiteral("1.234,50"));
    // An explicit locale is honoured.
    QCOMPARE(db::formatNumber(",0.00", 1234.5, QLocale(QLocale::English, QLocale::UnitedStates)),
             QStringLiteral("1,234.50"));
}

// Typed numbers are read in the user's format only (Brazilian Portuguese here), never in a second one.
void tst_DisplayFormat::readTypedNumber_data() {
    QTest::addColumn<QString>("typed");
    QTest::addColumn<bool>("read");
    QTest::addColumn<double>("value");
    QTest::newRow("decimal comma") << " 1,5 " << true << 1.5;
    QTest::newRow("thousands separator") << "1.500" << true << 1500.0;
    QTest::newRow("both") << "-1.500,25" << true << -1500.25;
    // This row requires a refusal, rather than reading "1.5" as 1,5 or as 15 with '.' taken as
    // grouping.
    QTest::newRow("full stop for decimals") << "1.5" << false << 0.0;
    QTest::newRow("letters around a number") << "abc12,5x" << false << 0.0;
    QTest::newRow("empty") << "" << false << 0.0;
}

void tst_DisplayFormat::readTypedNumber() {
    QFETCH(QString, typed);
    QFETCH(bool, read);
    QFETCH(double, value);
    const std::optional<double> number = db::readTypedNumber(typed);
    QCOMPARE(number.has_value(), read);
    // The value is compared only when one was read, because dereferencing an empty std::optional
    // is undefined.
    if (read)
        QCOMPARE(*number, value);
}

void tst_DisplayFormat::formatDateTime_data() {
    QTest::addColumn<QString>("mask");
    QTest::addColumn<QDateTime>("value");
    QTest::addColumn<QString>("expected");
    const QDateTime t(QDate(2024, 3, 5), QTime(7, 8, 9));
    QTest::newRow("short date") << "dd/mm/yyyy" << t << "05/03/2024";
    QTest::newRow("date and time") << "dd/mm/yyyy hh:nn:ss" << t << "05/03/2024 07:08:09";
    // "mm" means month in a date, but right after "hh" it means minutes. "nn" always means
    // minutes.
    QTest::newRow("mm after hh is minutes") << "hh:mm" << t << "07:08";
    QTest::newRow("short forms") << "d/m/yy" << t << "5/3/24";
    // An invalid QDateTime formats to an empty string, whatever the mask.
    QTest::newRow("invalid is empty") << "dd/mm/yyyy" << QDateTime() << "";
}

void tst_DisplayFormat::formatDateTime() {
    QFETCH(QString, mask);
    QFETCH(QDateTime, value);
    QFETCH(QString, expected);
    QCOMPARE(db::formatDateTime(mask, value), expected);
}

void tst_DisplayFormat::dayNumbers() {
    const QDateTime t(QDate(2024, 3, 5), QTime(3, 0));
    // Day numbers count days from 1899-12-30 at midnight, which is 0. The time of day is the
    // fraction, so 03:00 adds 3/24 = 0.125.
    QCOMPARE(db::toDayNumber(QDateTime(QDate(1899, 12, 30), QTime(0, 0))), 0.0);
    QCOMPARE(db::toDayNumber(t), 45356.125);
    // The conversion must round-trip exactly back to the same QDateTime.
    QCOMPARE(db::fromDayNumber(45356.125), t);
}

QTEST_GUILESS_MAIN(tst_DisplayFormat)
#include "tst_DisplayFormat.moc"
