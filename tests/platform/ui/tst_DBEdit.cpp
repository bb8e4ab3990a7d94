#include "GridTestData.h"
#include "platform/ui/ControlColours.h"
#include "platform/ui/DBEdit.h"
#include "platform/ui/DataSource.h"
#include "platform/ui/Guard.h"
#include "platform/ui/ScriptedPresenter.h"

#include <QLabel>
#include <QVBoxLayout>
#include <QtTest>

class tst_DBEdit : public QObject {
    Q_OBJECT

    // A window with the bound edit and a plain edit to move the focus to.
    struct Setup {
        HostFixture host;
        db::Dataset items;
        ui::DataSource source;
        QWidget window;
        ui::DBEdit* edit;
        QLineEdit* other;
        explicit Setup(const QString& field) {
            createItems(host.db, 3);
            items.setSql({"SELECT ID, NAME, PRICE FROM ITEMS ORDER BY ID"});
            source.setDataSet(&items);
            auto* layout = new QVBoxLayout(&window);
            edit = new ui::DBEdit("DBEdit1");
            other = new QLineEdit;
            layout->addWidget(edit);
            layout->addWidget(other);
            edit->setDataSource(&source);
            edit->setDataField(field);
            items.open();
            window.show();
            if (!QTest::qWaitForWindowActive(&window))
                qFatal("window not active");
            other->setFocus();
        }
    };

private slots:
    // Display text while not focused, edit text (no thousands separator) while focused.
    void displayTextAndEditText() {
        Setup s("PRICE");
        s.items.fieldByName("PRICE").setDisplayFormat("###,##0.00");
        s.items.moveTo(1);
        QCOMPARE(s.edit->text(), QString("2.001,00"));
        s.edit->setFocus();
        QCOMPARE(s.edit->text(), QString("2001"));
        s.other->setFocus();
        QCOMPARE(s.edit->text(), QString("2.001,00"));
    }

    // Entering by Tab selects the whole text; a click selects a number whole (a code typed then
    // replaces it) but only places the caret in a text.
    void enteringSelects_data() {
        QTest::addColumn<QString>("field");
        QTest::addColumn<bool>("byClick");
        QTest::addColumn<QString>("selected");
        QTest::newRow("number by tab") << "ID" << false << "1";
        QTest::newRow("number by click") << "ID" << true << "1";
        QTest::newRow("text by tab") << "NAME" << false << "item 1";
        QTest::newRow("text by click") << "NAME" << true << "";
    }
    void enteringSelects() {
        QFETCH(QString, field);
        QFETCH(bool, byClick);
        QFETCH(QString, selected);
        Setup s(field);
        if (byClick) {
            QTest::mouseClick(s.edit, Qt::LeftButton, {}, QPoint(2, s.edit->height() / 2));
        } else {
            s.other->setFocus();
            QTest::keyClick(s.other, Qt::Key_Tab, Qt::ShiftModifier);
        }
        QVERIFY(s.edit->hasFocus());
        QCOMPARE(s.edit->selectedText(), selected);
        if (field == "ID") {
            QTest::keyClicks(s.edit, "1001");
            QCOMPARE(s.edit->text(), QString("1001"));
        }
    }

    // A value set by code shows at once, on the row being inserted as on a row being edited.
    void showsValuesSetByCode_data() {
        QTest::addColumn<bool>("inserting");
        QTest::newRow("edit") << false;
        QTest::newRow("insert") << true;
    }
    void showsValuesSetByCode() {
        QFETCH(bool, inserting);
        Setup s("NAME");
        inserting ? s.items.insert() : s.items.edit();
        s.items.fieldByName("NAME").setValue("arruela");
        QCOMPARE(s.edit->text(), QString("arruela"));
    }

    // Typing starts the edit; leaving writes the text, then runs the exit handler.
    void typedTextIsWrittenWhenLeft() {
        Setup s("NAME");
        QString seenByExit;
        s.edit->setOnExit([&] { seenByExit = s.items.fieldByName("NAME").asString(); });
        s.edit->setFocus();
        s.edit->selectAll();
        QTest::keyClicks(s.edit, "parafuso");
        QVERIFY(s.items.isEditing());
        QCOMPARE(s.items.fieldByName("NAME").asString(), QString("item 1")); // not yet
        s.other->setFocus();
        QCOMPARE(s.items.fieldByName("NAME").asString(), QString("parafuso"));
        QCOMPARE(seenByExit, QString("parafuso"));
    }

    // A post from a button or shortcut writes the focused edit's pending text first.
    void updateRecordWritesPendingText() {
        Setup s("NAME");
        s.edit->setFocus();
        s.edit->selectAll();
        QTest::keyClicks(s.edit, "rolamento");
        QVERIFY(s.edit->hasPendingText());
        s.source.updateRecord();
        s.items.post();
        QCOMPARE(s.items.fieldByName("NAME").asString(), QString("rolamento"));
        QVERIFY(!s.edit->hasPendingText());
        QCOMPARE(s.edit->text(), QString("rolamento"));
    }

