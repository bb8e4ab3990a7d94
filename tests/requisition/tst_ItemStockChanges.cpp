// What an item takes from stock when a clerk corrects it through the item window: a save retried
// after the database refused it, a stored item's unit or quantity changed. Each path reads the
// balance with the stock record held, and none takes stock below zero where that is forbidden.

#include "ItemWindowDriver.h"
#include "requisition/ItemSaveChecks.h"
#include "support/TraceLines.h"

#include "platform/ui/SpeedButton.h"

#include <QtTest>

using namespace requisition;
namespace fx = hostdb::fixture;

namespace {

QString insufficient(const QString& balances) {
    return QStringLiteral("Quantidade de estoque insuficiente! (%1)").arg(balances);
}

// The balance was read after the stock record was locked, inside the same transaction.
void verifyGuardedBalance(const QStringList& lines) {
    const int balance = int(lines.lastIndexOf(saldoEstoqueSql().join('\n')));
    QVERIFY2(balance >= 0, "the balance was not checked");
    const int lock = int(lines.lastIndexOf(bloqueiaEstoqueSql().join('\n'), balance));
    QVERIFY2(lock >= 0, "the stock record was not locked before the balance");
    const int start = int(lines.lastIndexOf(QStringLiteral("START"), lock));
    QVERIFY(start >= 0);
    for (int i = start + 1; i < balance; ++i)
        QVERIFY(lines[i] != QLatin1String("COMMIT") && lines[i] != QLatin1String("ROLLBACK"));
}

} // namespace

class tst_ItemStockChanges : public QObject {
    Q_OBJECT

    std::unique_ptr<ItemWindowDriver> d;

    double physicalBalance(int material, int almoxarifado) {
        return d->f
            .scalar(QString("SELECT TORVA_MAT__ESTOQUE_ATUAL_ALMOXARIFADO(%1, %2, NULL)")
                        .arg(material)
                        .arg(almoxarifado))
            .toDouble();
    }
    void save(QWidget* w) { pressKey(w, Qt::Key_S, Qt::ControlModifier); }
    // Closes the window without storing what is typed.
    void discard(QWidget* w) {
        d->presenter.answer(ui::Button::No);
        pressKey(w, Qt::Key_Escape);
        QVERIFY(!w->isVisible());
    }

    // Opens the stored item of that material of requisition 1 (central warehouse), types into one
    // edit and saves with Ctrl+S: the balance is read with the stock record held; the save is
    // refused with `message` or, when it is empty, stored; the stored issue afterwards is `retirada`
    // and the warehouse is not below zero.
    void correctStoredItem(int material, const char* editName, const QString& typed, const QString& message,
                           const QString& retirada) {
        d->start();
        db::StatementTrace::Recorder trace;
        d->openExisting(material, [&](QWidget* w) {
            typeAndLeave(d->edit(editName), typed);
            save(w);
            verifyGuardedBalance(traceLines(trace));
            QCOMPARE(d->presenter.texts(), message.isEmpty() ? QStringList{} : QStringList{message});
            if (w->isVisible())
                discard(w);
        });
        QCOMPARE(d->errors, QStringList{});
        QCOMPARE(d->stored("QUANTIDADE_RETIRADA", 1, material), retirada);
        QVERIFY(physicalBalance(material, fx::almoxCentral) >= 0);
    }

private slots:
    void init() { d = std::make_unique<ItemWindowDriver>(); }
    void cleanup() { d.reset(); }

    // A new item whose save failed (the database refused the insert, online accounting refused it,
    // or Novo stored it first) was never stored: changed to paper, of which nothing is left, it is
    // checked as a new item. The material edit clears the old unit and commitment, and the balance
    // refuses it.
    void retryAfterAFailedSave_data() {
        QTest::addColumn<QString>("material");
        QTest::addColumn<QString>("empenho"); // empty: the group's own
        QTest::addColumn<QString>("objetoCusto");
        QTest::addColumn<bool>("novo"); // saved with Novo instead of Ctrl+S
        QTest::addColumn<QString>("failure");
        QTest::newRow("material already on the requisition") << "1002"
                                                             << ""
                                                             << "" << false << "TORVA_MAT__ITEM_REQUISICAO";
        QTest::newRow("material already on the requisition, Novo")
            << "1002"
            << ""
            << "" << true << "TORVA_MAT__ITEM_REQUISICAO";
        QTest::newRow("refused by online accounting") << "1001"
                                                      << "3006"
                                                      << "100" << false << "CTB_ONLINE";
    }
    void retryAfterAFailedSave() {
        QFETCH(QString, material);
        QFETCH(QString, empenho);
        QFETCH(QString, objetoCusto);
        QFETCH(bool, novo);
        QFETCH(QString, failure);
        d->f.exec(
            "INSERT INTO TORVA_MAT__MOVIMENTO_ESTOQUE (CODIGO_MATERIAL, CODIGO_ALMOXARIFADO, DATA, "
            "QUANTIDADE, VALOR_UNITARIO, ORIGEM) VALUES (1003, 1, '2024-06-01 00:00:00', -90, 24.9, 'AJU')");
        QCOMPARE(physicalBalance(fx::papel, fx::almoxCentral), 0.0);
        d->start();
        db::StatementTrace::Recorder trace;
        d->openNew([&](QWidget* w) {
            typeAndLeave(d->edit("DBEdit1"), material);
            const QString firstUnit = d->edit("DBEdit11")->text();
            if (!empenho.isEmpty()) {
                typeAndLeave(d->edit("DBEdit6"), empenho);
                typeAndLeave(d->edit("DBEdit3"), objetoCusto);
            }
            const QString firstCommitment = d->edit("DBEdit6")->text();
            QVERIFY(!firstCommitment.isEmpty());
            typeAndLeave(d->edit("DBEdit2"), "1");
            if (novo)
                w->findChild<ui::SpeedButton*>("B_Novo")->click();
            else
                save(w);
            QCOMPARE(d->errors.size(), 1);
            QVERIFY2(d->errors.first().contains(failure), qPrintable(d->errors.first()));
            QVERIFY(w->isVisible());
            QCOMPARE(d->f.Q_Item_Requisicao.state(), db::Dataset::State::Edit);

            typeAndLeave(d->edit("DBEdit1"), "1003");
            QCOMPARE(d->edit("DBEdit6")->text(), QString());       // another material: the commitment goes
            QCOMPARE(d->edit("DBEdit11")->text(), QString("PCT")); // and paper's unit comes
            QVERIFY(firstUnit != QLatin1String("PCT"));
            typeAndLeave(d->edit("DBEdit4"), "1");
            typeAndLeave(d->edit("DBEdit3"), "");
            typeAndLeave(d->edit("DBEdit6"), "3003");
            typeAndLeave(d->edit("DBEdit2"), "1");
            d->presenter.clear();
            trace.clear();
            save(w);
            QCOMPARE(d->presenter.texts(),
                     QStringList{insufficient("Saldo Estoque: 0,000; Reservado: 0,000; Disponível: 0,000")});
            verifyGuardedBalance(traceLines(trace));
            QVERIFY(w->isVisible());
            discard(w);
        });
        QCOMPARE(d->errors.size(), 1);
        QCOMPARE(d->stored("CODIGO_MATERIAL", 1, fx::papel), QString());
        QCOMPARE(physicalBalance(fx::papel, fx::almoxCentral), 0.0);
    }

