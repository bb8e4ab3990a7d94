// Clerks, each in a process of its own on one database (a shared file, or a PostgreSQL database),
// issue the last bearings of a warehouse at the same moment: the items that fit are stored, every other
// one is refused with the stock message after waiting for the ones before it, and the stock never goes
// below zero. A clerk reading a refusal of the item window holds nothing another clerk waits for.

#include "ItemWindowDriver.h"
#include "support/HostFixture.h"

#include "hostdb/PostgresDatabase.h"

#include <QDir>
#include <QFile>
#include <QProcess>
#include <QSqlError>
#include <QSqlQuery>
#include <QTemporaryDir>
#include <QTest>

#include <functional>
#include <memory>
#include <utility>

using namespace hostdb::fixture;

namespace {

const char* const kRefused = "refused: Quantidade de estoque insuficiente!";

// The fixture with one open header per clerk (2024/10, 2024/11, ...), on the file `file` or, when the
// tests run on PostgreSQL, on a fresh server database. Returns what a clerk process opens.
QString prepareDatabase(const QString& file, int clerks) {
    const QString server = qEnvironmentVariable("TORVA_TEST_PG");
    QString target = file;
    {
        QSqlDatabase db;
        if (server.isEmpty()) {
            db = hostdb::open(file, "setup", "JSILVA");
            hostdb::loadFixture(hostdb::handle(db));
        } else {
            db = hostdb::openFixture("setup");
            target = server + " dbname=" + db.databaseName();
        }
        QSqlQuery query(db);
        for (int i = 0; i < clerks; ++i)
            if (!query.exec(hostdb::forDatabase(
                    db, QString("INSERT INTO TORVA_MAT__REQUISICAO (ANO_REQUISICAO, NUMERO_REQUISICAO, DATA, "
                                "RETIRANTE, ATENDIDA, TIPO_REQUISICAO, USO_INTERNO, CODIGO_FUNCIONARIO, "
                                "CODIGO_TIPO_MOVIMENTACAO, CODIGO_EMPRESA, AUTOMATICO) VALUES (2024, %1, "
                                "'2024-06-10 08:00:00', 'JSILVA', 0, 'M', 'MANUAL', 1, 1, 1, 0)")
                            .arg(10 + i))))
                qFatal("%s", qPrintable(query.lastError().text()));
        query.finish();
        db.close();
    }
    QSqlDatabase::removeDatabase("setup");
    return target;
}

// Bearings stored in warehouse 2 by the clerks' requisitions, and the warehouse's balance.
QPair<double, double> storedAndBalance(const QString& target) {
    QPair<double, double> result;
    {
        QSqlDatabase db = target.contains("dbname=") ? hostdb::openPostgres(target, "check", "JSILVA")
                                                     : hostdb::open(target, "check", "JSILVA");
        QSqlQuery query(db);
        if (!query.exec(hostdb::forDatabase(
                db,
                "SELECT (SELECT IFNULL(SUM(QUANTIDADE_RETIRADA), 0) FROM TORVA_MAT__ITEM_REQUISICAO WHERE "
                "CODIGO_MATERIAL = 1002 AND NUMERO_REQUISICAO >= 10 AND NUMERO_REQUISICAO < 100), "
                "TORVA_MAT__ESTOQUE_ATUAL_ALMOXARIFADO(1002, 2, NULL)")) ||
            !query.next())
            qFatal("%s", qPrintable(query.lastError().text()));
        result = {query.value(0).toDouble(), query.value(1).toDouble()};
        query.finish();
        db.close();
    }
    QSqlDatabase::removeDatabase("check");
    return result;
}

// Starts one clerk process per quantity, lets them go at once and returns what each printed.
QStringList runClerks(const QString& target, const QString& go, const QList<int>& quantities, int holdMs) {
    std::vector<std::unique_ptr<QProcess>> clerks;
    for (int i = 0; i < quantities.size(); ++i) {
        clerks.push_back(std::make_unique<QProcess>());
        clerks.back()->start(CLERK_PATH, {target, QString::number(10 + i), go, QString::number(holdMs),
                                          QString::number(quantities[i])});
        if (!clerks.back()->waitForStarted())
            qFatal("clerk did not start");
    }
    for (auto& clerk : clerks) {
        if (!clerk->waitForReadyRead(60000))
            qFatal("clerk not ready: %s", clerk->readAllStandardError().constData());
        const QByteArray line = clerk->readLine().trimmed();
        if (line != "ready")
            qFatal("clerk: %s", line.constData());
    }
    QFile(go).open(QIODevice::WriteOnly);
    QStringList outcomes;
    for (auto& clerk : clerks) {
        if (!clerk->waitForFinished(120000))
            qFatal("clerk did not finish");
        outcomes << QString::fromUtf8(clerk->readAllStandardOutput()).trimmed();
    }
    outcomes.sort();
    return outcomes;
}

} // namespace

// Runs `onBox` when the first box arrives, before it is answered: while the user would be reading it.
class WhileBoxIsOpen : public ui::ScriptedPresenter {
public:
    std::function<void()> onBox;
    ui::Button showMessage(const ui::MessageCall& call) override {
        if (onBox)
            std::exchange(onBox, {})();
        return ScriptedPresenter::showMessage(call);
    }
};

