// What the string operations run from the decoded form share between the
// files that hold them (vexo_chainesdecodees.cpp, vexo_chainesretouchees.cpp,
// vexo_chainestables.cpp, vexo_chaineslongueurs.cpp):
// the slot of a text operand, a number read before the last operand, the end
// of the statement.
#pragma once

#include "script/interpreter/vexo_lecture.h"

#include "script/interpreter/vexo_elementsgrille.h" // after the types it names
#include "script/interpreter/vexo_nombres.h"

namespace Vexo::rapide
{

// The end of every string operation run here.
template <bool elements> [[gnu::always_inline]] inline void finchaine(const Forme& f, const Enonce& e)
{
    adrtableau =
        elements && e.aux >= 2 ? nomelement(f.operandes[e.premier + static_cast<uint32_t>(e.aux - 2)]) : 0;
    valtexte.clear();
    drapaffectation = 0;
    ptrinstr = e.suivant;
}

// slottexte of any text operand of a string operation (of a statement
// without elements when not `elements`), an element of one or two indices
// among them (two: vexo_elementsgrille.cpp, out of line, so that the
// rest keeps its shape). What reading one leaves is found as for an element
// of one index, from its last index (Operande::adresse).
template <bool elements>
[[gnu::always_inline]] inline bool slotdu(const Forme& f, const uint8_t* m, const Operande& o, int32_t base,
                                          int32_t& slot)
{
    if (elements && o.tag == tagindexee) {
        slot = o.op == deuxindices ? slotgrillerapide(f, m, o, base) : slotelement(f, m, o, base);
        return slot >= 0;
    }
    return slottexte(m, o, slot);
}

// A number of F, B, C, D, R, S, Y or Z read before the last operand: its value, and the
// place it names in `adr` (when it names one).
[[gnu::always_inline]] inline double lirenombrede(const Forme& f, const Operande& o, int32_t base,
                                                  int32_t& adr)
{
    const double v = valeurnombre(f, o, base);
    adr = adressesuivie(f, o, base, adr);
    return v;
}

// The destination's slot and the two numbers after it of F, B and Y, read
// as the bytes read them: each truncated and kept in tabargs, the second's
// read leaving the decoder's variables. False when the statement goes to
// the byte path.
template <bool elements>
[[gnu::always_inline]] inline bool destinationetdeuxnombres(const Forme& f, const Enonce& e, int32_t& dest,
                                                            double& premier, double& second)
{
    const Operande* o = f.operandes.data() + e.premier;
    const int32_t base = baselocales;
    if (!slotdu<elements>(f, mem(), o[0], base, dest) || !nombresvalides(f, e, 1))
        return false;
    int32_t adr = adressede<elements>(f, o[0], base, adrdest);
    premier = tronquer(lirenombrede(f, o[1], base, adr));
    adrdest = adr;
    lirenombre(f, o[2]);
    valnum = second = tronquer(valnum);
    tabargs[0] = premier;
    tabargs[1] = second;
    return true;
}

// B, Q, S and A (vexo_chainesretouchees.cpp): the destination's text changed
// by the kind their first number gives. False when the statement goes to
// the byte path, nothing changed but decoder variables.
template <bool elements> bool retoucherchaine(const Forme& f, const Enonce& e);
// Y and Z (vexo_chainestables.cpp): the destination's text cut into a table
// of texts, an item of a table read or written.
template <bool elements> bool tablechaine(const Forme& f, const Enonce& e);
// L (vexo_chainesdecodees.cpp): the text's length given to the number, any
// statement of L; false when the statement goes to the byte path.
bool longueur(const Forme& f, const Enonce& e);
// L of a named text variable into a named numeric variable, the commonest
// length, as longueur runs it (vexo_chaineslongueurs.cpp), any other L handed
// to longueur.
bool longueurnommee(const Forme& f, const Enonce& e);

// X of its destination alone, of a statement without elements: the text
// emptied (vexo_chainescourtes.cpp); false when it goes to the byte path.
bool vider(const Forme& f, const Enonce& e);
// I of one piece, of a statement without elements (vexo_chainescourtes.cpp);
// false when it goes to the byte path.
bool morceau(const Forme& f, const Enonce& e);

} // namespace Vexo::rapide
