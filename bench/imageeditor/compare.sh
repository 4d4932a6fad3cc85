#!/usr/bin/env bash
# Times the image editor against Pillow (python3-pil) and ImageMagick on the
# same 4000 x 3000 JPEG and prints the ratios (Tarvo time / peer time;
# below 1 means Tarvo is faster): the JPEG decode into the editor's buffer,
# the JPEG store at quality 80 and the PNG store; and Tarvo's own undo or
# redo of a whole-picture change; then the drawing commands from the menu
# to the picture shown (mirror, quarter turn, bilinear resize to 2000 x
# 1500, crop, colour replacement, "Flou", gradient, fill) against Pillow's
# transpose, resize(BILINEAR), crop, ImageFilter.BLUR, a linear gradient
# and floodfill (and ImageMagick's -flop, -rotate and -resize), and a
# free-line move, drawn and shown, on 640 x 480 and 4000 x 3000. Times in
# seconds to the microsecond; the crop, about a millisecond, is the best of
# ten times the runs on both sides. The targets: the decode, the
# PNG store and each drawing command within 2 x Pillow's time plus 0.25 s,
# undo or redo under 50 ms, a move on the large picture within 20 % of one
# on the small; exits 1 when one is missed.
#
#   bench/imageeditor/compare.sh [build folder] [runs]
set -euo pipefail

ici=$(cd "$(dirname "$0")" && pwd)
build=$(realpath "${1:-$ici/../../build}")
runs=${2:-3}
. "$ici/../commun.sh"
outilbanc imageeditor_compare imageeditor
outilsrequis convert bc
pythonpillow

travail=$(mktemp -d)
trap 'rm -rf "$travail"' EXIT
cd "$travail"

convert -size 4000x3000 plasma:fractal -quality 90 photo.jpg

pillow() {
  "$python" - "$runs" <<'PY'
import sys, time
from PIL import Image
runs = int(sys.argv[1])
def best(f, fois=runs):
    m = 1e9
    for _ in range(fois):
        t = time.perf_counter(); f(); m = min(m, time.perf_counter() - t)
    return "%.6f" % m
image = Image.open("photo.jpg"); image.load()
print("jpegload", best(lambda: Image.open("photo.jpg").load()))
print("jpegsave", best(lambda: image.save("p.jpg", quality=80)))
print("pngsave", best(lambda: image.save("p.png")))
from PIL import ImageDraw, ImageFilter
print("mirror", best(lambda: image.transpose(Image.Transpose.FLIP_LEFT_RIGHT)))
print("turn", best(lambda: image.transpose(Image.Transpose.ROTATE_90)))
print("resize", best(lambda: image.resize((2000, 1500), Image.Resampling.BILINEAR)))
print("crop", best(lambda: image.crop((100, 100, 2100, 1600)).load(), 10 * runs))
print("replace", best(lambda: image.point(lambda v: v)))
print("blur", best(lambda: image.filter(ImageFilter.BLUR)))
print("gradient", best(lambda: Image.linear_gradient("L").rotate(90).resize((4000, 3000)).convert("RGB")))
blanche = Image.new("RGB", (4000, 3000), (255, 255, 255))
couleurs = [(0, 0, 0), (255, 255, 255)]
def remplir():
    couleurs.reverse()
    ImageDraw.floodfill(blanche, (5, 5), couleurs[1])
print("fill", best(remplir))
PY
}
# Tarvo and Pillow in two rounds taking turns, the best of each kept: the
# machine's slow spells, seconds long, then fall on both sides alike.
declare -A tarvo pil
for _ in 1 2; do
    garderlesmeilleurs tarvo env QT_QPA_PLATFORM=offscreen "$outil" photo.jpg "$runs"
    garderlesmeilleurs pil pillow
done
declare -A magick
magick[jpegload]=$(meilleur convert photo.jpg ppm:/dev/null)
magick[jpegsave]=$(meilleur convert photo.jpg -quality 80 m.jpg)
magick[pngsave]=$(meilleur convert photo.jpg m.png)
magick[mirror]=$(meilleur convert photo.jpg -flop ppm:/dev/null)
magick[turn]=$(meilleur convert photo.jpg -rotate 90 ppm:/dev/null)
magick[resize]=$(meilleur convert photo.jpg -resize 2000x1500 ppm:/dev/null)

echec=0
for nom in jpegload jpegsave pngsave; do
  printf '%-9s tarvo %10.6f s  pillow %10.6f s (ratio %5.2f)  imagemagick %10.6f s (ratio %5.2f)\n' "$nom" \
    "${tarvo[$nom]}" "${pil[$nom]}" "$(echo "${tarvo[$nom]} / ${pil[$nom]}" | bc -l)" \
    "${magick[$nom]}" "$(echo "${tarvo[$nom]} / ${magick[$nom]}" | bc -l)"
done
printf '%-9s tarvo %10.6f s\n' undo "${tarvo[undo]}"
for nom in mirror turn resize; do
  printf '%-9s tarvo %10.6f s  pillow %10.6f s (ratio %5.2f)  imagemagick %10.6f s (ratio %5.2f)\n' "$nom" \
    "${tarvo[$nom]}" "${pil[$nom]}" "$(echo "${tarvo[$nom]} / ${pil[$nom]}" | bc -l)" \
    "${magick[$nom]}" "$(echo "${tarvo[$nom]} / ${magick[$nom]}" | bc -l)"
done
for nom in crop replace blur gradient fill; do
  printf '%-9s tarvo %10.6f s  pillow %10.6f s (ratio %5.2f)\n' "$nom" \
    "${tarvo[$nom]}" "${pil[$nom]}" "$(echo "${tarvo[$nom]} / ${pil[$nom]}" | bc -l)"
done
printf '%-9s tarvo %.1f us on 640 x 480, %.1f us on 4000 x 3000 (ratio %5.2f)\n' move \
  "$(echo "${tarvo[move640]} * 1000000" | bc -l)" "$(echo "${tarvo[move4000]} * 1000000" | bc -l)" \
  "$(echo "${tarvo[move4000]} / ${tarvo[move640]}" | bc -l)"
if (( $(echo "${tarvo[move4000]} > 1.2 * ${tarvo[move640]}" | bc -l) )); then
  echo "move: ${tarvo[move4000]} s on 4000 x 3000, more than 1.2 x ${tarvo[move640]} s on 640 x 480" >&2
  echec=1
fi
for nom in jpegload pngsave mirror turn resize crop replace blur gradient fill; do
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
