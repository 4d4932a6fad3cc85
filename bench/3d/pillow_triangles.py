#!/usr/bin/python3
"""Draws the projected, sorted triangles that bench_3d_maillage wrote with
Pillow's ImageDraw.polygon on an 800 x 600 picture and prints
"pillow seconds", the best of the runs, drawing only.

Usage: pillow_triangles.py triangles.txt [runs]
"""
import sys
import time

from PIL import Image, ImageDraw


def main():
    runs = int(sys.argv[2]) if len(sys.argv) > 2 else 5
    triangles = []
    with open(sys.argv[1]) as f:
        for ligne in f:
            v = [int(n) for n in ligne.split()]
            triangles.append(([(v[0], v[1]), (v[2], v[3]), (v[4], v[5])], (v[6], v[7], v[8])))
    meilleur = None
    for _ in range(runs):
        debut = time.perf_counter()
        image = Image.new("RGB", (800, 600), (255, 255, 255))
        dessin = ImageDraw.Draw(image)
        for points, couleur in triangles:
            dessin.polygon(points, fill=couleur)
        duree = time.perf_counter() - debut
        meilleur = duree if meilleur is None else min(meilleur, duree)
    print(f"pillow {meilleur:.6f}")


if __name__ == "__main__":
    main()
