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
    Xvfb ":$ecran" -screen 0 1920x1080x24 >/dev/null 2>&1 &
    serveur=$!
    trap 'kill $serveur' EXIT
    export DISPLAY=":$ecran"
    sleep 1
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
