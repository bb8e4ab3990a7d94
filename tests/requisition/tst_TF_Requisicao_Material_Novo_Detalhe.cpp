// The requisition window driven as a user drives it, over the stand-in database: the list's header
// dataset and company list built here, keys and clicks inside the modal hook, the lookup dialogs
// answered in the same hook, and what the database saw and stored.
#include "requisition/TF_Requisicao_Material_Novo_Detalhe.h"

#include "platform/db/Abort.h"
#include "platform/db/Dataset.h"
#include "platform/db/StatementTrace.h"
#include "platform/i18n/LanguageDispatcher.h"
#include "platform/ui/DBDateEdit.h"
#include "platform/ui/DBEdit.h"
#include "platform/ui/DBGrid.h"
#include "platform/ui/DBText.h"
#include "platform/ui/Guard.h"
#include "platform/ui/ModalRunner.h"
#include "platform/ui/ScriptedPresenter.h"
#include "platform/ui/SpeedButton.h"
#include "requisition/RequisitionRecords.h"
#include "search/TF_PesquisaGlobal.h"
#include "search/TF_PesquisaGlobal5.h"
#include "support/HostFixture.h"

#include <QSqlError>

#include <QAction>
#include <QApplication>
#include <QFrame>
#include <QSqlQuery>
#include <QtTest>

using namespace requisition;
namespace fx = hostdb::fixture;

namespace {

// Drives the requisition detail window through its modal hook and checks the result. start builds
// the host connection, the list's header dataset with its update statements, the company dataset
// and the two global lookup dialogs, then creates the window over those sources. change locates a
// requisition and calls AlteraRegistro, whose modal loop hands each new modal widget to hook: the
// window gets onWindow and every lookup dialog gets onLookup. The tests type, press keys and click
// inside onWindow, then check the header fields, the traced statements, the scripted messages and
// what the database stored. init and cleanup reset this shared state around every test function
// and data row, and cleanup fails the test when any exception reached the UI error handler.
constexpr auto kManual = 1;    // 2024/1: manual, one bearing (group 2, family 1)
constexpr auto kAutomatic = 2; // 2024/2: automatic

// The question the window asks when it is closed with unsaved header changes. Tests compare the
// presenter's recorded texts with it, so a change to the window's wording must be made here too.
const QString kQuestion = "Dados alterados. Deseja gravar o registro?";

// Focuses the edit and, for a line edit, selects its whole text first, so the typed keys replace
// the current value instead of being inserted at the cursor. Other widgets get the keys wherever
// their cursor is.
void type(QWidget* edit, const QString& text) {
    edit->setFocus();
    if (auto* line = qobject_cast<QLineEdit*>(edit))
        line->selectAll();
    QTest::keyClicks(edit, text);
}

// A key pressed in a control: the control takes the focus first, as a user's click gives it.
void key(QWidget* target, Qt::Key k, Qt::KeyboardModifiers modifiers = Qt::NoModifier) {
    // Sets the focus only when the target lacks it, so a control that already has the focus is not
    // focused again before the key arrives.
    if (!target->hasFocus())
        target->setFocus();
    QTest::keyClick(target, k, modifiers);
    // Delivers the events the key queued, such as focus changes and posted handlers, before the
    // caller checks the outcome.
    QCoreApplication::processEvents();
}

// Types a code into an edit and leaves it with Tab.
void typeAndLeave(ui::DBEdit* edit, const QString& text) {
    // The selected text is replaced, so typing "4" into a requester edit holding "1" leaves
    // exactly "4".
    type(edit, text);
    // Tab moves the focus on, so the edit's exit handling, such as the requester or movement type
    // lookup, has run before the caller reads the header.
    key(edit, Qt::Key_Tab);
}

// True when any traced statement begins with head; an empty list gives false.
bool statementStartsWith(const QStringList& statements, const QString& head) {
    return std::any_of(statements.begin(), statements.end(),
                       [&](const QString& s) { return s.startsWith(head); });
}

} // namespace

// Each test function starts from init, calls start with the user to impersonate, then usually
// change with its actions. cleanup frees everything in the reverse order of creation.
class TestRequisicaoDetalhe : public QObject {
    Q_OBJECT

    std::unique_ptr<HostFixture> host;
    // The list's header dataset the window edits. start opens it after giving its parameters, so
    // its first read already uses the situation flags and the company.
    std::unique_ptr<db::Dataset> Q_Requisicao;
    // Filled by configureRequisicao together with Q_Requisicao and kept as a member for the life
    // of the test.
    db::UpdateSql updates;
    std::unique_ptr<db::Dataset> Q_Empresa;
    // Handed to the window by address in RequisitionSources, so both sides read and write the same
    // flag. Tests set it to true before a show to open the requisition as new, and
    // novoStoresAndStartsANewRequisition checks that the window set it after Novo.
    bool novo = false;
    // Owned here and published through search::F_PesquisaGlobal and search::F_PesquisaGlobal5.
    // cleanup nulls those globals before freeing the dialogs, so the globals never point at a
    // freed dialog.
    std::unique_ptr<search::TF_PesquisaGlobal> pesquisa;
    std::unique_ptr<search::TF_PesquisaGlobal5> pesquisa5;
    std::unique_ptr<TF_Requisicao_Material_Novo_Detalhe> window;
    // Created in start. answer queues the button the next question gets, while texts and records
    // list every message shown, in order.
    std::unique_ptr<ui::ScriptedPresenter> messages;
    // Filled by the error handler that init installs. cleanup fails the test when it holds
    // anything.
    QStringList errors;
    // The answer the window's permiteAlterarRequisicao callback gives. init resets it to true
    // before every test function and data row.
    bool permite = true;

    // What the hook does with the requisition window and with each lookup dialog it opens.
    std::function<void()> onWindow;
    std::function<QVariant(search::LookupDialog*)> onLookup; // the row to choose, null to cancel
    // SQL text of every lookup dialog the hook saw, in order, cancelled ones included.
    QStringList lookupStatements;

    // The order matters here. The datasets are open and the global lookups published before the
    // window is built from RequisitionSources. The presenter is replaced last, and the default
    // user is JSILVA.
    void start(const QString& user = "JSILVA") {
        host = std::make_unique<HostFixture>(user);
        Q_Requisicao = std::make_unique<db::Dataset>();
        configureRequisicao(*Q_Requisicao, updates);
        // Both parameters and the company are given before open, so the list's first read already
        // uses them.
        Q_Requisicao->paramByName("ATENDIDA").setAsString("S");
        Q_Requisicao->paramByName("NAO_ATENDIDA").setAsString("S");
        Q_Requisicao->paramByName("CODIGO_EMPRESA").setAsFloat(fx::matriz);
        Q_Requisicao->open();
        Q_Empresa = std::make_unique<db::Dataset>();
        Q_Empresa->setSql(empresaSelectSql());
        Q_Empresa->open();
        // Reset because an earlier test function may have left it true.
        novo = false;
        pesquisa = std::make_unique<search::TF_PesquisaGlobal>();
        pesquisa5 = std::make_unique<search::TF_PesquisaGlobal5>();
        // Published before the window exists and cleared again in cleanup, ahead of freeing the
        // dialogs.
        search::F_PesquisaGlobal = pesquisa.get();
        search::F_PesquisaGlobal5 = pesquisa5.get();
        window = std::make_unique<TF_Requisicao_Material_Novo_Detalhe>(
            RequisitionSources{Q_Requisicao.get(), Q_Empresa.get(), &novo});
        // A callback rather than a copied value, so each show reads permite as it stands at that
        // moment. itemButtonsFollowPermissionAndSituation changes permite between two shows and
        // relies on this.
        window->permiteAlterarRequisicao = [this] { return permite; };
        messages = std::make_unique<ui::ScriptedPresenter>();
    }

