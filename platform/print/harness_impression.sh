#!/usr/bin/env bash
# The run-time window and the printing system, through the test harness:
# a program that never prints leaves Qt's printing library unloaded; one
# that prints into a PDF file loads the printing system's module, which
# brings the library, and writes the file; without the module, the program
# runs on, writes nothing and the reason is told in French.
# Usage: harness_impression.sh VEXO_HARNESS TESTDATA_FOLDER
set -uo pipefail
harness=$1
donnees=$2
dossier=$(mktemp -d)
trap 'rm -rf "$dossier"' EXIT
export QT_QPA_PLATFORM=offscreen
echec=0
echouer() {
  echo "FAILED: $*"
  echec=1
}

# Runs the harness on a program in a fresh folder; the libraries the
# dynamic loader loaded (LD_DEBUG=files) go to chargements.
lancer() {
  local programme=$1 executable=${2:-$harness}
  rm -rf "$dossier/travail" && mkdir -p "$dossier/travail"
  LD_DEBUG=files "$executable" --window --timeout 20 --dir "$dossier/travail" "$donnees/$programme" \
    >"$dossier/sortie" 2>"$dossier/chargements"
  grep -q '"status":' "$dossier/sortie" || echouer "$programme: the harness reported nothing: $(tail -n 5 "$dossier/chargements")"
}

lancer etiquette.vx
if grep -E 'file=[^ ]*(libQt6PrintSupport|libtarvo_impression)' "$dossier/chargements"; then
  echouer "a program that never printed loaded the printing system"
fi

lancer imprime.vx
grep -qE 'file=[^ ]*libtarvo_impression\.so .*dynamically loaded' "$dossier/chargements" ||
  echouer "printing did not load the printing system's module"
grep -qE 'file=libQt6PrintSupport[^ ]* .*needed by [^ ]*libtarvo_impression\.so' "$dossier/chargements" ||
  echouer "Qt's printing library did not come with the module"
pdf="$dossier/travail/rapport.pdf"
[ "$(head -c 5 "$pdf" 2>/dev/null)" = "%PDF-" ] || echouer "no PDF file written"
if command -v pdftotext >/dev/null; then
  pdftotext "$pdf" - 2>/dev/null | grep -q "Bonjour du rapport" || echouer "the PDF file lacks the text printed"
fi

# The same program beside no module.
mkdir -p "$dossier/seul/bin"
cp "$harness" "$dossier/seul/bin/vexo-harness"
lancer imprime.vx "$dossier/seul/bin/vexo-harness"
grep -q "^Impression indisponible : " "$dossier/chargements" || echouer "no word of the missing module"
[ ! -e "$dossier/travail/rapport.pdf" ] || echouer "a PDF file written without the module"

[ "$echec" = 0 ] && echo "printing system: loaded when printing only"
exit "$echec"
