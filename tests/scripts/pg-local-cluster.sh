#!/usr/bin/env bash
# scripts/pg-local.sh's cluster is durable: every commit acknowledged before an immediate stop (the
# server killed) is there after the restart and, run as root, it lives outside /tmp; started with
# --fast it trades that durability for speed, as its settings say. Nobody else gets in: its socket's
# folder is its owner's alone, another local user is refused, and the module's role is no superuser.
set -euo pipefail
root="$(cd "$(dirname "$0")/../.." && pwd)"
pg_local="$root/scripts/pg-local.sh"
dir="$(mktemp -d)"
as_server() { "$@"; }
[ "$(id -u)" -eq 0 ] && as_server() { runuser -u postgres -- "$@"; }
home() { if [ -s "$dir/pg-local.path" ]; then cat "$dir/pg-local.path"; else echo "$dir/pgdata"; fi; }
cleanup() {
  bash "$pg_local" stop "$dir" || true
  [ -s "$dir/pg-local.path" ] && rm -rf "$(cat "$dir/pg-local.path")"
  rm -rf "$dir"
}
trap cleanup EXIT
fail() { echo "FAIL: $*" >&2; exit 1; }
bin="$(ls -d /usr/lib/postgresql/*/bin | sort -V | tail -1)"

conninfo="$(bash "$pg_local" start "$dir")"
sql() { as_server "$bin/psql" -X -q -v ON_ERROR_STOP=1 "$conninfo" "$@"; }
[ "$(id -u)" -eq 0 ] && [[ "$(home)" == /tmp/* ]] && fail "the durable cluster lives under /tmp: $(home)"
[ "$(stat -c %a "$(home)")" = 700 ] || fail "the socket's folder $(home) is open to others"
settings() {
  sql -tA -c "SELECT string_agg(name || '=' || setting, ' ' ORDER BY name) FROM pg_settings
              WHERE name IN ('fsync', 'synchronous_commit', 'full_page_writes')"
}
[ "$(settings)" = "fsync=on full_page_writes=on synchronous_commit=on" ] || fail "not durable: $(settings)"
[ "$(sql -tA -c "SELECT rolsuper FROM pg_roles WHERE rolname = 'torva'")" = f ] || fail "torva is a superuser"
if [ "$(id -u)" -eq 0 ]; then
  # Another local user, even given a way to the socket, may not log in as anyone.
  chmod 755 "$(home)"
  for role in torva postgres; do
    if runuser -u nobody -- "$bin/psql" -X -tA "$conninfo user=$role" -c "SELECT 1" >/dev/null 2>&1; then
      fail "another local user logged in as $role"
    fi
  done
  chmod 700 "$(home)"
fi

# 400 commits, each acknowledged, then the server killed without a checkpoint.
sql -c "CREATE TABLE public.saved (n integer)"
seq 1 400 | sed 's/.*/INSERT INTO public.saved VALUES (&);/' | sql
as_server "$bin/pg_ctl" -D "$(home)/data" -m immediate -w stop >/dev/null
bash "$pg_local" start "$dir" >/dev/null
kept="$(sql -tA -c "SELECT count(*) FROM public.saved")"
[ "$kept" = 400 ] || fail "$((400 - kept)) of 400 acknowledged commits lost in an immediate stop"

conninfo="$(bash "$pg_local" start "$dir" --fast)"
[ "$(settings)" = "fsync=off full_page_writes=off synchronous_commit=off" ] || fail "--fast ignored: $(settings)"
echo "PASS"
