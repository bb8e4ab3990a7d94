// A whole requisition entered as a clerk enters it, headless: "Saída de Materiais" opens a new
// requisition, the requester comes from its lookup and the movement type is typed, three items are
// added (one typed, two through the lookups), everything is saved and listed, and the stock has
// moved by the converted quantities.

#include "errors/TF_Erro.h"
#include "platform/i18n/LanguageDispatcher.h"
#include "platform/ui/DBEdit.h"
#include "platform/ui/DBGrid.h"
#include "platform/ui/Guard.h"
#include "platform/ui/ModalRunner.h"
#include "platform/ui/ScriptedPresenter.h"
#include "platform/ui/SpeedButton.h"
#include "requisition/RequisitionWindowSet.h"
#include "requisition/TF_Item_Requisicao_Novo.h"
#include "requisition/TF_Requisicao_Material_Novo.h"
#include "requisition/TF_Requisicao_Material_Novo_Detalhe.h"
#include "search/TF_PesquisaGlobal.h"
#include "search/TF_PesquisaGlobal2.h"
#include "support/HostFixture.h"

#include <QCheckBox>
#include <QPlainTextEdit>
#include <QSqlError>
#include <QSqlQuery>
#include <QtTest>

#include <deque>

using namespace requisition;
namespace fx = hostdb::fixture;

namespace {

// Finds the edit by object name, failing the test if it is missing, then selects its contents so
// the typed text replaces what was there rather than appending to it. The closing Tab moves focus
// out of the edit, which is when the window checks the value; the refusal tests below depend on
// that.
void typeAndLeave(QWidget* window, const char* name, const QString& text) {
    auto* edit = window->findChild<ui::DBEdit*>(name);
    QVERIFY2(edit, name);
    edit->setFocus();
    edit->selectAll();
    QTest::keyClicks(edit, text);
    QTest::keyClick(edit, Qt::Key_Tab);
}

// Fails the test if no SpeedButton has this name. The scripted steps after each click assume the
// click has finished, including any modal window it opened and the hook handled.
void click(QWidget* window, const char* name) {
    auto* button = window->findChild<ui::SpeedButton*>(name);
    QVERIFY2(button, name);
    button->click();
}

// The window is the active one again after a dialog closed, as on a desktop.
void backTo(QWidget* window) {
    // Waits for activation with QtTest's default timeout; if the window never becomes active, the
    // test fails there.
    window->activateWindow();
    QVERIFY(QTest::qWaitForWindowActive(window));
}

} // namespace

