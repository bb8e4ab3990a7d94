// A clerk's ordinary mistakes drawn at random: items opened new or stored, any field typed with right
// and wrong values, saves, Novo, closes answered either way, deletes, the automatic requisition
// opened too; meanwhile other clerks (processes of their own, TORVA_CLERKS of them, 3 by default) work
// on the same database: a list kept open, items saved (also on a requisition dated tomorrow), the
// walking clerk's items changed, a refusal read a while before OK, a header changed, items deleted.
// After every step: no stock below zero on any day where negative stock is forbidden, every stored
// item issues what its typed quantity and unit convert to, the automatic requisition's rows never
// change, and nothing escapes to the host; at the end no clerk met an error but a lock's sentence, and
// no save waited longer than the lock bound. Each kind of action is drawn and counted. Seeded and bounded
// by time (TORVA_FUZZ_SEED, TORVA_FUZZ_SECONDS); a failure prints the seed and the steps, so that the
// case becomes a fixed test. On the file and on the server.

#include "ItemWindowDriver.h"
#include "support/FuzzBounds.h"

#include "platform/ui/SpeedButton.h"

#include "platform/dialect/SharedAccess.h"

#include <QElapsedTimer>
#include <QFile>
#include <QProcess>
#include <QSqlQuery>
#include <QSqlRecord>
#include <QTemporaryDir>
#include <QtTest>

#include <array>
#include <map>
#include <random>

namespace fx = hostdb::fixture;

namespace {

// The other clerks' requisitions: two each from here on, the second dated tomorrow.
constexpr int kFirstOtherRequisition = 50;

struct Entry {
    const char* edit;
    QStringList values;
};

// What a clerk types, right and wrong, field by field.
const std::vector<Entry>& entries() {
    static const std::vector<Entry> list{
        {"DBEdit1", {"1001", "1002", "1003", "1004", "1005", "1006", "9999", ""}},
        {"DBEdit4", {"1", "2", "3", "4", "5", "77", ""}},
        // Letters, more whole digits than the column holds and more decimal places are refused.
        {"DBEdit2",
         {"1", "2", "5", "13", "16", "700", "0", "-1", "1,5", "0,001", "1.500", "99999", "", "abc",
          "123456789012345678901234567890", "1,2345"}},
        {"DBEdit11", {"UN", "CX", "PCT", "PC", "KG", "L", "XX", "", "UNIDADES"}},
        {"DBEdit6", {"3001", "3002", "3003", "3004", "3005", "3006", ""}},
        {"DBEdit3", {"100", "101", "102", "103", ""}},
    };
    return list;
}

// Items a clerk would type right, field by field in the window's order: material, warehouse,
// commitment, cost object, unit and quantity (a value of the list at random; empty: left alone).
const std::vector<std::vector<QStringList>>& coherentItems() {
    static const std::vector<std::vector<QStringList>> list{
        {{"1001"}, {"1"}, {"3001"}, {"100", "101"}, {"UN", "CX", "PCT"}, {"1", "5", "7", "700"}},
        {{"1002"}, {"1", "2"}, {""}, {""}, {"PC"}, {"1", "3", "5", "13", "16"}},
        {{"1003"}, {"1"}, {"3003"}, {""}, {"PCT", "CX"}, {"1", "9", "90", "91"}},
        {{"1004"}, {"1", "3"}, {"3004"}, {"102"}, {"L"}, {"10", "70"}},
    };
    return list;
}
constexpr const char* kCoherentOrder[] = {"DBEdit1", "DBEdit4", "DBEdit6", "DBEdit3", "DBEdit11", "DBEdit2"};

// Every stock record: available balance (reservations of other requisitions left out), the physical
// balance once every stored issue has left, whatever its date (the lowest of any day: stock comes in
// before the fixture's requisitions), and whether the material may go below zero.
const char* kBalances =
    "SELECT E.CODIGO_MATERIAL, E.CODIGO_ALMOXARIFADO, "
    "TORVA_MAT__PKG_REQUISICAO_RESERVADO__SALDO_DISPONIVEL(E.CODIGO_MATERIAL, E.CODIGO_ALMOXARIFADO, NULL, "
    "2024, 1), "
    "TORVA_MAT__ESTOQUE_ATUAL_ALMOXARIFADO(E.CODIGO_MATERIAL, E.CODIGO_ALMOXARIFADO, '2999-12-31 00:00:00'), "
    "M.PERMITE_ESTOQUE_NEGATIVO FROM TORVA_MAT__ESTOQUE E JOIN TORVA_MAT__MATERIAL M ON M.CODIGO_MATERIAL = "
    "E.CODIGO_MATERIAL";

// Every stock record's physical balance plus what the stored items issue from it: the ledger, which
// no clerk's action moves. Stock leaves only as stored issues.
const char* kLedger =
    "SELECT E.CODIGO_MATERIAL || '/' || E.CODIGO_ALMOXARIFADO || ': ' || "
    "ROUND(TORVA_MAT__ESTOQUE_ATUAL_ALMOXARIFADO(E.CODIGO_MATERIAL, E.CODIGO_ALMOXARIFADO, "
    "'2999-12-31 00:00:00') + "
    "(SELECT IFNULL(SUM(I.QUANTIDADE_RETIRADA), 0) FROM TORVA_MAT__ITEM_REQUISICAO I WHERE I.CODIGO_MATERIAL "
    "= "
    "E.CODIGO_MATERIAL AND I.CODIGO_ALMOXARIFADO = E.CODIGO_ALMOXARIFADO), 6) FROM TORVA_MAT__ESTOQUE E "
    "ORDER BY E.CODIGO_MATERIAL, E.CODIGO_ALMOXARIFADO";

// Stored items whose issue differs from their typed quantity in their typed unit, or whose copies differ.
const char* kWrongIssues =
    "SELECT NUMERO_REQUISICAO || '/' || CODIGO_MATERIAL || ': ' || QUANTIDADE_DIGITADA_RET || ' ' || "
    "CODIGO_UNIDADE_DIGITADA_RET || ' issued as ' || QUANTIDADE_RETIRADA FROM TORVA_MAT__ITEM_REQUISICAO "
    "WHERE ABS(QUANTIDADE_RETIRADA - IFNULL(TORVA_MAT__PKG_CONTA_CORRENTE_ESTOQUE__QUANTIDADE_CONVERTIDA("
    "CODIGO_MATERIAL, QUANTIDADE_DIGITADA_RET, CODIGO_UNIDADE_DIGITADA_RET), -1)) > 1e-9 "
    "OR QUANTIDADE_REQUISITADA <> QUANTIDADE_RETIRADA OR QUANTIDADE_APROVADA <> QUANTIDADE_RETIRADA";

} // namespace

