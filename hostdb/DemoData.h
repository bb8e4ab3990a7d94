#pragma once
// Demo data: a realistic Brazilian company set-up at any scale, for the host launcher and the benchmark.

#include <QString>

#include <functional>

namespace hostdb {

/// Sizes of the masters beyond the demo's own (about 2,000 materials, 70 employee records, 15 cost objects,
/// 7 warehouses); a size at or below the demo's own leaves that master as it is.
struct DemoMasterSizes {
    int materials = 0;
    int employees = 0;
    int costObjects = 0;
    int warehouses = 0;

    /// A plant's masters: 200,000 materials, 5,000 employees, 2,000 cost objects, 20 warehouses.
    static DemoMasterSizes plant();
};

/// Receives a line of progress now and then while a demo database is built.
using DemoProgress = std::function<void(const QString&)>;

/// Creates (replacing any file at path) a host database with the fixture set-up, some 2,000 materials with
/// units and stock (or the masters grown to `masters`), and `requisitions` requisition headers with their
/// items. Deterministic (fixed seed); one transaction; the file is left in write-ahead-log mode. Throws
/// std::runtime_error on failure.
void createDemoDatabase(const QString& path, int requisitions = 300, const DemoMasterSizes& masters = {},
                        const DemoProgress& progress = {});

} // namespace hostdb
