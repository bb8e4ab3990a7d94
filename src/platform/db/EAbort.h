#pragma once
// The silent abort: a rule that refuses throws it after its own message; every handler boundary
// swallows it without showing anything.

#include <exception>

namespace db {

class EAbort : public std::exception {
public:
    const char* what() const noexcept override { return "Operation aborted"; }
};

/// Abandons the operation in progress silently.
[[noreturn]] inline void Abort() {
    throw EAbort();
}

} // namespace db
