/*
 * Tests PopupMenu items. An item bound to a SpeedButton clicks that button, so the button's
 * current handler runs whether the item is reached by shortcut or by trigger. An item given its
 * own handler runs it. The menu and its items can be found by object name, and the owning window
 * switches to a custom context menu.
 */
#include "platform/ui/PopupMenu.h"
#include "platform/ui/SpeedButton.h"

#include <QLineEdit>
#include <QVBoxLayout>
#include <QtTest>

class tst_PopupMenu : public QObject {
    Q_OBJECT
private slots:
    // Items click their button: whatever handler the button has at that moment runs, also when the
    // shortcut is pressed in a control of the window.
    void shortcutClicksTheButtonFromAnyControl() {
        QWidget window;
        auto* layout = new QVBoxLayout(&window);
        auto* button = new ui::SpeedButton("B_Novo", "&Novo");
        auto* edit = new QLineEdit;
        layout->addWidget(button);
        layout->addWidget(edit);
        auto* menu = new ui::PopupMenu("PopupMenu1", &window);
        // The item is added before the button has any handler, yet the handlers set later still
        // run.
        QAction* item = menu->addItem("Novo1", "&Novo", QKeySequence(Qt::Key_Insert), button);
        QStringList calls;
        button->setOnClick([&] { calls << "first"; });

        window.show();
        QVERIFY(QTest::qWaitForWindowActive(&window));
        edit->setFocus();
        // Insert is sent to the focused edit, yet the item's shortcut reaches the button.
        QTest::keyClick(edit, Qt::Key_Insert);
        // Rebinding after the shortcut shows that trigger looks up the button's handler at click
        // time.
        button->setOnClick([&] { calls << "rebound"; });
        item->trigger();

        QCOMPARE(calls, (QStringList{"first", "rebound"}));
        QCOMPARE(window.findChild<QMenu*>("PopupMenu1"), menu);
        QCOMPARE(window.findChild<QAction*>("Novo1"), item);
        QCOMPARE(item->text(), QString("&Novo"));
    }

    void itemWithHandlerRunsIt() {
        QWidget window;
        auto* menu = new ui::PopupMenu("PopupMenu1", &window);
        int calls = 0;
        // addItem returns the QAction, so the test can trigger it directly.
        menu->addItem("Filtro1", "&Filtro", QKeySequence("Ctrl+F"), [&] { ++calls; })->trigger();
        QCOMPARE(calls, 1);
        // The window's context menu policy becomes CustomContextMenu once the menu is attached to
        // it.
        QCOMPARE(window.contextMenuPolicy(), Qt::CustomContextMenu);
    }
};

QTEST_MAIN(tst_PopupMenu)
#include "tst_PopupMenu.moc"
