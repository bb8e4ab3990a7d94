// The data-bound date edit typed into as a clerk types: keys go through the window the way the
// window system hands them over (the focused widget receives them from the window, as with an X
// server), in every way a date is typed, with the dataset still browsing at the first key.
#include "GridTestData.h"
#include "platform/ui/DBDateEdit.h"
#include "platform/ui/DataSource.h"
#include "platform/ui/ScriptedPresenter.h"

#include <QCalendarWidget>
#include <QClipboard>
#include <QLabel>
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
            auto* label = new QLabel("&Data:");
            edit = new ui::DBDateEdit("DBDateEdit1");
            label->setBuddy(edit);
            other = new QLineEdit;
            layout->addWidget(label);
            layout->addWidget(edit);
            layout->addWidget(other);
            edit->setDataSource(&source);
            edit->setDataField("DAY");
            items.open();
            window.show();
            if (!QTest::qWaitForWindowActive(&window))
                qFatal("window not active");
        }
        // A key as the window system delivers it: to the window, which hands it to the focused widget.
        void key(Qt::Key k, Qt::KeyboardModifiers modifiers = Qt::NoModifier) {
            QTest::keyClick(window.windowHandle(), k, modifiers);
        }
        void type(const QString& text) {
            for (const QChar c : text)
                QTest::keyClick(window.windowHandle(), c.toLatin1());
        }
        QDateTime stored() const { return items.fieldByName("DAY").asDateTime(); }
    };

