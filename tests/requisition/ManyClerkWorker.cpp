// Another clerk of the clerks' random walk, a process of its own on the walk's database (a file, or a
// PostgreSQL database named by its connection string, read from standard input): until the stop file
// exists it works at random, as a warehouse clerk does beside the walking one: keeps the list of every
// header open and reads on in it, saves items into its own requisitions (one of them dated tomorrow),
// changes the items of the walking clerk's requisition, reads a refusal a while before pressing OK,
// changes its requisition's header, deletes its own items. Prints how many of each it did, the longest
// one save took, and every error: "ERROR <text>" for one the clerk would see raw, "BUSY <sentence>" for a
// lock or a busy database it would be told about.
//
//   many_clerk_worker <first requisition> <stop file> <seed>

#include "ItemTestSupport.h"

#include "platform/db/DatabaseError.h"
#include "platform/db/EAbort.h"

#include <QApplication>
#include <QElapsedTimer>
#include <QFile>
#include <QThread>

#include <cstdio>
#include <functional>
#include <iostream>
#include <map>
#include <random>
#include <string>

namespace {

// A presenter that leaves every box open a while, as a clerk reading it does.
class ReadingPresenter : public ui::ScriptedPresenter {
public:
    int readMs = 0;
    ui::Button showMessage(const ui::MessageCall& call) override {
        if (readMs > 0)
            QThread::msleep(unsigned(readMs));
        return ScriptedPresenter::showMessage(call);
    }
};

struct Typed {
    int material, almoxarifado;
    const char* unidade;
    int empenho, objetoCusto;
};
// Items a clerk would type right (materials that may not go below zero among them).
constexpr Typed kItems[] = {
    {parafuso, almoxCentral, "UN", empManutencao, 100},
    {rolamento, almoxManutencao, "PC", empPecas, 100},
    {papel, almoxCentral, "PCT", empExpediente, 0},
    {oleo, almoxCentral, "L", empCombustivel, 102},
};

} // namespace

