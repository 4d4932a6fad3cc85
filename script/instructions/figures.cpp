// Quarter ellipses of DRAW G and gradients of COLORGRADIENT A.
#include "script/instructions/figures.h"

#include <cmath>
#include <vector>

#include "platform/gdi/formes.h"
#include "script/instructions/instructionssysteme.h"

namespace Vexo2
{

std::array<Fixe, 13> figurex{}, figurey{};

Fixe versfixe(double v)
{
    return static_cast<Fixe>(std::llround(v * 10000.0));
}

namespace
{
// Product of two fixed-point numbers, rounded to four decimals.
Fixe produit(Fixe a, Fixe b)
{
    return versfixe(depuisfixe(a) * depuisfixe(b));
}
} // namespace

void tracerfigure(Fixe centrex, Fixe centrey, Fixe rayonx, Fixe rayony, int32_t couleur, int16_t quadrant,
                  int16_t cible)
{
    const Fixe pas = versfixe(7.5);
    Fixe angle = versfixe((quadrant - 1) * 90.0);
    for (std::size_t i = 0; i <= 12; ++i) {
        // The angle in radians is rounded to four decimals, as each product.
        Fixe radians = versfixe(depuisfixe(angle) * std::atan(1.0) * 4.0 / 180.0);
        figurex[i] = centrex + produit(rayonx, versfixe(std::cos(depuisfixe(radians))));
        figurey[i] = centrey + produit(rayony, versfixe(std::sin(depuisfixe(radians))));
        angle += pas;
    }
    Vexo::Hote& h = Vexo::hote();
    h.remplissageplein(cible);
    for (std::size_t i = 0; i < 12; ++i)
        h.tracerligne(cible, static_cast<float>(depuisfixe(figurex[i])),
                      static_cast<float>(depuisfixe(figurey[i])),
                      static_cast<float>(depuisfixe(figurex[i + 1])),
                      static_cast<float>(depuisfixe(figurey[i + 1])), couleur);
}

void remplirdegrade(const gdi::Dc& dc, int32_t gauche, int32_t largeur, int32_t haut, int32_t hauteur,
                    int32_t couleurloin, int32_t couleurpres, int32_t direction)
{
    auto sommet = [](int x, int y, int32_t c) {
        gdi::TRIVERTEX v;
        v.x = x, v.y = y;
        v.Red = static_cast<uint16_t>((c & 0xFF) << 8);
        v.Green = static_cast<uint16_t>(((c >> 8) & 0xFF) << 8);
        v.Blue = static_cast<uint16_t>(((c >> 16) & 0xFF) << 8);
        v.Alpha = 0;
        return v;
    };
    std::vector<gdi::TRIVERTEX> sommets = {sommet(gauche, haut, couleurpres),
                                           sommet(gauche + largeur, haut + hauteur, couleurloin)};
    gdi::GradientFill(dc, sommets, {gdi::GRADIENT_RECT{0, 1}}, direction);
}

} // namespace Vexo2
