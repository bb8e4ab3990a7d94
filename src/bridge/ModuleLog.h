#pragma once
// The module's logging category. Where a failure is turned into "no result" on purpose (a logo
// that cannot load, a search that fails), a warning with the masked message leaves a trace that a
// host program would otherwise never show.

#include <QLoggingCategory>

#include <exception>

namespace bridge {

Q_DECLARE_LOGGING_CATEGORY(lcModule)

/// Logs a failure the caller turns into "no result": what was attempted and the error's message,
/// with passwords masked.
void warnNoResult(const char* what, const std::exception& error);

} // namespace bridge
