// The statements of a block after its SUBROUTINE of numbers, run by one
// routine from the block's first one while they are of a few shapes: a
// local given plain operands (`V4 = V1`, `V5 = V4 * 2`, `V5 = V4 * 3 + V1 +
// s`), a named variable given one or two plain operands, one of them
// naming a place, when a step follows it (`k = k + V3`), MOD, MAX or MIN
// of two locals (`V3 = MOD(V2, V1)`), ENT, FIX, ABS
// or SGN of a plain operand and a step joined to it (`V3 = FIX(V1 / V2)`),
// a plain operand and a bracket of two (`V4 = V1 - (V3 * V2)`) or a chain
// of two or three joined steps (`V5 = MOD(V1, 3) + 2`), an IF of a plain operand
// compared with a literal or of two plain operands compared (`IF(C, V1 =
// 0)`, `IF(C, V2 > V4)`, with the ELSEIFs of the same that its walk tests),
// an ENDIF, an ELSE or ELSEIF met in the flow, a CHOICE C of a plain
// position into a local from a list of literals, and a RETURN A of numbers
// that have their steps and read no element (`RETURN(A, 0, V3 + 1)`,
// `RETURN(A, 0, V3, V4)`), which it ends at, the caller's locals written,
// and a CALL A of plain numbers into a leaf, a block of one
// such RETURN A that reads its own locals (`CALL(A, 30, 1, V1)` into
// `SUBROUTINE(1)` / `RETURN(A, 0, V1 * V1)`), first in its script or further
// on, of another script or of the caller's own: the call, its SUBROUTINE
// and its RETURN, the frame pushed and popped; and a LOOP G of a count, limit
// and step that are plain numbers whose loop is one assignment into a
// local of two literals or locals, closed by an ENDLOOP F into a local
// (`LOOP(G, 1)` / `V3 = V3 + V2` / `ENDLOOP(F, V1, 1, V2)`), or a LOOP A
// of a plain count whose loop is such an assignment, closed by its ENDLOOP
// A (`LOOP(A, V2)` / `V3 = V3 * V1` / `ENDLOOP(A)`): the loop opened, all
// its passes and the loop closed, as the run loop runs such a short loop
// at once. Each makes the reads and the writes into the memory
// that the run loop makes (vexo_rapide.cpp), with the same
// checks; the decoder's variables are kept aside and left once, as the last
// statements leave them. The routine stops before the first statement of
// another shape, before one whose check fails (which the run loop then
// sends to the byte path), before a RETURN A at depth 0 and before the
// statement the watch falls on; the run loop goes on from there (or, after
// its RETURN A, back into the caller's form). The block's first statement
// is of a kind of its own (Sorte::premierbloc), whose label in the run
// loop calls the routine: a call into the block pays nothing more.
#pragma once

#include <cstddef>
#include <cstdint>
#include <vector>

#include "script/interpreter/vexo_forme.h"
#include "script/interpreter/vexo_interne.h"

