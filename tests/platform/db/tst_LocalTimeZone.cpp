/*
 * Checks that db::pinLocalTimeZone sets TZ to ":/etc/localtime" only when TZ was unset, and keeps
 * any existing value. It also checks that neither Qt's system zone id nor the UTC instants of
 * several local times change.
 */
#include "platform/db/LocalTimeZone.h"

#include <QDateTime>
#include <QTest>
#include <QTimeZone>

class tst_LocalTimeZone : public QObject {
    Q_OBJECT
private slots:
    void pinningKeepsTheZone();
};

// Naming the zone file must not change the zone: neither Qt's idea of it nor local-time conversions.
void tst_LocalTimeZone::pinningKeepsTheZone() {
    const QByteArray tzBefore = qgetenv("TZ");
    const bool wasSet = qEnvironmentVariableIsSet("TZ");
    const QByteArray idBefore = QTimeZone::systemTimeZoneId();
    // The moments spread over seasons and years, so a change in offset rules at any of them would
    // show.
    const QList<QDateTime> moments{
        QDateTime(QDate(2024, 1, 15), QTime(12, 0)), QDateTime(QDate(2024, 7, 15), QTime(12, 0)),
        QDateTime(QDate(2019, 11, 3), QTime(0, 30)), QDateTime(QDate(1999, 12, 31), QTime(23, 59, 59))};
    QList<qint64> before;
    for (const QDateTime& m : moments)
        before << QDateTime(m.date(), m.time()).toMSecsSinceEpoch();

    db::pinLocalTimeZone();

    QCOMPARE(qgetenv("TZ"), wasSet ? tzBefore : QByteArray(":/etc/localtime"));
    QCOMPARE(QTimeZone::systemTimeZoneId(), idBefore);
    for (qsizetype i = 0; i < moments.size(); ++i)
        QCOMPARE(QDateTime(moments[i].date(), moments[i].time()).toMSecsSinceEpoch(), before[i]);
}

QTEST_GUILESS_MAIN(tst_LocalTimeZone)
#include "tst_LocalTimeZone.moc"
