// The blocks that call themselves by CALL B and go on after the call (a
// RETURN A of what the call gave back, a number kept on the stack before
// the call and taken back after it), run level after level by a routine of
// its own (vexo_recursions.cpp).
#pragma once

#include <cstdint>

#include "script/interpreter/vexo_blocappel.h"

#pragma GCC visibility push(hidden)
namespace Vexo::rapide
{

// EtapeBloc::premiertest of the first statement of such a block (a
// Sorte::premierbloc whose step is PasBloc::aucun): the run of element
// writes' routine hands it to bouclestables, which hands it to blocrecursif.
inline constexpr int32_t passesrecursives = -3;

// The block after the script's first SUBROUTINE of numbers (its comments
// before it) whose statements up to the next SUBROUTINE are all of a few
// kinds, a CALL B into the block among them: IFs of a plain operand
// compared with a literal, ENDIFs, assignments of one or two plain operands
// and of worked-out expressions that read no element and call no function
// that acts, CALL B of plain numbers (31 at most) whose literal key that
// SUBROUTINE holds, RETURN A of numbers that have their steps and read no
// element, RETURN B and ENDSUB, STACK G and H of stack 0: its first
// statement made a Sorte::premierbloc, when no other routine took it, each
// statement's step worked out. (Run after every other marking of the
// blocks.)
void marquerrecursions(Forme& f) noexcept;
// Such a block's statements from its first one `premier`, n and the answer
// as blocappel's: each run as the run loop runs it, with the same checks
// and what it leaves in the decoder's variables, its CALL B into the block
// made here (the numbers written, the frame pushed, the comments and the
// SUBROUTINE gone through) and each RETURN A, RETURN B or ENDSUB of a call
// made here back into the caller's level (its numbers in the caller's
// locals, the frame popped), on after the call. It stops before a
// statement whose check fails or that the depth limit refuses (the run
// loop then runs it, or sends it to the byte path), before a return from
// the block's own depth and before the statement the watch falls on;
// stopped below the block's own depth, with frames it pushed, its answer
// goes on at nullptr, ptrinstr on the statement (as blocentier's).
Suite blocrecursif(const Forme& f, const Enonce& premier, uint32_t& n, const Enonce* commande);
// Its section, laid after all the code (cmake/interprete.ld), and that of
// its marking, which runs once a decoding.
#define VEXO_BLOCS_RECURSIFS "vexo.blocs_recursifs"
#define VEXO_RECURSIONS_DECODAGE "recursions_decodage"
// The routine that works out their expressions and the marking of their
// worked-out statements, in the room before the read-only data
// (cmake/interprete.ld): the sections above keep their size.
#define VEXO_RECURSIONS_CALCULS "recursions_calculs"

} // namespace Vexo::rapide
#pragma GCC visibility pop
