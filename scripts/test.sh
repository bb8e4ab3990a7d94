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
# The database tests run on the file and on a local PostgreSQL server, stopped however the tests end.
pg_dir="$build/pg"
trap 'bash "$root/scripts/pg-local.sh" stop "$pg_dir"' EXIT
if ! conninfo="$(bash "$root/scripts/pg-local.sh" start "$pg_dir")"; then
  echo "==> FAILED: the local PostgreSQL server for the database tests could not be started" >&2
  exit 1
fi
echo "==> PostgreSQL test server: $conninfo"
echo "==> Running tests"
cd "$build"
QT_QPA_PLATFORM=offscreen ctest --output-on-failure -j "$(nproc 2>/dev/null || echo 2)"
