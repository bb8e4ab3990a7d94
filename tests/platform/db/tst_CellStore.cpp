/*
 * Tests db::CellStore, a store of rows with a fixed number of columns. reset(n) sets the width and
 * empties the store, and appendRow returns the next row index. The set functions write one cell;
 * kind and value read it back, and value converts by the FieldType it is given. The cases cover a
 * round trip of each kind, raw bytes with zeros inside, rows that survive growth and truncate, and
 * text read as dates.
 */
#include "platform/db/CellStore.h"

#include <QDateTime>
#include <QTest>

using db::CellStore;
using db::FieldType;
using Kind = CellStore::Kind;

Q_DECLARE_METATYPE(db::FieldType)
Q_DECLARE_METATYPE(db::CellStore::Kind)

class tst_CellStore : public QObject {
    Q_OBJECT
private slots:
    void roundTrip_data();
    void roundTrip();
    void rawTextWithEmbeddedZeros();
    void valuesSurviveChunkGrowthAndTruncation();
    void dateColumnReadInTurn();
};

void tst_CellStore::roundTrip_data() {
    QTest::addColumn<QVariant>("in");
    QTest::addColumn<FieldType>("type");
    QTest::addColumn<Kind>("kind");
    QTest::addColumn<QVariant>("out");
    const QDateTime stamp(QDate(2024, 3, 5), QTime(10, 30, 15));
    const QString unicode = QStringLiteral("Açúcar ñ Ω 日本 😀");
    // A null QVariant and a typed but null QString are both stored as Kind::Null. Both come back
    // as an invalid QVariant, so a typed null loses its type.
    QTest::newRow("null") << QVariant() << FieldType::String << Kind::Null << QVariant();
    QTest::newRow("null typed") << QVariant(QMetaType::fromType<QString>()) << FieldType::String << Kind::Null
                                << QVariant();
    // qint64's maximum must come back exact, which a double could not hold.
    QTest::newRow("int64 max") << QVariant(std::numeric_limits<qint64>::max()) << FieldType::Integer
                               << Kind::Integer << QVariant(std::numeric_limits<qint64>::max());
    QTest::newRow("negative") << QVariant(qint64(-42)) << FieldType::Integer << Kind::Integer
                              << QVariant(qint64(-42));
    QTest::newRow("double") << QVariant(-0.125) << FieldType::Float << Kind::Float << QVariant(-0.125);
    QTest::newRow("empty text") << QVariant(QString("")) << FieldType::String << Kind::Text
                                << QVariant(QString(""));
    QTest::newRow("unicode") << QVariant(unicode) << FieldType::String << Kind::Text << QVariant(unicode);
    // A text of 70000 characters, more than 65535, must come back whole.
    QTest::newRow("long text") << QVariant(QString(70000, u'x')) << FieldType::String << Kind::Text
                               << QVariant(QString(70000, u'x'));
    QTest::newRow("bytes") << QVariant(QByteArray("\x00\xff\x01", 3)) << FieldType::Blob << Kind::Bytes
                           << QVariant(QByteArray("\x00\xff\x01", 3));
    // A DateTime field turns stored text into a QDateTime when the text parses, either as a full
    // stamp or as a day alone at midnight. Text that does not parse, such as "amanhã", comes back
    // unchanged.
    QTest::newRow("date text, date field")
        << QVariant("2024-03-05 10:30:15") << FieldType::DateTime << Kind::Text << QVariant(stamp);
    QTest::newRow("day text, date field") << QVariant("2024-03-05") << FieldType::DateTime << Kind::Text
                                          << QVariant(QDateTime(QDate(2024, 3, 5), QTime(0, 0)));
    QTest::newRow("other text, date field")
        << QVariant("amanhã") << FieldType::DateTime << Kind::Text << QVariant("amanhã");
    // A String field returns the same date-like text untouched.
    QTest::newRow("date text, text field") << QVariant("2024-03-05 10:30:15") << FieldType::String
                                           << Kind::Text << QVariant("2024-03-05 10:30:15");
    // A QDateTime and a bool have no kind of their own. They are kept as Kind::Variant and
    // returned as given.
    QTest::newRow("date-time kept") << QVariant(stamp) << FieldType::DateTime << Kind::Variant
                                    << QVariant(stamp);
    QTest::newRow("bool kept") << QVariant(true) << FieldType::Unknown << Kind::Variant << QVariant(true);
}

void tst_CellStore::roundTrip() {
    QFETCH(QVariant, in);
    QFETCH(FieldType, type);
    QFETCH(Kind, kind);
    QFETCH(QVariant, out);
    CellStore store;
    store.reset(3);
    const size_t row = store.appendRow();
    store.setValue(row, 1, in);
    QCOMPARE(store.kind(row, 1), kind);
    const QVariant value = store.value(row, 1, type);
    // Comparing the type id first makes a value that compares equal but has another type fail.
    QCOMPARE(value.typeId(), out.typeId());
    QCOMPARE(value, out);
    // Only column 1 is written, so columns 0 and 2 of the same row must stay Null.
    QCOMPARE(store.kind(row, 0), Kind::Null); // neighbours untouched
    QCOMPARE(store.kind(row, 2), Kind::Null);
}

