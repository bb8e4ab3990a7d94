// The item window driven as a clerk drives it: opened on the item dataset of a requisition of the
// stand-in host database the way the requisition window opens it, keys typed into its edits, the
// questions answered from a script, and what the item row, the statement trace and the stored
// items show afterwards.
#include "ItemWindowDriver.h"
#include "platform/db/StatementTrace.h"
#include "platform/i18n/LanguageDispatcher.h"
#include "platform/ui/ControlColours.h"
#include "platform/ui/DBEdit.h"
#include "platform/ui/DBText.h"
#include "platform/ui/Guard.h"
#include "platform/ui/ModalRunner.h"
#include "platform/ui/ScriptedPresenter.h"
#include "platform/ui/SpeedButton.h"
#include "requisition/ItemRequisicaoDefaults.h"
#include "requisition/StockPositionBox.h"
#include "requisition/TF_Item_Requisicao_Novo.h"
#include "search/TF_PesquisaGlobal.h"
#include "search/TF_PesquisaGlobal2.h"

#include <QAction>
#include <QLabel>
#include <QtTest>

using namespace requisition;
namespace fx = hostdb::fixture;

namespace {

const QStringList kEntries{"DBEdit1", "DBEdit4", "edtBem", "DBEdit6", "DBEdit3", "DBEdit2", "DBEdit11"};
const QStringList kButtons{"b_material", "b_almoxarifado", "b_equipamento",
                           "b_empenho",  "b_objeto_custo", "b_unidade"};

} // namespace

class TestItemWindow : public QObject {
    Q_OBJECT

    std::unique_ptr<ItemSourcesFixture> f;
    std::unique_ptr<TF_Item_Requisicao_Novo> window;
    std::unique_ptr<ui::ScriptedPresenter> presenter;
    QStringList errors;

    template <typename T = QWidget> T* control(const QString& name) {
        T* found = window->findChild<T*>(name);
        if (!found)
            qFatal("no control %s", qPrintable(name));
        return found;
    }
    ui::DBEdit* edit(const char* name) { return control<ui::DBEdit>(name); }
    // Replaces what the edit holds with text and saves with Ctrl+S, without leaving the edit.
    static void retypeAndSave(QWidget* window, ui::DBEdit* edit, const QString& text) {
        edit->selectAll();
        QTest::keyClicks(edit, text);
        pressKey(window, Qt::Key_S, Qt::ControlModifier);
    }
    QString text(const char* name) { return control<QLabel>(name)->text(); }
    StockPositionBox* stock() { return control<StockPositionBox>("gbPosicaoEstoque"); }
    QString stored(const QString& column, int numero, int material) {
        return f
            ->scalar(QString("SELECT %1 FROM TORVA_MAT__ITEM_REQUISICAO WHERE ANO_REQUISICAO = 2024 AND "
                             "NUMERO_REQUISICAO = %2 AND CODIGO_MATERIAL = %3")
                         .arg(column)
                         .arg(numero)
                         .arg(material))
            .toString();
    }
    // Entry edits and buttons as "name:on" or "name:off", colours checked on the way.
    QStringList lockStates() {
        QStringList states;
        for (const QString& name : kEntries) {
            QWidget* entry = control(name);
            const QColor expected = entry->isEnabled() ? ui::unlockedColor() : ui::lockedColor();
            if (entry->palette().color(QPalette::Base) != expected)
                states << name + ":wrong colour";
            states << name + (entry->isEnabled() ? ":on" : ":off");
        }
        for (const QString& name : kButtons)
            states << name + (control(name)->isEnabled() ? ":on" : ":off");
        return states;
    }
    // Opens the window the way the requisition window does: "Adiciona" for a new item, "Modifica"
    // for the item of that material.
    void openNew(const std::function<void(QWidget*)>& drive) {
        ui::ModalRunner::ScopedHook hook(drive);
        window->prepareOpening(true);
        window->NovoRegistro(f->Q_Item_Requisicao);
    }
    void openExisting(int material, const std::function<void(QWidget*)>& drive) {
        QVERIFY(f->Q_Item_Requisicao.locate("CODIGO_MATERIAL", material));
        ui::ModalRunner::ScopedHook hook(drive);
        window->prepareOpening(false);
        window->AlteraRegistro(f->Q_Item_Requisicao);
    }
    void start(int numero = 1) {
        f->openRequisition(fx::matriz, numero);
        window = std::make_unique<TF_Item_Requisicao_Novo>(f->sources);
        // As the requisition window's item dataset has it (RequisitionWindowSet).
        f->Q_Item_Requisicao.beforePost = [this](db::Dataset& row) {
            window->Q_Item_RequisicaoBeforePost(row);
        };
    }

private slots:
    void init() {
        f = std::make_unique<ItemSourcesFixture>();
        f->Q_Item_Requisicao.afterInsert = [this](db::Dataset&) { f->fillNewItem(); };
        presenter = std::make_unique<ui::ScriptedPresenter>();
        errors.clear();
        ui::setErrorHandler([this](const std::exception& e) { errors << QString::fromUtf8(e.what()); });
    }
    void cleanup() {
        ui::setErrorHandler({});
        window.reset();
        presenter.reset();
        f.reset();
    }

