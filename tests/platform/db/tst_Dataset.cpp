/*
 * Tests db::Dataset and its helpers against the SQLite fixture. ScratchQuery opens SQL through the
 * "Data_Base" session, and fields get their types from declared column types or from the values.
 * ItemTable holds a dataset with cached updates: posted edits, inserts and deletes wait in a log
 * until applyUpdates sends them through UpdateSql, and commitUpdates then clears the log. Other
 * cases cover navigation, the hooks before and after posting, calculated fields, display formats,
 * fetching in batches and the signals a grid listens to. Each test builds its own fixture, so no
 * database state carries over.
 */
#include "SqliteFixture.h"
#include "platform/db/DatabaseError.h"
#include "platform/db/EAbort.h"
#include "platform/db/ScratchQuery.h"
#include "platform/db/SqliteCursor.h"
#include "platform/db/StatementTrace.h"

#include <sqlite3.h>

#include <QSignalSpy>
#include <QTest>

namespace {

// Row 1 has a date with a time and row 2 a day alone. Row 3 is null in every column except the key
// and the name. The Oracle-style declared types decide the field types.
const QStringList itemSchema{
    "create table ITEM (CODIGO integer primary key, NOME varchar2(40) not null, PRECO number(12,2),"
    " DATA date, QTD number(5), FOTO blob)",
    "insert into ITEM values (1, 'Parafuso', 0.25, '2024-03-05 10:30:00', 100, null)",
    "insert into ITEM values (2, 'Porca', 0.1, '2024-03-06', 50, null)",
    "insert into ITEM values (3, 'Arruela', null, null, null, null)",
    "create view V_ITEM as select * from ITEM"};

// The SQL is a list of lines, and the trace compares it joined with newlines. Parameters named
// OLD_ take the row's stored value and the others its new value.
const QStringList modifySql{"update ITEM set CODIGO = :CODIGO, NOME = :NOME, PRECO = :PRECO",
                            " where CODIGO = :OLD_CODIGO"};
const QStringList insertSql{"insert into ITEM (CODIGO, NOME, PRECO) values (:CODIGO, :NOME, :PRECO)"};
const QStringList deleteSql{"delete from ITEM where CODIGO = :OLD_CODIGO"};

// A dataset over ITEM with cached updates, as an editing window holds it.
struct ItemTable {
    ItemTable() {
        q.setObjectName("Q_Item");
        q.setSql({"select * from ITEM order by CODIGO"});
        q.setCachedUpdates(true);
        q.setUpdateObject(&updates);
    }
    // updates is declared before q, so it is built first and destroyed after the dataset that
    // points to it.
    db::UpdateSql updates{modifySql, insertSql, deleteSql};
    db::Dataset q;
};

// Walks every row from the first and leaves the dataset at eof. The lower-case field name shows
// that lookup ignores case.
QStringList codes(db::Dataset& q) {
    QStringList out;
    for (q.first(); !q.eof(); q.next())
        out << q.fieldByName("codigo").asString();
    return out;
}

// Counts the rows SQLite actually computed through counted(), which returns its argument
// unchanged.
int calls = 0;
void countCall(sqlite3_context* ctx, int, sqlite3_value** argv) {
    ++calls;
    sqlite3_result_value(ctx, argv[0]);
}

} // namespace

class tst_Dataset : public QObject {
    Q_OBJECT
private slots:
    void repeatedParameterTakesOneValue();
    void fieldTypes_data();
    void fieldTypes();
    void declaredTypes_data();
    void declaredTypes();
    void fieldsByNameIgnoreCase();
    void databaseErrorsCarryTheirText();
    void navigation();
    void afterInsertDefaultsAndBeforePostRefusal();
    void refusedEditKeepsValues();
    void cachedUpdatesSendOldValues();
    void applyFailureKeepsLog();
    void cancelUpdatesRestoresRows();
    void commitUpdatesKeepsValues();
    void refreshRecordLeavesTheLogAlone();
    void calculatedFields();
    void oldValueAndTextForm();
    void displayFormats();
    void fetchesLazily();
    void changesWhileRowsAreStillFetched();
    void notificationsForGrids();
};

