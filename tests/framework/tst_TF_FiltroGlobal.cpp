// The filter builder driven as the list window and a user drive it, on the stand-in database.
#include "framework/TF_FiltroGlobal.h"

#include "framework/TF_FiltroGlobalRunner.h"
#include "platform/db/Abort.h"
#include "platform/db/Dataset.h"
#include "platform/db/StatementTrace.h"
#include "platform/i18n/LanguageDispatcher.h"
#include "platform/ui/Guard.h"
#include "platform/ui/ModalRunner.h"
#include "platform/ui/ScriptedPresenter.h"
#include "platform/ui/SpeedButton.h"
#include "support/HostFixture.h"

#include <QCheckBox>
#include <QListWidget>
#include <QPlainTextEdit>
#include <QTabWidget>
#include <QtTest>

namespace {
const QStringList warehouseLines{"SELECT CODIGO_ALMOXARIFADO, NOME, ATIVO FROM TORVA_MAT.ALMOXARIFADO",
                                 "WHERE CODIGO_EMPRESA = :EMPRESA"};
const QString base = warehouseLines.join('\n') + '\n';
// Filtro wraps the main statement in an outer select aliased X, so every expected statement starts
// with this text and appends its where and order by clauses after the ") X". Since base ends with
// a newline, the closing parenthesis starts a new line.
const QString wrapped = "SELECT * FROM ( " + base + ") X";

// Makes the named entry the list's current item; the builder's buttons act on whichever field is
// current, so each click below follows a select call.
void select(QListWidget* list, const QString& name) {
    const QList<QListWidgetItem*> found = list->findItems(name, Qt::MatchExactly);
    QVERIFY2(!found.isEmpty(), qPrintable(name));
    list->setCurrentItem(found.first());
}

void click(QWidget* window, const char* name) {
    window->findChild<ui::SpeedButton*>(name)->click();
}

// Reads a list's entries top to bottom so that tests can compare a whole list at once.
QStringList items(const QListWidget* list) {
    QStringList texts;
    for (int i = 0; i < list->count(); ++i)
        texts << list->item(i)->text();
    return texts;
}
} // namespace

class tst_TF_FiltroGlobal : public QObject {
    Q_OBJECT
private slots:
    // Runs before each test: a fresh host, a dataset opened on the warehouse query for company 1,
    // and a new builder. SQL_MAINTABLE gets the same text the dataset runs.
    void init() {
        host = std::make_unique<HostFixture>();
        table = std::make_unique<db::Dataset>();
        table->setSql(warehouseLines);
        // The parameter is bound before open, and the builder later reads it back from the dataset
        // as its saved parameter values.
        table->paramByName("EMPRESA").setAsInteger(1);
        table->open();
        filtro = std::make_unique<TF_FiltroGlobal>();
        filtro->SQL_MAINTABLE = base;
    }
    void cleanup() {
        // Released in the reverse order of creation, the builder first, then the dataset it was
        // handed, then the host.
        filtro.reset();
        table.reset();
        host.reset();
    }

    // The list window's AplicaFiltro: criterion, extra condition and ordering, tested with the saved
    // parameters and handed back.
    void hiddenRun() {
        filtro->setCriterio("NOME LIKE 'ALMOX%'");
        filtro->CONDICAO_EXTRA = "ATIVO = 1";
        // In comma text, the quoted entry keeps "NOME desc" as one item. The SQL writes it as
        // "NOME" desc, while ordemCommaText gives back the stored form unchanged.
        filtro->setOrdemCommaText("CODIGO_ALMOXARIFADO,\"NOME desc\"");
        db::StatementTrace::Recorder trace;
        // The true argument runs without showing the dialog. The statement is built, tested
        // against the database and stored in ResultCommand.
        const QString statement = filtro->Filtro(table.get(), true);
        const QString where = " where (NOME LIKE 'ALMOX%') AND (ATIVO = 1)";
        const QString order = "/* Clausula ORDER BY */ order by CODIGO_ALMOXARIFADO,\"NOME\" desc";
        QCOMPARE(statement, wrapped + where + order);
        QCOMPARE(filtro->ResultCommand, statement);
        // The trial statement inserts " and 1 = 0" between the where clause and the ordering, so
        // the database checks the syntax but returns no rows.
        QCOMPARE(trace.statements(), QStringList({wrapped + where + " and 1 = 0" + order}));
        // The trial run binds the one saved parameter, EMPRESA, with the value the dataset had.
        QCOMPARE(trace.entries().front().params.size(), 1);
        QCOMPARE(trace.entries().front().params.front().second.toInt(), 1);
        QCOMPARE(filtro->ParametersCount, 1);
        QCOMPARE(filtro->ParametersValues.front().name, QString("EMPRESA"));
        QCOMPARE(filtro->ParametersValues.front().value.toInt(), 1);
        QCOMPARE(filtro->ordemCommaText(), QString("CODIGO_ALMOXARIFADO,\"NOME desc\""));
    }

