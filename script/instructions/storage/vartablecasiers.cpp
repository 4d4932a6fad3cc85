// VARTABLE B, C, S and V as decoded letters: from a decoded statement the
// run loop reads their numbers and writes their places (T, W, X and Y are
// vartablereprises.cpp's, whose installer this one calls). (A file of its
// own, its routines in a section after all the program's other code and
// compiled without cold parts: the handlers and the calls' sections keep
// their places.)
#include <cmath>
#include <string_view>

#include "script/instructions/storage/outilsstockage.h"
#include "script/instructions/storage/stockage.h"
#include "script/interpreter/vexo_lettres.h"

namespace Vexo
{

namespace
{

using stockage::nbenregistrements;

VEXO_STOCKAGE_APRES int numero(double v, int bas, int haut)
{
    return static_cast<int>(borner(std::trunc(v), bas, haut));
}

// The slot list's slots 0..n - 1 (the spare slot n after them), as the
// handler counts them.
VEXO_STOCKAGE_APRES int32_t nbcasiers()
{
    return casiersvar.empty() ? 0 : static_cast<int32_t>(casiersvar.size() - 1);
}

VEXO_STOCKAGE_APRES std::string* casier(int32_t k)
{
    return k >= 0 && k < nbcasiers() ? &casiersvar[static_cast<std::size_t>(k)] : nullptr;
}

VEXO_STOCKAGE_APRES std::vector<std::string>& table(int t)
{
    return tablesvar[static_cast<std::size_t>(t)];
}

// B and S from their decoded form (B's table number, then a numeric place):
// the table read and bounded as the bytes read it, the count written as
// rendrenombre writes it.
VEXO_STOCKAGE_APRES bool lettreBdecodee(const OperandesDecodes& o)
{
    const int t = static_cast<int>(o.lire(0, 0, 9, true));
    o.rendre(1, nbenregistrements(t));
    return true;
}

VEXO_STOCKAGE_APRES bool lettreSdecodee(const OperandesDecodes& o)
{
    o.rendre(0, nbcasiers());
    return true;
}

VEXO_STOCKAGE_APRES void lettreBdirecte(const Forme& f, const Enonce& e, const Operande* o)
{
    lettreBdecodee(OperandesDecodes(f, o, e.nops, e.suivant));
    ptrinstr = e.suivant;
}

VEXO_STOCKAGE_APRES void lettreSdirecte(const Forme& f, const Enonce& e, const Operande* o)
{
    lettreSdecodee(OperandesDecodes(f, o, e.nops, e.suivant));
    ptrinstr = e.suivant;
}

// C, T and V from their decoded form (their numbers, T's numeric place):
// the numbers kept truncated in tabargs and valnum as lirenombres keeps
// them, then what the handler does. C made anew empties the table's own
// records in place, T writes a table's records joined into the slot's own
// text and splits a slot into the table's own records, reusing their room:
// the same records, counts and slots without a vector or text made and
// freed at each statement.
VEXO_STOCKAGE_APRES void nombresdecodes(const OperandesDecodes& o, int n)
{
    for (int k = 0; k < n; ++k)
        tabargs[static_cast<std::size_t>(k)] = std::trunc(o.lire(k));
    valnum = tabargs[static_cast<std::size_t>(n - 1)];
}

VEXO_STOCKAGE_APRES bool lettreCdecodee(const OperandesDecodes& o)
{
    nombresdecodes(o, 3);
    const int t = numero(tabargs[0], 0, 9);
    const bool garder = numero(tabargs[1], 0, 1) == 1;
    const std::size_t n = static_cast<std::size_t>(numero(tabargs[2], 1, 65535));
    std::vector<std::string>& v = table(t);
    if (!garder)
        v.clear();
    v.resize(n + 1);
    tablesvarpresentes[static_cast<std::size_t>(t)] = true;
    return true;
}

VEXO_STOCKAGE_APRES bool lettreVdecodee(const OperandesDecodes& o)
{
    nombresdecodes(o, 2);
    const int a = numero(tabargs[0], 0, 255), b = numero(tabargs[1], 0, 255);
    std::string* ca = casier(a);
    std::string* cb = casier(b);
    if (!ca || !cb || a == b || cb->empty())
        return true;
    if (!ca->empty())
        *ca += '|';
    *ca += *cb;
    cb->clear();
    return true;
}

VEXO_STOCKAGE_APRES void lettreCdirecte(const Forme& f, const Enonce& e, const Operande* o)
{
    lettreCdecodee(OperandesDecodes(f, o, e.nops, e.suivant));
    ptrinstr = e.suivant;
}

VEXO_STOCKAGE_APRES void lettreVdirecte(const Forme& f, const Enonce& e, const Operande* o)
{
    lettreVdecodee(OperandesDecodes(f, o, e.nops, e.suivant));
    ptrinstr = e.suivant;
}

} // namespace

// Room that T and X, which this file made before vartablereprises.cpp took
// them, held at the section's end, less the 0xb40 bytes of VARTABLE H's and
// I's direct routines that vartable.cpp lays before it: the sections after
// it (PRM's, CONDITION's marked letters, the markers' recalls, the bounded
// loops) keep the places within their pages where the programs' speed was
// measured. To be set again, with the section's size (0x2edf bytes), when
// its routines change size.
asm(".pushsection stockage_apres,\"ax\",@progbits\n\t.skip 0x860, 0xcc\n\t.popsection");

VEXO_INSTALLATION void installerlettrescasiers()
{
    installerlettredirecte(Instr::VARTABLE, {execvartable, 'C', "nnn", 3, 3, lettreCdecodee}, lettreCdirecte);
    installerlettredirecte(Instr::VARTABLE, {execvartable, 'V', "nn", 2, 2, lettreVdecodee}, lettreVdirecte);
    installerlettredirecte(Instr::VARTABLE, {execvartable, 'B', "nd", 2, 2, lettreBdecodee}, lettreBdirecte);
    installerlettredirecte(Instr::VARTABLE, {execvartable, 'S', "d", 1, 1, lettreSdecodee}, lettreSdirecte);
    installerlettresreprises();
}

} // namespace Vexo