    void layout() {
        start();
        QCOMPARE(window->objectName(), QString("F_Item_Requisicao_Novo"));
        QCOMPARE(window->windowTitle(), QString("Item da Saída"));
        QCOMPARE(window->size(), QSize(816, 261));
        QCOMPARE(stock()->title(), QString("Posição de Estoque"));
        QCOMPARE(stock()->width(), 202);
        QCOMPARE(control<QLabel>("Label8")->text(), QString("Empenho"));
        QStringList placeholder;
        for (QLabel* line : control("pnlPosicaoEstoqueOFF")->findChildren<QLabel*>())
            placeholder << line->text();
        QCOMPARE(placeholder,
                 (QStringList{"\"Digite Material e Almoxarifado", "para exibir estas informações\""}));
        // Tab order follows the rows.
        QWidget* next = edit("DBEdit1");
        QStringList order;
        for (int i = 0; i < kEntries.size(); ++i, next = next->nextInFocusChain()) {
            while (!qobject_cast<ui::DBEdit*>(next))
                next = next->nextInFocusChain();
            order << next->objectName();
        }
        QCOMPARE(order, kEntries);
    }

    // What the show sets for each kind of opening: locks, focus, buttons, menus, stock column.
    void showRules_data() {
        QTest::addColumn<int>("numero");
        QTest::addColumn<QString>("attended"); // SQL value written into the automatic requisition's ATENDIDA
        QTest::addColumn<bool>("adding");
        QTest::addColumn<QStringList>("locked");
        QTest::addColumn<QString>("focus");
        QTest::addColumn<bool>("saveAllowed");
        QTest::addColumn<bool>("menus");
        QTest::addColumn<bool>("placeholder");
        QTest::addColumn<QStringList>("questions"); // asked when Esc closes the window

        // The requisition window's defaults make a new item a changed record: closing asks.
        QTest::newRow("new item") << 1 << "" << true << QStringList{} << "DBEdit1" << true << true << true
                                  << QStringList{"Dados alterados. Deseja gravar o registro?"};
        QTest::newRow("changed item")
            << 1 << "" << false << QStringList{"DBEdit1", "DBEdit4", "b_material", "b_almoxarifado"}
            << "DBEdit6" << true << true << false << QStringList{};
        QTest::newRow("attended automatic item")
            << 2 << "1" << false << (kEntries + kButtons) << "" << false << false << false << QStringList{};
        QTest::newRow("automatic item not attended")
            << 2 << "0" << false << QStringList{"DBEdit1", "DBEdit4", "b_material", "b_almoxarifado"}
            << "DBEdit6" << false << true << false << QStringList{};
    }
    void showRules() {
        QFETCH(int, numero);
        QFETCH(QString, attended);
        QFETCH(bool, adding);
        QFETCH(QStringList, locked);
        QFETCH(QString, focus);
        QFETCH(bool, saveAllowed);
        QFETCH(bool, menus);
        QFETCH(bool, placeholder);
        QFETCH(QStringList, questions);
        if (!attended.isEmpty())
            f->exec("UPDATE TORVA_MAT__REQUISICAO SET ATENDIDA = " + attended +
                    " WHERE NUMERO_REQUISICAO = 2");
        start(numero);
        QStringList expected;
        for (const QString& name : kEntries + kButtons)
            expected << name + (locked.contains(name) ? ":off" : ":on");
        bool checked = false;
        const auto drive = [&](QWidget* w) {
            QCOMPARE(lockStates(), expected);
            QCOMPARE(w->focusWidget() ? w->focusWidget()->objectName() : QString(), focus);
            QCOMPARE(control("B_Grava")->isEnabled(), saveAllowed);
            QCOMPARE(control("B_Novo")->isEnabled(), saveAllowed);
            QCOMPARE(control<QAction>("Grava1")->isEnabled(), saveAllowed);
            QCOMPARE(w->contextMenuPolicy(), menus ? Qt::CustomContextMenu : Qt::NoContextMenu);
            QCOMPARE(stock()->placeholderShown(), placeholder);
            QVERIFY(!control("pnlEquipamento")->isVisible());
            presenter->answer(ui::Button::No);
            pressKey(w, Qt::Key_Escape);
            checked = true;
        };
        if (adding)
            openNew(drive);
        else
            openExisting(numero == 1 ? fx::rolamento : fx::papel, drive);
        QVERIFY(checked);
        QVERIFY(!window->isVisible());
        QCOMPARE(presenter->texts(), questions);
        QCOMPARE(errors, QStringList{});
    }

