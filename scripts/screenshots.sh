#!/usr/bin/env bash
# Renders the windows people look at into docs/images (offscreen; no display needed).
set -euo pipefail
root="$(cd "$(dirname "$0")/.." && pwd)"
build="${TORVA_BUILD_DIR:-$root/build}"
out="$root/docs/images"
mkdir -p "$out"
export QT_QPA_PLATFORM=offscreen TORVA_SHOT_DIR="$out"
for t in test_tf_erro tst_framework_TF_EntryGrid2 tst_framework_TF_DetailGrid2 tst_search_TF_PesquisaGlobal2 \
         test_requisition_detail_window tst_requisition_TF_Item_Requisicao_Novo \
         tst_requisition_TF_Consulta_Estoque tst_framework_TF_FiltroGlobal test_item_lookups; do
  if [ -x "$build/bin/$t" ]; then "$build/bin/$t" screenshot >/dev/null 2>&1 || echo "no picture from $t"; fi
done
db="$build/screenshots-demo.sqlite"
[ -f "$db" ] || "$build/bin/torva-host" --create-demo "$db" >/dev/null 2>&1
"$build/bin/torva-host" --db "$db" --screenshot "$out/saida-de-materiais.png" >/dev/null 2>&1 || true

# Printouts: first pages rendered from the PDF files (poppler's pdftoppm).
page_png() { pdftoppm -png -r 90 -f 1 -l 1 -singlefile "$1" "${1%.pdf}" && rm -f "$1"; }
if [ -x "$build/bin/tst_framework_TF_Listagem" ]; then
  "$build/bin/tst_framework_TF_Listagem" requisitionList >/dev/null 2>&1 && page_png "$out/listing.pdf" ||
    echo "no picture of a listing"
fi
if [ -x "$build/bin/test_requisition_printout" ]; then
  "$build/bin/test_requisition_printout" longTextsNeitherOverlapNorLeaveThePage >/dev/null 2>&1 &&
    page_png "$out/requisition-printout-long-texts.pdf" || echo "no picture of a printout with long texts"
fi
# A question of the module in Spanish, taken on the language walk.
if [ -x "$build/bin/test_language_walk" ]; then
  "$build/bin/test_language_walk" everyWindowInTheChosenLanguage:spanish >/dev/null 2>&1 ||
    echo "no picture of a message box in Spanish"
fi
key="$(sqlite3 "$db" "SELECT I.ANO_REQUISICAO || '/' || I.NUMERO_REQUISICAO FROM TORVA_MAT__ITEM_REQUISICAO I
  JOIN TORVA_MAT__REQUISICAO R USING (ANO_REQUISICAO, NUMERO_REQUISICAO)
  WHERE R.CODIGO_EMPRESA = 1 AND R.USO_INTERNO = 'MANUAL' GROUP BY 1 ORDER BY COUNT(*) DESC, 1 LIMIT 1")"
"$build/bin/torva-host" --db "$db" --print-requisition "$key" --pdf "$out/requisition-printout.pdf" >/dev/null 2>&1 &&
  page_png "$out/requisition-printout.pdf" || echo "no picture of a requisition printout"
ls -1 "$out"
