// MATHTOOLS G (a value rounded to a number of places) as a letter of
// numbers (arrondis.cpp).
#pragma once

#pragma GCC visibility push(hidden)
namespace Vexo
{

// The value tabargs[0] rounded to tabargs[1] places, as the handler rounds
// it: the letter's work once its two numbers are read.
double lettreGnombres();

} // namespace Vexo
#pragma GCC visibility pop
