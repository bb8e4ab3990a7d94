#!/usr/bin/env bash
# Installs what is missing, checks layout and layering, builds, checks that the module has no
# static initialisers, and runs every test headless. Ends with CTest's summary line.
set -euo pipefail
root="$(cd "$(dirname "$0")/.." && pwd)"
bash "$root/scripts/install-deps.sh"
bash "$root/scripts/check-format.sh"
bash "$root/scripts/check-layers.sh"
bash "$root/scripts/build.sh"
build="${TORVA_BUILD_DIR:-$root/build}"
bash "$root/scripts/check-static-init.sh" "$build"
# The database tests run on the file and on the build's local PostgreSQL server, which CTest's fixture
# starts before them (start_server_pg: a server that cannot start fails it, and every test on the
# server with it) and stops after them (stop_server_pg).
echo "==> Running tests"
cd "$build"
QT_QPA_PLATFORM=offscreen ctest --output-on-failure -j "$(nproc 2>/dev/null || echo 2)"
