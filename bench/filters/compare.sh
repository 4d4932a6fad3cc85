#!/usr/bin/env bash
# Runs the 37 filters on one 12-megapixel picture, then times the seven that
# have an ImageMagick twin against ImageMagick on the same picture, in one
# run, and prints the ratios (Tarvo time / ImageMagick time; below 1 means
# Tarvo is faster). Exits 1 when Tarvo is slower on any of the seven.
#
#   bench/filters/compare.sh [build folder] [runs]
#
# Tarvo's time is the filter alone (filters_compare, best of the runs). For
# ImageMagick the picture is read from its memory-mapped cache format (.mpc)
# and written to null:, and the time of the same command without the
# operation is taken off; each figure is the best of the runs.
set -euo pipefail

build=${1:-$(dirname "$0")/../../build}
runs=${2:-3}
outil="$build/bin/filters_compare"
[ -x "$outil" ] || { echo "filters_compare not built in $build (target filters_compare)" >&2; exit 1; }
convert=/usr/bin/convert
[ -x "$convert" ] || convert=$(command -v convert) || { echo "ImageMagick's convert is missing" >&2; exit 1; }

travail=$(mktemp -d)
trap 'rm -rf "$travail"' EXIT

# A 4000 x 3000 picture: smooth gradients with grain.
"$convert" -size 4000x3000 gradient:red-blue \( -size 4000x3000 xc:gray50 +noise Gaussian \) \
    -compose overlay -composite -depth 8 -type TrueColor "$travail/image.bmp"
"$convert" "$travail/image.bmp" "$travail/image.mpc"

. "$(dirname "$0")/../commun.sh"

declare -A operation=(
    [blur]="-blur 1x1"
    [sharpen]="-sharpen 1x1"
    [grey]="-grayscale Average"
    [negate]="-negate"
    [flop]="-flop"
    [flip]="-flip"
    [emboss]="-emboss 1"
)

base=$(meilleur "$convert" "$travail/image.mpc" null:)
declare -A tarvo
while read -r nom secondes; do
    tarvo[$nom]=$secondes
done < <("$outil" "$travail/image.bmp" "$((runs + 2))")

echo "Tarvo, each filter on 4000 x 3000 pixels (best of $((runs + 2))):"
for n in $(seq 37); do
    printf '  %-10s %8.4f s\n' "filter-$n" "${tarvo[filter-$n]}"
done
echo
printf '%-8s %12s %12s %8s\n' filter tarvo_s imagemagick_s ratio
echec=0
for nom in blur sharpen grey negate flop flip emboss; do
    # shellcheck disable=SC2086
    im=$(meilleur "$convert" "$travail/image.mpc" ${operation[$nom]} null:)
    im=$(echo "$im - $base" | bc -l)
    t=${tarvo[$nom]}
    ratio=$(echo "$t / $im" | bc -l)
    printf '%-8s %12.4f %12.4f %8.2f\n' "$nom" "$t" "$im" "$ratio"
    if [ "$(echo "$ratio > 1" | bc -l)" = 1 ]; then echec=1; fi
done
[ "$echec" = 0 ] || echo "Tarvo is slower than ImageMagick on at least one filter" >&2
exit "$echec"
