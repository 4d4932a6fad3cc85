#!/usr/bin/env bash
# The run-time window against Tk (python3-tk) and a bare Qt window, on the
# same X server (the one DISPLAY names, or a private Xvfb when none is set):
#  - ten labels in a window, each program from its start: vexo-harness
#    --window running a Vexo program, a Tk script, a bare Qt program; the
#    time until the window is shown with its labels (the harness: its state
#    file written) and the resident memory then; ratios above 1 mean that
#    Tarvo takes longer or more;
#  - the first paint of 127 labels on each surface inside a running
#    program (the load run included), against Tk making the same window
#    (ratio Tarvo / Tk: below 1 means Tarvo is faster).
# Times are the best of the runs, memory the largest.
#
#   bench/runwindow/compare.sh [build folder] [runs]
set -euo pipefail

ici=$(dirname "$0")
build=${1:-$ici/../../build}
runs=${2:-5}
outil="$build/bin/runwindow_premierepeinture"
harness="$build/bin/vexo-harness"
nu="$build/bin/runwindow_etiquettes_nu"
for f in "$outil" "$harness" "$nu"; do
    [ -x "$f" ] || { echo "$(basename "$f") not built in $build" >&2; exit 1; }
done
# Debian's own python3 and its Tk, whatever python3 comes first on the PATH.
python=/usr/bin/python3
"$python" -c "import tkinter" 2>/dev/null || { echo "python3-tk is missing" >&2; exit 1; }

. "$ici/../commun.sh"
xvfbprive
travail=$(mktemp -d)
# The private server, when one was started, stops with the script.
trap '[ -z "${serveur:-}" ] || kill "$serveur" 2>/dev/null; rm -rf "$travail"' EXIT
export QT_QPA_PLATFORM=xcb

dixetiquettes "$travail/dix.vx"

ms() { echo $(($(date +%s%N) / 1000000)); }

# Starts the command (its file to wait for is $fichier), waits for that
# file, lets the window settle a second and reads the memory; sets t (ms)
# and m (MB).
mesurer() {
    rm -f "$fichier"
    local debut fin
    debut=$(ms)
    "$@" >/dev/null 2>&1 &
    local pid=$!
    fin=$((debut + 60000))
    until [ -e "$fichier" ]; do
        [ "$(ms)" -lt "$fin" ] && kill -0 "$pid" 2>/dev/null || { echo "$1 did not show its window" >&2; exit 1; }
        sleep 0.005
    done
    t=$(($(ms) - debut))
    sleep 1
    m=$(awk '/VmRSS/ { printf "%.1f", $2 / 1024 }' "/proc/$pid/status")
    kill "$pid"
    wait "$pid" 2>/dev/null || true
}

# The best time and largest memory of the runs of one program.
serie() {
    local bt="" bm=0
    for _ in $(seq "$runs"); do
        mesurer "$@"
        [ -z "$bt" ] || [ "$t" -lt "$bt" ] && bt=$t
        awk -v a="$m" -v b="$bm" 'BEGIN { exit !(a > b) }' && bm=$m
    done
    echo "$bt $bm"
}

fichier="$travail/etat.json"
read -r ht hm < <(VEXO_ETAT="$fichier" serie "$harness" --window --timeout 60 "$travail/dix.vx")
fichier="$travail/tk"
read -r kt km < <(serie "$python" "$ici/tk_dix.py" "$fichier")
fichier="$travail/qt"
read -r qt qm < <(serie "$nu" "$fichier")

echo "ten labels, best of $runs runs on $(nproc) cores: time to the window (ms), resident memory (MB)"
printf "%-20s %8s %8s\n" "" time memory
printf "%-20s %8d %8.1f\n" "vexo-harness" "$ht" "$hm" "Tk" "$kt" "$km" "bare Qt" "$qt" "$qm"
awk -v ht="$ht" -v hm="$hm" -v kt="$kt" -v km="$km" -v qt="$qt" -v qm="$qm" 'BEGIN {
    printf "ratio Tarvo / Tk: time %.2f, memory %.2f\n", ht / kt, hm / km
    printf "ratio Tarvo / bare Qt: time %.2f, memory %.2f\n", ht / qt, hm / qm
}'

tarvo=$("$outil" "$runs")
tk=$("$python" "$ici/tk_premierepeinture.py" "$runs")
echo "127 + 127 labels, first paint in a running program: Tarvo $tarvo ms, Tk $tk ms"
echo "ratio (Tarvo / Tk): $(echo "$tarvo / $tk" | bc -l | xargs printf '%.2f')"
