#pragma once
// The seed and the time bound every fuzz test takes from the environment: TORVA_FUZZ_SEED (a fixed
// seed by default, so that a run repeats) and TORVA_FUZZ_SECONDS (a few seconds by default; the
// sanitizer run gives a minute).

#include <QtGlobal>

namespace fuzz {

inline int seconds() {
    bool ok = false;
    const int value = qEnvironmentVariableIntValue("TORVA_FUZZ_SECONDS", &ok);
    return ok && value > 0 ? value : 5;
}

inline quint32 seed() {
    bool ok = false;
    const int value = qEnvironmentVariableIntValue("TORVA_FUZZ_SEED", &ok);
    return ok ? quint32(value) : 20261215u;
}

} // namespace fuzz
