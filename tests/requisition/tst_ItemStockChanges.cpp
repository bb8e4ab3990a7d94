// What an item takes from stock when a clerk corrects it through the item window: a save retried
// after the database refused it, a stored item's unit or quantity changed, a stored item another clerk
// changed while the window was open, items on requisitions of other dates. Each path reads the
// balance with the stock record held and compares only what the save adds to the item's issue as
// stored now; none takes any day's stock below zero where that is forbidden.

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

// The balance was read after the stock record was locked, inside the same transaction; or, when the
// save issues no more than is stored, not read at all.
void verifyGuardedBalance(const QStringList& lines, bool compared = true) {
    const int balance = int(lines.lastIndexOf(saldoEstoqueSql().join('\n')));
    if (!compared) {
        QVERIFY2(balance < 0, "a change that issues less was compared with the balance");
        return;
    }
    QVERIFY2(balance >= 0, "the balance was not checked");
    const int lock = int(lines.lastIndexOf(bloqueiaEstoqueSql().join('\n'), balance));
    QVERIFY2(lock >= 0, "the stock record was not locked before the balance");
    const int start = int(lines.lastIndexOf(QStringLiteral("START"), lock));
    QVERIFY(start >= 0);
    for (int i = start + 1; i < balance; ++i)
        QVERIFY(lines[i] != QLatin1String("COMMIT") && lines[i] != QLatin1String("ROLLBACK"));
}

// A date `day` days from today, as the stand-in stores dates.
QString dayFromToday(int day) {
    return QDateTime(QDate::currentDate().addDays(day), QTime(10, 0)).toString("yyyy-MM-dd HH:mm:ss");
}

} // namespace

class tst_ItemStockChanges : public QObject {
    Q_OBJECT

    std::unique_ptr<ItemWindowDriver> d;

