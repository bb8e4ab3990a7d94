/*
 * Tests the Messages calls for message and input boxes by two routes. While a ScriptedPresenter is
 * in scope, it records each call and answers questions from a queue. With none in scope, the real
 * QMessageBox or QInputDialog opens through ModalRunner, whose hook inspects and closes it. A
 * recorded call carries kind, title, text, buttons and default text, and an empty title falls back
 * to the application display name set in initTestCase.
 */
#include "platform/ui/Messages.h"
#include "platform/ui/ModalRunner.h"
#include "platform/ui/ScriptedPresenter.h"

#include <QAbstractButton>
#include <QInputDialog>
#include <QMessageBox>
#include <QtTest>

using ui::Button;
using ui::Buttons;
using ui::MessageKind;
using ui::Messages;

class tst_Messages : public QObject {
    Q_OBJECT
private slots:
    // Set before any test so that an empty title can be checked against a known fallback name.
    void initTestCase() { QGuiApplication::setApplicationDisplayName("Torva"); }

    void recordsKindTitleTextAndButtons_data() {
        QTest::addColumn<int>("call");
        QTest::addColumn<QString>("title");
        QTest::addColumn<MessageKind>("kind");
        QTest::addColumn<QString>("expectedTitle");
        QTest::addColumn<Buttons>("buttons");

        // An empty title is replaced by the display name in expectedTitle. Confirmation takes no
        // title at all and records YesNo buttons.
        QTest::newRow("information") << 0 << "" << MessageKind::Information << "Torva" << Buttons::Ok;
        QTest::newRow("warning titled") << 1 << "Atenção" << MessageKind::Warning << "Atenção" << Buttons::Ok;
        QTest::newRow("error") << 2 << "" << MessageKind::Error << "Torva" << Buttons::Ok;
        QTest::newRow("confirmation") << 3 << "" << MessageKind::Confirmation << "Torva" << Buttons::YesNo;
        QTest::newRow("any box") << 4 << "Atenção" << MessageKind::Warning << "Atenção"
                                 << Buttons::YesNoCancel;
    }

    void recordsKindTitleTextAndButtons() {
        QFETCH(int, call);
        QFETCH(QString, title);
        QFETCH(MessageKind, kind);
        QFETCH(QString, expectedTitle);
        QFETCH(Buttons, buttons);

        // The presenter is in effect for the rest of this scope. The queued Yes gives the question
        // rows an answer, and the OK-only rows leave it unused.
        ui::ScriptedPresenter messages;
        messages.answer(Button::Yes);
        const QString text = "Informe o código do material!";
        // call picks which Messages entry point runs; the default branch covers the general show
        // with its own button set.
        switch (call) {
        case 0:
            Messages::information(text, title);
            break;
        case 1:
            Messages::warning(text, title);
            break;
        case 2:
            Messages::error(text, title);
            break;
        case 3:
            Messages::confirmation(text);
            break;
        default:
            Messages::show(MessageKind::Warning, text, Buttons::YesNoCancel, title);
        }
        // Exactly one record shows that each entry point makes a single presenter call.
        QCOMPARE(messages.records().size(), 1);
        const ui::MessageCall recorded = messages.last();
        QCOMPARE(recorded.kind, kind);
        QCOMPARE(recorded.title, expectedTitle);
        QCOMPARE(recorded.text, text);
        QCOMPARE(recorded.buttons, buttons);
    }

    void answersQuestionsFromTheScriptInOrder() {
        ui::ScriptedPresenter messages;
        messages.answer(Button::Yes);
        messages.answer(Button::Cancel);
        // A box with only OK does not use the script.
        QCOMPARE(Messages::information("Registro gravado"), Button::Ok);
        // Answers are used in queue order: Yes goes to the first question and Cancel to the
        // second, even though the second offers three buttons.
        QCOMPARE(Messages::confirmation("Confirma a exclusão?"), Button::Yes);
        QCOMPARE(Messages::confirmation("Salvar?", Buttons::YesNoCancel), Button::Cancel);
        // Both the answer queue and the unanswered list end empty, so every question found a
        // scripted answer.
        QCOMPARE(messages.pendingAnswers(), 0);
        QVERIFY(messages.unanswered().isEmpty());
    }