    // With automatic edit off, keys change nothing while the dataset browses; in edit state they do.
    void automaticEditOff() {
        Setup s("NAME");
        s.source.setAutoEdit(false);
        s.edit->setFocus();
        s.edit->end(false);
        QTest::keyClicks(s.edit, "xy");
        QTest::keyClick(s.edit, Qt::Key_Backspace);
        QCOMPARE(s.edit->text(), QString("item 1"));
        QCOMPARE(s.items.state(), db::Dataset::State::Browse);
        s.items.edit();
        QTest::keyClicks(s.edit, "!");
        QCOMPARE(s.edit->text(), QString("item 1!"));
    }

    // Text the field cannot read shows a message naming the field by the label the window shows
    // for the edit (its name when none does), not an application error; the focus returns and the
    // text stays.
    void refusedValueKeepsTheFocus_data() {
        QTest::addColumn<QString>("label");
        QTest::addColumn<QString>("message");
        QTest::newRow("labelled") << "&Preço:"
                                  << "'abc' não é um número válido para Preço.";
        QTest::newRow("no label") << ""
                                  << "'abc' não é um número válido para PRICE.";
    }
    void refusedValueKeepsTheFocus() {
        QFETCH(QString, label);
        QFETCH(QString, message);
        Setup s("PRICE");
        if (!label.isEmpty())
            (new QLabel(label, &s.window))->setBuddy(s.edit);
        ui::ScriptedPresenter messages;
        QStringList errors;
        const ui::ErrorHandler previous =
            ui::setErrorHandler([&](const std::exception& e) { errors << QString::fromUtf8(e.what()); });
        s.edit->setFocus();
        s.edit->selectAll();
        QTest::keyClicks(s.edit, "abc");
        s.other->setFocus();
        QCoreApplication::processEvents();
        ui::setErrorHandler(previous);
        QCOMPARE(messages.texts(), QStringList{message});
        QCOMPARE(messages.records().first().call.kind, ui::MessageKind::Error);
        QVERIFY(errors.isEmpty());
        QVERIFY(s.edit->hasFocus());
        QCOMPARE(s.edit->text(), QString("abc"));
        QVERIFY(s.items.fieldByName("PRICE").asFloat() == 1000.5);
    }

    // Locked (read-only or disabled) in the menu colour, unlocked in the window colour; a colour a
    // window paints after the state change stays.
    void lockColours_data() {
        QTest::addColumn<bool>("readOnly");
        QTest::addColumn<bool>("enabled");
        QTest::addColumn<bool>("locked");
        QTest::newRow("open") << false << true << false;
        QTest::newRow("read-only") << true << true << true;
        QTest::newRow("disabled") << false << false << true;
    }
    void lockColours() {
        QFETCH(bool, readOnly);
        QFETCH(bool, enabled);
        QFETCH(bool, locked);
        ui::DBEdit edit("DBEdit2");
        edit.setReadOnly(!readOnly); // a change either way repaints
        edit.setReadOnly(readOnly);
        edit.setEnabled(enabled);
        const QPalette::ColorGroup group = enabled ? QPalette::Active : QPalette::Disabled;
        QCOMPARE(edit.palette().color(group, QPalette::Base),
                 locked ? ui::lockedColor() : ui::unlockedColor());
        ui::paintLocked(&edit, !locked);
        QCOMPARE(edit.palette().color(group, QPalette::Base),
                 locked ? ui::unlockedColor() : ui::lockedColor());
    }

    // Two edits whose exit checks both refuse and take the focus back: leaving the first for the
    // second runs the first's check only, the focus comes back to it, and the second, entered only
    // on the way, runs nothing (they would otherwise hand the focus back and forth forever).
    void refusingExitChecksDoNotChase() {
        Setup s("NAME");
        auto* second = new ui::DBEdit("DBEdit2");
        s.window.layout()->addWidget(second);
        second->setDataSource(&s.source);
        second->setDataField("PRICE");
        QStringList exits;
        s.edit->setOnExit([&] {
            exits << "DBEdit1";
            s.edit->setFocus();
        });
        second->setOnExit([&] {
            exits << "DBEdit2";
            second->setFocus();
        });
        s.edit->setFocus();
        second->setFocus();
        QCoreApplication::processEvents();
        QCOMPARE(exits, QStringList{"DBEdit1"});
        QVERIFY(s.edit->hasFocus());
        second->setFocus(); // leaving again runs its check again
        QCOMPARE(exits, (QStringList{"DBEdit1", "DBEdit1"}));
    }
};

QTEST_MAIN(tst_DBEdit)
#include "tst_DBEdit.moc"
