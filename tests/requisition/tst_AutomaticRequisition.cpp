// An automatic requisition (2024/2 of the fixture) through the real list, requisition and item
// windows, driven by keys and clicks: whatever the user does in its read-only requisition window,
// the stored header and item rows stay as they were, column by column, and its items can be viewed.

#include "platform/db/Dataset.h"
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
#include "support/HostFixture.h"

#include <QCheckBox>
#include <QSqlError>
#include <QSqlQuery>
#include <QSqlRecord>
#include <QtTest>

using namespace requisition;
namespace fx = hostdb::fixture;

namespace {

constexpr int kAutomatic = 2; // 2024/2: automatic, fulfilled, one item of material 1003

// What the user does in the requisition window.
enum Step { Modifica, DoubleClickOnItem, AltEnterOnItem, Novo, F3InRequester, RequesterSearchButton };

// Every stored row of a table, column by column, as "TABLE row n COLUMN=value".
QStringList storedRows(const QSqlDatabase& db, const QString& table) {
    QSqlQuery q(db);
    if (!q.exec(QString("SELECT * FROM %1 ORDER BY ANO_REQUISICAO, NUMERO_REQUISICAO").arg(table)))
        return {q.lastError().text()};
    QStringList cells;
    for (int row = 0; q.next(); ++row) {
        const QSqlRecord record = q.record();
        for (int column = 0; column < record.count(); ++column) {
            const QVariant value = q.value(column);
            cells << QString("%1 row %2 %3=%4")
                         .arg(table)
                         .arg(row)
                         .arg(record.fieldName(column), value.isNull() ? "<null>" : value.toString());
        }
    }
    return cells;
}

QStringList storedRequisitions(const QSqlDatabase& db) {
    return storedRows(db, "TORVA_MAT__REQUISICAO") + storedRows(db, "TORVA_MAT__ITEM_REQUISICAO");
}

// A key pressed in a control: the control takes the focus first, as a user's click gives it.
void key(QWidget* target, Qt::Key k, Qt::KeyboardModifiers modifiers = Qt::NoModifier) {
    if (!target->hasFocus())
        target->setFocus();
    QTest::keyClick(target, k, modifiers);
    QCoreApplication::processEvents();
}

void clickButton(QWidget* window, const char* name) {
    auto* button = window->findChild<ui::SpeedButton*>(name);
    QVERIFY2(button, name);
    QTest::mouseClick(button, Qt::LeftButton);
    QCoreApplication::processEvents();
}

// The window is the active one again after a dialog closed, as on a desktop.
void backTo(QWidget* window) {
    window->activateWindow();
    QVERIFY(QTest::qWaitForWindowActive(window));
}

} // namespace

class TestAutomaticRequisition : public QObject {
    Q_OBJECT

    std::unique_ptr<HostFixture> host;
    std::unique_ptr<ui::ScriptedPresenter> messages;
    QStringList errors;
    std::unique_ptr<search::TF_PesquisaGlobal> pesquisa;
    TF_Requisicao_Material_Novo::DetailWindowFactory previousFactory;
    std::unique_ptr<TF_Requisicao_Material_Novo> list;
    TF_Requisicao_Material_Novo_Detalhe* detail = nullptr;
    QStringList lookups;       // statements of the search dialogs that opened
    QList<qint64> itemsViewed; // materials of the items the item window showed

