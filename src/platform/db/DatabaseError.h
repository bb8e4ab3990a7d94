#pragma once
// Errors raised by the database layer.

#include <QString>

#include <stdexcept>

namespace db {

/// An error reported by the database (its own text) or by a dataset operation; every known secret
/// in the text is masked.
class DatabaseError : public std::runtime_error {
public:
    explicit DatabaseError(const QString& message, int nativeCode = 0);

    /// nativeCode of an error that lost the connection to the database server.
    static constexpr int kConnectionLost = -2;

    QString message() const { return message_; }
    bool connectionLost() const { return nativeCode_ == kConnectionLost; }
    /// The database's own error code (SQLite result code, driver code), 0 when not from the database.
    int nativeCode() const { return nativeCode_; }

private:
    DatabaseError(const QString& masked, int nativeCode, int);

    QString message_;
    int nativeCode_;
};

} // namespace db
