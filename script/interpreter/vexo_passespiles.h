// The passes of the commonest LOOP D of the sieve, run straight on by the
// routine of the loops of STACK J and K (vexo_bouclespiles.cpp).
#pragma once

#include <cstdint>

#include "script/interpreter/vexo_forme.h"

#pragma GCC visibility push(hidden)
namespace Vexo::rapide
{

// Whether the loop whose first statement is `premier` (its kind as decoded
// `origine`) is a LOOP D of three statements, STACK K of a literal mode
// below 1, a named variable's position and a literal number, `j = j + i` of
// named variables, and ENDLOOP D of one comparison of j with a literal
// (`STACK(K, 0, j, 1)`, `j = j + i`, `ENDLOOP(D, 1, j <= 3000)`).
bool formeecriture(const Forme& f, const Enonce& premier, Sorte origine) noexcept;
// The passes of the loop whose first statement is `premier`, when it is
// such a loop, as the routine enters it (`compte` the statements run): run
// at once while each one leaves the loop going on and the pass after it runs
// before the watch falls, each as the three statements write the stack, the
// variable and the loop; what they leave of the decoder's variables is left
// to that pass, which the routine runs (and which writes it again). The
// count of statements after them (`compte` for any other loop).
uint32_t passesecriture(const Forme& f, const Enonce& premier, uint32_t compte) noexcept;
// Their section, laid after the interpreter's others (cmake/interprete.ld).
#define VEXO_PASSES_PILES "vexo.passes_piles"

} // namespace Vexo::rapide
#pragma GCC visibility pop
