#!/usr/bin/env bash
# The picture tools benchmark against its peers: 10,000 colour-keyed
# PICTURETOOLS A copies of 64 x 64 onto 640 x 480 against Pillow's masked
# paste (its mask made for each copy, and once), and 50 pages of PRINTER J
# into a PDF file against ReportLab.
# Prints the times and the ratios (Tarvo / other; below 1 means Tarvo is
# faster).
#
#   bench/picturetools/compare.sh [build folder] [runs]
set -euo pipefail

ici=$(dirname "$0")
build=${1:-$ici/../../build}
runs=${2:-5}
outil="$build/bin/picturetools_bench"
[ -x "$outil" ] || { echo "picturetools_bench not built in $build" >&2; exit 1; }
/usr/bin/python3 -c "import PIL, reportlab" 2>/dev/null || { echo "python3-pil or python3-reportlab is missing" >&2; exit 1; }

dossier=$(mktemp -d)
trap 'rm -rf "$dossier"' EXIT
. "$ici/../commun.sh"
# Rounds of both sides in turn, two runs each (the first warms up).
{
    read -r copies pdf
    read -r pcopies pune ppdf
} < <(entours "$runs" env QT_QPA_PLATFORM=offscreen "$outil" "$dossier" 2 -- /usr/bin/python3 "$ici/peers.py" "$dossier" 2 2>/dev/null)

ratio() { echo "$1 / $2" | bc -l | xargs printf '%.2f'; }
printf '10000 colour-keyed copies:  Tarvo %9s ms   Pillow    %9s ms   ratio %s\n' \
    "$copies" "$pcopies" "$(ratio "$copies" "$pcopies")"
printf '  (Pillow, mask made once)  Tarvo %9s ms   Pillow    %9s ms   ratio %s\n' \
    "$copies" "$pune" "$(ratio "$copies" "$pune")"
printf '50 pages into a PDF:        Tarvo %9s ms   ReportLab %9s ms   ratio %s\n' \
    "$pdf" "$ppdf" "$(ratio "$pdf" "$ppdf")"
