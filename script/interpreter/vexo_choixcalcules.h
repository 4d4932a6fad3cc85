// CHOICE C of the kind choixcalcule: the mode a literal, a named variable, a
// local or a short chain of joined steps (`MOD(i, 5)`, `k + 1`, `V1 - 1`),
// the destination a named variable or a local, the list all literals. Run
// by the run loop from its decoded operands as CHOICE's direct routine runs
// it (choisirdirect): the same checks in the same order, the same choice,
// the decoder's variables left as reading the operands one after another
// leaves them.
#pragma once

#include "script/interpreter/vexo_forme.h"
#include "script/interpreter/vexo_lecture.h"

namespace Vexo::rapide
{

// The position that CHOICE C reads from its mode v, borner(std::trunc(v),
// 0, 31) as a whole number: below 0 (NaN among them) 0, from 32 on 31, else
// v truncated towards zero.
[[gnu::always_inline]] inline int rangchoisi(double v)
{
    if (v > -1 && v < 32) [[likely]]
        return static_cast<int>(v);
    return v >= 32 ? 31 : 0;
}

// The mode of a CHOICE C of that kind (its operands o) checked as it is
// worked out, into v, then its destination checked, as nombrevalide checks
// them one after the other: false, having changed nothing, when either is a
// named variable that holds no number or the mode's steps refuse.
[[gnu::always_inline]] inline bool modechoisi(const Forme& f, const Operande* o, const uint8_t* m, double& v)
{
    const Operande& p = o[0];
    const Operande& d = o[1];
    if (p.tag == tagexpression) {
        const Expression& x = f.expressions[static_cast<std::size_t>(p.adresse)];
        if (calculjointde<true>(f.rapides.data() + x.rapide, x.nombrerapide, baselocales, v) <= 0)
            return false;
    } else {
        if (p.tag == tagvariable && !genrenumerique(m[p.adresse - 2]))
            return false;
        v = valeurnombre(f, p, baselocales);
    }
    if (d.tag == tagvariable && !genrenumerique(m[d.adresse - 2]))
        return false;
    return true;
}

// True when the plain letter's statement e (not its twin's) is of that
// shape (the decoder marks it choixcalcule).
bool formechoixcalcule(const Forme& f, const Enonce& e);

// CHOICE C of the kind choixcalcule, ptrinstr left after it: 1, the one
// statement run (as choixtexte counts them). 0, having changed nothing,
// when the statement goes to the byte path: CHOICE's handler replaced, the
// mode or the destination a named variable that holds no number.
// Out of the run loop, whose own statements keep its room.
int choixcalcule(const Forme& f, const Enonce& e);

// True when e is CHOICE C of that shape, of the kind choixcalcule or its
// plain letter's statement again, whose decoded letter has its direct
// routine and no checked one. Run when decoding, as the two below (in a
// section after all the code).
bool choixparpasse(const Forme& f, const Enonce& e);
// True when the step k of the loop whose steps are etapes .. nombre (its
// ENDLOOP among them or the statement after them) is such a statement, one
// the passes stop before, in no branch, in a loop that ENDLOOP F of literal
// numbers into a named variable closes, or of numbers the moves work out,
// ENDLOOP A or ENDLOOP D: its passes make it at each pass as a call
// (Mouvement::appeler), as
// MATHTOOLS D and E of literal slots (vexo_formulespasses.cpp).
// (construirecorps takes it in a loop of its own, as appelAparpasse says,
// and in a loop whose inner loops are steps of its passes,
// etapesimbriquees.)
bool choixdanslespasses(const Forme& f, const EtapeCorps* etapes, std::size_t nombre, std::size_t k);
// True when every step of those but k that the passes would stop before is
// such a CHOICE C in no branch, and the loop, when a LOOP A opens it, counts
// more than 32 passes, a literal: a loop of its own whose passes would stop
// at another (and start again after it), or start for a few, is left to
// the run loop.
bool seulsarretschoix(const Forme& f, const EtapeCorps* etapes, std::size_t nombre, std::size_t k);
// The moves of those steps made calls, their statements their plain
// letter's statements again, which appelerenligne hands to formuleenligne:
// the run loop runs them so too. The decoding's last mark, after the CHOICE
// C were given the kind choixcalcule; then ouvrirlongues (which makes the
// loops' STACK letters calls first: marquerpiles).
void marquerchoixpasses(Forme& f);
// The loops of more than etapescourtes steps whose only steps the passes
// would stop before are such statements, made at each pass: their
// ENDLOOP's corpsarretes cleared, their passes run them. (Among the jumps'
// marks when decoding: its section has room.)
void ouvrirlongues(Forme& f);
// Such a statement, the one appelpasses holds, made by the passes (in
// vexo_formulespasses.cpp; formuleenligne hands it here once it found the
// watch not due and CHOICE's handler in place): the mode and the
// destination checked as choixcalcule checks them, then the choice written
// as it writes it, the statement counted in appelpasses.compte; 0, having
// changed nothing, when the run loop must run it (the mode or the
// destination a named variable that holds no number). Nothing left in the
// decoder's variables: laisserchoix leaves what its last run left, as
// choixcalcule leaves it (its base: the locals), the statement answered.
double choixenligne();
const Enonce* laisserchoix(const Forme& f, const Enonce& e, int32_t base);

} // namespace Vexo::rapide