void tst_Dataset::repeatedParameterTakesOneValue() {
    SqliteFixture fx(itemSchema);
    db::ScratchQuery q("Data_Base",
                       {"select count(*) N from ITEM", " where CODIGO = :cod or CODIGO = :COD + 1"});
    QCOMPARE(q.params().count(), 1);
    q.paramByName("Cod").setAsFloat(1);
    q.open();
    QCOMPARE(q.fieldByName("N").asInteger(), 2);

    // A text parameter compares with a number column as the database converts it.
    q.close();
    // With the text "2", SQLite converts it for the integer column, so the query matches codes 2
    // and 3, again two rows.
    q.paramByName("cod").setAsString("2");
    q.open();
    QCOMPARE(q.fieldByName("N").asInteger(), 2);

    // A date parameter is bound in the stored form.
    db::ScratchQuery d("Data_Base", {"select NOME from ITEM where DATA = :d"});
    // 10:30 with zero seconds must equal the stored text '2024-03-05 10:30:00' exactly, because
    // SQLite compares the text.
    d.paramByName("d").setAsDateTime(QDateTime(QDate(2024, 3, 5), QTime(10, 30)));
    d.open();
    QCOMPARE(d.fieldByName("NOME").asString(), QStringLiteral("Parafuso"));
}

void tst_Dataset::fieldTypes_data() {
    QTest::addColumn<QString>("sql");
    QTest::addColumn<QStringList>("expected"); // "NAME:type"
    // The numbers are FieldType values cast to int: 1 Integer, 2 Float, 3 String, 4 DateTime and 5
    // Blob, matching the declared-type rows. The null expression column gets 0.
    const QString t = "CODIGO:1,NOME:3,PRECO:2,DATA:4,QTD:1,FOTO:5";
    QTest::newRow("table") << "select * from ITEM where CODIGO = 1" << t.split(',');
    QTest::newRow("view") << "select * from V_ITEM where CODIGO = 1" << t.split(',');
    QTest::newRow("subquery") << "select * from (select * from ITEM) X where CODIGO = 1" << t.split(',');
    // Expressions have no declared type, so the type follows the value. Text with a date and a
    // time becomes DateTime, while "2024-01-02" without a time stays String.
    QTest::newRow("expressions") << "select 1 + 1 I, 2.5 F, 'x' S, '2024-01-02 03:04:05' D, null N, "
                                    "'2024-01-02' S2 from ITEM where CODIGO = 1"
                                 << QStringList{"I:1", "F:2", "S:3", "D:4", "N:0", "S2:3"};
}

void tst_Dataset::fieldTypes() {
    QFETCH(QString, sql);
    QFETCH(QStringList, expected);
    SqliteFixture fx(itemSchema);
    db::ScratchQuery q("Data_Base", {sql});
    q.open();
    QStringList actual;
    for (const auto& f : q.fields())
        actual << f->fieldName() + ':' + QString::number(int(f->dataType()));
    QCOMPARE(actual, expected);
    // Only the table, view and subquery rows have DATA. They also check that the date text reads
    // as a QDateTime and the number column as a double.
    if (q.findField("DATA")) {
        QCOMPARE(q.fieldByName("DATA").value(), QVariant(QDateTime(QDate(2024, 3, 5), QTime(10, 30))));
        QCOMPARE(q.fieldByName("PRECO").value().typeId(), int(QMetaType::Double));
    }
}

// Declared types in the forms Oracle's tables and views are written with.
void tst_Dataset::declaredTypes_data() {
    QTest::addColumn<QByteArray>("declared");
    QTest::addColumn<int>("type");
    const auto row = [](const char* declared, db::FieldType type) {
        QTest::newRow(declared) << QByteArray(declared) << int(type);
    };
    row("VARCHAR2(40)", db::FieldType::String);
    row("clob", db::FieldType::String);
    row("NUMBER", db::FieldType::Float);
    row("NUMBER(12,2)", db::FieldType::Float);
    row("number(10)", db::FieldType::Integer);
    // Spaces around the name and inside the parentheses are ignored. A scale of 0 counts as
    // Integer, while a scale of 2 or a bare NUMBER is Float.
    row("NUMBER(10, 0 )", db::FieldType::Integer);
    row("DECIMAL(5,2)", db::FieldType::Float);
    row("INTEGER", db::FieldType::Integer);
    row(" date ", db::FieldType::DateTime);
    row("TIMESTAMP", db::FieldType::DateTime);
    row("RAW(16)", db::FieldType::Blob);
    row("BOOLEAN", db::FieldType::Unknown);
    row("", db::FieldType::Unknown);
}

void tst_Dataset::declaredTypes() {
    QFETCH(QByteArray, declared);
    QFETCH(int, type);
    QCOMPARE(int(db::SqliteCursor::typeOfDeclared(declared.constData())), type);
    // SQLite gives a null declared type for expression columns, and that is Unknown too.
    QCOMPARE(int(db::SqliteCursor::typeOfDeclared(nullptr)), int(db::FieldType::Unknown));
}

