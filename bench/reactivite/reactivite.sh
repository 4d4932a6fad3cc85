#!/usr/bin/env bash
# How soon the system answers, in milliseconds (the tests check only that
# it does, whatever the load): Escape ending a tight loop of a program,
# Escape stopping a full-screen fractal rendering, a program without a
# window ending, a second copy of tarvo ending while the first one runs.
# Best of the runs. Starts a private Xvfb when no DISPLAY is set.
#
#   bench/reactivite/reactivite.sh [build folder] [runs]
set -euo pipefail

ici=$(dirname "$0")
build=$(cd "${1:-$ici/../../build}" && pwd)
runs=${2:-5}
harness="$build/bin/vexo-harness"
tarvo="$build/bin/tarvo"
for f in "$harness" "$tarvo"; do
  [ -x "$f" ] || { echo "$(basename "$f") not built in $build" >&2; exit 1; }
done
command -v xdotool >/dev/null || { echo "xdotool is missing" >&2; exit 1; }

. "$ici/../commun.sh"
xvfbprive
travail=$(mktemp -d)
trap 'rm -rf "$travail"; [ -z "${serveur:-}" ] || kill "$serveur"' EXIT
export QT_QPA_PLATFORM=xcb

maintenant() { date +%s%N; }
# Processor time of a process so far (clock ticks, every thread).
processeur() { awk '{ sub(/.*\) /, ""); print $12 + $13 }' "/proc/$1/stat"; }
# The state file's identity: every write replaces it.
ecriture() { stat -c %i "$1" 2>/dev/null || echo 0; }

# One program in the run-time window: waits until its script 20 block 1 runs
# a loop (the harness spends processor time), sends Escape, and prints the
# milliseconds until the run has returned (its state written again).
escape() { # titre script10 script20
  local d="$travail/p" pid avant t0 t1 cpu
  rm -rf "$d"; mkdir -p "$d"
  printf '%s' "$2" >"$d/s0.vx"
  printf '%s' "$3" >"$d/s1.vx"
  VEXO_ETAT="$d/etat.json" "$harness" --window --dir "$d" --timeout 120 "$d/s0.vx" "$d/s1.vx" >/dev/null 2>&1 &
  pid=$!
  fenetre=$(xdotool search --sync --onlyvisible --name "^$1\$" | head -1)
  xdotool windowfocus --sync "$fenetre"
  cpu=$(processeur "$pid")
  until [ "$(processeur "$pid")" -gt $((cpu + 50)) ]; do sleep 0.01; done
  avant=$(ecriture "$d/etat.json")
  t0=$(maintenant)
  xdotool key Escape
  until [ "$(ecriture "$d/etat.json")" != "$avant" ]; do :; done
  t1=$(maintenant)
  xdotool key Escape
  wait "$pid" || true
  echo $(((t1 - t0) / 1000000))
}

meilleurde() { sort -n | head -1; }

boucle=$(for _ in $(seq "$runs"); do
  escape Boucle "WINDOW(A, 400, 300)
WINDOW(D,Boucle)
CLOCK(D, 0, 100, 20, 1)
CLOCK(E, 0, 1)
" "SUBROUTINE(1)
CLOCK(E, 0, 0)
tours = 1
LOOP(D)
tours = tours + 1
ENDLOOP(C)
ENDSUB(A)
"
done | meilleurde)
echo "Escape ending a tight loop: $boucle ms"

fractale=$(for _ in $(seq "$runs"); do
  escape Fractale "WINDOW(B, 0)
WINDOW(D,Fractale)
CLOCK(D, 0, 300, 20, 1)
CLOCK(E, 0, 1)
" "SUBROUTINE(1)
CLOCK(E, 0, 0)
PICTUREBUFFER(A, 0, 25, r)
FRACTAL(B, 1, -0.4, -0.25, 0.1, 0.25)
FRACTAL(C, 1, 0, 0)
FRACTAL(D, 5000)
FRACTAL(J, 20, 20, 600, 20, 1, 1, 0, 16777215, 255)
FRACTAL(F, 25, 1)
ENDSUB(A)
"
done | meilleurde)
echo "Escape stopping a full-screen fractal: $fractale ms"

printf 'x = 1\n' >"$travail/seul.vx"
sansfenetre=$(for _ in $(seq "$runs"); do
  t0=$(maintenant)
  "$harness" --window --timeout 120 "$travail/seul.vx" >/dev/null 2>&1 || true
  echo $((($(maintenant) - t0) / 1000000))
done | meilleurde)
echo "A program without a window, start to end: $sansfenetre ms"

# The first copy offscreen on a data tree of its own, its start over once
# its state file is written; then the second copy, timed.
export XDG_DATA_HOME="$travail/donnees" XDG_RUNTIME_DIR="$travail/run"
mkdir -m 700 "$XDG_RUNTIME_DIR"
printf '{"screens":[{"name":"t","x":0,"y":0,"width":1920,"height":1080,"logicalDpi":96,"dpr":1}]}' >"$travail/ecran.json"
QT_QPA_PLATFORM="offscreen:configfile=$travail/ecran.json" TARVO_ETAT="$travail/etat.json" "$tarvo" >/dev/null 2>&1 &
premier=$!
until [ -s "$travail/etat.json" ]; do sleep 0.05; done
seconde=$(for _ in $(seq "$runs"); do
  t0=$(maintenant)
  QT_QPA_PLATFORM="offscreen:configfile=$travail/ecran.json" "$tarvo" >/dev/null 2>&1 || true
  echo $((($(maintenant) - t0) / 1000000))
done | meilleurde)
kill "$premier"; wait "$premier" 2>/dev/null || true
echo "A second copy of tarvo ending: $seconde ms"
