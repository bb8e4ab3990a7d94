#pragma once
// The alias under which the session's connection is registered and every dataset and query finds it.

#include <QLatin1StringView>

namespace db {

inline constexpr QLatin1StringView kDataBaseAlias{"Data_Base"};

} // namespace db
