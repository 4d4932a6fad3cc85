# Shared by the comparison scripts of bench/ (sourced, not run).

# A private Xvfb for the run when no DISPLAY is set; it stops with the
# script (the trap replaces any EXIT trap set before).
xvfbprive() {
    [ -z "${DISPLAY:-}" ] || return 0
    local n ecran=""
    for n in $(seq 60 99); do
        [ -e "/tmp/.X$n-lock" ] || { ecran=$n; break; }
    done
    [ -n "$ecran" ] || { echo "no free display between :60 and :99" >&2; exit 1; }
    Xvfb ":$ecran" -noreset -screen 0 1920x1080x24 >/dev/null 2>&1 &
    serveur=$!
    trap 'kill $serveur' EXIT
    export DISPLAY=":$ecran"
    # It keeps running between clients (by default it resets when its last
    # client leaves, and a program started meanwhile finds no server). It
    # is ready once a client gets an answer from it (its socket shows a
    # little before it answers; thirty seconds at most: a loaded machine
    # may take more than a second).
    local attente
    for attente in $(seq 300); do
        xdpyinfo -display ":$ecran" >/dev/null 2>&1 && return 0
        kill -0 "$serveur" 2>/dev/null || { echo "Xvfb :$ecran did not start" >&2; exit 1; }
        sleep 0.1
    done
    echo "Xvfb :$ecran did not answer in 30 s" >&2
    exit 1
}

# Best wall time of a command over $runs runs, in seconds.
meilleur() {
    local best="" debut fin
    for _ in $(seq "$runs"); do
        debut=$(date +%s.%N)
        "$@" >/dev/null 2>&1
        fin=$(date +%s.%N)
        best=$(echo "$fin - $debut" | bc -l | awk -v b="$best" '{ if (b == "" || $1 < b) print $1; else print b }')
    done
    echo "$best"
}

# Rounds of two commands taking turns: $1 rounds, then the first command's
# words, "--", and the second's; each prints one line of numbers. Prints
# the smallest of each column of the first command's lines, then of the
# second's: the machine's slow spells, seconds long, then fall on both
# sides alike instead of on the side that ran through them.
entours() {
    local n=$1 i a=()
    shift
    while [ "$1" != "--" ]; do a+=("$1"); shift; done
    shift
    for i in $(seq "$n"); do
        echo "A $("${a[@]}")"
        echo "B $("$@")"
    done | awk '{ for (k = 2; k <= NF; k++) if (!(($1, k) in m) || $k + 0 < m[$1, k] + 0) m[$1, k] = $k
                  if (NF > nf[$1]) nf[$1] = NF }
                END { for (s = 0; s < 2; s++) { c = s ? "B" : "A"; l = ""
                          for (k = 2; k <= nf[c]; k++) l = l (k > 2 ? " " : "") m[c, k]
                          print l } }'
}

# Keeps in the associative array named $1 the smallest time of each name
# that the command after it prints, as lines "name seconds"; called in
# rounds where the two sides take turns.
garderlesmeilleurs() {
    local -n table=$1
    shift
    local nom secondes
    while read -r nom secondes; do
        if [ -z "${table[$nom]:-}" ] || awk -v a="$secondes" -v b="${table[$nom]}" 'BEGIN { exit !(a + 0 < b + 0) }'; then
            table[$nom]=$secondes
        fi
    done < <("$@")
}

# The comparison program $1 of the build folder $build into $outil; the
# script stops when it is not built.
outilbanc() {
    outil="$build/bin/$1"
    [ -x "$outil" ] || outil="$build/bench/$2/$1"
    [ -x "$outil" ] || { echo "$1 not built in $build" >&2; exit 1; }
}

# Stops the script when one of the commands named is not on the PATH.
outilsrequis() {
    local t
    for t in "$@"; do
        command -v "$t" >/dev/null || { echo "$t is missing" >&2; exit 1; }
    done
}

# The first Python that has Pillow (Debian's python3-pil is in /usr/bin's)
# into $python; the script stops when none has it.
pythonpillow() {
    python=""
    local p
    for p in python3 /usr/bin/python3; do
        if command -v "$p" >/dev/null && "$p" -c 'import PIL' 2>/dev/null; then python=$p; return 0; fi
    done
    echo "Pillow is missing (python3-pil)" >&2
    exit 1
}

# The ten labels of a run-time window's start (bench/runwindow/compare.sh,
# cmake/demarrage.sh) into the Vexo program file $1: on the sheet
# (container 0), where they show; labels of the window itself (1) lie
# beneath the sheet.
dixetiquettes() {
    {
        echo "WINDOW(A, 400, 300)"
        echo "WINDOW(D,Dix)"
        for n in $(seq 1 10); do
            echo "LABEL(A, 0, $n, $(((n - 1) % 2 * 190 + 10)), $(((n - 1) / 2 * 50 + 10)), 180, 40, Arial, 9,Etiquette $n, 0, 0, 1, 16777215, 0, 0, 0)"
        done
    } >"$1"
}
