// F3 typed into an entry edit reaches its lookup button, except in a read-only edit.
#include "framework/LookupKey.h"

#include "platform/ui/DBEdit.h"
#include "platform/ui/SpeedButton.h"

#include <QtTest>

// Registered so that QTest data columns and QFETCH can carry LookupButtonState.
Q_DECLARE_METATYPE(LookupButtonState)

class TestLookupKey : public QObject {
    Q_OBJECT

private slots:
    // The rows show that Any clicks the button even when it is disabled, while Enabled clicks only
    // an enabled one. A read-only edit stops the click under either setting, and Shift held with
    // F3 stops it too.
    void f3ClicksTheLookupButton_data() {
        QTest::addColumn<bool>("readOnly");
        QTest::addColumn<bool>("buttonEnabled");
        QTest::addColumn<LookupButtonState>("heed");
        QTest::addColumn<Qt::KeyboardModifiers>("modifiers");
        QTest::addColumn<bool>("clicked");
        const Qt::KeyboardModifiers none = Qt::NoModifier;
        const auto any = LookupButtonState::Any;
        const auto enabled = LookupButtonState::Enabled;
        QTest::newRow("editable") << false << true << enabled << none << true;
        QTest::newRow("editable, button disabled, any state") << false << false << any << none << true;
        QTest::newRow("editable, button disabled") << false << false << enabled << none << false;
        QTest::newRow("read-only") << true << true << enabled << none << false;
        QTest::newRow("read-only, any state") << true << true << any << none << false;
        QTest::newRow("Shift+F3") << false << true << any << Qt::KeyboardModifiers(Qt::ShiftModifier)
                                  << false;
    }
    void f3ClicksTheLookupButton() {
        QFETCH(bool, readOnly);
        QFETCH(bool, buttonEnabled);
        QFETCH(LookupButtonState, heed);
        QFETCH(Qt::KeyboardModifiers, modifiers);
        QFETCH(bool, clicked);
        ui::DBEdit edit(QStringLiteral("DBEdit4"));
        ui::SpeedButton search(QStringLiteral("b_solicitante"));
        int clicks = 0;
        // Only the button's click handler counts, so the expected 1 or 0 is how many times the F3
        // handling reached that handler.
        search.setOnClick([&] { ++clicks; });
        search.setEnabled(buttonEnabled);
        edit.setReadOnly(readOnly);
        // The edit is passed so that its read-only state is checked, and heed decides whether the
        // button's own enabled state matters.
        edit.setOnKeyDown([&](QKeyEvent* event) { return clickLookupOnF3(event, &edit, &search, heed); });
        QTest::keyClick(&edit, Qt::Key_F3, modifiers);
        QCOMPARE(clicks, clicked ? 1 : 0);
    }
};

QTEST_MAIN(TestLookupKey)
#include "tst_LookupKey.moc"