private slots:
    // Shows the field's date in the mask dd/mm/yyyy, or the blank mask for a null date.
    void showsTheDateOrBlank() {
        Setup s;
        QCOMPARE(s.edit->value(), QDate(2024, 3, 2));
        QCOMPARE(s.edit->displayText(), QString("02/03/2024"));
        s.items.next();
        QVERIFY(s.edit->isEmpty());
        QCOMPARE(s.edit->displayText(), QString("  /  /    "));
    }

    void typedDate_data() {
        QTest::addColumn<int>("row");
        QTest::addColumn<QString>("before"); // keys before typing: "ctrl+a", "home", "month", "click"
        QTest::addColumn<QString>("clipboard");
        QTest::addColumn<QString>("typed");
        QTest::addColumn<QDate>("date");
        const QDate dec5(2026, 12, 5);
        QTest::newRow("over the whole text selected") << 0 << "ctrl+a"
                                                      << ""
                                                      << "05/12/2026" << dec5;
        QTest::newRow("from the start") << 0 << "home"
                                        << ""
                                        << "05/12/2026" << dec5;
        QTest::newRow("digits only from the start") << 0 << "home"
                                                    << ""
                                                    << "05122026" << dec5;
        QTest::newRow("entered by Tab, digits only") << 0 << "tab"
                                                     << ""
                                                     << "05122026" << dec5;
        QTest::newRow("the month only") << 0 << "month"
                                        << ""
                                        << "12" << QDate(2024, 12, 2);
        QTest::newRow("into the empty edit, clicked") << 1 << "click"
                                                      << ""
                                                      << "05/12/2026" << dec5;
        QTest::newRow("digits into the empty edit") << 1 << "click"
                                                    << ""
                                                    << "05122026" << dec5;
        QTest::newRow("pasted as shown") << 0 << "ctrl+a"
                                         << "05/12/2026"
                                         << "" << dec5;
        QTest::newRow("pasted without leading zeros") << 0 << "home"
                                                      << "5/12/2026"
                                                      << "" << dec5;
        QTest::newRow("pasted into the empty edit") << 1 << "click"
                                                    << "2026-12-05"
                                                    << "" << dec5;
    }
    // However the date is typed, leaving the edit writes it at midnight.
    void typedDate() {
        QFETCH(int, row);
        QFETCH(QString, before);
        QFETCH(QString, clipboard);
        QFETCH(QString, typed);
        QFETCH(QDate, date);
        Setup s;
        QVERIFY(s.items.moveTo(row));
        if (before == "tab") {
            s.other->setFocus();
            s.key(Qt::Key_Tab, Qt::ShiftModifier);
        } else if (before == "click") {
            QTest::mouseClick(s.edit, Qt::LeftButton, {}, QPoint(s.edit->width() / 3, s.edit->height() / 2));
        } else {
            s.edit->setFocus();
        }
        QVERIFY(s.edit->hasFocus());
        if (before == "ctrl+a")
            s.key(Qt::Key_A, Qt::ControlModifier);
        if (before == "home")
            s.key(Qt::Key_Home);
        if (before == "month")
            s.edit->setCursorPosition(3); // clicked before the month's first digit
        QCOMPARE(s.items.state(), db::Dataset::State::Browse);
        if (!clipboard.isEmpty()) {
            QApplication::clipboard()->setText(clipboard);
            s.key(Qt::Key_V, Qt::ControlModifier);
        }
        s.type(typed);
        QCOMPARE(s.edit->value(), date);
        QVERIFY(s.items.isEditing());
        s.key(Qt::Key_Tab);
        QVERIFY(s.other->hasFocus());
        QCOMPARE(s.stored(), QDateTime(date, QTime(0, 0)));
    }

    // A text that is no date is refused when the edit is left, naming the field, and stays as
    // typed with the focus back in the edit; corrected, it is written.
    void impossibleDateRefused_data() {
        QTest::addColumn<QString>("typed");
        QTest::addColumn<QString>("shown");
        QTest::newRow("31 February") << "31022026"
                                     << "31/02/2026";
        QTest::newRow("month 13") << "01132026"
                                  << "01/13/2026";
        QTest::newRow("half typed") << "0512"
                                    << "05/12/    ";
    }
    void impossibleDateRefused() {
        QFETCH(QString, typed);
        QFETCH(QString, shown);
        Setup s;
        ui::ScriptedPresenter presenter;
        s.edit->setFocus();
        s.key(Qt::Key_A, Qt::ControlModifier);
        s.type(typed);
        s.key(Qt::Key_Tab);
        QCOMPARE(presenter.texts(), QStringList{QString("'%1' não é uma data válida para Data.").arg(shown)});
        QVERIFY(s.edit->hasFocus());
        QCOMPARE(s.edit->displayText(), shown);
        QCOMPARE(s.stored(), QDateTime(QDate(2024, 3, 2), QTime(0, 0)));
        // A save asks for the pending input and is refused the same way.
        QVERIFY_THROWS_EXCEPTION(std::exception, s.items.post());
        QCOMPARE(s.edit->displayText(), shown);
        s.key(Qt::Key_A, Qt::ControlModifier);
        s.type("28022026");
        s.key(Qt::Key_Tab);
        QCOMPARE(s.stored(), QDateTime(QDate(2026, 2, 28), QTime(0, 0)));
    }

    // Automatic edit off while browsing ignores the keys.
    void browsingWithoutAutomaticEditIgnoresKeys() {
        Setup s;
        s.source.setAutoEdit(false);
        s.edit->setFocus();
        s.key(Qt::Key_A, Qt::ControlModifier);
        s.type("05122026");
        QCOMPARE(s.edit->value(), QDate(2024, 3, 2));
        QCOMPARE(s.items.state(), db::Dataset::State::Browse);
    }

    // The dataset's post writes a date typed and not yet left: a save from a toolbar button or a
    // shortcut leaves the focus in the edit.
    void postWritesTheTypedDate() {
        Setup s;
        s.edit->setFocus();
        s.key(Qt::Key_Home);
        s.type("15");
        s.items.post();
        QVERIFY(s.edit->hasFocus());
        QCOMPARE(s.items.state(), db::Dataset::State::Browse);
        QCOMPARE(s.stored(), QDateTime(QDate(2024, 3, 15), QTime(0, 0)));
    }

    // Emptying the edit writes null.
    void emptiedEditWritesNull() {
        Setup s;
        s.edit->setFocus();
        s.key(Qt::Key_A, Qt::ControlModifier);
        s.key(Qt::Key_Delete);
        QVERIFY(s.edit->isEmpty());
        s.source.updateRecord();
        QVERIFY(s.items.fieldByName("DAY").isNull());
    }

    // The calendar button picks a date as typing does.
    void calendarPicksTheDate() {
        Setup s;
        s.edit->setFocus();
        s.key(Qt::Key_F4);
        auto* calendar = s.edit->findChild<QCalendarWidget*>("calendar");
        QVERIFY(calendar && calendar->isVisible());
        QCOMPARE(calendar->selectedDate(), QDate(2024, 3, 2));
        calendar->setSelectedDate(QDate(2024, 3, 20));
        QTest::keyClick(calendar->windowHandle(), Qt::Key_Return);
        QVERIFY(!calendar->isVisible());
        QCOMPARE(s.edit->value(), QDate(2024, 3, 20));
        s.source.updateRecord();
        QCOMPARE(s.stored(), QDateTime(QDate(2024, 3, 20), QTime(0, 0)));
    }
};

QTEST_MAIN(tst_DBDateEdit)
#include "tst_DBDateEdit.moc"
