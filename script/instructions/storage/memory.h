// MEMORY C, D, E and K to O offered in their decoded form; F to I run from
// their decoded statement by verified routines of their own.
#pragma once

#include "script/interpreter/vexo_lettres.h"

namespace Vexo
{

void installerlettresmemoire();
// D, E and K as letters of numbers (installerlettrenombres) on tabargs:
// lettreDzones, lettreEzones and lettreKzones for every statement
// (zonesnombres.cpp); the first two hand those of an area number outside
// 0..9 or a format number outside 0..3 to the routines of memory.cpp,
// which clamp them.
double lettreDzones();
double lettreEzones();
double lettreKzones();
double lettreDnombresbornes();
double lettreEnombresbornes();
// K's decoded letter as installerlettredirecte installs it, then K as a
// letter of numbers of the same handler (lettreKzones).
void installerlettresK(Instr code, const LettreDecodee& l, LettreDirecte direct,
                       LettreVerifiee verifiee = nullptr);
// N likewise: its decoded letter, then N as a letter of numbers
// (lettreNzones), which the passes of loops run as their steps.
double lettreNzones();
void installerlettresN(Instr code, const LettreDecodee& l, LettreDirecte direct);
void installerlettrestextesmemoire();

} // namespace Vexo
