#pragma once
// Demo data: a realistic Brazilian company set-up at any scale, for the host launcher and the benchmark.

#include <QString>

namespace hostdb {

/// Creates (replacing any file at path) a host database with the fixture set-up, some 2,000 materials with
/// units and stock, and `requisitions` requisition headers with their items. Deterministic (fixed seed);
/// one transaction; the file is left in write-ahead-log mode. Throws std::runtime_error on failure.
void createDemoDatabase(const QString& path, int requisitions = 300);

} // namespace hostdb
