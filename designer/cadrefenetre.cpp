#include "designer/cadrefenetre.h"

#include "skin/images_habillage.h"

namespace designer
{

namespace
{

// The skin's pictures of frame 1..4 (skin style 0..3): left strip, right
// strip, title band, bottom band; zeros for any other frame.
std::array<int, 4> imagescadre(int cadre)
{
    const skin::ImagesCadre c = skin::imagesCadre(cadre - 1);
    return {c.gauche, c.droite, c.titre, c.bas};
}

} // namespace

std::vector<PieceCadre> piecescadre(int cadre, int W, int H)
{
    const std::array<int, 4> n = imagescadre(cadre);
    if (n[0] == 0)
        return {};
    const QSize gauche = skin::tailleImageHabillage(n[0]), droite = skin::tailleImageHabillage(n[1]);
    const QSize titre = skin::tailleImageHabillage(n[2]), bas = skin::tailleImageHabillage(n[3]);
    const int Lw = gauche.width(), Lh = gauche.height(), Rw = droite.width(), Rh = droite.height();
    const int Cw = titre.width(), Th = titre.height(), Dw = bas.width(), Bh = bas.height();

    std::vector<PieceCadre> p;
    auto ajouter = [&p](int image, QRect source, QRect destination) {
        if (source.width() > 0 && source.height() > 0 && destination.width() > 0 && destination.height() > 0)
            p.push_back({image, source, destination});
    };
    // The title band: whole and stretched, or a head at its own size and a
    // 40-column slice stretched over the rest.
    if (cadre == 1 || cadre == 3) {
        ajouter(n[2], {0, 0, Cw, Th}, {Lw, 0, W - Lw - Rw, Th});
    } else {
        ajouter(n[2], {0, 0, 180, Th}, {Lw, 0, 180, Th});
        ajouter(n[2], {Cw - 50, 0, 40, Th}, {Lw + 180, 0, W - Lw - Rw - 180, Th});
    }
    ajouter(n[3], {0, 0, Dw, Bh}, {Lw, H - Bh, W - Lw - Rw, Bh});
    // The strips: top corner, bottom corner, then the edge between them.
    ajouter(n[0], {0, 0, Lw, Th}, {0, 0, Lw, Th});
    ajouter(n[0], {0, Lh - Bh, Lw, Bh}, {0, H - Bh, Lw, Bh});
    ajouter(n[0], {0, Th, Lw, Lh - Th - Bh}, {0, Th, Lw, H - Th - Bh});
    ajouter(n[1], {0, 0, Rw, Th}, {W - Rw, 0, Rw, Th});
    ajouter(n[1], {0, Rh - Bh, Rw, Bh}, {W - Rw, H - Bh, Rw, Bh});
    ajouter(n[1], {0, Th, Rw, Rh - Th - Bh}, {W - Rw, Th, Rw, H - Th - Bh});
    return p;
}

void dessinercadre(QImage& cible, int cadre, int largeur, int hauteur)
{
    const std::array<int, 4> n = imagescadre(cadre);
    if (n[0] == 0 || cible.isNull())
        return;
    if (cible.format() != QImage::Format_RGB32 && cible.format() != QImage::Format_ARGB32)
        cible = cible.convertToFormat(QImage::Format_RGB32);
    std::array<QImage, 4> images;
    for (std::size_t i = 0; i < 4; ++i)
        images[i] = skin::imageHabillage(n[i]).convertToFormat(QImage::Format_RGB32);
    if (images[0].isNull())
        return;
    const QRgb cle = images[0].pixel(0, 0) & 0xFFFFFF;
    for (const PieceCadre& piece : piecescadre(cadre, largeur, hauteur)) {
        const QImage* source = nullptr;
        for (std::size_t i = 0; i < 4; ++i)
            if (n[i] == piece.image)
                source = &images[i];
        if (!source || source->isNull())
            continue;
        const QRect& s = piece.source;
        const QRect& d = piece.destination;
        for (int y = 0; y < d.height(); ++y) {
            const int yd = d.y() + y, ys = s.y() + int(int64_t(y) * s.height() / d.height());
            if (yd < 0 || yd >= cible.height() || ys < 0 || ys >= source->height())
                continue;
            const auto* ligne = reinterpret_cast<const QRgb*>(source->constScanLine(ys));
            auto* sortie = reinterpret_cast<QRgb*>(cible.scanLine(yd));
            for (int x = 0; x < d.width(); ++x) {
                const int xd = d.x() + x, xs = s.x() + int(int64_t(x) * s.width() / d.width());
                if (xd < 0 || xd >= cible.width() || xs < 0 || xs >= source->width())
                    continue;
                const QRgb c = ligne[xs];
                if ((c & 0xFFFFFF) != cle)
                    sortie[xd] = c | 0xFF000000;
            }
        }
    }
}

} // namespace designer
