// The numbers of a CALL A or a RETURN A of the short kinds, as steps worked
// out once when decoding (compilercourts, vexo_appelsrapides.cpp): each
// number read as Lus::lire reads it and written at once into its local, so
// that a later number reads what an earlier one wrote (a script's return
// into itself). Include after vexo_lecture.h.
#pragma once

#include "script/interpreter/vexo_lecture.h"

namespace Vexo::rapide
{

// The steps (PasCourt::sorte). A number is its first value (nombre,
// locale ...), then its joined steps, then `ecrire` when it has a local to
// go to; the named variables' checks come before every number.
// clang-format off
enum class Court : uint8_t {
    verifier,                    // index: a named variable that must hold a number
    nombre, locale, localemoins, variable, variablemoins,
    plusnombre, pluslocale, moinsnombre, moinslocale, foisnombre, foislocale, divisenombre, diviselocale,
    joint,                       // index: another joined step, in Forme::rapides (pasjoint)
    ecrire,                      // index: the local's offset from the first one
    fin
};
// clang-format on

// Runs the steps from p: the numbers read into the locals from `locales`,
// the locals read from `base`; v the last number's value. The last step
// then, nullptr, having changed nothing, when a named variable holds no
// number. (Each step goes to the next from its own jump, which the
// processor foresees for each step apart: vexo_appelsrapides.cpp.)
const PasCourt* lirecourts(const Forme& f, const PasCourt* p, int32_t base, int32_t locales, double& v);

// adrdest after the numbers whose last step is `fin`, read from `base`.
[[gnu::always_inline]] inline int32_t adressecourts(const PasCourt& fin, int32_t base)
{
    return fin.apres == Apres::aucune ? adrdest : fin.apres == Apres::locale ? base + fin.index : fin.index;
}
// The decoder's variables as the numbers whose last step is `fin`, read
// from `base`, leave them, v being the last one's value (what apreslecture
// leaves of that number, worked out when decoding).
[[gnu::always_inline]] inline void laissercourts(const PasCourt& fin, int32_t base, double v)
{
    adrdest = adressecourts(fin, base);
    if (fin.expression) {
        indtextetab = 0;
        adrtableau = 0;
    }
    adrlocale = fin.lu.locale < 0 ? 0 : base + fin.lu.locale;
    adrvariable = fin.lu.variable;
    nomtableau = false;
    indtexte = 0;
    numnom = 0;
    typeoperande = fin.type;
    valnum = v;
}

} // namespace Vexo::rapide