    // The lock rules set the enabled state and colour only: a cost-object edit made read-only by the
    // account check stays read-only, in the window colour, with its button enabled.
    void lockRulesLeaveTheReadOnlyStateAlone() {
        start();
        edit("DBEdit3")->setReadOnly(true);
        openExisting(fx::rolamento, [&](QWidget* w) {
            QVERIFY(edit("DBEdit3")->isReadOnly());
            QVERIFY(edit("DBEdit3")->isEnabled());
            QCOMPARE(edit("DBEdit3")->palette().color(QPalette::Base), ui::unlockedColor());
            QVERIFY(control("b_objeto_custo")->isEnabled());
            pressKey(w, Qt::Key_Escape);
        });
    }

    // An attended automatic item locks the commitment and cost object too; the next manual item
    // finds its edits and right-click menu back.
    void menusComeBackForTheNextManualItem() {
        start(2);
        openExisting(fx::papel, [&](QWidget* w) { pressKey(w, Qt::Key_Escape); });
        QCOMPARE(window->contextMenuPolicy(), Qt::NoContextMenu);
        f->openRequisition(fx::matriz, 1);
        openNew([&](QWidget* w) {
            QCOMPARE(w->contextMenuPolicy(), Qt::CustomContextMenu);
            QVERIFY(edit("DBEdit6")->isEnabled());
            pressKey(w, Qt::Key_Escape);
        });
    }

    // A changed item of a requisition that is automatic but not attended: closing asks nothing and
    // the opener cancels what was typed.
    void automaticItemClosesWithoutQuestion() {
        f->exec("UPDATE TORVA_MAT__REQUISICAO SET ATENDIDA = 0 WHERE NUMERO_REQUISICAO = 2");
        start(2);
        openExisting(fx::papel, [&](QWidget* w) {
            typeAndLeave(edit("DBEdit2"), "5");
            QCOMPARE(f->item("QUANTIDADE_DIGITADA_RET"), QString("5"));
            pressKey(w, Qt::Key_Escape);
            QVERIFY(!w->isVisible());
        });
        QCOMPARE(presenter->texts(), QStringList{});
        QCOMPARE(f->Q_Item_Requisicao.state(), db::Dataset::State::Browse);
        QCOMPARE(f->item("QUANTIDADE_DIGITADA_RET"), QString("1"));
    }

    void assetRowAndAccountLabel_data() {
        QTest::addColumn<int>("movementType");
        QTest::addColumn<QString>("plano");
        QTest::addColumn<bool>("assetRow");
        QTest::addColumn<QString>("label");
        QTest::newRow("consumption") << fx::tmConsumo << "0" << false << "Empenho";
        QTest::newRow("asset required, unified chart") << fx::tmBem << "1" << true << "Conta Contábil";
        QTest::newRow("no movement type") << 0 << "0" << false << "Empenho";
    }
    void assetRowAndAccountLabel() {
        QFETCH(int, movementType);
        QFETCH(QString, plano);
        QFETCH(bool, assetRow);
        QFETCH(QString, label);
        f->exec("UPDATE TORVA__CONFIG_TORVA SET PLANO_CONTAS_UNIFICADO = " + plano);
        f->exec(
            QString(
                "UPDATE TORVA_MAT__REQUISICAO SET CODIGO_TIPO_MOVIMENTACAO = %1 WHERE NUMERO_REQUISICAO = 1")
                .arg(movementType ? QString::number(movementType) : "NULL"));
        start();
        db::StatementTrace::Recorder trace;
        openNew([&](QWidget* w) {
            QCOMPARE(control("pnlEquipamento")->isVisible(), assetRow);
            QCOMPARE(text("Label8"), label);
            QCOMPARE(window->plano_contas_unificado(), plano.toInt());
            pressKey(w, Qt::Key_Escape);
        });
        const db::TraceEntry& informar = trace.entries()[1];
        QCOMPARE(informar.text,
                 QString("   SELECT /*PRG# 1706*/ NVL(TM.INFORMAR_EQUIPAMENTO,0) INFORMAR_EQUIPAMENTO\n"
                         "     FROM TORVA_MAT.TIPO_MOVIMENTACAO TM\n"
                         "    WHERE TM.CODIGO_TIPO_MOVIMENTACAO = :CODIGO_TIPO_MOVIMENTACAO"));
        QCOMPARE(informar.params.value(0).second.toDouble(), double(movementType));
    }

    // An empty configuration cannot be read as a number: the show stops and the conversion error
    // reaches the application's error handler.
    void emptyConfigurationReachesTheErrorHandler() {
        f->exec("UPDATE TORVA__CONFIG_TORVA SET PLANO_CONTAS_UNIFICADO = NULL");
        start();
        openNew([&](QWidget* w) { pressKey(w, Qt::Key_Escape); });
        QCOMPARE(errors, QStringList{"'' is not a valid integer value"});
    }

