/*
 * Tests ModalRunner, which shows a window modally and returns its result. While a ScopedHook is
 * alive, it is called with each window once that window is shown, so a test can drive and close
 * it. The checks cover dialog result codes, a hook that leaves the window open, nested modal
 * windows, plain widgets with a set modal result, restoring the previous hook, and the real loop
 * when no hook is set.
 */
#include "platform/ui/ModalRunner.h"

#include <QPushButton>
#include <QTimer>
#include <QtTest>

using ui::ModalRunner;

class tst_ModalRunner : public QObject {
    Q_OBJECT
private slots:
    void hookDrivesAndClosesTheWindow_data() {
        QTest::addColumn<int>("closeWith"); // -1: the hook leaves it open
        QTest::addColumn<int>("result");
        QTest::newRow("accepted") << int(QDialog::Accepted) << int(QDialog::Accepted);
        // Any int passed to done comes back from exec, not only Accepted or Rejected.
        QTest::newRow("own result code") << 7 << 7;
        // When the hook returns with the dialog still open, exec yields Rejected.
        QTest::newRow("left open is rejected") << -1 << int(QDialog::Rejected);
    }

    void hookDrivesAndClosesTheWindow() {
        QFETCH(int, closeWith);
        QFETCH(int, result);
        QDialog dialog;
        dialog.setObjectName("F_Teste");
        int calls = 0;
        ModalRunner::ScopedHook hook([&](QWidget* window) {
            ++calls;
            QCOMPARE(window, &dialog);
            QVERIFY(window->isVisible());
            // While the hook runs, the window is visible and application modal; afterwards it is
            // hidden and back to NonModal.
            QCOMPARE(window->windowModality(), Qt::ApplicationModal);
            if (closeWith >= 0)
                dialog.done(closeWith);
        });
        QCOMPARE(ModalRunner::exec(&dialog), result);
        QCOMPARE(calls, 1);
        QVERIFY(!dialog.isVisible());
        QCOMPARE(dialog.windowModality(), Qt::NonModal);
    }

    void nestedWindowsReachTheHookInOrder() {
        QDialog outer;
        outer.setObjectName("outer");
        auto* open = new QPushButton("open", &outer);
        QDialog inner(&outer);
        inner.setObjectName("inner");
        int innerResult = -1;
        // The button opens inner through ModalRunner while outer's hook call is still running, so
        // the hook is entered again before it returns.
        connect(open, &QPushButton::clicked, [&] { innerResult = ModalRunner::exec(&inner); });

        QStringList opened;
        ModalRunner::ScopedHook hook([&](QWidget* window) {
            opened << window->objectName();
            if (window == &outer) {
                // The click runs inner's whole modal run before outer is accepted: inner is
                // recorded and innerResult becomes 3.
                QTest::mouseClick(open, Qt::LeftButton);
                outer.accept();
            } else {
                inner.done(3);
            }
        });
        QCOMPARE(ModalRunner::exec(&outer), int(QDialog::Accepted));
        QCOMPARE(opened, (QStringList{"outer", "inner"}));
        QCOMPARE(innerResult, 3);
    }

    void plainWidgetReturnsItsModalResult() {
        QWidget window;
        // A plain QWidget has no done, so setModalResult supplies the 5 that showModal returns,
        // and the window ends hidden.
        ModalRunner::ScopedHook hook([](QWidget* w) { ModalRunner::setModalResult(w, 5); });
        QCOMPARE(ModalRunner::showModal(&window), 5);
        QVERIFY(!window.isVisible());
    }

    void scopedHookRestoresThePreviousOne() {
        QVERIFY(!ModalRunner::hasHook());
        {
            ModalRunner::ScopedHook hook([](QWidget*) {});
            QVERIFY(ModalRunner::hasHook());
        }
        QVERIFY(!ModalRunner::hasHook());
    }

    // Without a hook the real modal loops run until the window closes.
    void withoutHookRunsTheRealLoop() {
        QDialog dialog;
        // A zero-delay timer fires inside the real event loop that exec starts, so the result
        // comes from the dialog being closed there.
        QTimer::singleShot(0, &dialog, [&] { dialog.done(4); });
        QCOMPARE(ModalRunner::exec(&dialog), 4);

        QWidget window;
        QTimer::singleShot(0, &window, [&] { ModalRunner::setModalResult(&window, 6); });
        QCOMPARE(ModalRunner::showModal(&window), 6);
    }
};

QTEST_MAIN(tst_ModalRunner)
#include "tst_ModalRunner.moc"
