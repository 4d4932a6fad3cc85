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
# What the state file holds ("" while there is none).
contenu() { cat "$1" 2>/dev/null || true; }
# Runs the command until it succeeds, at most $1 seconds, without a
# process of its own between two tries (the shell's clock); the script
# stops with the message $2 when the time runs out.
attendre() {
  local fin=$((${EPOCHREALTIME/./} + $1 * 1000000)) message=$2
  shift 2
  until "$@"; do
    [ "${EPOCHREALTIME/./}" -lt "$fin" ] || { echo "no answer within the wait: $message" >&2; exit 1; }
  done
}
# The process has spent $2 clock ticks of processor time since $3.
occupe() { [ "$(processeur "$1")" -gt $(($3 + $2)) ]; }
# The state file holds something else than $2: written again.
ecrit() { [ "$(<"$1")" != "$2" ] 2>/dev/null; }

# One program in the run-time window: waits until its script 20 block 1 runs
# a loop (the harness spends processor time), sends Escape, and prints the
# milliseconds until the run has returned: its state written again, which
# the block's first statement makes differ from the one written before.
escape() { # titre script10 script20
  local d="$travail/p" pid avant t0 t1 cpu
  rm -rf "$d"; mkdir -p "$d"
  printf '%s' "$2" >"$d/s0.vx"
  printf '%s' "$3" >"$d/s1.vx"
  VEXO_ETAT="$d/etat.json" "$harness" --window --dir "$d" --timeout 120 "$d/s0.vx" "$d/s1.vx" >/dev/null 2>&1 &
  pid=$!
  fenetre=$(timeout 60 xdotool search --sync --onlyvisible --name "^$1\$" | head -1)
  [ -n "$fenetre" ] || { echo "the window $1 did not show" >&2; exit 1; }
  xdotool windowfocus --sync "$fenetre"
  cpu=$(processeur "$pid")
  attendre 60 "the loop of $1" occupe "$pid" 50 "$cpu"
  avant=$(contenu "$d/etat.json")
  t0=$(maintenant)
  xdotool key Escape
  attendre 60 "the run of $1 ending after Escape" ecrit "$d/etat.json" "$avant"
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
arret = 1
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
arret = 1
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
attendre 120 "the first copy's state file" test -s "$travail/etat.json"
seconde=$(for _ in $(seq "$runs"); do
  t0=$(maintenant)
  QT_QPA_PLATFORM="offscreen:configfile=$travail/ecran.json" "$tarvo" >/dev/null 2>&1 || true
  echo $((($(maintenant) - t0) / 1000000))
done | meilleurde)
kill "$premier"; wait "$premier" 2>/dev/null || true
echo "A second copy of tarvo ending: $seconde ms"
