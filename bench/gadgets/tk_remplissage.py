# The same lists in Tk: a window with a list box of 10,000 items inserted
# one by one, and one with a combo of 500 font names; each timed from the
# window's making to its first paint (update), then, the window open, from
# emptying and filling the list again to its next paint. Prints the best of
# the runs in milliseconds: list box opening, list box filling, combo
# opening, combo filling.
import fnmatch
import os
import sys
import tempfile
import time
import tkinter as tk
from tkinter import ttk

ARTICLES = ["Article %d" % i for i in range(1, 10001)] + [""]
NOMS = ["Police %d" % i for i in range(1, 501)]


def remplirliste(boite):
    boite.delete(0, tk.END)
    for article in ARTICLES:
        boite.insert(tk.END, article)


def remplirpolices(boite):
    boite["values"] = ()
    boite["values"] = NOMS
    boite.set("Arial")


def mesurer(faire, remplir):
    debut = time.perf_counter()
    racine = tk.Tk()
    racine.geometry("700x500")
    boite = faire(racine)
    remplir(boite)
    racine.update()
    ouverture = (time.perf_counter() - debut) * 1000
    debut = time.perf_counter()
    remplir(boite)
    racine.update()
    remplissage = (time.perf_counter() - debut) * 1000
    racine.destroy()
    return ouverture, remplissage


def remplirfichiers(dossier):
    def remplir(boite):
        boite.delete(0, tk.END)
        with os.scandir(dossier) as entrees:
            noms = sorted(e.name for e in entrees if e.is_file() and fnmatch.fnmatch(e.name, "*.txt"))
        for nom in noms:
            boite.insert(tk.END, nom)
    return remplir


def liste(racine):
    boite = tk.Listbox(racine, font=("Arial", 9))
    boite.place(x=10, y=10, width=300, height=400)
    return boite


def combo(racine):
    boite = ttk.Combobox(racine, font=("Arial", 9))
    boite.place(x=10, y=10, width=300)
    return boite


essais = int(sys.argv[1]) if len(sys.argv) > 1 else 5
with tempfile.TemporaryDirectory() as dossier:
    for i in range(1, 20001):
        open(os.path.join(dossier, "fichier%05d.%s" % (i, "txt" if i % 2 else "dat")), "w").close()
    mesurer(liste, remplirliste)
    l = [mesurer(liste, remplirliste) for _ in range(essais)]
    p = [mesurer(combo, remplirpolices) for _ in range(essais)]
    d = [mesurer(liste, remplirfichiers(dossier)) for _ in range(essais)]
print(" ".join("%.2f" % min(x[k] for x in m) for m in (l, p, d) for k in (0, 1)))
