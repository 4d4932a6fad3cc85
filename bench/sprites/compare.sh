#!/usr/bin/env bash
# The sprite benchmark against Pillow and ImageMagick: one animation tick
# (32 animations, 255 sprites of 64 x 64, 1920 x 1080 stage) against Pillow
# pasting the 255 sprites with masks; 1000 PICTUREOBJECT I copies of
# 256 x 256 with a transparent colour against Pillow and against
# ImageMagick compositing the same 1000 copies (one convert run). Prints
# the times and the ratios (Tarvo / other; below 1 means Tarvo is faster).
# The tick must stay under 20 ms so that 200 ms ticks never slip.
#
#   bench/sprites/compare.sh [build folder] [runs]
set -euo pipefail

ici=$(dirname "$0")
build=${1:-$ici/../../build}
runs=${2:-5}
outil="$build/bin/sprites_bench"
[ -x "$outil" ] || { echo "sprites_bench not built in $build" >&2; exit 1; }
/usr/bin/python3 -c "import PIL" 2>/dev/null || { echo "python3-pil is missing" >&2; exit 1; }
command -v convert >/dev/null || { echo "ImageMagick is missing" >&2; exit 1; }

dossier=$(mktemp -d)
trap 'rm -rf "$dossier"' EXIT
read -r tic pire copies < <(QT_QPA_PLATFORM=offscreen "$outil" "$dossier" "$runs" 2>/dev/null)
read -r pimage pcopies < <(/usr/bin/python3 "$ici/pillow_sprites.py" "$dossier" "$runs")
# ImageMagick: the square made transparent where white, laid 1000 times.
args=()
for _ in $(seq 1000); do args+=(carre-t.png -geometry +10+10 -composite); done
convert "$dossier/carre.bmp" -transparent white "$dossier/carre-t.png"
convert -size 800x600 xc:"rgb(237,237,237)" "$dossier/surface.png"
debut=$(date +%s.%N)
(cd "$dossier" && convert surface.png "${args[@]}" sortie.png)
fin=$(date +%s.%N)
imcopies=$(echo "($fin - $debut) * 1000" | bc -l | xargs printf '%.2f')

ratio() { echo "$1 / $2" | bc -l | xargs printf '%.2f'; }
printf 'animation tick, mean:           Tarvo %8s ms (worst %s ms)   Pillow frame %8s ms   ratio %s\n' \
    "$tic" "$pire" "$pimage" "$(ratio "$tic" "$pimage")"
printf '1000 transparent copies:        Tarvo %8s ms   Pillow %8s ms   ratio %s\n' \
    "$copies" "$pcopies" "$(ratio "$copies" "$pcopies")"
printf '1000 transparent copies:        Tarvo %8s ms   ImageMagick %8s ms   ratio %s\n' \
    "$copies" "$imcopies" "$(ratio "$copies" "$imcopies")"
if [ "$(echo "$tic < 20" | bc -l)" = 1 ]; then echo "tick under 20 ms: yes"; else echo "tick under 20 ms: NO"; fi