    // Runs the hook: the requisition window gets onWindow, a lookup dialog onLookup.
    ui::ModalRunner::Hook hook() {
        // The ModalRunner calls this with each widget that becomes modal, both the requisition
        // window and every lookup dialog it opens.
        return [this](QWidget* w) {
            // onWindow runs inside the window's modal loop, so all it does happens while
            // AlteraRegistro or NovoRegistro is still on the stack. Returning without closing
            // would leave the loop running.
            if (w == window.get()) {
                if (onWindow)
                    onWindow();
                return;
            }
            // Any other widget must be a lookup dialog. QVERIFY fails the test and returns from
            // the lambda otherwise.
            auto* dialog = qobject_cast<search::LookupDialog*>(w);
            QVERIFY(dialog);
            // Recorded before answering, so even a cancelled lookup counts in lookupStatements.
            lookupStatements << dialog->Query->sqlText();
            // With no onLookup, or when it returns a null QVariant, the dialog is cancelled.
            const QVariant choice = onLookup ? onLookup(dialog) : QVariant();
            if (choice.isNull()) {
                dialog->B_CancelaClick();
                return;
            }
            // The choice is matched against the dialog query's first field. That is a name for the
            // requester search, a description for the movement type search, and an order code such
            // as 5001 for the order searches. A row that is not found fails the test instead of
            // confirming whatever row is current.
            QVERIFY(dialog->Query->locate(dialog->Query->field(0).fieldName(), choice));
            dialog->B_OKClick();
        };
    }

    // A toolbar button of the base window, found as tools find it.
    ui::SpeedButton* button(const char* name) { return window->findChild<ui::SpeedButton*>(name); }

    // Moves the list's cursor to the requisition by number. The window opens on the current row,
    // so change calls this first.
    void locate(int numero) { QVERIFY(Q_Requisicao->locate("NUMERO_REQUISICAO", numero)); }

    // Reads the current row of the list, which the window edits in place.
    QVariant header(const char* field) { return Q_Requisicao->fieldByName(field).value(); }
    QString headerText(const char* field) { return Q_Requisicao->fieldByName(field).asString(); }

    // Reads the first column of the first row straight from the database, not through the
    // datasets, after passing the SQL through hostdb::forDatabase. A failed query or no row gives
    // a null QVariant, and tests read that as nothing stored.
    QVariant stored(const QString& sql) {
        QSqlQuery q(host->db);
        if (!q.exec(hostdb::forDatabase(host->db, sql)) || !q.next())
            return QVariant();
        return q.value(0);
    }

    // Changes the database directly, and a failing statement fails the test with the statement and
    // the driver's error. Open datasets do not see the change until they are read again, which is
    // why tests call Q_Requisicao->reopen() afterwards.
    void exec(const QString& sql) {
        QSqlQuery q(host->db);
        QVERIFY2(q.exec(hostdb::forDatabase(host->db, sql)), qPrintable(sql + ": " + q.lastError().text()));
    }

    // Drops what the test left unsaved and closes the window, so that closing asks nothing.
    void closeWithoutSaving() {
        // The actions may already have closed the window, by a save, Escape or Sair, and then
        // there is nothing to do.
        if (!window->isVisible())
            return;
        // The pending edit and the cached updates are dropped first, so Sair finds no changed data
        // and shows no question that would need an answer.
        if (Q_Requisicao->isEditing())
            Q_Requisicao->cancel();
        Q_Requisicao->cancelUpdates();
        // Clicking Sair closes the window and ends its modal loop, which lets AlteraRegistro
        // return.
        button("B_Sair")->click();
    }

    // Opens the requisition to change it and runs the actions inside the window, then closes it.
    void change(int numero, const std::function<void()>& actions) {
        // A failed locate fails the test here, before any window is shown.
        locate(numero);
        // The hook stays installed only for this call, since the scoped object removes it when
        // change returns.
        ui::ModalRunner::ScopedHook scoped(hook());
        // Captures actions by reference. It is only called inside AlteraRegistro, which returns
        // before change does.
        onWindow = [&] {
            actions();
            // Closing after the actions ends the modal loop even when the actions left the window
            // open.
            closeWithoutSaving();
        };
        // Shows the window modally over the current row and returns once it has closed.
        window->AlteraRegistro(*Q_Requisicao);
    }

private slots:
    // Runs before every test function and data row. It clears the callbacks and the recorded
    // lookups, and sends exceptions the UI catches into errors, where cleanup sees them.
    void init() {
        errors.clear();
        permite = true;
        onWindow = nullptr;
        onLookup = nullptr;
        lookupStatements.clear();
        ui::setErrorHandler([this](const std::exception& e) { errors << QString::fromUtf8(e.what()); });
    }

    // Frees the window before the lookups and datasets it was built over, and the host connection
    // last. The error check comes after the teardown, so a failure there still frees everything.
    void cleanup() {
        ui::setErrorHandler({});
        window.reset();
        search::F_PesquisaGlobal = nullptr;
        search::F_PesquisaGlobal5 = nullptr;
        pesquisa.reset();
        pesquisa5.reset();
        messages.reset();
        Q_Empresa.reset();
        Q_Requisicao.reset();
        host.reset();
        QVERIFY2(errors.isEmpty(), qPrintable(errors.join('\n')));
    }

    // ---- show ----

    void showReadsItemsAndConfiguration_data() {
        // unificado is written to the configuration's PLANO_CONTAS_UNIFICADO. title is the heading
        // that column 7 of the item grid shows for it.
        QTest::addColumn<int>("unificado");
        QTest::addColumn<QString>("title");
        QTest::newRow("commitments") << 0 << "Empenho";
        QTest::newRow("unified chart of accounts") << 1 << "Conta Contábil";
    }
    void showReadsItemsAndConfiguration() {
        QFETCH(int, unificado);
        QFETCH(QString, title);
        start();
        // Written before the show, because the show reads the configuration, as the order check at
        // the end asserts.
        exec(QString("UPDATE TORVA__CONFIG_TORVA SET PLANO_CONTAS_UNIFICADO = %1").arg(unificado));
        // Records every statement sent while it lives, each with its bound parameters.
        db::StatementTrace::Recorder trace;
        change(kManual, [&] {
            QCOMPARE(window->windowTitle(), QString("Detalhe da Saída de Material"));
            QCOMPARE(window->DBGrid1->column(7).title, title);
            QCOMPARE(window->Q_Item_Requisicao->recordCount(), 1);
            QCOMPARE(window->Q_Item_Requisicao->fieldByName("CODIGO_MATERIAL").asInteger(), fx::rolamento);
            QCOMPARE(window->Q_Item_Requisicao->fieldByName("QUANTIDADE_RETIRADA").displayText(),
                     QString("2,00000"));
            QCOMPARE(window->Q_Item_Requisicao->fieldByName("VALOR_SAIDA").displayText(), QString("85,00"));
            QWidget* focused = window->focusWidget();
            // Either the date edit itself or a widget inside it holds the focus after the show.
            QVERIFY(focused == window->DBDateEdit1 || window->DBDateEdit1->isAncestorOf(focused));
        });
        // The show steps in their order: items, the user's delete right, the configuration.
        const std::vector<db::TraceEntry>& sent = trace.entries();
        // Gives the index of the first traced statement that starts with head, or -1 when none
        // does.
        const auto at = [&](const QString& head) {
            for (size_t i = 0; i < sent.size(); ++i)
                if (sent[i].text.startsWith(head))
                    return int(i);
            return -1;
        };
        const int items = at("SELECT * FROM(\nSELECT /*PRG# 2051*/ I.ANO_REQUISICAO");
        const int funcionario =
            at("SELECT EXCLUIR_REQUISICAO FROM TORVA_RH.FUNCIONARIO\nWHERE USERNAME LIKE USER");
        const int configuracao = at("SELECT plano_contas_unificado FROM TORVA.CONFIG_TORVA");
        // A missing statement gives -1 and breaks the chain, so this also checks that all three
        // were sent.
        QVERIFY(items >= 0 && items < funcionario && funcionario < configuracao);
        // The item read is bound to the current requisition by name and order: ANO 2024 and NUMERO
        // 1 for kManual.
        const QList<QPair<QString, QVariant>>& params = sent[size_t(items)].params;
        QCOMPARE(params.size(), 2);
        QCOMPARE(params[0].first, QString("ANO"));
        QCOMPARE(params[0].second.toInt(), 2024);
        QCOMPARE(params[1].first, QString("NUMERO"));
        QCOMPARE(params[1].second.toInt(), 1);
    }

