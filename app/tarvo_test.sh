#!/usr/bin/env bash
# Starts the tarvo executable on the offscreen platform: a narrow screen is
# refused (the message also goes to the standard error while the program's
# own box waits for a click, so the test ends the process itself); a first
# start builds the data tree, and a second copy started once the first has
# said its start is over (its state file, TARVO_ETAT, written after the main
# window's load) ends at once without touching it.
set -u
tarvo="$1"
travail="$(mktemp -d)"
trap 'kill "$pid" 2>/dev/null; rm -rf "$travail"' EXIT
pid=0
echec() { echo "ECHEC: $*"; exit 1; }
# Runs the command until it succeeds, at most $1 seconds (a deadline for a
# loaded machine: the wait ends as soon as the command succeeds); fails at
# once when the first copy has ended.
attendre() {
  local limite=$((SECONDS + $1))
  shift
  until "$@"; do
    kill -0 "$pid" 2>/dev/null || return 1
    [ "$SECONDS" -lt "$limite" ] || return 1
    sleep 0.1
  done
}

export XDG_RUNTIME_DIR="$travail/run" XDG_DATA_HOME="$travail/donnees" QT_QPA_PLATFORM
mkdir -m 700 "$XDG_RUNTIME_DIR"
ecran() {
  printf '{"screens":[{"name":"t","x":0,"y":0,"width":%s,"height":%s,"logicalDpi":96,"dpr":1}]}' "$1" "$2" \
    > "$travail/ecran.json"
  QT_QPA_PLATFORM="offscreen:configfile=$travail/ecran.json"
}

ecran 1024 768
"$tarvo" >"$travail/etroit" 2>&1 & pid=$!
attendre 100 grep -q 'Mode Video' "$travail/etroit"
grep -qx 'Mode Video insuffisant : 1024 -> (Min : 1280)' "$travail/etroit" \
  || echec "message: $(cat "$travail/etroit")"
kill -0 "$pid" 2>/dev/null || echec "the message box did not wait for the user"
kill "$pid"; wait "$pid" 2>/dev/null
[ ! -e "$XDG_DATA_HOME" ] || echec "the data folder was made for a narrow screen"

ecran 1920 1080
etat="$travail/etat.json"
TARVO_ETAT="$etat" "$tarvo" >"$travail/sortie" 2>&1 & pid=$!
attendre 100 test -s "$etat" || echec "the first copy did not finish its start: $(cat "$travail/sortie")"

donnees="$XDG_DATA_HOME/Tarvo/data"
[ -f "$donnees/conf/adrmp3.dat" ] || echec "the start did not reach the media lists"
lang="$donnees/conf/lang.dat"
[ "$(grep -c $'\r$' "$lang")" -eq 767 ] || echec "lang.dat has not 767 CR LF lines"
[ "$(wc -l <"$lang")" -eq 767 ] || echec "lang.dat has not 767 lines"
sed -n 157p "$lang" | cmp -s - <(printf 'Vous devez entrer deux fois le m\xeame mot de passe\r\n') \
  || echec "line 157 of lang.dat"
for n in $(seq 1 12); do
  [ -s "$donnees/tarvo/img/$n.jpg" ] || echec "wallpaper $n.jpg missing"
done

arbre() { (cd "$XDG_DATA_HOME" && find . -printf '%p %T@ %s\n' | sort); }
avant="$(arbre)"
"$tarvo" >/dev/null 2>&1; rc=$?
[ "$rc" -eq 0 ] || echec "the second copy answered $rc"
apres="$(arbre)"
[ "$avant" = "$apres" ] || echec "the second copy changed the data tree: $(diff <(echo "$avant") <(echo "$apres") | head -5)"
kill -0 "$pid" 2>/dev/null || echec "the first copy ended"
echo "tarvo: start checks passed"
