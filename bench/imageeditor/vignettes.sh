#!/usr/bin/env bash
# Times a page of 25 thumbnails of the picture library, from the click,
# against Pillow (draft + thumbnail) and ImageMagick (-define jpeg:size
# -thumbnail) making the same 25 thumbnails of 4000 x 3000 JPEGs at the
# same box size, and prints the ratios (Tarvo time / peer time). The
# target: the page within 1.5 x Pillow's time plus 0.25 s; exits 1 when
# it is missed.
#
#   bench/imageeditor/vignettes.sh [build folder] [runs]
set -euo pipefail

ici=$(cd "$(dirname "$0")" && pwd)
build=$(realpath "${1:-$ici/../../build}")
runs=${2:-3}
. "$ici/../commun.sh"
outilbanc vignettes_compare imageeditor
outilsrequis convert bc
pythonpillow

travail=$(mktemp -d)
trap 'rm -rf "$travail"' EXIT
cd "$travail"

mkdir -p bibli/cat/b
convert -size 4000x3000 plasma:fractal -quality 90 bibli/cat/b/00.jpg
for n in $(seq -w 1 24); do cp bibli/cat/b/00.jpg "bibli/cat/b/$n.jpg"; done

declare -A tarvo
while read -r nom valeur; do tarvo[$nom]=$valeur; done < <(QT_QPA_PLATFORM=offscreen "$outil" bibli "$runs")
cellule=${tarvo[cellule]}
w=${cellule%x*}
h=${cellule#*x}

pil=$("$python" - "$runs" "$w" "$h" <<'PY'
import sys, time, glob
from PIL import Image
runs, w, h = int(sys.argv[1]), int(sys.argv[2]), int(sys.argv[3])
files = sorted(glob.glob("bibli/cat/b/*.jpg"))
def page():
    for f in files:
        im = Image.open(f)
        im.draft("RGB", (w, h))
        im.thumbnail((w, h))
m = 1e9
for _ in range(runs):
    t = time.perf_counter(); page(); m = min(m, time.perf_counter() - t)
print(m)
PY
)
magick=$(meilleur convert -define "jpeg:size=${w}x${h}" 'bibli/cat/b/*.jpg' -thumbnail "${w}x${h}" null:)

printf 'page (%s) tarvo %8.4f s  pillow %8.4f s (ratio %5.2f)  imagemagick %8.4f s (ratio %5.2f)\n' "$cellule" \
  "${tarvo[page]}" "$pil" "$(echo "${tarvo[page]} / $pil" | bc -l)" \
  "$magick" "$(echo "${tarvo[page]} / $magick" | bc -l)"
if (( $(echo "${tarvo[page]} > 1.5 * $pil + 0.25" | bc -l) )); then
  echo "page: ${tarvo[page]} s, more than 1.5 x Pillow + 0.25 s" >&2
  exit 1
fi