void tst_Dataset::fieldsByNameIgnoreCase() {
    SqliteFixture fx(itemSchema);
    db::ScratchQuery q("Data_Base", {"select NOME from ITEM"});
    q.open();
    // Lookup ignores case and returns the same Field object, so references to a field can be
    // compared by address.
    QCOMPARE(&q.fieldByName("nome"), &q.fieldByName("Nome"));
    QCOMPARE(q.findField("missing"), nullptr);
    try {
        q.fieldByName("Missing");
        QFAIL("no such field");
    } catch (const db::DatabaseError& e) {
        // findField returns null for a missing name, while fieldByName throws DatabaseError naming
        // the field as it was written.
        QCOMPARE(e.message(), QStringLiteral("Field 'Missing' not found"));
    }
}

void tst_Dataset::databaseErrorsCarryTheirText() {
    SqliteFixture fx(itemSchema);
    db::ScratchQuery q("Data_Base", {"select * from NOWHERE"});
    try {
        q.open();
        QFAIL("no such table");
    } catch (const db::DatabaseError& e) {
        // The message is SQLite's own error text, and the query stays closed after the failure. A
        // session name with no session behind it fails on open with DatabaseError.
        QCOMPARE(e.message(), QStringLiteral("no such table: NOWHERE"));
    }
    QVERIFY(!q.isOpen());
    db::ScratchQuery unknown("Other_Base", {"select 1"});
    QVERIFY_THROWS_EXCEPTION(db::DatabaseError, unknown.open());
}

void tst_Dataset::navigation() {
    SqliteFixture fx(itemSchema);
    db::ScratchQuery q("Data_Base", {"select CODIGO from ITEM order by CODIGO"});
    q.open();
    // After open the cursor is on the first row with bof set, and recNo counts from 1.
    QVERIFY(q.bof());
    QCOMPARE(q.recNo(), 1);
    QCOMPARE(codes(q), (QStringList{"1", "2", "3"}));
    QVERIFY(q.eof());
    // prior from eof lands on row 2, so running past the end leaves the cursor on the last row.
    q.prior();
    QCOMPARE(q.recNo(), 2);
    q.last();
    QCOMPARE(q.recNo(), 3);
    QVERIFY(q.eof());
    // moveBy returns the distance actually moved. From row 3, -5 stops at row 1 after two steps,
    // so it returns -2 and sets bof.
    QCOMPARE(q.moveBy(-5), -2);
    QVERIFY(q.bof());
    QVERIFY(q.locate("codigo", 3));
    QCOMPARE(q.recNo(), 3);
    QVERIFY(!q.locate("CODIGO", 9));
    QCOMPARE(q.recordCount(), 3);

    db::ScratchQuery empty("Data_Base", {"select CODIGO from ITEM where 1 = 0"});
    empty.open();
    QVERIFY(empty.isEmpty());
    // An empty result is at both eof and bof with recNo 0, and its fields read as null instead of
    // throwing.
    QVERIFY(empty.eof() && empty.bof());
    QCOMPARE(empty.recNo(), 0);
    QVERIFY(empty.fieldByName("CODIGO").isNull());
}

void tst_Dataset::afterInsertDefaultsAndBeforePostRefusal() {
    SqliteFixture fx(itemSchema);
    ItemTable t;
    // afterInsert runs inside append, so the new row already holds its defaults when append
    // returns.
    t.q.afterInsert = [](db::Dataset& d) {
        d.fieldByName("CODIGO").setAsInteger(10);
        d.fieldByName("PRECO").setAsFloat(1.5);
    };
    t.q.beforePost = [](db::Dataset& d) {
        if (d.fieldByName("NOME").isNull())
            db::Abort();
    };
    t.q.open();
    t.q.append();
    QCOMPARE(t.q.state(), db::Dataset::State::Insert);
    QCOMPARE(t.q.fieldByName("CODIGO").asInteger(), 10);
    QCOMPARE(t.q.fieldByName("PRECO").asFloat(), 1.5);
    t.q.fieldByName("PRECO").setAsString("2,75"); // the user types with the decimal comma

    // Abort in beforePost throws EAbort and refuses the post. The row stays in Insert with the
    // typed values, and nothing enters the update log.
    QVERIFY_THROWS_EXCEPTION(db::EAbort, t.q.post());
    QCOMPARE(t.q.state(), db::Dataset::State::Insert);
    QCOMPARE(t.q.fieldByName("PRECO").asFloat(), 2.75);
    QVERIFY(!t.q.updatesPending());

    t.q.fieldByName("NOME").setAsString("Prego");
    t.q.post();
    QCOMPARE(t.q.state(), db::Dataset::State::Browse);
    // The posted row becomes the fourth one. With cached updates it waits in the log, not in the
    // table.
    QCOMPARE(t.q.recNo(), 4);
    QCOMPARE(t.q.fieldByName("NOME").asString(), QStringLiteral("Prego"));
    QVERIFY(t.q.updatesPending());
}

