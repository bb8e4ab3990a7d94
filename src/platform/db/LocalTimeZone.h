#pragma once
// Date-times of stored dates are local times. Without a TZ variable, the C library checks the zone
// file (/etc/localtime) again on every local-time conversion, a file-system call per date read that
// costs more than the rest of reading a row. Naming that same file in TZ gives the same zone with
// the check done once.

namespace db {

/// Sets TZ to ":/etc/localtime" when it is unset (a set TZ is left alone); once per process.
void pinLocalTimeZone();

} // namespace db