    // A new item typed from start to end: material, proposed warehouse and unit, stock position,
    // warehouse check, commitment and cost object, quantity, and Grava storing it.
    void newItemTypedAndStored() {
        start();
        db::StatementTrace::Recorder trace;
        openNew([&](QWidget* w) {
            QVERIFY(stock()->placeholderShown());
            typeAndLeave(edit("DBEdit1"), "1001");
            QCOMPARE(text("DBText1"), QString("PARAFUSO SEXTAVADO M8 X 30"));
            QCOMPARE(edit("DBEdit4")->text(), QString("1"));
            QCOMPARE(text("DBText3"), QString("ALMOXARIFADO CENTRAL"));
            QCOMPARE(text("DBText9"), QString("RUA A - PRATELEIRA 01"));
            QCOMPARE(edit("DBEdit11")->text(), QString("UN"));
            QVERIFY(!stock()->placeholderShown());
            QCOMPARE(text("DBTextEstoqueFisico"), QString("800,000"));
            QCOMPARE(text("DBTextReservado"), QString("150,000"));
            QCOMPARE(text("DBTextDisponivel"), QString("650,000"));
            QCOMPARE(w->focusWidget(), edit("DBEdit4"));
            pressKey(w, Qt::Key_Tab); // the warehouse check keeps the name
            QCOMPARE(text("DBText3"), QString("ALMOXARIFADO CENTRAL"));
            typeAndLeave(edit("DBEdit6"), "3001");
            typeAndLeave(edit("DBEdit3"), "100");
            QCOMPARE(text("DBText2"), QString("MANUTENÇÃO MECÂNICA"));
            typeAndLeave(edit("DBEdit2"), "6"); // 600 of the 650 available
            QCOMPARE(text("DBText4"), QString("6,00000"));
            QCOMPARE(text("DBText7"), QString("UN"));
            typeAndLeave(edit("DBEdit11"), "cx");
            QCOMPARE(f->item("CODIGO_UNIDADE_DIGITADA_RET"), QString("CX"));
            QCOMPARE(f->Q_Item_Requisicao.fieldByName("QUANTIDADE_RETIRADA").asFloat(), 600.0);
            QCOMPARE(f->Q_Item_Requisicao.fieldByName("VALOR_SAIDA").asFloat(), 600 * 0.38);
            QCOMPARE(text("DBText5"), QString("228,00"));
            if (const QString dir = qEnvironmentVariable("TORVA_SHOT_DIR"); !dir.isEmpty())
                QVERIFY(window->grab().save(dir + "/item-window.png"));
            // Tab from the unit comes round to the material edit: the save runs its check again,
            // which keeps the unit typed since.
            QCOMPARE(w->focusWidget(), edit("DBEdit1"));
            pressKey(w, Qt::Key_S, Qt::ControlModifier);
            QVERIFY(!w->isVisible());
        });
        QCOMPARE(presenter->texts(), QStringList{});
        QCOMPARE(errors, QStringList{});
        QCOMPARE(stored("CODIGO_ALMOXARIFADO", 1, fx::parafuso), QString("1"));
        QCOMPARE(stored("CODIGO_UNIDADE_DIGITADA_RET", 1, fx::parafuso), QString("CX"));
        QCOMPARE(stored("QUANTIDADE_DIGITADA_RET", 1, fx::parafuso), QString("6"));
        QCOMPARE(stored("QUANTIDADE_RETIRADA", 1, fx::parafuso), QString("600"));
        const QStringList statements = trace.statements();
        QVERIFY(statements.contains(
            "SELECT /*PRG# 1707*/ "
            "torva_mat.pkg_requisicao_reservado.saldo_disponivel(:material,:almoxarifado,"
            "trunc(sysdate)) disponivel, \n"
            "       torva_mat.estoque_atual_almoxarifado (:material,:almoxarifado,trunc(sysdate)) "
            "ESTOQUE_MATERIAL,\n"
            "       torva_mat.permite_estoque_negativo(:material) PERMITE_ESTOQUE_NEGATIVO,\n"
            "       (SELECT NVL(SUM(quantidade),0) \n"
            "          FROM torva_mat.requisicao_reservado\n"
            "         WHERE codigo_material     = :material\n"
            "           AND codigo_almoxarifado = :almoxarifado) reservado \n"
            "  FROM Dual"));
        QVERIFY(statements.last().startsWith("INSERT /*PRG# 2051*/ INTO TORVA_MAT.ITEM_REQUISICAO"));
    }

