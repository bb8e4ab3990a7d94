#!/usr/bin/env bash
# Configures and builds the project into build/ (executables in build/bin, libraries in build/lib).
set -euo pipefail
root="$(cd "$(dirname "$0")/.." && pwd)"
build="${TORVA_BUILD_DIR:-$root/build}"
jobs="$(nproc 2>/dev/null || echo 2)"
echo "==> Configuring ($build)"
cmake -S "$root" -B "$build" -DCMAKE_BUILD_TYPE=RelWithDebInfo >/dev/null
echo "==> Building with $jobs jobs"
cmake --build "$build" -j "$jobs"
echo "==> Build finished"
