#pragma once
// Errors raised by the database layer.

#include <QString>

#include <stdexcept>

namespace db {

/// An error reported by the database (its own text, secrets masked) or by a dataset operation.
class DatabaseError : public std::runtime_error {
public:
    explicit DatabaseError(const QString& message, int nativeCode = 0);

    QString message() const { return message_; }
    /// The database's own error code (SQLite result code, driver code), 0 when not from the database.
    int nativeCode() const { return nativeCode_; }

private:
    QString message_;
    int nativeCode_;
};

} // namespace db