    // At the end of `day` (a stored date; today when empty).
    double physicalBalance(int material, int almoxarifado, const QString& day = {}) {
        return d->f
            .scalar(QString("SELECT TORVA_MAT__ESTOQUE_ATUAL_ALMOXARIFADO(%1, %2, %3)")
                        .arg(material)
                        .arg(almoxarifado)
                        .arg(day.isEmpty() ? QString("NULL") : "'" + day + "'"))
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
    // edit and saves with Ctrl+S: the balance is read with the stock record held (or, when not
    // `compared`, not read); the save is refused with `message` or, when it is empty, stored; the
    // stored issue afterwards is `retirada` and the warehouse is not below zero.
    // `meanwhile` runs while the window is open, before the typing: another clerk's committed work.
    void correctStoredItem(int material, const char* editName, const QString& typed, const QString& message,
                           const QString& retirada, bool compared = true, const QString& meanwhile = {}) {
        d->start();
        db::StatementTrace::Recorder trace;
        d->openExisting(material, [&](QWidget* w) {
            for (const QString& statement : meanwhile.split(';', Qt::SkipEmptyParts))
                d->f.exec(statement);
            typeAndLeave(d->edit(editName), typed);
            save(w);
            verifyGuardedBalance(traceLines(trace), compared);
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
        QTest::addColumn<QString>(
            "failure"); // in the error text, letter case ignored (it differs by database)
        QTest::newRow("material already on the requisition") << "1002"
                                                             << ""
                                                             << "" << false << "ITEM_REQUISICAO";
        QTest::newRow("material already on the requisition, Novo") << "1002"
                                                                   << ""
                                                                   << "" << true << "ITEM_REQUISICAO";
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
            QVERIFY2(d->errors.first().contains(failure, Qt::CaseInsensitive), qPrintable(d->errors.first()));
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
    // corrected: lowering, or saving the same, is never refused for balance, even with nothing left or
    // with more reserved than the stock holds; raising takes only the difference from what is available.
    void quantityOfAStoredItemCorrected_data() {
        QTest::addColumn<QString>("setup");
        QTest::addColumn<QString>("typed");
        QTest::addColumn<QString>("message"); // empty: stored
        QTest::addColumn<QString>("retirada");
        const QString nothingLeft =
            "INSERT INTO TORVA_MAT__MOVIMENTO_ESTOQUE (CODIGO_MATERIAL, CODIGO_ALMOXARIFADO, DATA, "
            "QUANTIDADE, "
            "VALOR_UNITARIO, ORIGEM) VALUES (1002, 1, '2024-06-01 00:00:00', -13, 42.5, 'AJU')";
        // 25 reserved of the 18 in stock: -7 available.
        const QString overReserved =
            "INSERT INTO TORVA_MAT__REQUISICAO_RESERVADO (ANO_REQUISICAO, "
            "NUMERO_REQUISICAO, CODIGO_MATERIAL, CODIGO_ALMOXARIFADO, QUANTIDADE, DATA) "
            "VALUES (2024, 900003, 1002, 1, 20, '2024-06-03 08:00:00')";
        QTest::newRow("lowered with nothing left") << nothingLeft << "1"
                                                   << ""
                                                   << "1";
        QTest::newRow("lowered with more reserved than in stock") << overReserved << "1"
                                                                  << ""
                                                                  << "1";
        QTest::newRow("the same with more reserved than in stock") << overReserved << "2"
                                                                   << ""
                                                                   << "2";
        QTest::newRow("raised with more reserved than in stock")
            << overReserved << "3"
            << insufficient("Saldo Estoque: 18,000; Reservado: 25,000; Disponível: -7,000") << "2";
        QTest::newRow("raised by less than available") << ""
                                                       << "14"
                                                       << ""
                                                       << "14";
        QTest::newRow("raised by the available balance") << ""
                                                         << "15"
                                                         << ""
                                                         << "15";
        QTest::newRow("raised by one more than available")
            << ""
            << "16" << insufficient("Saldo Estoque: 18,000; Reservado: 5,000; Disponível: 13,000") << "2";
    }
    void quantityOfAStoredItemCorrected() {
        QFETCH(QString, setup);
        QFETCH(QString, typed);
        QFETCH(QString, message);
        QFETCH(QString, retirada);
        if (!setup.isEmpty())
            d->f.exec(setup);
        const bool raised = typed.toDouble() > 2;
        correctStoredItem(fx::rolamento, "DBEdit2", typed, message, retirada, raised);
        if (message.isEmpty() && raised)
            QVERIFY(physicalBalance(fx::rolamento, fx::almoxCentral) >= 0);
    }

    // The bearing of requisition 1 is 12 PC of the central warehouse (20 in stock, 5 reserved) when
    // the window opens; another clerk then changes it and issues on requisition 2 before this clerk
    // types a quantity and saves. What the save adds is reckoned from the item as stored now.
    void storedItemChangedMeanwhile_data() {
        QTest::addColumn<QString>("meanwhile");
        QTest::addColumn<QString>("typed");
        QTest::addColumn<QString>("message"); // empty: stored
        QTest::addColumn<QString>("retirada");
        const QString setStored =
            "UPDATE TORVA_MAT__ITEM_REQUISICAO SET QUANTIDADE_DIGITADA_RET = %1, "
            "QUANTIDADE_RETIRADA = %1, QUANTIDADE_REQUISITADA = %1, CODIGO_ALMOXARIFADO = "
            "%2 WHERE ANO_REQUISICAO = 2024 AND NUMERO_REQUISICAO = 1 AND CODIGO_MATERIAL = "
            "1002;";
        const QString issueTwelve =
            "INSERT INTO TORVA_MAT__ITEM_REQUISICAO (ANO_REQUISICAO, NUMERO_REQUISICAO, CODIGO_MATERIAL, "
            "CODIGO_ALMOXARIFADO, QUANTIDADE_DIGITADA_RET, CODIGO_UNIDADE_DIGITADA_RET, QUANTIDADE_RETIRADA, "
            "QUANTIDADE_REQUISITADA, QUANTIDADE_APROVADA, CODIGO_EMPENHO, DATA_ATENDIMENTO) VALUES (2024, 2, "
            "1002, 1, 12, 'PC', 12, 12, 12, 3002, '2024-06-06 14:00:00')";
        // Lowered to 2 and 12 issued elsewhere: 6 in stock, 1 available; 13 adds 11, not 1.
        QTest::newRow("lowered, then raised here")
            << setStored.arg(2).arg(1) + issueTwelve << "13"
            << insufficient("Saldo Estoque: 6,000; Reservado: 5,000; Disponível: 1,000") << "2";
        // The 12 the window shows would store 10 more than the 2 stored.
        QTest::newRow("lowered, then saved as shown")
            << setStored.arg(2).arg(1) + issueTwelve << "12"
            << insufficient("Saldo Estoque: 6,000; Reservado: 5,000; Disponível: 1,000") << "2";
        // Moved to the maintenance warehouse: at the central one the whole 13 is new.
        QTest::newRow("moved to another warehouse, then raised here")
            << setStored.arg(2).arg(2) + issueTwelve << "13"
            << insufficient("Saldo Estoque: 8,000; Reservado: 5,000; Disponível: 3,000") << "2";
        // Raised to 20 (nothing left, -5 available): 13 issues less than is stored.
        QTest::newRow("raised, then lowered here") << setStored.arg(20).arg(1) << "13"
                                                   << ""
                                                   << "13";
    }
    void storedItemChangedMeanwhile() {
        QFETCH(QString, meanwhile);
        QFETCH(QString, typed);
        QFETCH(QString, message);
        QFETCH(QString, retirada);
        d->f.exec(
            "UPDATE TORVA_MAT__ITEM_REQUISICAO SET QUANTIDADE_DIGITADA_RET = 12, QUANTIDADE_RETIRADA = 12, "
            "QUANTIDADE_REQUISITADA = 12 WHERE ANO_REQUISICAO = 2024 AND NUMERO_REQUISICAO = 1 AND "
            "CODIGO_MATERIAL = 1002");
        correctStoredItem(fx::rolamento, "DBEdit2", typed, message, retirada, !message.isEmpty(), meanwhile);
    }

    // The maintenance warehouse holds 5 bearings. One requisition's item is stored on the day
    // `storedDay` (from today), then a clerk adds bearings on a requisition dated `day`: no day's
    // balance may go below zero, whichever requisition is dated later.
    void requisitionsOfOtherDates_data() {
        QTest::addColumn<int>("storedDay");
        QTest::addColumn<int>("stored");
        QTest::addColumn<QString>("receipt"); // "day:quantity", empty: none
        QTest::addColumn<int>("day");
        QTest::addColumn<QString>("typed");
        QTest::addColumn<QString>("message"); // empty: stored
        QTest::newRow("today's after tomorrow's took the last")
            << 1 << 5 << "" << 0 << "1"
            << insufficient("Saldo Estoque: 5,000; Reservado: 5,000; Disponível: 0,000");
        QTest::newRow("tomorrow's after today's took the last")
            << 0 << 5 << "" << 1 << "1"
            << insufficient("Saldo Estoque: 0,000; Reservado: 0,000; Disponível: 0,000");
        QTest::newRow("next week's within what tomorrow's left") << 1 << 4 << "" << 7 << "1"
                                                                 << "";
        QTest::newRow("yesterday's, the unit received only today")
            << -1 << 5 << "0:1" << -1 << "1"
            << insufficient("Saldo Estoque: 1,000; Reservado: 1,000; Disponível: 0,000");
        QTest::newRow("today's, the unit received today") << -1 << 5 << "0:1" << 0 << "1"
                                                          << "";
    }
    void requisitionsOfOtherDates() {
        QFETCH(int, storedDay);
        QFETCH(int, stored);
        QFETCH(QString, receipt);
        QFETCH(int, day);
        QFETCH(QString, typed);
        QFETCH(QString, message);
        const auto addHeader = [&](int numero, int headerDay) {
            d->f.exec(QString("INSERT INTO TORVA_MAT__REQUISICAO (ANO_REQUISICAO, NUMERO_REQUISICAO, DATA, "
                              "RETIRANTE, ATENDIDA, TIPO_REQUISICAO, USO_INTERNO, CODIGO_FUNCIONARIO, "
                              "CODIGO_TIPO_MOVIMENTACAO, CODIGO_EMPRESA, AUTOMATICO) VALUES (2024, %1, '%2', "
                              "'JSILVA', 0, 'M', 'MANUAL', 1, 1, 1, 0)")
                          .arg(numero)
                          .arg(dayFromToday(headerDay)));
        };
        addHeader(20, storedDay);
        d->f.exec(QString("INSERT INTO TORVA_MAT__ITEM_REQUISICAO (ANO_REQUISICAO, NUMERO_REQUISICAO, "
                          "CODIGO_MATERIAL, CODIGO_ALMOXARIFADO, QUANTIDADE_DIGITADA_RET, "
                          "CODIGO_UNIDADE_DIGITADA_RET, QUANTIDADE_RETIRADA, QUANTIDADE_REQUISITADA, "
                          "QUANTIDADE_APROVADA, CODIGO_EMPENHO, DATA_ATENDIMENTO) VALUES (2024, 20, 1002, 2, "
                          "%1, 'PC', %1, %1, %1, 3002, '%2')")
                      .arg(stored)
                      .arg(dayFromToday(storedDay)));
        if (!receipt.isEmpty())
            d->f.exec(
                QString("INSERT INTO TORVA_MAT__MOVIMENTO_ESTOQUE (CODIGO_MATERIAL, CODIGO_ALMOXARIFADO, "
                        "DATA, QUANTIDADE, VALOR_UNITARIO, ORIGEM) VALUES (1002, 2, '%1', %2, 45, 'ENT')")
                    .arg(dayFromToday(receipt.section(':', 0, 0).toInt()))
                    .arg(receipt.section(':', 1)));
        addHeader(21, day);
        d->start(21);
        db::StatementTrace::Recorder trace;
        d->openNew([&](QWidget* w) {
            typeAndLeave(d->edit("DBEdit1"), "1002");
            typeAndLeave(d->edit("DBEdit4"), "2");
            typeAndLeave(d->edit("DBEdit2"), typed);
            save(w);
            verifyGuardedBalance(traceLines(trace));
            QCOMPARE(d->presenter.texts(), message.isEmpty() ? QStringList{} : QStringList{message});
            if (w->isVisible())
                discard(w);
        });
        QCOMPARE(d->errors, QStringList{});
        QCOMPARE(d->stored("QUANTIDADE_RETIRADA", 21, fx::rolamento), message.isEmpty() ? typed : QString());
        for (int later = std::min(day, storedDay); later <= 8; ++later)
            QVERIFY2(physicalBalance(fx::rolamento, fx::almoxManutencao, dayFromToday(later)) >= 0,
                     qPrintable(dayFromToday(later)));
    }
};

QTEST_MAIN(tst_ItemStockChanges)
#include "tst_ItemStockChanges.moc"
