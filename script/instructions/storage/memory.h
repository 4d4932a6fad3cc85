// MEMORY C, D, E and K to O offered in their decoded form; F to I run from
// their decoded statement by verified routines of their own.
#pragma once

namespace Vexo
{

void installerlettresmemoire();
// D and E as letters of numbers (installerlettrenombres) on tabargs:
// lettreDzones and lettreEzones for every statement (zonesnombres.cpp),
// which hand those of an area number outside 0..9 or a format number
// outside 0..3 to the routines of memory.cpp, which clamp them.
double lettreDzones();
double lettreEzones();
double lettreDnombresbornes();
double lettreEnombresbornes();
void installerlettrestextesmemoire();

} // namespace Vexo
