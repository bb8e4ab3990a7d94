/*
 * Tests SpeedButton: the look it gets at construction and its single, replaceable click handler. A
 * click from code reaches the handler even while the button is disabled. An exception from the
 * handler becomes a message shown through the presenter.
 */
#include "platform/ui/Guard.h"
#include "platform/ui/ScriptedPresenter.h"
#include "platform/ui/SpeedButton.h"

#include <QtTest>

#include <stdexcept>

class tst_SpeedButton : public QObject {
    Q_OBJECT
private slots:
    void looksLikeAFlatNavyButton() {
        ui::SpeedButton button("B_Novo", "&Novo", "Cria um novo registro");
        QCOMPARE(button.objectName(), QString("B_Novo"));
        QCOMPARE(button.text(), QString("&Novo"));
        QCOMPARE(button.hint(), QString("Cria um novo registro"));
        QCOMPARE(button.toolTip(), QString("Cria um novo registro"));
        QVERIFY(button.autoRaise());
        QVERIFY(button.font().bold());
        // Navy text: red 0, green 0, blue 0x80.
        QCOMPARE(button.palette().color(QPalette::ButtonText), QColor(0, 0, 0x80));
        // With NoFocus, clicking the button leaves keyboard focus where it was.
        QCOMPARE(button.focusPolicy(), Qt::NoFocus);
    }

    // A click by code runs the handler even on a disabled button; a mouse click does not.
    void clickByCodeRunsHandlerWhenDisabled_data() {
        QTest::addColumn<bool>("enabled");
        QTest::addColumn<int>("byCode");
        QTest::addColumn<int>("byMouse");
        QTest::newRow("enabled") << true << 1 << 1;
        // When disabled, click() still calls the handler once, but the simulated mouse click is
        // ignored.
        QTest::newRow("disabled") << false << 1 << 0;
    }

    void clickByCodeRunsHandlerWhenDisabled() {
        QFETCH(bool, enabled);
        QFETCH(int, byCode);
        QFETCH(int, byMouse);
        ui::SpeedButton button("B_Exclui", "&Exclui");
        button.show();
        int handled = 0;
        button.setOnClick([&] { ++handled; });
        button.setEnabled(enabled);
        // click() is the path from code, which does not depend on the enabled state.
        button.click();
        QCOMPARE(handled, byCode);
        handled = 0;
        QTest::mouseClick(&button, Qt::LeftButton);
        QCOMPARE(handled, byMouse);
    }

    void newHandlerReplacesTheOldOne() {
        ui::SpeedButton button("B_Sair", "&Sair");
        QStringList calls;
        button.setOnClick([&] { calls << "base"; });
        // setOnClick keeps one handler; the second call replaces the first rather than adding to
        // it.
        button.setOnClick([&] { calls << "derived"; });
        button.click();
        QCOMPARE(calls, QStringList{"derived"});
    }

    void handlerErrorsGoThroughTheGuard() {
        ui::ScriptedPresenter messages;
        ui::SpeedButton button("B_Print");
        // The exception leaves the handler but not click(); the scripted presenter records its
        // text as the single message.
        button.setOnClick([] { throw std::runtime_error("ORA-01017"); });
        button.click();
        QCOMPARE(messages.texts(), QStringList{"ORA-01017"});
    }
};

QTEST_MAIN(tst_SpeedButton)
#include "tst_SpeedButton.moc"