    void unscriptedQuestionGetsTheNegativeAnswer() {
        ui::ScriptedPresenter messages;
        // With nothing queued, each question takes its negative choice: No for YesNo, Cancel for
        // OkCancel and nullopt for an input box. The unanswered list keeps their texts in order,
        // the input box by its prompt rather than its title.
        QCOMPARE(Messages::confirmation("Confirma?"), Button::No);
        QCOMPARE(Messages::confirmation("Continua?", Buttons::OkCancel), Button::Cancel);
        QCOMPARE(Messages::input("Senha", "Informe"), std::nullopt);
        QCOMPARE(messages.unanswered(), (QStringList{"Confirma?", "Continua?", "Informe"}));
    }

    void inputBoxReturnsTextOrCancel() {
        ui::ScriptedPresenter messages;
        // Two input outcomes are queued, typed text then a cancel, and the next two input calls
        // use them in that order.
        messages.answerText("2024");
        messages.cancelInput();
        QCOMPARE(Messages::input("Ano", "Informe o ano", "2023"), std::optional<QString>("2024"));
        QCOMPARE(Messages::input("Ano", "Informe o ano", "2023"), std::nullopt);
        // last() is the second input call; it still records the title and the default text passed
        // third.
        QCOMPARE(messages.last().kind, MessageKind::Input);
        QCOMPARE(messages.last().title, QString("Ano"));
        QCOMPARE(messages.last().defaultText, QString("2023"));
    }

    void beepIsRecorded() {
        ui::ScriptedPresenter messages;
        Messages::beep();
        QCOMPARE(messages.last().kind, MessageKind::Beep);
    }

    // Presenters stack: the innermost one in scope receives the calls, and leaving its scope hands
    // them back to the one before, until none is left.
    void presentersNestAndRestore() {
        QCOMPARE(Messages::presenter(), nullptr);
        {
            ui::ScriptedPresenter outer;
            {
                ui::ScriptedPresenter inner;
                Messages::information("inner");
                QCOMPARE(inner.texts(), QStringList{"inner"});
            }
            Messages::information("outer");
            QCOMPARE(outer.texts(), QStringList{"outer"});
        }
        QCOMPARE(Messages::presenter(), nullptr);
    }

    // Without a scripted presenter the real boxes open through the modal runner.
    void realBoxShowsExactTextAndReturnsTheButtonPressed() {
        QString seenTitle, seenText;
        // The hook gets the real box once it is shown. Clicking No closes it and gives the result
        // the call returns.
        ui::ModalRunner::ScopedHook hook([&](QWidget* window) {
            auto* box = qobject_cast<QMessageBox*>(window);
            QVERIFY(box);
            seenTitle = box->windowTitle();
            seenText = box->text();
            box->button(QMessageBox::No)->click();
        });
        QCOMPARE(Messages::confirmation("Confirma a exclusão?", Buttons::YesNoCancel), Button::No);
        // No title was passed, so the real box also shows the display name.
        QCOMPARE(seenTitle, QString("Torva"));
        QCOMPARE(seenText, QString("Confirma a exclusão?"));
    }

    // Lines a message separates with carriage returns show as lines.
    void realBoxShowsCarriageReturnsAsLineBreaks() {
        QString seenText;
        ui::ModalRunner::ScopedHook hook([&](QWidget* window) {
            seenText = qobject_cast<QMessageBox*>(window)->text();
            // Closing without pressing a button still ends the call; only the text is checked
            // here.
            window->close();
        });
        Messages::warning("Atenção!\rOrdem não Informada!\r\nInforme a ordem.", "Atenção");
        // A lone \r and a \r\n pair each become a single \n.
        QCOMPARE(seenText, QString("Atenção!\nOrdem não Informada!\nInforme a ordem."));
    }

    void realInputBoxReturnsTypedTextOrNothing() {
        bool accept = true;
        // The hook types 2025 over the default 2023 each time. Accepting returns the typed text,
        // and rejecting returns nothing despite the edit.
        ui::ModalRunner::ScopedHook hook([&](QWidget* window) {
            auto* dialog = qobject_cast<QInputDialog*>(window);
            QVERIFY(dialog);
            QCOMPARE(dialog->labelText(), QString("Informe o ano"));
            QCOMPARE(dialog->textValue(), QString("2023"));
            dialog->setTextValue("2025");
            accept ? dialog->accept() : dialog->reject();
        });
        QCOMPARE(Messages::input("Ano", "Informe o ano", "2023"), std::optional<QString>("2025"));
        // The hook reads accept at each call, so switching it here makes the second box reject.
        accept = false;
        QCOMPARE(Messages::input("Ano", "Informe o ano", "2023"), std::nullopt);
    }
};

QTEST_MAIN(tst_Messages)
#include "tst_Messages.moc"