class tst_ClerkRandomWalk : public QObject {
    Q_OBJECT

    std::unique_ptr<ItemWindowDriver> d;
    std::mt19937 rng;
    QStringList steps;
    QString automaticBefore;
    QStringList ledgerBefore;
    QElapsedTimer clock;
    int budgetMs = 0;

    int pick(int count) { return std::uniform_int_distribution<int>(0, count - 1)(rng); }
    std::map<QString, int> actions; // the walking clerk's, by kind
    QTemporaryDir workFolder;
    std::vector<std::unique_ptr<QProcess>> others;

    bool timeLeft() const { return clock.elapsed() < budgetMs; }
    void tally(const char* kind) { ++actions[QString::fromLatin1(kind)]; }

    QStringList rows(const QString& standInSql) {
        const QString sql = hostdb::forDatabase(d->f.host.db, standInSql);
        QSqlQuery query(d->f.host.db);
        QStringList out;
        if (!query.exec(sql))
            return {QStringLiteral("query failed: ") + sql};
        while (query.next()) {
            QStringList cells;
            for (int c = 0; c < query.record().count(); ++c)
                cells << query.value(c).toString();
            out << cells.join(u'|');
        }
        return out;
    }
    // The automatic requisition's header and items, every column.
    QString automaticRows() {
        return (rows("SELECT * FROM TORVA_MAT__REQUISICAO WHERE ANO_REQUISICAO = 2024 AND NUMERO_REQUISICAO "
                     "= 2") +
                rows("SELECT * FROM TORVA_MAT__ITEM_REQUISICAO WHERE ANO_REQUISICAO = 2024 AND "
                     "NUMERO_REQUISICAO = "
                     "2 ORDER BY CODIGO_MATERIAL"))
            .join(u'\n');
    }