void tst_Dataset::refusedEditKeepsValues() {
    SqliteFixture fx(itemSchema);
    ItemTable t;
    t.q.beforePost = [](db::Dataset& d) {
        if (d.fieldByName("PRECO").asFloat() < 0)
            throw db::DatabaseError("negative");
    };
    t.q.open();
    t.q.edit();
    t.q.fieldByName("PRECO").setAsFloat(-1);
    QVERIFY_THROWS_EXCEPTION(db::DatabaseError, t.q.post());
    // A refused edit keeps the Edit state, the new value and the old value. cancel then puts 0.25
    // back.
    QCOMPARE(t.q.state(), db::Dataset::State::Edit);
    QCOMPARE(t.q.fieldByName("PRECO").asFloat(), -1.0);
    QCOMPARE(t.q.fieldByName("PRECO").oldValue(), QVariant(0.25));
    t.q.cancel();
    QCOMPARE(t.q.fieldByName("PRECO").asFloat(), 0.25);
    QVERIFY_THROWS_EXCEPTION(db::DatabaseError, t.q.fieldByName("PRECO").setAsFloat(3)); // browse state
}

void tst_Dataset::cachedUpdatesSendOldValues() {
    SqliteFixture fx(itemSchema);
    ItemTable t;
    t.q.open();
    // Row 1's key changes from 1 to 11, so the modify statement must find the row by OLD_CODIGO.
    t.q.edit(); // row 1: key and name change
    t.q.fieldByName("CODIGO").setAsInteger(11);
    t.q.fieldByName("NOME").setAsString("Parafuso M6");
    t.q.post();
    t.q.next(); // row 2 goes
    t.q.remove();
    t.q.append();
    t.q.fieldByName("CODIGO").setAsInteger(4);
    t.q.fieldByName("NOME").setAsString("Prego");
    t.q.post();
    QCOMPARE(fx.scalar("select count(*) from ITEM").toInt(), 3); // nothing sent yet

    db::StatementTrace::Recorder trace;
    t.q.applyUpdates();
    // The log is sent in the order the changes were made: modify, delete, insert.
    QCOMPARE(trace.statements(),
             (QStringList{modifySql.join('\n'), deleteSql.join('\n'), insertSql.join('\n')}));
    const auto& modify = trace.entries()[0].params;
    QCOMPARE(modify.size(), 4); // only the parameters the statement names
    // The parameters follow their order in the statement: CODIGO first, and OLD_CODIGO fourth with
    // the stored key 1.
    QCOMPARE(modify[0], (QPair<QString, QVariant>("CODIGO", qint64(11))));
    QCOMPARE(modify[3], (QPair<QString, QVariant>("OLD_CODIGO", qint64(1))));
    QCOMPARE(trace.entries()[1].params[0], (QPair<QString, QVariant>("OLD_CODIGO", qint64(2))));
    // The table now holds codes 3, 4 and 11. Row 2 was deleted, 4 was inserted and 1 was
    // renumbered to 11.
    QCOMPARE(fx.scalar("select group_concat(CODIGO || NOME, ',') from (select * from ITEM order by CODIGO)")
                 .toString(),
             QStringLiteral("3Arruela,4Prego,11Parafuso M6"));
    QVERIFY(t.q.updatesPending()); // until committed
    t.q.commitUpdates();
    QVERIFY(!t.q.updatesPending());
}

