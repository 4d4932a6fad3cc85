// The rejection loops: a loop whose first statements are assignments of
// worked-out values followed by a LOOP E that sends the run back to the
// loop's start until what it compares fails (`x = MOD(x * 75 + 74, 65537)`
// then `LOOP(E, 1, 1, 0, x >= 20000)`). The LOOP E is decoded as a
// statement that, once it has jumped back, hands the loop to passesrejet,
// which runs those statements pass after pass in one routine.
#pragma once

#include "script/interpreter/vexo_boucleseule.h"

namespace Vexo
{

// The LOOP E of f of that shape (marked for rapide::sautcompare, to the
// loop's start, after one assignment or more of values that call nothing
// out, right after the LOOP A, D or G of their loop) made Sorte::endloopEcorps:
// cible the loop's first statement, court with rapide::pairespixels as
// well, which passescorps hands to passesrejet. The run loop runs it as a
// LOOP E; once it has sent the run back to the loop's first statement, the
// passes start. (Run when decoding, after all else; then
// rapide::marquerentete.)
void marquerrejets(Forme& f);

namespace rapide
{

// The section of passesrejet, after all the interpreter's code
// (cmake/interprete.ld): it moves none of its routines.
#define VEXO_REJETS "vexo.rejets"

// The passes of the rejection loop of the LOOP E `saut` that has just sent
// the run back to its loop's first statement, as passescorps answers: each
// assignment, then the LOOP E, run as the run loop runs them, counted in
// `compte` and the watch looked at before each, again while the LOOP E
// jumps back. Tour::fin once the LOOP E went on elsewhere (`ou` the LOOP E,
// ptrinstr where it led); Tour::veille when the watch falls (`ou` the last
// statement run); Tour::enonce, counted, when a statement's road refuses
// it, having changed nothing (`ou` that statement). `commande` is the
// LOOP E, the only command statement among them.
Tour passesrejet(const Forme& f, const Enonce& saut, uint32_t& compte, const Enonce*& ou,
                 const Enonce*& commande);

} // namespace rapide

} // namespace Vexo
