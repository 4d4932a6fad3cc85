#!/usr/bin/env python3
# The same window in Tk: a 900 x 700 window with an inner area, 127 labels
# in it and 127 on the window, placed as the Vexo program places them; the
# time from creating the window to the first paint of its labels. As the
# run-time window opens in a running program, the Tk interpreter is made
# once, beforehand. Prints the best of the runs in milliseconds.
import sys
import time
import tkinter as tk


application = tk.Tk()
application.withdraw()


def mesurer():
    debut = time.perf_counter()
    racine = tk.Toplevel(application)
    racine.geometry("900x700")
    feuille = tk.Frame(racine, width=900, height=700)
    feuille.place(x=0, y=0)
    vu = {"peint": False}
    dernier = None
    for n in range(1, 128):
        c, r = n % 8, n // 8
        for parent, texte in ((feuille, "Feuille"), (racine, "Fenetre")):
            l = tk.Label(parent, text=texte, font=("Arial", 9), bg="white", fg="black",
                         bd=1, relief="solid", anchor="nw")
            l.place(x=c * 110 + 5, y=r * 40 + 5, width=100, height=30)
            dernier = l
    dernier.bind("<Expose>", lambda e: vu.update(peint=True))
    while not vu["peint"] and time.perf_counter() - debut < 10:
        racine.update()
    racine.update_idletasks()
    ms = (time.perf_counter() - debut) * 1000
    racine.destroy()
    return ms


essais = int(sys.argv[1]) if len(sys.argv) > 1 else 5
mesurer()
print("%.2f" % min(mesurer() for _ in range(essais)))
