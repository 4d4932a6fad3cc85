// STACK B, C, D and E as decoded letters of numbers: from a decoded
// statement the run loop reads the capacity's number and writes B's place.
// (A file of its own, its routines in a section after all the program's
// other code and compiled without cold parts: the handlers, the calls'
// sections and stack.cpp's own routines keep their places.) The capacity
// change is stack.cpp's, repeated here for that, with a shorter road for
// the changes that cut nothing: the slots a script can reach hold the same
// on both roads.
#include <algorithm>
#include <cmath>

#include "script/instructions/storage/stockage.h"
#include "script/interpreter/vexo_lettres.h"

namespace Vexo
{

namespace
{

// All six lists get slots 0..n: cut or extended keeping their contents,
// or made anew with only empty slots; counts above n come down to it. A
// change that cuts no item and finds the room it needs in every list only
// moves the bound while no stack holds anything past its counts: the
// slots past n, empty, stay in the lists for the next growth (nothing
// reads past the capacity). Any other cuts the lists to n + 1 slots.
VEXO_STOCKAGE_APRES void redimensionner(int16_t n, bool anew)
{
    const auto taille = static_cast<std::size_t>(n) + 1;
    capacitepiles = n;
    bool borne = !anew && !restespiles;
    for (const Pile& p : piles)
        borne &=
            p.nbnombres <= n && p.nbtextes <= n && p.nombres.size() >= taille && p.textes.size() >= taille;
    if (borne)
        return;
    if (anew)
        restespiles = false;
    for (Pile& p : piles) {
        if (anew) {
            p.nombres = {};
            p.textes = {};
        }
        p.nombres.resize(taille);
        p.textes.resize(taille);
        p.nbnombres = std::min(p.nbnombres, n);
        p.nbtextes = std::min(p.nbtextes, n);
    }
}

// C, D and E once their number is read (v truncated), as the handler
// changes the capacity.
VEXO_STOCKAGE_APRES void agrandir(double v)
{
    if (capacitepiles == 0) {
        int16_t n = static_cast<int16_t>(borner(v, 0, capacitemaxpiles));
        if (n > 0)
            redimensionner(n, true);
        return;
    }
    int16_t n = static_cast<int16_t>(borner(v, 0, capacitemaxpiles - capacitepiles));
    if (n > 0)
        redimensionner(static_cast<int16_t>(capacitepiles + n), false);
}

VEXO_STOCKAGE_APRES void reduire(double v)
{
    if (capacitepiles == 0)
        return;
    int16_t n = static_cast<int16_t>(borner(v, 0, capacitepiles - 1));
    if (n > 0)
        redimensionner(static_cast<int16_t>(capacitepiles - n), false);
}

VEXO_STOCKAGE_APRES void fixercapacite(int16_t n)
{
    if (n > 0) {
        redimensionner(n, false);
        return;
    }
    // Capacity 0: only slot 0 remains, every count 0.
    redimensionner(0, true);
}

// B to E from their decoded form (C's, D's and E's number, B's numeric
// place): the number read and bounded as the bytes read it, the same
// capacity change, B's destination written as rendrenombre writes it.
VEXO_STOCKAGE_APRES bool lettreBdecodee(const OperandesDecodes& o)
{
    o.rendre(0, capacitepiles);
    return true;
}

VEXO_STOCKAGE_APRES bool lettreCdecodee(const OperandesDecodes& o)
{
    agrandir(o.lire(0, -1e300, 1e300, true));
    return true;
}

VEXO_STOCKAGE_APRES bool lettreDdecodee(const OperandesDecodes& o)
{
    reduire(o.lire(0, -1e300, 1e300, true));
    return true;
}

VEXO_STOCKAGE_APRES bool lettreEdecodee(const OperandesDecodes& o)
{
    fixercapacite(static_cast<int16_t>(o.lire(0, 0, capacitemaxpiles, true)));
    return true;
}

VEXO_STOCKAGE_APRES void lettreBdirecte(const Forme& f, const Enonce& e, const Operande* o)
{
    lettreBdecodee(OperandesDecodes(f, o, e.nops, e.suivant));
    ptrinstr = e.suivant;
}

VEXO_STOCKAGE_APRES void lettreCdirecte(const Forme& f, const Enonce& e, const Operande* o)
{
    lettreCdecodee(OperandesDecodes(f, o, e.nops, e.suivant));
    ptrinstr = e.suivant;
}

VEXO_STOCKAGE_APRES void lettreDdirecte(const Forme& f, const Enonce& e, const Operande* o)
{
    lettreDdecodee(OperandesDecodes(f, o, e.nops, e.suivant));
    ptrinstr = e.suivant;
}

VEXO_STOCKAGE_APRES void lettreEdirecte(const Forme& f, const Enonce& e, const Operande* o)
{
    lettreEdecodee(OperandesDecodes(f, o, e.nops, e.suivant));
    ptrinstr = e.suivant;
}

} // namespace

VEXO_INSTALLATION void installerlettrescapacite()
{
    installerlettredirecte(Instr::STACK, {execstack, 'B', "d", 1, 1, lettreBdecodee}, lettreBdirecte);
    installerlettredirecte(Instr::STACK, {execstack, 'C', "n", 1, 1, lettreCdecodee}, lettreCdirecte);
    installerlettredirecte(Instr::STACK, {execstack, 'D', "n", 1, 1, lettreDdecodee}, lettreDdirecte);
    installerlettredirecte(Instr::STACK, {execstack, 'E', "n", 1, 1, lettreEdecodee}, lettreEdirecte);
    installerlettrestextespile();
    installerlettrescomptespile();
    installerlettresempilements();
}

} // namespace Vexo