    // Refusals seen through the window: the blocked material comes back empty with the focus on
    // it; the warehouse typed before the material sends the focus to the material.
    void refusalsMoveTheFocus() {
        start();
        openNew([&](QWidget* w) {
            typeAndLeave(edit("DBEdit1"), "1005");
            QCOMPARE(presenter->texts(),
                     QStringList{"Não é possível realizar esta operação com um Material Bloqueado"});
            QCOMPARE(edit("DBEdit1")->text(), QString());
            QCOMPARE(f->item("CODIGO_MATERIAL"), QString());
            QCOMPARE(w->focusWidget(), edit("DBEdit1"));
            presenter->clear();
            typeAndLeave(edit("DBEdit4"), "1");
            QCOMPARE(presenter->texts(), QStringList{"Informe o código do material!"});
            QCOMPARE(w->focusWidget(), edit("DBEdit1"));
            QCOMPARE(f->item("CODIGO_ALMOXARIFADO"), QString("1"));
            presenter->answer(ui::Button::No);
            pressKey(w, Qt::Key_Escape);
        });
        QCOMPARE(errors, QStringList{});
    }

    // The group's single commitment fills the commitment and locks its edit and button; another
    // material unlocks them again.
    void groupCommitmentLocksTheCommitmentEdit() {
        start();
        openNew([&](QWidget* w) {
            typeAndLeave(edit("DBEdit1"), "1002");
            QCOMPARE(edit("DBEdit6")->text(), QString("3002"));
            QCOMPARE(text("DBText8"), QString("PEÇAS DE REPOSIÇÃO"));
            QVERIFY(!edit("DBEdit6")->isEnabled());
            QVERIFY(!control("b_empenho")->isEnabled());
            QCOMPARE(edit("DBEdit6")->palette().color(QPalette::Base), ui::lockedColor());
            typeAndLeave(edit("DBEdit1"), "1001");
            QVERIFY(edit("DBEdit6")->isEnabled());
            QVERIFY(control("b_empenho")->isEnabled());
            QCOMPARE(edit("DBEdit6")->text(), QString()); // a new item's commitment is emptied
            presenter->answer(ui::Button::No);
            pressKey(w, Qt::Key_Escape);
        });
    }

    // Novo stores the item and starts the next one in the same warehouse, with the stock column
    // covered, and no warehouse is proposed for it.
    void novoCarriesTheWarehouseOver() {
        f->exec("DELETE FROM TORVA_MAT__ITEM_REQUISICAO WHERE NUMERO_REQUISICAO = 1");
        start();
        openNew([&](QWidget* w) {
            typeAndLeave(edit("DBEdit1"), "1002"); // its own warehouse, the maintenance one
            pressKey(w, Qt::Key_Tab);
            QCOMPARE(text("DBText3"), QString("ALMOXARIFADO DA MANUTENÇÃO"));
            typeAndLeave(edit("DBEdit2"), "2");
            control<ui::SpeedButton>("B_Novo")->click();
            QCOMPARE(f->Q_Item_Requisicao.state(), db::Dataset::State::Insert);
            QCOMPARE(edit("DBEdit1")->text(), QString());
            QCOMPARE(edit("DBEdit4")->text(), QString("2"));
            QCOMPARE(text("DBText3"), QString("ALMOXARIFADO DA MANUTENÇÃO"));
            QVERIFY(stock()->placeholderShown());
            QVERIFY(!stock()->Q_PosicaoEstoque.isOpen());
            QVERIFY(window->setouAlmoxarifado());
            QCOMPARE(w->focusWidget(), edit("DBEdit1"));
            typeAndLeave(edit("DBEdit1"), "1001"); // its own warehouse (1) is not proposed
            QCOMPARE(edit("DBEdit4")->text(), QString("2"));
            presenter->answer(ui::Button::No);
            pressKey(w, Qt::Key_Escape);
        });
        QCOMPARE(stored("CODIGO_ALMOXARIFADO", 1, fx::rolamento), QString("2"));
        QCOMPARE(stored("QUANTIDADE_RETIRADA", 1, fx::rolamento), QString("2"));
        QCOMPARE(stored("CODIGO_MATERIAL", 1, fx::parafuso), QString()); // answered No
        // The next opening forgets the carried warehouse.
        window->prepareOpening(true);
        QVERIFY(!window->setouAlmoxarifado());
        QVERIFY(window->codigoAlmoxarifado().isNull());
    }

    // Novo pressed in the cost-object edit checks the item being stored, not the next one: the new
    // item carries the employee's cost object with no material or commitment yet, and leaving the
    // edit as the window focuses the material must not warn about it.
    void novoChecksTheItemLeftNotTheNewOne() {
        f->exec("DELETE FROM TORVA_MAT__ITEM_REQUISICAO WHERE NUMERO_REQUISICAO = 1");
        start();
        f->Q_Item_Requisicao.afterInsert = [this](db::Dataset& item) {
            preencheItemNovo(item, f->Q_Requisicao);
        };
        openNew([&](QWidget* w) {
            typeAndLeave(edit("DBEdit1"), "1001");
            typeAndLeave(edit("DBEdit6"), "3001");
            typeAndLeave(edit("DBEdit2"), "6");
            edit("DBEdit3")->setFocus();
            QCOMPARE(edit("DBEdit3")->text(), QString("100"));
            pressKey(w, Qt::Key_Insert);
            QCOMPARE(presenter->texts(), QStringList{});
            QCOMPARE(f->Q_Item_Requisicao.state(), db::Dataset::State::Insert);
            QCOMPARE(f->item("CODIGO_OBJETO_CUSTO"), QString("100"));
            QCOMPARE(w->focusWidget(), edit("DBEdit1"));
            // Typed into on the new item, the edit is checked when left.
            typeAndLeave(edit("DBEdit3"), "101");
            QCOMPARE(
                presenter->texts(),
                QStringList{"Objeto de Custo não localizado ou não Ativo Grupo Objeto Empenho Material"});
            presenter->answer(ui::Button::No);
            pressKey(w, Qt::Key_Escape);
        });
        QCOMPARE(errors, QStringList{});
        QCOMPARE(stored("CODIGO_OBJETO_CUSTO", 1, fx::parafuso), QString("100"));
        QCOMPARE(stored("QUANTIDADE_RETIRADA", 1, fx::parafuso), QString("6"));
    }