class tst_StockLock : public QObject {
    Q_OBJECT

private slots:
    // Clerk 1 saves bearings of the maintenance warehouse (5 there) in the item window and is refused;
    // while the box is open, clerk 2, a process of its own, saves 5 of them: it neither waits for
    // clerk 1 nor fails for a busy database. Clerk 1's values stay in the window.
    void refusalBoxHoldsNoLock_data() {
        QTest::addColumn<QString>("meanwhile"); // run between clerk 1's typing and its save
        QTest::addColumn<QString>("typed");
        QTest::addColumn<QString>("message"); // clerk 1's box
        QTest::addColumn<QString>("other");   // what clerk 2 printed
        QTest::newRow("not enough stock") << ""
                                          << "6"
                                          << "Quantidade de estoque insuficiente! (Saldo Estoque: 5,000; "
                                             "Reservado: 0,000; Disponível: 5,000)"
                                          << "stored";
        const QString blocked = "Não é possível realizar esta operação com um material bloqueado !";
        QTest::newRow("material blocked after the stock check")
            << "INSERT INTO TORVA_MAT__HISTORICO_BLOQUEIO_MATERIAL (ID_HISTORICO_BLOQUEIO_MATERIAL, "
               "CODIGO_MATERIAL, DATA, TIPO, MOTIVO, USUARIO) VALUES (90, 1002, '2025-01-01 00:00:00', 'B', "
               "'INVENTARIO', 'MSOUZA')"
            << "1" << blocked << "refused: " + blocked;
        QTest::newRow("warehouse deactivated before the stock check")
            << "UPDATE TORVA_MAT__ESTOQUE SET ATIVO = 0 WHERE CODIGO_MATERIAL = 1002 AND CODIGO_ALMOXARIFADO "
               "= 2"
            << "1"
            << "Operação não permitida! Almoxarifado 2 desativado para o Material 1002! Verifique o cadastro "
               "de "
               "Materiais!"
            << "stored";
    }
    void refusalBoxHoldsNoLock() {
        QFETCH(QString, meanwhile);
        QFETCH(QString, typed);
        QFETCH(QString, message);
        QFETCH(QString, other);
        QTemporaryDir dir;
        QVERIFY(dir.isValid());
        const QString target = prepareDatabase(dir.filePath("host.db"), 2);
        QStringList otherClerk;
        {
            ItemWindowDriver clerk(SharedDatabase{target});
            clerk.start(11);
            WhileBoxIsOpen presenter;
            clerk.openNew([&](QWidget* w) {
                typeAndLeave(clerk.edit("DBEdit1"), "1002");
                typeAndLeave(clerk.edit("DBEdit4"), "2");
                typeAndLeave(clerk.edit("DBEdit2"), typed);
                if (!meanwhile.isEmpty())
                    clerk.f.exec(meanwhile);
                QCOMPARE(presenter.texts(), QStringList{});
                presenter.onBox = [&] { otherClerk = runClerks(target, dir.filePath("go"), {5}, 0); };
                pressKey(w, Qt::Key_S, Qt::ControlModifier);
                QCOMPARE(presenter.texts(), QStringList{message});
                QVERIFY(w->isVisible());
                QCOMPARE(clerk.edit("DBEdit1")->text(), QString("1002"));
                QCOMPARE(clerk.edit("DBEdit4")->text(), QString("2"));
                QCOMPARE(clerk.edit("DBEdit2")->text(), typed);
                clerk.presenter.answer(ui::Button::No);
                pressKey(w, Qt::Key_Escape);
            });
            QCOMPARE(clerk.errors, QStringList{});
            QCOMPARE(clerk.stored("QUANTIDADE_RETIRADA", 11, hostdb::fixture::rolamento), QString());
        }
        QCOMPARE(otherClerk, QStringList{other});
        QCOMPARE(storedAndBalance(target), other == "stored" ? qMakePair(5.0, 0.0) : qMakePair(0.0, 5.0));
    }

    void twoClerksCannotIssueTheSameUnits() {
        QTemporaryDir dir;
        QVERIFY(dir.isValid());
        const QString target = prepareDatabase(dir.filePath("host.db"), 2);
        const QStringList outcomes = runClerks(target, dir.filePath("go"), {5, 5}, 400);
        QCOMPARE(outcomes, QStringList({"refused: Quantidade de estoque insuficiente! (Saldo Estoque: 0,000; "
                                        "Reservado: 0,000; Disponível: 0,000)",
                                        "stored"}));
        QCOMPARE(storedAndBalance(target), qMakePair(5.0, 0.0));
    }

    // Eight clerks want 2, 2, 1, 2, 1, 2, 2, 1 of the 5 bearings: whatever order the waits give, the
    // stored ones fit in the stock, every other one is refused with the stock message, and the balance
    // is the stock less what was stored.
    void eightClerksIssueTheLastUnits() {
        QTemporaryDir dir;
        QVERIFY(dir.isValid());
        const QString target = prepareDatabase(dir.filePath("host.db"), 8);
        const QList<int> quantities{2, 2, 1, 2, 1, 2, 2, 1};
        const QStringList outcomes = runClerks(target, dir.filePath("go"), quantities, 100);
        int stored = 0;
        for (const QString& outcome : outcomes) {
            if (outcome == "stored")
                ++stored;
            else
                QVERIFY2(outcome.startsWith(kRefused), qPrintable(outcome));
        }
        QVERIFY(stored >= 3); // any three of the quantities fit in 5
        const auto [issued, balance] = storedAndBalance(target);
        QVERIFY2(issued <= 5.0, qPrintable(QString::number(issued)));
        QCOMPARE(balance, 5.0 - issued);
        QVERIFY(balance >= 0.0);
    }
};

QTEST_MAIN(tst_StockLock)
#include "tst_StockLock.moc"
