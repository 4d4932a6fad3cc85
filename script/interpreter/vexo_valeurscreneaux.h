// MATHTOOLS D of a literal slot by the slot's short program
// (vexo_valeurscreneaux.cpp): a kept formula of numbers, locals and the
// operators *, +, - and those of whole numbers (#, \, &, ! and the
// paragraph sign) worked out while its values stay whole; and the running
// script's locals found from the place of its entry kept.
#pragma once

#include <cstddef>
#include <cstdint>
#include <cstring>
#include <string>

#include "script/compiler/stockscripts.h"
#include "script/interpreter/vexo.h"
#include "script/interpreter/vexo_formeformule.h"

#pragma GCC visibility push(hidden)
namespace Vexo2
{

// For each slot, 2 * l + 1 where the slot's text of length l has no short
// program, 0 otherwise; null before the first slot is looked at.
extern const uint64_t* sanscourt;

// The formula of MATHTOOLS slot n (0 .. 128, not empty) for the running
// script whose numeric locals lie at `locales` (outils::locales, not 0), as
// creneaucourt works it out, past its first check.
double creneaucourtlu(std::size_t n, int32_t locales);

// The formula of MATHTOOLS slot n (0 .. 128, not empty) for the running
// script whose numeric locals lie at `locales` (outils::locales, not 0), as
// evaluerreprises(n, locales) works it out: by the slot's short program
// where it has one (made from the slot's kept form, kept with the text it
// was made from) and every value it makes stays whole, not negative and
// below 1e15 (2^31 for an operand of the operators of whole numbers), the
// bounds and truncation applied as there; evaluerreprises otherwise. (A
// slot found without one, its text of the same length since, goes to
// evaluerreprises at once: a text changed into one that has a short
// program, its length kept, goes there too until it changes.)
[[gnu::always_inline]] inline double creneaucourt(std::size_t n, int32_t locales)
{
    const uint64_t* s = sanscourt;
    if (s != nullptr && s[n] == 2 * Vexo::tabformules[0][n].size() + 1)
        return evaluerreprises(n, locales);
    return creneaucourtlu(n, locales);
}

// Where the directory's entry of the running script lies, as found for the
// script, directory and number of scripts it was found with (`script` the
// script's number and 65536, 0 none yet); its entry is read again each
// time.
struct EntreeGardee {
    int32_t script;
    int32_t repertoire;
    int32_t scripts;
    int32_t entree; // below 0: the script has no entry
};
extern EntreeGardee entreegardee;

// entetescript(scriptexec / 10 * 10): the place of the running script's
// head, 0 when its slot is empty; its entry found again only when the
// running script, the directory's place or the number of scripts have
// changed (tetelue).
int32_t tetelue();
[[gnu::always_inline]] inline int32_t teteexec()
{
    const EntreeGardee& g = entreegardee;
    if (g.script != Vexo::scriptexec + 65536 || g.repertoire != Vexo::repscripts ||
        g.scripts != Vexo::nbscripts) [[unlikely]]
        return tetelue();
    if (g.entree < 0)
        return 0;
    const auto e = static_cast<uint32_t>(g.entree);
    if (static_cast<uint64_t>(e) + Vexo::EntreeScript::taille > Vexo::memoire.size()) [[unlikely]]
        return tetelue();
    const uint8_t* m = Vexo::memoire.data() + e;
    int16_t numero;
    int32_t tete;
    std::memcpy(&numero, m + Vexo::EntreeScript::numero, 2);
    std::memcpy(&tete, m + Vexo::EntreeScript::position, 4);
    return numero == 0 ? 0 : tete;
}

// outils::locales(scriptexec): the place of the running script's numeric
// locals (its head's and 6), 0 when its slot is empty.
[[gnu::always_inline]] inline int32_t localesexec()
{
    const int32_t tete = teteexec();
    return tete == 0 ? 0 : tete + 6;
}

} // namespace Vexo2
#pragma GCC visibility pop
