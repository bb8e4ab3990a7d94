#pragma once
// The whole of torva-sql, callable in-process: reads the command line and the scripts, opens the host
// database under the session alias "Data_Base" and runs the statements.

#include <QStringList>
#include <QTextStream>

/// Runs the console; `in` is standard input. Returns the exit status: 0 when every statement
/// succeeded (or --help), 1 otherwise.
int sqlConsoleMain(const QStringList& arguments, QTextStream& in, QTextStream& out, QTextStream& err);
