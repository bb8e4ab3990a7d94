#include "CorpusTranslation.h"

#include "OracleDialect.h"
#include "SqlScript.h"
#include "Timing.h"

#include <QDir>
#include <QRegularExpression>

#include <algorithm>

QStringList CorpusTranslation::readCorpus(const QString& folder) {
    QStringList texts;
    const QDir dir(folder);
    for (const QString& file : dir.entryList({QStringLiteral("*.sql")}, QDir::Files, QDir::Name))
        for (const SqlScript::Statement& s : SqlScript::parseFile(dir.filePath(file)))
            texts << s.text;
    return texts;
}

CorpusTranslation::Figures CorpusTranslation::measure(const QStringList& statements, int cachedRounds) {
    // A role password is translated afresh every time, so that it is kept nowhere.
    static const QRegularExpression setRole(QStringLiteral("^\\s*SET\\s+ROLE\\b"),
                                            QRegularExpression::CaseInsensitiveOption);
    Figures f;
    f.statements = int(statements.size());
    QStringList cacheable;
    for (const QString& text : statements) {
        bool ok = true;
        const double seconds = Timing::once([&] {
                                   try {
                                       benchSink = benchSink + dialect::translate(text).statements.size();
                                   } catch (const std::exception&) {
                                       ok = false;
                                   }
                               }).cpu;
        if (!ok) {
            ++f.failed;
            continue;
        }
        f.coldMillis += seconds * 1e3;
        f.coldMaxMicros = std::max(f.coldMaxMicros, seconds * 1e6);
        if (setRole.match(text).hasMatch())
            ++f.uncached;
        else
            cacheable << text;
    }
    if (cacheable.isEmpty())
        return f;
    double total = 0;
    for (const QString& text : cacheable) {
        const double seconds = Timing::once([&] {
                                   for (int i = 0; i < cachedRounds; ++i)
                                       benchSink = benchSink + dialect::translate(text).statements.size();
                               }).cpu;
        const double micros = seconds * 1e6 / cachedRounds;
        f.cachedMaxMicros = std::max(f.cachedMaxMicros, micros);
        total += micros;
    }
    f.cachedMicros = total / double(cacheable.size());
    return f;
}
