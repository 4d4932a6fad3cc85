// Button strips: the caption buttons (three cells: normal, hover,
// pressed) and the combo drop-down buttons (four cells: plain, normal,
// hot, disabled).
#include "skin/images_habillage_dessin.h"

#include <QPainterPath>
#include <array>

namespace skin::dessin
{

namespace
{

struct Teintes {
    QColor haut, bas, trait, signe;
};

// The sign of a caption button, in a square box.
void signe(QPainter& p, const QRectF& boite, int bouton, const QColor& c)
{
    p.save();
    p.setRenderHint(QPainter::Antialiasing, false);
    const double m = std::floor(boite.width() * 0.25) + (bouton == 0 ? 1 : 0);
    const QRectF r = boite.adjusted(m, m, -m, -m);
    QPen pen(c, 1.0);
    pen.setCapStyle(Qt::FlatCap);
    p.setPen(pen);
    p.setBrush(Qt::NoBrush);
    const QRect ri = r.toRect().adjusted(0, 0, -1, -1);
    switch (bouton) {
    case 0: {
        // Two crisp diagonals, two pixels thick.
        const int cote = std::min(ri.width(), ri.height());
        for (int i = 0; i <= cote; ++i) {
            const int largeur = i < cote ? 2 : 1;
            p.fillRect(QRect(ri.left() + i, ri.top() + i, largeur, 1), c);
            p.fillRect(QRect(ri.left() + cote - i - largeur + 1, ri.top() + i, largeur, 1), c);
        }
        break;
    }
    case 1:
        p.drawRect(ri);
        p.drawLine(ri.left(), ri.top() + 1, ri.right(), ri.top() + 1);
        break;
    case 2: {
        const int d = std::max(2, ri.width() / 3);
        const QRect avant = ri.adjusted(0, d, -d, 0);
        p.drawRect(avant);
        if (avant.height() >= 5)
            p.drawLine(avant.left(), avant.top() + 1, avant.right(), avant.top() + 1);
        p.drawLine(ri.left() + d, ri.top(), ri.right(), ri.top());
        p.drawLine(ri.right(), ri.top(), ri.right(), ri.bottom() - d);
        p.drawLine(ri.left() + d, ri.top(), ri.left() + d, avant.top() - 1);
        p.drawLine(avant.right() + 1, ri.bottom() - d, ri.right(), ri.bottom() - d);
        break;
    }
    case 3:
        p.fillRect(QRect(ri.left(), ri.bottom() - 1, ri.width() + 1, 2), c);
        break;
    default:
        break;
    }
    p.restore();
}

// A strip of three caption-button cells. With `cleAutour` the face is a
// rounded square on the key colour; otherwise the cell is opaque on `fond`.
QImage boutonsLegende(QSize taille, const QColor& fond, bool cleAutour, int marge, int rayon,
                      const std::array<Teintes, 3>& etats, int bouton)
{
    const int lc = taille.width() / 3, hc = taille.height();
    QImage image = nouvelle(taille.width(), hc, cleAutour ? cle : fond);
    QPainter p(&image);
    const int cote = std::min(lc, hc) - 2 * marge;
    for (int etat = 0; etat < 3; ++etat) {
        const QRect face(etat * lc + (lc - cote) / 2, (hc - cote) / 2, cote, cote);
        Teintes t = etats[std::size_t(etat)];
        if (bouton == 0 && etat > 0) {
            // Closing is marked red under the pointer.
            t = etat == 1 ? Teintes{QColor(0xE8, 0x5A, 0x4F), QColor(0xD0, 0x43, 0x39),
                                    QColor(0xA8, 0x2E, 0x25), Qt::white}
                          : Teintes{QColor(0xB8, 0x3A, 0x30), QColor(0xA3, 0x30, 0x27),
                                    QColor(0x7E, 0x22, 0x1B), Qt::white};
        }
        rectangleArrondi(p, face, rayon, t.trait, degradeVertical(face, t.haut, t.bas));
        if (bouton >= 0)
            signe(p, QRectF(face), bouton, t.signe);
    }
    return image;
}

// The downward arrow of a combo button: a filled triangle of whole pixels,
// rows shrinking by one pixel on each side, centred in the cell left of
// `cellule`'s separator column (so that it is exactly centred on a button
// one pixel wider, the width the combo skin gives it).
void fleche(QPainter& p, const QRect& cellule, const QColor& c)
{
    const int interieur = cellule.width() - 1;
    const int base = 2 * (interieur / 4) + 1, rangs = (base + 1) / 2;
    const int x0 = cellule.left() + 1 + (interieur - base + 1) / 2;
    const int y0 = cellule.top() + (cellule.height() - rangs + 1) / 2;
    for (int r = 0; r < rangs; ++r)
        p.fillRect(QRect(x0 + r, y0 + r, base - 2 * r, 1), c);
}

// A combo strip: cell 0 plain, 1 normal, 2 hot (darker), 3 dimmed; a
// separating line on the left edge of each cell.
QImage boutonsCombo(QSize taille, const std::array<Teintes, 4>& etats)
{
    const int lc = taille.width() / 4, hc = taille.height();
    QImage image = nouvelle(taille.width(), hc, etats[0].bas);
    QPainter p(&image);
    for (int i = 0; i < 4; ++i) {
        const Teintes& t = etats[std::size_t(i)];
        const QRect cellule(i * lc, 0, lc, hc);
        p.fillRect(cellule, degradeVertical(cellule, t.haut, t.bas));
        p.fillRect(QRect(cellule.left(), 0, 1, hc), t.trait);
        if (i > 0)
            fleche(p, cellule, t.signe);
    }
    return image;
}

} // namespace

QImage imageBoutons(int numero, QSize t, int bouton)
{
    switch (numero) {
    case 87: // style 0: opaque on the flat slate band
        return boutonsLegende(
            t, style(0).bandeHaut, false, 1, 2,
            {{{QColor(0x8A, 0x91, 0x9A), QColor(0x80, 0x87, 0x90), QColor(0x62, 0x68, 0x70), Qt::white},
              {QColor(0xA3, 0xAA, 0xB3), QColor(0x96, 0x9D, 0xA6), QColor(0x68, 0x6E, 0x76), Qt::white},
              {QColor(0x5C, 0x62, 0x6A), QColor(0x66, 0x6C, 0x74), QColor(0x48, 0x4D, 0x54), Qt::white}}},
            bouton);
    case 86: // style 1
        return boutonsLegende(
            t, cle, true, 2, 3,
            {{{QColor(0x4E, 0x53, 0x5C), QColor(0x42, 0x46, 0x4E), QColor(0x5E, 0x64, 0x6E),
               QColor(0xE6, 0xE6, 0xE6)},
              {QColor(0x63, 0x69, 0x73), QColor(0x55, 0x5A, 0x63), QColor(0x7A, 0x80, 0x8A), Qt::white},
              {QColor(0x25, 0x28, 0x2C), QColor(0x2E, 0x31, 0x36), QColor(0x14, 0x16, 0x18), Qt::white}}},
            bouton);
    case 108: // styles 2 and 3
        return boutonsLegende(t, cle, true, 2, 3,
                              {{{QColor(0xFA, 0xFA, 0xFA), QColor(0xE9, 0xEB, 0xE8), QColor(0x8F, 0x97, 0x8A),
                                 QColor(0x45, 0x48, 0x4C)},
                                {QColor(0xFF, 0xFF, 0xFF), QColor(0xF4, 0xF6, 0xF2), QColor(0x6A, 0x72, 0x66),
                                 QColor(0x1A, 0x1C, 0x1E)},
                                {QColor(0xD2, 0xD6, 0xCF), QColor(0xDE, 0xE1, 0xDB), QColor(0x5A, 0x61, 0x56),
                                 QColor(0x10, 0x10, 0x10)}}},
                              bouton);
    case 116: // the dialogs' neutral grey (and style 3)
        return boutonsCombo(
            t, {{{QColor(0xF1, 0xF1, 0xF1), QColor(0xF1, 0xF1, 0xF1), QColor(0xD4, 0xD4, 0xD4), QColor()},
                 {QColor(0xF8, 0xF8, 0xF8), QColor(0xE4, 0xE4, 0xE4), QColor(0xC6, 0xC6, 0xC6),
                  QColor(0x4A, 0x4A, 0x4A)},
                 {QColor(0xE2, 0xE2, 0xE2), QColor(0xCC, 0xCC, 0xCC), QColor(0xA4, 0xA4, 0xA4),
                  QColor(0x1C, 0x1C, 0x1C)},
                 {QColor(0xF5, 0xF5, 0xF5), QColor(0xF5, 0xF5, 0xF5), QColor(0xE2, 0xE2, 0xE2),
                  QColor(0xBE, 0xBE, 0xBE)}}});
    case 117: // style 0: slate
        return boutonsCombo(
            t, {{{QColor(0xB8, 0xBD, 0xC3), QColor(0xB8, 0xBD, 0xC3), QColor(0xA0, 0xA6, 0xAD), QColor()},
                 {QColor(0x90, 0x97, 0xA0), QColor(0x78, 0x7F, 0x88), QColor(0x68, 0x6E, 0x76), Qt::white},
                 {QColor(0x6C, 0x73, 0x7B), QColor(0x5A, 0x60, 0x68), QColor(0x4C, 0x52, 0x59), Qt::white},
                 {QColor(0xD6, 0xD9, 0xDC), QColor(0xD6, 0xD9, 0xDC), QColor(0xC4, 0xC8, 0xCC),
                  QColor(0xF4, 0xF4, 0xF4)}}});
    case 115: // style 1: dark
        return boutonsCombo(
            t, {{{QColor(0x5A, 0x5F, 0x67), QColor(0x5A, 0x5F, 0x67), QColor(0x44, 0x48, 0x4F), QColor()},
                 {QColor(0x4C, 0x51, 0x59), QColor(0x38, 0x3C, 0x42), QColor(0x2A, 0x2D, 0x32),
                  QColor(0xF0, 0xF0, 0xF0)},
                 {QColor(0x30, 0x33, 0x39), QColor(0x22, 0x24, 0x28), QColor(0x17, 0x19, 0x1B), Qt::white},
                 {QColor(0x9C, 0x9F, 0xA4), QColor(0x9C, 0x9F, 0xA4), QColor(0x88, 0x8B, 0x90),
                  QColor(0xC8, 0xC8, 0xC8)}}});
    case 114: // style 2: green
        return boutonsCombo(
            t, {{{QColor(0xB6, 0xD9, 0x96), QColor(0xB6, 0xD9, 0x96), QColor(0x9C, 0xC5, 0x78), QColor()},
                 {QColor(0x7E, 0xC6, 0x3D), QColor(0x5C, 0xAE, 0x14), QColor(0x4B, 0x91, 0x0C), Qt::white},
                 {QColor(0x52, 0x9C, 0x0C), QColor(0x3F, 0x7E, 0x06), QColor(0x33, 0x67, 0x04), Qt::white},
                 {QColor(0xDC, 0xE8, 0xD0), QColor(0xDC, 0xE8, 0xD0), QColor(0xC8, 0xD6, 0xBA),
                  QColor(0xF6, 0xF8, 0xF4)}}});
    default:
        return {};
    }
}

} // namespace skin::dessin
