// Test helpers: blocks that call themselves by CALL B and hand numbers back
// by RETURN A, and the pairs of numbers the loops that call them start
// from, which the tests of the called blocks and of the blocks run level
// after level share.
#pragma once

#include <cstddef>

#include "script/compiler/stockscripts.h"
#include "script/interpreter/vexo_forme.h"
#include "script/interpreter/vexo_recursions.h"

namespace essaisrappels
{

// The greatest common divisor handed back from level to level; the same
// with a fractional key that the SUBROUTINE holds truncated and returns of
// worked-out numbers; numbers of a named variable (w) and with a minus.
inline const char* const pgcd = "SUBROUTINE(1)\nIF(C, V2 = 0)\nRETURN(A, 0, V1)\nENDIF(A)\nr = MOD(V1, V2)\n"
                                "CALL(B, 1, V2, r)\nRETURN(A, 0, V0)\nENDSUB(A)\n";
inline const char* const pgcdcle =
    "SUBROUTINE(1)\nIF(C, V2 = 0)\nRETURN(A, 0, V1 * 2)\nENDIF(A)\nr = MOD(V1, V2)\n"
    "CALL(B, 1.75, V2, r)\nRETURN(A, 0, V0 - 1)\nENDSUB(A)\n";
inline const char* const nommes = "SUBROUTINE(1)\nIF(C, V1 < 1)\nRETURN(A, 0, -V2)\nENDIF(A)\nn = V1 - 1\n"
                                  "CALL(B, 1, n, w, -V2)\nRETURN(A, 0, V0 + V2)\nENDSUB(A)\n";

// Pairs of every sign, zero, -0, fractions, a huge one, NaN (which goes
// down to the depth limit) and infinities.
inline const char* const paires[] = {
    "a = MOD(i * 7919, 1009) + 1\nb = MOD(i * 1223, 997) + 1\n",
    "a = i - 6\nb = 4 - i\n",
    "a = i * 0.75\nb = 1.5\n",
    "z = 0\na = -z\nb = i\n",
    "z = 0\na = i\nb = -z\n",
    "a = 123456789 * 987654321 * i\nb = 7\n",
    "a = i\nb = i - i\nb = b / b\n",
    "z = 0\na = 1 / z\nb = i\n",
};

// True when script 20's block is run level after level by its routine: its
// first statement marked, its step the routine's.
inline bool recursionsaisie()
{
    const Vexo::Forme* f = Vexo::formede(Vexo::adressescript(20));
    if (!f)
        return false;
    for (std::size_t k = 0; k < f->enonces.size(); ++k) {
        if (f->enonces[k].sorte == Vexo::Sorte::premierbloc && k < f->etapesblocs.size() &&
            f->etapesblocs[k].sorte == Vexo::PasBloc::aucun &&
            f->etapesblocs[k].premiertest == Vexo::rapide::passesrecursives)
            return true;
    }
    return false;
}

} // namespace essaisrappels
