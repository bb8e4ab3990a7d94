#pragma once
// Runs script statements through the module's database layer (a scratch query on the session alias)
// and prints what each gives: a query's column names and rows, tab-separated, in the fields' text
// form; any other statement's number of rows affected; a failure as "ERROR: " and the database's
// message on the error stream.

#include "SqlScript.h"
#include "platform/db/DatabaseAlias.h"

#include <QTextStream>

class SqlConsole {
public:
    SqlConsole(QTextStream& out, QTextStream& err, const QString& alias = db::kDataBaseAlias);

    /// Runs one statement and prints its result or its error; true when it succeeded.
    bool run(const SqlScript::Statement& statement);
    /// Runs every statement, also after a failure; true when all succeeded.
    bool runAll(const QList<SqlScript::Statement>& statements);

    /// Whether a statement is a query (its first word, past comments and parentheses, is SELECT or
    /// WITH). Only queries print rows: an anonymous block runs as a SELECT on SQLite but is not one.
    static bool isQuery(const QString& text);

private:
    void separate();

    QTextStream& out_;
    QTextStream& err_;
    QString alias_;
    bool printedAny_ = false;
};
