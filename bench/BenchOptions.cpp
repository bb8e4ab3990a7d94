/*
 * Turns torva-bench's arguments into a BenchOptions: each recognised flag sets one field, and
 * flags that carry a value take the next argument. Every error, and also a plain request for help,
 * is reported by throwing std::runtime_error carrying the usage text. Defaults that depend on
 * several flags, the quick run's sizes and the database path, are settled only after all arguments
 * are read, so the order of the flags does not matter for them.
 */
#include "BenchOptions.h"

#include <QDir>

#include <algorithm>

#include <stdexcept>

// Lists only the public options; the probe, rounds and clerk options parsed below are left out of
// it.
QString BenchOptions::usage() {
    return QStringLiteral(
        "usage: torva-bench [--db PATH] [--rows N] [--quick] [--plan] [--list-window-only "
        "| --masters-only |\n"
        "                   --listing-only] [--pg CONNINFO]\n"
        "  --db PATH  demo database to use (created when missing or of another size)\n"
        "  --rows N   requisition headers in the demo database (default 1000000)\n"
        "  --quick    small run: 20000 headers unless --rows is given, fewer repetitions\n"
        "  --plan     also print the translated header read and SQLite's plan for it\n"
        "  --list-window-only  only the list window's opening time and memory\n"
        "  --masters-only      only the material lookup and the stock inquiry\n"
        "  --listing-only      only the listing to PDF on 1,000 and 10,000 rows\n"
        "  --pg CONNINFO       only the figures on the PostgreSQL server of this libpq connection\n"
        "                      string: its database is filled with the demo when empty, and a\n"
        "                      second one, <dbname>_small, with the small demo\n");
}

BenchOptions BenchOptions::parse(const QStringList& args) {
    BenchOptions o;
    bool rowsGiven = false;
    for (qsizetype i = 0; i < args.size(); ++i) {
        const QString& a = args[i];
        // Consumes the argument after the flag by advancing i, so the loop's own increment then
        // moves past both; a flag given last with nothing after it throws.
        auto value = [&]() -> QString {
            if (i + 1 >= args.size())
                throw std::runtime_error(("missing value for " + a + "\n" + usage()).toStdString());
            return args[++i];
        };
        if (a == QLatin1String("--db")) {
            o.dbPath = value();
        } else if (a == QLatin1String("--rows")) {
            bool ok = false;
            o.rows = value().toInt(&ok);
            // toInt fails on text such as "10k", and the check also refuses 0 and negatives,
            // unlike the numeric options below.
            if (!ok || o.rows < 1)
                throw std::runtime_error(("--rows needs a positive number\n" + usage()).toStdString());
            rowsGiven = true;
        } else if (a == QLatin1String("--quick")) {
            o.quick = true;
        } else if (a == QLatin1String("--plan")) {
            o.plan = true;
        } else if (a == QLatin1String("--list-window-only")) {
            o.listWindowOnly = true;
        } else if (a == QLatin1String("--masters-only")) {
            o.mastersOnly = true;
        } else if (a == QLatin1String("--listing-only")) {
            o.listingOnly = true;
        } else if (a == QLatin1String("--list-window-probe")) {
            o.listWindowProbe = value();
        } else if (a == QLatin1String("--listing-probe")) {
            o.listingProbe = value();
        } else if (a == QLatin1String("--listing-rows")) {
            // Non-numeric text gives 0 from toInt, which std::max raises to 1, so these three
            // counts are never below 1; --clerk-number is taken as given.
            o.listingRows = std::max(1, value().toInt());
        } else if (a == QLatin1String("--rounds")) {
            o.windowRounds = std::max(1, value().toInt());
        } else if (a == QLatin1String("--pg")) {
            o.pg = value();
        } else if (a == QLatin1String("--clerk-probe")) {
            o.clerkProbe = true;
        } else if (a == QLatin1String("--clerk-number")) {
            o.clerkNumber = value().toInt();
        } else if (a == QLatin1String("--clerk-saves")) {
            o.clerkSaves = std::max(1, value().toInt());
        } else if (a == QLatin1String("--clerk-go")) {
            o.clerkGo = value();
        } else if (a == QLatin1String("--help") || a == QLatin1String("-h")) {
            // Help is delivered as the exception's message, through the same path as an error.
            throw std::runtime_error(usage().toStdString());
        } else {
            throw std::runtime_error(("unknown option " + a + "\n" + usage()).toStdString());
        }
    }
    // Applied after the loop: --quick keeps an explicit --rows wherever it appears, but sets
    // windowRounds to 3 even when --rounds was given.
    if (o.quick) {
        if (!rowsGiven)
            o.rows = 20000;
        o.repetitions = 5;
        o.scanRepetitions = 1;
        o.windowRounds = 3;
    }
    if (o.dbPath.isEmpty())
        o.dbPath = QDir::temp().filePath(QStringLiteral("torva-bench-%1.db").arg(o.rows));
    return o;
}
