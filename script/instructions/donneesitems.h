// The reads of DATACOLLECT's items where they stand, shared by the decoded
// roads of donneeslitterales.cpp and donneesjointes.cpp, which alone
// include it: every one inlined where it is called and private to the file
// that includes it, so that each file's routines are compiled as they were
// with copies of their own (in a named namespace they were not: the
// compiler laid the routines' blocks otherwise).
#pragma once

#include <cstdint>
#include <cstring>
#include <emmintrin.h>

#include "script/compiler/stockscripts.h"
#include "script/compiler/variables.h"
#include "script/instructions/data.h"
#include "script/instructions/donneeschoix.h"
#include "script/interpreter/vexo.h"
#include "script/interpreter/vexo_forme.h"

namespace Vexo
{
namespace
{

// The tag of a DATA item.
inline constexpr uint8_t tagitem = 0xFA;

// Pointer n's statement, as data.cpp finds it: placed, its script there.
[[gnu::always_inline]] inline bool pointeurplace(std::size_t n)
{
    const int slot = slotsdata[n];
    return departsdata[n] != 0 && slot >= 0 && slot < nbentreesscripts &&
           mot16(repscripts + slot * EntreeScript::taille) != 0;
}

// The next item after the one whose tag is at p: the DATA's first one at
// the end of its statement.
[[gnu::always_inline]] inline int32_t suivant(const uint8_t* m, uint64_t taille, int32_t p, int32_t depart)
{
    const uint8_t suite = static_cast<uint64_t>(static_cast<uint32_t>(p)) < taille ? m[p] : 0;
    return suite == tagitem ? p : finenonce(suite) ? depart : p;
}

// An item at q of the memory, where a number literal would fit whole.
[[gnu::always_inline]] inline bool itemla(const uint8_t* m, uint64_t taille, int32_t q)
{
    return static_cast<uint64_t>(static_cast<uint32_t>(q)) + 13 <= taille && m[q] == tagitem;
}

// The bytes that begin a statement (finenonce), after which the pointer
// goes back to its start: 0, tagcommentaire, and of tagaffectation and the
// bytes above it those of the bits of 0x1901 (tagaffectation,
// tagindentation, tagentete, tagcommande). (Masks, not tables: a table
// would move the read-only data after it.)
[[gnu::always_inline]] inline bool debutenonce(uint8_t b)
{
    static_assert(tagaffectation == 0xF3 && tagindentation == 0xFB && tagentete == 0xFE &&
                  tagcommande == 0xFF && tagcommentaire == 0xAB);
    return b == 0 || b == tagcommentaire || (b >= tagaffectation && ((0x1901u >> (b - tagaffectation)) & 1u));
}
// The kinds of named variables that lireunnombre reads into as numbers:
// any but the texts (6, 8, 9) and the arrays of numbers (5).
[[gnu::always_inline]] inline bool genreplace(uint8_t g)
{
    static_assert(genretableaunombres == 5 && genretableautextes == 8 && genretexte == 9);
    return g >= 32 || ((0x360u >> g) & 1u) == 0;
}

// lireunnombre with its checks folded: a pointer of -1 .. 65 (not
// included) read as its whole part, as every other road reads it, and the
// item's successor and the destination's kind found by a table. `lettre`
// 'A' or 'B', or 0 for the statement's own letter.
template <uint8_t lettre> [[gnu::always_inline]] inline bool lireunplat(const Enonce& e, const Operande* op)
{
    const Operande& d = op[1];
    const auto n = static_cast<uint64_t>(_mm_cvttsd_si64(_mm_set_sd(op[0].valeur)));
    if (op[0].tag != tagnombre || n > 64)
        return false;
    const uint8_t* m = memoire.data();
    if (d.tag == taglocale ? d.n >= 10 : d.tag != tagvariable || !genreplace(m[d.adresse - 2]))
        return false;
    if (!pointeurplace(n))
        return false;
    const auto taille = static_cast<uint64_t>(memoire.size());
    const int32_t depart = departsdata[n];
    const int32_t q = (lettre == 0 ? e.lettre : lettre) == 'B' ? depart : courantsdata[n];
    if (!itemla(m, taille, q) || m[q + 3] != tagnombre)
        return false;
    ++evenementsexternes;
    const auto p = static_cast<uint32_t>(q + 12);
    // (the next item, the common case, tested first)
    const uint8_t b = p < taille ? m[p] : 0;
    courantsdata[n] = b != tagitem && debutenonce(b) ? depart : static_cast<int32_t>(p);
    double v;
    std::memcpy(&v, m + q + 4, 8);
    // (the destination read once: the writes below could change it)
    const bool locale = d.tag == taglocale;
    const int32_t place = locale ? baselocales + d.adresse : d.adresse;
    uint8_t* w = memoire.data();
    if (!locale)
        w[place - 1] = tagnombre;
    std::memcpy(w + place, &v, 8);
    ptrinstr = e.suivant;
    adrdest = place;
    apresnombreplat(v);
    return true;
}

} // namespace
} // namespace Vexo
