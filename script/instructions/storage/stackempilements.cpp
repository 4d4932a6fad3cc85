// STACK G and H of their commonest shape from their decoded statement, put
// in place of the checks and reads of the run loop before their direct
// routines: a literal mode that leaves the top of stack 0 (not 1), a push
// onto a list with room left, a pop into a numeric variable or a local.
// Each reads its operands as the decoded road reads them (the mode, then
// the number or the place) and leaves the decoder's variables as it leaves
// them; any other statement goes to that road, nothing changed. (A file of
// its own, compiled without cold parts and jump tables, its code in a
// section of its own that the link script lays after all the interpreter's
// code with the page offset of what follows kept.)
#include <cmath>

#include "script/instructions/storage/stockage.h"
#include "script/interpreter/vexo_lecturesverifiees.h"
#include "script/interpreter/vexo_lettres.h"

#define VEXO_PILE_EMPILEMENTS [[gnu::section("pile_empilements")]]

namespace Vexo
{

namespace
{

// A literal mode that takes the top of the list: truncated and bounded to
// 0 .. 1 as the decoded road bounds it, anything but 1 (NaN gives 0; 0,
// the commonest, seen at once).
[[gnu::always_inline]] inline bool ausommet(const Operande& mode)
{
    return mode.tag == tagnombre && (mode.valeur == 0 || borner(std::trunc(mode.valeur), 0, 1) != 1);
}

// G: the number read (a variable of no number, an array element or an
// expression that reads one left to the decoded road), then pushed. A
// chain of joined steps is worked out here (nombrejoint), any other
// expression by the decoded letters' reader, whose routines are the run
// loop's.
VEXO_PILE_EMPILEMENTS bool empilerverifie(const Forme& f, const Enonce& e, const Operande* o)
{
    Pile& p = piles[0];
    const Operande& n = o[1];
    if (!ausommet(o[0]) || p.nbnombres >= capacitepiles) [[unlikely]]
        return false;
    const uint8_t* m = rapide::mem();
    const int32_t base = baselocales;
    double v;
    bool expression = false;
    if (stockage::nombrejoint<false>(f, n, m, base, v, expression)) {
        ++evenementsexternes;
        // (The mode, a literal, leaves nothing that reading the number
        // does not set again.)
        stockage::apreslu(f, n, base, v);
    } else {
        if (n.tag != tagexpression)
            return false;
        const Expression& x = f.expressions[static_cast<std::size_t>(n.adresse)];
        if (x.elements || !rapide::calculvalide(f, x, m))
            return false;
        ++evenementsexternes;
        v = OperandesDecodes(f, o, e.nops, e.suivant).lire(1);
    }
    ++p.nbnombres;
    p.nombres[static_cast<std::size_t>(p.nbnombres)] = v;
    ptrinstr = e.suivant;
    return true;
}

// H: the top number (0 from an empty list) into the place, a numeric
// variable or a local, read first as rendrenombre reads it (its old value
// left in valnum).
VEXO_PILE_EMPILEMENTS bool depilerverifie(const Forme& f, const Enonce& e, const Operande* o)
{
    const Operande& d = o[1];
    uint8_t* const m = rapide::mem();
    if (!ausommet(o[0]) || d.moins ||
        (d.tag != taglocale && (d.tag != tagvariable || !rapide::genrenumerique(m[d.adresse - 2]))))
        [[unlikely]]
        return false;
    ++evenementsexternes;
    Pile& p = piles[0];
    double v = 0;
    if (p.nbnombres > 0 && capacitepiles > 0) {
        double& haut = p.nombres[static_cast<std::size_t>(p.nbnombres)];
        v = haut;
        haut = 0;
        --p.nbnombres;
    }
    const int32_t base = baselocales;
    if (d.tag == taglocale) {
        stockage::apreslu(f, d, base, rapide::lire8(m, base + d.adresse));
        rapide::ecrire8(m, base + d.adresse, v);
        adrlocale = 0;
    } else {
        stockage::apreslu(f, d, base, rapide::valeurvariable(m, d.adresse));
        m[d.adresse - 1] = tagnombre;
        rapide::ecrire8(m, d.adresse, v);
    }
    ptrinstr = e.suivant;
    return true;
}

} // namespace

VEXO_INSTALLATION void installerlettresempilements()
{
    const uint8_t code = octetinstr(Instr::STACK);
    if (const int i = lettredecodee(code, 'G'); i >= 0)
        lettresdecodees[static_cast<std::size_t>(i)].verifiee = empilerverifie;
    if (const int i = lettredecodee(code, 'H'); i >= 0)
        lettresdecodees[static_cast<std::size_t>(i)].verifiee = depilerverifie;
}

} // namespace Vexo
