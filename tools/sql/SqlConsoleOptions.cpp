/*
 * Parses torva-sql's arguments into SqlConsoleOptions and holds the usage text. Parsing walks the
 * arguments from index 1. Each option that needs a value takes the next argument, and parsing
 * stops at the first error with a message in *error. Bare words and "-" are collected as scripts,
 * in order.
 */
#include "SqlConsoleOptions.h"

namespace {
// Advances i past the value it takes, so the caller's loop resumes after it. An option given as
// the last argument fails; for example, "--db" alone gives "--db needs a value".
bool takeValue(const QStringList& args, int& i, QString* value, QString* error) {
    if (i + 1 >= args.size()) {
        *error = args.at(i) + QStringLiteral(" needs a value");
        return false;
    }
    *value = args.at(++i);
    return true;
}
} // namespace

// Describes the script format that SqlScript parses and the output that SqlConsole prints.
QString SqlConsoleOptions::usage() {
    return QStringLiteral(
        "Usage: torva-sql --db PATH | --pg CONNINFO [options] [SCRIPT...]\n"
        "Runs Oracle-dialect statements on a stand-in host database through the module's database layer.\n\n"
        "  --db PATH       host database (created with the full schema and no rows when missing)\n"
        "  --pg CONNINFO   a PostgreSQL server's database instead (a libpq connection string; an empty\n"
        "                  database first gets the full schema with no rows)\n"
        "  --user NAME     database user of the session (default JSILVA)\n"
        "  --company N     the session's current company (default 1)\n"
        "  --trace         write each statement sent, with its parameters, to standard error\n"
        "  --help          this text\n\n"
        "Statements come from the script files, or from standard input when none (or \"-\") is given:\n\n"
        "  -- :codigo_material = 1001          bind a number,\n"
        "  -- :unidade = 'UN'                  a text ('' for a quote),\n"
        "  -- :data = date 2024-03-15 00:00:00 a date,\n"
        "  -- :vazio = null                    or null\n"
        "  select ... from dual\n"
        "  /                                   a line holding only / ends a statement\n\n"
        "A query prints its column names and rows, tab-separated (values in the fields' text form: empty\n"
        "for null, dates dd/mm/yyyy or dd/mm/yyyy hh:nn:ss, numbers with the user's decimal separator;\n"
        "tabs and line breaks inside a value as blanks); any other statement prints \"N rows affected\".\n"
        "Results are separated by an empty line. A failing statement prints \"ERROR: \" and the\n"
        "database's message on standard error, and the run goes on.\n"
        "Exit status: 0 when every statement succeeded, 1 otherwise.\n");
}

std::optional<SqlConsoleOptions> SqlConsoleOptions::parse(const QStringList& args, QString* error) {
    SqlConsoleOptions o;
    // A repeated option overwrites its earlier value, while scripts accumulate.
    for (int i = 1; i < args.size(); ++i) {
        const QString& a = args.at(i);
        bool ok = true;
        if (a == QLatin1String("--db"))
            ok = takeValue(args, i, &o.databasePath, error);
        else if (a == QLatin1String("--pg"))
            ok = takeValue(args, i, &o.postgres, error);
        else if (a == QLatin1String("--user"))
            ok = takeValue(args, i, &o.user, error);
        else if (a == QLatin1String("--company")) {
            QString text;
            ok = takeValue(args, i, &text, error);
            if (ok) {
                // toInt fails on trailing text or overflow; for example, "1x" and "99999999999"
                // are both refused.
                o.company = text.toInt(&ok);
                if (!ok)
                    *error = QStringLiteral("--company needs a number, not ") + text;
            }
        } else if (a == QLatin1String("--trace"))
            o.trace = true;
        else if (a == QLatin1String("--help") || a == QLatin1String("-h"))
            o.help = true;
        else if (a.startsWith(u'-') && a != QLatin1String("-")) {
            *error = QStringLiteral("unknown option ") + a;
            ok = false;
        } else
            o.scripts << a;
        if (!ok)
            return std::nullopt;
    }
    // Exactly one database source is required, so giving both or neither fails. The exception is
    // --help, which needs none.
    if (!o.help && o.databasePath.isEmpty() == o.postgres.isEmpty()) {
        *error = QStringLiteral("one of --db PATH and --pg CONNINFO is required");
        return std::nullopt;
    }
    return o;
}