void tst_Dataset::applyFailureKeepsLog() {
    SqliteFixture fx(itemSchema);
    ItemTable t;
    t.q.open();
    // The test opens the transaction itself and rolls it back after the failing apply. The log
    // survives the rollback.
    fx.session->startTransaction();
    t.q.append();
    t.q.fieldByName("CODIGO").setAsInteger(2); // duplicate key
    t.q.fieldByName("NOME").setAsString("Duplicado");
    t.q.post();
    try {
        t.q.applyUpdates();
        QFAIL("the insert should fail");
    } catch (const db::DatabaseError& e) {
        // The message is SQLite's constraint text, carried through DatabaseError.
        QVERIFY2(e.message().contains("UNIQUE constraint failed"), qPrintable(e.message()));
    }
    fx.session->rollback();
    QVERIFY(t.q.updatesPending());
    // The window puts the record back into edit state with the user's values and tries again. The
    // row was never stored: it has no stored values, on this try and on a second failing one.
    for (int attempt = 0; attempt < 2; ++attempt) {
        t.q.edit();
        QCOMPARE(t.q.state(), db::Dataset::State::Edit);
        QVERIFY(!t.q.currentRowStored());
        QCOMPARE(t.q.fieldByName("NOME").asString(), QStringLiteral("Duplicado"));
        QVERIFY(t.q.fieldByName("NOME").oldValue().isNull());
        QVERIFY(t.q.fieldByName("CODIGO").oldValue().isNull());
        // The first pass uses key 3, which row 3 holds, so that apply fails and is rolled back.
        // The second pass uses the free key 5, which commits.
        t.q.fieldByName("CODIGO").setAsInteger(attempt == 0 ? 3 : 5);
        t.q.post();
        fx.session->startTransaction();
        try {
            t.q.applyUpdates();
            fx.session->commit();
        } catch (const db::DatabaseError&) {
            QCOMPARE(attempt, 0); // 3 is taken too
            fx.session->rollback();
        }
    }
    // commitUpdates after the database commit marks the row as stored, so its old values become
    // the applied ones, with CODIGO 5.
    t.q.commitUpdates();
    QCOMPARE(fx.scalar("select NOME from ITEM where CODIGO = 5").toString(), QStringLiteral("Duplicado"));
    QVERIFY(t.q.currentRowStored());
    QCOMPARE(t.q.fieldByName("CODIGO").oldValue(), QVariant(qint64(5)));
    // A stored row whose change fails keeps its stored values as the old ones.
    t.q.first();
    t.q.edit();
    t.q.fieldByName("CODIGO").setAsInteger(5); // taken
    t.q.post();
    fx.session->startTransaction();
    QVERIFY_THROWS_EXCEPTION(db::DatabaseError, t.q.applyUpdates());
    fx.session->rollback();
    t.q.edit();
    QVERIFY(t.q.currentRowStored());
    // After the rollback the row is still stored, with old key 1 and new key 5 ready for another
    // try.
    QCOMPARE(t.q.fieldByName("CODIGO").oldValue(), QVariant(qint64(1)));
    QCOMPARE(t.q.fieldByName("CODIGO").asInteger(), 5);
}

void tst_Dataset::cancelUpdatesRestoresRows() {
    SqliteFixture fx(itemSchema);
    ItemTable t;
    t.q.open();
    t.q.edit();
    t.q.fieldByName("NOME").setAsString("changed");
    t.q.post();
    t.q.edit(); // a second edit of the same row keeps the first old value
    t.q.fieldByName("NOME").setAsString("changed again");
    t.q.post();
    // oldValue is the stored value from before the first edit, not the value left by it.
    QCOMPARE(t.q.fieldByName("NOME").oldValue(), QVariant("Parafuso"));
    t.q.next();
    t.q.remove();
    t.q.append();
    t.q.fieldByName("CODIGO").setAsInteger(9);
    t.q.fieldByName("NOME").setAsString("new");
    t.q.post();
    t.q.append(); // left unposted
    // cancelUpdates also drops the open, unposted append and returns to Browse. It undoes the
    // edit, the delete and the insert in the log, leaving codes 1, 2 and 3 as they were read.
    t.q.cancelUpdates();
    QVERIFY(!t.q.updatesPending());
    QCOMPARE(t.q.state(), db::Dataset::State::Browse);
    QCOMPARE(codes(t.q), (QStringList{"1", "2", "3"}));
    t.q.first();
    QCOMPARE(t.q.fieldByName("NOME").asString(), QStringLiteral("Parafuso"));
}

void tst_Dataset::commitUpdatesKeepsValues() {
    SqliteFixture fx(itemSchema);
    ItemTable t;
    t.q.open();
    t.q.edit();
    t.q.fieldByName("PRECO").setAsFloat(9.99);
    t.q.post();
    t.q.applyUpdates();
    t.q.commitUpdates();
    // After commit the applied 9.99 is also the old value, so cancelUpdates has nothing to
    // restore.
    QCOMPARE(t.q.fieldByName("PRECO").asFloat(), 9.99);
    QCOMPARE(t.q.fieldByName("PRECO").oldValue(), QVariant(9.99));
    t.q.cancelUpdates(); // nothing left to undo
    QCOMPARE(t.q.fieldByName("PRECO").asFloat(), 9.99);
}

