#!/usr/bin/env python3
# Ten labels in a 400 x 300 window, as the Vexo program of compare.sh
# places them; once the last label is painted, writes the file named by
# the argument and runs on until killed (compare.sh then reads its memory).
import sys
import tkinter as tk

fichier = sys.argv[1]
racine = tk.Tk()
racine.title("Dix")
racine.geometry("400x300")
dernier = None
for n in range(1, 11):
    l = tk.Label(racine, text="Etiquette %d" % n, font=("Arial", 9), bg="white", fg="black",
                 bd=1, relief="solid", anchor="nw")
    l.place(x=((n - 1) % 2) * 190 + 10, y=((n - 1) // 2) * 50 + 10, width=180, height=40)
    dernier = l
ecrit = {"fait": False}


def peint(_):
    if not ecrit["fait"]:
        ecrit["fait"] = True
        racine.after_idle(lambda: open(fichier, "w").close())


dernier.bind("<Expose>", peint)
racine.mainloop()
