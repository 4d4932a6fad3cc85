// The frame pictures of the four window styles: caption bands, borders,
// the caption plate, the menu bar bands and the popup menu background.
// Style 0 is opaque (its band is stretched whole); styles 1 to 3 round the
// band's top corners with the key colour, which the frame leaves out.
#include "skin/images_habillage.h"
#include "skin/images_habillage_dessin.h"

#include <array>

namespace skin::dessin
{

const Style& style(int numero)
{
    static const std::array<Style, 4> styles{{
        // 0: light grey windows under a slate caption.
        {QColor(0x7C, 0x83, 0x8C), QColor(0x74, 0x7B, 0x84), QColor(0x8E, 0x95, 0x9E),
         QColor(0x4E, 0x54, 0x5B), QColor(0x74, 0x7B, 0x84), QColor(0x63, 0x69, 0x71), QColor(), 0, 25},
        // 1: dark.
        {QColor(0x40, 0x44, 0x4B), QColor(0x2C, 0x2F, 0x34), QColor(0x55, 0x5A, 0x62),
         QColor(0x14, 0x16, 0x18), QColor(0x2C, 0x2F, 0x34), QColor(0x1E, 0x20, 0x24), QColor(), 4, 24},
        // 2: light, with a green line under the caption.
        {QColor(0xFC, 0xFC, 0xFB), QColor(0xE6, 0xE9, 0xE3), QColor(0xFF, 0xFF, 0xFF),
         QColor(0x98, 0xA0, 0x92), QColor(0xE6, 0xE9, 0xE3), QColor(0xC3, 0xC9, 0xBD),
         QColor(0x56, 0xAF, 0x06), 5, 28},
        // 3: steel blue.
        {QColor(0x3E, 0x71, 0xA8), QColor(0x2A, 0x53, 0x82), QColor(0x62, 0x8F, 0xC0),
         QColor(0x1B, 0x36, 0x56), QColor(0x2A, 0x53, 0x82), QColor(0x21, 0x42, 0x68), QColor(), 4, 23},
    }};
    return styles[std::size_t(numero & 3)];
}

QImage nouvelle(int largeur, int hauteur, const QColor& fond)
{
    QImage image(largeur, hauteur, QImage::Format_RGB32);
    image.fill(fond);
    return image;
}

QLinearGradient degradeVertical(const QRect& r, const QColor& haut, const QColor& bas)
{
    QLinearGradient g(QPointF(0, r.top()), QPointF(0, r.bottom() + 1));
    g.setColorAt(0, haut);
    g.setColorAt(1, bas);
    return g;
}

void rectangleArrondi(QPainter& p, const QRect& r, int rayon, const QColor& trait, const QBrush& fond)
{
    p.save();
    p.setRenderHint(QPainter::Antialiasing, false);
    p.setPen(Qt::NoPen);
    p.setBrush(fond);
    // Rows shortened at the corners, the outline on the shape's edge.
    for (int y = r.top(); y <= r.bottom(); ++y) {
        const int dy = std::min(y - r.top(), r.bottom() - y);
        int retrait = 0;
        if (dy < rayon) {
            const double d = rayon - dy - 0.5;
            retrait = int(std::lround(rayon - std::sqrt(std::max(0.0, rayon * rayon - d * d))));
        }
        const int x0 = r.left() + retrait, x1 = r.right() - retrait;
        p.fillRect(QRect(x0, y, x1 - x0 + 1, 1), fond);
        const bool bord = y == r.top() || y == r.bottom();
        if (bord) {
            p.fillRect(QRect(x0, y, x1 - x0 + 1, 1), trait);
            continue;
        }
        // The outline follows the curve: as wide as the step to the next row.
        const int dySuivant = std::min(y + 1 - r.top(), r.bottom() - y - 1);
        const int dyPrecedent = std::min(y - 1 - r.top(), r.bottom() - y + 1);
        auto retraitDe = [&](int d) {
            if (d >= rayon)
                return 0;
            const double e = rayon - d - 0.5;
            return int(std::lround(rayon - std::sqrt(std::max(0.0, rayon * rayon - e * e))));
        };
        const int voisin = std::min(retraitDe(dySuivant), retraitDe(dyPrecedent));
        const int epaisseur = std::max(1, retrait - voisin);
        p.fillRect(QRect(x0, y, epaisseur, 1), trait);
        p.fillRect(QRect(x1 - epaisseur + 1, y, epaisseur, 1), trait);
    }
    p.restore();
}

// Whether a pixel of a band of width l lies inside its rounded top corners.
static bool dansBande(int x, int y, int l, int rayon)
{
    if (y >= rayon)
        return true;
    const int cx = x < rayon ? rayon : (x >= l - rayon ? l - rayon : -1);
    if (cx < 0)
        return true;
    const double dx = (x < rayon ? cx - x - 0.5 : x - cx + 0.5), dy = rayon - y - 0.5;
    return dx * dx + dy * dy <= double(rayon) * rayon + 0.25;
}

QImage bandeLegende(const Style& s, int l, int h)
{
    QImage image = nouvelle(l, h, cle);
    const auto dedans = [&](int x, int y) {
        return x >= 0 && x < l && y >= 0 && dansBande(x, y, l, s.rayon);
    };
    for (int y = 0; y < h; ++y) {
        const double t = h > 1 ? double(y) / (h - 1) : 0.0;
        const QColor fond =
            QColor::fromRgbF(float(s.bandeHaut.redF() + (s.bandeBas.redF() - s.bandeHaut.redF()) * t),
                             float(s.bandeHaut.greenF() + (s.bandeBas.greenF() - s.bandeHaut.greenF()) * t),
                             float(s.bandeHaut.blueF() + (s.bandeBas.blueF() - s.bandeHaut.blueF()) * t));
        for (int x = 0; x < l; ++x) {
            if (!dedans(x, y))
                continue;
            QColor c = fond;
            const bool bord = !dedans(x - 1, y) || !dedans(x + 1, y) || !dedans(x, y - 1);
            if (bord)
                c = s.contour;
            else if (!dedans(x - 1, y - 1) || !dedans(x + 1, y - 1) || y == 1)
                c = s.reflet;
            else if (y == h - 1 && s.accent.isValid())
                c = s.accent;
            image.setPixel(x, y, c.rgb());
        }
    }
    return image;
}

// A side border: the band's edge on top, then the border; `gauche` for the left one.
static QImage bordureLaterale(const Style& s, int l, int h, bool gauche, int hauteurBas)
{
    QImage image = nouvelle(l, h, s.bordure);
    const int largeurBande = std::max(4 * l + 2 * s.rayon, 40);
    const QImage bande = bandeLegende(s, largeurBande, s.hauteurBande);
    const int dx = gauche ? 0 : largeurBande - l;
    for (int y = 0; y < h; ++y)
        for (int x = 0; x < l; ++x) {
            const int bord = gauche ? x : l - 1 - x; // 0 on the outer side
            QColor c = s.bordure;
            if (y < s.hauteurBande)
                c = QColor::fromRgb(bande.pixel(dx + x, y));
            else if (bord == 0 || y == h - 1)
                c = s.contour;
            else if (bord == l - 1 && y <= h - hauteurBas)
                c = s.interieur;
            image.setPixel(x, y, c.rgb());
        }
    return image;
}

static QImage bordureBas(const Style& s, int l, int h)
{
    QImage image = nouvelle(l, h, s.bordure);
    QPainter p(&image);
    p.fillRect(0, 0, l, 1, s.interieur);
    p.fillRect(0, h - 1, l, 1, s.contour);
    return image;
}

// The plate behind the caption text of style 1: a rounded plate on the band.
static QImage plaque(QSize t)
{
    const Style& s = style(1);
    QImage image = bandeLegende(s, t.width() + 2 * s.rayon + 2, s.hauteurBande)
                       .copy(s.rayon + 1, 1, t.width(), t.height());
    QPainter p(&image);
    p.setRenderHint(QPainter::Antialiasing);
    const QRectF r(0.5, 1.5, t.width() - 1, t.height() - 4);
    p.setPen(QColor(0x5E, 0x64, 0x6E));
    p.setBrush(degradeVertical(r.toRect(), QColor(0x4D, 0x52, 0x5B), QColor(0x3F, 0x43, 0x4A)));
    p.drawRoundedRect(r, r.height() / 2, r.height() / 2);
    return image;
}

static QImage barreMenus(QSize t, const QColor& haut, const QColor& bas, const QColor& ligneHaut,
                         const QColor& ligneBas)
{
    QImage image = nouvelle(t.width(), t.height(), bas);
    QPainter p(&image);
    p.fillRect(image.rect(), degradeVertical(image.rect(), haut, bas));
    p.fillRect(0, 0, t.width(), 1, ligneHaut);
    p.fillRect(0, t.height() - 1, t.width(), 1, ligneBas);
    return image;
}

// A frame piece of one of the four styles: its caption band, bottom border
// or side strips, whose bottom corners are as high as the bottom border.
static QImage pieceCadre(int numero, QSize t)
{
    const int l = t.width(), h = t.height();
    for (int s = 0; s < 4; ++s) {
        const ImagesCadre c = imagesCadre(s);
        if (numero == c.titre)
            return bandeLegende(style(s), l, h);
        if (numero == c.bas)
            return bordureBas(style(s), l, h);
        if (numero == c.gauche || numero == c.droite)
            return bordureLaterale(style(s), l, h, numero == c.gauche, tailleImageHabillage(c.bas).height());
    }
    return {};
}

QImage imageCadre(int numero, QSize t)
{
    if (QImage piece = pieceCadre(numero, t); !piece.isNull())
        return piece;
    const int l = t.width(), h = t.height();
    switch (numero) {
    case 85:
        return plaque(t);
    case 109:
        return barreMenus(t, QColor(0xF6, 0xF6, 0xF6), QColor(0xEC, 0xEC, 0xEC), QColor(0xFB, 0xFB, 0xFB),
                          QColor(0xD6, 0xD6, 0xD6));
    case 88:
        return barreMenus(t, QColor(0x3E, 0x42, 0x49), QColor(0x33, 0x36, 0x3C), QColor(0x4B, 0x50, 0x58),
                          QColor(0x1F, 0x21, 0x25));
    case 89: {
        QImage image = nouvelle(l, h, QColor(0xAA, 0xAA, 0xAA));
        QPainter p(&image);
        p.fillRect(image.rect(),
                   degradeVertical(image.rect(), QColor(0xB4, 0xB4, 0xB4), QColor(0xA2, 0xA2, 0xA2)));
        return image;
    }
    default:
        return {};
    }
}

} // namespace skin::dessin
