#pragma once

namespace errors {

/// The accounting path of the error handler: records the inconsistencies, lists them when there
/// are any, and clears them again whatever happens.
void showAccountingInconsistencies();

} // namespace errors