    void itemButtonsFollowPermissionAndSituation_data() {
        // permite feeds the permission callback. closedPeriod inserts a stock closing row, after
        // which the list reports SITUACAO as A instead of N. The last two columns are the expected
        // visibility of the change and delete item buttons.
        QTest::addColumn<bool>("permite");
        QTest::addColumn<bool>("closedPeriod");
        QTest::addColumn<bool>("modificaVisible");
        QTest::addColumn<bool>("excluiVisible");
        QTest::newRow("may change") << true << false << true << true;
        QTest::newRow("may not change") << false << false << false << false;
        // In a closed period "Exclui" keeps the visibility it had (shown before by the first row).
        QTest::newRow("may not change, closed period") << false << true << false << true;
    }
    void itemButtonsFollowPermissionAndSituation() {
        QFETCH(bool, permite);
        QFETCH(bool, closedPeriod);
        QFETCH(bool, modificaVisible);
        QFETCH(bool, excluiVisible);
        start();
        // Shown first with permite still true, so "Exclui" is visible when the closed-period row
        // shows it again.
        change(kManual, [] {}); // "Exclui" shown
        if (closedPeriod) {
            exec("INSERT INTO TORVA_MAT__FECHAMENTO_ESTOQUE VALUES (1, '2024-06-30 00:00:00')");
            // The list must be read again for SITUACAO to reflect the new closing row.
            Q_Requisicao->reopen();
        }
        // this-> is needed because the fetched local shadows the member of the same name.
        this->permite = permite;
        change(kManual, [&] {
            QCOMPARE(headerText("SITUACAO"), QString(closedPeriod ? "A" : "N"));
            QCOMPARE(window->b_altera->isVisible(), modificaVisible);
            QCOMPARE(window->SpeedButton4->isVisible(), excluiVisible);
        });
    }

    void panelsFollowTheMovementType_data() {
        // tipo is written to the requisition's movement type. shown is the comma-joined names of
        // the visible order panels, and is empty when none is visible.
        QTest::addColumn<int>("tipo");
        QTest::addColumn<QString>("shown");
        QTest::newRow("consumption") << fx::tmConsumo << "";
        QTest::newRow("fleet") << fx::tmFrota << "PnlOrdemServicoFrotas";
        QTest::newRow("maintenance") << fx::tmIndustrial << "PnlOrdemServicoManutencaoIndustrial";
        QTest::newRow("production") << fx::tmProducao << "pnlOrdemProducao";
        QTest::newRow("integration document") << fx::tmIntegracao << "pnlDocumentoIntegracao";
    }
    void panelsFollowTheMovementType() {
        QFETCH(int, tipo);
        QFETCH(QString, shown);
        start();
        exec(QString(
                 "UPDATE TORVA_MAT__REQUISICAO SET CODIGO_TIPO_MOVIMENTACAO = %1 WHERE NUMERO_REQUISICAO = 1")
                 .arg(tipo));
        // Read again so the list holds the updated movement type before the show.
        Q_Requisicao->reopen();
        change(kManual, [&] {
            QStringList visible;
            // Checked in a fixed order, so shown lists the names in that same order.
            for (QFrame* panel : {window->PnlOrdemServicoFrotas, window->PnlOrdemServicoManutencaoIndustrial,
                                  window->pnlOrdemProducao, window->pnlDocumentoIntegracao})
                if (panel->isVisible())
                    visible << panel->objectName();
            QCOMPARE(visible.join(','), shown);
        });
    }

    // A panel that leaving the movement type hid and disabled takes input again when the next
    // requisition shows it.
    void aPanelShownAgainTakesInput() {
        start();
        // Starts with a movement type that shows the fleet panel, as the second show asserts.
        // Typing the consumption type and leaving then hides and disables it.
        exec("UPDATE TORVA_MAT__REQUISICAO SET CODIGO_TIPO_MOVIMENTACAO = 2 WHERE NUMERO_REQUISICAO = 1");
        Q_Requisicao->reopen();
        change(kManual, [&] {
            typeAndLeave(window->DBEdit6, QString::number(fx::tmConsumo));
            QVERIFY(!window->PnlOrdemServicoFrotas->isEnabled());
        });
        // closeWithoutSaving dropped the first change, so the second show reads the stored type
        // again. The panel must then be visible and its edit enabled, not left disabled from the
        // first show.
        change(kManual, [&] {
            QVERIFY(window->PnlOrdemServicoFrotas->isVisible());
            QVERIFY(window->DBEdit1->isEnabled());
        });
    }

    void newRequisitionGetsTheUserAsWithdrawer() {
        // A user other than the default, so RETIRANTE can only have come from the session user.
        start("MSOUZA");
        // Set before the show so the window treats the current row as a new requisition.
        novo = true;
        change(kManual, [&] { QCOMPARE(headerText("RETIRANTE"), QString("MSOUZA")); });
    }

    // ---- automatic requisition ----

    void automaticRequisitionIsReadOnly() {
        // Shows the window by hand rather than through change, because here the window must close
        // itself on Escape and the test checks that no question was asked.
        start();
        db::StatementTrace::Recorder trace;
        // Starts true, so a hook that never ran also fails the check after the show.
        bool asked = true;
        locate(kAutomatic);
        ui::ModalRunner::ScopedHook scoped(hook());
        onWindow = [&] {
            for (ui::DBEdit* edit :
                 {window->DBEdit4, window->DBEdit5, window->DBEdit3, window->DBEdit6, window->DBEdit1,
                  window->DBEdit2, window->DBEdit7, window->edtDocumentoIntegracao})
                QVERIFY2(edit->isReadOnly(), qPrintable(edit->objectName()));
            QVERIFY(!window->DBDateEdit1->isEnabled());
            // These stay enabled while every editing button in the next list is disabled.
            for (ui::SpeedButton* b : {button("B_Sair"), window->b_altera, button("B_Novo"), window->B_Print})
                QVERIFY2(b->isEnabled(), qPrintable(b->objectName()));
            for (ui::SpeedButton* b :
                 {button("B_Grava"), window->SpeedButton2, window->SpeedButton4, window->SpeedButton5,
                  window->b_solicitante, window->b_movimentacao, window->b_pesquisaOrdemProducao})
                QVERIFY2(!b->isEnabled(), qPrintable(b->objectName()));
            QVERIFY(window->DBGrid1->isEnabled());
            // Context menus on the window and its grid are blocked for an automatic requisition.
            // The manual show at the end checks that CustomContextMenu comes back.
            QCOMPARE(window->contextMenuPolicy(), Qt::PreventContextMenu);
            QCOMPARE(window->DBGrid1->contextMenuPolicy(), Qt::PreventContextMenu);

            // Neither a save shortcut, an item shortcut, F3 on the movement type nor leaving it changes
            // anything.
            Q_Requisicao->fieldByName("DOCUMENTO").setAsString("ALTERADO");
            window->DBGrid1->setFocus(); // leaving the requester field looks its name up again
            // Cleared after the focus move, so only statements caused by the keys below are
            // checked.
            trace.clear();
            // Ctrl+S, Ctrl+Delete, F3 and a movement type typed and left must send no statement
            // and open no lookup dialog.
            key(window->DBGrid1, Qt::Key_S, Qt::ControlModifier);
            key(window->DBGrid1, Qt::Key_Delete, Qt::ControlModifier);
            key(window->DBEdit6, Qt::Key_F3);
            typeAndLeave(window->DBEdit6, "2");
            QVERIFY2(trace.statements().isEmpty(), qPrintable(trace.statements().join("\n---\n")));
            QVERIFY(lookupStatements.isEmpty());

            // Cleared so that only a question caused by Escape would count.
            messages->clear();
            key(window->DBGrid1, Qt::Key_Escape); // closes without asking
            asked = !messages->records().isEmpty();
        };
        window->AlteraRegistro(*Q_Requisicao);
        // Escape closed the window with no question.
        QVERIFY(!asked);
        QVERIFY(!window->isVisible());
        // DOCUMENTO set on the field was never stored, so the column is still null.
        QVERIFY(stored("SELECT DOCUMENTO FROM TORVA_MAT__REQUISICAO WHERE NUMERO_REQUISICAO = 2").isNull());

        // The next manual requisition is editable again.
        change(kManual, [&] {
            // The read-only edits, disabled buttons and blocked menus of the automatic requisition
            // must not carry over to the next show.
            QVERIFY(!window->DBEdit5->isReadOnly());
            QVERIFY(button("B_Grava")->isEnabled());
            QVERIFY(window->SpeedButton2->isEnabled());
            QCOMPARE(window->contextMenuPolicy(), Qt::CustomContextMenu);
        });
    }

