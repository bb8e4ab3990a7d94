// The numeric edit driven with keys and focus moves as a user does; the tests run in the module's
// Brazilian locale (decimal comma, full stop as thousands separator).
#include "framework/TNumEdit.h"
#include "platform/ui/ScriptedPresenter.h"

#include <QApplication>
#include <QClipboard>
#include <QImage>
#include <QLineEdit>
#include <QVBoxLayout>
#include <QtTest>

#include <memory>

namespace {

// messages is recreated in init, so this count covers only the current test function or data row.
int beeps(const ui::ScriptedPresenter& messages) {
    int count = 0;
    for (const auto& record : messages.records())
        count += record.call.kind == ui::MessageKind::Beep ? 1 : 0;
    return count;
}

/// Horizontal extent of the dark pixels of an image: first and last column holding one.
QPair<int, int> inkColumns(const QImage& image, int threshold = 140) {
    // Both values stay -1 when no pixel is darker than the threshold.
    int first = -1, last = -1;
    for (int x = 0; x < image.width(); ++x)
        for (int y = 0; y < image.height(); ++y)
            if (qGray(image.pixel(x, y)) < threshold) {
                if (first < 0)
                    first = x;
                last = x;
                // One dark pixel is enough to mark a column, so the scan moves on to the next
                // column.
                break;
            }
    return {first, last};
}

} // namespace

class tst_TNumEdit : public QObject {
    Q_OBJECT
private slots:
    // Runs before every test function and data row. It builds a window holding the edit plus a
    // second line edit, so focus can leave the edit.
    void init() {
        messages = std::make_unique<ui::ScriptedPresenter>();
        window = std::make_unique<QWidget>();
        auto* layout = new QVBoxLayout(window.get());
        edit = new TNumEdit("NumEdit1");
        next = new QLineEdit;
        next->setObjectName("Next");
        layout->addWidget(edit);
        layout->addWidget(next);
        window->resize(200, 80);
        window->show();
        window->activateWindow();
        // Waiting for activation ensures the focus changes below actually deliver focus events.
        QVERIFY(QTest::qWaitForWindowActive(window.get()));
        // Focus starts on the other field, so a later setFocus on the edit counts as entering it.
        next->setFocus();
    }
    // Deleting the window also deletes edit and next, which the layout gave to it as children.
    void cleanup() {
        window.reset();
        messages.reset();
    }