// Values read anew go into the current row and the log is left alone: a row without changes shows
// them, a row with a pending change keeps the change and takes them as its old values.
void tst_Dataset::refreshRecordLeavesTheLogAlone() {
    SqliteFixture fx(itemSchema);
    ItemTable t;
    t.q.open();
    t.q.edit(); // row 1: a change waiting in the log
    t.q.fieldByName("NOME").setAsString("Parafuso M6");
    t.q.post();
    t.q.next(); // row 2: refreshed
    // The values fill the leading fields in order: CODIGO, NOME, PRECO.
    t.q.refreshRecord({2, "Porca M8", 0.15});
    QCOMPARE(t.q.fieldByName("NOME").asString(), QStringLiteral("Porca M8"));
    QCOMPARE(t.q.fieldByName("PRECO").asFloat(), 0.15);
    QCOMPARE(t.q.fieldByName("QTD").asInteger(), 50); // not among the values: kept
    t.q.first();
    t.q.refreshRecord({1, "Parafuso inox", 0.3});
    // Row 1 has a pending change, so the refreshed NOME becomes its old value and the change
    // stays.
    QCOMPARE(t.q.fieldByName("NOME").asString(), QStringLiteral("Parafuso M6"));
    QCOMPARE(t.q.fieldByName("NOME").oldValue(), QVariant("Parafuso inox"));
    QVERIFY(t.q.updatesPending());
    db::StatementTrace::Recorder trace;
    t.q.applyUpdates(); // only the change of row 1
    // Row 2's refresh added nothing to the log, so only row 1's modify is sent.
    QCOMPARE(trace.statements(), QStringList{modifySql.join('\n')});
    t.q.edit();
    // refreshRecord throws while the row is in Edit state.
    QVERIFY_THROWS_EXCEPTION(db::DatabaseError, t.q.refreshRecord({1, "X", 0}));
}

void tst_Dataset::calculatedFields() {
    SqliteFixture fx(itemSchema);
    ItemTable t;
    t.q.addCalculatedField("TOTAL", db::FieldType::Float);
    t.q.onCalcFields = [](db::Dataset& d) {
        // onCalcFields computes TOTAL as PRECO times QTD. Row 1 gives 0.25 × 100 = 25, and row 2
        // gives 0.1 × 50 = 5.
        d.fieldByName("TOTAL").setAsFloat(d.fieldByName("PRECO").asFloat() * d.fieldByName("QTD").asFloat());
    };
    t.q.open();
    QVERIFY(t.q.fieldByName("total").isCalculated());
    QCOMPARE(t.q.fieldByName("TOTAL").asFloat(), 25.0);
    QCOMPARE(t.q.valueAt(1, t.q.fieldByName("TOTAL").index()), QVariant(5.0));
    t.q.edit();
    t.q.fieldByName("QTD").setAsInteger(2);
    // Setting QTD recomputes TOTAL at once, before post: 0.25 × 2 = 0.5.
    QCOMPARE(t.q.fieldByName("TOTAL").asFloat(), 0.5);
    t.q.post();
    QCOMPARE(t.q.fieldByName("TOTAL").asFloat(), 0.5);
    t.q.reopen(); // fields keep their identity across reopening
    // Nothing was applied, so reopening reads QTD 100 again and TOTAL is back to 25.
    QCOMPARE(t.q.fieldByName("TOTAL").asFloat(), 25.0);
}

