#!/usr/bin/env bash
# Runs a test program against the local PostgreSQL server of the build (scripts/pg-local.sh, a throwaway
# cluster started with --fast when it is not running; CTest's fixture "postgres" starts it before the
# tests and stops it after them): the program finds the server's connection string in TORVA_TEST_PG.
#   on-postgres.sh DIR PROGRAM [ARGS...]
set -uo pipefail
dir="$1"
shift
if ! conninfo="$(bash "$(dirname "$0")/pg-local.sh" start "$dir" --fast 2>&1 | tail -1)" || [[ "$conninfo" != host=* ]]; then
  echo "on-postgres: the local PostgreSQL server could not be started in $dir: $conninfo" >&2
  exit 1
fi
TORVA_TEST_PG="$conninfo" exec "$@"
