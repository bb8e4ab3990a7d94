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

    QString message() const { return message_; }
    /// The database's own error code (SQLite result code, driver code), 0 when not from the database.
    int nativeCode() const { return nativeCode_; }

private:
    DatabaseError(const QString& masked, int nativeCode, int);

    QString message_;
    int nativeCode_;
};

} // namespace db
