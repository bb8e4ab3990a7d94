// Oracle's text forms of numbers and dates.
#include "platform/dialect/OracleFormat.h"

#include <QtTest>

#include <stdexcept>

using namespace dialect::format;

// Each case compares the exact text, including blanks, that a mask produces for a number or a
// date, or the date parsed from a text.
class tst_OracleFormat : public QObject {
    Q_OBJECT

private slots:
    void numberMasks_data() {
        QTest::addColumn<double>("value");
        QTest::addColumn<QString>("mask");
        QTest::addColumn<QString>("text");
        // An unprefixed mask keeps one leading place for the sign, blank when the number is
        // positive, so "09" makes three characters.
        QTest::newRow("sign blank and leading zero") << 5.0 << "09"
                                                     << " 05";
        QTest::newRow("negative") << -5.0 << "09"
                                  << "-05";
        // 123 needs three digits but "09" has two, so the whole width, sign place included, is
        // filled with '#'.
        QTest::newRow("too wide") << 123.0 << "09"
                                  << "###";
        // The FM prefix drops the blank sign place and leaves only the two digits.
        QTest::newRow("fill mode") << 5.0 << "FM09"
                                   << "05";
        // The 9 digits pad with blanks instead of zeros: one sign place plus three digit places
        // gives four characters.
        QTest::newRow("blank padding") << 5.0 << "999"
                                       << "   5";
        // Even with only 9 digits, zero still shows one digit.
        QTest::newRow("zero") << 0.0 << "999"
                              << "   0";
        // The comma inserts a group separator, and ".99" pads 1234.5 to two decimals.
        QTest::newRow("groups and decimals") << 1234.5 << "9,999.99"
                                             << " 1,234.50";
        // The value is rounded to the two decimal places of the mask, giving 2.35.
        QTest::newRow("rounding") << 2.345 << "0.00"
                                  << " 2.35";
    }
    void numberMasks() {
        QFETCH(double, value);
        QFETCH(QString, mask);
        QFETCH(QString, text);
        QCOMPARE(numberWithMask(value, mask), text);
    }

    void numberText_data() {
        QTest::addColumn<double>("value");
        QTest::addColumn<QString>("text");
        // An integral value prints with no decimal point.
        QTest::newRow("integral real") << 12.0 << "12";
        QTest::newRow("fraction") << 1.5 << "1.5";
        // No zero is written before the decimal point; the sign goes in front of the point.
        QTest::newRow("below one") << 0.5 << ".5";
        QTest::newRow("negative below one") << -0.25 << "-.25";
    }
    void numberText() {
        QFETCH(double, value);
        QFETCH(QString, text);
        QCOMPARE(dialect::format::numberText(value), text);
    }

    void dateMasks_data() {
        QTest::addColumn<QString>("mask");
        QTest::addColumn<QString>("text");
        QTest::newRow("year") << "YYYY"
                              << "2024";
        QTest::newRow("nls") << "DD/MM/YYYY"
                             << "05/03/2024";
        QTest::newRow("time") << "HH24:MI:SS"
                              << "14:07:09";
        // Double-quoted text is copied as written, and MON gives the month's short name in
        // capitals.
        QTest::newRow("month name and quoted text") << "DD \"de\" MON"
                                                    << "05 de MAR";
    }
    void dateMasks() {
        QFETCH(QString, mask);
        QFETCH(QString, text);
        // Each field of 2024-03-05 14:07:09 below ten is a check that single digits are padded
        // with a zero.
        QCOMPARE(dateWithMask(QDateTime(QDate(2024, 3, 5), QTime(14, 7, 9)), mask), text);
    }

    void parsesDates() {
        QCOMPARE(parseDate("15/03/2024", "DD/MM/YYYY"), QDateTime(QDate(2024, 3, 15), QTime(0, 0)));
        QCOMPARE(parseDate("15-03-2024 10:30", "DD-MM-YYYY HH24:MI"),
                 QDateTime(QDate(2024, 3, 15), QTime(10, 30)));
        // An empty mask reads the text as day/month/year.
        QCOMPARE(parseDate("15/03/2024", ""), QDateTime(QDate(2024, 3, 15), QTime(0, 0)));
        // ISO text is accepted even when the mask names another order.
        QCOMPARE(parseDate("2024-03-15 08:00:00", "DD/MM/YYYY"), QDateTime(QDate(2024, 3, 15), QTime(8, 0)));
        // Month 13, and 31 February (2024 has 29 days), are refused by throwing, not by returning
        // an invalid date.
        QVERIFY_THROWS_EXCEPTION(std::runtime_error, parseDate("15/13/2024", "DD/MM/YYYY"));
        QVERIFY_THROWS_EXCEPTION(std::runtime_error, parseDate("31/02/2024", "DD/MM/YYYY"));
    }

    void dateLiterals() {
        QCOMPARE(nlsDateLiteralToIso("'15/03/2024'"), QString("'2024-03-15 00:00:00'"));
        QCOMPARE(nlsDateLiteralToIso("'15/03/2024 10:30'"), QString("'2024-03-15 10:30:00'"));
        // An impossible date or a text that is not a date gives a null QString instead of
        // throwing.
        QCOMPARE(nlsDateLiteralToIso("'32/03/2024'"), QString());
        QCOMPARE(nlsDateLiteralToIso("'abc'"), QString());
    }
};

QTEST_GUILESS_MAIN(tst_OracleFormat)
#include "tst_OracleFormat.moc"