    // Keys typed after entering (the whole text selected) or into a given text with the caret at a
    // position; "\b" stands for Backspace.
    void typing_data() {
        QTest::addColumn<int>("decimals");
        QTest::addColumn<QString>("start"); // empty: type over the selected text of the entered edit
        QTest::addColumn<int>("caret");
        QTest::addColumn<QString>("keys");
        QTest::addColumn<QString>("text");
        QTest::addColumn<int>("beepCount");
        // Worked example: "1" replaces the selected text, then ",", "5" and "6" follow. "7" would
        // be a third decimal, so it is refused with one beep.
        QTest::newRow("third decimal refused") << 2 << "" << 0 << "1,567"
                                               << "1,56" << 1;
        QTest::newRow("full stop becomes the comma") << 2 << "" << 0 << "3.5"
                                                     << "3,5" << 0;
        // The letter and the blank are each refused with a beep, giving a count of 2.
        QTest::newRow("letters and blanks refused") << 2 << "" << 0 << "1a 2"
                                                    << "12" << 2;
        // With the caret at 1 in "12,3", the second "," only moves the caret behind the existing
        // comma. "9" then goes in there, giving "12,93".
        QTest::newRow("second separator jumps behind the first") << 2 << "12,3" << 1 << ",9"
                                                                 << "12,93" << 0;
        // Typing "," after the "1" of "12345" keeps only two digits behind it, "23", and drops the
        // rest.
        QTest::newRow("new separator leaves room for the decimals") << 2 << "12345" << 1 << ","
                                                                    << "1,23" << 0;
        QTest::newRow("no decimals: separator refused") << 0 << "" << 0 << "5,3"
                                                        << "53" << 1;
        // With the caret before the minus sign, both "5" and "," are refused, giving 2 beeps.
        QTest::newRow("nothing in front of the minus sign") << 2 << "-12" << 0 << "5,"
                                                            << "-12" << 2;
        // With the caret right after the comma, "7" goes in and the last decimal, "6", is dropped
        // to keep two decimals.
        QTest::newRow("full decimals, caret inside: last digit makes room") << 2 << "1,56" << 2 << "7"
                                                                            << "1,75" << 0;
        QTest::newRow("full decimals, caret at the end: backspace passes") << 2 << "1,56" << 4 << "\b"
                                                                           << "1,5" << 0;
        QTest::newRow("full decimals, backspace inside deletes one digit") << 2 << "1,56" << 3 << "\b"
                                                                           << "1,6" << 0;
    }
    void typing() {
        QFETCH(int, decimals);
        QFETCH(QString, start);
        QFETCH(int, caret);
        QFETCH(QString, keys);
        QFETCH(QString, text);
        QFETCH(int, beepCount);
        edit->setDecimals(decimals);
        edit->setFocus(Qt::TabFocusReason);
        // Entering by Tab must select the whole text. An empty start keeps that selection, so the
        // first key replaces it.
        QCOMPARE(edit->selectedText(), edit->text());
        if (!start.isEmpty()) {
            edit->setText(start);
            edit->setCursorPosition(caret);
        }
        for (const QChar key : keys) {
            if (key == QLatin1Char('\b'))
                QTest::keyClick(edit, Qt::Key_Backspace);
            else
                QTest::keyClick(edit, key.toLatin1());
        }
        QCOMPARE(edit->text(), text);
        QCOMPARE(beeps(*messages), beepCount);
    }

    // The minus key toggles the sign wherever the caret is, keeping the caret's distance from the
    // end; on an all-selected text it replaces the text.
    void minusKey_data() {
        QTest::addColumn<QString>("start");
        QTest::addColumn<int>("caret"); // -1: all selected
        QTest::addColumn<QString>("text");
        QTest::addColumn<int>("caretAfter");
        QTest::newRow("positive, caret at the start") << "12,50" << 0 << "-12,50" << 1;
        QTest::newRow("positive, caret at the end") << "12,50" << 5 << "-12,50" << 6;
        QTest::newRow("negative, caret inside") << "-12,50" << 3 << "12,50" << 2;
        QTest::newRow("negative, caret at the start") << "-12,50" << 0 << "12,50" << 0;
        // Zero gets no sign, and the caret stays where it was.
        QTest::newRow("zero stays") << "0,00" << 2 << "0,00" << 2;
        QTest::newRow("all selected") << "12,50" << -1 << "-" << 1;
    }
    void minusKey() {
        QFETCH(QString, start);
        QFETCH(int, caret);
        QFETCH(QString, text);
        QFETCH(int, caretAfter);
        edit->setFocus(Qt::TabFocusReason);
        edit->setText(start);
        if (caret < 0)
            edit->selectAll();
        else
            edit->setCursorPosition(caret);
        QTest::keyClick(edit, '-');
        QCOMPARE(edit->text(), text);
        QCOMPARE(edit->cursorPosition(), caretAfter);
        QCOMPARE(beeps(*messages), 0);
    }

