// The short programs of the kept formulas (vexo_programmesformules.cpp): a
// kept formula of numbers, locals and the operators *, + and - worked out
// without the form's program's checks, while its values stay whole.
#pragma once

#include <cstddef>

#pragma GCC visibility push(hidden)
namespace Vexo2
{

// The formula of MATHTOOLS slot n (0 .. 128, not empty) worked out as
// evaluergardee(n) works it out, by its short program: made from the
// slot's kept form and kept with the text it was made from (of 64
// characters at most). repli(n), which is evaluergardee, for a slot
// without one and wherever a value is not whole, not below 1e15 in size,
// or negative where the form's program gives up. (FONC hands evaluergardee
// over: the program takes the files of the forms in the order it did.)
double evaluercourte(std::size_t n, double (*repli)(std::size_t));

} // namespace Vexo2
#pragma GCC visibility pop
