#!/usr/bin/env bash
# Times the WAV editor against the command-line tools on the same sound and
# prints the ratios (Tarvo time / tool time; below 1 means Tarvo is faster):
# WAV E and F on a 10-minute stereo buffer against sox "norm" and "fade"
# (Tarvo's own time must stay under 0.5 s), the MP3 load of a 5-minute file
# against "mpg123 -w", the MP3 save against "lame" at the same settings
# (192 kbit/s CBR, quality 2). Exits 1 when E or F take 0.5 s or more.
#
#   bench/sound/compare.sh [build folder] [runs]
set -euo pipefail

ici=$(cd "$(dirname "$0")" && pwd)
build=$(realpath "${1:-$ici/../../build}")
runs=${2:-3}
outil="$build/bin/son_compare"
[ -x "$outil" ] || { echo "son_compare not built in $build (target son_compare)" >&2; exit 1; }
. "$ici/../commun.sh"
outilsrequis sox lame mpg123 bc

travail=$(mktemp -d)
trap 'rm -rf "$travail"' EXIT
cd "$travail"

sox -n -r 44100 -c 2 -b 16 dix.wav synth 600 pinknoise vol 0.3
sox -n -r 44100 -c 2 -b 16 cinq.wav synth 300 sine 440 sine 660 vol 0.5
lame --quiet -b 192 --cbr -q 2 cinq.wav cinq.mp3

# Tarvo and the tools in two rounds taking turns, the best of each kept:
# the machine's slow spells, seconds long, then fall on both sides alike.
outilsseuls() {
    echo "norm $(meilleur sox dix.wav -t wav /dev/null norm)"
    echo "fade $(meilleur sox dix.wav -t wav /dev/null fade t 0 600 600)"
    echo "mp3load $(meilleur mpg123 -q -w decode.wav cinq.mp3)"
    echo "mp3save $(meilleur lame --quiet -b 192 --cbr -q 2 cinq.wav sortie.mp3)"
}
declare -A tarvo outils
for _ in 1 2; do
    garderlesmeilleurs tarvo env QT_QPA_PLATFORM=offscreen "$outil" dix.wav cinq.wav cinq.mp3 "$runs"
    garderlesmeilleurs outils outilsseuls
done

echec=0
for nom in norm fade mp3load mp3save; do
  ratio=$(echo "${tarvo[$nom]} / ${outils[$nom]}" | bc -l)
  printf '%-8s tarvo %8.4f s   outil %8.4f s   ratio %6.2f\n' "$nom" "${tarvo[$nom]}" "${outils[$nom]}" "$ratio"
done
for nom in norm fade; do
  if (( $(echo "${tarvo[$nom]} >= 0.5" | bc -l) )); then
    echo "$nom takes ${tarvo[$nom]} s on 10 minutes (0.5 s at most)" >&2
    echec=1
  fi
done
exit $echec