int main(int argc, char** argv) {
    QApplication app(argc, argv);
    if (argc != 4) {
        std::fprintf(stderr, "usage: many_clerk_worker <first requisition> <stop file> <seed>\n");
        return 2;
    }
    std::string line;
    std::getline(std::cin, line);
    const QString database = QString::fromStdString(line).trimmed();
    const int first = QString::fromLocal8Bit(argv[1]).toInt();
    const QString stopFile = QString::fromLocal8Bit(argv[2]);
    std::mt19937 rng(QString::fromLocal8Bit(argv[3]).toUInt());
    const auto pick = [&](int count) { return std::uniform_int_distribution<int>(0, count - 1)(rng); };

    std::map<std::string, int> done;
    QStringList errors;
    double longestSave = 0;
    try {
        ItemFixture clerk(FileHost::Path{database});
        ReadingPresenter reading;
        db::Dataset list;
        list.setSql(
            {QStringLiteral("SELECT ANO_REQUISICAO, NUMERO_REQUISICAO, DATA, DOCUMENTO"),
             QStringLiteral("FROM TORVA_MAT.REQUISICAO ORDER BY ANO_REQUISICAO DESC, NUMERO_REQUISICAO")});
        // Opens a requisition afresh, as the windows do, with what is stored now.
        const auto reopen = [&](int numero) {
            clerk.Q_Item_Requisicao.close();
            clerk.Q_Requisicao.close();
            clerk.Q_Empresa.close();
            clerk.open(numero);
        };
        // Saves what the clerk typed; a refusal is counted, a database error is told apart.
        const auto save = [&](const char* kind) {
            QElapsedTimer clock;
            clock.start();
            try {
                if (clerk.refused())
                    ++done["refused"];
                else
                    ++done[kind];
            } catch (const db::DatabaseError& e) {
                const QString sentence =
                    clerk
                        .value(QStringLiteral("SELECT TORVA__PKG_ERRO__MENSAGEM_ERRO('%1') FROM DUAL")
                                   .arg(e.message().replace(u'\'', QStringLiteral("''"))))
                        .toString();
                if (sentence.contains(QLatin1String("outro usuário")))
                    errors << QStringLiteral("BUSY ") + sentence;
                else
                    errors << QStringLiteral("ERROR ") + e.message();
                clerk.Q_Item_Requisicao.cancel();
            }
            longestSave = std::max(longestSave, double(clock.elapsed()) / 1000);
            clerk.messages.clear();
        };
        // A change stored as the windows store it: applied and committed in one transaction, undone
        // whole when anything fails.
        const auto store = [&](const char* kind, db::Dataset& table, const std::function<void()>& change) {
            clerk.session->startTransaction();
            try {
                change();
                table.applyUpdates();
                clerk.session->commit();
                table.commitUpdates();
                ++done[kind];
            } catch (const std::exception& e) {
                if (clerk.session->inTransaction())
                    clerk.session->rollback();
                table.cancelUpdates();
                errors
                    << QStringLiteral("ERROR %1: %2").arg(QLatin1String(kind), QString::fromUtf8(e.what()));
            }
        };
        std::printf("ready\n");
        std::fflush(stdout);
        while (!QFile::exists(stopFile)) {
            reading.readMs = 0;
            switch (pick(7)) {
            case 0: // the list left open, read on
                if (!list.isOpen() || list.eof()) {
                    list.close();
                    list.open();
                }
                for (int i = 0; i < 40 && !list.eof(); ++i)
                    list.next();
                ++done["list"];
                break;
            case 1:
            case 2: { // an item into one of its requisitions, the second dated tomorrow
                const bool later = pick(2) == 0;
                reopen(first + (later ? 1 : 0));
                const Typed& t = kItems[size_t(pick(int(std::size(kItems))))];
                if (clerk.Q_Item_Requisicao.locate(QStringLiteral("CODIGO_MATERIAL"), t.material)) {
                    clerk.Q_Item_Requisicao.edit();
                    clerk.set("QUANTIDADE_DIGITADA_RET", 1 + pick(4));
                } else {
                    clerk.newItem(t.material, t.almoxarifado, 1 + pick(4), t.unidade, t.empenho,
                                  t.objetoCusto ? QVariant(t.objetoCusto) : QVariant());
                }
                save(later ? "later-dated" : "save");
                break;
            }
            case 3: { // the walking clerk's requisition: one of its items changed
                reopen(1);
                const int count = clerk.Q_Item_Requisicao.recordCount();
                if (count == 0)
                    break;
                clerk.Q_Item_Requisicao.moveTo(pick(count));
                clerk.Q_Item_Requisicao.edit();
                clerk.set("QUANTIDADE_DIGITADA_RET", 1 + pick(3));
                save("change-other");
                break;
            }
            case 4: { // more than there is: the refusal read a while before OK
                reopen(first);
                reading.readMs = 150 + pick(250);
                if (clerk.Q_Item_Requisicao.locate(QStringLiteral("CODIGO_MATERIAL"), rolamento)) {
                    clerk.Q_Item_Requisicao.edit();
                    clerk.set("QUANTIDADE_DIGITADA_RET", 9999);
                } else {
                    clerk.newItem(rolamento, almoxManutencao, 9999, "PC", empPecas, 100);
                }
                save("refusal-read");
                if (clerk.Q_Item_Requisicao.state() != db::Dataset::State::Browse)
                    clerk.Q_Item_Requisicao.cancel();
                break;
            }
            case 5: // its header changed
                reopen(first);
                store("header", clerk.Q_Requisicao, [&] {
                    clerk.Q_Requisicao.edit();
                    clerk.Q_Requisicao.fieldByName(QStringLiteral("DOCUMENTO"))
                        .setAsString(QStringLiteral("DOC %1").arg(pick(1000)));
                    clerk.Q_Requisicao.post();
                });
                break;
            default: // one of its items deleted
                reopen(first + pick(2));
                if (clerk.Q_Item_Requisicao.recordCount() == 0)
                    break;
                clerk.Q_Item_Requisicao.moveTo(pick(clerk.Q_Item_Requisicao.recordCount()));
                store("delete", clerk.Q_Item_Requisicao, [&] { clerk.Q_Item_Requisicao.remove(); });
                break;
            }
        }
        list.close();
    } catch (const std::exception& e) {
        errors << QStringLiteral("ERROR ") + QString::fromUtf8(e.what());
    }
    QStringList counts;
    for (const auto& [kind, n] : done)
        counts << QStringLiteral("%1=%2").arg(QString::fromStdString(kind)).arg(n);
    std::printf("DONE %s\n", qPrintable(counts.join(u' ')));
    std::printf("LONGEST %.3f\n", longestSave);
    for (const QString& error : errors)
        std::printf("%s\n", qPrintable(error.simplified()));
    std::fflush(stdout);
    return 0;
}