    // ---- save, new, close ----

    void gravaStoresTheHeaderAndReopensTheList() {
        start();
        db::StatementTrace::Recorder trace;
        change(kManual, [&] {
            type(window->DBEdit5, "NF 4411");
            // Cleared after typing, so the first traced statements are the save's own.
            trace.clear();
            button("B_Grava")->click();
            QVERIFY(!window->isVisible());
        });
        const QStringList sent = trace.statements();
        QVERIFY(sent.size() >= 2);
        // The header update comes first and the list read second, so the save reaches the database
        // before the list is refreshed.
        QVERIFY(sent[0].startsWith("update /*PRG# 2050*/ TORVA_MAT.REQUISICAO"));
        QVERIFY(sent[1].startsWith("SELECT /*PRG# 2050*/ R.*,")); // the list read again
        QCOMPARE(stored("SELECT DOCUMENTO FROM TORVA_MAT__REQUISICAO WHERE NUMERO_REQUISICAO = 1"),
                 QVariant("NF 4411"));
        // After the save and the new read, the list is back in Browse and no message was shown.
        QCOMPARE(Q_Requisicao->state(), db::Dataset::State::Browse);
        QVERIFY(messages->records().isEmpty());
    }

    // The list read again after the save shows the stored requisition as its current row, not the first.
    void gravaLeavesTheStoredRequisitionCurrent() {
        start();
        locate(kManual);
        const int row = Q_Requisicao->currentRow();
        // The row must not be the first, or a new read that falls back to the first row could
        // still pass the check below.
        QVERIFY(row > 0);
        change(kManual, [&] {
            type(window->DBEdit5, "NF 4412");
            button("B_Grava")->click();
        });
        QCOMPARE(header("NUMERO_REQUISICAO").toInt(), kManual);
        QCOMPARE(headerText("DOCUMENTO"), QString("NF 4412"));
        QCOMPARE(Q_Requisicao->currentRow(), row);
    }

    void gravaRefusedKeepsTheWindowAndTheList() {
        start();
        // beforePost shows a message and then aborts the post. The window must stay open and in
        // Edit, keeping the typed value.
        Q_Requisicao->beforePost = [](db::Dataset&) {
            ui::Messages::information("O campo data deve ser preenchido!");
            db::Abort();
        };
        db::StatementTrace::Recorder trace;
        change(kManual, [&] {
            type(window->DBEdit5, "NF 1");
            trace.clear();
            button("B_Grava")->click();
            QVERIFY(window->isVisible());
            QCOMPARE(Q_Requisicao->state(), db::Dataset::State::Edit);
            QCOMPARE(headerText("DOCUMENTO"), QString("NF 1"));
            // No list read follows a refused post.
            QVERIFY(!statementStartsWith(trace.statements(), "SELECT /*PRG# 2050*/"));
        });
        // The message beforePost showed was recorded by the presenter.
        QCOMPARE(messages->texts().first(), QString("O campo data deve ser preenchido!"));
    }

    void novoStoresAndStartsANewRequisition() {
        start("MSOUZA");
        // Gives the inserted header fixed values. Number 101 lets the test check afterwards that
        // the new row was never stored.
        Q_Requisicao->afterInsert = [](db::Dataset& q) {
            q.fieldByName("ANO_REQUISICAO").setAsInteger(2024);
            q.fieldByName("NUMERO_REQUISICAO").setAsInteger(101);
            q.fieldByName("DATA").setAsDateTime(QDateTime(QDate(2024, 6, 10), QTime(9, 0)));
            q.fieldByName("USO_INTERNO").setAsString("MANUAL");
            q.fieldByName("AUTOMATICO").setAsInteger(0);
            q.fieldByName("CODIGO_EMPRESA").setAsInteger(fx::matriz);
        };
        // A fleet order on the current requisition makes the fleet panel visible, so the test can
        // see Novo hide it for the new one.
        exec("UPDATE TORVA_MAT__REQUISICAO SET CODIGO_TIPO_MOVIMENTACAO = 2, SEQUENCIAL_ORDEM_SERVICO = 5001 "
             "WHERE NUMERO_REQUISICAO = 1");
        Q_Requisicao->reopen();
        change(kManual, [&] {
            QVERIFY(window->PnlOrdemServicoFrotas->isVisible());
            type(window->DBEdit5, "NF 77");
            // Novo stores the edited header and inserts a new one. The new one then shows with the
            // session user as withdrawer, and novo is set.
            button("B_Novo")->click();
            QCOMPARE(Q_Requisicao->state(), db::Dataset::State::Insert);
            QCOMPARE(headerText("NUMERO_REQUISICAO"), QString("101"));
            QCOMPARE(headerText("RETIRANTE"), QString("MSOUZA"));
            QVERIFY(novo);
            for (QFrame* panel : {window->PnlOrdemServicoFrotas, window->PnlOrdemServicoManutencaoIndustrial,
                                  window->pnlOrdemProducao, window->pnlDocumentoIntegracao})
                QVERIFY2(!panel->isVisible(), qPrintable(panel->objectName()));
            QCOMPARE(window->Q_Item_Requisicao->recordCount(), 0); // the show steps ran for it
        });
        // The edited requisition was stored, while the new one was dropped when closeWithoutSaving
        // cancelled the insert.
        QCOMPARE(stored("SELECT DOCUMENTO FROM TORVA_MAT__REQUISICAO WHERE NUMERO_REQUISICAO = 1"),
                 QVariant("NF 77"));
        // No row numbered 101 exists, so the cancelled insert sent nothing.
        QCOMPARE(stored("SELECT COUNT(*) FROM TORVA_MAT__REQUISICAO WHERE NUMERO_REQUISICAO = 101").toInt(),
                 0);
    }

    void closingAManualRequisitionAsks() {
        start();
        change(kManual, [&] {
            type(window->DBEdit5, "NF 2");
            // Tab leaves the edit, so the changed DOCUMENTO is already in the field when Sair
            // asks.
            key(window->DBEdit5, Qt::Key_Tab);
            // Cancel to the question keeps the window open with its edits.
            messages->answer(ui::Button::Cancel);
            button("B_Sair")->click();
            QVERIFY(window->isVisible());
        });
        QCOMPARE(messages->texts().first(), kQuestion);
    }

    // A date typed into "Data" and not yet left is what the toolbar button, its shortcut,
    // "Adiciona" and closing take: each stores it (closing after its question), though neither a
    // button click nor a shortcut moves the focus out of the date edit.
    void typedDateIsStoredWithoutLeavingTheEdit_data() {
        // action names how the save is set off, and questions are the messages expected. Only Sair
        // asks anything.
        QTest::addColumn<QString>("action");
        QTest::addColumn<QStringList>("questions");
        QTest::newRow("Grava") << "Grava" << QStringList{};
        QTest::newRow("Ctrl+S") << "Ctrl+S" << QStringList{};
        QTest::newRow("Adiciona") << "Adiciona" << QStringList{};
        QTest::newRow("Sair") << "Sair" << QStringList{kQuestion};
    }
    void typedDateIsStoredWithoutLeavingTheEdit() {
        QFETCH(QString, action);
        QFETCH(QStringList, questions);
        start();
        int opened = 0;
        // Replaced by a counter, so Adiciona does not open the real item window.
        window->openItemWindow = [&](bool) { ++opened; };
        change(kManual, [&] {
            ui::DBDateEdit* data = window->DBDateEdit1;
            data->setFocus();
            // Typing 20 at the start of the date edit changes the day. The check at the end
            // expects 2024-06-20 00:00 to be stored, without the edit ever being left.
            data->setCursorPosition(0);
            QTest::keyClicks(data, "20");
            if (action == "Grava") {
                // A mouse click goes through the event system as a user's click does, so the date
                // edit keeps the focus.
                QTest::mouseClick(button("B_Grava"), Qt::LeftButton);
            } else if (action == "Ctrl+S") {
                key(data, Qt::Key_S, Qt::ControlModifier);
            } else if (action == "Adiciona") {
                QTest::mouseClick(window->SpeedButton2, Qt::LeftButton);
                // Adiciona stored the header and then opened the item window once.
                QCOMPARE(opened, 1);
            } else {
                // Yes to the save question, after which the window closes.
                messages->answer(ui::Button::Yes);
                QTest::mouseClick(button("B_Sair"), Qt::LeftButton);
                QVERIFY(!window->isVisible());
            }
        });
        // Each action must store the typed date, at midnight.
        QCOMPARE(stored("SELECT DATA FROM TORVA_MAT__REQUISICAO WHERE NUMERO_REQUISICAO = 1").toDateTime(),
                 QDateTime(QDate(2024, 6, 20), QTime(0, 0)));
        QCOMPARE(messages->texts(), questions);
    }

