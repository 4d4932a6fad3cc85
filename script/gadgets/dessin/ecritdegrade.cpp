// Relief and shadow texts (WRITETEXT F): shifted copies of one text in a
// colour ramp, the last one optionally filled with a tiled texture.
#include <cmath>

#include "common/couleurs.h"
#include "platform/gdi/bitmap.h"
#include "script/gadgets/ciblesdessin.h"

namespace Vexo::ecriture
{

namespace
{

// Every pixel of the colour takes the texture's pixel at the same place,
// the texture repeated from the top-left corner.
void texturer(const dessin::Cible& cible, gdi::Couleur couleur, const dessin::Cible& motif)
{
    // The bitmap and the texture must both exist. Without a pattern target the image stays null
    // and the text keeps its last colour.
    gdi::Bitmap b = cible.dc().bitmap();
    const QImage texture = motif ? motif.surface()->image() : QImage();
    if (!b.valide() || texture.isNull())
        return;
    QImage& image = b.image();
    const uint32_t cherche = gdi::versPixel(couleur);
    for (int y = 0; y < image.height(); ++y) {
        auto* ligne = reinterpret_cast<uint32_t*>(image.scanLine(y));
        const auto* source = reinterpret_cast<const uint32_t*>(texture.constScanLine(y % texture.height()));
        // Forcing the top byte makes the match depend on the three colour channels only. Pixels
        // that already had this colour before the text was printed are textured too.
        for (int x = 0; x < image.width(); ++x)
            if ((ligne[x] | 0xFF000000u) == cherche)
                ligne[x] = source[x % texture.width()];
    }
    cible.rafraichir();
}

} // namespace

void ecritdegrade(const dessin::Cible& cible, float copies, int32_t couleur1, int32_t couleur2, float pasx,
                  float pasy, const std::string& texte, int32_t x, int32_t y, bool texture,
                  const dessin::Cible& motif)
{
    if (!cible)
        return;
    forms::DrawSurface& s = *cible.surface();
    // The steps come in tenths: 15 moves each copy by 1.5.
    pasx /= 10;
    pasy /= 10;
    double rx = x, ry = y;
    // The pair 0, 0 asks for centring on the target; one zero alone is an ordinary position.
    if (x == 0 && y == 0) {
        rx = std::nearbyint(cible.largeurpixels() / 2.0 - s.textWidth(texte) / 2.0);
        ry = std::nearbyint(cible.hauteurpixels() / 2.0 - s.textHeight(texte) / 2.0);
    }
    // Starting half the total shift back centres the series on the position: 10 copies with a step
    // of 2 around 100 run from 90 to 108.
    const double x0 = std::nearbyint(rx - double(pasx) * copies / 2),
                 y0 = std::nearbyint(ry - double(pasy) * copies / 2);
    std::array<float, 3> canal{}, pas{};
    for (int k = 0; k < 3; ++k) {
        canal[std::size_t(k)] = Module1::composantecouleur(couleur1, k + 1);
        pas[std::size_t(k)] = (Module1::composantecouleur(couleur2, k + 1) - canal[std::size_t(k)]) / copies;
    }
    gdi::Couleur derniere = 0;
    const int n = int(std::nearbyint(copies));
    for (int k = 0; k < n; ++k) {
        s.setCurrentX(float(x0 + k * double(pasx)));
        s.setCurrentY(float(y0 + k * double(pasy)));
        std::array<int, 3> v{};
        for (std::size_t c = 0; c < 3; ++c) {
            // The step is added before printing, so a channel going from 0 to 200 in 4 copies
            // prints 50, 100, 150, 200: the second colour is reached, the first is not shown.
            canal[c] += pas[c];
            if (std::floor(canal[c]) < 0)
                canal[c] = 0;
            v[c] = std::min(255, int(std::floor(canal[c])));
        }
        derniere = gdi::RGB(v[0], v[1], v[2]);
        cible.fixerencre(derniere);
        s.print(texte);
    }
    // The last copy lies on top of the others, and its colour is what the texture pass searches
    // for.
    if (texture && n > 0)
        texturer(cible, derniere, motif);
}

} // namespace Vexo::ecriture
