#pragma once
// Pieces the demo data builders share: a portable random source, a row inserter on the sqlite3 C API, the
// demo's material kinds and people's names.

#include <sqlite3.h>

#include <QByteArray>
#include <QVector>

#include <stdexcept>
#include <string>

namespace hostdb::demo {

// SplitMix64: small, fast and the same on every platform (std distributions are not).
class Random {
public:
    explicit Random(quint64 seed) : state_(seed) {}
    quint64 next() {
        quint64 z = (state_ += 0x9E3779B97F4A7C15ull);
        z = (z ^ (z >> 30)) * 0xBF58476D1CE4E5B9ull;
        z = (z ^ (z >> 27)) * 0x94D049BB133111EBull;
        return z ^ (z >> 31);
    }
    int below(int n) { return int(next() % quint64(n)); }
    bool chance(int percent) { return below(100) < percent; }
    template <typename T> const T& pick(const QVector<T>& items) { return items[below(items.size())]; }

private:
    quint64 state_;
};

/// A prepared statement bound by position and stepped once per row.
class Inserter {
public:
    Inserter(sqlite3* db, const char* sql) : db_(db) {
        if (sqlite3_prepare_v2(db, sql, -1, &statement_, nullptr) != SQLITE_OK)
            throw std::runtime_error(std::string("hostdb demo: ") + sqlite3_errmsg(db) + " in " + sql);
    }
    ~Inserter() { sqlite3_finalize(statement_); }
    Inserter(const Inserter&) = delete;
    Inserter& operator=(const Inserter&) = delete;

    Inserter& null() {
        sqlite3_bind_null(statement_, ++index_);
        return *this;
    }
    Inserter& num(double value) {
        sqlite3_bind_double(statement_, ++index_, value);
        return *this;
    }
    Inserter& integer(qint64 value) {
        sqlite3_bind_int64(statement_, ++index_, value);
        return *this;
    }
    Inserter& text(const QByteArray& value) {
        sqlite3_bind_text(statement_, ++index_, value.constData(), value.size(), SQLITE_TRANSIENT);
        return *this;
    }
    Inserter& optionalInteger(qint64 value) { return value ? integer(value) : null(); }
    void row() {
        if (sqlite3_step(statement_) != SQLITE_DONE)
            throw std::runtime_error(std::string("hostdb demo: ") + sqlite3_errmsg(db_));
        sqlite3_reset(statement_);
        index_ = 0;
    }

private:
    sqlite3* db_;
    sqlite3_stmt* statement_ = nullptr;
    int index_ = 0;
};

struct MaterialKind {
    int family;
    int group;
    const char* name;
    const char* unit;
    QVector<const char*> specs;
};

/// The demo's material kinds, in the order materials are made of them.
const QVector<MaterialKind>& materialKinds();

inline constexpr const char* kFirstNames[] = {
    "ANA",     "BRUNO", "CARLA",  "DANIEL",   "EDUARDO", "FERNANDA", "GABRIEL", "HELENA",  "IGOR",
    "JULIANA", "LUCAS", "MARCOS", "PATRÍCIA", "RAFAEL",  "SANDRA",   "TIAGO",   "VANESSA", "WAGNER"};
inline constexpr const char* kLastNames[] = {"ALMEIDA", "BARBOSA", "CARVALHO", "COSTA",    "FERREIRA",
                                             "GOMES",   "LIMA",    "MARTINS",  "OLIVEIRA", "PEREIRA",
                                             "RIBEIRO", "ROCHA",   "SANTOS",   "SOUZA"};

} // namespace hostdb::demo