    // ---- items ----

    void excluiDeletesAnAuthorisedItem() {
        start();
        db::StatementTrace::Recorder trace;
        change(kManual, [&] {
            trace.clear();
            messages->answer(ui::Button::Yes);
            // Ctrl+Delete in the grid asks first, and Yes deletes the only item. The focus comes
            // back to the grid.
            key(window->DBGrid1, Qt::Key_Delete, Qt::ControlModifier);
            QCOMPARE(window->Q_Item_Requisicao->recordCount(), 0);
            QCOMPARE(window->focusWidget(), window->DBGrid1);
        });
        QCOMPARE(messages->texts().first(), QString("Deseja excluir registro?"));
        const QStringList sent = trace.statements();
        // Before the delete the item's material group and family are read, then the session user,
        // then that user's group permission, in this order.
        QCOMPARE(
            sent.mid(0, 3),
            QStringList(
                {"SELECT /*PRG# 2051*/  CODIGO_GRUPO, CODIGO_FAMILIA\nFROM TORVA_MAT.MATERIAL\n"
                 "WHERE CODIGO_MATERIAL = :material",
                 "select user \"USER\" from dual",
                 "SELECT /*PRG# 2051*/  autoriza_requisicao FROM TORVA_MAT.Grupo_Usuario\n"
                 "WHERE (codigo_grupo = :grupo AND codigo_familia = :familia AND usuario = :usuario )"}));
        // The item window reads the session's permissions before it asks, then deletes.
        QVERIFY(sent[3].contains("NO_DELETE", Qt::CaseInsensitive));
        // The delete follows at the fifth statement, and the count below confirms the row is gone.
        QVERIFY(sent[4].startsWith("delete /*PRG# 2051*/ from TORVA_MAT.ITEM_REQUISICAO"));
        QCOMPARE(
            stored("SELECT COUNT(*) FROM TORVA_MAT__ITEM_REQUISICAO WHERE NUMERO_REQUISICAO = 1").toInt(), 0);
    }

    void excluiRefusals_data() {
        // user selects the group permissions, numero the requisition, message the expected error,
        // and itemsLeft the item rows still stored afterwards.
        QTest::addColumn<QString>("user");
        QTest::addColumn<int>("numero");
        QTest::addColumn<QString>("message");
        QTest::addColumn<int>("itemsLeft");
        QTest::newRow("no permission row")
            << "MSOUZA" << kManual
            << "Operação não permitida. O usuário atual não possui permissão de excluir este produto !" << 1;
        // A requisition created with no items, so there is nothing to delete and zero rows remain.
        QTest::newRow("no item") << "JSILVA" << 101 << "Não existe Material a ser excluido!" << 0;
    }
    void excluiRefusals() {
        QFETCH(QString, user);
        QFETCH(int, numero);
        QFETCH(QString, message);
        QFETCH(int, itemsLeft);
        start(user);
        // Only the no-item row needs a new header. The list is read again so that locate can find
        // it.
        if (numero != kManual) {
            exec(QString(
                     "INSERT INTO TORVA_MAT__REQUISICAO (ANO_REQUISICAO, NUMERO_REQUISICAO, DATA, ATENDIDA, "
                     "USO_INTERNO, CODIGO_FUNCIONARIO, CODIGO_TIPO_MOVIMENTACAO, CODIGO_EMPRESA, AUTOMATICO) "
                     "VALUES (2024, %1, '2024-06-10 10:00:00', 1, 'MANUAL', 1, 1, 1, 0)")
                     .arg(numero));
            Q_Requisicao->reopen();
        }
        // A refusal shows an Error message instead of asking.
        change(numero, [&] { window->SpeedButton4->click(); });
        QCOMPARE(messages->records().first().call.kind, ui::MessageKind::Error);
        QCOMPARE(messages->texts().first(), message);
        QCOMPARE(
            stored(QString("SELECT COUNT(*) FROM TORVA_MAT__ITEM_REQUISICAO WHERE NUMERO_REQUISICAO = %1")
                       .arg(numero))
                .toInt(),
            itemsLeft);
    }

    void excluiAnsweredNoKeepsTheItem() {
        start();
        change(kManual, [&] {
            // No to the delete question, so the item row must remain.
            messages->answer(ui::Button::No);
            window->SpeedButton4->click();
        });
        QCOMPARE(
            stored("SELECT COUNT(*) FROM TORVA_MAT__ITEM_REQUISICAO WHERE NUMERO_REQUISICAO = 1").toInt(), 1);
    }

    void adicionaStoresTheHeaderFirstAndFillsTheNewItem() {
        start();
        db::StatementTrace::Recorder trace;
        QList<bool> opened;
        // Records whether the item is new and checks that the header is still in Edit after its
        // save. It also clears the trace and inserts an item, so the test can read what the window
        // fills in.
        window->openItemWindow = [&](bool isNew) {
            opened << isNew;
            QCOMPARE(Q_Requisicao->state(), db::Dataset::State::Edit);
            trace.clear();
            window->Q_Item_Requisicao->insert();
        };
        change(kManual, [&] {
            type(window->DBEdit5, "NF 9");
            // Insert in the grid runs Adiciona, which stores the header before the item window
            // opens.
            key(window->DBGrid1, Qt::Key_Insert);
            db::Dataset& item = *window->Q_Item_Requisicao;
            // The new item takes the header's year and number, DATA_ATENDIMENTO 2024-06-05 09:15,
            // and the requester's cost object with its description.
            QCOMPARE(item.fieldByName("ANO_REQUISICAO").asInteger(), 2024);
            QCOMPARE(item.fieldByName("NUMERO_REQUISICAO").asInteger(), 1);
            QCOMPARE(item.fieldByName("DATA_ATENDIMENTO").asDateTime(),
                     QDateTime(QDate(2024, 6, 5), QTime(9, 15)));
            QCOMPARE(item.fieldByName("CODIGO_OBJETO_CUSTO").asInteger(), 100);
            QCOMPARE(item.fieldByName("Descrição Objeto Custo").asString(), QString("MANUTENÇÃO MECÂNICA"));
            // Cancelled so that closing asks nothing about the item.
            item.cancel();
        });
        QCOMPARE(opened, QList<bool>{true});
        // adiciona stays set on the window after the item window returned.
        QVERIFY(window->adiciona);
        QCOMPARE(stored("SELECT DOCUMENTO FROM TORVA_MAT__REQUISICAO WHERE NUMERO_REQUISICAO = 1"),
                 QVariant("NF 9"));
        // Inserting the item sends exactly one statement, the cost object read for employee 1 of
        // the header.
        QCOMPARE(trace.statements(),
                 QStringList({"Select /*PRG# 2051*/ Funcionario.codigo_objeto_custo, Objeto_Custo.descricao\n"
                              "from TORVA_RH.Funcionario, Torva_Ger.Objeto_Custo\n"
                              "Where Funcionario.codigo_objeto_custo = Objeto_Custo.codigo_objeto_custo\n"
                              "and Funcionario.codigo_funcionario = 1"}));
    }