    // Pasting passes the filter but not the decimal limit; other control keys are refused.
    void controlKeys_data() {
        QTest::addColumn<int>("caret");
        QTest::addColumn<int>("key");
        QTest::addColumn<QString>("text");
        QTest::addColumn<int>("beepCount");
        // The clipboard holds "9". Pasted after "1,56" it would add a third decimal, so it is
        // refused with a beep. Pasted at 2 the last digit is dropped, as with typing, giving
        // "1,95". Pasted at 0, before the separator, it is kept whole.
        QTest::newRow("paste behind full decimals") << 4 << int(Qt::Key_V) << "1,56" << 1;
        QTest::newRow("paste inside full decimals") << 2 << int(Qt::Key_V) << "1,95" << 0;
        QTest::newRow("paste before the separator") << 0 << int(Qt::Key_V) << "91,56" << 0;
        QTest::newRow("copy") << 4 << int(Qt::Key_C) << "1,56" << 0;
        QTest::newRow("another control key") << 4 << int(Qt::Key_B) << "1,56" << 1;
    }
    void controlKeys() {
        QFETCH(int, caret);
        QFETCH(int, key);
        QFETCH(QString, text);
        QFETCH(int, beepCount);
        QApplication::clipboard()->setText("9");
        edit->setFocus(Qt::TabFocusReason);
        edit->setText("1,56");
        edit->setCursorPosition(caret);
        QTest::keyClick(edit, Qt::Key(key), Qt::ControlModifier);
        QCOMPARE(edit->text(), text);
        QCOMPARE(beeps(*messages), beepCount);
    }

    void readingValue_data() {
        QTest::addColumn<QString>("text");
        QTest::addColumn<double>("value");
        QTest::newRow("thousands separators skipped") << "1.234,50" << 1234.5;
        QTest::newRow("negative") << "-1.234,5" << -1234.5;
        QTest::newRow("empty") << "" << 0.0;
        QTest::newRow("minus and zero") << "-0,00" << 0.0;
        // Only the first comma counts as the separator; the later one is skipped, so the digits
        // read as 12.34.
        QTest::newRow("only the first separator") << "12,3,4" << 12.34;
        QTest::newRow("letters and blanks skipped") << "R$ 7 x" << 7.0;
        // A minus sign anywhere but at the front is skipped, so the digits 5 and 3 read as 53.
        QTest::newRow("minus inside does not negate") << "5-3" << 53.0;
    }
    void readingValue() {
        QFETCH(QString, text);
        QFETCH(double, value);
        edit->setText(text);
        QCOMPARE(edit->Value(), value);
        // QCOMPARE treats -0.0 as equal to 0.0, so this checks separately that a non-negative text
        // never yields negative zero.
        QVERIFY(!std::signbit(edit->Value()) || value < 0);
    }

    void writingValue_data() {
        QTest::addColumn<int>("decimals");
        QTest::addColumn<double>("value");
        QTest::addColumn<QString>("text");
        QTest::newRow("fixed, no separators") << 2 << 1234567.5 << "1234567,50";
        QTest::newRow("no decimals") << 0 << 1001.0 << "1001";
        QTest::newRow("negative") << 3 << -2.25 << "-2,250";
        // -0.001 rounds to zero at two decimals and is written without a minus sign.
        QTest::newRow("rounding to zero has no sign") << 2 << -0.001 << "0,00";
    }
    void writingValue() {
        QFETCH(int, decimals);
        QFETCH(double, value);
        QFETCH(QString, text);
        edit->setDecimals(decimals);
        edit->setValue(value);
        QCOMPARE(edit->text(), text);
    }

    // Changing decimals rereads the value and rewrites the text. 1234.5 becomes "1234,500" at 3
    // decimals, then rounds to "1235" at 0, and the thousands dot is dropped.
    void decimalsRewriteTheValue() {
        edit->setText("1.234,5");
        edit->setDecimals(3);
        QCOMPARE(edit->text(), QString("1234,500"));
        edit->setDecimals(0);
        QCOMPARE(edit->text(), QString("1235"));
    }

