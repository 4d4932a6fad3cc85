// CHOICE C into an array element from a list of literals
// (vexo_choixelements.h).
#include "script/interpreter/vexo_choixelements.h"

#include "script/interpreter/vexo_lettres.h"
#include "script/interpreter/vexo_nombres.h"

namespace Vexo
{
extern LettreVerifiee autreschoixelements;
}

namespace Vexo::rapide
{

namespace
{

// The mode, a literal, a named variable or a local, read as lirenombre
// reads it (its value in valnum, its place in adrdest). (The reading of an
// expression is left to the twin, whose routines lie in the files that
// hold them.)
[[gnu::always_inline]] inline void liremode(const Operande& o, const uint8_t* m)
{
    adrvariable = 0;
    nomtableau = false;
    indtexte = 0;
    numnom = 0;
    typeoperande = typenombre;
    double v;
    if (o.tag == tagnombre) {
        adrlocale = 0;
        valnum = o.valeur;
        return;
    }
    if (o.tag == tagvariable) {
        adrlocale = 0;
        adrdest = adrvariable = o.adresse;
        v = valeurvariable(m, o.adresse);
    } else {
        adrdest = adrlocale = baselocales + o.adresse;
        typeoperande = typelocale;
        v = lire8(m, adrlocale);
    }
    valnum = o.moins ? -v : v;
}

} // namespace

// As the twin runs it: the mode and the element checked, then read in that
// order, the literals' reading, the chosen value (0 past the list) written
// where the element lies. The element is worked out once: nothing writes
// between its reads, and no function that acts is called (Enonce::effets).
// In a section of its own that the link script lays after the placed
// routines (cmake/interprete.ld).
[[gnu::section("vexo.choix_elements")]] bool choisirelements(const Forme& f, const Enonce& e,
                                                             const Operande* o)
{
    const int n = e.nops;
    const Operande& d = o[1];
    const uint8_t t0 = o[0].tag;
    bool forme =
        !e.effets && d.tag == tagexpression && (t0 == tagnombre || t0 == tagvariable || t0 == taglocale);
    for (int k = 2; forme && k < n; ++k)
        forme = o[k].tag == tagnombre;
    if (!forme)
        return autreschoixelements(f, e, o);
    const Expression& x = f.expressions[static_cast<std::size_t>(d.adresse)];
    Traces t;
    double ancienne = 0;
    if (!nombrevalide(f, o[0]) || !valeurexpression(f, x, baselocales, ancienne, t))
        return false;
    ++evenementsexternes;
    liremode(o[0], mem());
    const int mode = static_cast<int>(borner(std::trunc(valnum), 0, 31));
    apresexpressionlue(f, x, ancienne, &t);
    apreslitteral(o[n - 1].valeur);
    ecrire8(mem(), t.adresse, mode < n - 2 ? o[mode + 2].valeur : 0);
    ptrinstr = e.suivant;
    return true;
}

} // namespace Vexo::rapide