// Each slot builds its own HostFixture database, installs its own error handler and detail-window
// factory, and restores both before it returns, so no slot depends on what another left behind.
class TestWholeRequisition : public QObject {
    Q_OBJECT

private slots:
    // The whole entry is driven by a single hook that ModalRunner calls for each modal window. It
    // tells lookup dialogs, the requisition window and the item window apart, and each of them is
    // scripted in turn.
    void clerkEntersARequisition() {
        HostFixture host;
        ui::ScriptedPresenter messages;
        QStringList errors;
        // Every exception that reaches the handler is collected into errors, which must be empty
        // at the end. The previous handler is kept so it can be restored.
        const ui::ErrorHandler previousHandler =
            ui::setErrorHandler([&](const std::exception& e) { errors << QString::fromUtf8(e.what()); });
        search::TF_PesquisaGlobal pesquisa;
        search::TF_PesquisaGlobal2 pesquisa2;
        // The searches point at these locals, so they are set back to nullptr at the end, before
        // the locals are destroyed.
        search::F_PesquisaGlobal = &pesquisa;
        search::F_PesquisaGlobal2 = &pesquisa2;
        // The requisition window with the windows it opens, as the list window creates it.
        TF_Requisicao_Material_Novo_Detalhe* detail = nullptr;
        // The factory is swapped so the test learns which window the list creates as its detail.
        // The hook then recognises it by the pointer.
        TF_Requisicao_Material_Novo::DetailWindowFactory previousFactory =
            TF_Requisicao_Material_Novo::setDetailWindowFactory(
                [&](const RequisitionSources& sources, QWidget* parent) -> TF_DetailGrid2* {
                    detail = createRequisitionWindow(sources, parent);
                    return detail;
                });
        auto list = std::make_unique<TF_Requisicao_Material_Novo>();
        list->show();
        QVERIFY(QTest::qWaitForWindowExposed(list.get()));

        // Each lookup dialog consumes the front value, so the values must be queued in the same
        // order as the lookup buttons are clicked. The empty check after Insert proves that every
        // queued choice was used.
        std::deque<QVariant> choices; // what the next search dialogs choose, in order
        ui::ModalRunner::ScopedHook hook([&](QWidget* w) {
            if (auto* dialog = qobject_cast<search::LookupDialog*>(w)) {
                QVERIFY(!choices.empty());
                // Selects the row whose Código equals the queued value; OK then hands that row
                // back to the window that opened the lookup.
                QVERIFY(dialog->Query->locate(QStringLiteral("Código"), choices.front()));
                choices.pop_front();
                dialog->B_OK->click();
                return;
            }
            backTo(w);
            if (w == detail) {
                choices = {fx::joao};
                click(w, "b_solicitante");
                backTo(w);
                typeAndLeave(w, "DBEdit6", QString::number(fx::tmConsumo));
                typeAndLeave(w, "DBEdit5", "NF 1234");
                // Adiciona opens the item window, which re-enters this hook. The requisition is
                // only saved with B_Grava after all three items are in.
                click(w, "SpeedButton2"); // Adiciona
                QVERIFY2(messages.texts().isEmpty(), qPrintable(messages.texts().join('|')));
                backTo(w);
                click(w, "B_Grava");
                return;
            }
            // Any modal window other than a lookup or the requisition window must be the item
            // window of this detail.
            QCOMPARE(w, detail->itemWindow());
            // A screw, typed: 2 boxes of 100 from the proposed central warehouse.
            typeAndLeave(w, "DBEdit1", "1001");
            typeAndLeave(w, "DBEdit6", "3001");
            typeAndLeave(w, "DBEdit3", "100");
            typeAndLeave(w, "DBEdit2", "2");
            // With the CX unit, the 2 typed becomes 200 in QUANTIDADE_RETIRADA, as the first
            // expected row shows.
            typeAndLeave(w, "DBEdit11", "CX");
            QCOMPARE(w->focusWidget()->objectName(), QString("DBEdit1")); // Novo checks the material again
            // Novo keeps the typed item and clears the window for the next one, so no message may
            // appear.
            click(w, "B_Novo");
            QVERIFY2(messages.texts().isEmpty(), qPrintable(messages.texts().join('|')));
            // Bearings, chosen in the material search; the group brings its commitment, the new row the
            // requester's cost object.
            choices = {fx::rolamento};
            // With no commitment or cost object chosen, this row is stored as 1002:1:3:3002:100;
            // the 3 needs no conversion.
            click(w, "b_material");
            backTo(w);
            typeAndLeave(w, "DBEdit2", "3");
            click(w, "B_Novo");
            QVERIFY2(messages.texts().isEmpty(), qPrintable(messages.texts().join('|')));
            // Oil, chosen in the material, commitment and cost-object searches.
            choices = {fx::oleo, fx::empCombustivel, 102};
            click(w, "b_material");
            backTo(w);
            click(w, "b_empenho");
            backTo(w);
            click(w, "b_objeto_custo");
            backTo(w);
            typeAndLeave(w, "DBEdit2", "4");
            // Grava keeps the last item and closes the item window, which the visibility check
            // confirms.
            click(w, "B_Grava");
            QVERIFY2(messages.texts().isEmpty(), qPrintable(messages.texts().join('|')));
            QVERIFY(!w->isVisible());
        });
        // Insert on the grid opens the detail window through the factory. All the scripted entry
        // runs inside this call, so the checks below see the finished result.
        QTest::keyClick(list->findChild<ui::DBGrid*>("DBGrid1"), Qt::Key_Insert);
        QVERIFY2(messages.texts().isEmpty(), qPrintable(messages.texts().join('|')));
        QCOMPARE(errors, QStringList{});
        QVERIFY(choices.empty());

        QSqlQuery q(host.db);
        QVERIFY(q.exec(hostdb::forDatabase(host.db,
                                           "SELECT MAX(NUMERO_REQUISICAO) FROM TORVA_MAT__REQUISICAO")) &&
                q.next());
        const int numero = q.value(0).toInt();
        // The test expects the first requisition the fixture's database numbers to be 101.
        QCOMPARE(numero, 101);
        QVERIFY(q.exec(hostdb::forDatabase(
            host.db,
            QString("SELECT CODIGO_MATERIAL, CODIGO_ALMOXARIFADO, QUANTIDADE_RETIRADA, CODIGO_EMPENHO, "
                    "CODIGO_OBJETO_CUSTO FROM TORVA_MAT__ITEM_REQUISICAO WHERE NUMERO_REQUISICAO = %1 "
                    "ORDER BY CODIGO_MATERIAL")
                .arg(numero))));
        QStringList items;
        while (q.next()) {
            QStringList values;
            for (int c = 0; c < 5; ++c)
                values << (q.isNull(c) ? QString() : QString::number(q.value(c).toDouble()));
            items << values.join(u':');
        }
        QCOMPARE(items, QStringList({"1001:1:200:3001:100", "1002:1:3:3002:100", "1004:1:4:3004:102"}));
        // The stock moved by the converted quantities.
        QVERIFY(q.exec(hostdb::forDatabase(host.db,
                                           "SELECT TORVA_MAT__ESTOQUE_ATUAL_ALMOXARIFADO(1001, 1, NULL), "
                                           "TORVA_MAT__ESTOQUE_ATUAL_ALMOXARIFADO(1002, 1, NULL), "
                                           "TORVA_MAT__ESTOQUE_ATUAL_ALMOXARIFADO(1004, 1, NULL)")) &&
                q.next());
        // The stock falls by the converted quantity, 200 for the screw, not by the 2 typed.
        QCOMPARE(q.value(0).toDouble(), 600.0);
        QCOMPARE(q.value(1).toDouble(), 15.0);
        // The oil ends at -4, so the withdrawal is kept even when it takes the stock below zero.
        QCOMPARE(q.value(2).toDouble(), -4.0);
        // Listed among the fulfilled requisitions of the company.
        list->findChild<QCheckBox*>("CheckBox1")->setChecked(true);
        list->findChild<QCheckBox*>("CheckBox2")->setChecked(false);
        click(list.get(), "b_executa");
        // Runs the list query with the two filters as set and expects the new requisition among
        // its rows.
        QVERIFY(list->Q_Requisicao->locate("NUMERO_REQUISICAO", numero));

        // The list goes first, while the factory and searches it may use are still set.
        list.reset();
        TF_Requisicao_Material_Novo::setDetailWindowFactory(std::move(previousFactory));
        search::F_PesquisaGlobal = nullptr;
        search::F_PesquisaGlobal2 = nullptr;
        ui::setErrorHandler(previousHandler);
    }

