// torva-sql: the SQL console for support staff and developers (see SqlConsoleOptions::usage()).

#include "SqlConsoleMain.h"

#include <QCoreApplication>

#include <cstdio>

int main(int argc, char** argv) {
    QCoreApplication app(argc, argv);
    QTextStream in(stdin);
    QTextStream out(stdout);
    QTextStream err(stderr);
    return sqlConsoleMain(app.arguments(), in, out, err);
}