    /// What must hold after every step; a failure names the seed and the steps taken.
    void checkInvariants() {
        QStringList broken;
        for (const QString& row : rows(kBalances)) {
            const QStringList cells = row.split(u'|');
            if (cells.size() != 5 || cells[4].toInt() == 1)
                continue;
            if (cells[2].toDouble() < -1e-9)
                broken << QStringLiteral("available balance below zero: material %1, warehouse %2: %3")
                              .arg(cells[0], cells[1], cells[2]);
            if (cells[3].toDouble() < -1e-9)
                broken << QStringLiteral("a day's balance below zero: material %1, warehouse %2: %3")
                              .arg(cells[0], cells[1], cells[3]);
        }
        for (const QString& row : rows(kWrongIssues))
            broken << QStringLiteral("stored issue does not match: ") + row;
        if (const QStringList ledger = rows(kLedger); ledger != ledgerBefore)
            broken << QStringLiteral("stock moved other than by the stored issues: ") + ledger.join(u' ');
        if (automaticRows() != automaticBefore)
            broken << QStringLiteral("the automatic requisition changed");
        if (!broken.isEmpty())
            QFAIL(qPrintable(QStringLiteral("seed %1 broke after %2 steps:\n  %3\n%4")
                                 .arg(fuzz::seed())
                                 .arg(steps.size())
                                 .arg(steps.join(QStringLiteral("\n  ")), broken.join(u'\n'))));
    }
    void step(const QString& what) {
        steps << what;
        for (const QString& text : d->presenter.texts())
            steps << QStringLiteral("    message: ") + text;
        d->presenter.clear();
        if (!d->errors.isEmpty())
            steps << QStringLiteral("    error: ") + d->errors.join(QStringLiteral("; "));
        d->errors.clear();
        checkInvariants();
    }

    // Random work inside an open item window until it is closed or the budget ends.
    void workIn(QWidget* w) {
        while (w->isVisible()) {
            if (!timeLeft()) {
                d->presenter.answer(ui::Button::No);
                pressKey(w, Qt::Key_Escape);
                step(QStringLiteral("budget spent: Esc, No"));
                if (w->isVisible())
                    w->hide();
                return;
            }
            const int action = pick(12);
            if (action >= 10) {
                const auto& item = coherentItems()[size_t(pick(int(coherentItems().size())))];
                QStringList typed;
                // A clerk starting over empties the charging fields first, so that a refused
                // one does not hold the focus.
                for (const char* name : {"DBEdit3", "DBEdit6"}) {
                    ui::DBEdit* edit = d->edit(name);
                    if (edit->isEnabled() && !edit->isReadOnly())
                        typeAndLeave(edit, QString());
                }
                for (size_t i = 0; i < item.size(); ++i) {
                    const QString value = item[i][pick(int(item[i].size()))];
                    ui::DBEdit* edit = d->edit(kCoherentOrder[i]);
                    if (value.isEmpty() || !edit->isEnabled() || edit->isReadOnly())
                        continue;
                    typeAndLeave(edit, value);
                    typed << QStringLiteral("%1=%2").arg(QLatin1String(kCoherentOrder[i]), value);
                }
                tally("type an item");
                step(QStringLiteral("type an item: ") + typed.join(u' '));
            } else if (action < 6) {
                const Entry& entry = entries()[size_t(pick(int(entries().size())))];
                ui::DBEdit* edit = d->edit(entry.edit);
                if (!edit->isEnabled() || edit->isReadOnly())
                    continue;
                const QString value = entry.values[pick(int(entry.values.size()))];
                if (pick(4) == 0) {
                    // Typed and not left: the save or the close must take it or refuse it.
                    edit->setFocus();
                    edit->selectAll();
                    QTest::keyClicks(edit, value);
                    if (pick(2) == 0) {
                        pressKey(w, Qt::Key_S, Qt::ControlModifier);
                        step(QStringLiteral("type '%1' into %2, Ctrl+S")
                                 .arg(value, QLatin1String(entry.edit)));
                    } else {
                        const ui::Button answer =
                            std::array{ui::Button::Yes, ui::Button::No, ui::Button::Cancel}[pick(3)];
                        d->presenter.answer(answer);
                        pressKey(w, Qt::Key_Escape);
                        step(QStringLiteral("type '%1' into %2, Esc answering %3")
                                 .arg(value, QLatin1String(entry.edit))
                                 .arg(int(answer)));
                    }
                    continue;
                }
                typeAndLeave(edit, value);
                tally("type a field");
                step(QStringLiteral("type '%1' into %2").arg(value, QLatin1String(entry.edit)));
            } else if (action < 8) {
                pressKey(w, Qt::Key_S, Qt::ControlModifier);
                tally("save");
                step(QStringLiteral("Ctrl+S"));
            } else if (action == 8) {
                auto* novo = w->findChild<ui::SpeedButton*>(QStringLiteral("B_Novo"));
                if (!novo->isEnabled())
                    continue;
                novo->click();
                tally("Novo");
                step(QStringLiteral("Novo"));
            } else {
                const ui::Button answer =
                    std::array{ui::Button::Yes, ui::Button::No, ui::Button::Cancel}[pick(3)];
                d->presenter.answer(answer);
                pressKey(w, Qt::Key_Escape);
                tally("close");
                step(QStringLiteral("Esc, answering %1").arg(int(answer)));
            }
        }
    }

