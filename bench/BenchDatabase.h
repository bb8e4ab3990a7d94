#pragma once
// The benchmark's demo databases: a plant's masters and any number of requisition headers, built once and
// reused while their sizes match.

#include <QString>

namespace bench {

/// Materials of the benchmark's large and small databases.
constexpr int kPlantMaterials = 200000;
constexpr int kSmallMaterials = 10000;

/// Reuses the demo database at path when it holds `rows` headers and `materials` materials, else creates it
/// (with a plant's other masters), printing its progress; prints a line either way.
void ensureDemoDatabase(const QString& path, int rows, int materials);

} // namespace bench
