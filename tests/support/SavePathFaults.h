#pragma once
// Fault injection over the save and delete paths: each path runs once per statement its save sends
// (starting and committing the transaction included), with that statement failing. After every
// failure nothing of the change is in the database, the dataset is back in the state the user left
// it in with the user's values (browse after a failed delete), the window is still open, and the
// error reached the application-wide handler. A save with no fault then stores the change.
//
// A path is a small SavePath class; a test lists its paths as rows of a data function and calls
// checkSavePathFaults() with the row's factory (see docs/ARCHITECTURE.md).

#include "platform/db/Dataset.h"
#include "platform/ui/Guard.h"
#include "platform/ui/ScriptedPresenter.h"
#include "support/HostFixture.h"

#include <QPointer>
#include <QSqlQuery>
#include <QSqlRecord>
#include <QTest>

#include <functional>
#include <memory>

class SavePath {
public:
    virtual ~SavePath() = default;
    /// Opens the path's window on its record, types the user's values and calls atSave where the
    /// user would save; closes the window afterwards (a path without a window calls atSave only).
    virtual void run(const std::function<void()>& atSave) = 0;
    /// Presses save (or deletes and answers the question) as the user does.
    virtual void save(ui::ScriptedPresenter& messages) = 0;
    /// The dataset the path changes.
    virtual db::Dataset& dataset() = 0;
    /// States the dataset may be back in after a failed save: insert or edit (a new record that
    /// reached the update log is edited from there), browse after a delete.
    virtual QList<db::Dataset::State> statesAfterFailure() const = 0;
    /// Field values the user typed (or the deleted row's), which a failed save must leave in place.
    virtual QVariantMap userValues() const = 0;
    /// The open window, nullptr for a path that shows none.
    virtual QWidget* window() const = 0;
    /// Tables whose rows the path changes: after a failure they are as before.
    virtual QStringList tables() const = 0;
    /// Statements the save sends after its commit (a list read again): the change is stored by
    /// then, so they are not failed.
    virtual int statementsAfterCommit() const { return 0; }
};

using SavePathFactory = std::function<std::unique_ptr<SavePath>(HostFixture&)>;
Q_DECLARE_METATYPE(SavePathFactory)

namespace savepath {

/// Every row of the tables, in a stable order, as text.
inline QStringList contents(const HostFixture& host, const QStringList& tables) {
    QStringList rows;
    for (const QString& table : tables) {
        QSqlQuery query(host.db);
        if (!query.exec(
                hostdb::forDatabase(host.db, QStringLiteral("SELECT * FROM %1 ORDER BY 1, 2").arg(table))))
            return {QStringLiteral("cannot read %1").arg(table)};
        while (query.next()) {
            QStringList values;
            for (int c = 0; c < query.record().count(); ++c)
                values << (query.isNull(c) ? QStringLiteral("~") : query.value(c).toString());
            rows << table + u':' + values.join(u'|');
        }
    }
    return rows;
}

/// Errors that reach the application-wide handler while it lives.
class ErrorLog {
public:
    ErrorLog() : previous_(ui::setErrorHandler([this](const std::exception& e) { texts << e.what(); })) {}
    ~ErrorLog() { ui::setErrorHandler(std::move(previous_)); }
    QStringList texts;

private:
    ui::ErrorHandler previous_;
};

} // namespace savepath

/// Runs the path without a fault to count its statements, then once per statement with that one
/// failing, then once more without a fault.
inline void checkSavePathFaults(const SavePathFactory& make) {
    long long statements = 0;
    int afterCommit = 0;
    {
        HostFixture host;
        ui::ScriptedPresenter messages;
        savepath::ErrorLog errors;
        auto path = make(host);
        path->run([&] {
            const long long before = host.session->statementsSent();
            path->save(messages);
            statements = host.session->statementsSent() - before;
        });
        afterCommit = path->statementsAfterCommit();
        QVERIFY2(errors.texts.isEmpty(), qPrintable(errors.texts.join('\n')));
    }
    QVERIFY(statements > afterCommit);
    for (long long failing = 1; failing <= statements - afterCommit; ++failing) {
        const QByteArray step =
            "statement " + QByteArray::number(failing) + " of " + QByteArray::number(statements);
        HostFixture host;
        ui::ScriptedPresenter messages;
        savepath::ErrorLog errors;
        auto path = make(host);
        const QStringList before = savepath::contents(host, path->tables());
        bool checked = false;
        path->run([&] {
            host.session->failStatement(int(failing));
            path->save(messages);
            host.session->failStatement(0);
            QVERIFY2(errors.texts.size() == 1 && errors.texts.front().contains("Injected fault"),
                     step + ": " + errors.texts.join('\n').toUtf8());
            QVERIFY2(!host.session->inTransaction(), step);
            QCOMPARE(savepath::contents(host, path->tables()), before);
            QVERIFY2(path->statesAfterFailure().contains(path->dataset().state()), step);
            const QVariantMap values = path->userValues();
            for (auto it = values.begin(); it != values.end(); ++it)
                QVERIFY2(path->dataset().fieldByName(it.key()).value() == it.value(),
                         step + ": " + it.key().toUtf8());
            if (path->window())
                QVERIFY2(path->window()->isVisible(), step);
            checked = true;
        });
        QVERIFY2(checked, step);
        if (QTest::currentTestFailed())
            return;
    }
    // And the same path saves when nothing fails.
    HostFixture host;
    ui::ScriptedPresenter messages;
    savepath::ErrorLog errors;
    auto path = make(host);
    const QStringList before = savepath::contents(host, path->tables());
    path->run([&] { path->save(messages); });
    QVERIFY2(errors.texts.isEmpty(), qPrintable(errors.texts.join('\n')));
    QVERIFY(savepath::contents(host, path->tables()) != before);
}
