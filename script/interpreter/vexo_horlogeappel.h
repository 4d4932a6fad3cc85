// CLOCK K run from its decoded statement: the block that its clock's tag
// names called as the general CALL road calls its script, the run loop
// going on in the called script's form (the byte path goes out of the run
// loop for the handler and back at every call).
#pragma once

#include <cstdint>

#include "script/interpreter/vexo_forme.h"

// K's road lies in a section of its own, after all the program's code
// (cmake/interprete.ld): it moves no routine of the run loop's roads.
#define VEXO_HORLOGE_APPEL [[gnu::noinline, gnu::section("horloge_lettre")]]

#pragma GCC visibility push(hidden)
namespace Vexo
{

// What K calls for the clock n (0 .. 8, its number read as its handler
// reads it, truncated and limited), from the clock's tag as its handler
// takes it then: 0 when it calls nothing (the run goes on after the
// statement); else the script (never 0) in the high 16 bits, the block (for
// V0) in the low ones, each a signed 16-bit number. Installed by CLOCK's
// handler's file; until then K stays the handler's.
using CibleHorloge = int32_t (*)(int n);
void installerciblehorloge(CibleHorloge cible);

namespace rapide
{
// The statements CLOCK K of f whose one number is a literal, a named
// variable or a local (with a minus or not; Enonce::aux the clock that a
// literal names), left to the handler by the
// decoding (Sorte::commande), made of CALL C's kind, their number as
// operand, Enonce::effets set: the run loop hands them to the general
// call (appel), never to a road of a call it worked out, and appel's road
// of CALL C (appelchiffre) to appelhorloge, the statement's code not
// CALL's. Made once every other marking of f is done, which took
// them for the handler's statements.
void marquerhorloges(Forme& f);
// The decoded K as its handler runs it: its number read, the clock's tag
// read, the run after the statement; then, when the tag names a script, the
// call made as the handler makes it (its script's head checked, the
// status set when it cannot be called; V0 the tag's block; a frame
// returning after the statement). False, having changed nothing but the
// decoder's variables, when its number cannot be read here (a named
// variable that holds no number).
bool appelhorloge(const Forme& f, const Enonce& e, const Operande* o);
// It, as the general call reaches it: through a pointer, which adds no
// call to the graph of calls of vexo_enonces.cpp (by which the compiler
// lays out its routines: a call to it from CALL C's road moved two of
// them).
extern bool (*const routehorloge)(const Forme& f, const Enonce& e, const Operande* o);
} // namespace rapide

} // namespace Vexo
#pragma GCC visibility pop
