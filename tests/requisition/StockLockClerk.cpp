// One clerk of the two-clerk stock test, run as its own process on a shared database file: waits for
// the go file, then saves <quantity> bearings (5 when not given) from the maintenance warehouse into
// requisition 2024/<number>,
// holding its transaction open a while after the checks passed, and prints what happened:
// "stored", "refused: <messages>" or "error: <text>".

#include "ItemTestSupport.h"

#include <QApplication>
#include <QFile>
#include <QThread>

#include <cstdio>

int main(int argc, char** argv) {
    QApplication app(argc, argv);
    if (argc != 5 && argc != 6) {
        std::fprintf(stderr, "usage: stock_lock_clerk <database> <number> <go file> <hold ms> [quantity]\n");
        return 2;
    }
    const int numero = QString::fromLocal8Bit(argv[2]).toInt();
    const QString goFile = QString::fromLocal8Bit(argv[3]);
    const int holdMs = QString::fromLocal8Bit(argv[4]).toInt();
    const int quantity = argc == 6 ? QString::fromLocal8Bit(argv[5]).toInt() : 5;
    try {
        ItemFixture clerk(FileHost::Path{QString::fromLocal8Bit(argv[1])});
        clerk.open(numero);
        clerk.newItem(rolamento, almoxManutencao, quantity, "PC", empPecas, 100);
        // Holds the transaction open between the checks and the insert.
        clerk.Q_Item_Requisicao.afterPost = [holdMs](db::Dataset&) { QThread::msleep(holdMs); };
        std::printf("ready\n");
        std::fflush(stdout);
        while (!QFile::exists(goFile))
            QThread::msleep(5);
        if (clerk.refused())
            std::printf("refused: %s\n", qPrintable(clerk.messages.texts().join(" | ")));
        else
            std::printf("stored\n");
    } catch (const std::exception& error) {
        std::printf("error: %s\n", error.what());
    }
    std::fflush(stdout);
    return 0;
}
