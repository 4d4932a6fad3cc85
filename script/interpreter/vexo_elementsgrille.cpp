// Elements of text tables of two indices as the string operations run from
// the decoded form read them (vexo_elementsgrille.h).
#include "script/interpreter/vexo_lecture.h"

#include "script/interpreter/vexo_elementsgrille.h"

#include <emmintrin.h>

namespace Vexo::rapide
{

namespace
{

// The value of an element's index x as the evaluator works it out, in v;
// false when the evaluator refuses it or it cannot be worked out here. The
// shapes beyond those of indiceplain go to calculer.
[[gnu::always_inline]] inline bool valeurindice(const Forme& f, const uint8_t* m, const Expression& x,
                                                int32_t base, double& v)
{
    if (const int r = indiceplain(f, x, m, base, v); r != 0)
        return r > 0;
    if (!calculvalide(f, x, m))
        return false;
    v = calculer(f, x, base);
    return true;
}

} // namespace

// The evaluator refuses an element when the table is not a text table of
// two indices, when an index is out of its bounds once truncated or NaN,
// when the slot is outside the texts.

int32_t slotgrille(const Forme& f, const uint8_t* m, const Operande& o, int32_t base)
{
    const int32_t nom = nomelement(o);
    if (m[nom - 2] != genretableautextes || m[nom] != 2)
        return -1;
    double u, v;
    if (!valeurindice(f, m, f.expressions[o.expression.rapide], base, u) ||
        !valeurindice(f, m, f.expressions[static_cast<std::size_t>(o.adresse)], base, v))
        return -1;
    // The first slot, then the bounds of the three dimensions; trunc(u) in
    // 0 .. tete[1] is u in (-1, tete[1] + 1), which NaN and the infinities
    // are not, and the same of v and tete[2].
    int16_t tete[4];
    std::memcpy(tete, m + nom + 2, sizeof tete);
    if (tete[1] < 0 || tete[2] < 0 || !(u > -1.0 && u < static_cast<double>(tete[1]) + 1.0) ||
        !(v > -1.0 && v < static_cast<double>(tete[2]) + 1.0))
        return -1;
    const int64_t slot =
        tete[0] + (static_cast<int64_t>(u) * (tete[2] + 1) + static_cast<int64_t>(v)) * (tete[3] + 1);
    return slot > 0 && slot < nbvartextes ? static_cast<int32_t>(slot) : -1;
}

// The commonest element, both indices plain operands with a literal added
// or taken away or not (`g$[i - 1, j]`), without a call and without a
// register saved; any other element, and one that these indices refuse,
// goes to slotgrille, which works it out again (nothing read here changes
// anything). An index is in its bounds when its truncation is: the
// conversion makes NaN, the infinities and whatever lies past 2^63 either
// way the lowest whole number of 64 bits, which the comparison as unsigned
// refuses like every other below 0.
[[gnu::noinline, gnu::section("vexo.grille_rapide")]] int32_t
slotgrillerapide(const Forme& f, const uint8_t* m, const Operande& o, int32_t base)
{
    const int32_t nom = nomelement(o);
    double u, v;
    if (m[nom - 2] != genretableautextes || m[nom] != 2 ||
        indiceplain(f, f.expressions[o.expression.rapide], m, base, u) <= 0 ||
        indiceplain(f, f.expressions[static_cast<std::size_t>(o.adresse)], m, base, v) <= 0)
        return slotgrille(f, m, o, base);
    int16_t tete[4];
    std::memcpy(tete, m + nom + 2, sizeof tete);
    const int64_t a = _mm_cvttsd_si64(_mm_set_sd(u));
    const int64_t b = _mm_cvttsd_si64(_mm_set_sd(v));
    if ((tete[1] | tete[2]) < 0 || static_cast<uint64_t>(a) > static_cast<uint64_t>(tete[1]) ||
        static_cast<uint64_t>(b) > static_cast<uint64_t>(tete[2]))
        return -1;
    const int64_t slot = tete[0] + (a * (tete[2] + 1) + b) * (tete[3] + 1);
    return slot > 0 && slot < nbvartextes ? static_cast<int32_t>(slot) : -1;
}

} // namespace Vexo::rapide
