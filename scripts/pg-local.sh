#!/usr/bin/env bash
# A local PostgreSQL cluster for the demo and the tests.
#
#   pg-local.sh start DIR [--fast]   creates (first time) and starts a cluster listening only on a Unix
#                                    socket in a folder only the cluster's owner may enter, with peer
#                                    authentication (the operating-system user who started it may log in
#                                    as "postgres", as "torva" and as a clerk, nobody else), the orafce
#                                    extension, a database "torva" owned by the role "torva" (no
#                                    superuser) and the clerks' logins "jsilva" and "msouza" in the group
#                                    role "torva_clerk"; prints one line: the connection string.
#   pg-local.sh stop DIR             stops it.
#
# The cluster is durable: a commit is acknowledged once it is on disk, so a crash, an immediate stop or
# a power cut loses nothing that was acknowledged. --fast is for the test command's throwaway clusters
# only: without fsync, synchronous commit and full page writes, an immediate stop or a crash may lose
# acknowledged commits and a power cut may corrupt the cluster, which the tests do not mind (each test
# makes its databases afresh). The choice is made again at every start.
#
# Run as root, the server runs as the "postgres" user, which cannot enter folders private to root: the
# cluster then lives in a folder of its own, under /var/lib/torva (kept across reboots) or, for a --fast
# cluster created so, under /tmp; DIR holds only a file naming it.
set -euo pipefail

