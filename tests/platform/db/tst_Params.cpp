/*
 * Tests for db::Params and db::Param, driven by Qt Test data rows. parseNames is checked to find
 * bind names in SQL text while skipping string literals, quoted identifiers, comments, ":=" and
 * "::". Lookup by name is checked to ignore case and to throw DatabaseError with a fixed message
 * for an unknown name. rebuild is checked to keep the values of names that survive it. boundValue
 * is checked to convert the stored value to the parameter's declared FieldType.
 */
#include "platform/db/DatabaseError.h"
#include "platform/db/Params.h"

#include <QTest>

class tst_Params : public QObject {
    Q_OBJECT
private slots:
    void parseNames_data();
    void parseNames();
    void lookupIgnoresCase();
    void rebuildKeepsValues();
    void boundValueFollowsType_data();
    void boundValueFollowsType();
};

void tst_Params::parseNames_data() {
    QTest::addColumn<QString>("sql");
    QTest::addColumn<QStringList>("names");
    QTest::newRow("simple") << "select * from t where a = :empresa" << QStringList{"empresa"};
    // Both spellings of ATENDIDA yield one parameter under the first spelling seen, and the
    // expected list keeps first-appearance order.
    QTest::newRow("repeated name is one parameter, case ignored")
        << "where (:ATENDIDA = 'S' and x = 1) or (:atendida = 'N' and :Outro = 2)"
        << QStringList{"ATENDIDA", "Outro"};
    QTest::newRow("numeric name") << "WHERE key = :1" << QStringList{"1"};
    // The doubled quote in 'it''s :y' stays inside the literal, so :y is not a parameter and only
    // :z is.
    QTest::newRow("not in strings") << "select ':x' , 'it''s :y' from dual where a=:z" << QStringList{"z"};
    QTest::newRow("not in quoted names") << "select 1 \":q\" from dual" << QStringList{};
    QTest::newRow("not in comments") << "/* :a */ select -- :b\n :c from dual" << QStringList{"c"};
    // Neither the PL/SQL assignment ":=" nor the cast "::int" may be read as a bind name.
    QTest::newRow("assignment and casts") << "begin x := 1; y := a::int; end;" << QStringList{};
    QTest::newRow("OLD_ names") << "update t set a = :A where a = :OLD_A" << QStringList{"A", "OLD_A"};
}

void tst_Params::parseNames() {
    QFETCH(QString, sql);
    QFETCH(QStringList, names);
    QCOMPARE(db::Params::parseNames(sql), names);
}

void tst_Params::lookupIgnoresCase() {
    db::Params params;
    params.rebuild({"empresa"});
    params.byName("EMPRESA").setAsFloat(7);
    // setAsFloat(7) stores a double, so the value compares equal to QVariant(7.0), not to an int
    // 7.
    QCOMPARE(params.find("Empresa")->value(), QVariant(7.0));
    QVERIFY_THROWS_EXCEPTION(db::DatabaseError, params.byName("nope"));
    try {
        params.byName("nope");
    } catch (const db::DatabaseError& e) {
        QCOMPARE(e.message(), QStringLiteral("Parameter 'nope' not found"));
    }
}

void tst_Params::rebuildKeepsValues() {
    db::Params params;
    params.rebuild({"a", "b"});
    params.byName("a").setAsString("kept");
    // "A" matches the old "a" ignoring case, so "kept" survives. "b" is dropped and "c" is new,
    // giving a count of 2 with c null.
    params.rebuild({"c", "A"});
    QCOMPARE(params.count(), 2);
    QCOMPARE(params.byName("a").value(), QVariant("kept"));
    QVERIFY(params.byName("c").isNull());
}

void tst_Params::boundValueFollowsType_data() {
    QTest::addColumn<int>("type");
    QTest::addColumn<QVariant>("value");
    QTest::addColumn<QVariant>("bound");
    QTest::newRow("float from text") << int(db::FieldType::Float) << QVariant("2.5") << QVariant(2.5);
    // A whole double such as 3.0 binds as a qint64 when the type is Integer.
    QTest::newRow("integer from double")
        << int(db::FieldType::Integer) << QVariant(3.0) << QVariant(qint64(3));
    QTest::newRow("string from number") << int(db::FieldType::String) << QVariant(15.0) << QVariant("15");
    // A null value stays null whatever the declared type.
    QTest::newRow("null stays null") << int(db::FieldType::Float) << QVariant() << QVariant();
}

void tst_Params::boundValueFollowsType() {
    QFETCH(int, type);
    QFETCH(QVariant, value);
    QFETCH(QVariant, bound);
    db::Param p("p");
    p.setDataType(db::FieldType(type));
    p.setValue(value);
    QCOMPARE(p.boundValue(), bound);
}

QTEST_GUILESS_MAIN(tst_Params)
#include "tst_Params.moc"
