# The same work with Pillow: "pixels" reads and writes every pixel of a
# 640 x 480 picture (getpixel / putpixel), "lines" and "circles" draw 10,000
# lines and 10,000 filled circles of radius 20 on 1920 x 1080 (ImageDraw) at
# the places of the Vexo program. Prints "name seconds".
import sys
import time

from PIL import Image, ImageDraw


def couleur(i):
    c = (i * 4999) % 16777216
    return (c & 255, (c >> 8) & 255, (c >> 16) & 255)


def pixels():
    im = Image.new("RGB", (640, 480))
    debut = time.perf_counter()
    for y in range(480):
        for x in range(640):
            r, g, b = im.getpixel((x, y))
            im.putpixel((x, y), ((r + 1) & 255, g, b))
    return time.perf_counter() - debut


def lignes():
    im = Image.new("RGB", (1920, 1080), (255, 255, 255))
    d = ImageDraw.Draw(im)
    debut = time.perf_counter()
    for i in range(1, 10001):
        d.line([((i * 7919) % 1920, (i * 104729) % 1080), ((i * 1789) % 1920, (i * 823) % 1080)],
               fill=couleur(i))
    return time.perf_counter() - debut


def cercles():
    im = Image.new("RGB", (1920, 1080), (255, 255, 255))
    d = ImageDraw.Draw(im)
    debut = time.perf_counter()
    for i in range(1, 10001):
        x, y = (i * 7919) % 1920, (i * 104729) % 1080
        d.ellipse([x - 20, y - 20, x + 20, y + 20], fill=couleur(i), outline=couleur(i))
    return time.perf_counter() - debut


essais = int(sys.argv[1]) if len(sys.argv) > 1 else 3
for nom, f in (("pixels", pixels), ("lines", lignes), ("circles", cercles)):
    print(nom, "%.6f" % min(f() for _ in range(essais)))
