/*
 * Runs each parsed script statement as a scratch query on one alias and binds its named
 * parameters. A query prints a tab-separated header and its rows; any other statement prints a
 * rows-affected count. A failure goes to the error stream with the statement's name and line. Each
 * result after the first is preceded by an empty line, and runAll keeps going after a failure.
 */
#include "SqlConsole.h"

#include "platform/db/DatabaseError.h"
#include "platform/db/ScratchQuery.h"
#include "platform/dialect/SqlToken.h"

#include <exception>

namespace {

// A value on one line of tab-separated output.
QString cell(const QString& text) {
    // Tabs and line breaks become blanks, so each value stays within its own column and row.
    QString flat = text;
    for (QChar& c : flat)
        if (c == u'\t' || c == u'\n' || c == u'\r')
            c = u' ';
    return flat;
}

} // namespace

SqlConsole::SqlConsole(QTextStream& out, QTextStream& err, const QString& alias)
    : out_(out), err_(err), alias_(alias) {}

// The first significant token decides, and opening parentheses are skipped. For example, "(select
// ...)" and "with t as (...) select" are queries, while "insert ..." and an empty text are not.
bool SqlConsole::isQuery(const QString& text) {
    try {
        for (const dialect::SqlToken& token : dialect::tokenize(text)) {
            if (!token.isSignificant() || token.isOp("("))
                continue;
            return token.isWord("SELECT") || token.isWord("WITH");
        }
    } catch (const std::exception&) {
        // Not readable as SQL: runs as a statement, which reports the error.
    }
    return false;
}

void SqlConsole::separate() {
    // No blank line comes before the first result, and one comes before every later result.
    if (printedAny_)
        out_ << '\n';
    printedAny_ = true;
}

bool SqlConsole::run(const SqlScript::Statement& statement) {
    try {
        db::ScratchQuery query(alias_, statement.text.split(u'\n'));
        // A bind is ignored when the statement has no parameter with its name.
        for (const auto& [name, value] : statement.binds)
            if (db::Param* param = query.params().find(name))
                param->setValue(value);
        if (!isQuery(statement.text)) {
            const int rows = query.execSql();
            separate();
            out_ << rows << (rows == 1 ? " row affected\n" : " rows affected\n");
            out_.flush();
            return true;
        }
        query.open();
        QStringList line;
        for (const auto& field : query.fields())
            line << cell(field->fieldName());
        // The header is printed even when no rows follow.
        separate();
        out_ << line.join(u'\t') << '\n';
        for (query.first(); !query.eof(); query.next()) {
            line.clear();
            for (const auto& field : query.fields())
                line << cell(field->asString());
            out_ << line.join(u'\t') << '\n';
        }
        out_.flush();
        return true;
    } catch (const db::DatabaseError& error) {
        err_ << "ERROR: " << error.message() << '\n';
    } catch (const std::exception& error) {
        err_ << "ERROR: " << QString::fromUtf8(error.what()) << '\n';
    }
    // The failing statement is identified by its name, when it has one, and by the line of its
    // first text line.
    err_ << "  (statement " << (statement.name.isEmpty() ? QString() : statement.name + " ") << "at line "
         << statement.line << ")\n";
    err_.flush();
    return false;
}

bool SqlConsole::runAll(const QList<SqlScript::Statement>& statements) {
    bool allSucceeded = true;
    for (const SqlScript::Statement& statement : statements)
        allSucceeded = run(statement) && allSucceeded;
    return allSucceeded;
}
