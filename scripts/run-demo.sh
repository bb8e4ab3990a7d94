#!/usr/bin/env bash
# Installs what is missing, builds, creates the demo database if absent and opens
# "Saída de Materiais" in the host launcher. Extra arguments go to the launcher.
set -euo pipefail
root="$(cd "$(dirname "$0")/.." && pwd)"
bash "$root/scripts/install-deps.sh"
bash "$root/scripts/build.sh"
host="${TORVA_BUILD_DIR:-$root/build}/bin/torva-host"
data="${XDG_DATA_HOME:-$HOME/.local/share}/torva"
db="$data/demo.sqlite"
mkdir -p "$data"
if [ ! -f "$db" ]; then
  echo "==> Creating the demo database $db"
  "$host" --create-demo "$db"
fi
if [ -z "${DISPLAY:-}" ] && [ -z "${WAYLAND_DISPLAY:-}" ]; then
  shot="$root/build/screenshot.png"
  echo "==> No display: rendering the window to $shot instead"
  exec "$host" --db "$db" --screenshot "$shot" "$@"
fi
echo "==> Opening Saída de Materiais on $db"
exec "$host" --db "$db" "$@"