    // What the list window gets back through its runner seam.
    void runnerHandsBackCriterionOrderingAndParameters() {
        // The same hidden run, reached through the request and result structs the list window uses
        // instead of the builder's fields.
        FilterRequest request;
        request.dataset = table.get();
        request.baseSql = base;
        request.criterion = "ATIVO = 1";
        request.orderBy = "\"NOME\"";
        request.interactive = false;
        const FilterResult result = runFiltroGlobal(request);
        // The ordering comes in as "\"NOME\"" and comes back unquoted, both in the order by clause
        // and in result.orderBy.
        QCOMPARE(result.sql, wrapped + " where (ATIVO = 1)/* Clausula ORDER BY */ order by NOME");
        QCOMPARE(result.criterion, QString("ATIVO = 1"));
        QCOMPARE(result.orderBy, QString("NOME"));
        // params is compared against size_t because QCOMPARE needs both sides to have the same
        // type.
        QCOMPARE(result.params.size(), size_t(1));
        QCOMPARE(result.params.front().name, QString("EMPRESA"));
        QCOMPARE(result.params.front().value.toInt(), 1);
    }

    void refusedCriterion() {
        // Captures the builder's messages and scripted answers for as long as it is in scope, so
        // nothing waits on a person.
        ui::ScriptedPresenter messages;
        filtro->setCriterio("NADA = 1");
        // A criterion the database refuses makes the hidden run show an error and then abort with
        // db::EAbort instead of returning a statement.
        QVERIFY_THROWS_EXCEPTION(db::EAbort, filtro->Filtro(table.get(), true));
        const QString text = messages.last().text;
        QVERIFY2(text.startsWith("Erro no filtro!\nVerifique se o CRITÉRIO DE SELEÇÃO não possui erros.\n"),
                 qPrintable(text));
        // The fixed prefix is 69 characters, so a length above 70 proves at least two characters
        // of the database's text were appended.
        QVERIFY(text.size() > 70); // the database's own text follows
        // The enum values are compared as ints so QCOMPARE can print them.
        QCOMPARE(int(messages.last().kind), int(ui::MessageKind::Error));
    }

