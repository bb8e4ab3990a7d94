#!/usr/bin/env bash
# Refreshes the Qt Linguist files from the texts marked for translation in src/ (Portuguese source).
# Translate the new entries with Qt Linguist (or by editing the .ts files), then rebuild.
set -euo pipefail
root="$(cd "$(dirname "$0")/.." && pwd)"
lupdate="$(command -v lupdate || echo /usr/lib/qt6/bin/lupdate)"
"$lupdate" -no-obsolete -locations none -source-language pt_BR -target-language es_ES \
  "$root/src" -ts "$root/translations/torva_es.ts"
"$lupdate" -no-obsolete -locations none -source-language pt_BR -target-language en_US \
  "$root/src" -ts "$root/translations/torva_en.ts"
