// The last step of ENDLOOP F into a named variable or a local, shared by the
// statement (finboucleF) and the short loops that run all their passes at
// once (vexo_bouclecourtef.h).
#pragma once

#include "script/interpreter/vexo_lecture.h"

namespace Vexo::rapide
{

// ENDLOOP F's variable, at `a` in the memory m (a named variable, or a local
// when `locale`), read as lirenombre reads a number, then the count v
// written into it: the decoder's variables as that reading leaves them
// (rendrenombre clears adrlocale after it), valnum the value read (negated
// when `moins`).
[[gnu::always_inline]] inline void comptedansvariable(uint8_t* m, int32_t a, bool locale, bool moins,
                                                      double v)
{
    adrlocale = 0;
    nomtableau = false;
    indtexte = 0;
    numnom = 0;
    double ancienne;
    if (!locale) {
        adrvariable = a;
        typeoperande = typenombre;
        ancienne = valeurvariable(m, a);
        m[a - 1] = tagnombre;
    } else {
        adrvariable = 0;
        typeoperande = typelocale;
        ancienne = lire8(m, a);
    }
    adrdest = a;
    ecrire8(m, a, v);
    valnum = moins ? -ancienne : ancienne;
}

} // namespace Vexo::rapide
