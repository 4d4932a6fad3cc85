/*
 * Builds, edits and rearranges one global table of colours in place. Each editing function calls
 * `creer` first, so any of them may be the first to touch the table. Segment numbers turn straight
 * into offsets, so they must already have gone through `bornersegment` with the same size code.
 */
#include "script/gadgets/dessin/palette.h"

#include <algorithm>
#include <cmath>

#include "common/couleurs.h"

namespace Vexo::palette
{

std::vector<int32_t> tabpalette;

void creer()
{
    if (tabpalette.empty())
        tabpalette.assign(2049, 0);
}

// Limits the operand while it is still a double, so a huge value never reaches the integer cast.
// Code 0 allows 0..127 and code 6 allows 0..1; 2.7 becomes 2 where the size code has that many
// segments.
int32_t bornersegment(int code, double segment)
{
    const double dernier = 2048 / longueursegment(code) - 1;
    return static_cast<int32_t>(std::clamp(segment, 0.0, dernier));
}

void rampe(int code, int32_t segment, int32_t couleur1, int32_t couleur2)
{
    creer();
    const int32_t l = longueursegment(code), base = segment * l;
    float canal[3], pas[3];
    for (int k = 0; k < 3; ++k) {
        canal[k] = Module1::composantecouleur(couleur1, k + 1);
        // Dividing by l rather than l - 1 is what keeps colour 2 out: 0 to 255 over 16 entries
        // steps by 15.9375 and ends at 239.0625.
        pas[k] = (float(Module1::composantecouleur(couleur2, k + 1)) - canal[k]) / float(l);
    }
    int32_t courante = couleur1;
    for (int32_t j = 0; j < l; ++j) {
        tabpalette[std::size_t(base + j)] = courante;
        int32_t v[3];
        for (int k = 0; k < 3; ++k) {
            // The running channel stays unrounded, so rounding errors do not add up along the
            // ramp.
            canal[k] += pas[k];
            v[k] = static_cast<int32_t>(std::nearbyint(canal[k]));
        }
        courante = v[0] + 256 * v[1] + 65536 * v[2];
    }
}

void eclaircir(int code, int32_t segment, bool plus, int montant)
{
    creer();
    const int32_t l = longueursegment(code);
    // Limiting each channel before repacking keeps a sum such as 240 + 20 from carrying into the
    // next channel.
    for (int32_t i = segment * l; i < segment * l + l; ++i) {
        const int32_t e = tabpalette[std::size_t(i)];
        int32_t v[3];
        for (int k = 0; k < 3; ++k)
            v[k] = std::clamp(Module1::composantecouleur(e, k + 1) + (plus ? montant : -montant), 0, 255);
        tabpalette[std::size_t(i)] = v[0] + 256 * v[1] + 65536 * v[2];
    }
}

void inverser(int32_t premier, int32_t dernier)
{
    creer();
    // The halved distance must reach 2: 10..13 gives 1 and stays, 10..14 gives 2 and is reversed.
    if (dernier < premier || (dernier - premier) / 2 < 2)
        return;
    std::reverse(tabpalette.begin() + premier, tabpalette.begin() + dernier + 1);
}

void copier(int code, int32_t source, int32_t destination)
{
    creer();
    if (source == destination)
        return;
    // Different segments of one size never overlap, as the forward copy requires.
    const int32_t l = longueursegment(code);
    std::copy_n(tabpalette.begin() + source * l, l, tabpalette.begin() + destination * l);
}

void echanger(int code, int32_t segment1, int32_t segment2)
{
    creer();
    if (segment1 == segment2)
        return;
    const int32_t l = longueursegment(code);
    std::swap_ranges(tabpalette.begin() + segment1 * l, tabpalette.begin() + segment1 * l + l,
                     tabpalette.begin() + segment2 * l);
}

} // namespace Vexo::palette