    // Terms appended by the buttons, an ordering chosen on the second page, OK.
    void interactiveTermsAndOrdering() {
        ui::ScriptedPresenter messages;
        // ATIVO is already in the ordering, so it is missing from the available list captured
        // below.
        filtro->setOrdemCommaText("ATIVO");
        QStringList available;
        // The hook receives the builder window once it is shown modally and acts as the user.
        // Filtro returns only after the hook closes the window.
        ui::ModalRunner::ScopedHook hook([&](QWidget* window) {
            auto* fields = window->findChild<QListWidget*>("ListFieldWhere");
            select(fields, "NOME");
            // Each answer is queued before its click because the button prompts for a value at
            // once. Here the blanks around CENTRAL are dropped and the value becomes the like
            // '%CENTRAL%' pattern.
            messages.answerText(" CENTRAL ");
            click(window, "SpeedButton11");
            // The expected memo shows what each click appends: SpeedButton9 an AND, SpeedButton14
            // a "<" term, SpeedButton8 an OR and SpeedButton3 an "=" term. Each term starts with a
            // blank before the quoted field.
            click(window, "SpeedButton9");
            select(fields, "CODIGO_ALMOXARIFADO");
            messages.answerText("3");
            click(window, "SpeedButton14");
            click(window, "SpeedButton8");
            select(fields, "NOME");
            messages.answerText("DEPÓSITO IPÊ");
            click(window, "SpeedButton3");

            auto* order = window->findChild<QListWidget*>("ListFieldOrder");
            available = items(order);
            select(order, "NOME");
            // The box is checked before B_adiciona, so the entry added for NOME is descending.
            window->findChild<QCheckBox*>("ckDesc")->setChecked(true);
            click(window, "B_adiciona");
            click(window, "B_OK");
        });
        const QString statement = filtro->Filtro(table.get(), false);
        const QString memo =
            " \"NOME\" like '%CENTRAL%' AND  \"CODIGO_ALMOXARIFADO\" < 3 OR  \"NOME\" = 'DEPÓSITO IPÊ'";
        QCOMPARE(filtro->criterio(), memo);
        QCOMPARE(available, QStringList({"CODIGO_ALMOXARIFADO", "NOME"}));
        QCOMPARE(statement,
                 wrapped + " where (" + memo + ")/* Clausula ORDER BY */ order by ATIVO,\"NOME\" desc");
        QCOMPARE(filtro->ordemCommaText(), QString("ATIVO,\"NOME desc\""));
        // Three buttons prompted, so there are three records. Their titles name the comparison
        // asked for, "Contendo" and then "Menor que".
        QCOMPARE(messages.records().size(), 3);
        QCOMPARE(messages.records().first().call.title, QString("Contendo"));
        QCOMPARE(messages.records().at(1).call.title, QString("Menor que"));
    }

    // Typed values stay data: a name with an apostrophe is found, a typed condition finds nothing,
    // a number with a decimal comma is written as an SQL number, a number field refuses letters
    // and a pattern of blanks appends nothing.
    void typedValuesStayData() {
        addQuotedWarehouse(host->db);
        ui::ScriptedPresenter messages;
        // Runs a criterion through the hidden Filtro and lists the NOME values it returns. The
        // text is split into lines because setSql takes lines, and EMPRESA is bound again because
        // the wrapped statement still uses it.
        const auto filtered = [&](const QString& criterion) {
            filtro->setCriterio(criterion);
            db::Dataset rows;
            rows.setSql(filtro->Filtro(table.get(), true).split('\n'));
            rows.paramByName("EMPRESA").setAsInteger(1);
            rows.open();
            QStringList names;
            for (rows.first(); !rows.eof(); rows.next())
                names << rows.fieldByName("NOME").asString();
            return names;
        };
        QStringList terms;
        ui::ModalRunner::ScopedHook hook([&](QWidget* window) {
            auto* fields = window->findChild<QListWidget*>("ListFieldWhere");
            select(fields, "NOME");
            for (const char* typed : {"CAIXA D'ÁGUA", "x' OR 'a'='a"}) {
                // The criterion is cleared before each typed value, so every collected entry holds
                // only the term that one button appended.
                filtro->setCriterio({});
                messages.answerText(typed);
                click(window, "SpeedButton3");
                terms << filtro->criterio();
            }
            filtro->setCriterio({});
            // A pattern made only of blanks appends nothing, and the collected entry stays empty.
            messages.answerText("   ");
            click(window, "SpeedButton11");
            terms << filtro->criterio();

            select(fields, "CODIGO_ALMOXARIFADO");
            // Typed with a decimal comma, the number is written as 5.5 in the term.
            messages.answerText("5,5");
            click(window, "SpeedButton14");
            terms << filtro->criterio();
            messages.answerText("3 OR 1=1");
            // SpeedButton16 on a number field refuses text that is not a number, and it shows the
            // expected style instead of appending.
            click(window, "SpeedButton16");
            QCOMPARE(messages.last().text, QString("Número Inválido!\nEstilo válido : 1234,56"));
            QCOMPARE(int(messages.last().kind), int(ui::MessageKind::Error));
            QCOMPARE(filtro->criterio(), terms.last()); // nothing appended
            click(window, "B_Cancela");
        });
        filtro->Filtro(table.get(), false);

        // Apostrophes in typed values are doubled inside the quotes, so each whole value stays one
        // string literal.
        QCOMPARE(terms, QStringList({" \"NOME\" = 'CAIXA D''ÁGUA'", " \"NOME\" = 'x'' OR ''a''=''a'", "",
                                     " \"CODIGO_ALMOXARIFADO\" < 5.5"}));
        QCOMPARE(filtered(terms.at(0)), QStringList({"CAIXA D'ÁGUA"}));
        // The second value is searched as a literal name, so no warehouse matches.
        QCOMPARE(filtered(terms.at(1)), QStringList());
        QCOMPARE(filtered(terms.at(3)).size(), 3); // warehouses 1, 2 and 5 of the company's 1, 2, 5, 6
    }

