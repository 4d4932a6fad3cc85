#!/usr/bin/env python3
"""The Python side of bench_storage: the same work on the same data, timed
in processor seconds around the work alone (best of five).

Usage: storage_bench.py tri|mic|texte TEXTS_FILE WORK_FOLDER
prints the seconds of the best run.
"""
import os
import sys
import time


def tri(textes, nombres, dossier):
    sorted(textes, key=str.lower)


def mic(textes, nombres, dossier):
    chemin = os.path.join(dossier, "python.mic")
    lignes = [" 1 ", " 0 ", " 1 ", " %d " % len(textes)]
    for t in textes:
        lignes.append(" %d " % (len(t) + 2))
        lignes.append(t)
    lignes += [" 0 ", " 0 ", " %d " % len(nombres)]
    lignes += [" %.15g " % x if x >= 0 else "%.15g " % x for x in nombres]
    lignes += [" 0 ", " 0 "]
    with open(chemin, "w", encoding="latin-1", newline="") as f:
        f.write("\r\n".join(lignes) + "\r\n")
    with open(chemin, encoding="latin-1", newline="") as f:
        l = f.read().split("\r\n")
    i = 3
    n = int(l[i])
    i += 1
    lus = []
    for _ in range(n):
        longueur = int(l[i])
        lus.append(l[i + 1] if longueur > 0 else "")
        i += 2 if longueur > 0 else 1
    i += 2
    m = int(l[i])
    i += 1
    valeurs = [float(l[i + k].replace(",", ".")) for k in range(m)]
    assert len(lus) == len(textes) and len(valeurs) == len(nombres)


def texte(joint, nombres, dossier):
    "|".join(joint.split("|"))


def main():
    travail = {"tri": tri, "mic": mic, "texte": texte}[sys.argv[1]]
    with open(sys.argv[2], encoding="latin-1", newline="") as f:
        textes = f.read().split("\n")[:-1]
    nombres = [(i * 7919 % 100003) / 7.0 - 5000 for i in range(len(textes))]
    donnee = "|".join(textes) if travail is texte else textes
    meilleur = 1e9
    for _ in range(5):
        t = time.process_time()
        travail(donnee, nombres, sys.argv[3])
        meilleur = min(meilleur, time.process_time() - t)
    print(meilleur)


if __name__ == "__main__":
    main()
