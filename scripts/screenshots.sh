#!/usr/bin/env bash
# Renders the windows people look at into docs/images (offscreen; no display needed).
set -euo pipefail
root="$(cd "$(dirname "$0")/.." && pwd)"
build="${TORVA_BUILD_DIR:-$root/build}"
out="$root/docs/images"
mkdir -p "$out"
export QT_QPA_PLATFORM=offscreen TORVA_SHOT_DIR="$out"
for t in test_tf_erro tst_framework_TF_EntryGrid2 tst_framework_TF_DetailGrid2 tst_search_TF_PesquisaGlobal2 \
         test_requisition_detail_window tst_requisition_TF_Consulta_Estoque \
         tst_framework_TF_FiltroGlobal tst_requisition_TF_Item_Requisicao_Novo test_item_lookups; do
  if [ -x "$build/bin/$t" ]; then "$build/bin/$t" screenshot >/dev/null 2>&1 || echo "no picture from $t"; fi
done
db="$build/screenshots-demo.sqlite"
[ -f "$db" ] || "$build/bin/torva-host" --create-demo "$db" >/dev/null 2>&1
"$build/bin/torva-host" --db "$db" --screenshot "$out/saida-de-materiais.png" >/dev/null 2>&1 || true
ls -1 "$out"
