#!/usr/bin/env bash
# Times the image editor against Pillow (python3-pil) and ImageMagick on the
# same 4000 x 3000 JPEG and prints the ratios (Tarvo time / peer time;
# below 1 means Tarvo is faster): the JPEG decode into the editor's buffer,
# the JPEG store at quality 80 and the PNG store; and Tarvo's own undo or
# redo of a whole-picture change. The targets: the decode and the PNG store
# each within 2 x Pillow's time plus 0.25 s, undo or redo under 50 ms;
# exits 1 when one is missed.
#
#   bench/imageeditor/compare.sh [build folder] [runs]
set -euo pipefail

ici=$(cd "$(dirname "$0")" && pwd)
build=$(realpath "${1:-$ici/../../build}")
runs=${2:-3}
outil="$build/bin/imageeditor_compare"
[ -x "$outil" ] || outil="$build/bench/imageeditor/imageeditor_compare"
[ -x "$outil" ] || { echo "imageeditor_compare not built in $build" >&2; exit 1; }
for t in convert bc; do
  command -v "$t" >/dev/null || { echo "$t is missing" >&2; exit 1; }
done
# The first Python that has Pillow (Debian's python3-pil is in /usr/bin's).
python=""
for p in python3 /usr/bin/python3; do
  if command -v "$p" >/dev/null && "$p" -c 'import PIL' 2>/dev/null; then python=$p; break; fi
done
[ -n "$python" ] || { echo "Pillow is missing (python3-pil)" >&2; exit 1; }

travail=$(mktemp -d)
trap 'rm -rf "$travail"' EXIT
cd "$travail"
. "$ici/../commun.sh"

convert -size 4000x3000 plasma:fractal -quality 90 photo.jpg

declare -A tarvo
while read -r nom secondes; do tarvo[$nom]=$secondes; done < <(QT_QPA_PLATFORM=offscreen "$outil" photo.jpg "$runs")

pillow() {
  "$python" - "$runs" <<'PY'
import sys, time
from PIL import Image
runs = int(sys.argv[1])
def best(f):
    m = 1e9
    for _ in range(runs):
        t = time.perf_counter(); f(); m = min(m, time.perf_counter() - t)
    return m
image = Image.open("photo.jpg"); image.load()
print("jpegload", best(lambda: Image.open("photo.jpg").load()))
print("jpegsave", best(lambda: image.save("p.jpg", quality=80)))
print("pngsave", best(lambda: image.save("p.png")))
PY
}
declare -A pil
while read -r nom secondes; do pil[$nom]=$secondes; done < <(pillow)
declare -A magick
magick[jpegload]=$(meilleur convert photo.jpg ppm:/dev/null)
magick[jpegsave]=$(meilleur convert photo.jpg -quality 80 m.jpg)
magick[pngsave]=$(meilleur convert photo.jpg m.png)

echec=0
for nom in jpegload jpegsave pngsave; do
  printf '%-9s tarvo %8.4f s  pillow %8.4f s (ratio %5.2f)  imagemagick %8.4f s (ratio %5.2f)\n' "$nom" \
    "${tarvo[$nom]}" "${pil[$nom]}" "$(echo "${tarvo[$nom]} / ${pil[$nom]}" | bc -l)" \
    "${magick[$nom]}" "$(echo "${tarvo[$nom]} / ${magick[$nom]}" | bc -l)"
done
printf '%-9s tarvo %8.4f s\n' undo "${tarvo[undo]}"
for nom in jpegload pngsave; do
  if (( $(echo "${tarvo[$nom]} > 2 * ${pil[$nom]} + 0.25" | bc -l) )); then
    echo "$nom: ${tarvo[$nom]} s, more than 2 x Pillow + 0.25 s" >&2
    echec=1
  fi
done
if (( $(echo "${tarvo[undo]} >= 0.05" | bc -l) )); then
  echo "undo: ${tarvo[undo]} s (under 0.05 s wanted)" >&2
  echec=1
fi
exit $echec
