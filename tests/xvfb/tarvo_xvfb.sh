#!/usr/bin/env bash
# The tarvo executable on private X servers of 1920x1080 and 1280x1024 (no
# window manager), driven with the real pointer (xdotool) and read through
# its state file (TARVO_ETAT):
#  - a fresh data tree: the start chooser's Quitter ends the program with
#    status 0 and leaves no work file fichier.tmp behind;
#  - display modes 2 (no theme file), 0 and 1: after Bureau the main window
#    covers the screen, the system bar at the bottom (mode 0) or the top,
#    every control of the desk on the screen, French captions, and the
#    screen shows the bar where the state file says it is;
#  - a second copy started meanwhile ends at once with status 0.
# The screen sizes may be given after the executable (default: both).
# With TARVO_CAPTURES naming a folder, the screens are kept there.
# Skipped (status 0) where Xvfb, xdotool, ImageMagick or python3 is missing.
set -u
tarvo="$1"
shift
tailles=("$@")
[ ${#tailles[@]} -gt 0 ] || tailles=(1920x1080 1280x1024)
for outil in Xvfb xdotool xprop import python3; do
  command -v "$outil" >/dev/null || { echo "skipped: $outil is missing"; exit 0; }
done
travail="$(mktemp -d)"
pids=()
nettoyer() {
  for p in "${pids[@]}"; do kill "$p" 2>/dev/null; done
  rm -rf "$travail"
}
trap nettoyer EXIT
echec() { echo "ECHEC: $*"; exit 1; }

# A display number whose lock and socket are free, claimed with a lock of our own.
ecran=""
for n in $(seq $((50 + $$ % 40)) 99) $(seq 50 99); do
  [ -e "/tmp/.X$n-lock" ] || [ -e "/tmp/.X11-unix/X$n" ] && continue
  exec 9>"/tmp/tarvo-xvfb-$n.lock"
  flock -n 9 || continue
  ecran="$n"
  break
done
[ -n "$ecran" ] || echec "no free display number"
export DISPLAY=":$ecran" QT_QPA_PLATFORM=xcb QT_ENABLE_HIGHDPI_SCALING=0
export XDG_RUNTIME_DIR="$travail/run" TARVO_ETAT="$travail/etat.json"
mkdir -m 700 "$XDG_RUNTIME_DIR"

# Waits until the state file holds the given text (or the process ended),
# at most three minutes: a deadline for a loaded machine, the wait ends as soon
# as the text is there.
attendre() {
  local limite=$((SECONDS + 180))
  until grep -q "$1" "$TARVO_ETAT" 2>/dev/null; do
    kill -0 "$2" 2>/dev/null || return 1
    [ "$SECONDS" -lt "$limite" ] || return 1
    sleep 0.05
  done
}
# The shown window of that title, or made for the form of that name (its
# X window role): its id.
fenetrenommee() {
  local w
  for w in $(xdotool search --onlyvisible --name '.*' 2>/dev/null); do
    xprop -id "$w" WM_NAME WM_WINDOW_ROLE 2>/dev/null | grep -q "= \"$1\"\$" && { echo "$w"; return 0; }
  done
  return 1
}
# The centre of a chooser button: its window from the state file (a key
# makes the window write it; again until the chooser is listed and shown), the
# button's place in the chooser's design (buttons 420 twips high at 2480,
# 3000, 3520, 4040 twips).
bouton() {
  local limite=$((SECONDS + 180)) place
  while :; do
    rm -f "$TARVO_ETAT"
    xdotool key shift
    attendre fenetres "$2" || echec "no state with the chooser"
    place=$(python3 - "$TARVO_ETAT" "$1" <<'EOF'
import json, sys
f = json.load(open(sys.argv[1]))["fenetres"]
if f:
    w = f[0]
    print(w["x"] + w["w"] // 2, w["y"] + (int(sys.argv[2]) + 210) // 15)
EOF
)
    # Listed, and shown by the X server (the click must reach it).
    [ -n "$place" ] && fenetrenommee Frmgadget >/dev/null && break
    [ "$SECONDS" -lt "$limite" ] || echec "the chooser is not listed"
  done
  echo "$place"
}
cliquer() { xdotool mousemove $1 $2 click 1; }

lancer() {
  rm -f "$TARVO_ETAT"
  "$tarvo" >>"$travail/sortie" 2>&1 &
  pid=$!
  pids+=("$pid")
  attendre banque "$pid" || echec "tarvo did not load: $(cat "$travail/sortie")"
}

verifier() { # mode width height
  python3 - "$TARVO_ETAT" "$1" "$2" "$3" <<'EOF' || exit 1
import json, sys
etat = json.load(open(sys.argv[1]))
mode, L, H = int(sys.argv[2]), int(sys.argv[3]), int(sys.argv[4])
c = {x["nom"]: x for x in etat["controles"]}
def faute(m):
    print("ECHEC:", m); sys.exit(1)
if etat["mode"] != mode: faute("mode %s" % etat["mode"])
bureau = c["Picture3(41)"]
if (bureau["x"], bureau["y"], bureau["w"], bureau["h"]) != (0, 0, L, H): faute("desk %s" % bureau)
barre = c["Barsys1"]
if barre["w"] != L or barre["h"] != 32: faute("system bar %s" % barre)
if mode == 0 and barre["y"] + barre["h"] != H: faute("system bar not at the bottom %s" % barre)
if mode != 0 and barre["y"] != 0: faute("system bar not at the top %s" % barre)
if c["Label7(0)"]["text"] != "Bureau 1": faute("desk name %s" % c["Label7(0)"])
onglets = [o["text"] for o in c["Onglet"]["onglets"]]
if onglets[:3] != ["Editeur Vexo", "Code sources", "Documentation"]: faute("tabs %s" % onglets)
for x in etat["controles"]:
    if x["nom"] in ("Bnote(0)", "TabStrip2"):
        continue  # placed past the window's edge by the layout
    if x["x"] < 0 or x["y"] < 0 or x["x"] + x["w"] > L or x["y"] + x["h"] > H:
        faute("off the screen: %s" % x)
print("%d,%d" % (barre["x"] + 200, barre["y"] + barre["h"] // 2))
EOF
}

for taille in "${tailles[@]}"; do
  L=${taille%x*} H=${taille#*x}
  Xvfb ":$ecran" -screen 0 "${taille}x24" -nolisten tcp >/dev/null 2>&1 &
  xvfb=$!
  pids+=("$xvfb")
  limite=$((SECONDS + 30))
  until [ -e "/tmp/.X11-unix/X$ecran" ] || [ "$SECONDS" -ge "$limite" ]; do sleep 0.05; done
  export XDG_DATA_HOME="$travail/donnees$L"

  # A fresh tree: the chooser's Quitter ends the program.
  lancer
  temp="$XDG_DATA_HOME/Tarvo/Temp"
  mkdir -p "$temp" && printf 'programme' >"$temp/fichier.tmp"
  cliquer $(bouton 4040 "$pid")
  wait "$pid"; rc=$?
  [ "$rc" -eq 0 ] || echec "$taille: Quitter ended with status $rc"
  [ ! -e "$temp/fichier.tmp" ] || echec "$taille: fichier.tmp left behind"

  for mode in 2 0 1; do
    theme="$XDG_DATA_HOME/Tarvo/data/tarvo/theme.dat"
    if [ "$mode" = 2 ]; then rm -f "$theme"; else printf '%s\r\n' "$mode" >"$theme"; fi
    lancer
    cliquer $(bouton 2480 "$pid")
    attendre Barsys1 "$pid" || echec "$taille mode $mode: no main window"
    point=$(verifier "$mode" "$L" "$H") || echec "$taille mode $mode: $point"
    # The screen shows the bar where the state says, once it is drawn.
    limite=$((SECONDS + 180))
    while :; do
      import -window root "$travail/ecran.png"
      couleur=$(convert "$travail/ecran.png" -format "%[pixel:p{$point}]" info: 2>/dev/null)
      python3 -c "
import re, sys
r, g, b = map(int, re.findall(r'\d+', sys.argv[1])[:3])
sys.exit(0 if b > r + 40 else 1)" "$couleur" && break
      [ "$SECONDS" -lt "$limite" ] || echec "$taille mode $mode: the screen has $couleur under the system bar"
      sleep 0.1
    done
    [ -n "${TARVO_CAPTURES:-}" ] && cp "$travail/ecran.png" "$TARVO_CAPTURES/tarvo-$taille-mode$mode.png"
    if [ "$mode" = 1 ]; then
      timeout 60 "$tarvo" >/dev/null 2>&1; rc=$?
      [ "$rc" -eq 0 ] || echec "$taille: the second copy answered $rc"
      kill -0 "$pid" 2>/dev/null || echec "$taille: the first copy ended"
    fi
    kill "$pid"; wait "$pid" 2>/dev/null
  done
  kill "$xvfb"; wait "$xvfb" 2>/dev/null
done
echo "tarvo under Xvfb: chooser, quitting and the three display modes at ${tailles[*]}"
