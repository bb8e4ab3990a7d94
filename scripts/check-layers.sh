#!/usr/bin/env bash
# Checks that every include of another library of ours points down the layers of
# docs/ARCHITECTURE.md. Headers of other libraries are included by their path from src/
# ("platform/ui/DBGrid.h"), so the folder an include names is the library it depends on.
set -euo pipefail
root="$(cd "$(dirname "$0")/.." && pwd)"
cd "$root"

# folder -> the folders (from src/) its files may include, besides their own
declare -A allowed=(
  [src/platform/dialect]=""
  [src/platform/db]="platform/dialect"
  [src/platform/i18n]=""
  [src/platform/ui]="platform/dialect platform/db platform/i18n"
  [src/platform/report]="platform/dialect platform/db platform/i18n platform/ui"
  [src/bridge]="platform"
  [src/framework]="platform bridge"
  [src/errors]="platform bridge framework"
  [src/search]="platform bridge framework"
  [src/requisition]="platform bridge framework search"
  [src/module]="platform bridge framework errors search requisition"
  [hostdb]="platform/dialect platform/db"
)
# Every folder of ours that an include can name.
ours="platform|bridge|framework|errors|search|requisition|module|hostdb|tools"

failed=0
for folder in "${!allowed[@]}"; do
  [ -d "$folder" ] || { echo "check-layers: missing folder $folder"; failed=1; continue; }
  own="${folder#src/}"
  while IFS=: read -r file line include; do
    target="$(sed -E 's/.*#include "([^"]+)".*/\1/' <<<"$include")"
    if [[ "$target" != */* ]]; then
      # A bare name must be a header of the file's own folder.
      if [ ! -f "$(dirname "$file")/$target" ]; then
        echo "$file:$line: \"$target\" is not in this folder; include it by its path from src/"
        failed=1
      fi
      continue
    fi
    [[ "$target" =~ ^($ours)/ ]] || continue
    ok=0
    for dep in $own ${allowed[$folder]}; do
      [[ "$target" == "$dep"/* ]] && ok=1
    done
    if [ "$ok" = 0 ]; then
      echo "$file:$line: $own may not include \"$target\""
      failed=1
    fi
  done < <(grep -rnE '^\s*#\s*include\s+"' "$folder" --include='*.h' --include='*.cpp' || true)
done
# Tests and tools name every header outside their own folder by its path too.
while IFS=: read -r file line include; do
  target="$(sed -E 's/.*#include "([^"]+)".*/\1/' <<<"$include")"
  if [[ "$target" != */* && "$target" != *.moc && ! -f "$(dirname "$file")/$target" ]]; then
    echo "$file:$line: \"$target\" is not in this folder; include it by its path"
    failed=1
  fi
done < <(grep -rnE '^\s*#\s*include\s+"' tests tools bench --include='*.h' --include='*.cpp' || true)
# Our libraries are included with quotes, never by a bare name in angle brackets.
if grep -rnE '^\s*#\s*include\s+<[A-Z][A-Za-z0-9_]*\.h>' src hostdb tools bench tests --include='*.h' --include='*.cpp'; then
  echo "check-layers: headers of ours included by bare name in angle brackets (above)"
  failed=1
fi
if [ "$failed" = 0 ]; then
  echo "==> Layers: every include points down"
fi
exit "$failed"
