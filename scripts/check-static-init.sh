#!/usr/bin/env bash
# Checks that no library of ours runs code to initialise a namespace-scope object: the plug-in must
# not depend on the order in which its statics come to life, and the stand-in host's libraries
# follow the same rule. The compiler emits a
# _GLOBAL__sub_I_ function for every file that has such an object.
set -euo pipefail
root="$(cd "$(dirname "$0")/.." && pwd)"
build="${1:-${TORVA_BUILD_DIR:-$root/build}}"
failed=0
for lib in dialect db i18n ui report bridge framework errors search requisition entry hostdb sqlscript sqlconsole; do
  archive="$build/lib/libtorva_$lib.a"
  [ -f "$archive" ] || { echo "check-static-init: $archive is missing"; failed=1; continue; }
  while read -r member; do
    echo "check-static-init: ${member%%:*} (libtorva_$lib.a) initialises a namespace-scope object at load"
    failed=1
  done < <(nm -A "$archive" 2>/dev/null | grep '_GLOBAL__sub_I_' | sed -E 's/^[^:]+:([^:]+):.*/\1/' | sort -u)
done
[ "$failed" = 0 ] && echo "==> Static initialisation: none in our libraries"
exit "$failed"