    // What a clerk types is taken whole or refused, never cut or lost at the database: a text edit
    // takes at most its column's declared characters ("Documento" 30, "Observações" 2000), a number
    // with more digits than its column is refused when typed, naming the field, and the database
    // itself refuses a longer text or a larger number as Oracle does.
    void typedInputFitsItsColumns() {
        HostFixture host;
        ui::ScriptedPresenter messages;
        QStringList errors;
        const ui::ErrorHandler previousHandler =
            ui::setErrorHandler([&](const std::exception& e) { errors << QString::fromUtf8(e.what()); });
        TF_Requisicao_Material_Novo_Detalhe* detail = nullptr;
        TF_Requisicao_Material_Novo::DetailWindowFactory previousFactory =
            TF_Requisicao_Material_Novo::setDetailWindowFactory(
                [&](const RequisitionSources& sources, QWidget* parent) -> TF_DetailGrid2* {
                    detail = createRequisitionWindow(sources, parent);
                    return detail;
                });
        auto list = std::make_unique<TF_Requisicao_Material_Novo>();
        list->show();
        QVERIFY(QTest::qWaitForWindowExposed(list.get()));
        // Three characters plus 72 nines make 75 characters, the "actual: 75" the Oracle message
        // reports.
        const QString documento = QString("NF ").append(QString(72, u'9'));
        const QString observacoes = QString(5000, u'x');
        QStringList refusals;
        ui::ModalRunner::ScopedHook hook([&](QWidget* w) {
            backTo(w);
            if (w == detail) {
                // Here the requester is typed rather than looked up, so no lookup dialog opens and
                // the hook needs no lookup branch.
                typeAndLeave(w, "DBEdit4", QString::number(fx::joao));
                typeAndLeave(w, "DBEdit6", QString::number(fx::tmConsumo));
                typeAndLeave(w, "DBEdit5", documento);
                // Only the first 30 characters are accepted; the rest of the typing is dropped.
                QCOMPARE(w->findChild<ui::DBEdit*>("DBEdit5")->text(), documento.left(30));
                typeAndLeave(w, "DBEdit3", observacoes);
                QCOMPARE(w->findChild<ui::DBEdit*>("DBEdit3")->text().size(), 2000);
                click(w, "SpeedButton2"); // Adiciona
                backTo(w);
                click(w, "B_Grava");
                return;
            }
            typeAndLeave(w, "DBEdit1", "1001");
            typeAndLeave(w, "DBEdit6", "3001");
            typeAndLeave(w, "DBEdit3", "100");
            // The earlier fields must raise no messages, so after clearing, refusals holds only
            // what the quantity edit produced.
            messages.clear();
            // Thirty integer digits exceed the 12 allowed.
            typeAndLeave(w, "DBEdit2", QString(30, u'7'));
            // Four decimal places with a decimal comma exceed the 3 allowed.
            typeAndLeave(w, "DBEdit2", "2,1234");
            refusals = messages.texts();
            // After a refusal, focus stays in the quantity edit instead of moving on.
            QCOMPARE(w->focusWidget()->objectName(), QString("DBEdit2"));
            typeAndLeave(w, "DBEdit2", "2");
            click(w, "B_Grava");
            QVERIFY(!w->isVisible());
        });
        QTest::keyClick(list->findChild<ui::DBGrid*>("DBGrid1"), Qt::Key_Insert);
        // Each refusal quotes the typed text and names the field Quantidade.
        QCOMPARE(refusals,
                 QStringList({"'777777777777777777777777777777' não cabe em Quantidade: até 12 dígitos "
                              "inteiros e 3 casas decimais.",
                              "'2,1234' não cabe em Quantidade: até 12 dígitos inteiros e 3 casas "
                              "decimais."}));
        QCOMPARE(errors, QStringList{});

        QSqlQuery q(host.db);
        QVERIFY(q.exec(hostdb::forDatabase(host.db, "SELECT DOCUMENTO, OBSERVACOES, NUMERO_REQUISICAO FROM "
                                                    "TORVA_MAT__REQUISICAO WHERE NUMERO_REQUISICAO = 101")) &&
                q.next());
        QCOMPARE(q.value(0).toString(), documento.left(30));
        QCOMPARE(q.value(1).toString().size(), 2000);
        QVERIFY(q.exec(hostdb::forDatabase(host.db,
                                           "SELECT QUANTIDADE_DIGITADA_RET FROM TORVA_MAT__ITEM_REQUISICAO "
                                           "WHERE NUMERO_REQUISICAO = 101")) &&
                q.next());
        // The stored typed quantity is the 2 accepted after both refusals.
        QCOMPARE(q.value(0).toDouble(), 2.0);

        // The database refuses what the windows no longer let through, as Oracle does.
        const bool postgres = host.db.driverName() == "QPSQL";
        // The full 75-character document sent straight to the database must fail on the
        // 30-character column.
        QVERIFY(!q.exec(hostdb::forDatabase(host.db, "UPDATE TORVA_MAT__REQUISICAO SET DOCUMENTO = '" +
                                                         documento + "' WHERE NUMERO_REQUISICAO = 101")));
        QVERIFY2(q.lastError().text().contains(
                     postgres
                         ? "value too long for type character varying(30)"
                         : "ORA-12899: value too large for column \"TORVA_MAT\".\"REQUISICAO\".\"DOCUMENTO\" "
                           "(actual: 75, maximum: 30)"),
                 qPrintable(q.lastError().text()));
        // Thirteen integer digits, one more than the column takes.
        QVERIFY(!q.exec(hostdb::forDatabase(host.db,
                                            "UPDATE TORVA_MAT__ITEM_REQUISICAO SET QUANTIDADE_DIGITADA_RET = "
                                            "1234567890123 WHERE NUMERO_REQUISICAO = 101")));
        QVERIFY2(q.lastError().text().contains(postgres ? "numeric field overflow" : "ORA-01438"),
                 qPrintable(q.lastError().text()));

        list.reset();
        TF_Requisicao_Material_Novo::setDetailWindowFactory(std::move(previousFactory));
        ui::setErrorHandler(previousHandler);
    }

