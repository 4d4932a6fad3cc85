// The numbers of an IF that compare an element with a literal, as the
// passes test them (Mouvement::testelement, testelement2): what each move's
// saut says, and the head of an array of two indices held while the passes
// run. (Made when decoding by vexo_controleselements.cpp.)
#pragma once

#include "script/interpreter/vexo_lecture.h"

#include <cstdint>
#include <cstring>
#include <vector>

// Hidden symbols, as the passes' own.
#pragma GCC visibility push(hidden)
namespace Vexo
{

struct MouvementCorps;

namespace rapide
{

// The section of the routines that the passes call for those tests, after
// all the interpreter's code (cmake/interprete.ld): they move none of its
// routines.
#define VEXO_PASSES_DEUX "vexo.passes_deux"

// The bit of Enonce::court of an ENDLOOP whose loop the passes run set when
// its moves hold such tests (sansmodes, vexo_passeselements.cpp):
// passescorps runs it by the passes that make them (vexo_controleselements.cpp).
inline constexpr uint8_t testsdeux = 0x40;

// What a test's saut holds. Its low four bits: which results of the
// comparison of e with k hold, by the rank (k >= e) + 2 (e >= k): 0 when
// one of them is NaN, 1 for e < k, 2 for e > k, 3 for e = k.
inline constexpr uint16_t testvrais = 0xf;
// The test of the IF's numbers so far: the first one (tenu = the result),
// else one after it (tenu joined to the result as `tous` says). (The only
// number of an IF is taken as a first one: the IF's last move tests it
// again.)
inline constexpr uint16_t testpremier = 1u << 5;
// The last number: its element's index into jointes[etape][3] (what the
// passes' stop finds the element from, laisserappel) as it is read.
inline constexpr uint16_t testindice = 1u << 8;
// Where the result goes among jointes[etape] (two bits): a number before
// the last one into its rank, the last one into 2, which no stop reads.
inline constexpr int testrang = 9;
// The index a local (else a named variable).
inline constexpr uint16_t testlocale = 1u << 11;

// The result of comparing e with k, as the comparison moves give it, by
// the bits of saut.
[[gnu::always_inline]] inline bool testvrai(double e, double k, uint16_t saut)
{
    const unsigned rang = static_cast<unsigned>(k >= e) | static_cast<unsigned>(e >= k) << 1;
    return ((saut >> rang) & 1u) != 0;
}

// The head of an array of two indices as TABLE makes it, held while the
// passes run: its name, its data's place and its bounds (the six bytes of
// its head) as they were when it was read, so that a write into them (from
// an element of another array whose bounds were damaged) is seen; element
// (i, j) at premier + ligne i + pas j for i <= b0 and j <= b1, all of them
// inside the arrays' zone. (Nothing the passes run makes or frees arrays,
// nor writes into an array's name, whose kind no number has.) nom 0: none
// held.
struct Tableau2 {
    int32_t nom = 0;
    int32_t donnees = 0;
    uint64_t tete = 0; // (its six bytes)
    int32_t premier = 0;
    int32_t ligne = 0;
    int32_t pas = 0;
    uint64_t b0 = 0;
    uint64_t b1 = 0;
};
// Those of the IF tests, one for each rank of the numbers before the last
// (testrang).
struct Tableaux2 {
    Tableau2 t[2];
};

// placeelement2tete of the array named at nom, the array then held in t
// when it can be (vexo_controleselements.cpp).
int32_t placetenue2lente(const uint8_t* m, int32_t nom, double x, double y, Tableau2& t);

// The place of element (x, y) of the array named at nom, as
// placeelement2tete finds it, from the head held in t while it is that
// array's and its bounds have not changed.
[[gnu::always_inline]] inline int32_t placetenue2(const uint8_t* m, int32_t nom, double x, double y,
                                                  Tableau2& t)
{
    uint64_t tete;
    std::memcpy(&tete, m + t.donnees, 8);
    if (nom != t.nom || ((tete ^ t.tete) << 16) != 0) [[unlikely]]
        return placetenue2lente(m, nom, x, y, t);
    const uint64_t i = static_cast<uint64_t>(_mm_cvttsd_si64(_mm_set_sd(x)));
    const uint64_t j = static_cast<uint64_t>(_mm_cvttsd_si64(_mm_set_sd(y)));
    if (i > t.b0 || j > t.b1)
        return 0;
    return t.premier + t.ligne * static_cast<int32_t>(i) + t.pas * static_cast<int32_t>(j);
}

} // namespace rapide

// The moves of an IF step that mouvementssielements made, from v[debut] to
// the end of v, with each number that compares an element with a literal
// made one test move (its 2-D first index left in the move before it); the
// places in ou (of v) that named those moves moved with them.
void testerelements(std::vector<MouvementCorps>& v, std::size_t debut, uint16_t* ou, std::size_t nombre);

} // namespace Vexo
#pragma GCC visibility pop