    // One opening of the item window, or a delete from the requisition window.
    void openSomething() {
        const int numero = pick(4) == 0 ? 2 : 1;
        d->start(numero);
        const int count = d->f.Q_Item_Requisicao.recordCount();
        const int kind = pick(5);
        const auto drive = [this](QWidget* w) { workIn(w); };
        if (numero == 1 && (kind < 2 || count == 0)) {
            step(QStringLiteral("Adiciona"));
            d->openNew(drive);
        } else if (numero == 1 && kind == 4) {
            d->f.Q_Item_Requisicao.moveTo(pick(count));
            const QString material = d->f.item("CODIGO_MATERIAL");
            d->presenter.answer(pick(2) ? ui::Button::Yes : ui::Button::No);
            d->window->ExcluiRegistro(d->f.Q_Item_Requisicao);
            tally("delete");
            step(QStringLiteral("delete item %1").arg(material));
        } else {
            d->f.Q_Item_Requisicao.moveTo(pick(count));
            const int material = d->f.item("CODIGO_MATERIAL").toInt();
            step(QStringLiteral("Modifica item %1 of requisition %2").arg(material).arg(numero));
            d->openExisting(material, drive);
        }
        step(QStringLiteral("window closed"));
    }

    // The other clerks: their requisitions, then their processes, each told the database on its input.
    void startOtherClerks(int clerks) {
        const QDate tomorrow = QDate::currentDate().addDays(1);
        for (int i = 0; i < clerks; ++i)
            for (int later = 0; later < 2; ++later)
                d->f.exec(QStringLiteral(
                              "INSERT INTO TORVA_MAT__REQUISICAO (ANO_REQUISICAO, NUMERO_REQUISICAO, "
                              "DATA, AUTORIZANTE, RETIRANTE, ATENDIDA, TIPO_REQUISICAO, USO_INTERNO, "
                              "CODIGO_FUNCIONARIO, CODIGO_TIPO_MOVIMENTACAO, CODIGO_EMPRESA, AUTOMATICO) "
                              "VALUES (2024, %1, '%2', 'DOCUMENTO', 'MSOUZA', 0, 'M', 'MANUAL', 1, 1, "
                              "1, 0)")
                              .arg(kFirstOtherRequisition + 2 * i + later)
                              .arg(later ? tomorrow.toString(QStringLiteral("yyyy-MM-dd 08:00:00"))
                                         : QStringLiteral("2024-06-10 08:00:00")));
        const QString database = SharedDatabase::of(d->f.host.db).target;
        for (int i = 0; i < clerks; ++i) {
            others.push_back(std::make_unique<QProcess>());
            others.back()->start(QStringLiteral(WORKER_PATH),
                                 {QString::number(kFirstOtherRequisition + 2 * i), stopFile(),
                                  QString::number(fuzz::seed() + quint32(i) + 1)});
            QVERIFY(others.back()->waitForStarted(30000));
            others.back()->write(database.toUtf8() + '\n');
        }
        for (auto& other : others)
            QVERIFY2(other->waitForReadyRead(60000) && other->readLine().trimmed() == "ready",
                     qPrintable(QString::fromUtf8(other->readAllStandardError())));
    }
    QString stopFile() const { return workFolder.filePath(QStringLiteral("stop")); }