    // Novo stores the item first: one without quantity and warehouse is refused by the save checks,
    // stays as typed with the focus on the quantity, and nothing is carried over.
    void novoAfterAnItemWithoutWarehouse() {
        start();
        openNew([&](QWidget* w) {
            typeAndLeave(edit("DBEdit1"), "1001");
            typeAndLeave(edit("DBEdit4"), "");
            QVERIFY(stock()->placeholderShown());
            QCOMPARE(text("DBText9"), QString());
            control<ui::SpeedButton>("B_Novo")->click();
            QCOMPARE(presenter->texts(), QStringList{"Atenção! Quantidade não informada!"});
            QCOMPARE(f->Q_Item_Requisicao.state(), db::Dataset::State::Insert);
            QCOMPARE(edit("DBEdit1")->text(), QString("1001"));
            QCOMPARE(edit("DBEdit4")->text(), QString());
            QCOMPARE(w->focusWidget(), edit("DBEdit2"));
            presenter->answer(ui::Button::No);
            pressKey(w, Qt::Key_Escape);
        });
        QCOMPARE(errors, QStringList{});
        QCOMPARE(stored("CODIGO_MATERIAL", 1, fx::parafuso), QString());
    }

    // A stored item changed and then deleted: the stock column shows at once, the quantity check
    // converts the new quantity, Grava stores it, ExcluiRegistro deletes it.
    void changedAndDeletedItem() {
        start();
        openExisting(fx::rolamento, [&](QWidget* w) {
            QVERIFY(!stock()->placeholderShown());
            QCOMPARE(text("DBTextEstoqueFisico"), QString("18,000"));
            QCOMPARE(text("DBTextDisponivel"), QString("13,000"));
            typeAndLeave(edit("DBEdit2"), "3");
            QCOMPARE(f->Q_Item_Requisicao.fieldByName("QUANTIDADE_RETIRADA").asFloat(), 3.0);
            pressKey(w, Qt::Key_S, Qt::ControlModifier);
            QVERIFY(!w->isVisible());
        });
        QCOMPARE(stored("QUANTIDADE_DIGITADA_RET", 1, fx::rolamento), QString("3"));
        QCOMPARE(stored("QUANTIDADE_RETIRADA", 1, fx::rolamento), QString("3"));

        presenter->answer(ui::Button::Yes);
        QVERIFY(f->Q_Item_Requisicao.locate("CODIGO_MATERIAL", fx::rolamento));
        window->ExcluiRegistro(f->Q_Item_Requisicao);
        QCOMPARE(presenter->texts(), QStringList{"Deseja excluir registro?"});
        QCOMPARE(stored("CODIGO_MATERIAL", 1, fx::rolamento), QString());
    }

    // Under the unified chart of accounts: F3 in the account edit offers the accounts of the material,
    // the chosen one brings its only cost object and locks it, and the item is stored with both.
    void unifiedChartThroughTheLookups() {
        f->exec("UPDATE TORVA__CONFIG_TORVA SET PLANO_CONTAS_UNIFICADO = 1");
        search::TF_PesquisaGlobal2 search;
        search::F_PesquisaGlobal2 = &search;
        start();
        openNew([&](QWidget* w) {
            if (w == &search) {
                QVERIFY(search.Query->locate(QStringLiteral("Código"), fx::empCombustivel));
                search.B_OK->click();
                return;
            }
            typeAndLeave(edit("DBEdit1"), "1004");
            edit("DBEdit6")->setFocus();
            QTest::keyClicks(edit("DBEdit6"), "99"); // typed, then looked up instead
            pressKey(w, Qt::Key_F3);
            QCOMPARE(edit("DBEdit6")->text(), QString("3004"));
            QCOMPARE(text("DBText8"), QString("COMBUSTÍVEIS E LUBRIFICANTES"));
            QCOMPARE(edit("DBEdit3")->text(), QString("102"));
            QCOMPARE(text("DBText2"), QString("FROTA"));
            QVERIFY(edit("DBEdit3")->isReadOnly());
            QCOMPARE(edit("DBEdit3")->palette().color(QPalette::Base), ui::lockedColor());
            QVERIFY(!control("b_objeto_custo")->isEnabled());
            // The search dialog had the focus; the clerk is back in the item window.
            w->activateWindow();
            QVERIFY(QTest::qWaitForWindowActive(w));
            typeAndLeave(edit("DBEdit2"), "2");
            QCOMPARE(text("Label8"), QString("Conta Contábil"));
            if (const QString dir = qEnvironmentVariable("TORVA_SHOT_DIR"); !dir.isEmpty())
                QVERIFY(window->grab().save(dir + "/item-window-unified.png"));
            pressKey(w, Qt::Key_S, Qt::ControlModifier);
            QVERIFY(!w->isVisible());
        });
        search::F_PesquisaGlobal2 = nullptr;
        QCOMPARE(presenter->texts(), QStringList{});
        QCOMPARE(errors, QStringList{});
        QCOMPARE(stored("CODIGO_EMPENHO", 1, fx::oleo), QString("3004"));
        QCOMPARE(stored("CODIGO_OBJETO_CUSTO", 1, fx::oleo), QString("102"));
    }

