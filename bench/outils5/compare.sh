#!/usr/bin/env bash
# Times the project archive page's restore, the book reader's pages and the
# documentation viewer's topic, driven as a user does in their windows (the
# restore through the calls the project page's buttons make), against what
# a user would type instead on the same files, and prints the ratios (Tarvo
# time / peer time; below 1 means Tarvo is faster): a project of 4,000
# files in 40 folders (accented names, texts, pictures, records, a few
# large files) restored from its archive over the project as it stands,
# the old tree to the trash, and as a new folder (tar -xzf of the same tree
# into an empty folder); a book of 10 parts of 100 pages opened at its
# bookmark on a page of 1 MB, and that page clicked (unrtf --text of the
# page); the documentation viewer's topic of 1 MB clicked (unrtf --text);
# the site browser opened on a site's index of 2.5 MB (20,000 links, its
# page menu's marks) until its menu shows (python3's html.parser reading
# the page).
# The trash is a folder of the run's own (XDG_DATA_HOME). Exits 1 when one
# takes more than 3 x its peer's time plus 0.25 s.
#
#   bench/outils5/compare.sh [build folder] [runs]
set -euo pipefail

ici=$(cd "$(dirname "$0")" && pwd)
build=$(realpath "${1:-$ici/../../build}")
runs=${2:-5}
. "$ici/../commun.sh"
outilbanc outils5_compare outils5
outilsrequis tar unrtf python3 bc

travail=$(mktemp -d)
trap 'rm -rf "$travail"' EXIT
cd "$travail"
export XDG_DATA_HOME="$travail/xdg"
mkdir -p xdg

python3 - <<'PY'
import os, random
alea = random.Random(7)
mots = ("le la les un une des et est dans pour avec sur par été élève"
        " forêt château données résumé fenêtre programme").split()
def texte(n):
    s, longueur = [], 0
    while longueur < n:
        m = alea.choice(mots)
        s.append(m)
        longueur += len(m) + 1
    return (" ".join(s) + "\n").encode("utf-8")
dossiers = ["images", "sons", "données", "scripts", "Été 2024", "résumés", "niveaux", "décors"]
for d in range(40):
    chemin = "source/%s/partie %02d" % (dossiers[d % len(dossiers)], d)
    os.makedirs(chemin)
    for i in range(100):
        genre = i % 4
        if genre == 0:
            contenu, nom = texte(200 + (i * 37) % 6000), "note %03d é.txt" % i
        elif genre == 1:
            contenu, nom = alea.randbytes(1000 + (i * 53) % 12000), "image%03d.bmp" % i
        elif genre == 2:
            contenu, nom = b"".join(b"%08d;%d;%s\r\n" % (k, k * 7 % 1000, b"fiche")
                                    for k in range(20 + i * 3)), "fiches%03d.dat" % i
        else:
            contenu, nom = texte(100), "script%03d.vx" % i
        if i == 99 and d % 10 == 0:
            contenu, nom = alea.randbytes(1 << 20) + texte(1 << 20), "grand%02d.bin" % d
        with open(os.path.join(chemin, nom), "wb") as f:
            f.write(contenu)
os.makedirs("source/vide")

def rtf(taille):
    r = ["{\\rtf1\\ansi\\deff0{\\fonttbl{\\f0 Times New Roman;}{\\f1 Arial;}}"
         "{\\colortbl;\\red200\\green0\\blue0;\\red0\\green0\\blue160;}\\f0\\fs24 "]
    n = 0
    while n < taille:
        p = "\\pard\\qj{\\b Chapitre %d} \\'e9t\\'e9 {\\i for\\'eat} {\\cf1 ch\\'e2teau} " % n
        p += " ".join(alea.choice(mots[:10]) for _ in range(60)) + "\\par\n"
        r.append(p)
        n += len(p)
    r.append("}")
    return "".join(r).encode("ascii")
grande = rtf(1000000)
with open("grande.rtf", "wb") as f:
    f.write(grande)
livre = "Root/COMMON/data/rtfbook/romans/hugo/les misérables"
for c in range(1, 11):
    os.makedirs("%s/partie %02d" % (livre, c))
    for p in range(1, 101):
        with open("%s/partie %02d/page %03d.rtf" % (livre, c, p), "wb") as f:
            f.write(grande if (c, p) == (10, 100) else rtf(4000))
os.makedirs("data/documentation/Guide/chapitre")
with open("data/documentation/Guide/chapitre/grand.rtf", "wb") as f:
    f.write(grande)
with open("data/documentation/Guide/chapitre/petit.rtf", "wb") as f:
    f.write(rtf(2000))

os.makedirs("site")
lignes = ['<!DOCTYPE HTML PUBLIC "-//W3C//DTD HTML 4.01 Transitional//EN">\r\n'
          '<HTML><HEAD><TITLE>Le site des f\xeates</TITLE>\r\n'
          '<META content=vexo-jeu_de_dames--calcul-->\r\n</HEAD><BODY>\r\n']
for n in range(20000):
    lignes.append('<P><A href="pages/page%05d.html">Page %05d : r\xe9sum\xe9 de la f\xeate</A> <B>gras</B> '
                  '<I>italique</I> texte de la page %d</P>\r\n' % (n, n, n))
lignes.append('<SCRIPT language=vexoscript>\r\n!Le jeu\r\nPRINT(1)\r\n</SCRIPT>\r\n</BODY></HTML>\r\n')
with open("site/index.html", "wb") as f:
    f.write("".join(lignes).encode("cp1252"))
PY
tar -czf projet.tar.gz -C source .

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
extraire = best(lambda: lancer("tar", "-xzf", "projet.tar.gz", "-C", "cible"), lambda: refaire("cible"))
print("restore", extraire)
print("restorenew", extraire)
page = best(lambda: lancer("unrtf", "--text", "grande.rtf"))
for nom in ("bookopen", "bookpage", "doctopic"):
    print(nom, page)
def lire():
    import html.parser
    html.parser.HTMLParser().feed(open("site/index.html", encoding="cp1252").read())
print("sitepage", best(lire))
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
done

echec=0
for nom in restore restorenew bookopen bookpage doctopic sitepage; do
  printf '%-10s tarvo %10.6f s  peer %10.6f s  ratio %6.2f\n' "$nom" \
    "${tarvo[$nom]}" "${peer[$nom]}" "$(echo "${tarvo[$nom]} / ${peer[$nom]}" | bc -l)"
  if (( $(echo "${tarvo[$nom]} > 3 * ${peer[$nom]} + 0.25" | bc -l) )); then
    echo "$nom: ${tarvo[$nom]} s, more than 3 x its peer + 0.25 s" >&2
    echec=1
  fi
done
exit $echec
