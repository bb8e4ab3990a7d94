#pragma once
// Translation speed of the statement corpus: each statement's first (cold) translation in this
// process, then repeated translations served from the cache (CPU time).

#include <QString>
#include <QStringList>

class CorpusTranslation {
public:
    struct Figures {
        int statements = 0;
        int failed = 0;        // statements the dialect refused (left out of the figures)
        int uncached = 0;      // statements never cached (role passwords), left out of the cached figure
        double coldMillis = 0; // all statements, first translation each
        double coldMaxMicros = 0;
        double cachedMicros = 0; // mean of one cached translation
        double cachedMaxMicros = 0;
    };

    /// Statement texts of every *.sql file in a folder, in file and script order.
    static QStringList readCorpus(const QString& folder);
    /// Must run before anything else in the process translates these texts.
    static Figures measure(const QStringList& statements, int cachedRounds);
    /// First translation of one statement of about that many kilobytes full of schema names,
    /// concatenations and distinct binds, in milliseconds (CPU time): grows in step with the length.
    static double longStatementMillis(int kilobytes);
    /// First translation of a query joining that many tables by "(+)", listed in the reverse order
    /// of their join chain, in milliseconds (CPU time): grows in step with the count.
    static double reverseJoinChainMillis(int tables);
};
