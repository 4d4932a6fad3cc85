// ENDLOOP D whose flag is a literal and whose numbers are read straight from
// their places (Enonce::aux): literals, named variables and locals, with a
// minus or not, the empty operand, comparisons of a plain operand with a
// literal (Expression::comparaison) and of two chains (Expression::cotes);
// or one short chain of joined steps without elements.
#pragma once

#include "script/interpreter/vexo_forme.h"

namespace Vexo::rapide
{

// The shapes: the loop goes on while at least one of the numbers holds
// (flag 0), or while every one does (flag 1); 0 for any other ENDLOOP D.
inline constexpr int32_t finDun = 1;
inline constexpr int32_t finDtous = 2;
// (of either flag, one number that is a comparison of a plain operand with
// a literal: while it holds)
inline constexpr int32_t finDcompare = 3;
// (of either flag, one number that is a short chain of joined steps
// without elements: `o - 9`, `MOD(i, 3)`)
inline constexpr int32_t finDjoint = 4;

// The shape of the ENDLOOP D e (its Enonce::aux while it is of the kind
// Sorte::endloopD: one that closes a loop the passes run keeps there the
// number of its Corps).
int32_t formefinD(const Forme& f, const Enonce& e);

// ENDLOOP D of the shape finDjoint, as finboucleD runs the others
// (vexo_finjointe.cpp): false for the byte path.
bool finboucleDjoint(const Forme& f, const Enonce& e);
// ENDLOOP D of any shape by the general road (vexo_enonces.cpp), where
// finboucleDjoint sends one whose chain the joined reader leaves.
bool finboucleDpris(const Forme& f, const Enonce& e);

} // namespace Vexo::rapide