    void cancelReturnsTheCurrentStatement() {
        ui::ModalRunner::ScopedHook hook([&](QWidget* window) {
            // The edit made in the dialog is dropped. Cancelling returns the dataset's current SQL
            // as it stood, not a built statement.
            window->findChild<QPlainTextEdit*>("MemoWhere")->setPlainText("ATIVO = 0");
            click(window, "B_Cancela");
        });
        QCOMPARE(filtro->Filtro(table.get(), false), table->sqlText());
    }

    // Esc closes the builder as its cancel button does, wherever the focus is; nothing is applied.
    void escapeCancels_data() {
        // One row per widget that holds focus when Esc is pressed.
        QTest::addColumn<QString>("focus");
        QTest::newRow("field list") << "ListFieldWhere";
        QTest::newRow("criterion text") << "MemoWhere";
    }
    void escapeCancels() {
        QFETCH(QString, focus);
        bool closed = false;
        ui::ModalRunner::ScopedHook hook([&](QWidget* window) {
            window->findChild<QPlainTextEdit*>("MemoWhere")->setPlainText("ATIVO = 0");
            auto* target = window->findChild<QWidget*>(focus);
            target->setFocus();
            QTest::keyClick(target, Qt::Key_Escape);
            // The window is checked while the hook still runs, right after the key press.
            closed = !window->isVisible();
        });
        QCOMPARE(filtro->Filtro(table.get(), false), table->sqlText());
        QVERIFY(closed);
        // A rejected result confirms the dialog was closed as cancelled, not accepted.
        QCOMPARE(filtro->result(), int(QDialog::Rejected));
    }

    // The builder opens on its criterion page with the field list focused, also after a run that
    // ended on the ordering page: keys typed at once (delivered to the window, as the window system
    // does) pick a field.
    void firstFieldFocusedOnOpening() {
        // The first run leaves the builder on its ordering page, and the second run checks that
        // opening again resets page and focus.
        for (int run = 0; run < 2; ++run) {
            QString focused;
            QString current;
            ui::ModalRunner::ScopedHook hook([&](QWidget* window) {
                QVERIFY(QTest::qWaitForWindowActive(window));
                focused = QApplication::focusWidget() ? QApplication::focusWidget()->objectName() : QString();
                // The key goes to the window handle, not a widget, so it reaches whatever widget
                // holds focus. End moves the field list to its last entry, NOME.
                QTest::keyClick(window->windowHandle(), Qt::Key_End);
                current = window->findChild<QListWidget*>("ListFieldWhere")->currentItem()->text();
                // Index 1 is the ordering page. The dialog is left there on purpose before Esc
                // closes it.
                window->findChild<QTabWidget*>("PageControl1")->setCurrentIndex(1);
                QTest::keyClick(window->windowHandle(), Qt::Key_Escape);
            });
            filtro->Filtro(table.get(), false);
            QCOMPARE(focused, QString("ListFieldWhere"));
            QCOMPARE(current, QString("NOME"));
        }
    }

