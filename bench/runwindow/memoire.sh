#!/usr/bin/env bash
# Where the run-time window's resident memory lies: the ten labels of
# compare.sh in vexo-harness --window, read once the window is shown and a
# second has passed, as compare.sh reads it, per mapping (the program's own
# parts, each library, the heap, the other anonymous memory): resident,
# private dirty and private clean kB, the largest of the runs each. With
# two build folders, both side by side and their difference (second less
# first), from the largest fall to the largest rise.
#
#   bench/runwindow/memoire.sh [build folder] [other build folder] [runs]
set -euo pipefail

ici=$(dirname "$0")
premier=${1:-$ici/../../build}
second=${2:-}
runs=${3:-3}
for b in "$premier" ${second:+"$second"}; do
    [ -x "$b/bin/vexo-harness" ] || { echo "vexo-harness not built in $b" >&2; exit 1; }
done

. "$ici/../commun.sh"
xvfbprive
travail=$(mktemp -d)
trap '[ -z "${serveur:-}" ] || kill "$serveur" 2>/dev/null; rm -rf "$travail"' EXIT
export QT_QPA_PLATFORM=xcb
dixetiquettes "$travail/dix.vx"

# The window's mappings of one run of the harness $1, appended to $2 as
# lines "name perms rss private_dirty private_clean" (a file's base name,
# the program itself as "program", anonymous memory as [anon]).
lire() {
    local etat="$travail/etat.json"
    rm -f "$etat"
    VEXO_ETAT="$etat" "$1" --window --timeout 60 "$travail/dix.vx" >/dev/null 2>&1 &
    local pid=$! fin=$(($(date +%s) + 60))
    until [ -e "$etat" ]; do
        [ "$(date +%s)" -lt "$fin" ] && kill -0 "$pid" 2>/dev/null || { echo "the window did not show" >&2; exit 1; }
        sleep 0.005
    done
    sleep 1
    awk -v prog="$1" '
        /^[0-9a-f]+-[0-9a-f]+ / { if (nom != "") print nom, droits, r, d, c
                                  droits = $2; r = d = c = 0
                                  nom = NF >= 6 ? $6 : "[anon]"
                                  if (nom == prog) nom = "program"; else sub(/.*\//, "", nom); next }
        $1 == "Rss:" { r = $2 } $1 == "Private_Dirty:" { d = $2 } $1 == "Private_Clean:" { c = $2 }
        END { if (nom != "") print nom, droits, r, d, c }' "/proc/$pid/smaps" >>"$2"
    kill "$pid"
    wait "$pid" 2>/dev/null || true
}

# The sums per mapping of each run, then the largest of the runs.
serie() {
    local n
    for n in $(seq "$runs"); do
        : >"$travail/run"
        lire "$(cd "$1" && pwd)/bin/vexo-harness" "$travail/run"
        awk -v n="$n" '{ k = $1 " " $2; r[k] += $3; d[k] += $4; c[k] += $5 }
            END { for (k in r) print n, k, r[k], d[k], c[k] }' "$travail/run"
    done | awk '{ k = $2 " " $3; if ($4 > r[k]) r[k] = $4; if ($5 > d[k]) d[k] = $5; if ($6 > c[k]) c[k] = $6 }
                END { for (k in r) print k, r[k], d[k], c[k] }'
}

serie "$premier" >"$travail/a"
if [ -z "$second" ]; then
    sort -k3,3nr "$travail/a" | awk '$3 > 0 { t += $3; printf "%-48s %5s %7d %7d %7d\n", $1, $2, $3, $4, $5 }
        END { printf "%-48s %5s %7d\n", "total", "", t }' | sed '1i mapping perms rss dirty clean (kB)'
    exit 0
fi
serie "$second" >"$travail/b"
awk 'FILENAME == ARGV[1] { a[$1 " " $2] = $3; next } { b[$1 " " $2] = $3 }
     END { for (k in a) if (!(k in b)) b[k] = 0
           for (k in b) { if (!(k in a)) a[k] = 0
                          if (a[k] || b[k]) print k, a[k], b[k], b[k] - a[k] } }' "$travail/a" "$travail/b" |
    sort -k5,5n | awk '{ ta += $3; tb += $4; printf "%-48s %5s %7d %7d %+7d\n", $1, $2, $3, $4, $5 }
        END { printf "%-48s %5s %7d %7d %+7d\n", "total", "", ta, tb, tb - ta }' |
    sed '1i mapping perms first second difference (rss, kB)'
