// The look-up of the arrays of two indices whose elements the passes read
// (vexo_grillespasses.h).
#include "script/interpreter/vexo_lecture.h"

#include "script/interpreter/vexo_grillespasses.h"

#include <cstring>

namespace Vexo::rapide
{

// Gets the element's place from placeelement2tete and returns it whatever follows; the later
// checks only decide whether c is filled for the next reads.
[[gnu::noinline, gnu::section("vexo.grilles_passes")]] int32_t placegrille(const uint8_t* m, int32_t nom,
                                                                           double x, double y, Tableau2& c)
{
    // Cleared first, so each early return leaves c holding no array.
    c.nom = 0;
    const int32_t place = placeelement2tete(m, nom, x, y);
    if (m[nom - 2] != genretableaunombres || m[nom] != 2)
        return place;
    int32_t donnees;
    std::memcpy(&donnees, m + nom + 8, 4);
    // Unsigned, so a place below zonetableaux wraps to a huge offset and the one comparison
    // rejects both sides.
    const uint32_t debut = static_cast<uint32_t>(donnees) - static_cast<uint32_t>(zonetableaux);
    if (debut > tailletableaux - 6)
        return place;
    int16_t b[3];
    std::memcpy(b, m + donnees, 6);
    if (b[0] < 0 || b[1] < 0 || b[2] < 0)
        return place;
    const int64_t pas = 8 * (static_cast<int64_t>(b[2]) + 1);
    const int64_t ligne = pas * (static_cast<int64_t>(b[1]) + 1);
    // End of the last element, bounds being inclusive: 3, 4, 0 give pas 8, ligne 40 and 6 + 120 +
    // 32 + 8 = 166 bytes.
    if (static_cast<int64_t>(debut) + 6 + ligne * b[0] + pas * b[1] + 8 > tailletableaux)
        return place;
    uint64_t tete;
    // Two of these eight bytes belong to the first element; the shift by 16 drops them.
    std::memcpy(&tete, m + donnees, 8);
    c = Tableau2{nom,
                 donnees,
                 tete << 16,
                 donnees + 6,
                 static_cast<int32_t>(ligne),
                 static_cast<int32_t>(pas),
                 static_cast<uint64_t>(b[0]) + 1,
                 static_cast<uint64_t>(b[1]) + 1};
    return place;
}

} // namespace Vexo::rapide
