#!/usr/bin/env bash
# Starts the tarvo executable on the offscreen platform: a narrow screen is
# refused (the message also goes to the standard error while the program's
# own box waits for a click, so the test ends the process itself); a first
# start builds the data tree, and a second copy started meanwhile ends at
# once without touching it.
set -u
tarvo="$1"
travail="$(mktemp -d)"
trap 'kill "$pid" 2>/dev/null; rm -rf "$travail"' EXIT
pid=0
echec() { echo "ECHEC: $*"; exit 1; }

export XDG_RUNTIME_DIR="$travail/run" XDG_DATA_HOME="$travail/donnees" QT_QPA_PLATFORM
mkdir -m 700 "$XDG_RUNTIME_DIR"
ecran() {
  printf '{"screens":[{"name":"t","x":0,"y":0,"width":%s,"height":%s,"logicalDpi":96,"dpr":1}]}' "$1" "$2" \
    > "$travail/ecran.json"
  QT_QPA_PLATFORM="offscreen:configfile=$travail/ecran.json"
}

ecran 1024 768
"$tarvo" >"$travail/etroit" 2>&1 & pid=$!
for _ in $(seq 1 300); do
  grep -q 'Mode Video' "$travail/etroit" && break
  kill -0 "$pid" 2>/dev/null || break
  sleep 0.1
done
grep -qx 'Mode Video insuffisant : 1024 -> (Min : 1280)' "$travail/etroit" \
  || echec "message: $(cat "$travail/etroit")"
kill -0 "$pid" 2>/dev/null || echec "the message box did not wait for the user"
kill "$pid"; wait "$pid" 2>/dev/null
[ ! -e "$XDG_DATA_HOME" ] || echec "the data folder was made for a narrow screen"

ecran 1920 1080
"$tarvo" >"$travail/sortie" 2>&1 & pid=$!
donnees="$XDG_DATA_HOME/Tarvo/data"
for _ in $(seq 1 600); do
  [ -f "$donnees/conf/adrmp3.dat" ] && break
  kill -0 "$pid" 2>/dev/null || echec "tarvo ended: $(cat "$travail/sortie")"
  sleep 0.1
done
[ -f "$donnees/conf/adrmp3.dat" ] || echec "the start did not reach the media lists"

lang="$donnees/conf/lang.dat"
[ "$(grep -c $'\r$' "$lang")" -eq 767 ] || echec "lang.dat has not 767 CR LF lines"
[ "$(wc -l <"$lang")" -eq 767 ] || echec "lang.dat has not 767 lines"
sed -n 157p "$lang" | cmp -s - <(printf 'Vous devez entrer deux fois le m\xeame mot de passe\r\n') \
  || echec "line 157 of lang.dat"
for n in $(seq 1 12); do
  [ -s "$donnees/tarvo/img/$n.jpg" ] || echec "wallpaper $n.jpg missing"
done

# The first copy may still be writing its start-up files: wait until the
# tree holds still before the second copy starts.
arbre() { (cd "$XDG_DATA_HOME" && find . -printf '%p %T@ %s\n' | sort); }
avant="$(arbre)"
stable=0
for _ in $(seq 1 60); do
  sleep 0.5
  maintenant="$(arbre)"
  if [ "$maintenant" = "$avant" ]; then
    stable=$((stable + 1))
    [ "$stable" -ge 3 ] && break
  else
    stable=0
  fi
  avant="$maintenant"
done
"$tarvo" >/dev/null 2>&1; rc=$?
[ "$rc" -eq 0 ] || echec "the second copy answered $rc"
apres="$(arbre)"
[ "$avant" = "$apres" ] || echec "the second copy changed the data tree: $(diff <(echo "$avant") <(echo "$apres") | head -5)"
kill -0 "$pid" 2>/dev/null || echec "the first copy ended"
echo "tarvo: start checks passed"
