// IF of worked-out numbers whose steps are run in one routine
// (Sorte::sicompare, vexo_sicompares.cpp).
#pragma once

#include "script/interpreter/vexo_forme.h"

namespace Vexo::rapide
{

// True when an IF of the kind si whose walk is s may be of the kind
// sicompare: no function that acts among its numbers and those of the
// statements its walk tests.
bool formesicompare(const Saut& s);

// True when e is an IF of the kind sicompare whose numbers, and those of
// the statements its walk tests, are each of the shapes that sicompare
// reads without their steps (worked out at its form's first such IF run,
// and again whenever the forms changed).
bool calculee(const Forme& f, const Enonce& e);

// IF of the kind sicompare, as si runs an IF: ptrinstr where the run goes
// on; false when it goes to the byte path.
[[gnu::visibility("hidden")]] bool sicompare(const Forme& f, const Enonce& e);

} // namespace Vexo::rapide
