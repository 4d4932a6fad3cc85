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
// (of such a loop that holds STACK J or K of numbers, or that is a LOOP D
// closed by an ENDLOOP D whose numbers are read straight from their places)
inline constexpr int32_t passespiles = -2;

// The LOOP A or D of f whose statements up to its ENDLOOP are all of the
// kinds bouclestables runs (no other loop opened or closed between), a
// DATATABLES K or L or a STACK J or K of numbers among them: the first statement of each made a
// Sorte::premierbloc (its step's origine its kind as decoded, apres the
// ENDLOOP), when no other routine gave it a step.
void marquerbouclesdonnees(Forme& f) noexcept;
// Such a loop's statements from its first one `premier`, n and the answer
// as blocappel's, each run as the run loop runs it, its ENDLOOP back to
// `premier` made here, pass after pass. It stops before a statement of
// another kind, one whose check fails (the run loop then sends it to the
// byte path) and the statement the watch falls on; once the loop is
// closed, on after its ENDLOOP.
Suite bouclestables(const Forme& f, const Enonce& premier, uint32_t& n, const Enonce* commande);
// Its section and the table of its jumps, laid after all the interpreter's
// code (cmake/interprete.ld).
#define VEXO_BOUCLES_DONNEES "vexo.boucles_donnees"
#define VEXO_BOUCLES_DONNEES_SORTES "vexo.boucles_donnees_sortes"
// Those of its routine of the loops of STACK J and K and of the LOOP Ds,
// after them.
#define VEXO_BOUCLES_PILES "vexo.boucles_piles"
#define VEXO_BOUCLES_PILES_SORTES "vexo.boucles_piles_sortes"

} // namespace Vexo::rapide
#pragma GCC visibility pop
