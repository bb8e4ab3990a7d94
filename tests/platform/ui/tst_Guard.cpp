/*
 * Tests ui::guarded, which runs a callable and routes any exception from it, along with
 * setErrorHandler, handleError and connectGuarded. A db::Abort stays silent, a db::ConversionError
 * shows its refusal in an error box, and another error goes to the installed handler or, without
 * one, to a default error box titled with the application's display name. A handler that itself
 * throws has its message shown, and an abort thrown by a handler stays silent. ScriptedPresenter
 * records the message boxes instead of showing them, and init and cleanup clear the global handler
 * around each test.
 */
#include "platform/db/Abort.h"
#include "platform/db/ConversionError.h"
#include "platform/ui/Guard.h"
#include "platform/ui/ScriptedPresenter.h"

#include <QPushButton>
#include <QtTest>

#include <stdexcept>

namespace {

// Gives connectGuarded member functions to connect: one counts clicks, the other throws.
struct Receiver : QObject {
    int clicks = 0;
    void B_NovoClick() { ++clicks; }
    void B_FalhaClick() { throw std::runtime_error("ORA-00942: table or view does not exist"); }
};

} // namespace

class tst_Guard : public QObject {
    Q_OBJECT
private slots:
    // The handler is global; clearing it before and after each test keeps a handler that captures
    // one test's locals from reaching another test.
    void init() { ui::setErrorHandler({}); }
    void cleanup() { ui::setErrorHandler({}); }

    void routesExceptions_data() {
        QTest::addColumn<int>("thrown"); // 0 none, 1 silent abort, 2 runtime error
        QTest::addColumn<bool>("handlerInstalled");
        QTest::addColumn<QStringList>("handled");
        QTest::addColumn<QStringList>("boxes");
        QTest::addColumn<bool>("finished");

        QTest::newRow("no exception") << 0 << true << QStringList() << QStringList() << true;
        QTest::newRow("abort, handler installed") << 1 << true << QStringList() << QStringList() << false;
        QTest::newRow("abort, default handling") << 1 << false << QStringList() << QStringList() << false;
        QTest::newRow("error to the handler") << 2 << true << QStringList{"falhou"} << QStringList() << false;
        QTest::newRow("error, default box") << 2 << false << QStringList() << QStringList{"falhou"} << false;
    }

    // A value a grid cell could not take shows the refusal in an error box, not the error report.
    void unreadableValueShowsTheRefusal() {
        ui::ScriptedPresenter messages;
        QStringList seen;
        ui::setErrorHandler([&](const std::exception& e) { seen << QString::fromUtf8(e.what()); });
        // guarded returns false, the handler sees nothing, and the box text is built from the
        // value and the field name.
        QVERIFY(!ui::guarded([] { throw db::ConversionError("1.5", db::FieldType::Float, "QUANTIDADE"); }));
        QCOMPARE(seen, QStringList());
        QCOMPARE(messages.texts(), QStringList{"'1.5' não é um número válido para QUANTIDADE."});
    }

    void routesExceptions() {
        QFETCH(int, thrown);
        QFETCH(bool, handlerInstalled);
        QFETCH(QStringList, handled);
        QFETCH(QStringList, boxes);
        QFETCH(bool, finished);

        ui::ScriptedPresenter messages;
        QStringList seen;
        if (handlerInstalled)
            ui::setErrorHandler([&](const std::exception& e) { seen << QString::fromUtf8(e.what()); });

        // guarded returns true only when the callable runs to its end without throwing.
        const bool result = ui::guarded([thrown] {
            if (thrown == 1)
                db::Abort();
            if (thrown == 2)
                throw std::runtime_error("falhou");
        });

        QCOMPARE(result, finished);
        QCOMPARE(seen, handled);
        QCOMPARE(messages.texts(), boxes);
        // Every box recorded, whatever the case, is of the Error kind.
        for (const auto& record : messages.records())
            QCOMPARE(record.call.kind, ui::MessageKind::Error);
    }

    void defaultBoxCarriesApplicationTitle() {
        // The default box takes its title from the application display name.
        QGuiApplication::setApplicationDisplayName("Torva");
        ui::ScriptedPresenter messages;
        ui::guarded([] { throw std::runtime_error("falhou"); });
        QCOMPARE(messages.last().title, QString("Torva"));
    }

    void failingHandlerIsShownNotThrown() {
        ui::ScriptedPresenter messages;
        // The handler's own exception is shown in a box instead of escaping guarded.
        ui::setErrorHandler([](const std::exception&) { throw std::runtime_error("connection lost"); });
        ui::guarded([] { throw std::runtime_error("falhou"); });
        QCOMPARE(messages.texts(), QStringList{"connection lost"});
    }

    void abortFromHandlerIsSilent() {
        ui::ScriptedPresenter messages;
        ui::setErrorHandler([](const std::exception&) { db::Abort(); });
        ui::guarded([] { throw std::runtime_error("falhou"); });
        QVERIFY(messages.records().isEmpty());
    }

    void handleErrorLetsAbortPass() {
        ui::ScriptedPresenter messages;
        int calls = 0;
        ui::setErrorHandler([&](const std::exception&) { ++calls; });
        // An EAbort passed straight to handleError never reaches the handler, so only the
        // runtime_error is counted.
        ui::handleError(db::EAbort());
        ui::handleError(std::runtime_error("x"));
        QCOMPARE(calls, 1);
    }

    void connectGuardedRunsMemberAndCallableHandlers() {
        ui::ScriptedPresenter messages;
        QStringList errors;
        ui::setErrorHandler([&](const std::exception& e) { errors << QString::fromUtf8(e.what()); });
        QPushButton novo, falha, checkable;
        Receiver receiver;
        // connectGuarded takes both member functions and callables; a callable receives the
        // signal's arguments, as the toggled lambda shows.
        ui::connectGuarded(&novo, &QPushButton::clicked, &receiver, &Receiver::B_NovoClick);
        ui::connectGuarded(&falha, &QPushButton::clicked, &receiver, &Receiver::B_FalhaClick);
        bool checkedSeen = false;
        ui::connectGuarded(&checkable, &QPushButton::toggled, &receiver,
                           [&](bool checked) { checkedSeen = checked; });

        novo.click();
        novo.click();
        falha.click();
        // Made checkable before the click so that the click toggles it and toggled carries true.
        checkable.setCheckable(true);
        checkable.click();

        QCOMPARE(receiver.clicks, 2);
        QCOMPARE(errors, QStringList{"ORA-00942: table or view does not exist"});
        QVERIFY(checkedSeen);
        // With a handler installed the exception from B_FalhaClick goes to it and no box appears.
        QVERIFY(messages.records().isEmpty());
    }
};

QTEST_MAIN(tst_Guard)
#include "tst_Guard.moc"
