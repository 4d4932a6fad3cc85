// CHOICE A (a text by its position: the mode, the destination, then the
// texts) and B (the position of a text among the texts, without regard to
// case) of the kind choixtexte, run by the run loop from their decoded
// operands as the letters' decoded routines run them (lettredecodee with
// CHOICE's choisirtextedecode and trouvertextedecode): the same checks in
// the same order, the same reads, the decoder's variables left as reading
// the operands one after another leaves them.
#pragma once

#include "script/interpreter/vexo_lecture.h"

namespace Vexo::rapide
{

// CHOICE A or B of the kind choixtexte, ptrinstr left after it: the
// statements run, 1, or 2 when a CHOICE A of literals of court 2 runs the L
// after it too (ptrinstr then left after the L), which it does unless the
// watch falls between them (`veille`: the run loop's watch falls after the
// CHOICE). 0, having changed nothing but the decoder's variables (and the
// count of external events, as the letter's routine counts it), when the
// statement goes to the byte path: CHOICE's handler replaced, a number
// operand that holds no number, a destination of A that is neither a plain
// text nor an element of a text table, a text that an element binding
// holds.
// Out of the run loop, whose own statements keep its room.
int choixtexte(const Forme& f, const Enonce& e, bool veille);

// Enonce::court of a CHOICE of the kind choixtexte: 1 for A into a named
// variable or a local when all its texts are literals (none of them then
// needs a check as it runs), 2 when
// besides the statement after it is the string operation L of its
// destination (a named text variable, no element) into a named variable or
// a local, which then runs with it; chercheslitteraux for B when all the
// texts it seeks among are literals (compared by their lengths and their
// folded bytes, which it appends to the form's texts: Forme::pliees); else 0.
inline constexpr uint8_t chercheslitteraux = 3;
uint8_t litterauxchoix(Forme& f, const Enonce& e);

} // namespace Vexo::rapide