usage() {
  echo "usage: $0 start DIR [--fast] | stop DIR" >&2
  exit 2
}
[ $# -ge 2 ] && [ $# -le 3 ] || usage
action="$1"
fast=0
if [ $# -eq 3 ]; then
  [ "$action" = start ] && [ "$3" = --fast ] || usage
  fast=1
fi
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
  name="torva-pg-$(printf '%s' "$dir" | md5sum | cut -c1-12)"
  if [ -s "$dir/pg-local.path" ]; then
    home="$(cat "$dir/pg-local.path")"
  elif [ "$fast" = 1 ]; then
    home="/tmp/$name"
  else
    home="/var/lib/torva/$name"
  fi
fi
data="$home/data"
socket="$home"
port=5432
conninfo="host=$socket port=$port dbname=torva user=torva"
# The clerks' logins, members of the group role "torva_clerk" (the stand-in's schema grants it what a
# clerk needs); the fixture's and the demo's users.
clerks="jsilva msouza"

psql_super() {
  as_server "$bin/psql" -X -q -v ON_ERROR_STOP=1 -h "$socket" -p "$port" -U postgres "$@"
}

# One start or stop at a time (tests start the server in parallel).
exec 9>"$dir/pg-local.lock"
flock 9

running() { as_server "$bin/pg_ctl" -D "$data" status >/dev/null 2>&1; }

case "$action" in
start)
  # A durable cluster that an earlier version of this script kept under /tmp moves where a reboot
  # leaves it (when it is not running: a running one may be serving tests).
  if [ "$(id -u)" -eq 0 ] && [ "$fast" = 0 ] && [[ "$home" == /tmp/* ]] && [ -f "$data/PG_VERSION" ] && ! running; then
    mkdir -p /var/lib/torva
    mv "$home" "/var/lib/torva/$(basename "$home")"
    home="/var/lib/torva/$(basename "$home")"
    data="$home/data"
    socket="$home"
    conninfo="host=$socket port=$port dbname=torva user=torva"
  fi
  if [ ! -f "$data/PG_VERSION" ]; then
    mkdir -p "$home"
    [ "$(id -u)" -eq 0 ] && chown postgres: "$home"
    as_server "$bin/initdb" -D "$data" -U postgres -A peer -E UTF8 --locale=C.UTF-8 >"$home/initdb.log" 2>&1 ||
      { echo "pg-local: initdb failed, see $home/initdb.log" >&2; exit 1; }
    cat >>"$data/postgresql.conf" <<EOF
listen_addresses = ''
max_connections = 60
shared_buffers = 128MB
deadlock_timeout = 200ms
EOF
    fresh=1
  fi
  [ "$(id -u)" -eq 0 ] && echo "$home" >"$dir/pg-local.path"
  # The socket's folder (the cluster's own) is its owner's alone.
  chmod 700 "$home"
  # Where the socket is and how durable commits are: written at every start, after every other setting
  # (a cluster of an earlier version of this script had fsync off in postgresql.conf itself).
  as_server sed -i -e '/^fsync = /d' -e '/^synchronous_commit = /d' -e '/^full_page_writes = /d' \
    -e '/^unix_socket_directories = /d' -e '/^port = /d' "$data/postgresql.conf"
  grep -q "^include_if_exists = 'torva-local.conf'" "$data/postgresql.conf" ||
    echo "include_if_exists = 'torva-local.conf'" | as_server tee -a "$data/postgresql.conf" >/dev/null
  if [ "$fast" = 1 ]; then durable=off; else durable=on; fi
  settings="# Written by scripts/pg-local.sh at every start.
unix_socket_directories = '$socket'
port = $port
fsync = $durable
synchronous_commit = $durable
full_page_writes = $durable"
  # Who may log in: on the socket only, as the operating-system user the server reads from it (peer),
  # mapped to the roles that user may take: the cluster's owner and the one who runs this script (root
  # for a cluster run by "postgres") may be the superuser "postgres", the schema's owner "torva" and
  # each clerk's login.
  hba="# Written by scripts/pg-local.sh at every start.
local all all peer map=torva"
  ident="# Written by scripts/pg-local.sh at every start."
  for system_user in $(printf '%s\n' "$(as_server id -un)" "$(id -un)" | sort -u); do
    for role in postgres torva $clerks; do
      ident="$ident
torva $system_user $role"
    done
  done
  changed=0
  write() {
    if [ "$(cat "$data/$1" 2>/dev/null)" != "$2" ]; then
      printf '%s\n' "$2" | as_server tee "$data/$1" >/dev/null
      changed=1
    fi
  }
  write torva-local.conf "$settings"
  write pg_hba.conf "$hba"
  write pg_ident.conf "$ident"
  if ! running; then
    # The server must not inherit the lock.
    as_server "$bin/pg_ctl" -D "$data" -l "$home/server.log" -w -t 60 start >/dev/null 9>&- ||
      { echo "pg-local: the server did not start, see $home/server.log" >&2; exit 1; }
  elif [ "$changed" = 1 ]; then
    as_server "$bin/pg_ctl" -D "$data" reload >/dev/null
  fi
  if [ "${fresh:-0}" = 1 ] || ! psql_super -d postgres -tAc "SELECT 1 FROM pg_database WHERE datname = 'torva'" | grep -q 1; then
    # orafce in the template, so that every database created later (one per test) has it too.
    psql_super -d template1 -c "CREATE EXTENSION IF NOT EXISTS orafce"
    psql_super -d postgres -c "DO \$\$ BEGIN IF NOT EXISTS (SELECT 1 FROM pg_roles WHERE rolname = 'torva') THEN CREATE ROLE torva LOGIN CREATEDB; END IF; END \$\$"
    # orafce's functions (NVL, DECODE, ...) are found before the built-in ones of the same name.
    psql_super -d postgres -c "ALTER ROLE torva SET search_path = oracle, pg_catalog, \"\$user\", public"
    psql_super -d postgres -c "CREATE DATABASE torva OWNER torva"
  fi
  if ! psql_super -d postgres -tAc "SELECT 1 FROM pg_roles WHERE rolname = 'torva_clerk'" | grep -q 1; then
    psql_super -d postgres -c "CREATE ROLE torva_clerk NOLOGIN"
    for clerk in $clerks; do
      psql_super -d postgres -c "CREATE ROLE $clerk LOGIN IN ROLE torva_clerk"
      psql_super -d postgres -c "ALTER ROLE $clerk SET search_path = oracle, pg_catalog, public"
    done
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
