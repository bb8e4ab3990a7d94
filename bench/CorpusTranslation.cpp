/*
 * Measures how fast the Oracle dialect translates SQL, using the statements of the corpus files
 * and two generated worst cases. The corpus pass translates each text once for the cold figures,
 * then translates the cacheable ones many times for the cached figures. Its cold times are true
 * cold times only when it runs before any other translation of those texts. Each generated case
 * builds one long statement and reports its single first translation.
 */
#include "CorpusTranslation.h"

#include "Timing.h"
#include "platform/dialect/OracleDialect.h"
#include "tools/sql/SqlScript.h"

#include <QDir>

#include <algorithm>

QStringList CorpusTranslation::readCorpus(const QString& folder) {
    QStringList texts;
    const QDir dir(folder);
    // Files are taken in name order and statements in script order.
    for (const QString& file : dir.entryList({QStringLiteral("*.sql")}, QDir::Files, QDir::Name))
        for (const SqlScript::Statement& s : SqlScript::parseFile(dir.filePath(file)))
            texts << s.text;
    return texts;
}

CorpusTranslation::Figures CorpusTranslation::measure(const QStringList& statements, int cachedRounds) {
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
        // A role password is translated afresh every time, so that it is kept nowhere.
        if (dialect::isSetRole(text))
            ++f.uncached;
        else
            cacheable << text;
    }
    // Returning here keeps the mean below from dividing by zero; the cached figures stay 0.
    if (cacheable.isEmpty())
        return f;
    double total = 0;
    for (const QString& text : cacheable) {
        const double seconds = Timing::once([&] {
                                   for (int i = 0; i < cachedRounds; ++i)
                                       benchSink = benchSink + dialect::translate(text).statements.size();
                               }).cpu;
        // Per-translation time in microseconds: 1,000 rounds taking 0.002 s of CPU give 2 µs.
        const double micros = seconds * 1e6 / cachedRounds;
        f.cachedMaxMicros = std::max(f.cachedMaxMicros, micros);
        total += micros;
    }
    f.cachedMicros = total / double(cacheable.size());
    return f;
}

double CorpusTranslation::longStatementMillis(int kilobytes) {
    // Select-list entries with a schema name, two concatenations and a bind of their own each.
    QStringList columns;
    qsizetype length = 0;
    // Stops at the first entry that reaches the size, counting two characters for each ", "
    // separator; the first ten entries, such as "TORVA_MAT.PKG.F0 || :p0 || 'x'", take 32
    // characters each with it.
    for (int k = 0; length < qsizetype(kilobytes) * 1024; ++k) {
        columns << QStringLiteral("TORVA_MAT.PKG.F%1 || :p%1 || 'x'").arg(k);
        length += columns.last().size() + 2;
    }
    const QString text =
        QStringLiteral("SELECT ") + columns.join(QStringLiteral(", ")) + QStringLiteral(" FROM DUAL");
    return Timing::once([&] { benchSink = benchSink + dialect::translate(text).statements.size(); }).cpu *
           1e3;
}

double CorpusTranslation::reverseJoinChainMillis(int tables) {
    // T0 inner; T1 outer-joined to T0, T2 to T1, ...: the FROM list names them last to first.
    QStringList from;
    QStringList conditions;
    // With tables = 3, and schema names aside, the text is FROM TABELA2 T2, TABELA1 T1, TABELA0 T0
    // WHERE T1.ID(+) = T0.ID AND T2.ID(+) = T1.ID.
    for (int k = tables - 1; k >= 0; --k)
        from << QStringLiteral("TORVA_MAT.TABELA%1 T%1").arg(k);
    for (int k = 1; k < tables; ++k)
        conditions << QStringLiteral("T%1.ID(+) = T%2.ID").arg(k).arg(k - 1);
    const QString text = QStringLiteral("SELECT T0.ID FROM ") + from.join(QStringLiteral(", ")) +
                         QStringLiteral(" WHERE ") + conditions.join(QStringLiteral(" AND "));
    return Timing::once([&] { benchSink = benchSink + dialect::translate(text).statements.size(); }).cpu *
           1e3;
}