    // Stops the other clerks and checks what they met: no error but a lock's sentence, no save longer
    // than the lock bound (with room for a loaded machine), every kind of action drawn.
    void stopOtherClerks() {
        QFile(stopFile()).open(QIODevice::WriteOnly);
        std::map<QString, int> kinds;
        QStringList problems;
        int busy = 0;
        for (auto& other : others) {
            QVERIFY(other->waitForFinished(60000));
            for (const QByteArray& raw : other->readAllStandardOutput().split('\n')) {
                const QString line = QString::fromUtf8(raw).trimmed();
                if (line.startsWith(QLatin1String("DONE "))) {
                    for (const QString& pair : line.mid(5).split(u' ', Qt::SkipEmptyParts))
                        kinds[pair.section(u'=', 0, 0)] += pair.section(u'=', 1).toInt();
                } else if (line.startsWith(QLatin1String("LONGEST "))) {
                    const double seconds = line.mid(8).toDouble();
                    if (seconds > 2.0 * dialect::kBusyTimeoutMilliseconds / 1000)
                        problems << QStringLiteral("a save of another clerk took %1 s").arg(seconds);
                } else if (line.startsWith(QLatin1String("BUSY "))) {
                    ++busy;
                } else if (line.startsWith(QLatin1String("ERROR "))) {
                    problems << line;
                }
            }
        }
        QStringList counts;
        for (const auto& [kind, n] : actions)
            counts << QStringLiteral("%1 %2").arg(kind).arg(n);
        qInfo("walking clerk: %s", qPrintable(counts.join(QStringLiteral(", "))));
        counts.clear();
        for (const auto& [kind, n] : kinds)
            counts << QStringLiteral("%1 %2").arg(kind).arg(n);
        qInfo("%d other clerks: %s; told the row was busy %d times", int(others.size()),
              qPrintable(counts.join(QStringLiteral(", "))), busy);
        for (const char* kind :
             {"list", "save", "later-dated", "change-other", "refused", "header", "delete"})
            if (!others.empty() && kinds[QString::fromLatin1(kind)] == 0)
                problems << QStringLiteral("the other clerks never did: ") + QLatin1String(kind);
        for (const char* kind : {"type an item", "type a field", "save", "Novo", "close"})
            if (actions[QString::fromLatin1(kind)] == 0)
                problems << QStringLiteral("the walking clerk never did: ") + QLatin1String(kind);
        QVERIFY2(problems.isEmpty(),
                 qPrintable(QStringLiteral("seed %1:\n").arg(fuzz::seed()) + problems.join(u'\n')));
    }

private slots:
    void walk() {
        d = std::make_unique<ItemWindowDriver>();
        rng.seed(fuzz::seed());
        budgetMs = fuzz::seconds() * 1000;
        bool given = false;
        const int clerks = qEnvironmentVariableIntValue("TORVA_CLERKS", &given);
        startOtherClerks(given ? std::clamp(clerks, 0, 7) : 3);
        automaticBefore = automaticRows();
        ledgerBefore = rows(kLedger);
        QVERIFY(!automaticBefore.isEmpty());
        clock.start();
        while (timeLeft() && !QTest::currentTestFailed()) {
            try {
                openSomething();
            } catch (const std::exception& e) {
                QFAIL(qPrintable(QStringLiteral("seed %1: an exception reached the host after:\n  %2\n%3")
                                     .arg(fuzz::seed())
                                     .arg(steps.join(QStringLiteral("\n  ")), QString::fromUtf8(e.what()))));
            }
        }
        qInfo("seed %u: %d steps", fuzz::seed(), int(steps.size()));
        if (!QTest::currentTestFailed())
            stopOtherClerks();
        else
            QFile(stopFile()).open(QIODevice::WriteOnly);
        for (auto& other : others)
            other->waitForFinished(60000);
        others.clear();
        d.reset();
    }
};

QTEST_MAIN(tst_ClerkRandomWalk)
#include "tst_ClerkRandomWalk.moc"