    // The list window with the real requisition and item windows, listing the fulfilled requisitions.
    void start() {
        host = std::make_unique<HostFixture>();
        messages = std::make_unique<ui::ScriptedPresenter>();
        pesquisa = std::make_unique<search::TF_PesquisaGlobal>();
        search::F_PesquisaGlobal = pesquisa.get();
        previousFactory = TF_Requisicao_Material_Novo::setDetailWindowFactory(
            [this](const RequisitionSources& sources, QWidget* parent) -> TF_DetailGrid2* {
                detail = createRequisitionWindow(sources, parent);
                return detail;
            });
        list = std::make_unique<TF_Requisicao_Material_Novo>();
        list->show();
        QVERIFY(QTest::qWaitForWindowExposed(list.get()));
        list->findChild<QCheckBox*>("CheckBox1")->setChecked(true);
        list->findChild<QCheckBox*>("CheckBox2")->setChecked(false);
        clickButton(list.get(), "b_executa");
        QVERIFY(list->Q_Requisicao->locate("NUMERO_REQUISICAO", kAutomatic));
    }

    // Opens the automatic requisition from the list and runs the steps in its window; a search dialog
    // would choose João, the item window is looked at and closed, the requisition window is closed.
    void changeAutomatic(const QList<int>& steps) {
        ui::ModalRunner::ScopedHook hook([&](QWidget* w) {
            if (auto* dialog = qobject_cast<search::LookupDialog*>(w)) {
                lookups << dialog->Query->sqlText();
                QVERIFY(dialog->Query->locate(QStringLiteral("Código"), fx::joao));
                dialog->B_OK->click();
                return;
            }
            backTo(w);
            if (w == detail->itemWindow()) {
                viewItem(w);
                return;
            }
            QCOMPARE(w, static_cast<QWidget*>(detail));
            for (int step : steps)
                runStep(Step(step));
            backTo(w);
            clickButton(w, "B_Sair");
            QVERIFY(!w->isVisible());
        });
        clickButton(list.get(), "B_Altera");
    }

    void runStep(Step step) {
        ui::DBGrid* items = detail->DBGrid1;
        switch (step) {
        case Modifica:
            QTest::mouseClick(detail->b_altera, Qt::LeftButton);
            break;
        case DoubleClickOnItem:
            QTest::mouseDClick(items->viewport(), Qt::LeftButton, {},
                               items->visualRect(items->model()->index(0, 0)).center());
            break;
        case AltEnterOnItem:
            key(items, Qt::Key_Return, Qt::AltModifier);
            break;
        case Novo:
            clickButton(detail, "B_Novo");
            // The next requisition, a manual one, is started; closing it asks, and it is not kept.
            QCOMPARE(list->Q_Requisicao->state(), db::Dataset::State::Insert);
            QCOMPARE(list->Q_Requisicao->fieldByName("AUTOMATICO").asInteger(), 0);
            QVERIFY(!detail->DBEdit4->isReadOnly());
            messages->answer(ui::Button::No);
            break;
        case F3InRequester:
            key(detail->DBEdit4, Qt::Key_F3);
            break;
        case RequesterSearchButton:
            QTest::mouseClick(detail->b_solicitante, Qt::LeftButton);
            break;
        }
        QCoreApplication::processEvents();
    }

    // The item window shows the item read-only: nothing takes input, nothing saves; Ctrl+S and Esc.
    void viewItem(QWidget* w) {
        auto* item = static_cast<TF_Item_Requisicao_Novo*>(w);
        itemsViewed << item->MainTable->fieldByName("CODIGO_MATERIAL").asInteger();
        QCOMPARE(item->MainTable->state(), db::Dataset::State::Browse);
        for (const char* name : {"DBEdit1", "DBEdit4", "edtBem", "DBEdit6", "DBEdit3", "DBEdit2", "DBEdit11"})
            QVERIFY2(!item->findChild<ui::DBEdit*>(name)->isEnabled(), name);
        for (const char* name : {"B_Grava", "B_Novo", "b_material", "b_empenho", "b_objeto_custo"})
            QVERIFY2(!item->findChild<ui::SpeedButton*>(name)->isEnabled(), name);
        key(item, Qt::Key_S, Qt::ControlModifier);
        clickButton(item, "B_Sair");
        QVERIFY(!item->isVisible());
    }

