#pragma once
// The demo's masters grown to a plant's size, for the benchmark's database.

#include "DemoData.h"

#include <QByteArray>

struct sqlite3;

namespace hostdb::demo {

/// Adds warehouses, cost objects, employees and materials (in the demo's families and groups, a share
/// blocked, several units each, a stock record with an opening balance in every warehouse a material is
/// held in) to a demo database being built, up to `sizes`. Its own fixed seed: the rest of the demo is the
/// same whatever the sizes.
void growMasters(sqlite3* db, const DemoMasterSizes& sizes, const QByteArray& openingDate,
                 const DemoProgress& progress);

} // namespace hostdb::demo
