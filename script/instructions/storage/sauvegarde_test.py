#!/usr/bin/env python3
"""A save that fails keeps the previous file byte for byte and answers 0.

Every save of the data-storage instructions (DATATABLES M and N, VARTABLE N
rewriting and U, STACK W, MEMORY J) first writes its files into a small
tmpfs; then the same saves run again, once with the folder made read-only
and once with the tmpfs full. The files must be unchanged and the results 0.

The folder is a tmpfs of our own in a private user and mount namespace
(`unshare -rm`), so that nothing of the machine is touched and the test also
runs as root (for whom a read-only permission is no obstacle). Where such a
namespace cannot be had the test is skipped (exit 77).

Usage: sauvegarde_test.py VEXO-HARNESS
"""
import json
import os
import subprocess
import sys
import tempfile

PREMIER = r"""DATATABLES(C, 2)
DATATABLES(G, 1, 0, 1)
DATATABLES(I, 1, 0, 1,premier)
DATATABLES(M, 0, 0, TEMP:\tables, m)
DATATABLES(N, 0, 1, 0, TEMP:\liste, n)
VARTABLE(G,a|b, 0, g)
VARTABLE(N, 0, 2, TEMP:\table.txt, v)
VARTABLE(R, 2)
VARTABLE(X, 0,c)
VARTABLE(U, 1, TEMP:\casiers.txt, u)
STACK(G, 0, 1)
STACK(W, 0, 0, TEMP:\pile.txt, w)
MEMORY(B, 0, 16, b)
MEMORY(J, 0, 1, TEMP:\zone.bin)
"""

# The same saves of larger contents, too large for the room left.
SECOND = r"""DATATABLES(C, 2)
DATATABLES(G, 1, 0, 6000)
DATATABLES(M, 0, 0, TEMP:\tables, m)
DATATABLES(N, 0, 1, 0, TEMP:\liste, n)
VARTABLE(C, 0, 0, 20000)
VARTABLE(N, 0, 2, TEMP:\table.txt, v)
VARTABLE(R, 255)
VARTABLE(U, 1, TEMP:\casiers.txt, u)
STACK(A, 3000)
STACK(W, 0, 0, TEMP:\pile.txt, w)
MEMORY(B, 0, 40000, b)
MEMORY(J, 0, 1, TEMP:\zone.bin)
"""

FICHIERS = ("tables.mic", "liste.mic", "table.txt", "casiers.txt", "pile.txt", "zone.bin")
RESULTATS = ("m", "n", "v", "u", "w")


def lancer(harness, dossier, source):
    script = os.path.join(os.path.dirname(dossier), "script.vx")
    with open(script, "w", encoding="latin-1") as f:
        f.write(source)
    sortie = subprocess.run([harness, "--run", "--dir", dossier, script], capture_output=True, check=True).stdout
    return json.loads(sortie)["vars"]


def contenus(dossier):
    octets = {}
    for nom in FICHIERS:
        with open(os.path.join(dossier, nom), "rb") as f:
            octets[nom] = f.read()
    return octets


def echec(harness, dossier, avant, cas):
    valeurs = lancer(harness, dossier, SECOND)
    fautes = [f"{cas}: {r} = {valeurs[r]}" for r in RESULTATS if valeurs[r] != 0]
    apres = contenus(dossier)
    fautes += [f"{cas}: {nom} changed" for nom in FICHIERS if apres[nom] != avant[nom]]
    restes = [n for n in os.listdir(dossier) if n not in FICHIERS and not n.startswith("plein")]
    fautes += [f"{cas}: left behind {restes}"] if restes else []
    return fautes


def dans_l_espace(harness):
    base = tempfile.mkdtemp()
    dossier = os.path.join(base, "d")
    os.mkdir(dossier)
    subprocess.run(["mount", "-t", "tmpfs", "-o", "size=256k", "tmpfs", dossier], check=True)
    try:
        valeurs = lancer(harness, dossier, PREMIER)
        attendus = {"m": 1, "n": 1, "v": 1, "u": 1, "w": 10}
        fautes = [f"first save: {r} = {valeurs[r]}" for r in attendus if valeurs[r] != attendus[r]]
        if fautes:
            return fautes
        avant = contenus(dossier)

        subprocess.run(["mount", "-o", "remount,ro", dossier], check=True)
        fautes += echec(harness, dossier, avant, "read-only folder")
        subprocess.run(["mount", "-o", "remount,rw", dossier], check=True)

        # Fill the tmpfs up to its last block.
        with open(os.path.join(dossier, "plein"), "wb", buffering=0) as f:
            try:
                while True:
                    f.write(b"\0" * 4096)
            except OSError:
                pass
        fautes += echec(harness, dossier, avant, "full tmpfs")
        return fautes
    finally:
        subprocess.run(["umount", dossier])


def main():
    harness = os.path.abspath(sys.argv[1])
    if os.environ.get("TARVO_ESPACE_PRIVE") == "1":
        fautes = dans_l_espace(harness)
        for f in fautes:
            print(f)
        return 1 if fautes else 0
    essai = subprocess.run(["unshare", "-rm", "true"], capture_output=True)
    if essai.returncode != 0:
        print("no private user and mount namespace here: skipped")
        return 77
    env = dict(os.environ, TARVO_ESPACE_PRIVE="1")
    return subprocess.run(["unshare", "-rm", sys.executable, os.path.abspath(__file__), harness], env=env).returncode


if __name__ == "__main__":
    sys.exit(main())
