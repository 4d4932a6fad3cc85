// The calls and returns of the decoded forms whose shape the decoder has
// recognised (Enonce::aux): each does what the general statement
// (vexo_enonces.cpp) does, with the reads of its shape only.
#pragma once

#include "script/interpreter/vexo_forme.h"

namespace Vexo::rapide
{

// The shapes, as the decoder marks them in Enonce::aux.
// RETURN G of a literal flag whose numbers are plain operands, literals or
// comparisons of a plain operand with a literal: every one of them must
// hold, or one.
inline constexpr int32_t retourun = 1;
inline constexpr int32_t retourtous = 2;
// CALL B of ten numbers at most, none calling a function.
inline constexpr int32_t appelpropre = 1;

// Marks e when it is of one of the shapes above.
void marquerappel(const Forme& f, Enonce& e);

// CALL B of the shape appelpropre into the running script, whose head is
// `tete` and number `script` (below the depth limit): -1 when it goes to
// the byte path, 1 when the call is made. With `bloc`, the SUBROUTINE of
// numbers at the first statement of the called script (of form g): 2 when
// it holds the key the call wrote, and the run is then after it as that
// SUBROUTINE leaves it.
int appelsurplace(const Forme& f, const Enonce& e, int32_t tete, int16_t script, const Forme& g,
                  const Enonce* bloc);

// RETURN A of numbers: 1 when the run goes back to the caller, its numbers
// read into the caller's locals (the caller's frame left for the run loop
// to pop); 0 at depth 0, the run ended; -1 when the statement goes to the
// byte path (its numbers call a function that acts, or its first one names
// a script that the run is handed over to).
int retourA(const Forme& f, const Enonce& e);

} // namespace Vexo::rapide
