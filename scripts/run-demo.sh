#!/usr/bin/env bash
# Installs what is missing, builds, creates the demo database if absent and opens
# "Saída de Materiais" in the host launcher. Extra arguments go to the launcher.
# With --postgres (first argument) the demo runs on a local PostgreSQL server (scripts/pg-local.sh, in
# the data folder), created and filled with the demo data the first time.
set -euo pipefail
root="$(cd "$(dirname "$0")/.." && pwd)"
bash "$root/scripts/install-deps.sh"
bash "$root/scripts/build.sh"
host="${TORVA_BUILD_DIR:-$root/build}/bin/torva-host"
data="${XDG_DATA_HOME:-$HOME/.local/share}/torva"
db="$data/demo.sqlite"
mkdir -p "$data"
if [ "${1:-}" = "--postgres" ]; then
  shift
  conninfo="$(bash "$root/scripts/pg-local.sh" start "$data/pg")"
  # The first time the database is empty and gets the demo data; afterwards the launcher refuses.
  if output="$("$host" --pg "$conninfo" --create-demo 2>&1)"; then
    echo "==> Demo data created on the local PostgreSQL server"
  elif ! grep -q "already holds tables" <<<"$output"; then
    echo "$output" >&2
    exit 1
  fi
  # The window opens as a clerk's login, which may do only what a clerk may; the schema's owner "torva"
  # created the demo.
  target=(--pg "$conninfo user=jsilva" --user JSILVA)
  where="the local PostgreSQL server ($conninfo user=jsilva)"
else
  target=(--db "$db")
  where="$db"
fi
if [ "${target[0]}" = "--db" ] && [ ! -f "$db" ]; then
  echo "==> Creating the demo database $db"
  "$host" --create-demo "$db"
fi
if [ -z "${DISPLAY:-}" ] && [ -z "${WAYLAND_DISPLAY:-}" ]; then
  shot="$root/build/screenshot.png"
  echo "==> No display: rendering the window to $shot instead"
  exec "$host" "${target[@]}" --screenshot "$shot" "$@"
fi
echo "==> Opening Saída de Materiais on $where"
exec "$host" "${target[@]}" "$@"
