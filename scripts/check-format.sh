#!/usr/bin/env bash
# Checks that every C++ file is laid out as the .clang-format at the root says. To fix a file:
#   clang-format -i path/to/file.cpp
set -euo pipefail
root="$(cd "$(dirname "$0")/.." && pwd)"
cd "$root"
if git rev-parse --is-inside-work-tree >/dev/null 2>&1; then
  mapfile -t files < <(git ls-files '*.cpp' '*.h')
else
  mapfile -t files < <(find src tests tools bench hostdb -name '*.cpp' -o -name '*.h' | sort)
fi
if ! clang-format --dry-run --Werror "${files[@]}"; then
  echo "check-format: the files above differ from .clang-format (clang-format -i FILE fixes them)"
  exit 1
fi
echo "==> Format: ${#files[@]} files as .clang-format lays them out"