    // A refusal of the database reaches the clerk through the error dialog in the clerk's language,
    // and what the clerk typed stays in the window: the same material twice in a requisition is
    // refused by the item table's key, on the file and on the server alike.
    void databaseRefusalInTheClerksLanguage_data() {
        // The language is stored as an int, and the expected dialog text is given for each row.
        QTest::addColumn<int>("language");
        QTest::addColumn<QString>("shown");
        QTest::newRow("Portuguese") << int(i18n::LanguageDispatcher::Portuguese)
                                    << "Este material já foi incluído nesta requisição.";
        QTest::newRow("English") << int(i18n::LanguageDispatcher::English)
                                 << "This material is already in this requisition.";
    }
    void databaseRefusalInTheClerksLanguage() {
        QFETCH(int, language);
        QFETCH(QString, shown);
        HostFixture host;
        ui::ScriptedPresenter messages;
        i18n::LanguageDispatcher dispatcher;
        dispatcher.setActiveLanguage(language);
        errors::TF_Erro errorDialog;
        const ui::ErrorHandler previousHandler =
            ui::setErrorHandler([&](const std::exception& e) { errorDialog.Translate(nullptr, e); });
        TF_Requisicao_Material_Novo_Detalhe* detail = nullptr;
        TF_Requisicao_Material_Novo::DetailWindowFactory previousFactory =
            TF_Requisicao_Material_Novo::setDetailWindowFactory(
                [&](const RequisitionSources& sources, QWidget* parent) -> TF_DetailGrid2* {
                    detail = createRequisitionWindow(sources, parent);
                    return detail;
                });
        auto list = std::make_unique<TF_Requisicao_Material_Novo>();
        list->show();
        QVERIFY(QTest::qWaitForWindowExposed(list.get()));
        QStringList dialogTexts;
        QString materialAfterRefusal;
        bool itemWindowStayed = false;
        ui::ModalRunner::ScopedHook hook([&](QWidget* w) {
            if (w == &errorDialog) {
                // Records the translated message exactly as the memo shows it, then closes the
                // dialog so the refused action can return.
                dialogTexts << errorDialog.Memo1->toPlainText();
                w->close();
                return;
            }
            backTo(w);
            if (w == detail) {
                typeAndLeave(w, "DBEdit4", QString::number(fx::joao));
                typeAndLeave(w, "DBEdit6", QString::number(fx::tmConsumo));
                click(w, "SpeedButton2"); // Adiciona
                backTo(w);
                // Queues No as the answer to the question that leaving the window asks.
                messages.answer(ui::Button::No);
                click(w, "B_Sair");
                return;
            }
            // The first Novo stores material 1001; the second repeats it and is refused by the
            // key, so exactly one error dialog appears.
            for (int round = 0; round < 2; ++round) {
                typeAndLeave(w, "DBEdit1", "1001");
                typeAndLeave(w, "DBEdit6", "3001");
                typeAndLeave(w, "DBEdit3", "100");
                typeAndLeave(w, "DBEdit2", "2");
                click(w, "B_Novo");
            }
            itemWindowStayed = w->isVisible();
            // The refused material is still in the edit, so the clerk's typing is not lost.
            materialAfterRefusal = w->findChild<ui::DBEdit*>("DBEdit1")->text();
            messages.answer(ui::Button::No);
            click(w, "B_Sair");
        });
        QTest::keyClick(list->findChild<ui::DBGrid*>("DBGrid1"), Qt::Key_Insert);
        // A single dialog text, in the active language.
        QCOMPARE(dialogTexts, QStringList{shown});
        QVERIFY(itemWindowStayed);
        QCOMPARE(materialAfterRefusal, QString("1001"));

        list.reset();
        TF_Requisicao_Material_Novo::setDetailWindowFactory(std::move(previousFactory));
        ui::setErrorHandler(previousHandler);
    }
};

// QTEST_MAIN creates the application and runs each private slot. The moc include is needed because
// the Q_OBJECT class is defined in this source file.
QTEST_MAIN(TestWholeRequisition)
#include "tst_WholeRequisition.moc"