    // A header the rules refuse is not stored, and the item window does not open.
    void adicionaRefusedHeaderOpensNoItemWindow() {
        start();
        // Refuses the header as a rule would. Adiciona must then stop before the item window.
        Q_Requisicao->beforePost = [](db::Dataset&) {
            ui::Messages::information("O campo solicitante deve ser preenchido!");
            db::Abort();
        };
        int opened = 0;
        window->openItemWindow = [&](bool) { ++opened; };
        change(kManual, [&] {
            type(window->DBEdit5, "NF 5");
            window->SpeedButton2->click();
            QVERIFY(window->isVisible());
            QCOMPARE(Q_Requisicao->state(), db::Dataset::State::Edit);
            QCOMPARE(headerText("DOCUMENTO"), QString("NF 5"));
        });
        QCOMPARE(opened, 0);
        QCOMPARE(messages->texts().first(), QString("O campo solicitante deve ser preenchido!"));
        // Nothing was stored, because closeWithoutSaving dropped the refused edit.
        QVERIFY(stored("SELECT DOCUMENTO FROM TORVA_MAT__REQUISICAO WHERE NUMERO_REQUISICAO = 1").isNull());
    }

    void modificaNeedsTheGroupPermission_data() {
        // JSILVA holds the group permission for the item's material and MSOUZA does not, as the
        // expected results show.
        QTest::addColumn<QString>("user");
        QTest::addColumn<bool>("opens");
        QTest::newRow("authorised") << "JSILVA" << true;
        QTest::newRow("not authorised") << "MSOUZA" << false;
    }
    void modificaNeedsTheGroupPermission() {
        QFETCH(QString, user);
        QFETCH(bool, opens);
        start(user);
        QList<bool> opened;
        window->openItemWindow = [&](bool isNew) { opened << isNew; };
        // A double click on a grid row asks to modify the item. The item window opens with isNew
        // false only for an authorised user.
        change(kManual, [&] { QTest::mouseDClick(window->DBGrid1->viewport(), Qt::LeftButton); });
        QCOMPARE(opened, opens ? QList<bool>{false} : QList<bool>{});
        QCOMPARE(
            messages->texts().contains(
                "Operação não permitida. O usuário atual não possui permissão de modificar este produto !"),
            !opens);
    }

    void estoqueHandsOverTheCurrentMaterial() {
        start();
        QList<std::optional<double>> materials;
        // Receives the current item's material, or nullopt when there is no item.
        window->openStockInquiry = [&](std::optional<double> material) { materials << material; };
        change(kManual, [&] { window->SpeedButton5->click(); });
        // A new requisition numbered 0 has no items, so the second click passes nullopt.
        novo = true;
        Q_Requisicao->afterInsert = [](db::Dataset& q) {
            q.fieldByName("NUMERO_REQUISICAO").setAsInteger(0);
        };
        // change calls AlteraRegistro, so the hook is installed by hand around NovoRegistro.
        ui::ModalRunner::ScopedHook scoped(hook());
        onWindow = [&] {
            window->SpeedButton5->click();
            closeWithoutSaving();
        };
        window->NovoRegistro(*Q_Requisicao);
        QCOMPARE(materials, (QList<std::optional<double>>{double(fx::rolamento), std::nullopt}));
    }

    // ---- header lookups ----

    void requesterBySearch_data() {
        // byKey picks F3 in the code edit rather than the search button.
        QTest::addColumn<bool>("byKey");
        QTest::newRow("F3") << true;
        QTest::newRow("button") << false;
    }
    void requesterBySearch() {
        QFETCH(bool, byKey);
        start();
        // Chooses the employee by name only in a TF_PesquisaGlobal word search with ResultField 2.
        // Any other dialog is cancelled, which leaves the fields as they were and fails the
        // checks.
        onLookup = [](search::LookupDialog* dialog) {
            auto* d = qobject_cast<search::TF_PesquisaGlobal*>(dialog);
            return d && d->WordSearch && d->ResultField == 2 ? QVariant("MARIA DE SOUZA") : QVariant();
        };
        change(kManual, [&] {
            if (byKey)
                key(window->DBEdit4, Qt::Key_F3);
            else
                window->b_solicitante->click();
            // The chosen name fills the code and the name, and the focus comes back to the code
            // edit.
            QCOMPARE(header("CODIGO_FUNCIONARIO").toInt(), fx::maria);
            QCOMPARE(headerText("FUNCIONARIO"), QString("MARIA DE SOUZA"));
            QCOMPARE(window->DBEdit4->text(), QString("3"));
            QCOMPARE(window->focusWidget(), window->DBEdit4);
        });
        // Both the F3 and the button paths open exactly this one search.
        QCOMPARE(lookupStatements,
                 QStringList({"Select /*PRG# 2051*/ nome \"Nome\", codigo_funcionario \"Código\" from "
                              "TORVA_RH.Funcionario\nWhere nome like :WordSearch"}));
    }

    void requesterOnExit_data() {
        // typed is the code left in the requester edit, and name is the name expected, empty for
        // an unknown code.
        QTest::addColumn<QString>("typed");
        QTest::addColumn<QString>("name");
        QTest::newRow("employee") << "4"
                                  << "CARLOS PEREIRA";
        QTest::newRow("no such employee") << "99"
                                          << "";
    }
    void requesterOnExit() {
        QFETCH(QString, typed);
        QFETCH(QString, name);
        start();
        change(kManual, [&] {
            typeAndLeave(window->DBEdit4, typed);
            // An unknown code keeps the typed code but clears the name, both in the header and in
            // DBText1.
            QCOMPARE(headerText("CODIGO_FUNCIONARIO"), typed);
            QCOMPARE(headerText("FUNCIONARIO"), name);
            QCOMPARE(window->DBText1->text(), name);
        });
    }