    void exec(const QString& sql) {
        QSqlQuery q(host->db);
        QVERIFY2(q.exec(sql), qPrintable(sql));
    }

private slots:
    void init() {
        errors.clear();
        lookups.clear();
        itemsViewed.clear();
        detail = nullptr;
        ui::setErrorHandler([this](const std::exception& e) { errors << QString::fromUtf8(e.what()); });
    }

    void cleanup() {
        list.reset();
        TF_Requisicao_Material_Novo::setDetailWindowFactory(std::move(previousFactory));
        search::F_PesquisaGlobal = nullptr;
        pesquisa.reset();
        messages.reset();
        host.reset();
        ui::setErrorHandler({});
        QVERIFY2(errors.isEmpty(), qPrintable(errors.join('\n')));
    }

    void nothingStoresIt_data() {
        QTest::addColumn<QList<int>>("steps");
        QTest::addColumn<QList<qint64>>("viewed");
        QTest::addColumn<QStringList>("asked");
        const QList<qint64> item{1003};
        QTest::newRow("Modifica") << QList<int>{Modifica} << item << QStringList{};
        QTest::newRow("double click on an item") << QList<int>{DoubleClickOnItem} << item << QStringList{};
        QTest::newRow("Alt+Enter on an item") << QList<int>{AltEnterOnItem} << item << QStringList{};
        QTest::newRow("Novo") << QList<int>{Novo} << QList<qint64>{}
                              << QStringList{"Dados alterados. Deseja gravar o registro?"};
        QTest::newRow("F3 in the requester, then Modifica")
            << QList<int>{F3InRequester, Modifica} << item << QStringList{};
        QTest::newRow("requester's search button, then Modifica")
            << QList<int>{RequesterSearchButton, Modifica} << item << QStringList{};
    }
    void nothingStoresIt() {
        QFETCH(QList<int>, steps);
        QFETCH(QList<qint64>, viewed);
        QFETCH(QStringList, asked);
        start();
        const QStringList before = storedRequisitions(host->db);
        QVERIFY(before.contains("TORVA_MAT__REQUISICAO row 1 TIPO_REQUISICAO=A"));
        changeAutomatic(steps);
        QCOMPARE(storedRequisitions(host->db), before);
        QCOMPARE(lookups, QStringList{});
        QCOMPARE(itemsViewed, viewed);
        QCOMPARE(messages->texts(), asked);
        QVERIFY(!list->Q_Requisicao->isEditing());
    }

    // Its items are viewed even when its stored header would not pass the header rules, since the
    // header is not posted.
    void itemsOfAHeaderTheRulesRefuseCanBeViewed_data() {
        QTest::addColumn<QString>("breach");
        QTest::newRow("no requester") << "CODIGO_FUNCIONARIO = NULL";
        QTest::newRow("requester not on file") << "CODIGO_FUNCIONARIO = 99";
        QTest::newRow("movement type of an entry") << "CODIGO_TIPO_MOVIMENTACAO = 8";
        QTest::newRow("no movement type") << "CODIGO_TIPO_MOVIMENTACAO = NULL";
    }
    void itemsOfAHeaderTheRulesRefuseCanBeViewed() {
        QFETCH(QString, breach);
        start();
        exec(QString("UPDATE TORVA_MAT__REQUISICAO SET %1 WHERE NUMERO_REQUISICAO = %2")
                 .arg(breach)
                 .arg(kAutomatic));
        list->Q_Requisicao->reopen();
        QVERIFY(list->Q_Requisicao->locate("NUMERO_REQUISICAO", kAutomatic));
        const QStringList before = storedRequisitions(host->db);
        changeAutomatic({Modifica});
        QCOMPARE(itemsViewed, QList<qint64>{1003});
        QCOMPARE(messages->texts(), QStringList{});
        QCOMPARE(storedRequisitions(host->db), before);
    }
};

QTEST_MAIN(TestAutomaticRequisition)
#include "tst_AutomaticRequisition.moc"