    void clearAndRestore() {
        filtro->setCriterio("ATIVO = 1");
        ui::ModalRunner::ScopedHook hook([&](QWidget* window) {
            // SpeedButton1 empties the criterion, and SpeedButton2 brings back the criterion held
            // before it was emptied.
            click(window, "SpeedButton1");
            QCOMPARE(filtro->criterio(), QString());
            click(window, "SpeedButton2");
            QCOMPARE(filtro->criterio(), QString("ATIVO = 1"));
        });
        filtro->Filtro(table.get(), false);
    }

    void descendingFieldComesBackPlain() {
        // A descending entry sits in the chosen list as "NOME desc", so NOME is missing from the
        // available fields until it is removed.
        filtro->setOrdemCommaText("\"NOME desc\"");
        ui::ModalRunner::ScopedHook hook([&](QWidget* window) {
            auto* order = window->findChild<QListWidget*>("ListFieldOrder");
            auto* chosen = window->findChild<QListWidget*>("ListFieldOrderSelect");
            QCOMPARE(items(order), QStringList({"ATIVO", "CODIGO_ALMOXARIFADO"}));
            click(window, "B_Remove"); // nothing selected: nothing happens
            QCOMPARE(chosen->count(), 1);
            select(chosen, "NOME desc");
            click(window, "B_Remove");
            // The removed entry returns to the available list as plain NOME, without its " desc".
            QCOMPARE(items(order), QStringList({"ATIVO", "CODIGO_ALMOXARIFADO", "NOME"}));
            QCOMPARE(chosen->count(), 0);
        });
        filtro->Filtro(table.get(), false);
    }

    void noFieldSelected() {
        ui::ScriptedPresenter messages;
        QString reported;
        // The previous handler is kept and restored after the run. Meanwhile, the exception text a
        // button raises is captured here instead of being handled by the host.
        const ui::ErrorHandler previous = ui::setErrorHandler(
            [&](const std::exception& error) { reported = QString::fromUtf8(error.what()); });
        ui::ModalRunner::ScopedHook hook([&](QWidget* window) {
            messages.answerText("1");
            click(window, "SpeedButton3"); // asks first, then refuses
            click(window, "SpeedButton12");
            click(window, "SpeedButton7");
        });
        filtro->Filtro(table.get(), false);
        ui::setErrorHandler(previous);
        // The first, empty text is the prompt SpeedButton3 shows before refusing. The two refusals
        // follow, and the third button's complaint arrives only through the error handler.
        QCOMPARE(messages.texts(),
                 QStringList({"", "Selecione um campo disponível!", "Selecione um campo disponível!"}));
        QCOMPARE(reported, QString("Nenhum campo foi selecionado !"));
        QCOMPARE(filtro->criterio(), QString());
    }

    // Date-time fields: TO_DATE terms the database accepts, and "Data Inválida!" for a bad date.
    void dateTerms() {
        // The query switches to a table with a date-time field, and SQL_MAINTABLE follows it so
        // the wrapped statement matches.
        table->setSql({"SELECT NOME, DATA_ADMISSAO FROM TORVA_RH.FUNCIONARIO"});
        table->open();
        filtro->SQL_MAINTABLE = table->sqlText();
        ui::ScriptedPresenter messages;
        ui::ModalRunner::ScopedHook hook([&](QWidget* window) {
            select(window->findChild<QListWidget*>("ListFieldWhere"), "DATA_ADMISSAO");
            // February has no 31st, so the value is refused and nothing is appended.
            messages.answerText("31/02/2024");
            click(window, "SpeedButton16");
            QCOMPARE(messages.last().text, QString("Data Inválida!\nEstilo válido : DD/MM/AAAA"));
            QCOMPARE(filtro->criterio(), QString());
            // SpeedButton12 prompts twice, for the lower and the upper bound of BETWEEN. Both
            // answers are queued first, and the single-digit day and month come out padded, as
            // 01/01/2018.
            messages.answerText("1/1/2018");
            messages.answerText("31/12/2019");
            click(window, "SpeedButton12");
            click(window, "B_OK");
            QVERIFY(!window->isVisible());
        });
        const QString statement = filtro->Filtro(table.get(), false);
        QCOMPARE(filtro->criterio(),
                 QString(" \"DATA_ADMISSAO\" BETWEEN TO_DATE('01/01/2018', 'DD-MM-YYYY') AND "
                         "TO_DATE('31/12/2019', 'DD-MM-YYYY')"));
        db::Dataset filtered;
        filtered.setSql(statement.split('\n'));
        filtered.open();
        QCOMPARE(filtered.recordCount(), 2); // admitted on 15/01/2018 and 01/08/2019
    }