void tst_Dataset::oldValueAndTextForm() {
    SqliteFixture fx(itemSchema);
    ItemTable t;
    t.q.open();
    const db::Field& nome = t.q.fieldByName("NOME");
    const db::Field& data = t.q.fieldByName("DATA");
    // asString writes day/month/year and uses the decimal comma. The stored '2024-03-05 10:30:00'
    // reads as 05/03/2024 10:30:00, and 0.25 reads as 0,25.
    QCOMPARE(data.asString(), QStringLiteral("05/03/2024 10:30:00"));
    QCOMPARE(t.q.fieldByName("PRECO").asString(), QStringLiteral("0,25"));
    t.q.edit();
    t.q.fieldByName("NOME").setAsString("other");
    QCOMPARE(nome.oldValue(), QVariant("Parafuso"));
    t.q.fieldByName("NOME").setAsString("Parafuso"); // changed and changed back
    // Set back to its first value, the field's text equals the text form of its old value.
    QCOMPARE(nome.asString(), db::Field::textOf(nome.oldValue()));
    // A day typed alone becomes midnight, and its text then leaves out the time.
    t.q.fieldByName("DATA").setAsString("06/03/2024");
    QCOMPARE(data.asDateTime(), QDateTime(QDate(2024, 3, 6), QTime(0, 0)));
    QCOMPARE(data.asString(), QStringLiteral("06/03/2024"));
    // Text that is not a number throws for a number field.
    QVERIFY_THROWS_EXCEPTION(db::DatabaseError, t.q.fieldByName("QTD").setAsString("abc"));
    QVERIFY(!t.q.fieldByName("FOTO").isModified());
    t.q.fieldByName("FOTO").setValue(QByteArray("\x01\x02"));
    QVERIFY(t.q.fieldByName("FOTO").isModified());
    t.q.cancel();
    t.q.insert();
    // A row from insert has null old values, because nothing is stored for it.
    QVERIFY(nome.oldValue().isNull());
    t.q.cancel();
}

void tst_Dataset::displayFormats() {
    SqliteFixture fx(itemSchema);
    db::ScratchQuery q("Data_Base", {"select * from ITEM order by CODIGO"});
    q.open();
    // Formats follow the same separators: 0.25 with five decimals shows 0,25000, and 100 with
    // three decimals shows 100,000, the comma being the decimal point.
    q.fieldByName("PRECO").setDisplayFormat("###,##0.00000");
    q.fieldByName("QTD").setDisplayFormat(",0.000");
    q.fieldByName("DATA").setDisplayFormat("dd/mm/yyyy");
    QCOMPARE(q.fieldByName("PRECO").displayText(), QStringLiteral("0,25000"));
    QCOMPARE(q.fieldByName("QTD").displayText(), QStringLiteral("100,000"));
    QCOMPARE(q.fieldByName("DATA").displayText(), QStringLiteral("05/03/2024"));
    const int preco = q.fieldByName("PRECO").index();
    QCOMPARE(q.displayTextAt(1, preco), QStringLiteral("0,10000"));
    QCOMPARE(q.displayTextAt(2, preco), QString()); // null shows nothing
    q.reopen();
    // Formats set on the fields survive reopen.
    QCOMPARE(q.fieldByName("PRECO").displayFormat(), QStringLiteral("###,##0.00000"));
}

void tst_Dataset::fetchesLazily() {
    SqliteFixture fx;
    // counted() is registered on the session's own SQLite handle, so queries opened through the
    // session can call it.
    sqlite3_create_function(fx.session->sqliteHandle(), "counted", 1, SQLITE_UTF8, nullptr, countCall,
                            nullptr, nullptr);
    calls = 0;
    // The recursive query can yield ten million rows. If open read them all, calls would run into
    // the millions. Reaching row 101 within 300 calls shows that rows are fetched in small
    // batches.
    db::ScratchQuery q("Data_Base", {"with recursive C(X) as (select 1 union all select X + 1 from C",
                                     " where X < 10000000)", "select counted(X) X from C"});
    q.open();
    for (int i = 0; i < 100; ++i)
        q.next();
    QCOMPARE(q.fieldByName("X").asInteger(), 101);
    QVERIFY2(calls <= 300, qPrintable(QString::number(calls)));
    QVERIFY(q.canFetchMore());
    q.close();
}

