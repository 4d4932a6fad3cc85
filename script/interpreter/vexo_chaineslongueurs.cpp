// The string operation L of the commonest shape run from its decoded form,
// before longueur's checks of every shape (vexo_chainesdecodees.cpp). (A
// file of its own, its routine in a section laid after the interpreter's
// code, cmake/interprete.ld: longueur and the routines after it keep their
// places, and the routines of vexo_chainesdecodees.cpp their code.)
#include "script/interpreter/vexo_chainesformes.h"

namespace Vexo::rapide
{

// A named text variable that no element binding holds (drapliaison set
// sends the statement to longueur, which checks it) into a named numeric
// variable: the length in the number, the decoder's variables left as
// longueur leaves them.
[[gnu::noinline, gnu::section("vexo.longueurs")]] bool longueurnommee(const Forme& f, const Enonce& e)
{
    const Operande* o = f.operandes.data() + e.premier;
    const Operande& d = o[0];
    const Operande& r = o[1];
    uint8_t* m = mem();
    if (e.nops != 2 || d.tag != tagvariable || r.tag != tagvariable || m[d.adresse - 2] != genretexte ||
        drapliaison == 1 || !genrenumerique(m[r.adresse - 2])) [[unlikely]]
        return longueur(f, e);
    const std::string& t = vartextes[m[d.adresse - 1]];
    const double n = static_cast<double>(static_cast<int64_t>(t.size()));
    nomtableau = false;
    indtexte = 0;
    numnom = 0;
    adrlocale = 0;
    adrdest = adrvariable = r.adresse;
    typeoperande = typenombre;
    const double v = valeurvariable(m, r.adresse);
    m[r.adresse - 1] = tagnombre;
    ecrire8(m, r.adresse, n);
    valnum = r.moins ? -v : v;
    finchaine<false>(f, e);
    return true;
}

} // namespace Vexo::rapide
