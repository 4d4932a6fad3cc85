#!/usr/bin/env bash
# Times what a user does most in the image editor beyond compare.sh, on
# the same 4000 x 3000 picture, against Pillow (python3-pil) and
# ImageMagick, and prints the ratios (Tarvo time / peer time; below 1 means
# Tarvo is faster): the picture opened from PNG, BMP and GIF (into the
# editor's buffer and shown; Pillow's open and load, the GIF made RGB as
# the editor shows it; ImageMagick's convert to a null PPM), stored as BMP
# and as GIF (Pillow's save, its GIF palette made from the picture), and
# the whole-picture effects of the tool menu, from the click to the
# picture shown: brightness, contrast, negative, grey, saturation and
# sharpen, against ImageEnhance, ImageOps and ImageFilter.SHARPEN. The
# target, as compare.sh's: each within 2 x Pillow's time plus 0.25 s;
# exits 1 when one is missed.
#
#   bench/imageeditor/outils3_compare.sh [build folder] [runs]
set -euo pipefail

ici=$(cd "$(dirname "$0")" && pwd)
build=$(realpath "${1:-$ici/../../build}")
runs=${2:-3}
. "$ici/../commun.sh"
outilbanc outils3_compare imageeditor
outilsrequis convert bc
pythonpillow

travail=$(mktemp -d)
trap 'rm -rf "$travail"' EXIT
cd "$travail"

convert -size 4000x3000 plasma:fractal -depth 8 photo.png
convert photo.png photo.bmp
convert photo.png photo.gif

pillow() {
  "$python" - "$runs" <<'PY'
import sys, time
from PIL import Image, ImageEnhance, ImageFilter, ImageOps
runs = int(sys.argv[1])
def best(f, fois=runs):
    m = 1e9
    for _ in range(fois):
        t = time.perf_counter(); f(); m = min(m, time.perf_counter() - t)
    return "%.6f" % m
print("pngload", best(lambda: Image.open("photo.png").load()))
print("bmpload", best(lambda: Image.open("photo.bmp").load()))
print("gifload", best(lambda: Image.open("photo.gif").convert("RGB")))
image = Image.open("photo.png").convert("RGB")
print("bmpsave", best(lambda: image.save("p.bmp")))
# Pillow's GIF palette takes some twenty seconds here: once a round.
print("gifsave", best(lambda: image.save("p.gif"), 1))
print("bright", best(lambda: ImageEnhance.Brightness(image).enhance(1.1)))
print("contrast", best(lambda: ImageEnhance.Contrast(image).enhance(1.1)))
print("negative", best(lambda: ImageOps.invert(image)))
print("grey", best(lambda: ImageOps.grayscale(image)))
print("saturation", best(lambda: ImageEnhance.Color(image).enhance(1.15)))
print("sharpen", best(lambda: image.filter(ImageFilter.SHARPEN)))
PY
}
# Tarvo and Pillow in two rounds taking turns, the best of each kept: the
# machine's slow spells, seconds long, then fall on both sides alike.
declare -A tarvo pil
for _ in 1 2; do
    garderlesmeilleurs tarvo env QT_QPA_PLATFORM=offscreen "$outil" . "$runs"
    garderlesmeilleurs pil pillow
done
declare -A magick
magick[pngload]=$(meilleur convert photo.png ppm:/dev/null)
magick[bmpload]=$(meilleur convert photo.bmp ppm:/dev/null)
magick[gifload]=$(meilleur convert photo.gif ppm:/dev/null)
magick[bmpsave]=$(meilleur convert photo.bmp m.bmp)
magick[gifsave]=$(meilleur convert photo.bmp m.gif)

echec=0
for nom in pngload bmpload gifload bmpsave gifsave; do
  printf '%-10s tarvo %10.6f s  pillow %10.6f s (ratio %5.2f)  imagemagick %10.6f s (ratio %5.2f)\n' "$nom" \
    "${tarvo[$nom]}" "${pil[$nom]}" "$(echo "${tarvo[$nom]} / ${pil[$nom]}" | bc -l)" \
    "${magick[$nom]}" "$(echo "${tarvo[$nom]} / ${magick[$nom]}" | bc -l)"
done
for nom in bright contrast negative grey saturation sharpen; do
  printf '%-10s tarvo %10.6f s  pillow %10.6f s (ratio %5.2f)\n' "$nom" \
    "${tarvo[$nom]}" "${pil[$nom]}" "$(echo "${tarvo[$nom]} / ${pil[$nom]}" | bc -l)"
done
for nom in pngload bmpload gifload bmpsave gifsave bright contrast negative grey saturation sharpen; do
  if (( $(echo "${tarvo[$nom]} > 2 * ${pil[$nom]} + 0.25" | bc -l) )); then
    echo "$nom: ${tarvo[$nom]} s, more than 2 x Pillow + 0.25 s" >&2
    echec=1
  fi
done
exit $echec
