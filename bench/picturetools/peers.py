"""The peers of the picture tools benchmark: Pillow pasting a 64 x 64
picture 10,000 times onto 640 x 480 with white as a mask (the mask made
for each copy, as the transparent copy reads its key each time, and made
once), and ReportLab writing 50 pages, each the same text twelve times
wrapped to 450 points in 10-point type. Prints "copies_ms
copies_mask_once_ms pdf_ms", the best of the runs.

    python3 peers.py folder [runs]
"""
import sys
import time

from PIL import Image, ImageChops
from reportlab.lib.pagesizes import A4
from reportlab.lib.utils import simpleSplit
from reportlab.pdfgen import canvas

dossier = sys.argv[1]
essais = int(sys.argv[2]) if len(sys.argv) > 2 else 5

balle = Image.open(dossier + "/balle.bmp").convert("RGB")
blanc = Image.new("RGB", balle.size, (255, 255, 255))
with open(dossier + "/texte.txt", encoding="cp1252") as f:
    texte = f.read()

meilleur_copies = meilleur_une = meilleur_pdf = 1e9
for _ in range(essais):
    surface = Image.new("RGB", (640, 480), (255, 255, 255))
    debut = time.perf_counter()
    for _ in range(20):
        for x in range(500):
            # The mask is made per copy, as the transparent copy reads its key each time.
            masque = ImageChops.difference(balle, blanc).convert("L").point(lambda v: 255 if v else 0)
            surface.paste(balle, (x, 100), masque)
    meilleur_copies = min(meilleur_copies, (time.perf_counter() - debut) * 1000)

    surface = Image.new("RGB", (640, 480), (255, 255, 255))
    debut = time.perf_counter()
    masque = ImageChops.difference(balle, blanc).convert("L").point(lambda v: 255 if v else 0)
    for _ in range(20):
        for x in range(500):
            surface.paste(balle, (x, 100), masque)
    meilleur_une = min(meilleur_une, (time.perf_counter() - debut) * 1000)

    debut = time.perf_counter()
    c = canvas.Canvas(dossier + "/peer.pdf", pagesize=A4)
    for _ in range(50):
        c.setFont("Helvetica", 10)
        y = A4[1] - 40
        for _ in range(12):
            for ligne in simpleSplit(texte, "Helvetica", 10, 450):
                c.drawString(40, y, ligne)
                y -= 11.5
        c.showPage()
    c.save()
    meilleur_pdf = min(meilleur_pdf, (time.perf_counter() - debut) * 1000)
print(f"{meilleur_copies:.2f} {meilleur_une:.2f} {meilleur_pdf:.2f}")