// Rows edited, inserted and deleted while only the first batch is fetched: the rows fetched later
// keep their own values and calculated fields, and cancelling brings the fetched values back.
void tst_Dataset::changesWhileRowsAreStillFetched() {
    SqliteFixture fx({"create table T (ID integer primary key, NOME varchar2(20), DATA date)",
                      "with recursive C(X) as (select 1 union all select X + 1 from C where X < 250) "
                      "insert into T select X, 'nome ' || X, '2024-01-01 08:00:00' from C"});
    db::ScratchQuery q("Data_Base", {"select * from T order by ID"});
    q.addCalculatedField("ROTULO", db::FieldType::String);
    q.onCalcFields = [](db::Dataset& d) {
        d.fieldByName("ROTULO").setAsString(d.fieldByName("NOME").asString() + '!');
    };
    q.setCachedUpdates(true);
    q.open();
    // Open fetches the first 100 of the 250 rows, and every change below touches rows inside that
    // batch.
    QCOMPARE(q.fetchedCount(), 100);
    const int id = q.fieldByName("ID").index(), nome = q.fieldByName("NOME").index(),
              data = q.fieldByName("DATA").index(), rotulo = q.fieldByName("ROTULO").index();
    q.moveTo(49); // ID 50
    q.edit();
    q.fieldByName("NOME").setAsString("editado");
    q.post();
    q.moveTo(9);
    // Inserting at index 9 puts ID 1000 before ID 10 and shifts later rows down by one. Removing
    // index 20 then drops ID 20 and shifts them back, so ID 50 is again at index 49.
    q.insert();
    q.fieldByName("ID").setAsInteger(1000);
    q.fieldByName("NOME").setAsString("novo");
    q.post();
    q.moveTo(20); // ID 20
    q.remove();
    QVERIFY(q.canFetchMore());

    // 250 is 250 rows, minus one deleted, plus one inserted. The last row, index 249, is ID 250
    // with its own name, label and date, even though it lay beyond the first batch.
    QCOMPARE(q.recordCount(), 250);
    QCOMPARE(q.valueAt(9, id), QVariant(qint64(1000)));
    QCOMPARE(q.valueAt(19, id), QVariant(qint64(19)));
    QCOMPARE(q.valueAt(20, id), QVariant(qint64(21)));
    QCOMPARE(q.valueAt(49, nome), QVariant("editado"));
    QCOMPARE(q.valueAt(49, rotulo), QVariant("editado!"));
    QCOMPARE(q.valueAt(249, id), QVariant(qint64(250)));
    QCOMPARE(q.valueAt(249, nome), QVariant("nome 250"));
    QCOMPARE(q.valueAt(249, rotulo), QVariant("nome 250!"));
    QCOMPARE(q.valueAt(249, data), QVariant(QDateTime(QDate(2024, 1, 1), QTime(8, 0))));

    // cancelUpdates removes the inserted row and restores the deleted and edited ones, so indexes
    // 9, 19 and 49 hold IDs 10, 20 and 50 again.
    q.cancelUpdates();
    QCOMPARE(q.recordCount(), 250);
    QCOMPARE(q.valueAt(9, id), QVariant(qint64(10)));
    QCOMPARE(q.valueAt(19, id), QVariant(qint64(20)));
    QCOMPARE(q.valueAt(49, nome), QVariant("nome 50"));
    QCOMPARE(q.valueAt(49, rotulo), QVariant("nome 50!"));
}

void tst_Dataset::notificationsForGrids() {
    SqliteFixture fx(itemSchema);
    ItemTable t;
    QSignalSpy reset(&t.q, &db::Dataset::rowsReset);
    QSignalSpy fetched(&t.q, &db::Dataset::rowsFetched);
    QSignalSpy changed(&t.q, &db::Dataset::rowChanged);
    QSignalSpy inserted(&t.q, &db::Dataset::rowInserted);
    QSignalSpy removed(&t.q, &db::Dataset::rowRemoved);
    t.q.open();
    QCOMPARE(reset.count(), 1);
    QCOMPARE(fetched.count(), 1);
    // Open sends one reset and one rowsFetched carrying the first and last index, 0 and 2. All
    // three rows fit in one batch, so nothing more can be fetched.
    QCOMPARE(fetched.at(0), (QList<QVariant>{0, 2}));
    QVERIFY(!t.q.canFetchMore());
    t.q.moveTo(1);
    t.q.edit();
    t.q.fieldByName("NOME").setAsString("x");
    // valueAt already shows the edited value before post.
    QCOMPARE(t.q.valueAt(1, t.q.fieldByName("NOME").index()), QVariant("x"));
    t.q.post();
    QCOMPARE(changed.last().at(0).toInt(), 1);
    t.q.insert(); // before the current row
    t.q.fieldByName("CODIGO").setAsInteger(7);
    t.q.fieldByName("NOME").setAsString("y");
    t.q.post();
    // The row inserted before index 1 takes index 1, and the old row 1 moves to 2.
    QCOMPARE(inserted.last().at(0).toInt(), 1);
    QCOMPARE(codes(t.q), (QStringList{"1", "7", "2", "3"}));
    t.q.moveTo(3);
    t.q.remove();
    // Removing the last row, index 3, reports 3. recNo stays 3, which is now the new last row,
    // CODIGO 2, since recNo counts from 1.
    QCOMPARE(removed.last().at(0).toInt(), 3);
    QCOMPARE(t.q.recNo(), 3);
}

QTEST_GUILESS_MAIN(tst_Dataset)
#include "tst_Dataset.moc"
