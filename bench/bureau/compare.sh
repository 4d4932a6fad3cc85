#!/usr/bin/env bash
# The desk from outside, on a private X server, against a bare Qt window
# with as many widgets (bureau_nu) started the same way, and against the
# desk before its main window was built (reference: 0.47 s from start to
# chooser, 49 MB). Measured for a first start (empty data folder) and for
# starts with the data it left:
#  - start to chooser (the bare window: start to its window on the screen);
#  - chooser to desk ("Bureau" clicked, until the desk's state is written);
#  - resident memory at the desk, and after the program editor is opened
#    from the desk's side bar and a program with a web page is run from
#    the desk list;
#  - whether the web engine, libLLVM, the FFmpeg plug-in and the code
#    editor's library are mapped at the desk and after that program.
# Times are the best of the runs (upper bounds on a loaded machine), memory
# the largest. Needs xdotool and python3.
#
#   bench/bureau/compare.sh [build folder] [runs]
#
# BUREAU_PROGRAMME=non leaves out the editor and the program.
set -euo pipefail

ici=$(dirname "$0")
build=${1:-$ici/../../build}
runs=${2:-5}
tarvo="$build/bin/tarvo"
nu="$build/bin/bureau_nu"
programme="$build/bin/bureau_programme"
for f in "$tarvo" "$nu" "$programme"; do
    [ -x "$f" ] || { echo "$(basename "$f") not built in $build" >&2; exit 1; }
done
for outil in xdotool python3; do
    command -v "$outil" >/dev/null || { echo "$outil is missing" >&2; exit 1; }
done

. "$ici/../commun.sh"
xvfbprive
travail=$(mktemp -d)
trap 'kill ${serveur:-} 2>/dev/null || true; kill ${pid:-} 2>/dev/null || true; rm -rf "$travail"' EXIT
export QT_QPA_PLATFORM=xcb QT_ENABLE_HIGHDPI_SCALING=0 XDG_RUNTIME_DIR="$travail/run"
export TARVO_ETAT="$travail/etat.json"
mkdir -m 700 "$XDG_RUNTIME_DIR"

ms() { echo $(($(date +%s%N) / 1000000)); }
echec() { echo "ECHEC: $*" >&2; exit 1; }

