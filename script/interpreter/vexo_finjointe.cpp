// ENDLOOP D of one number that is a short chain of joined steps without
// elements (`ENDLOOP(D, 1, o - 9)`): read straight from its steps by the
// joined reader, as the CALLs of light numbers read theirs
// (vexo_lecturelegere.h), rather than by the general reader. In a section of
// its own after all the code (cmake/interprete.ld): nothing else moves.
#include "script/interpreter/vexo_finboucled.h"
#include "script/interpreter/vexo_interne.h"
#include "script/interpreter/vexo_lecturelegere.h"

namespace Vexo::rapide
{

// Its number read, then what it leaves of the decoder's variables, as
// finboucleDsimple does (vexo_enonces.cpp); one that the joined reader
// leaves sends the statement to the general road, nothing written. With one
// number the flag changes nothing: the loop goes on while it holds.
[[gnu::section("vexo.finboucle_jointe")]] bool finboucleDjoint(const Forme& f, const Enonce& e)
{
    const Operande& o = f.operandes[e.premier + 1];
    const int32_t base = baselocales;
    int32_t adr = adrdest;
    bool expression = false;
    double v = 0;
    if (const int r = lireleger(f, o, mem(), base, adr, v, expression); r <= 0)
        return r < 0 ? false : finboucleDpris(f, e);
    apresnombres(f, o, base, v, adr, expression);
    ptrinstr = e.suivant;
    if (Boucle* b = interieure()) {
        if (b->compte == 0) {
            depilerboucle();
        } else if (!nonnul(v)) {
            b->compte = 0;
            depilerboucle();
        } else {
            sauterdebut(*b);
        }
    }
    return true;
}

} // namespace Vexo::rapide
