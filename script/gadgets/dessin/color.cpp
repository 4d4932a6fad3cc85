// COLOR: arithmetic on colour values (red in the low byte): split (A),
// compose (B), lighten or darken (C), average (D), RRGGBB text (E) and
// blend with an opacity (F). It draws nothing and keeps nothing.
#include <cmath>
#include <cstdio>

#include "common/couleurs.h"
#include "platform/text/cp1252.h"
#include "script/gadgets/cadregadget.h"
#include "script/gadgets/ciblesdessin.h"
#include "script/interpreter/vexo.h"

namespace Vexo
{

std::string couleurentexte(int32_t couleur)
{
    char chiffres[16];
    std::snprintf(chiffres, sizeof chiffres, "%X", static_cast<uint32_t>(couleur));
    std::string t = chiffres;
    if (t.size() < 6)
        t = std::string(6 - t.size(), '0') + t;
    // The last two digits, the third and fourth, then the first two: for a
    // colour, blue, green, red turned into red, green, blue.
    return t.substr(t.size() - 2) + t.substr(2, 2) + t.substr(0, 2);
}

namespace
{

using dessin::entier32;
using Module1::composantecouleur;

int32_t composer(int r, int v, int b)
{
    return r + 256 * v + 65536 * b;
}

// One number read alone, truncated, as a 32-bit colour.
bool lirecouleur(int32_t& c)
{
    lireoperande(modenombre);
    if (etatexec != 0)
        return false;
    c = entier32(std::trunc(valnum));
    return true;
}

void separer()
{
    int32_t c = 0;
    if (!lirecouleur(c))
        return;
    gadgets::rendre(
        {double(composantecouleur(c, 1)), double(composantecouleur(c, 2)), double(composantecouleur(c, 3))});
}

void composer()
{
    if (!gadgets::nombres(3))
        return;
    rendrenombre(composer(int(borner(tabargs[0], 0, 255)), int(borner(tabargs[1], 0, 255)),
                          int(borner(tabargs[2], 0, 255))));
}

void eclaircir()
{
    if (!gadgets::nombres(4))
        return;
    const bool plus = borner(tabargs[0], 0, 1) == 1;
    const int montant = int(borner(tabargs[1], 1, 255)), canal = int(borner(tabargs[2], 0, 3));
    const int32_t c = entier32(tabargs[3]);
    int composantes[3];
    for (int k = 0; k < 3; ++k) {
        composantes[k] = composantecouleur(c, k + 1);
        if (canal == 0 || canal == k + 1)
            composantes[k] = std::clamp(composantes[k] + (plus ? montant : -montant), 0, 255);
    }
    rendrenombre(composer(composantes[0], composantes[1], composantes[2]));
}

void moyenne()
{
    if (!gadgets::nombres(2))
        return;
    const int32_t c1 = entier32(tabargs[0]), c2 = entier32(tabargs[1]);
    int composantes[3];
    for (int k = 0; k < 3; ++k)
        composantes[k] = (composantecouleur(c2, k + 1) * 50 + composantecouleur(c1, k + 1) * 50) / 100;
    rendrenombre(composer(composantes[0], composantes[1], composantes[2]));
}

void entexte()
{
    int32_t c = 0;
    if (!lirecouleur(c))
        return;
    gadgets::rendrechaine(cp1252::trim(couleurentexte(c)));
}

// The bytes in memory order; the opacity weights colour 1 in single precision.
void fondre()
{
    if (!gadgets::nombres(3))
        return;
    const auto c1 = static_cast<uint32_t>(entier32(tabargs[0])),
               c2 = static_cast<uint32_t>(entier32(tabargs[1]));
    const float a = static_cast<float>(borner(tabargs[2], 0, 255) / 255.0);
    const float b = 1.0f - a;
    uint32_t r = c1 & 0xFF000000u;
    for (int octet = 0; octet < 3; ++octet) {
        const double v1 = (c1 >> (8 * octet)) & 255u, v2 = (c2 >> (8 * octet)) & 255u;
        r |= static_cast<uint32_t>(std::nearbyint(v1 * double(a) + v2 * double(b))) << (8 * octet);
    }
    rendrenombre(static_cast<int32_t>(r));
}

} // namespace

void execcolor()
{
    switch (lirelettre()) {
    case 'A':
        separer();
        break;
    case 'B':
        composer();
        break;
    case 'C':
        eclaircir();
        break;
    case 'D':
        moyenne();
        break;
    case 'E':
        entexte();
        break;
    case 'F':
        fondre();
        break;
    default:
        break;
    }
}

} // namespace Vexo