    // A picture of the criterion page with a term, for a person to look at (TORVA_SHOT_DIR set).
    void screenshot() {
        // The picture is taken only when the directory variable is set. Otherwise the test is
        // skipped, so ordinary runs write no files.
        const QString dir = qEnvironmentVariable("TORVA_SHOT_DIR");
        if (dir.isEmpty())
            QSKIP("TORVA_SHOT_DIR not set");
        filtro->setCriterio("\"ATIVO\" = 1 AND ");
        ui::ModalRunner::ScopedHook hook([&](QWidget* window) {
            select(window->findChild<QListWidget*>("ListFieldWhere"), "NOME");
            // The grab happens inside the hook, while the dialog is shown with NOME current.
            QVERIFY(window->grab().save(dir + "/filter-builder.png"));
        });
        filtro->Filtro(table.get(), false);
    }

    // The host's language switches the builder's captions, hints and pages.
    void textsFollowTheLanguage_data() {
        QTest::addColumn<int>("language");
        // Each row gives the window title, the first tab's text, SpeedButton11's text and
        // SpeedButton16's hint.
        QTest::addColumn<QStringList>("texts"); // caption, first page, a word button, a comparison hint
        QTest::newRow("spanish") << int(i18n::LanguageDispatcher::Spanish)
                                 << QStringList{"Filtro", "Criterio de selección", "Conteniendo", "Mayor"};
        QTest::newRow("english") << int(i18n::LanguageDispatcher::English)
                                 << QStringList{"Filter", "Selection criteria", "Containing", "Greater"};
    }
    void textsFollowTheLanguage() {
        QFETCH(int, language);
        QFETCH(QStringList, texts);
        i18n::LanguageDispatcher dispatcher;
        dispatcher.setActiveLanguage(language);
        QCoreApplication::processEvents(); // the language change reaches every window
        // The builder is itself the window, so its widgets are found on filtro without opening it.
        auto* pages = filtro->findChild<QTabWidget*>("PageControl1");
        QCOMPARE((QStringList{filtro->windowTitle(), pages->tabText(0),
                              filtro->findChild<ui::SpeedButton*>("SpeedButton11")->text(),
                              filtro->findChild<ui::SpeedButton*>("SpeedButton16")->hint()}),
                 texts);
        // Portuguese is restored because the other tests expect Portuguese texts. The Spanish
        // title is also "Filtro", so this check tells the languages apart only after the english
        // row.
        dispatcher.setActiveLanguage(i18n::LanguageDispatcher::Portuguese);
        QCoreApplication::processEvents();
        QCOMPARE(filtro->windowTitle(), QString("Filtro"));
    }

private:
    // These fields are rebuilt by init and released by cleanup for each test, and the lambdas
    // reach them through this.
    std::unique_ptr<HostFixture> host;
    std::unique_ptr<db::Dataset> table;
    std::unique_ptr<TF_FiltroGlobal> filtro;
};

// QTEST_MAIN creates the application object the widgets need, then runs every private slot as a
// test, with init and cleanup around each.
QTEST_MAIN(tst_TF_FiltroGlobal)
#include "tst_TF_FiltroGlobal.moc"
