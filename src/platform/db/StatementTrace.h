#pragma once
// Observers of every statement sent to the database. Secrets are masked before anyone sees them.

#include <QLatin1StringView>
#include <QList>
#include <QPair>
#include <QString>
#include <QVariant>

#include <functional>
#include <vector>

namespace db {

struct TraceEntry {
    enum class Kind { Statement, StartTransaction, Commit, Rollback };
    Kind kind = Kind::Statement;
    QString text;                           // the statement as written by the caller, masked
    QList<QPair<QString, QVariant>> params; // parameter names and values, masked
};

class StatementTrace {
public:
    using Observer = std::function<void(const TraceEntry&)>;

    /// Registers an observer; returns its id for removeObserver().
    static int addObserver(Observer observer);
    static void removeObserver(int id);
    /// Masks and hands an entry to every observer.
    static void publish(TraceEntry entry);

    /// Makes a secret (the role password, a PASSWORD parameter's value) known: from now on every
    /// occurrence of it, in any letter case, is masked in every trace entry and error text.
    static void addSecret(const QString& secret);
    /// Masks every known secret and the password after "IDENTIFIED BY" in a text.
    static QString maskSecrets(const QString& text);
    /// Masks the secrets of a statement text (the password after "IDENTIFIED BY", also with
    /// comments between the words) and every known secret in another text (a database error message
    /// that quotes the statement).
    static QString maskSecretsOf(const QString& statement, const QString& text);
    /// Parameter value as it may be shown: "********" for a parameter named PASSWORD.
    static QVariant maskedValue(const QString& name, const QVariant& value);
    static constexpr QLatin1StringView mask{"********"};

    /// Collects the entries published while it lives (tests and tools).
    class Recorder {
    public:
        Recorder();
        ~Recorder();
        Recorder(const Recorder&) = delete;
        Recorder& operator=(const Recorder&) = delete;
        const std::vector<TraceEntry>& entries() const { return entries_; }
        /// Texts of the statements (transactions left out), in order.
        QStringList statements() const;
        void clear() { entries_.clear(); }

    private:
        int id_;
        std::vector<TraceEntry> entries_;
    };
};

} // namespace db