void tst_CellStore::rawTextWithEmbeddedZeros() {
    CellStore store;
    store.reset(1);
    const size_t row = store.appendRow();
    // setText takes a pointer and a byte length, so the zero byte inside "a\0b" is kept. data
    // returns the same three bytes and their length, and value decodes them as UTF-8.
    store.setText(row, 0, "a\0b", 3);
    size_t length = 0;
    const char* data = store.data(row, 0, &length);
    QCOMPARE(QByteArray(data, qsizetype(length)), QByteArray("a\0b", 3));
    QCOMPARE(store.value(row, 0, FieldType::String).toString(), QString::fromUtf8("a\0b", 3));
}

// Rows across several chunks keep their values while later rows add text (the arenas grow), after a
// failed fetch is undone, and when rows are added again over the undone ones.
void tst_CellStore::valuesSurviveChunkGrowthAndTruncation() {
    CellStore store;
    store.reset(3);
    auto fill = [&store](int from, int to, const QString& tag) {
        for (int i = from; i < to; ++i) {
            const size_t row = store.appendRow();
            // The index appendRow returns continues from rowCount. After truncate(1500), the first
            // new row must be 1500.
            QCOMPARE(row, size_t(i));
            store.setInteger(row, 0, i);
            // Column 1 is left unset on every seventh row (0, 7, 14, …), so nulls sit between
            // texts in every chunk.
            if (i % 7 != 0) {
                const QByteArray text = (tag + QString::number(i)).toUtf8();
                store.setText(row, 1, text.constData(), size_t(text.size()));
            }
            store.setFloat(row, 2, i / 4.0);
        }
    };
    auto check = [&store](int from, int to, const QString& tag) {
        for (int i = from; i < to; ++i) {
            const size_t row = size_t(i);
            QCOMPARE(store.value(row, 0, FieldType::Integer), QVariant(qint64(i)));
            QCOMPARE(store.value(row, 1, FieldType::String),
                     i % 7 ? QVariant(tag + QString::number(i)) : QVariant());
            QCOMPARE(store.value(row, 2, FieldType::Float), QVariant(i / 4.0));
        }
    };
    fill(0, 3000, QStringLiteral("linha "));
    check(0, 3000, QStringLiteral("linha "));
    // truncate drops rows 1500 to 2999. The refill writes different text with multibyte UTF-8
    // ("ção "), so reading a dropped row's old text would show up as a wrong value.
    store.truncate(1500);
    QCOMPARE(store.rowCount(), size_t(1500));
    fill(1500, 2600, QStringLiteral("ção "));
    check(0, 1500, QStringLiteral("linha "));
    check(1500, 2600, QStringLiteral("ção "));
    // reset empties the store and may change its width, here from 3 to 2.
    store.reset(2);
    QCOMPARE(store.rowCount(), size_t(0));
    QCOMPARE(store.width(), 2);
}

// A date column read row after row: repeated, changed, and non-date texts between them.
void tst_CellStore::dateColumnReadInTurn() {
    // The column holds a repeated stamp, a day alone, a non-date, an empty text and February 30.
    // Texts that are not valid dates, including the empty one, come back as text.
    const QList<QByteArray> texts{
        "2024-03-05 10:30:15", "2024-03-05 10:30:15", "2024-03-06", "amanhã", "2024-03-06", "",
        "2024-03-05 10:30:16", "2024-02-30 00:00:00"};
    const QList<QVariant> expected{
        QDateTime(QDate(2024, 3, 5), QTime(10, 30, 15)), QDateTime(QDate(2024, 3, 5), QTime(10, 30, 15)),
        QDateTime(QDate(2024, 3, 6), QTime(0, 0)),       QStringLiteral("amanhã"),
        QDateTime(QDate(2024, 3, 6), QTime(0, 0)),       QString(""),
        QDateTime(QDate(2024, 3, 5), QTime(10, 30, 16)), QStringLiteral("2024-02-30 00:00:00")};
    CellStore store;
    store.reset(2);
    for (const QByteArray& text : texts)
        store.setText(store.appendRow(), 1, text.constData(), size_t(text.size()));
    // Each round reads the same rows in the same order, so a result that depended on the row read
    // just before would differ between rounds.
    for (int round = 0; round < 2; ++round)
        for (qsizetype i = 0; i < texts.size(); ++i)
            QCOMPARE(store.value(size_t(i), 1, FieldType::DateTime), expected[i]);
}

QTEST_GUILESS_MAIN(tst_CellStore)
#include "tst_CellStore.moc"
