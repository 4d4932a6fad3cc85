"""Pillow doing the work of the sprite benchmark: 255 sprites of 64 x 64
pasted with their masks on a 1920 x 1080 picture (one frame), and 1000
256 x 256 pictures pasted with a transparent colour (white) as a mask.
Prints "frame_ms copies_ms", the best of the runs.

    python3 pillow_sprites.py folder [runs]
"""
import sys
import time

from PIL import Image, ImageChops

dossier = sys.argv[1]
essais = int(sys.argv[2]) if len(sys.argv) > 2 else 5


def masque(image):
    """Opaque where the pixel is not white."""
    blanc = Image.new("RGB", image.size, (255, 255, 255))
    return ImageChops.difference(image, blanc).convert("L").point(lambda v: 255 if v else 0)


balle = Image.open(dossier + "/balle.bmp").convert("RGB")
masque_balle = masque(balle)
carre = Image.open(dossier + "/carre.bmp").convert("RGB")
scene = Image.new("RGB", (1920, 1080), (237, 237, 237))
places = [(10 + 120 * c, 10 + 62 * r) for r in range(17) for c in range(15)]

meilleur_image = meilleur_copies = 1e9
for _ in range(essais):
    debut = time.perf_counter()
    for place in places:
        scene.paste(balle, place, masque_balle)
    meilleur_image = min(meilleur_image, (time.perf_counter() - debut) * 1000)
    surface = Image.new("RGB", (800, 600), (237, 237, 237))
    debut = time.perf_counter()
    for _ in range(1000):
        surface.paste(carre, (10, 10), masque(carre))
    meilleur_copies = min(meilleur_copies, (time.perf_counter() - debut) * 1000)
print(f"{meilleur_image:.3f} {meilleur_copies:.2f}")
