// The calls and returns of the decoded forms whose shape the decoder has
// recognised (Enonce::aux): each does what the general statement
// (vexo_enonces.cpp) does, with the reads of its shape only.
#pragma once

#include <cmath>
#include <vector>

#include "script/interpreter/vexo_forme.h"

namespace Vexo::rapide
{

// The routines added to the calls' roads go into a section of their own,
// which the linker puts after all the program's other code: those routines
// then move no other routine (the run loop's speed and that of the
// routines it calls depend on where their code lies against one another).
#define VEXO_APRES_CODE "vexo_appels"
// A section after that one, for routines of files that a program may take
// early among the library's (as the decoded letters' file): in the calls'
// section they would come before the calls' routines and move them.
#define VEXO_APRES_APPELS "vexo_appels_suite"
// A section of its own for the letters of VARIABLE (variable.cpp): in the
// calls' section, which their file comes before in a program of the
// interpreter's library, they moved the calls' and the passes' routines by
// 13 KB.
#define VEXO_APRES_VARIABLE "vexo_appels_variable"
// CONDITION's letters of marked numbers (vexo_conditionsmarquees.cpp),
// laid after VARIABLE's letters in the room that section leaves before the
// next one (in VEXO_APRES_VARIABLE itself the interpreter's library, which
// comes first, put them before VARIABLE's and moved those); those that do
// not fit there after the passes' calls (vexo_enligne), likewise, and
// those that fit in neither after the calls' routines (vexo_appels).
#define VEXO_APRES_CONDITION "vexo_appels_condition"
#define VEXO_APRES_CONDITION_SUITE "vexo_enligne_condition"
#define VEXO_APRES_CONDITION_APPELS "vexo_appels_conditionc"
// A section of its own for the road of CALL B of plain numbers
// (appelplat, vexo_rappels.cpp), whose file the program takes last, after
// the passes' (only the calls' road and the decoder reach it): the linker
// puts it after all the others, and the routines of the calls' sections
// stay where they lay.
#define VEXO_APRES_PROPRES "vexo_appels_propres"
// A section of its own, which the linker puts after all the interpreter's
// other code (cmake/interprete.ld), for the roads of CALL C's code of a
// remainder, of RETURN C and G of chains of joined steps, of CALL D and E
// of truncated chains (etapestronquees): the routines of the calls'
// sections stay where they lay.
#define VEXO_APPELS_CALCULES "vexo.appels_calcules"
// After them in that section, CALL B of four or five numbers (appelnombreux,
// vexo_appelstronques.cpp): the routines before it stay where they lay.
#define VEXO_APPELS_NOMBREUX "vexo.appels_nombreux"
// A section of its own after all the interpreter's other code for CALL B of
// the shape appelelements (vexo_appelstronques.cpp): its run. Its marking,
// which every decoding runs, lies with the start's code (appels_decodage).
#define VEXO_APPELS_ELEMENTS "vexo.appels_elements"
#define VEXO_APPELS_DECODAGE "appels_decodage"
// (and the table of its steps' places, in that section after them)
#define VEXO_APPELS_ELEMENTS_ETAPES "vexo.appels_elements_etapes"

// trunc(x) == k, for a whole k below 2^52 in size, without truncating x.
inline bool tronqueegal(double x, double k)
{
    if (k > 0)
        return x >= k && x < k + 1;
    if (k < 0)
        return x <= k && x > k - 1;
    return x > -1 && x < 1;
}

// True when the number c of a SUBROUTINE of numbers holds the key v0.
inline bool tientcle(const Operande& c, double v0)
{
    const double k = c.valeur;
    return c.n ? tronqueegal(v0, k) : std::trunc(k) == std::trunc(v0);
}

// The number of the SUBROUTINE of numbers `s` that holds the key v0, the
// first one that does; nullptr when none does.
inline const Operande* clebloc(const Forme& f, const Enonce& s, double v0)
{
    const Operande* o = f.operandes.data() + s.premier;
    for (int j = 0; j < s.nops; ++j) {
        if (tientcle(o[j], v0))
            return o + j;
    }
    return nullptr;
}

// The shapes, as the decoder marks them in Enonce::aux.
// RETURN G of a literal flag whose numbers are plain operands, literals or
// comparisons of a plain operand with a literal: every one of them must
// hold, or one.
inline constexpr int32_t retourun = 1;
inline constexpr int32_t retourtous = 2;
// The same when every one of those numbers is such a comparison.
inline constexpr int32_t retourcomparesun = 3;
inline constexpr int32_t retourcomparestous = 4;
// RETURN D of three plain operands: the comparison's code and its two
// numbers.
inline constexpr int32_t retourcompare = 5;
// RETURN C of plain operands: back when the last one is 0.
inline constexpr int32_t retournul = 6;
// RETURN D of three plain operands whose code is a literal: Enonce::court
// the outcomes of x against y for which the comparison of that code
// (comparercode's 0 .. 5) holds, as bits: 1 x < y, 2 x = y, 4 x > y, 8
// neither (NaN).
inline constexpr int32_t retourcodeplat = 7;
// Those bits of each code, four to a code from code 0's (=, <>, <, <=, >,
// >=), packed into one number.
inline constexpr uint32_t issuescodes = 0x6431D2;
// RETURN C of one plain operand.
inline constexpr int32_t retournulseul = 8;
// RETURN C, and G of a literal flag, whose numbers are each a plain
// operand, a comparison of one with a literal or a chain of joined steps
// (calculjointde: `MOD(V1, 3)`), one of them at least not a plain operand,
// keep the Enonce::aux retournul, their Enonce::cible this (else
// aucunenonce), G's Enonce::court 1 when every number must hold
// (retoursjoints, vexo_retourssi.cpp, which retournulplain hands them to).
inline constexpr uint16_t retoursjoints = 1;
// RETURN G of the shape retourcomparesun or retourcomparestous of two
// comparisons, each of a local with a literal: Enonce::court 1 when both
// must hold.
inline constexpr int32_t retourdeuxlocales = 9;
// RETURN E and F (whose numbers call no function that acts, of a text that
// is a literal, a named text, a text local or the empty operand) keep
// Enonce::aux 0: retoursi hands them to retourtexte. Their Enonce::cible
// holds retourtextescompare when F's three numbers are plain operands,
// retourtextelitteral when the text is a literal, retourtextecourt when E's
// one number is an expression of one chain without elements nor a
// comparison (`V1 - 2`), retourtextereste instead when that chain is a
// literal, a named variable or a local and a remainder by a whole literal
// (Calcul::restenombre: `MOD(V1, 1000)`), whose step then holds in its
// PasCalcul::adresse the inverse, modulo 2^32, of the divisor's odd part;
// else 0.
inline constexpr uint16_t retourtextescompare = 1;
inline constexpr uint16_t retourtextelitteral = 2;
inline constexpr uint16_t retourtextecourt = 4;
inline constexpr uint16_t retourtextereste = 8;
// CALL B of ten numbers at most, none calling a function. When its first
// number is a literal and the script's first statement a SUBROUTINE of
// numbers, Enonce::cible is the place among that SUBROUTINE's numbers of
// the first one that holds it as the key, or aucunenonce.
inline constexpr int32_t appelpropre = 1;
// The same of two numbers, a literal and an expression that is one chain
// of steps (calculchaine): without elements and of two steps at most
// (`V1 - 1`), or any other (`st[d - 1] - 2`).
inline constexpr int32_t appelcourt = 2;
inline constexpr int32_t appelchaine = 3;
// The same when that chain reads one element of one index between two
// joined steps at most (formeindexee: `st[d - 1] - 2`).
inline constexpr int32_t appelindexe = 4;
// CALL B of the shape appelpropre whose numbers are all literals, named
// variables, locals or empty (`CALL(B, 2)`, `CALL(B, 1, V1, k)`), run by a
// road of its own (marquerappelspropres).
inline constexpr int32_t appelplat = 6;
// Whether the CALL B e goes into f's SUBROUTINE s: of the kinds that the
// run loop makes straight into the running script (appelpropre and after),
// its first number a literal key that the walk from the first SUBROUTINE
// on, each of numbers, finds first among s's numbers.
[[gnu::always_inline]] inline bool appelversbloc(const Forme& f, const Enonce& e, std::size_t s)
{
    const Operande* o = f.operandes.data() + e.premier;
    if (e.aux < appelpropre || e.nops == 0 || o[0].tag != tagnombre)
        return false;
    const double cle = std::trunc(o[0].valeur);
    for (std::size_t k = 0; k < f.blocs.size() && f.enonces[f.blocs[k]].sorte == Sorte::subroutineconstante;
         ++k) {
        const Enonce& b = f.enonces[f.blocs[k]];
        const Operande* c = f.operandes.data() + b.premier;
        for (int j = 0; j < b.nops; ++j) {
            if ((c[j].n ? c[j].valeur : std::trunc(c[j].valeur)) == cle)
                return f.blocs[k] == s;
        }
    }
    return false;
}

// CALL C, D, E, F and G whose numbers are each a plain operand, a
// comparison of one with a literal or a short chain of steps without
// elements (calculjointsur), none calling a function that acts, and ten at
// most for the called script's locals.
inline constexpr int32_t appelleger = 1;
// Of those, Enonce::cible of a CALL D or E whose code and (D) script are
// literals (the comparison, 0 .. 5) holds this bit as well when its other
// numbers are all literals, named variables or locals.
inline constexpr uint16_t comparesplates = 8;
// Enonce::court of such a CALL D or E: 1 + the place among its numbers
// from the second on of the last one that names a place (0 when none
// does), plus this bit when a number after the comparison is a named
// variable.
inline constexpr uint8_t platsverifies = 0x80;
// Enonce::court of such a CALL D or E whose other numbers are not all of
// those kinds: this, when each of them is a literal, a named variable, a
// local, a comparison of one with a literal or an expression that
// calculjointde works out whole (`MOD(i, 5)`, `MOD(V1, 3) = 0`).
inline constexpr uint8_t comparesjoints = 0x40;
// With it, when the numbers after the comparison are all literals, named
// variables or locals: this, the place (placesuite: 1 + its place among
// all the numbers) of the last of them that names one (0 when none does),
// and platsverifies when one of them is a named variable.
inline constexpr uint8_t suiteplate = 0x20;
inline constexpr uint8_t placesuite = 0x1F;
// Enonce::court of a CALL F or G of that shape whose numbers before the
// tested ones are literals (Enonce::cible not aucunenonce): this, when
// every number tested is a literal, a named variable, a local or a
// comparison of one with a literal.
inline constexpr uint8_t testesplats = 1;
// Else this, when every one is of those kinds or such an expression.
inline constexpr uint8_t testesjoints = 2;
// With it, of a CALL F, this when its two numbers tested are each a
// remainder of a local or a named variable by a whole literal, alone or
// compared with a literal (`MOD(i, 2)`, `MOD(i, 3) = 0`), which then tells
// whether it is 0 without dividing: the inverse, modulo 2^32, of its
// divisor's odd part in the PasCalcul::adresse of its step
// Calcul::restenombre. testesrestesde answers the bits of Enonce::court
// that such a call takes (0 for another), having written those inverses;
// the road testesrestesF (vexo_appelssi.h) runs it.
inline constexpr uint8_t testesrestes = 4;
// Else, of a CALL F or G of that shape one of whose numbers tested is a
// comparison of two plain operands (`v = t`, `a < b`: Expression::cotes
// of four steps), the others of the kinds of testesjoints: this. The run
// loop reads it by the general call (lireleger leaves such a number); the
// passes decide it (appelsipasses).
inline constexpr uint8_t testescotes = 8;
// The section of the routines that mark those calls when decoding (after
// all the code, cmake/interprete.ld).
#define VEXO_COTES_DECODAGE "cotes_decodage"
// Enonce::aux, cible and court of a CALL F or G e that marquerappel left,
// one of whose numbers tested is not of the shape leger: appelleger, its
// block and flag as tetesconnues has them, testescotes, when its numbers
// before the tested ones are literals and each tested one is of the kinds
// of testesjoints or a comparison of two plain operands, one at least of
// those; else as they were (vexo_testescotes.cpp).
void marquertestescotes(Forme& f, Enonce& e);
// marquerappel of e, then marquertestescotes: the decoder's marking of
// RETURN C ... G and CALL B ... G (the others' as marquerappel's).
void marquerappeltestes(Forme& f, Enonce& e);
uint8_t testesrestesde(Forme& f, const Enonce& e);
// The section of that road, after all the interpreter's other code
// (cmake/interprete.ld): the routines of the calls' sections stay where
// they lay.
#define VEXO_APPELS_RESTES "vexo.appels_restes"
// The same of CALL D or E whose numbers after the comparison are of the
// short kinds (expressioncourte, no element), one of them an expression
// (whose steps save more than they cost): Enonce::cible is then the
// place in Forme::courts of a step whose index is the number of the running
// script's first SUBROUTINE that holds their literal key (or -1), their
// steps after it (compilercourts).
inline constexpr int32_t appelcomparecourt = 5;
// Of the shape appelcomparecourt too, a CALL D or E whose numbers are each
// a literal, a named variable, a local, the empty operand, a comparison of
// one with a literal or a chain that reads no element: a literal, a named
// variable or a local, then steps joined to plain operands, MOD by a
// literal, comparisons with one and FIX, any number of them (`FIX(V1 /
// 10)`, `V1 * 2 + 3 - k`), one of them at least beyond the light shapes
// (marquerappeltronque): Enonce::cible is then the place in Forme::courts
// of a step of this PasCourt::type whose index is the number of the
// running script's first SUBROUTINE that holds their literal key (or -1),
// which appelcomparetronque runs.
inline constexpr uint8_t etapestronquees = 2;
void marquerappeltronque(Forme& f, Enonce& e);
// That call, as appelcompareparetapes makes it (its answers), each number
// read by its steps.
int appelcomparetronqueD(const Forme& f, const Enonce& e, int32_t tete, int16_t script, const Forme& g,
                         const Enonce* bloc);
int appelcomparetronqueE(const Forme& f, const Enonce& e, int32_t tete, int16_t script, const Forme& g,
                         const Enonce* bloc);

// RETURN E or F, as the general statement runs it: its numbers read (F's
// into tabargs), then its text into valtexte, which the host shows
// (afficherMessage) when `rendre`, the run going back to the caller; false,
// having changed nothing but decoder variables, when its text or a number
// cannot be read here (vexo_retourssi.cpp).
bool retourtexte(const Forme& f, const Enonce& e, bool& rendre);

// Marks e when it is of one of the shapes above (the steps of
// appelcomparecourt put at the end of f.courts).
void marquerappel(Forme& f, Enonce& e);
// Then, once all of f's statements are decoded (vexo_rappels.cpp), its CALL
// B of plain numbers made appelplat; and of those, each whose literal key
// the SUBROUTINE of numbers at f's start does not hold but one further on
// does, on the walk of SUBROUTINEs of numbers that the run makes from it
// (blocplusloin): Enonce::court how many statements after the first that
// one lies (1 to 255), Enonce::cible the place of its number that holds the
// key among the operands from the first one's (as the place in the first
// one, where court is 0).
void marquerappelspropres(Forme& f);

// The SUBROUTINE that a call's key v0 finds from the called script's first
// statement `entree` (of form g), a SUBROUTINE of numbers none of whose
// numbers holds it: the walk from that one to the next, the key truncated,
// as the run walks them; `nombre` is the number that holds it. nullptr
// when a SUBROUTINE on that walk is not of numbers, or none holds the key
// (the run then walks them itself).
const Enonce* blocplusloin(const Forme& g, const Enonce* entree, double v0, double& nombre);

// CALL B of the shape appelpropre into the running script, whose head is
// `tete` and number `script` (below the depth limit): -1 when it goes to
// the byte path, 1 when the call is made. With `bloc`, the SUBROUTINE of
// numbers at the first statement of the called script (of form g): 2 when
// it holds the key the call wrote, and the run is then after it as that
// SUBROUTINE leaves it (through its number that holds the call's literal
// key, known when decoding the running script, when g is f); 2 + k when
// the SUBROUTINE that holds it is k statements after it. The same of CALL
// D and E of the shape appelcomparecourt, 0 when their comparison does not
// hold.
int appelsurplace(const Forme& f, const Enonce& e, int32_t tete, int16_t script, const Forme& g,
                  const Enonce* bloc);
// appelsurplace of a CALL B of the shape appelpropre of four or five
// numbers (vexo_appelstronques.cpp): the same reads, writes and answers,
// each number into its local as it is read (a later one reading what an
// earlier one wrote), a chain of steps read by the reader of its shape;
// `cle`, when not null, the number of bloc (the running script's own
// SUBROUTINE) that holds the call's literal key.
int appelnombreux(const Forme& f, const Enonce& e, int32_t tete, int16_t script, const Forme& g,
                  const Enonce* bloc, const Operande* cle);
// CALL B of four or five numbers of the short kinds (expressioncourte), one
// of them at least reading elements (`CALL(B, 1, tn[d] - 1, tc[d], tb[d],
// ta[d])`), whose literal key the running script's first SUBROUTINE of
// numbers holds: Enonce::cible the place in Forme::courts of a step whose
// index is the place of that key among the SUBROUTINE's numbers, their
// steps after it (compilercourts, each number written into its local as it
// is read, those written put back when an element refuses its index).
// appelnombreux runs it by those steps when it calls into that SUBROUTINE
// of the running script, else as any other.
inline constexpr int32_t appelelements = 7;
// Marks every CALL B of f of the shape appelpropre that is of that shape
// (once f's calls are marked, before its blocks are: marquerblocs).
void marquerappelselements(Forme& f);
// The kinds of the operands that fixercalcul finds: a literal, a local, a
// named variable, an element of one index that is a local or a named
// variable.
enum class Fixe : uint8_t { nombre, locale, variable, elementlocale, elementvariable };
// How each number of such a call is read (fixerappel), or each operand of
// a worked-out line (fixercalcul): a literal, a local, a named variable, an
// element whose index is a local or a named variable, or the index that the
// element before it reads; MOD by a whole literal (a line's); then the
// steps' end.
enum class LuFixe : uint8_t {
    nombre,
    locale,
    variable,
    elementlocale,
    elementvariable,
    elementrepris,
    reste,
    fin
};
// The numbers of f's CALL B e of the shape appelelements, each written once
// all are read, each of one of those kinds, the last
// four with a literal added or taken away or not (`V1 - 1`, `tb[d]`,
// `tn[d] - 1`), one at least an element: appended to Forme::courts, two
// steps a number, from `premier` on, then a step LuFixe::fin (the first: its
// LuFixe in sorte; in index the local's 8 n, the variable's or the array's
// value area; in lu.locale an element's index's, as index, in type 1 when
// that is a local; the second: in valeur the literal, or the one added, a
// literal taken away negated, -0 when none is, an element's array's place
// in `tableaux` in type), `fin` the place of its steps' last one (adrdest's
// and the rest after them); `tableaux` the arrays of the block's calls
// fixed before it, this one's added. False, nothing appended to
// Forme::courts, when the call is of another shape or its arrays would make
// more than tableauxfixes.
inline constexpr std::size_t tableauxfixes = 8;
bool fixerappel(Forme& f, const Enonce& e, std::vector<int32_t>& tableaux, int32_t& premier, int32_t& fin);
// The operations of an expression worked out for the blocks run whole
// (fixercalcul), each on the value so far: the first operand taken, an
// operator with an operand, MOD by a whole literal.
enum class OpFixe : uint8_t { prendre, plus, moins, fois, divise, reste };
// The steps of the worked-out assignment e (`h = MOD(h * 3 + (ta[d] * 10)
// + tb[d], 1000003)`), its value the first operand and then each
// operator's in the order the evaluator works them out, each operand of
// the kinds that fixerappel fixes: appended to Forme::courts, two steps an
// operation, from `premier` on, their count in `nombre`, then a step
// LuFixe::fin (the first step: how the operand is read, a LuFixe, in sorte,
// the OpFixe in type, its place in index as fixerappel's, an element's
// index's in lu.locale, 1 in expression when the operand is multiplied by a
// literal; the second: the literal operand, the factor or MOD's value when
// it refuses in valeur, MOD's whole literal in index, an element's array's
// place in `tableaux` in type). False, nothing
// appended, for another shape, one that the evaluator's other roads take
// (a chain, a short shape), one that calls a function that acts, or when
// its arrays would make more than tableauxfixes.
bool fixercalcul(Forme& f, const Enonce& e, std::vector<int32_t>& tableaux, int32_t& premier,
                 int32_t& nombre);
// That of the shape appelplat, through bloc (vexo_rappels.cpp): the named
// variables' kinds checked before anything is written (-1, nothing
// changed, when one holds no number), then each number into its local as
// the general road writes them, a later one reading what an earlier one
// wrote; into the SUBROUTINE known when decoding (the call's literal key,
// g the running script's own form f), else the one that the run finds for
// the key written (entrerbloc), else 1, at the called script's first
// statement.
int rappelplat(const Forme& f, const Enonce& e, int32_t tete, int16_t script, const Forme& g,
               const Enonce* bloc);
// The same without a block (the called script's first statement not a
// SUBROUTINE of numbers, its comments first, or the watch due at it): each
// number into its local as rappelplat writes them, then 1, at that first
// statement, as the general road leaves the call.
int rappelplatsansbloc(const Forme& f, const Enonce& e, int32_t tete, int16_t script, const Forme& g);
// rappelplat's when bloc is given, else rappelplatsansbloc's.
int rappelplatdeforme(const Forme& f, const Enonce& e, int32_t tete, int16_t script, const Forme& g,
                      const Enonce* bloc);
// That of CALL E (entetes 3) and D (4), which it runs.
template <int entetes>
int appelcompareparetapes(const Forme& f, const Enonce& e, int32_t tete, int16_t script, const Forme& g,
                          const Enonce* bloc);
extern template int appelcompareparetapes<3>(const Forme&, const Enonce&, int32_t, int16_t, const Forme&,
                                             const Enonce*);
extern template int appelcompareparetapes<4>(const Forme&, const Enonce&, int32_t, int16_t, const Forme&,
                                             const Enonce*);

// CALL C, D, E, F or G of the shape appelleger into the script whose head
// is `tete` and number `script` (found for its target, below the depth
// limit), as appelconnu makes it: 1 when the call is made, 0 when its
// numbers say not to, -1 when the statement goes to the byte path.
int appelcourant(const Forme& f, const Enonce& e, int32_t tete, int16_t script);
// The script that a CALL C of the shape appelleger of the running script's
// form calls: its first number read as that call reads it, nothing
// changed, less its units digit; 0 when it cannot be read so (the general
// call then reads it). The code read is kept for appelcourant of the same
// statement, which the run loop makes next, while no form changes.
int32_t ciblechiffrelue(const Enonce& e);
// Enonce::cible of a CALL C of the shape appelleger whose code is a
// literal, a named variable, a local or one of them plus another (`21 +
// k`), the terms joined (codefusionnable): the call's fused road, its code
// decoded once for the statement, while no form changes and the same
// script runs, and read by its terms (vexo_relais.cpp).
inline constexpr uint16_t chiffrefusionne = 1;
bool codefusionnable(const Forme& f, const Operande& code);
// ciblechiffrelue of the fused road (any other CALL C by ciblechiffrelue),
// the code read kept for appelcourant of the same statement as
// ciblechiffrelue keeps it.
int32_t ciblefusionnee(const Enonce& e);
// CALL C of the fused road as appelcourant makes it, through the code that
// ciblefusionnee read for it (a literal code read here).
int appelchiffrefusionne(const Forme& f, const Enonce& e, int32_t tete, int16_t script);
// Enonce::cible of a CALL C of the shape appelleger whose code is a
// literal, a named variable or a local plus the remainder of another of
// them by a whole literal (`20 + MOD(i, 4)`), its other numbers each a
// plain operand, a comparison of one with a literal or a chain of joined
// steps (nombrejoint), as marquerchiffrereste marks it: its code decoded
// once for the statement, as the fused road decodes its own, and read by
// its terms (lirechiffrereste: true, its value in code and adr the place
// it names, when read; false, nothing changed, when it cannot be read so),
// for ciblechiffrelue, which keeps it for the call as it keeps others.
inline constexpr uint16_t chiffrereste = 2;
void marquerchiffrereste(const Forme& f, Enonce& e);
bool lirechiffrereste(const Enonce& e, int32_t& adr, double& code);
// Enonce::cible of a CALL C of the shape appelleger whose code is an
// expression of no comparison that neither the joined reader nor the
// fused road reads (an element, a function that does not act, a longer
// chain), its other numbers any that call no function that acts, as
// marquerchiffrecalcule marks it (after marquerchiffrereste, which takes a
// remainder first): its code read by the general reader, once, for the run
// loop (ciblechiffrecalcule, of ciblechiffrelue, e a statement of f, the
// running script's form: the script, 0 when it cannot be read so) and
// kept for appelchiffrecalcule (of appelcourant), which goes on as
// appelchiffre does: from that read for a code alone, by appelconnu for
// further numbers (vexo_chiffrescalcules.cpp, in a section of its own
// after the others).
inline constexpr uint16_t chiffrecalcule = 3;
// Enonce::court of such a CALL C whose code is a plain operand, an operator
// and an element of one plain index (`20 + co[pc]`, `V1 * t[3]`), as
// marquerchiffrecalcule marks it: ciblechiffrecalcule reads it by those
// steps, without the general reader's look at its shape.
inline constexpr uint8_t codeelement = 1;
#define VEXO_APPELS_CHIFFRES_CALCULES "vexo.appels_chiffres_calcules"
void marquerchiffrecalcule(const Forme& f, Enonce& e);
int32_t ciblechiffrecalcule(const Forme& f, const Enonce& e);
int appelchiffrecalcule(const Forme& f, const Enonce& e, int32_t tete, int16_t script);
// A number of those kinds (vexo_retourssi.cpp).
bool nombrejoint(const Forme& f, const Operande& o);
// RETURN C, or G of a literal flag, whose numbers are not all plain
// operands (or, G's, comparisons of one with a literal) made of the shape
// retoursjoints when each of them is nombrejoint; else of the shape
// retourcompareseul when it has one.
void marquerretoursjoints(const Forme& f, Enonce& e);
// RETURN C, and G of a literal flag, of one number that compares an
// element of one plain index with a plain operand, either first
// (`t[V3] = cherche`, `w < t[i]`, `t[i] > 0`), or two plain operands
// (`a < b`): they keep Enonce::aux 0, their Enonce::cible is this, their
// Enonce::court the outcomes of the first operand against the second for
// which the comparison holds (Expression::comparaison's bits), with
// retourelementapres when the element comes second, retourelementlitteral
// when it is compared with a literal (its step joined to the comparison),
// retourcotesplats when no element is read. retoursi hands them to
// retourcompareun, which reads the two operands straight from their
// steps, the element from its array. RETURN C whose one number is such an
// element alone or with one operator joined to its operand (`t[V3] - cle`,
// `t[i] * 2`) takes that shape too, its Enonce::court retourelementjoint
// alone: retourelementun works it out, the element from its array.
inline constexpr uint16_t retourcompareseul = 0x100;
inline constexpr uint8_t retourelementapres = 0x10;
inline constexpr uint8_t retourcotesplats = 0x20;
inline constexpr uint8_t retourelementlitteral = 0x40;
inline constexpr uint8_t retourelementjoint = 0x80;
bool retourcompareun(const Forme& f, const Enonce& e, bool& rendre);
bool retourelementun(const Forme& f, const Enonce& e, bool& rendre);
// (Its road after CALL B's of four or five numbers, at the end of their
// section, and its marking after RETURN C and G of remainders, at the end
// of theirs, cmake/interprete.ld: the routines before them keep their
// places.)
#define VEXO_RETOURS_ELEMENTS "vexo.retours_elements"
#define VEXO_RETOURS_MARQUES "vexo.retours_marques"
// (retourelementun in a page of its own, before the end line of the
// interpreter's sections: the sections before it keep their places.)
#define VEXO_RETOURS_JOINTS "vexo.retours_joints"

// RETURN A of numbers: 1 when the run goes back to the caller, its numbers
// read into the caller's locals (the caller's frame left for the run loop
// to pop); 0 at depth 0, the run ended; 2 when its first number names a
// script that the run is handed over to (vexo_relais.h: the watch must not
// be due after the statement); -1 when the statement goes to the byte path
// (its numbers call a function that acts, or the hand-over is left to the
// bytes).
int retourA(const Forme& f, const Enonce& e);
// Enonce::aux of a RETURN A whose first number, a literal, names no script
// that the run could be handed over to. (Enonce::cible of such a RETURN A,
// as of a CALL A of a literal script: its numbers' steps, compilercourts.)
inline constexpr int32_t retoursansrelais = 1;

// True when the number o is of the short kinds: a literal, a local, a
// named variable (whose kind is checked first), the empty operand, an
// expression that is one chain of steps from a plain operand joined to
// plain operands, MOD by a literal or comparisons with one (`V1 + V2`,
// `i * 2`, `MOD(i, 7)`), which calls nothing else and reads no element (its
// named variables checked first), or an expression that calls nothing and
// reads elements of one index, worked out or itself such an element, into
// the value it works on (`V0 + t[st[d]]`, `t[0]`, `t[V1 - 1] * 2`).
bool expressioncourte(const Forme& f, const Operande& o);
// The numbers of e from its number `premier` on (after its first), when
// all are of the short kinds and none calls a function, worked out into
// steps at the end of f.courts (vexo_courts.h), each written into the
// called script's local of its place among them: the first step, else
// aucunenonce. With `comparaison`, the numbers before `premier` are those
// of a call's comparison (its code, the two numbers compared, CALL D's
// script), each a literal, a local, a named variable or empty: read first
// into tabargs, then compared.
uint16_t compilercourts(Forme& f, const Enonce& e, int premier = 1, bool comparaison = false);
// CALL A of a literal script whose numbers have their steps (Enonce::cible),
// into the script whose head `tete` the call found, below the depth limit,
// as appelcible makes it: the same checks first (-1, having changed
// nothing, when a named variable holds no number), the same reads, writes
// and decoder's variables; tete.
int32_t appelcourts(const Forme& f, const Enonce& e, int32_t tete);
// (The same through the SUBROUTINE at the called script's start:
// appelcourtsbloc, vexo_courts.h.)
// Whether the first number v of a RETURN A names a script that the run is
// handed over to when it lies in the store.
inline bool scriptrelais(double v)
{
    const auto s = static_cast<int32_t>(std::trunc(borner(v, 0, 32767)));
    return s / 10 >= 1 && s / 10 <= 64;
}

} // namespace Vexo::rapide