    void movementTypeOnExit_data() {
        // description is the type's stored text, shown the visible panel, and focus the edit that
        // gets the focus. Fields in cleared must be null and fields in kept must not.
        QTest::addColumn<int>("tipo");
        QTest::addColumn<QString>("description");
        QTest::addColumn<QString>("shown");
        QTest::addColumn<QString>("focus");
        QTest::addColumn<QStringList>("cleared");
        QTest::addColumn<QStringList>("kept");
        // Fields that every tested type clears on leaving, whatever panel it shows.
        const QStringList always{"ID_TABELA_PCP", "DESC_ORDEM_PRODUCAO", "DOCUMENTO_INTEGRACAO"};
        QTest::newRow("consumption") << fx::tmConsumo << "REQUISIÇÃO PARA CONSUMO"
                                     << ""
                                     << "" << always + QStringList{"DESC_OS_FROTAS"}
                                     << QStringList{"SEQUENCIAL_ORDEM_SERVICO",
                                                    "NUM_OS_MANUTENCAO_INDUSTRIAL"};
        QTest::newRow("fleet") << fx::tmFrota << "REQUISIÇÃO PARA O.S. DE FROTA"
                               << "PnlOrdemServicoFrotas"
                               << "DBEdit1"
                               << always + QStringList{"NUM_OS_MANUTENCAO_INDUSTRIAL",
                                                       "DESC_OS_MANUTENCAO_INDUSTRIAL"}
                               << QStringList{"SEQUENCIAL_ORDEM_SERVICO", "DESC_OS_FROTAS"};
        QTest::newRow("maintenance") << fx::tmIndustrial << "REQUISIÇÃO PARA O.S. DE MANUTENÇÃO INDUSTRIAL"
                                     << "PnlOrdemServicoManutencaoIndustrial"
                                     << "DBEdit2"
                                     << always + QStringList{"SEQUENCIAL_ORDEM_SERVICO", "DESC_OS_FROTAS"}
                                     << QStringList{"NUM_OS_MANUTENCAO_INDUSTRIAL",
                                                    "DESC_OS_MANUTENCAO_INDUSTRIAL"};
        QTest::newRow("production") << fx::tmProducao << "REQUISIÇÃO PARA ORDEM DE PRODUÇÃO"
                                    << "pnlOrdemProducao"
                                    << "" << always << QStringList{};
        QTest::newRow("integration document") << fx::tmIntegracao << "REQUISIÇÃO COM DOCUMENTO DE INTEGRAÇÃO"
                                              << "pnlDocumentoIntegracao"
                                              << "" << always << QStringList{};
        // An unknown type gives an empty description, shows no panel and clears only the always
        // fields.
        QTest::newRow("no such type") << 99 << ""
                                      << ""
                                      << "" << always << QStringList{};
    }
    void movementTypeOnExit() {
        QFETCH(int, tipo);
        QFETCH(QString, description);
        QFETCH(QString, shown);
        QFETCH(QString, focus);
        QFETCH(QStringList, cleared);
        QFETCH(QStringList, kept);
        start();
        change(kManual, [&] {
            // Every order field holds something before the type is left.
            Q_Requisicao->fieldByName("SEQUENCIAL_ORDEM_SERVICO").setAsInteger(5001);
            Q_Requisicao->fieldByName("NUM_OS_MANUTENCAO_INDUSTRIAL").setAsInteger(101);
            Q_Requisicao->fieldByName("ID_TABELA_PCP").setAsInteger(7001);
            for (const char* field : {"DESC_OS_FROTAS", "DESC_OS_MANUTENCAO_INDUSTRIAL",
                                      "DESC_ORDEM_PRODUCAO", "DOCUMENTO_INTEGRACAO"})
                Q_Requisicao->fieldByName(field).setAsString("X");
            typeAndLeave(window->DBEdit6, QString::number(tipo));
            QCOMPARE(headerText("DESCRICAO_TIPO_MOVIMENTACAO"), description);
            QStringList visible;
            for (QFrame* panel : {window->PnlOrdemServicoFrotas, window->PnlOrdemServicoManutencaoIndustrial,
                                  window->pnlOrdemProducao, window->pnlDocumentoIntegracao}) {
                // A panel is enabled exactly when it is visible, for every type.
                QCOMPARE(panel->isEnabled(), panel->isVisible());
                if (panel->isVisible())
                    visible << panel->objectName();
            }
            QCOMPARE(visible.join(','), shown);
            // Only the order types that name an edit move the focus to it.
            if (!focus.isEmpty())
                QCOMPARE(window->focusWidget()->objectName(), focus);
            // Each order field was filled beforehand, so null here means leaving the type cleared
            // it.
            for (const QString& field : cleared)
                QVERIFY2(Q_Requisicao->fieldByName(field).isNull(), qPrintable(field));
            for (const QString& field : kept)
                QVERIFY2(!Q_Requisicao->fieldByName(field).isNull(), qPrintable(field));
        });
    }

    void movementTypeReadsTheFlags() {
        start();
        db::StatementTrace::Recorder trace;
        change(kManual, [&] {
            trace.clear();
            typeAndLeave(window->DBEdit6, QString::number(fx::tmObjetoCusto));
            // The type's flags are copied into the header on leaving. The first traced statement
            // is the type read with its seven columns.
            QCOMPARE(header("REQUER_OBJETO_CUSTO").toInt(), 1);
            QCOMPARE(header("INFORMAR_ORDEM_SERVICO").toInt(), 0);
            QCOMPARE(trace.statements().first(),
                     QString("SELECT /*PRG# 2051*/ t.requer_objeto_custo\n,t.operacao\n,t.descricao\n"
                             ",t.informar_ordem_servico\n,t.ordem_servico\n,t.informar_ordem_producao\n"
                             ",t.informar_documento_integracao\nFROM Torva_Mat.Tipo_Movimentacao t\n"
                             "WHERE T.Codigo_Tipo_Movimentacao = :codigo"));
        });
    }

    void movementTypeBySearch() {
        start();
        // Answers every lookup with the fleet type's description.
        onLookup = [](search::LookupDialog*) { return QVariant("REQUISIÇÃO PARA O.S. DE FROTA"); };
        change(kManual, [&] {
            key(window->DBEdit6, Qt::Key_F3);
            QCOMPARE(header("CODIGO_TIPO_MOVIMENTACAO").toInt(), fx::tmFrota);
            QVERIFY(window->PnlOrdemServicoFrotas->isVisible());
            window->b_movimentacao->setEnabled(false); // F3 follows the button
            key(window->DBEdit6, Qt::Key_F3);
            window->b_movimentacao->click(); // a click by code searches as before
        });
        // Two searches ran: the first F3 and the click. The F3 with the button disabled opened
        // none.
        QCOMPARE(lookupStatements.size(), 2);
        QCOMPARE(
            lookupStatements.first(),
            QString("Select /*PRG# 2051*/ Descricao \"Descrição\", codigo_tipo_movimentacao \"Código\" from "
                    "TORVA_MAT.tipo_movimentacao\n"
                    "WHERE classificacao = 'R' and operacao = 'S' and Descricao like :wordsearch\n"
                    "order by Descricao"));
    }

    void ordersBySearch_data() {
        // tipo sets the order panel, and edit and button are its code edit and search button.
        // chosen is the code picked, field and descriptionField are where it lands, and
        // statementPart is a line the search statement must contain.
        QTest::addColumn<int>("tipo");
        QTest::addColumn<QString>("edit");
        QTest::addColumn<QString>("button");
        QTest::addColumn<QVariant>("chosen");
        QTest::addColumn<QString>("field");
        QTest::addColumn<QString>("descriptionField");
        QTest::addColumn<QString>("description");
        QTest::addColumn<QString>("statementPart");
        QTest::newRow("fleet") << fx::tmFrota << "DBEdit1"
                               << "b_pesquisaOrdemServicoFrotas" << QVariant(5001)
                               << "SEQUENCIAL_ORDEM_SERVICO"
                               << "DESC_OS_FROTAS"
                               << "10-CAMINHÃO VOLVO FH 540"
                               << "   AND OS.DATA_ENCERRAMENTO IS NULL";
        QTest::newRow("maintenance") << fx::tmIndustrial << "DBEdit2"
                                     << "b_pesquisaOrdemServicoManutencaoIndustrial" << QVariant(101)
                                     << "NUM_OS_MANUTENCAO_INDUSTRIAL"
                                     << "DESC_OS_MANUTENCAO_INDUSTRIAL"
                                     << "TROCA DE ROLAMENTOS DO TORNO"
                                     << " WHERE os.codigo_empresa = 1";
        QTest::newRow("production") << fx::tmProducao << "DBEdit7"
                                    << "b_pesquisaOrdemProducao" << QVariant(7001) << "ID_TABELA_PCP"
                                    << "DESC_ORDEM_PRODUCAO"
                                    << "LOTE 2024/15 - EIXOS DE TRANSMISSÃO"
                                    << "   AND t.data_programacao = '10/06/2024'";
    }
    void ordersBySearch() {
        QFETCH(int, tipo);
        QFETCH(QString, edit);
        QFETCH(QString, button);
        QFETCH(QVariant, chosen);
        QFETCH(QString, field);
        QFETCH(QString, descriptionField);
        QFETCH(QString, description);
        QFETCH(QString, statementPart);
        start();
        // The date is set because the production search filters by that day, as its statementPart
        // shows.
        exec(QString("UPDATE TORVA_MAT__REQUISICAO SET CODIGO_TIPO_MOVIMENTACAO = %1, DATA = '2024-06-10 "
                     "11:30:00' "
                     "WHERE NUMERO_REQUISICAO = 1")
                 .arg(tipo));
        Q_Requisicao->reopen();
        // Picks the order only in a TF_PesquisaGlobal5 dialog whose searchOn() is true. Anything
        // else is cancelled.
        onLookup = [&](search::LookupDialog* dialog) {
            auto* d = qobject_cast<search::TF_PesquisaGlobal5*>(dialog);
            return d && d->searchOn() ? chosen : QVariant();
        };
        change(kManual, [&] {
            auto* code = window->findChild<ui::DBEdit*>(edit);
            auto* search = window->findChild<ui::SpeedButton*>(button);
            // By the button.
            search->click();
            QCOMPARE(Q_Requisicao->fieldByName(field).asInteger(), chosen.toInt());
            QCOMPARE(Q_Requisicao->fieldByName(descriptionField).asString(), description);
            // After the button the focus goes to the code edit.
            QCOMPARE(window->focusWidget(), code);
            // By F3, even with the button disabled.
            Q_Requisicao->fieldByName(field).clear();
            search->setEnabled(false);
            key(code, Qt::Key_F3);
            QCOMPARE(Q_Requisicao->fieldByName(field).asInteger(), chosen.toInt());
        });
        QCOMPARE(lookupStatements.size(), 2);
        // The first statement must carry the type's own filter as a whole line. The newlines
        // around it keep a partial line from matching.
        QVERIFY2(lookupStatements.first().contains("\n" + statementPart + "\n"),
                 qPrintable(lookupStatements.first()));
    }

