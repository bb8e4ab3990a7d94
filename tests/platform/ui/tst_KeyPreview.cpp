/*
 * Tests a KeyPreview attached to a window, whose callback sees each key press before the focused
 * control does. Its return value decides whether the key goes on to the control. A key that
 * bubbles up through parents is reported only once, and keys typed in another window never reach
 * it.
 */
#include "platform/ui/KeyPreview.h"

#include <QKeyEvent>
#include <QLineEdit>
#include <QVBoxLayout>
#include <QtTest>

class tst_KeyPreview : public QObject {
    Q_OBJECT
private slots:
    // Returning true consumes the key, so the edit stays empty; returning false lets the line edit
    // insert "a".
    void seesKeysBeforeTheFocusedControl_data() {
        QTest::addColumn<bool>("consume");
        QTest::addColumn<QString>("editText");
        QTest::newRow("consumed") << true << "";
        QTest::newRow("passed on") << false << "a";
    }

    void seesKeysBeforeTheFocusedControl() {
        QFETCH(bool, consume);
        QFETCH(QString, editText);
        QWidget window;
        auto* edit = new QLineEdit(&window);
        QList<int> seen;
        // Parented to the window, so the window owns it; the callback records each key it is shown
        // and answers with the row's consume flag.
        new ui::KeyPreview(&window, [&](QKeyEvent* event) {
            seen << event->key();
            return consume;
        });
        window.show();
        QVERIFY(QTest::qWaitForWindowActive(&window));
        edit->setFocus();
        QTest::keyClick(edit, Qt::Key_A);
        QCOMPARE(seen, QList<int>{Qt::Key_A});
        QCOMPARE(edit->text(), editText);
    }

    // A key the control ignores travels up to its parents; the preview sees it once.
    void ignoredKeyIsPreviewedOnce() {
        QWidget window;
        auto* layout = new QVBoxLayout(&window);
        // The edit sits inside a nested panel, so an ignored key passes through two parents on its
        // way to the window.
        auto* panel = new QWidget;
        layout->addWidget(panel);
        auto* edit = new QLineEdit(panel);
        int seen = 0;
        new ui::KeyPreview(&window, [&](QKeyEvent*) {
            ++seen;
            return false;
        });
        window.show();
        QVERIFY(QTest::qWaitForWindowActive(&window));
        edit->setFocus();
        QTest::keyClick(edit, Qt::Key_F5); // a line edit ignores F5
        QCOMPARE(seen, 1);
    }

    void keysOfOtherWindowsAreNotSeen() {
        QWidget window, other;
        auto* otherEdit = new QLineEdit(&other);
        int seen = 0;
        new ui::KeyPreview(&window, [&](QKeyEvent*) {
            ++seen;
            return true;
        });
        // Only other is shown and active and window never is, so a preview that consumes
        // everything must still let the key reach otherEdit.
        other.show();
        QVERIFY(QTest::qWaitForWindowActive(&other));
        otherEdit->setFocus();
        QTest::keyClick(otherEdit, Qt::Key_A);
        QCOMPARE(seen, 0);
        QCOMPARE(otherEdit->text(), QString("a"));
    }
};

QTEST_MAIN(tst_KeyPreview)
#include "tst_KeyPreview.moc"
