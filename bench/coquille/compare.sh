#!/usr/bin/env bash
# The desk's road against the script harness on the same X server: the
# click-to-window time of a 20-script program from the desk list, the same
# scripts opened as vexo-harness --window does once started (in the same
# process), and vexo-harness --window itself from its start (a process of
# its own: its start-up counts). Starts a private Xvfb when no DISPLAY is set.
#
#   bench/coquille/compare.sh [build folder] [runs]
set -euo pipefail

ici=$(dirname "$0")
build=${1:-$ici/../../build}
runs=${2:-5}
banc="$build/bin/bench_coquille"
harness="$build/bin/vexo-harness"
[ -x "$banc" ] || { echo "bench_coquille not built in $build" >&2; exit 1; }

if [ -z "${DISPLAY:-}" ]; then
    for n in $(seq 60 99); do
        [ -e "/tmp/.X$n-lock" ] || { ecran=$n; break; }
    done
    Xvfb ":$ecran" -screen 0 1920x1080x24 >/dev/null 2>&1 &
    serveur=$!
    trap 'kill $serveur' EXIT
    export DISPLAY=":$ecran"
    sleep 1
fi

sortie=$(QT_QPA_PLATFORM=xcb "$banc" "$runs")
echo "$sortie"
route=$(awk '$1 == "route" { print $2 }' <<<"$sortie")
direct=$(awk '$1 == "direct" { print $2 }' <<<"$sortie")

# The harness as a process: from its start to its first state file, the
# window shown.
travail=$(mktemp -d)
printf 'WINDOW(A, 500, 300)\nWINDOW(D,Banc)\nLABEL(A, 0, 1, 20, 20, 200, 40, Arial, 12,Banc, 2, 1, 1, 16777215, 0, 0, 0)\n' > "$travail/s01.vx"
for i in $(seq 2 20); do
    {
        echo "SUBROUTINE(1)"
        for k in $(seq 0 29); do echo "x$k = x$k + $((i * k))"; done
        echo "ENDSUB(A)"
    } > "$travail/s$(printf %02d "$i").vx"
done
meilleur=""
for _ in $(seq "$runs"); do
    rm -f "$travail/etat.json"
    debut=$(date +%s%N)
    VEXO_ETAT="$travail/etat.json" QT_QPA_PLATFORM=xcb "$harness" --window --timeout 10 "$travail"/s*.vx >/dev/null &
    processus=$!
    while [ ! -e "$travail/etat.json" ]; do sleep 0.001; done
    fin=$(date +%s%N)
    kill "$processus" 2>/dev/null || true
    wait "$processus" 2>/dev/null || true
    ms=$(( (fin - debut) / 1000000 ))
    if [ -z "$meilleur" ] || [ "$ms" -lt "$meilleur" ]; then meilleur=$ms; fi
done
echo "harness-processus $meilleur"
awk -v r="$route" -v d="$direct" -v h="$meilleur" 'BEGIN {
    printf "ratio route/direct %.2f\n", r / d
    if (h > 0) printf "ratio route/harness-processus %.2f\n", r / h
}'
rm -rf "$travail"