# The shown window of that title, or made for the form of that name (its
# X window role): its id.
fenetrenommee() {
    local w
    for w in $(xdotool search --onlyvisible --name '.*' 2>/dev/null); do
        xprop -id "$w" WM_NAME WM_WINDOW_ROLE 2>/dev/null | grep -q "= \"$1\"\$" && { echo "$w"; return 0; }
    done
    return 1
}
# Waits (two minutes at most) until a window of that title or form shows.
fenetre() {
    local fin=$(($(ms) + 120000))
    until fenetrenommee "$1" >/dev/null; do
        [ "$(ms)" -lt "$fin" ] || return 1
        kill -0 "$pid" 2>/dev/null || return 1
        sleep 0.01
    done
}
# Waits until the state file holds the text; a key press asks for it again.
etat() {
    local fin=$(($(ms) + 120000)) n=0
    until grep -q "$1" "$TARVO_ETAT" 2>/dev/null; do
        [ "$(ms)" -lt "$fin" ] || return 1
        kill -0 "$pid" 2>/dev/null || return 1
        n=$((n + 1))
        [ $((n % 50)) -eq 0 ] && [ "${2:-}" = relancer ] && xdotool key shift
        sleep 0.01
    done
}
# The centre of a control, or of its row (list) or tab holding a text.
centre() {
    python3 - "$TARVO_ETAT" "$1" "${2:-}" <<'PY'
import json, sys
etat = json.load(open(sys.argv[1]))
c = {x["nom"]: x for x in etat["controles"]}[sys.argv[2]]
if sys.argv[3]:
    rangs = c.get("lignes", []) + c.get("onglets", [])
    c = [r for r in rangs if r["text"] == sys.argv[3]][0]
print(c["x"] + c["w"] // 2, c["y"] + c["h"] // 2)
PY
}
montre() { python3 -c "import json,sys; e=json.load(open(sys.argv[1])); sys.exit(0 if any(c['nom']==sys.argv[2] for c in e['controles']) else 1)" "$TARVO_ETAT" "$1"; }
# The program editor is in front: its tab bar shows and the desk surface
# does not (a state asked for again).
editeur() {
    rm -f "$TARVO_ETAT"; xdotool key shift; etat Onglet || return 1
    montre Onglet && ! montre "Picture3(41)"
}
# Tries the check (a function and its arguments) until it holds, two
# minutes at most; the script stops with the message otherwise.
attendre() {
    local message=$1 fin=$(($(ms) + 120000))
    shift
    until "$@"; do
        [ "$(ms)" -lt "$fin" ] || echec "$message"
        kill -0 "$pid" 2>/dev/null || echec "$message: tarvo has ended"
        sleep 0.2
    done
}
cliquer() { xdotool mousemove $1 $2 click 1; }
memoire() { awk '/VmRSS/ { printf "%d", $2 / 1024 }' "/proc/$pid/status"; }
chargees() {
    local l=""
    grep -q libQt6WebEngineCore "/proc/$pid/maps" && l="$l web"
    grep -q libLLVM "/proc/$pid/maps" && l="$l llvm"
    grep -qi ffmpegmediaplugin "/proc/$pid/maps" && l="$l ffmpeg"
    grep -qE "libtarvo_code|libqscintilla2" "/proc/$pid/maps" && l="$l code-editor"
    echo "${l:- none}"
}
apres() { # the message for a measure: the elapsed milliseconds
    echo $(($(ms) - $1))
}

# The bare window.
meilleurnu="" memnu=0
for _ in $(seq "$runs"); do
    debut=$(ms)
    "$nu" >/dev/null 2>&1 &
    pid=$!
    fenetre FenetreNue || echec "the bare window did not show"
    t=$(apres "$debut")
    sleep 1
    m=$(memoire)
    kill "$pid"; wait "$pid" 2>/dev/null || true
    [ -z "$meilleurnu" ] || [ "$t" -lt "$meilleurnu" ] && meilleurnu=$t
    [ "$m" -gt "$memnu" ] && memnu=$m
done

# One start of tarvo on the data folder $XDG_DATA_HOME: sets choix, bureau,
# membureau, libbureau (and with "programme", memprog and libprog).
demarrer() {
    rm -f "$TARVO_ETAT"
    debut=$(ms)
    "$tarvo" >>"$travail/sortie" 2>&1 &
    pid=$!
    fenetre Frmgadget || echec "no chooser: $(tail -3 "$travail/sortie")"
    choix=$(apres "$debut")
    read -r x y l h < <(xdotool getwindowgeometry --shell "$(fenetrenommee Frmgadget)" |
        awk -F= '/^X=/{x=$2} /^Y=/{y=$2} /^WIDTH=/{w=$2} /^HEIGHT=/{h=$2} END{print x, y, w, h}')
    rm -f "$TARVO_ETAT"
    debut=$(ms)
    cliquer $((x + l / 2)) $((y + (2480 + 210) / 15))
    etat Barsys1 || echec "no desk after Bureau"
    bureau=$(apres "$debut")
    sleep 1
    membureau=$(memoire)
    libbureau=$(chargees)
    if [ "${1:-}" = programme ]; then
        # The editor as a user opens it from the desk: the system bar's menu
        # icon shows the side bar, whose entry "Editeur Vexo" leaves the desk
        # for the program editor.
        cliquer $(centre "Image4(30)")
        rm -f "$TARVO_ETAT"; xdotool key shift; etat '"Label2(12)"' relancer || echec "no side bar after its icon"
        cliquer $(centre "Label2(12)")
        attendre "the editor after its side-bar entry" editeur
        # The program list: the start button of the bar on the screen (the
        # editor's own bar, or the desk's).
        if ! montre "Picture3(42)"; then
            for bouton in "Image4(31)" "Image4(4)" "Image4(29)" "Image4(3)"; do
                montre "$bouton" && break
            done
            cliquer $(centre "$bouton"); sleep 1
            rm -f "$TARVO_ETAT"; xdotool key shift; etat Onglet
            montre "Picture3(42)" || echec "no program list after $bouton"
        fi
        if montre "Bbureau(1)"; then
            cliquer $(centre "Bbureau(1)" Bureau); sleep 1
            rm -f "$TARVO_ETAT"; xdotool key shift; etat Onglet
        fi
        cliquer $(centre "Bbureau(0)" Banc); sleep 1
        rm -f "$TARVO_ETAT"; xdotool key shift; etat '"Web"' relancer || echec "no program Web on the desk"
        cliquer $(centre "Bbureau(1)" Web)
        rm -f "$TARVO_ETAT"
        etat WEBBROWSER relancer || echec "the program did not run"
        sleep 2
        memprog=$(memoire)
        libprog=$(chargees)
    fi
    kill "$pid"; wait "$pid" 2>/dev/null || true
}

export XDG_DATA_HOME="$travail/premier"
meilleur1="" meilleur1b="" mem1=0
for _ in $(seq "$runs"); do
    rm -rf "$XDG_DATA_HOME"
    demarrer
    [ -z "$meilleur1" ] || [ "$choix" -lt "$meilleur1" ] && meilleur1=$choix
    [ -z "$meilleur1b" ] || [ "$bureau" -lt "$meilleur1b" ] && meilleur1b=$bureau
    [ "$membureau" -gt "$mem1" ] && mem1=$membureau
done
"$programme" "$XDG_DATA_HOME" || echec "bureau_programme failed"
meilleur2="" meilleur2b="" mem2=0 mem3=0 memprog=0 libprog=""
for _ in $(seq "$runs"); do
    demarrer "${BUREAU_PROGRAMME-programme}"
    [ -z "$meilleur2" ] || [ "$choix" -lt "$meilleur2" ] && meilleur2=$choix
    [ -z "$meilleur2b" ] || [ "$bureau" -lt "$meilleur2b" ] && meilleur2b=$bureau
    [ "$membureau" -gt "$mem2" ] && mem2=$membureau
    [ "$memprog" -gt "$mem3" ] && mem3=$memprog
done

awk -v c="$(nproc)" -v n="$runs" -v nu="$meilleurnu" -v mnu="$memnu" \
    -v p1="$meilleur1" -v p1b="$meilleur1b" -v m1="$mem1" \
    -v p2="$meilleur2" -v p2b="$meilleur2b" -v m2="$mem2" -v m3="$mem3" \
    -v lb="$libbureau" -v lp="$libprog" 'BEGIN {
    ref_t = 470; ref_m = 49
    printf "%d cores, best of %d runs (times in ms, memory resident in MB)\n", c, n
    printf "%-34s %8s %8s %10s %10s\n", "", "Tarvo", "bare Qt", "/ bare Qt", "/ 8009ec9"
    printf "%-34s %8d %8d %10.2f %10.2f\n", "first start to chooser", p1, nu, p1 / nu, p1 / ref_t
    printf "%-34s %8d %8s %10s %10s\n", "first start: chooser to desk", p1b, "", "", ""
    printf "%-34s %8d %8d %10.2f %10.2f\n", "start to chooser", p2, nu, p2 / nu, p2 / ref_t
    printf "%-34s %8d %8s %10s %10s\n", "chooser to desk", p2b, "", "", ""
    printf "%-34s %8d %8d %10.2f %10.2f\n", "memory at the desk (first start)", m1, mnu, m1 / mnu, m1 / ref_m
    printf "%-34s %8d %8d %10.2f %10.2f\n", "memory at the desk", m2, mnu, m2 / mnu, m2 / ref_m
    printf "%-34s %8d %8d %10.2f %10.2f\n", "after the editor and a web program", m3, mnu, m3 / mnu, m3 / ref_m
    printf "mapped at the desk:%s; after the program:%s\n", lb, lp
}'
