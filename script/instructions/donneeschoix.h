// DATACHOICE's letters run from their decoded statement (donneeschoix.cpp);
// the handler (data.cpp) runs the statements of other shapes.
#pragma once

#include <cstdint>
#include <cstring>

#include "script/compiler/variables.h"
#include "script/interpreter/vexo.h"

#pragma GCC visibility push(hidden)
namespace Vexo
{

// (declared by vexo_interne.h, whose start-up routine these files leave
// out: one more in the program's start-up code moves every handler after
// it)
extern bool nomtableau;

// What the run loop's read of a plain number leaves in the decoder's
// variables (vexo_lecture.h's apresplat), its value v: a literal (also
// what reading a DATA item's number literal leaves, apreslitteral), a named
// variable whose value area is at `variable`, or a local at `locale`.
[[gnu::always_inline]] inline void apresnombreplat(double v, int32_t variable = 0, int32_t locale = 0)
{
    adrlocale = locale;
    adrvariable = variable;
    nomtableau = false;
    indtexte = 0;
    numnom = 0;
    typeoperande = locale != 0 ? typelocale : typenombre;
    valnum = v;
}

// The decoded letters A to F, given their handler installed before.
void installerdonneeschoix();

} // namespace Vexo
#pragma GCC visibility pop