// Hidden symbols: the code of the program that links them reaches them
// directly, not through the global offset table.
#pragma GCC visibility push(hidden)
namespace Vexo::rapide
{

// Works out the statements of f that the routine runs (Forme::etapesblocs,
// left empty when it is given no block) and makes the first statement of
// each block it is given a Sorte::premierbloc; makes the ENDLOOP F of
// numbers after a CALL A whose numbers have their steps and an assignment
// a Sorte::endloopFappel.
void marquerblocs(Forme& f);

// The last command statement run and the statement the run goes on at
// (nullptr when it goes on outside the statements; after a RETURN A run
// there, both its step's EtapeBloc::retour, at which the run loop
// counts it and returns).
struct Suite {
    const Enonce* commande;
    const Enonce* suivant;
};

// Runs the statements of form f from `premier` (Sorte::premierbloc), the
// statement count at n (premier counted), `retest` the running script's
// re-test position, `commande` the last command statement run: n counts
// those run, the answer gives the last command statement then. Its
// statement to go on at is premier itself, nothing done, when it runs none.
// (Out of the run loop, whose code it would move.) With `attente`, the
// statements of a CALL A's block (Appele::routine), premier after its
// SUBROUTINE `commande`, the call's numbers read and its frame written at
// the place above the depth (attendrebloccourt) but not pushed (the script
// and locals it pushes in rapide::attente), nor the SUBROUTINE's reading
// of its key `cle` made: when the block's RETURN A is run (the watch never
// falls on it here), nothing of the frame is pushed and the answer gives
// no last command statement, ptrinstr left to the caller to put after the
// call as the frame popped leaves it; else the frame is pushed and the
// key's reading made before any statement leaves anything, as the call
// and its SUBROUTINE made them.
template <bool attente>
Suite blocappelde(const Forme& f, const Enonce& premier, uint32_t& n, int32_t* retest, const Enonce* commande,
                  double cle);
// The comments before the SUBROUTINE `commande` that a call's road ran
// with the call and that SUBROUTINE (blocapresentete), which blocappelde<false>
// counts with them (n then the count at premier as if none came first) and
// sets back to 0: premier, when not a Sorte::premierbloc, is then left at
// once, its step's origine its own kind (marquerentete).
extern uint32_t blocentete;

// In a form whose script opens with comments (and indentations) before a
// SUBROUTINE of numbers, each block's first statement after its SUBROUTINE
// of numbers that the block routine does not take given a step whose
// origine is its own kind (etapesblocs made as long as the statements):
// the run loop goes on at it as at one the block routine left. Run last
// when decoding.
void marquerentete(Forme& f);

inline Suite blocappel(const Forme& f, const Enonce& premier, uint32_t& n, int32_t* retest,
                       const Enonce* commande)
{
    return blocappelde<false>(f, premier, n, retest, commande, 0);
}

// Whether the steps of f's block whose first statement is `premier` (up to
// its ENDSUB) are all of those that blocappelde<true> runs without the
// call's frame pushed: no CALL into a leaf, no LOOP, no CHOICE among them
// (the frame left unpushed would only be pushed later, at more cost), or
// a block of assignments, a loop and a RETURN A that its own routine runs
// whole (PasBloc::bouclerendue).
bool sansempiler(const Forme& f, std::size_t premier);

// The runs of two element writes or more of the shortest shapes
// (courtpose, courtcopie: `tn[d] = V1`, `t[V1 + 1] = t[V1]`) in f's blocks
// of numbers, with the assignments of one or two plain operands into a
// named variable or a local among and around them (`d = d + 1`), but at a
// block's first statement and at statements the block routine's steps
// hold: the first of each made a Sorte::premierbloc whose step is
// PasBloc::aucun, its premiertest the count of the run (run after
// marquerblocs has made the block routine's steps; each statement's step,
// PasBloc::aucun too, its element and value when they are plain, an
// assignment's destination and operands).
void marquerecritures(Forme& f) noexcept;
// Such a run from its first statement `premier`, n and the answer as
// blocappel's: each statement written as the run loop writes it, the
// decoder's variables left as the last one run leaves them; it stops
// before one whose element or variable is refused and before the statement
// the watch falls on, and runs none under a filter of the assignments.
Suite ecritureselements(const Forme& f, const Enonce& premier, uint32_t& n, const Enonce* commande);
// Their run's section, laid after the placed ones (cmake/interprete.ld).
#define VEXO_BLOCS_ELEMENTS "vexo.blocs_elements"

// The blocks after a SUBROUTINE of numbers, f's first statement one too,
// whose statements up to the next SUBROUTINE are all of a few kinds, a CALL
// B into the block among them: assignments of one or two plain operands,
// of worked-out expressions and into elements (of no function that acts),
// the runs of element writes above, IFs of a plain operand compared with a
// literal or of plain numbers (sisimple), ENDIFs, ELSEs, RETURN B, ENDSUB,
// and CALL B whose literal key goes into the block: the first statement of
// each made a Sorte::premierbloc whose step is PasBloc::aucun of no run
// (premiertest 0, which ecritureselements sends to blocentier), each
// assignment of plain operands out of the runs its step as in a run (run
// after marquerrappels).
void marquerblocsentiers(Forme& f) noexcept;
// Such a block's statements from its first one `premier`, n and the answer
// as blocappel's: each run as the run loop runs it (the same routines, or
// a run's), its CALL B into the block made here, the frame pushed as the
// run loop pushes it, and each RETURN B or ENDSUB back from such a call
// popped here, on after the call (a call of fixed numbers into a block
// whose IF first holds, a RETURN B after it, made with its frame written
// above the depth, as pushing and popping it leave it, the decoder's
// variables that the IF leaves written by the statements after it). It
// stops before a statement of another
// kind, one whose check fails (the run loop then sends it to the byte
// path), a call that the depth limit refuses, a return from the block's
// own depth and the statement the watch falls on; stopped below the
// block's own depth, with frames it pushed, its answer goes on at nullptr,
// ptrinstr on the statement (as blocrappele's).
Suite blocentier(const Forme& f, const Enonce& premier, uint32_t& n, const Enonce* commande);
// marquerblocsentiers, then the steps of the assignments of plain operands
// of those blocks and of the runs that add a literal to a named variable
// or take one away, into that variable (`d = d + 1`), marked for their own
// road.
void marquerentiers(Forme& f) noexcept;
// Its section, laid after the runs' (cmake/interprete.ld).
#define VEXO_BLOCS_ENTIERS "vexo.blocs_entiers"
// The table of its jumps, after it in that section.
#define VEXO_BLOCS_ENTIERS_SORTES "vexo.blocs_entiers_sortes"
// Its CALL B of fixed numbers, in a section of their own after all the
// interpreter's other code (cmake/interprete.ld).
#define VEXO_BLOCS_APPELS_FIXES "vexo.blocs_appels_fixes"
// The table of the steps by which it reads their numbers, after them.
#define VEXO_BLOCS_APPELS_FIXES_ETAPES "vexo.blocs_appels_fixes_etapes"

// The EtapeBloc::type of a step that leaves adrvariable, nomtableau and
// typeoperande as they were (an assignment into a named variable).
inline constexpr uint8_t typegarde = 0;

// The decoder's variables as the statements run leave them: those of the
// last one, `dernier`, which left the value `valeur`; the last
// assignment's value `brute` when one ran; an IF ran. With garde, a last
// step of typegarde leaves three of them as the steps before it left them.
template <bool garde = false>
[[gnu::always_inline]] inline void laisser(const EtapeBloc* dernier, double valeur, double brute,
                                           bool compare, bool affecte, int32_t base)
{
    if (dernier) {
        adrtableau = 0;
        indtexte = 0;
        numnom = 0;
        adrlocale = dernier->l.locale + (dernier->localebase ? base : 0);
        valnum = valeur;
        adrdest = dernier->l.dest + (dernier->destbase ? base : 0);
        if (!garde || dernier->type != typegarde) {
            adrvariable = dernier->l.variable;
            nomtableau = false;
            typeoperande = dernier->type;
        }
    }
    if (compare)
        indtextetab = 0;
    if (affecte) {
        valeurbrute = brute;
        drapaffectation = 0;
    }
}

// The section of the routine's assignments into named variables, laid
// after the placed ones (cmake/interprete.ld).
#define VEXO_BLOCS_NOMMES "vexo.blocs_nommes"

// The assignment e of plain operands into a named variable (`s = s + V1`,
// `d = d - 1`), one or two of them, one at least naming a place, worked out
// into p (PasBloc::autre of autrenommee) as affectationde runs it: false
// when it is of another shape.
bool nommee(const Enonce& e, const Operande* o, EtapeBloc& p);

// Whether the block whose SUBROUTINE of numbers is f's statement s calls
// itself: eight statements at most of assignments of plain operands (one
// into a named variable, two into a local), expressions, RETURN C, D or G
// of the shapes retoursisimple runs, then a CALL B into that SUBROUTINE
// (its literal key known when decoding) followed by the ENDSUB, of plain
// numbers or of plain numbers and expressions of steps that read no
// element (vexo_rappels.cpp; marquerrappels takes the expressions that
// call no function that acts: MOD, MAX and MIN of two locals in place, the
// others as the run loop runs them, by a copy of the routine of its own).
bool blocserappelle(const Forme& f, std::size_t s);
// Such a block's statements from its first one `premier` (PasBloc::recursion,
// whose apres is the ENDSUB; each RETURN's step holds its retour), run as
// blocappel runs others, n and the answer as there: its calls made here,
// each into the block again at its first statement, and each return up
// through the ENDSUBs after them, every statement as the run loop runs it
// (its own routine, the decoder's variables as it leaves them). It stops
// where blocappel stops; stopped below the block's own depth, with frames
// it pushed, its answer goes on at nullptr, ptrinstr on the statement.
Suite blocrappele(const Forme& f, const Enonce& premier, uint32_t& n, const Enonce* commande);
// Each block of that shape whose first statement marquerblocs left as it
// was decoded made the block routine's, with the steps of its statements
// and, on its CALL B, that of a call (so that a call into the block pushes
// its frame before the routine: sansempiler); run after marquerblocs.
void marquerrappels(Forme& f);

// The EtapeBloc::op of a RETURN A (PasBloc::rendu) of retourcalcul whose
// steps are a local, a literal added and the write into V0 (`V3 + 1`), the
// last read leaving no local's place, run in place (else the op is its
// steps' PasCourt::type).
inline constexpr uint8_t rendulocaleplus = 4;

// The frame that blocappelde<true> pushes, set by its caller: the script
// called and its locals; then, set by it, the key, ptrinstr after the
// SUBROUTINE, whether the frame is pushed (out of the registers, which the
// steps need). `appelant`, when not null, the live form of the running
// script (the caller's, which a RETURN A with the frame unpushed goes back
// into), found once by a caller that makes many calls from it and set back
// to null when it stops making them.
struct Attente {
    int32_t locales;
    int16_t script;
    bool poussee;
    int32_t apres;
    double cle;
    const Forme* appelant;
};
extern Attente attente;

} // namespace Vexo::rapide
#pragma GCC visibility pop
