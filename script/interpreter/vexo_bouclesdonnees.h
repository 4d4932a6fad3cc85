// The loops of DATATABLES K and L run by a routine of their own
// (vexo_bouclesdonnees.cpp).
#pragma once

#include <cstdint>

#include "script/interpreter/vexo_blocappel.h"

#pragma GCC visibility push(hidden)
namespace Vexo::rapide
{

// EtapeBloc::premiertest of the first statement of such a loop (a
// Sorte::premierbloc whose step is PasBloc::aucun): the run of element
// writes' routine hands it to bouclestables.
inline constexpr int32_t passesdonnees = -1;

// The LOOP A of f whose statements up to its ENDLOOP A are all of the kinds
// bouclestables runs (no other loop opened or closed between), a DATATABLES
// K or L of numbers among them: the first statement of each made a
// Sorte::premierbloc (its step's origine its kind as decoded, apres the
// ENDLOOP A), when no other routine gave it a step.
void marquerbouclesdonnees(Forme& f) noexcept;
// Such a loop's statements from its first one `premier`, n and the answer
// as blocappel's, each run as the run loop runs it, its ENDLOOP A back to
// `premier` made here, pass after pass. It stops before a statement of
// another kind, one whose check fails (the run loop then sends it to the
// byte path) and the statement the watch falls on; once the loop is
// closed, on after its ENDLOOP A.
Suite bouclestables(const Forme& f, const Enonce& premier, uint32_t& n, const Enonce* commande);
// Its section and the table of its jumps, laid after all the interpreter's
// code (cmake/interprete.ld).
#define VEXO_BOUCLES_DONNEES "vexo.boucles_donnees"
#define VEXO_BOUCLES_DONNEES_SORTES "vexo.boucles_donnees_sortes"

} // namespace Vexo::rapide
#pragma GCC visibility pop