    void enteringRewritesAndSelects_data() {
        QTest::addColumn<bool>("byMouse");
        QTest::newRow("tab") << false;
        QTest::newRow("mouse click") << true;
    }
    // Entering rewrites the text at the edit's default of two decimals, selects it all, and fires
    // the enter handler exactly once, whether focus came by Tab or by mouse.
    void enteringRewritesAndSelects() {
        QFETCH(bool, byMouse);
        int entered = 0;
        edit->setOnEnter([&] { ++entered; });
        edit->setText("1.234,5");
        if (byMouse)
            QTest::mouseClick(edit, Qt::LeftButton, {}, QPoint(5, edit->height() / 2));
        else
            edit->setFocus(Qt::TabFocusReason);
        QCOMPARE(edit->text(), QString("1234,50"));
        QCOMPARE(edit->selectedText(), edit->text());
        QCOMPARE(entered, 1);
    }

    // An edit that had the focus when its window opened: the first click into it selects its number,
    // so that a code typed replaces it (1001 typed left of "0" looked up 10010); a click after
    // typing places the caret.
    void firstClickIntoAFocusedEditSelects() {
        // The edit is focused before any click, as when its window opens with the focus in it. The
        // first click therefore selects, so "1001" replaces "0" instead of producing 10010.
        edit->setText("0");
        edit->setFocus(Qt::TabFocusReason);
        QTest::mouseClick(edit, Qt::LeftButton, {}, QPoint(2, edit->height() / 2));
        QCOMPARE(edit->selectedText(), edit->text());
        QTest::keyClicks(edit, "1001");
        QCOMPARE(edit->text(), QString("1001"));
        // After typing, a click only places the caret and leaves nothing selected.
        QTest::mouseClick(edit, Qt::LeftButton, {}, QPoint(2, edit->height() / 2));
        QVERIFY(edit->selectedText().isEmpty());
    }

    // Leaving runs the range check: a value out of range keeps the focus, selects the text and
    // withholds the exit event; the out-of-range handler replaces the beep.
    void leaving_data() {
        QTest::addColumn<double>("minValue");
        QTest::addColumn<double>("maxValue");
        QTest::addColumn<bool>("withHandler");
        QTest::addColumn<QString>("typed");
        QTest::addColumn<bool>("left");
        QTest::addColumn<int>("beepCount");
        // Both ends of the range are inclusive: 1 and 10 leave, 0 and 11 do not.
        QTest::newRow("below the range") << 1.0 << 10.0 << false << "0" << false << 1;
        QTest::newRow("upper end included") << 1.0 << 10.0 << false << "10" << true << 0;
        QTest::newRow("lower end included") << 1.0 << 10.0 << false << "1" << true << 0;
        QTest::newRow("above the range, with a handler") << 1.0 << 10.0 << true << "11" << false << 0;
        // A range of 0 to 0 checks nothing, so -5 is accepted and the edit is left.
        QTest::newRow("no range") << 0.0 << 0.0 << false << "-5" << true << 0;
    }
    void leaving() {
        QFETCH(double, minValue);
        QFETCH(double, maxValue);
        QFETCH(bool, withHandler);
        QFETCH(QString, typed);
        QFETCH(bool, left);
        QFETCH(int, beepCount);
        int exits = 0, outOfRange = 0;
        edit->setMinValue(minValue);
        edit->setMaxValue(maxValue);
        edit->setOnExit([&] { ++exits; });
        if (withHandler)
            edit->setOnOutOfRange([&] { ++outOfRange; });
        edit->setFocus(Qt::TabFocusReason);
        // Entering by Tab selects the text, so the typed digits replace it.
        QTest::keyClicks(edit, typed);
        next->setFocus(Qt::TabFocusReason);
        QCOMPARE(exits, left ? 1 : 0);
        // An out-of-range value keeps the focus on the edit instead of letting it move to next.
        QCOMPARE(QApplication::focusWidget(), left ? static_cast<QWidget*>(next) : edit);
        QCOMPARE(outOfRange, withHandler ? 1 : 0);
        QCOMPARE(beeps(*messages), beepCount);
        if (!left)
            QCOMPARE(edit->selectedText(), edit->text());
    }

