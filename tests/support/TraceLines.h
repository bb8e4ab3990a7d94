#pragma once
// What the database saw, as tests compare it: statement texts in order, transactions as the words
// START, COMMIT and ROLLBACK.

#include "platform/db/StatementTrace.h"

#include <QStringList>

inline QStringList traceLines(const db::StatementTrace::Recorder& trace) {
    QStringList lines;
    for (const db::TraceEntry& entry : trace.entries()) {
        switch (entry.kind) {
        case db::TraceEntry::Kind::StartTransaction:
            lines << QStringLiteral("START");
            break;
        case db::TraceEntry::Kind::Commit:
            lines << QStringLiteral("COMMIT");
            break;
        case db::TraceEntry::Kind::Rollback:
            lines << QStringLiteral("ROLLBACK");
            break;
        case db::TraceEntry::Kind::Statement:
            lines << entry.text;
            break;
        }
    }
    return lines;
}
