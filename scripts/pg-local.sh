#!/usr/bin/env bash
# A throwaway PostgreSQL cluster for development, tests and the demo.
#
#   pg-local.sh start DIR   creates (first time) and starts a cluster listening only on a Unix socket,
#                           with trust authentication, the orafce extension and a database "torva"
#                           owned by the role "torva"; prints one line: the connection string.
#   pg-local.sh stop DIR    stops it.
#
# Run as root, the server runs as the "postgres" user, which cannot enter folders private to root: the
# cluster then lives in a folder of its own under /tmp, and DIR holds only a file naming it.
set -euo pipefail

usage() {
  echo "usage: $0 start|stop DIR" >&2
  exit 2
}
[ $# -eq 2 ] || usage
action="$1"
mkdir -p "$2"
dir="$(cd "$2" && pwd)"

bin="$(ls -d /usr/lib/postgresql/*/bin 2>/dev/null | sort -V | tail -1)"
if [ -z "$bin" ] || [ ! -x "$bin/initdb" ]; then
  echo "pg-local: no PostgreSQL server is installed (run scripts/install-deps.sh)" >&2
  exit 1
fi

as_server() { "$@"; }
home="$dir/pgdata"
if [ "$(id -u)" -eq 0 ]; then
  as_server() { runuser -u postgres -- "$@"; }
  home="/tmp/torva-pg-$(printf '%s' "$dir" | md5sum | cut -c1-12)"
  echo "$home" >"$dir/pg-local.path"
fi
data="$home/data"
socket="$home"
port=5432
conninfo="host=$socket port=$port dbname=torva user=torva"

psql_super() {
  as_server "$bin/psql" -X -q -v ON_ERROR_STOP=1 -h "$socket" -p "$port" -U postgres "$@"
}

# One start or stop at a time (tests start the server in parallel).
exec 9>"$dir/pg-local.lock"
flock 9

case "$action" in
start)
  if [ ! -f "$data/PG_VERSION" ]; then
    mkdir -p "$home"
    [ "$(id -u)" -eq 0 ] && chown postgres: "$home" && chmod 755 "$home"
    as_server "$bin/initdb" -D "$data" -U postgres -A trust -E UTF8 --locale=C.UTF-8 >"$home/initdb.log" 2>&1 ||
      { echo "pg-local: initdb failed, see $home/initdb.log" >&2; exit 1; }
    cat >>"$data/postgresql.conf" <<EOF
listen_addresses = ''
unix_socket_directories = '$socket'
port = $port
fsync = off
synchronous_commit = off
full_page_writes = off
max_connections = 60
shared_buffers = 128MB
deadlock_timeout = 200ms
EOF
    fresh=1
  fi
  if ! as_server "$bin/pg_ctl" -D "$data" status >/dev/null 2>&1; then
    # The server must not inherit the lock.
    as_server "$bin/pg_ctl" -D "$data" -l "$home/server.log" -w -t 60 start >/dev/null 9>&- ||
      { echo "pg-local: the server did not start, see $home/server.log" >&2; exit 1; }
  fi
  if [ "${fresh:-0}" = 1 ] || ! psql_super -d postgres -tAc "SELECT 1 FROM pg_database WHERE datname = 'torva'" | grep -q 1; then
    # orafce in the template, so that every database created later (one per test) has it too.
    psql_super -d template1 -c "CREATE EXTENSION IF NOT EXISTS orafce"
    psql_super -d postgres -c "DO \$\$ BEGIN IF NOT EXISTS (SELECT 1 FROM pg_roles WHERE rolname = 'torva') THEN CREATE ROLE torva LOGIN CREATEDB; END IF; END \$\$"
    # orafce's functions (NVL, DECODE, ...) are found before the built-in ones of the same name.
    psql_super -d postgres -c "ALTER ROLE torva SET search_path = oracle, pg_catalog, \"\$user\", public"
    psql_super -d postgres -c "CREATE DATABASE torva OWNER torva"
  fi
  echo "$conninfo"
  ;;
stop)
  if [ -f "$data/PG_VERSION" ]; then
    as_server "$bin/pg_ctl" -D "$data" -w -m fast stop >/dev/null 2>&1 || true
  fi
  ;;
*)
  usage
  ;;
esac
