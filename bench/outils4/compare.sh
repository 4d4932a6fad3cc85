#!/usr/bin/env bash
# Times the finder's and the video player's everyday work that no other
# benchmark times, driven in their windows as a user does, against the
# commands a user would type instead on the same trees, and prints the
# ratios (Tarvo time / peer time; below 1 means Tarvo is faster): a folder
# of 20,000 files listed (ls), a tree of 20,000 files in 200 folders
# collected (find -type f), 5,000 found files copied into a folder (cp), the
# tree copied whole (cp -r), the 5,000 files renamed with a number before
# their names (python3's os.rename, one call a file) and sent to the trash
# (gio trash), and the play list of 5,000 videos in 100 folders filled
# (find -iname for the six video endings), and a library of 5,000 MP3
# files in 26 folders searched for a word (find -iname). The trash is a folder of the
# run's own (XDG_DATA_HOME). Exits 1 when one takes more than 3 x its
# peer's time plus 0.25 s: each file copied or renamed is checked and
# written as the finder does it (a whole file named once complete, no
# name ever replaced unasked) where the peers write at once.
#
#   bench/outils4/compare.sh [build folder] [runs]
set -euo pipefail

ici=$(cd "$(dirname "$0")" && pwd)
build=$(realpath "${1:-$ici/../../build}")
runs=${2:-5}
. "$ici/../commun.sh"
outilbanc outils4_compare outils4
outilsrequis ls find cp gio python3 bc

travail=$(mktemp -d)
trap 'rm -rf "$travail"' EXIT
cd "$travail"
export XDG_DATA_HOME="$travail/xdg"
mkdir -p xdg vide

python3 - <<'PY'
import os
os.makedirs("plat")
for i in range(20000):
    with open("plat/photo%05d.jpg" % i, "wb") as f:
        f.write(b"x" * (i % 200))
for d in range(200):
    os.makedirs("arbre/d%03d" % d)
    for i in range(100):
        with open("arbre/d%03d/n%03d.txt" % (d, i), "wb") as f:
            f.write(b"y" * (100 + i * 7))
for d in range(100):
    os.makedirs("films/serie%03d" % d)
    for i in range(50):
        open("films/serie%03d/episode%02d.%s" % (d, i, ("avi", "mp4", "mkv")[i % 3]), "wb").close()
for d in range(26):
    os.makedirs("musique/%c" % (65 + d))
for k in range(5000):
    l = k % 26
    open("musique/%c/%crtiste%04d - %s%04d.mp3" % (65 + l, 97 + l, k, "pluie" if k % 10 == 0 else "soleil", k),
         "wb").close()
PY

pairs() {
  python3 - "$runs" <<'PY'
import os, shutil, subprocess, sys, time
runs = int(sys.argv[1])
def best(travail, preparer=lambda: None):
    m = 1e30
    for _ in range(runs):
        preparer()
        t = time.perf_counter(); travail(); m = min(m, time.perf_counter() - t)
    return "%.6f" % m
def lancer(*c):
    subprocess.run(c, stdout=subprocess.DEVNULL, check=True)
def refaire(d):
    shutil.rmtree(d, ignore_errors=True); os.makedirs(d)
def lot():
    refaire("lot")
    for i in range(5000):
        with open("lot/f%04d.txt" % i, "wb") as f:
            f.write(bytes([97 + i % 26]) * (100 + i % 400))
def noms():
    return sorted(os.listdir("lot"))
print("list", best(lambda: lancer("ls", "plat")))
print("collect", best(lambda: lancer("find", "arbre", "-type", "f")))
lot()
print("copy", best(lambda: lancer("sh", "-c", "cp lot/* cible/"), lambda: refaire("cible")))
print("foldercopy", best(lambda: lancer("cp", "-r", "arbre", "cible/"), lambda: refaire("cible")))
def renommer():
    for k, n in enumerate(noms()):
        os.rename("lot/" + n, "lot/%d%s" % (k, n))
print("rename", best(renommer, lot))
print("delete", best(lambda: lancer("sh", "-c", "gio trash lot/*"), lot))
print("videolist", best(lambda: lancer("find", "films", "(", "-iname", "*.avi", "-o", "-iname", "*.mp4",
                                       "-o", "-iname", "*.mkv", "-o", "-iname", "*.mpg", "-o", "-iname",
                                       "*.flv", "-o", "-iname", "*.asf", ")")))
print("mp3search", best(lambda: lancer("find", "musique", "-iname", "*pluie*.mp3")))
shutil.rmtree("cible", ignore_errors=True)
PY
}
# Tarvo and the peers in two rounds taking turns, the best of each kept:
# the machine's slow spells, seconds long, then fall on both sides alike.
declare -A tarvo peer
for _ in 1 2; do
    garderlesmeilleurs tarvo env QT_QPA_PLATFORM=offscreen "$outil" . "$runs"
    rm -rf xdg/Trash
    garderlesmeilleurs peer pairs
    rm -rf xdg/Trash
done

echec=0
for nom in list collect copy foldercopy rename delete videolist mp3search; do
  printf '%-10s tarvo %10.6f s  peer %10.6f s  ratio %6.2f\n' "$nom" \
    "${tarvo[$nom]}" "${peer[$nom]}" "$(echo "${tarvo[$nom]} / ${peer[$nom]}" | bc -l)"
  if (( $(echo "${tarvo[$nom]} > 3 * ${peer[$nom]} + 0.25" | bc -l) )); then
    echo "$nom: ${tarvo[$nom]} s, more than 3 x its peer + 0.25 s" >&2
    echec=1
  fi
done
exit $echec