    // Activating another window takes focus away without firing the exit handler.
    void leavingForAnotherWindowIsNoExit() {
        int exits = 0;
        edit->setOnExit([&] { ++exits; });
        edit->setFocus(Qt::TabFocusReason);
        QWidget other;
        other.show();
        other.activateWindow();
        QVERIFY(QTest::qWaitForWindowActive(&other));
        QCOMPARE(exits, 0);
    }

    void paintedText_data() {
        QTest::addColumn<int>("decimals");
        QTest::addColumn<bool>("separator");
        QTest::addColumn<double>("value");
        QTest::addColumn<QString>("painted");
        // The painted text groups thousands when setShowSeparator is on, unlike text(), which
        // never does (see writingValue).
        QTest::newRow("thousands grouped") << 2 << true << 1234567.891 << "1.234.567,89";
        QTest::newRow("without separator") << 2 << false << 1234567.891 << "1234567,89";
        QTest::newRow("no decimals") << 0 << true << 1234567.0 << "1.234.567";
        QTest::newRow("negative") << 2 << true << -1234.5 << "-1.234,50";
    }
    void paintedText() {
        QFETCH(int, decimals);
        QFETCH(bool, separator);
        QFETCH(double, value);
        QFETCH(QString, painted);
        edit->setDecimals(decimals);
        edit->setShowSeparator(separator);
        edit->setValue(value);
        QCOMPARE(edit->paintedText(), painted);
    }

    // Unfocused, the value is painted where its alignment puts it, grey when the edit is disabled.
    void painting_data() {
        QTest::addColumn<int>("alignment");
        QTest::addColumn<bool>("enabled");
        QTest::newRow("right") << int(Qt::AlignRight) << true;
        QTest::newRow("left") << int(Qt::AlignLeft) << true;
        QTest::newRow("centre") << int(Qt::AlignHCenter) << true;
        QTest::newRow("disabled") << int(Qt::AlignRight) << false;
    }
    void painting() {
        QFETCH(int, alignment);
        QFETCH(bool, enabled);
        // The width is fixed at 200 so the quarter-width bounds below have room to tell left,
        // centre and right apart.
        edit->resize(200, edit->height());
        edit->setAlignment(Qt::Alignment(alignment));
        edit->setEnabled(enabled);
        edit->setValue(7);
        const QImage image = edit->grab().toImage();
        // A 4-pixel border is cut off so the frame is not counted as text. Threshold 200 catches
        // both black and grey text.
        const auto [first, last] = inkColumns(image.copy(4, 4, image.width() - 8, image.height() - 8), 200);
        QVERIFY(first >= 0);
        // The right-aligned case needs the first ink past three quarters of the width, the
        // left-aligned case needs the last ink before one quarter, and the centred case needs the
        // ink's middle within an eighth of the centre.
        const int middle = (first + last) / 2, width = image.width() - 8;
        if (alignment == Qt::AlignRight)
            QVERIFY2(first > width * 3 / 4, qPrintable(QString::number(first)));
        else if (alignment == Qt::AlignLeft)
            QVERIFY2(last < width / 4, qPrintable(QString::number(last)));
        else
            QVERIFY2(qAbs(middle - width / 2) < width / 8, qPrintable(QString::number(middle)));
        // Black text has pixels far darker than grey text ever gets.
        QCOMPARE(inkColumns(image.copy(4, 4, image.width() - 8, image.height() - 8), 60).first >= 0, enabled);
    }

private:
    // Recreated in each init and released in cleanup.
    std::unique_ptr<ui::ScriptedPresenter> messages;
    std::unique_ptr<QWidget> window;
    // edit and next are owned by window through its layout and are reassigned in each init.
    TNumEdit* edit = nullptr;
    QLineEdit* next = nullptr;
};

QTEST_MAIN(tst_TNumEdit)
#include "tst_TNumEdit.moc"
