// The passes of the sieve's commonest loops, its LOOP D of a K and its LOOP A
// of a J, run straight on by the routine of the loops of STACK J and K
// (vexo_bouclespiles.cpp).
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
// Whether the loop whose first statement is `premier` is a LOOP A of five
// statements, `i = i + 1`, STACK J of a literal mode below 1 at i into a
// named variable v, IF J of one comparison of v with a literal, `c = c + 1`
// and its ENDLOOP A (i, c and v named variables, none of them the same).
bool formelecture(const Forme& f, const Enonce& premier, Sorte origine) noexcept;
// The passes of such a loop, as passesecriture runs those of its own: each
// while the loop goes on after it and the pass after it runs before the
// watch falls, `c = c + 1` where the comparison holds.
uint32_t passeslecture(const Forme& f, const Enonce& premier, uint32_t compte) noexcept;
// The passes of either loop run at once (`compte` for any other loop).
uint32_t passesdirectes(const Forme& f, const Enonce& premier, uint32_t compte) noexcept;
// Their section, laid after the interpreter's others (cmake/interprete.ld).
#define VEXO_PASSES_PILES "vexo.passes_piles"

} // namespace Vexo::rapide
#pragma GCC visibility pop
