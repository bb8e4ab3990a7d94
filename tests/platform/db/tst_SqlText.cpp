/*
 * Data-driven checks of the SQL literal helpers. numberLiteral writes plain decimal text with a
 * full stop and no exponent, folds negative zero to 0 and throws std::invalid_argument for NaN and
 * infinity. dateLiteral quotes the date day first. quotedLiteral wraps text in single quotes and
 * doubles any quote inside.
 */
#include "platform/db/SqlText.h"

#include <QTest>

#include <limits>

class TestSqlText : public QObject {
    Q_OBJECT
private slots:
    void numberLiteral_data() {
        QTest::addColumn<double>("value");
        QTest::addColumn<QString>("text");
        QTest::newRow("code") << 1001.0 << "1001";
        QTest::newRow("zero") << 0.0 << "0";
        QTest::newRow("negative zero") << -0.0 << "0";
        QTest::newRow("negative") << -12.0 << "-12";
        QTest::newRow("fraction, full stop") << 1234.5 << "1234.5";
        QTest::newRow("small fraction, no exponent") << 0.0001 << "0.0001";
        // 1e16 and 0.0001 are the magnitudes where a default double-to-text conversion could
        // switch to exponent form, so these rows pin the plain digits.
        QTest::newRow("large, no exponent") << 1e16 << "10000000000000000";
    }
    void numberLiteral() {
        QFETCH(double, value);
        QFETCH(QString, text);
        QCOMPARE(db::numberLiteral(value), text);
    }

    void numberLiteralRefusesWhatIsNoNumber() {
        QVERIFY_THROWS_EXCEPTION(std::invalid_argument,
                                 db::numberLiteral(std::numeric_limits<double>::quiet_NaN()));
        QVERIFY_THROWS_EXCEPTION(std::invalid_argument,
                                 db::numberLiteral(std::numeric_limits<double>::infinity()));
    }

    // 5 March 2024 becomes '05/03/2024': day, month, then a four-digit year, in single quotes.
    void dateLiteral() { QCOMPARE(db::dateLiteral(QDate(2024, 3, 5)), QStringLiteral("'05/03/2024'")); }

    void quotedLiteralDoublesQuotes() {
        QCOMPARE(db::quotedLiteral(QStringLiteral("CAIXA D'ÁGUA")), QStringLiteral("'CAIXA D''ÁGUA'"));
    }
};

QTEST_MAIN(TestSqlText)
#include "tst_SqlText.moc"