    void ordersOnExit_data() {
        // typed is the code left in the order edit. field and descriptionField are the header
        // fields it fills.
        QTest::addColumn<int>("tipo");
        QTest::addColumn<QString>("edit");
        QTest::addColumn<QString>("typed");
        QTest::addColumn<QString>("field");
        QTest::addColumn<QString>("descriptionField");
        QTest::addColumn<QString>("description"); // empty: the code is cleared too
        QTest::newRow("fleet, closed order") << fx::tmFrota << "DBEdit1"
                                             << "5002"
                                             << "SEQUENCIAL_ORDEM_SERVICO"
                                             << "DESC_OS_FROTAS"
                                             << "11-CAMINHONETE TOYOTA HILUX";
        QTest::newRow("fleet, no such order") << fx::tmFrota << "DBEdit1"
                                              << "9999"
                                              << "SEQUENCIAL_ORDEM_SERVICO"
                                              << "DESC_OS_FROTAS"
                                              << "";
        QTest::newRow("maintenance, closed order") << fx::tmIndustrial << "DBEdit2"
                                                   << "102"
                                                   << "NUM_OS_MANUTENCAO_INDUSTRIAL"
                                                   << "DESC_OS_MANUTENCAO_INDUSTRIAL"
                                                   << "LUBRIFICAÇÃO GERAL";
        // An order of another company counts as unknown.
        QTest::newRow("maintenance, order of another company") << fx::tmIndustrial << "DBEdit2"
                                                               << "999"
                                                               << "NUM_OS_MANUTENCAO_INDUSTRIAL"
                                                               << "DESC_OS_MANUTENCAO_INDUSTRIAL"
                                                               << "";
        QTest::newRow("production, another date") << fx::tmProducao << "DBEdit7"
                                                  << "7002"
                                                  << "ID_TABELA_PCP"
                                                  << "DESC_ORDEM_PRODUCAO"
                                                  << "LOTE 2024/09 - FLANGES";
        QTest::newRow("production, another company") << fx::tmProducao << "DBEdit7"
                                                     << "7003"
                                                     << "ID_TABELA_PCP"
                                                     << "DESC_ORDEM_PRODUCAO"
                                                     << "";
    }
    void ordersOnExit() {
        QFETCH(int, tipo);
        QFETCH(QString, edit);
        QFETCH(QString, typed);
        QFETCH(QString, field);
        QFETCH(QString, descriptionField);
        QFETCH(QString, description);
        start();
        exec(QString(
                 "UPDATE TORVA_MAT__REQUISICAO SET CODIGO_TIPO_MOVIMENTACAO = %1 WHERE NUMERO_REQUISICAO = 1")
                 .arg(tipo));
        Q_Requisicao->reopen();
        change(kManual, [&] {
            typeAndLeave(window->findChild<ui::DBEdit*>(edit), typed);
            QCOMPARE(Q_Requisicao->fieldByName(descriptionField).asString(), description);
            // When no description is found the code is cleared too. Otherwise the typed code
            // stays.
            QCOMPARE(Q_Requisicao->fieldByName(field).asString(), description.isEmpty() ? QString() : typed);
        });
    }

    // The host's language switches the window and the lookup dialogs it opens.
    void textsFollowTheLanguage_data() {
        QTest::addColumn<int>("language");
        QTest::addColumn<QStringList>("texts"); // caption, last item column, stock button, search caption
        QTest::newRow("spanish") << int(i18n::LanguageDispatcher::Spanish)
                                 << QStringList{"Detalle de la Salida de Material", "Compromiso",
                                                "E&xistencias", "Búsqueda ", "&Buscar"};
        QTest::newRow("english") << int(i18n::LanguageDispatcher::English)
                                 << QStringList{"Material Issue Detail", "Commitment", "S&tock", "Search ",
                                                "&Search"};
        QTest::newRow("portuguese") << int(i18n::LanguageDispatcher::Portuguese)
                                    << QStringList{"Detalhe da Saída de Material", "Empenho", "E&stoque",
                                                   "Pesquisa ", "&Pesquisar"};
    }
    void textsFollowTheLanguage() {
        QFETCH(int, language);
        QFETCH(QStringList, texts);
        start();
        i18n::LanguageDispatcher dispatcher;
        // Switches the host's language while the window and the search dialog already exist, so
        // their texts must follow the change.
        dispatcher.setActiveLanguage(language);
        QCoreApplication::processEvents(); // the language change reaches every window
        // The caption, the heading of item column 7, the stock button's text, and the search
        // dialog's caption and button, in the order of texts.
        QCOMPARE((QStringList{window->windowTitle(), window->DBGrid1->column(7).title,
                              window->SpeedButton5->text(), pesquisa->windowTitle(),
                              pesquisa->B_Pesquisa->text()}),
                 texts);
        // Set back to Portuguese, so later rows and tests see the default texts.
        dispatcher.setActiveLanguage(i18n::LanguageDispatcher::Portuguese);
        QCoreApplication::processEvents();
    }

    // The window with a movement type that asks for a fleet order, as a person sees it (saved when
    // TORVA_SHOT_DIR is set).
    void screenshot() {
        // Shooting is skipped unless the directory variable is set.
        const QString dir = qEnvironmentVariable("TORVA_SHOT_DIR");
        if (dir.isEmpty())
            QSKIP("TORVA_SHOT_DIR not set");
        start();
        // Gives the requisition a fleet order, a document and notes, then adds a second item, so
        // the picture shows a filled window.
        exec(
            "UPDATE TORVA_MAT__REQUISICAO SET CODIGO_TIPO_MOVIMENTACAO = 2, SEQUENCIAL_ORDEM_SERVICO = 5001, "
            "DOCUMENTO = 'NF 4411', OBSERVACOES = 'TROCA DE ROLAMENTOS DO CAMINHÃO' WHERE NUMERO_REQUISICAO "
            "= 1");
        exec(
            "INSERT INTO TORVA_MAT__ITEM_REQUISICAO (ANO_REQUISICAO, NUMERO_REQUISICAO, CODIGO_MATERIAL, "
            "CODIGO_ALMOXARIFADO, QUANTIDADE_DIGITADA_RET, CODIGO_UNIDADE_DIGITADA_RET, QUANTIDADE_RETIRADA, "
            "QUANTIDADE_REQUISITADA, QUANTIDADE_APROVADA, CODIGO_OBJETO_CUSTO, CODIGO_EMPENHO, "
            "DATA_ATENDIMENTO, "
            "ANO_ORDEM_SERVICO, VALOR_UNITARIO) VALUES (2024, 1, 1004, 1, 20, 'L', 20, 20, 20, 102, 3004, "
            "'2024-06-05 09:15:00', 2024, 18.75)");
        // Read again so the list holds the changed header before the show.
        Q_Requisicao->reopen();
        change(kManual, [&] {
            // A fixed size keeps the saved pictures the same size from run to run.
            window->resize(760, 460);
            QVERIFY(window->grab().save(dir + "/requisition-detail-window.png"));
        });
        // The file must exist after the save reported success.
        QVERIFY(QFile::exists(dir + "/requisition-detail-window.png"));
    }
};

// Generates main, which creates the QApplication the widgets need and runs every private slot with
// its data rows.
QTEST_MAIN(TestRequisicaoDetalhe)
#include "tst_TF_Requisicao_Material_Novo_Detalhe.moc"