    // A stored item of 9 screws (UN) whose unit is changed: the quantity in stock units changes with
    // it, and only what the change adds is taken from the balance (641 available).
    void unitOfAStoredItemChanged_data() {
        QTest::addColumn<QString>("unit");
        QTest::addColumn<QString>("message");  // empty: stored
        QTest::addColumn<QString>("retirada"); // stored afterwards
        QTest::newRow("9 CX is 900 UN: 891 more than stored")
            << "CX" << insufficient("Saldo Estoque: 791,000; Reservado: 150,000; Disponível: 641,000") << "9";
        QTest::newRow("9 PCT is 450 UN: 441 more") << "PCT"
                                                   << ""
                                                   << "450";
    }
    void unitOfAStoredItemChanged() {
        QFETCH(QString, unit);
        QFETCH(QString, message);
        QFETCH(QString, retirada);
        d->f.exec(
            "INSERT INTO TORVA_MAT__ITEM_REQUISICAO (ANO_REQUISICAO, NUMERO_REQUISICAO, CODIGO_MATERIAL, "
            "CODIGO_ALMOXARIFADO, QUANTIDADE_DIGITADA_RET, CODIGO_UNIDADE_DIGITADA_RET, QUANTIDADE_RETIRADA, "
            "QUANTIDADE_REQUISITADA, QUANTIDADE_APROVADA, CODIGO_OBJETO_CUSTO, CODIGO_EMPENHO, "
            "DATA_ATENDIMENTO) VALUES (2024, 1, 1001, 1, 9, 'UN', 9, 9, 9, 100, 3001, '2024-06-05 "
            "09:15:00')");
        correctStoredItem(fx::parafuso, "DBEdit11", unit, message, retirada);
    }

    // The stored bearing (2 PC of the central warehouse, which holds 18 more, 5 of them reserved)
    // corrected: lowering is never refused for balance, even with nothing left; raising takes only
    // the difference from the 13 available.
    void quantityOfAStoredItemCorrected_data() {
        QTest::addColumn<bool>("nothingLeft");
        QTest::addColumn<QString>("typed");
        QTest::addColumn<QString>("message"); // empty: stored
        QTest::addColumn<QString>("retirada");
        QTest::newRow("lowered with nothing left") << true << "1"
                                                   << ""
                                                   << "1";
        QTest::newRow("raised by less than available") << false << "14"
                                                       << ""
                                                       << "14";
        QTest::newRow("raised by the available balance") << false << "15"
                                                         << ""
                                                         << "15";
        QTest::newRow("raised by one more than available")
            << false << "16" << insufficient("Saldo Estoque: 18,000; Reservado: 5,000; Disponível: 13,000")
            << "2";
    }
    void quantityOfAStoredItemCorrected() {
        QFETCH(bool, nothingLeft);
        QFETCH(QString, typed);
        QFETCH(QString, message);
        QFETCH(QString, retirada);
        if (nothingLeft)
            d->f.exec(
                "INSERT INTO TORVA_MAT__MOVIMENTO_ESTOQUE (CODIGO_MATERIAL, CODIGO_ALMOXARIFADO, DATA, "
                "QUANTIDADE, VALOR_UNITARIO, ORIGEM) VALUES (1002, 1, '2024-06-01 00:00:00', -13, 42.5, "
                "'AJU')");
        correctStoredItem(fx::rolamento, "DBEdit2", typed, message, retirada);
    }
};

QTEST_MAIN(tst_ItemStockChanges)
#include "tst_ItemStockChanges.moc"