    // A save refused by a rule: its message, the focus on the field it names, the window open and
    // nothing stored.
    void refusedSaveFocusesTheField() {
        f->exec(
            QString(
                "UPDATE TORVA_MAT__REQUISICAO SET CODIGO_TIPO_MOVIMENTACAO = %1 WHERE NUMERO_REQUISICAO = 1")
                .arg(fx::tmBem));
        start();
        openNew([&](QWidget* w) {
            typeAndLeave(edit("DBEdit1"), "1001");
            typeAndLeave(edit("DBEdit6"), "3001");
            typeAndLeave(edit("DBEdit3"), "100");
            typeAndLeave(edit("DBEdit2"), "1");
            presenter->clear();
            pressKey(w, Qt::Key_S, Qt::ControlModifier);
            QCOMPARE(presenter->texts(), QStringList{"É obrigatório a escolha de um bem.!"});
            QCOMPARE(w->focusWidget(), edit("edtBem"));
            QVERIFY(w->isVisible());
            presenter->answer(ui::Button::No);
            pressKey(w, Qt::Key_Escape);
        });
        QCOMPARE(errors, QStringList{});
        QCOMPARE(stored("CODIGO_MATERIAL", 1, fx::parafuso), QString());
    }

    // Novo in a window opened by Modifica starts a new item: the save runs the material check of the
    // focused material edit again, which keeps the commitment and unit typed since.
    void novoAfterModificaKeepsWhatWasTyped() {
        start();
        openExisting(fx::rolamento, [&](QWidget* w) {
            control<ui::SpeedButton>("B_Novo")->click();
            QCOMPARE(f->Q_Item_Requisicao.state(), db::Dataset::State::Insert);
            typeAndLeave(edit("DBEdit1"), "1001");
            typeAndLeave(edit("DBEdit6"), "3001");
            typeAndLeave(edit("DBEdit3"), "100");
            typeAndLeave(edit("DBEdit2"), "2");
            typeAndLeave(edit("DBEdit11"), "PCT");
            QCOMPARE(w->focusWidget(), edit("DBEdit1"));
            pressKey(w, Qt::Key_S, Qt::ControlModifier);
            QVERIFY(!w->isVisible());
        });
        QCOMPARE(presenter->texts(), QStringList{});
        QCOMPARE(errors, QStringList{});
        QCOMPARE(stored("CODIGO_EMPENHO", 1, fx::parafuso), QString("3001"));
        QCOMPARE(stored("CODIGO_UNIDADE_DIGITADA_RET", 1, fx::parafuso), QString("PCT"));
        QCOMPARE(stored("QUANTIDADE_RETIRADA", 1, fx::parafuso), QString("100"));
    }

