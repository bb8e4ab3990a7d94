#include "GridTestData.h"
#include "platform/ui/DBDateEdit.h"
#include "platform/ui/DataSource.h"

#include <QLineEdit>
#include <QVBoxLayout>
#include <QtTest>

class tst_DBDateEdit : public QObject {
    Q_OBJECT

    struct Setup {
        HostFixture host;
        db::Dataset items;
        ui::DataSource source;
        QWidget window;
        ui::DBDateEdit* edit;
        QLineEdit* other;
        Setup() {
            createItems(host.db, 2);
            QSqlQuery(host.db).exec("UPDATE ITEMS SET DAY = NULL WHERE ID = 2");
            items.setSql({"SELECT ID, DAY FROM ITEMS ORDER BY ID"});
            source.setDataSet(&items);
            auto* layout = new QVBoxLayout(&window);
            edit = new ui::DBDateEdit("DBDateEdit1");
            other = new QLineEdit;
            layout->addWidget(edit);
            layout->addWidget(other);
            edit->setDataSource(&source);
            edit->setDataField("DAY");
            items.open();
            window.show();
            if (!QTest::qWaitForWindowActive(&window))
                qFatal("window not active");
        }
    };

private slots:
    // Shows the field's date in the mask dd/mm/yyyy, or the blank mask for a null date.
    void showsTheDateOrBlank() {
        Setup s;
        QCOMPARE(s.edit->value(), QDate(2024, 3, 2));
        QCOMPARE(s.edit->text(), QString("02/03/2024"));
        s.items.next();
        QVERIFY(s.edit->isEmpty());
        QCOMPARE(s.edit->text().trimmed(), QString("/  /"));
    }

    // A typed day is written as a date at midnight when the edit is left; automatic edit off
    // while browsing ignores the keys.
    void typedDateIsWrittenWhenLeft() {
        Setup s;
        s.source.setAutoEdit(false);
        s.edit->setFocus();
        QTest::keyClicks(s.edit, "15");
        QCOMPARE(s.edit->value(), QDate(2024, 3, 2));
        s.source.setAutoEdit(true);
        s.edit->setSelectedSection(QDateTimeEdit::DaySection);
        QTest::keyClicks(s.edit, "15");
        QVERIFY(s.items.isEditing());
        s.other->setFocus();
        QCOMPARE(s.items.fieldByName("DAY").asDateTime(), QDateTime(QDate(2024, 3, 15), QTime(0, 0)));
    }

    // The dataset's post writes a date typed and not yet left: a save from a toolbar button or a
    // shortcut leaves the focus in the edit.
    void postWritesTheTypedDate() {
        Setup s;
        s.edit->setFocus();
        s.edit->setSelectedSection(QDateTimeEdit::DaySection);
        QTest::keyClicks(s.edit, "15");
        s.items.post();
        QVERIFY(s.edit->hasFocus());
        QCOMPARE(s.items.state(), db::Dataset::State::Browse);
        QCOMPARE(s.items.fieldByName("DAY").asDateTime(), QDateTime(QDate(2024, 3, 15), QTime(0, 0)));
    }

    // Emptying the edit writes null.
    void emptiedEditWritesNull() {
        Setup s;
        s.items.edit();
        s.edit->setFocus();
        s.edit->selectAll();
        QTest::keyClick(s.edit, Qt::Key_Delete);
        QVERIFY(s.edit->isEmpty());
        s.source.updateRecord();
        QVERIFY(s.items.fieldByName("DAY").isNull());
    }
};

QTEST_MAIN(tst_DBDateEdit)
#include "tst_DBDateEdit.moc"