    // A typed quantity is read in the session's format only and taken by the save without leaving
    // the edit: "1,5" and "1.500" are stored as a clerk means them; a full stop for decimals and
    // letters are refused with a message in the user's language that names the field, the text
    // stays in the edit and nothing is stored.
    void typedQuantity_data() {
        QTest::addColumn<QString>("typed");
        QTest::addColumn<int>("language");
        QTest::addColumn<QString>("stored");  // QUANTIDADE_DIGITADA_RET afterwards; the item had 2
        QTest::addColumn<QString>("refusal"); // empty when the item is saved
        const int portuguese = i18n::LanguageDispatcher::Portuguese;
        QTest::newRow("decimal comma") << "1,5" << portuguese << "1.5" << QString();
        QTest::newRow("thousands separator") << "1.500" << portuguese << "1500" << QString();
        QTest::newRow("full stop for decimals") << "1.5" << portuguese << "2"
                                                << "'1.5' não é um número válido para Quantidade.";
        QTest::newRow("letters") << "abc12,5x" << portuguese << "2"
                                 << "'abc12,5x' não é um número válido para Quantidade.";
        QTest::newRow("letters, in English") << "abc" << int(i18n::LanguageDispatcher::English) << "2"
                                             << "'abc' is not a valid number for Quantity.";
    }
    void typedQuantity() {
        QFETCH(QString, typed);
        QFETCH(int, language);
        QFETCH(QString, stored);
        QFETCH(QString, refusal);
        // Fifteen hundred bearings pass the stock check.
        f->exec("UPDATE TORVA_MAT__MATERIAL SET PERMITE_ESTOQUE_NEGATIVO = 1 WHERE CODIGO_MATERIAL = 1002");
        start();
        i18n::LanguageDispatcher dispatcher;
        dispatcher.setActiveLanguage(language);
        QCoreApplication::processEvents();
        bool openAfterSave = false;
        QString textAfterSave;
        QStringList messagesOfTheSave;
        openExisting(fx::rolamento, [&](QWidget* w) {
            ui::DBEdit* quantity = edit("DBEdit2");
            quantity->setFocus();
            retypeAndSave(w, quantity, typed);
            openAfterSave = w->isVisible();
            textAfterSave = quantity->text();
            messagesOfTheSave = presenter->texts();
            if (openAfterSave) {
                QCOMPARE(w->focusWidget(), quantity);
                presenter->answer(ui::Button::No);
                pressKey(w, Qt::Key_Escape);
            }
        });
        dispatcher.setActiveLanguage(i18n::LanguageDispatcher::Portuguese);
        QCoreApplication::processEvents();
        QCOMPARE(messagesOfTheSave, refusal.isEmpty() ? QStringList{} : QStringList{refusal});
        QCOMPARE(openAfterSave, !refusal.isEmpty());
        if (openAfterSave) {
            QCOMPARE(presenter->records().first().call.kind, ui::MessageKind::Error);
            QCOMPARE(textAfterSave, typed);
        }
        QCOMPARE(this->stored("QUANTIDADE_DIGITADA_RET", 1, fx::rolamento), stored);
        QCOMPARE(errors, QStringList{});
    }

    // A second refused text after the first: each refusal is an error box in the user's language (never
    // the error report), the text stays in the edit and the focus with it.
    void refusedTwice() {
        start();
        openExisting(fx::rolamento, [&](QWidget* w) {
            ui::DBEdit* quantity = edit("DBEdit2");
            quantity->setFocus();
            retypeAndSave(w, quantity, "1.5");
            retypeAndSave(w, quantity, "abc");
            QCOMPARE(presenter->texts(), (QStringList{"'1.5' não é um número válido para Quantidade.",
                                                      "'abc' não é um número válido para Quantidade."}));
            for (const auto& record : presenter->records())
                QCOMPARE(record.call.kind, ui::MessageKind::Error);
            QCOMPARE(w->focusWidget(), quantity);
            QCOMPARE(quantity->text(), QString("abc"));
            presenter->answer(ui::Button::No);
            pressKey(w, Qt::Key_Escape);
        });
        QCOMPARE(errors, QStringList{});
        QCOMPARE(stored("QUANTIDADE_DIGITADA_RET", 1, fx::rolamento), QString("2"));
    }

    // A refused number corrected in place: the second save takes the corrected text without the
    // edit being left, and stores it.
    void refusedQuantityCorrectedAndSaved() {
        start();
        openExisting(fx::rolamento, [&](QWidget* w) {
            ui::DBEdit* quantity = edit("DBEdit2");
            quantity->setFocus();
            retypeAndSave(w, quantity, "1.5");
            QCOMPARE(presenter->texts(), QStringList{"'1.5' não é um número válido para Quantidade."});
            QVERIFY(w->isVisible());
            QCOMPARE(w->focusWidget(), quantity);
            retypeAndSave(w, quantity, "1,5");
            QVERIFY(!w->isVisible());
        });
        QCOMPARE(errors, QStringList{});
        QCOMPARE(stored("QUANTIDADE_DIGITADA_RET", 1, fx::rolamento), QString("1.5"));
        QCOMPARE(stored("QUANTIDADE_RETIRADA", 1, fx::rolamento), QString("1.5"));
    }

    void englishTexts() {
        start();
        i18n::LanguageDispatcher dispatcher;
        dispatcher.setActiveLanguage(i18n::LanguageDispatcher::English);
        QCoreApplication::processEvents();
        QCOMPARE(window->windowTitle(), QString("Issue item"));
        QCOMPARE(text("Label2"), QString("Warehouse"));
        QCOMPARE(stock()->title(), QString("Stock position"));
        dispatcher.setActiveLanguage(i18n::LanguageDispatcher::Portuguese);
        QCoreApplication::processEvents();
        QCOMPARE(window->windowTitle(), QString("Item da Saída"));
    }
};

QTEST_MAIN(TestItemWindow)
#include "tst_TF_Item_Requisicao_Novo.moc"
