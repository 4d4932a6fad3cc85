// A block's first statements run at once, from its first one, by one
// routine (vexo_blocappel.h) exactly as the run loop runs them one by one
// and as the bytes do: assignments of plain operands into locals, MOD, MAX
// and MIN of two locals, expressions of a function of one number, a bracket
// or a chain of plain operands, IFs of plain operands compared (with the ELSEIFs
// their walks test), ENDIFs, ELSEs, RETURN A of a short number or of several; the routine stopping on a
// statement it does not take, on one whose check fails, on a RETURN A at depth 0 and before the watch. The
// same state on both paths at the end and at every watch, whichever statement it falls on.
#include <gtest/gtest.h>

#include <algorithm>

#include "script/interpreter/essaisdifferentiels.h"
#include "script/interpreter/essaisrappels.h"

namespace
{

class DifferentielBlocs : public essais::EssaiSurveilleMem<2>
{
};

using essais::genrenouveau;
using essais::memagit;

// True when the form of script 20 holds a block whose statements the
// routine runs.
bool blocsaisis()
{
    const Vexo::Forme* f = Vexo::formede(Vexo::adressescript(20));
    return f && std::any_of(f->enonces.begin(), f->enonces.end(),
                            [](const Vexo::Enonce& e) { return e.sorte == Vexo::Sorte::premierbloc; });
}

// True when the form of script 20 holds a step of kind s: a CALL that the
// routine makes into a leaf, a LOOP whose passes it runs.
bool etapesaisie(Vexo::PasBloc s)
{
    const Vexo::Forme* f = Vexo::formede(Vexo::adressescript(20));
    return f && std::any_of(f->etapesblocs.begin(), f->etapesblocs.end(),
                            [s](const Vexo::EtapeBloc& p) { return p.sorte == s; });
}

// True when the form of script 20 holds a step of kind s whose op is `op`
// (a PasBloc::autre of a CalculAutre, a RETURN A read by its steps).
bool etapesaisie(Vexo::PasBloc s, uint8_t op)
{
    const Vexo::Forme* f = Vexo::formede(Vexo::adressescript(20));
    return f && std::any_of(f->etapesblocs.begin(), f->etapesblocs.end(),
                            [s, op](const Vexo::EtapeBloc& p) { return p.sorte == s && p.op == op; });
}

// Each program on both paths, once for each kind that MEM(3) gives w.
void deuxcheminsgenres(const std::vector<std::vector<std::string>>& programmes)
{
    Vexo::installerfonction(Vexo::Instr::MEM, memagit);
    for (const auto& scripts : programmes)
        for (const uint8_t genre : {5, 8, 3}) {
            genrenouveau = genre;
            const std::string d = essais::deuxchemins([&] {
                ASSERT_EQ(essais::compiler(scripts), 0) << scripts[0];
                DifferentielBlocs::lancer();
            });
            EXPECT_EQ(d, "") << scripts[0] << scripts[1] << static_cast<int>(genre);
        }
}

// Each program on both paths, once for each kind that MEM(3) gives w, its
// script 20 holding such a block and, on the decoded path (run last), what
// `saisie` looks for.
template <typename Saisie>
void deuxcheminsavec(const std::vector<std::vector<std::string>>& programmes, Saisie saisie)
{
    Vexo::installerfonction(Vexo::Instr::MEM, memagit);
    for (const auto& scripts : programmes)
        for (const uint8_t genre : {5, 8, 3}) {
            genrenouveau = genre;
            bool saisi = false;
            const std::string d = essais::deuxchemins([&] {
                ASSERT_EQ(essais::compiler(scripts), 0) << scripts[0];
                saisi = blocsaisis() && saisie();
                DifferentielBlocs::lancer();
            });
            EXPECT_TRUE(saisi) << scripts[1];
            EXPECT_EQ(d, "") << scripts[0] << scripts[1] << static_cast<int>(genre);
        }
}
// The same, and (but with PasBloc::aucun) a step of kind `etape`.
void deuxchemins(const std::vector<std::vector<std::string>>& programmes,
                 Vexo::PasBloc etape = Vexo::PasBloc::aucun)
{
    deuxcheminsavec(programmes, [etape] { return etape == Vexo::PasBloc::aucun || etapesaisie(etape); });
}

// Every shape the routine takes, each comparison held and not: a local
// into another, each operator of two plain operands (a literal, a named
// variable whose kind MEM(3) changes, a local read before any call writes
// it, a minus), MOD, MAX and MIN of two locals, IFs of two locals, of a
// local and a literal, of a local and a variable, of a literal and a
// local; an assignment into a named variable, which the routine stops on,
// then more of them; the numbers of the RETURN A that follows.
const char* const formes =
    "SUBROUTINE(1)\nV5 = V1\nV6 = V2 * V3\nV7 = MOD(V2, V1)\nIF(C, V5 > V6)\nV5 = V6 - 1.5\nENDIF(A)\n"
    "IF(C, V7 = 0)\nV8 = MAX(V5, V7)\nENDIF(A)\nIF(C, V1 < w)\nV8 = w + V1\nENDIF(A)\nV9 = MIN(V8, V6)\n"
    "IF(C, 2 >= V9)\nV9 = 7\nENDIF(A)\nIF(C, V9 <> V8)\nV9 = -V2\nENDIF(A)\nk = k + V9\n"
    "IF(C, V6 <= V5)\nV4 = V4 / V1\nENDIF(A)\nV4 = V4 + 1\nIF(C, V3 >= 1)\nV2 = V2 - V3\nENDIF(A)\n"
    "RETURN(A, 0, V5, V6, V7, V8, V9 + V4, V2)\nENDSUB(A)\n";
// A guard that leaves by RETURN A, else a remainder (the routine stops on
// each RETURN, and before a jump out of the statements).
const char* const gardebloc = "SUBROUTINE(1)\nIF(C, V1 = 0)\nRETURN(A, 0, 0)\nENDIF(A)\nV3 = MOD(V2, V1)\n"
                              "RETURN(A, 0, V3 + 1)\nENDSUB(A)\n";
// A first statement that reads the variable w, whose kind MEM(3) changes:
// its check fails before the routine has run anything.
const char* const avecw = "SUBROUTINE(1)\nV4 = w * V1\nV5 = MOD(V4, V2)\nIF(C, V5 > V1)\nV5 = V1\nENDIF(A)\n"
                          "RETURN(A, 0, V5)\nENDSUB(A)\n";
const char* const siw =
    "SUBROUTINE(1)\nIF(C, w > V1)\nV5 = MOD(V2, V1)\nENDIF(A)\nV4 = V5 + V1\nV6 = V4 * 2\n"
    "RETURN(A, 0, V6)\nENDSUB(A)\n";
// RETURN A of one short number run with the statements before it: a
// named variable (MEM(3) changes its kind), a local with its minus, a
// literal, a local and a literal joined.
const char* const retoursbloc =
    "SUBROUTINE(1)\nV4 = V1 * 2\nV5 = MOD(V4, V2)\nIF(C, V5 > 1)\nRETURN(A, 0, w)\n"
    "ENDIF(A)\nIF(C, V5 < 0)\nRETURN(A, 0, 7)\nENDIF(A)\nIF(C, V4 = 4)\n"
    "RETURN(A, 0, V5 + 0.5)\nENDIF(A)\nRETURN(A, 0, -V5)\nENDSUB(A)\n";
// IFs nested with their ELSEs, an EXITIF, a RETURN A of each kind run at
// the end of each road (a local, a local and a literal joined, a named
// variable whose kind MEM(3) changes).
const char* const sinonbloc =
    "SUBROUTINE(1)\nV3 = 0\nIF(C, V1 > 4)\nIF(E, V2 > 3)\nV3 = 3\nELSE(B)\nV3 = V2 - 1\nENDIF(B)\n"
    "ELSE(A)\nIF(E, V2 > V1)\nV3 = 1\nEXITIF(A)\nENDIF(B)\nIF(C, V2 = 0)\nRETURN(A, 0, w)\nENDIF(A)\n"
    "V3 = V3 + 5\nENDIF(A)\nIF(C, V3 > 2)\nRETURN(A, 0, V3 * 2)\nELSE(A)\nRETURN(A, 0, V3)\nENDIF(A)\n"
    "ENDSUB(A)\n";
// Two statements then RETURN A on each road, the last one of a named
// variable.
const char* const bornebloc = "SUBROUTINE(1)\nIF(C, V1 < V2)\nRETURN(A, 0, V2)\nENDIF(A)\nIF(C, V1 > V3)\n"
                              "RETURN(A, 0, V3 - 1)\nENDIF(A)\nRETURN(A, 0, w)\nENDSUB(A)\n";
// IFs whose walks test ELSEIFs: a chain of three, the last one of a named
// variable whose kind MEM(3) changes (its check failing at the end of the
// walk), then IFs nested, an ELSEIF met in the flow, an ELSE after the
// chain.
const char* const chainebloc =
    "SUBROUTINE(1)\nV4 = V1\nIF(C, V4 < V2)\nV4 = V2\nELSEIF(A, V4 > V3)\nV4 = V3\nELSEIF(B, V4 = 20)\n"
    "V4 = -1\nELSEIF(A, w > V4)\nV4 = w\nENDIF(A)\nIF(C, V1 > 30)\nIF(E, V2 > V1)\nV5 = 3\n"
    "ELSEIF(C, V2 = 10)\nV5 = 7\nENDIF(B)\nELSEIF(A, V1 = 2)\nV5 = 2\nELSE(A)\nV5 = V4 + 1\nENDIF(A)\n"
    "RETURN(A, 0, V4 + V5)\nENDSUB(A)\n";
// A recursion through CALL A of the running script, down to its end or past
// the depth limit.
const char* const descentebloc =
    "SUBROUTINE(1)\nIF(C, V1 < 1)\nRETURN(A, 0, 1)\nENDIF(A)\nV4 = V1 - 1\n"
    "V5 = MOD(V1, V4)\nCALL(A, 20, 1, V4)\nRETURN(A, 0, V0 * 2 + V5)\nENDSUB(A)\n";

// A block that calls a leaf twice, the second time after a local, and the
// leaves: of a local's square, of a local with its minus, of a literal.
const char* const carresbloc = "SUBROUTINE(1)\nCALL(A, 30, 1, V1)\nV3 = V0\nCALL(A, 30, 1, V2)\n"
                               "RETURN(A, 0, V3 + V0)\nENDSUB(A)\n";
const char* const carre = "SUBROUTINE(1)\nRETURN(A, 0, V1 * V1)\nENDSUB(A)\n";
const char* const oppose = "SUBROUTINE(1)\nRETURN(A, 0, -V2)\nENDSUB(A)\n";
const char* const sept = "SUBROUTINE(2, 1)\nRETURN(A, 0, 7)\nENDSUB(A)\n";
// Leaf calls of every kind of number after statements the routine runs
// (an IF held or not left with them): locals with their minus, literals, a
// named variable whose kind MEM(3) changes, another one; two in a row; a
// leaf of a literal whose key is not its SUBROUTINE's first number.
const char* const appelsbloc =
    "SUBROUTINE(1)\nV4 = V1 + 1\nIF(C, V4 > 3)\nV4 = V4 * 2\nENDIF(A)\n"
    "CALL(A, 30, 1, V4, 2.5, w, -V1, k)\nV5 = V0\nCALL(A, 40, 1, 3, -V5)\nCALL(A, 50, 1, V2)\n"
    "RETURN(A, 0, V5 + V0)\nENDSUB(A)\n";
const char* const platsbloc = "SUBROUTINE(1)\nCALL(A, 50, 1)\nCALL(A, 40, 1, V0, V0)\n"
                              "RETURN(A, 0, V0 + 1)\nENDSUB(A)\n";
// A recursion down to V1 = 0, where it calls a leaf: at the depth limit,
// one below it, past it.
const char* const descentefeuille = "SUBROUTINE(1)\nIF(C, V1 < 1)\nV4 = V1 - 2\nCALL(A, 30, 1, V4)\n"
                                    "RETURN(A, 0, V0)\nENDIF(A)\nV4 = V1 - 1\nCALL(A, 20, 1, V4)\n"
                                    "RETURN(A, 0, V0 * 2)\nENDSUB(A)\n";

// Loops whose passes run at once, as the run loop runs them: the sum of 1
// .. V1 (one pass when V1 is below 1); a count from a local that is a
// fraction, a literal limit and a step below 0, the counter read by the
// loop and after it; a LOOP first, its limit and step locals (0, below 0,
// above), a literal term first; a count and a limit that are named
// variables (w's kind changed by MEM(3)), the counter read after it.
const char* const sommebloc =
    "SUBROUTINE(1)\nV3 = 0\nV2 = 1\nLOOP(G, 1)\nV3 = V3 + V2\nENDLOOP(F, V1, 1, V2)\n"
    "RETURN(A, 0, V3)\nENDSUB(A)\n";
const char* const descendbloc = "SUBROUTINE(1)\nV4 = V1 * 0.75\nLOOP(G, V4)\nV5 = V5 - V3\n"
                                "ENDLOOP(F, -3, -2, V3)\nRETURN(A, 0, V5 + V3)\nENDSUB(A)\n";
const char* const pasbloc = "SUBROUTINE(1)\nLOOP(G, 2)\nV4 = 1.5 - V4\nENDLOOP(F, V1, V2, V3)\n"
                            "RETURN(A, 0, V4 * 10 + V3)\nENDSUB(A)\n";
const char* const nommebloc = "SUBROUTINE(1)\nV3 = 1\nLOOP(G, k)\nV3 = V3 * 2\nENDLOOP(F, w, 1, V5)\n"
                              "V6 = V3 / V5\nRETURN(A, 0, V6 + V5)\nENDSUB(A)\n";
// Step 1 from a whole count (below the limit, at it, above) and from a
// fraction, to a limit that is a fraction.
const char* const moitiebloc = "SUBROUTINE(1)\nV4 = V1 / 2 - 1.5\nV6 = V2 + 0.5\nV3 = 0\nLOOP(G, V2)\n"
                               "V3 = V3 + V5\nENDLOOP(F, V4, 1, V5)\nLOOP(G, V6)\nV3 = V3 + V7\n"
                               "ENDLOOP(F, V4, 1, V7)\nRETURN(A, 0, V3 * 10 + V5 + V7)\nENDSUB(A)\n";
// Two loops in a row, the second counted from what the first leaves; a
// loop under an IF; the passes past what the routine runs at once (V1 of
// 5: 20000 of them).
const char* const deuxboucles = "SUBROUTINE(1)\nV3 = 0\nLOOP(G, 1)\nV3 = V3 + V4\nENDLOOP(F, V1, 1, V4)\n"
                                "LOOP(G, V3)\nV5 = V5 - 1\nENDLOOP(F, 20, 2, V6)\nRETURN(A, 0, V5 + V6)\n"
                                "ENDSUB(A)\n";
const char* const siboucle = "SUBROUTINE(1)\nV3 = 0\nIF(C, V1 > 2)\nLOOP(G, 1)\nV3 = V3 + V4\n"
                             "ENDLOOP(F, V1, 1, V4)\nENDIF(A)\nRETURN(A, 0, V3 + V4)\nENDSUB(A)\n";
const char* const longuebloc = "SUBROUTINE(1)\nV6 = V1 * 4000\nV3 = 0\nLOOP(G, 1)\nV3 = V3 + 1\n"
                               "ENDLOOP(F, V6, 1, V4)\nRETURN(A, 0, V3 + V4)\nENDSUB(A)\n";
// A recursion whose every level runs such a loop first, then calls the
// next from inside a loop of its own: the loop stack full on the way down.
const char* const descenteboucle =
    "SUBROUTINE(1)\nV3 = 0\nLOOP(G, 1)\nV3 = V3 + V4\nENDLOOP(F, 2, 1, V4)\nIF(C, V1 < 1)\n"
    "RETURN(A, 0, V3)\nENDIF(A)\nV5 = V1 - 1\nLOOP(G, 1)\nCALL(A, 20, 1, V5)\nV3 = V3 + V0\n"
    "ENDLOOP(F, 1, 1, V6)\nRETURN(A, 0, V3)\nENDSUB(A)\n";
// A recursion of n levels called from inside three nested loops, each
// level's loop on the loop stack beside them.
std::string descentedetroisboucles(int n)
{
    return "LOOP(G, 1)\nLOOP(G, 1)\nLOOP(G, 1)\nCALL(A, 20, 1, " + std::to_string(n) +
           ")\nx = V0\nENDLOOP(F, 1, 1, a)\nENDLOOP(F, 1, 1, b)\nENDLOOP(F, 1, 1, c)\n";
}

// The loop of blocs of the tests below: the kind of w changed at the 11th
// pass, the forms dropped before the 13th.
const char* const boucleappels = "w = 2\nk = 3\ni = 1\nLOOP(G, 1)\nk = MOD(i, 4)\n"
                                 "CALL(A, 20, 1, MOD(i, 6), MOD(i, 4) - 1)\ns = s + V0\nq = MEM(i - 8)\n"
                                 "ENDLOOP(F, 14, 1, i)\n";

// LOOP G whose passes the routine runs, and the loops it leaves to the run
// loop: at once or one by one.
TEST_F(DifferentielBlocs, BouclesDansLesBlocs)
{
    deuxchemins(
        {
            {boucleappels, sommebloc},
            {boucleappels, descendbloc},
            {boucleappels, pasbloc},
            {boucleappels, nommebloc},
            {boucleappels, moitiebloc},
            {boucleappels, deuxboucles},
            {boucleappels, siboucle},
            {boucleappels, longuebloc},
            // Down to the end with the loop stack below its limit, at it, past it.
            {descentedetroisboucles(25), descenteboucle},
            {descentedetroisboucles(26), descenteboucle},
            {descentedetroisboucles(27), descenteboucle},
            {descentedetroisboucles(28), descenteboucle},
        },
        Vexo::PasBloc::boucle);
    // Loops of other shapes, the statements before them run by the routine:
    // into a named variable (of it, of locals), of a named variable, of three terms, counted in
    // a named variable, of two statements, of a limit worked out, nested.
    const std::string avant = "SUBROUTINE(1)\nV3 = V1\nV4 = V3 + 1\nV5 = V4 * 2\nLOOP(G, 1)\n";
    const std::string apres = "RETURN(A, 0, V5 + V4)\nENDSUB(A)\n";
    deuxchemins({
        {boucleappels, avant + "s = s + V4\nENDLOOP(F, V1, 1, V4)\n" + apres},
        {boucleappels, avant + "s = V5 + V4\nENDLOOP(F, V1, 1, V4)\n" + apres},
        {boucleappels, avant + "V5 = V5 + w\nENDLOOP(F, V1, 1, V4)\n" + apres},
        {boucleappels, avant + "V5 = V5 + V4 + 1\nENDLOOP(F, V1, 1, V4)\n" + apres},
        {boucleappels, avant + "V5 = V5 + V4\nENDLOOP(F, V1, 1, j)\n" + apres},
        {boucleappels, avant + "V5 = V5 + V4\nV3 = V3 - 1\nENDLOOP(F, V1, 1, V4)\n" + apres},
        {boucleappels, avant + "V5 = V5 + V4\nENDLOOP(F, V1 + 1, 1, V4)\n" + apres},
        {boucleappels,
         avant + "LOOP(G, 1)\nV5 = V5 + V4\nENDLOOP(F, V1, 1, V4)\nENDLOOP(F, 3, 1, V6)\n" + apres},
    });
}

// Blocks of assignments of literals and locals, a LOOP G whose passes run
// at once and a RETURN A, run whole by a routine of their own: the sum of
// 1 .. V1 (V1 of 0 to 5: one pass below 1); a LOOP first, its counter
// read by the next call; a step below 0 and a RETURN of a minus; a
// fractional count, a step that is a local (0, below 0, above) and a RETURN
// of a local and a literal joined; eight assignments of each shape (into
// V0 too) and a literal RETURN; the passes past what it runs at once.
const char* const boucleseule = "SUBROUTINE(1)\nLOOP(G, 1)\nV3 = V3 + V4\nENDLOOP(F, V1, 1, V4)\n"
                                "RETURN(A, 0, V3)\nENDSUB(A)\n";
const char* const boucledescend = "SUBROUTINE(1)\nV3 = 0\nLOOP(G, 4)\nV3 = V3 + V4\nENDLOOP(F, V1, -1, V4)\n"
                                  "RETURN(A, 0, -V3)\nENDSUB(A)\n";
const char* const bouclepas = "SUBROUTINE(1)\nV5 = V1\nV6 = 2.5\nLOOP(G, 0.5)\nV3 = V6 - V4\n"
                              "ENDLOOP(F, V1, V2, V4)\nRETURN(A, 0, V3 + 1)\nENDSUB(A)\n";
const char* const huitaffectations =
    "SUBROUTINE(1)\nV3 = 0\nV4 = V1\nV5 = V2 * 2\nV6 = 3 - V2\nV7 = V5 / 4\nV8 = V6 + V7\nV9 = 1.5\n"
    "V0 = V9\nLOOP(G, 2)\nV3 = V3 + V8\nENDLOOP(F, V1, 1, V2)\nRETURN(A, 0, 7)\nENDSUB(A)\n";
// A step of a tenth from a tenth: counts that the step's rounding moves,
// the counter's last value handed back.
const char* const dixiemes = "SUBROUTINE(1)\nV3 = 0\nLOOP(G, 0.1)\nV3 = V3 + V4\nENDLOOP(F, V1, 0.1, V4)\n"
                             "RETURN(A, 0, V4)\nENDSUB(A)\n";
// A count below 0 to limits below 0 that are whole and fractions.
const char* const negatifs = "SUBROUTINE(1)\nV3 = 0\nLOOP(G, -3)\nV3 = V3 + V4\nENDLOOP(F, V1, 1, V4)\n"
                             "RETURN(A, 0, V3)\nENDSUB(A)\n";
// The same run step by step: nine assignments, a limit that one of them
// writes, a named variable read by one, a loop that writes its limit.
const char* const neufaffectations =
    "SUBROUTINE(1)\nV3 = 0\nV4 = V1\nV5 = V2 * 2\nV6 = 3 - V2\nV7 = V5 / 4\nV8 = V6 + V7\nV9 = 1.5\n"
    "V0 = V9\nV3 = 1\nLOOP(G, 2)\nV3 = V3 + V8\nENDLOOP(F, V1, 1, V2)\nRETURN(A, 0, 7)\nENDSUB(A)\n";
const char* const limiteecrite = "SUBROUTINE(1)\nV1 = V1 + 1\nV3 = 0\nLOOP(G, 1)\nV3 = V3 + V4\n"
                                 "ENDLOOP(F, V1, 1, V4)\nRETURN(A, 0, V3)\nENDSUB(A)\n";
const char* const affectationw = "SUBROUTINE(1)\nV3 = w\nLOOP(G, 1)\nV3 = V3 + V4\nENDLOOP(F, V1, 1, V4)\n"
                                 "RETURN(A, 0, V3)\nENDSUB(A)\n";
const char* const limitedansboucle = "SUBROUTINE(1)\nV3 = 0\nV5 = V1\nV6 = V5 + 1\nLOOP(G, 1)\nV1 = V1 - 1\n"
                                     "ENDLOOP(F, V1, 1, V4)\nRETURN(A, 0, V3)\nENDSUB(A)\n";
// Callers of whole and fractional numbers, of numbers past the passes run
// at once, inside loops up to the loop stack's limit.
const char* const appelsfractions = "w = 2\nk = 3\ni = 1\nLOOP(G, 1)\n"
                                    "CALL(A, 20, 1, MOD(i, 7) * 0.75 - 1, MOD(i, 4) - 1.5)\ns = s + V0\n"
                                    "q = MEM(i - 8)\nENDLOOP(F, 14, 1, i)\n";
const char* const appelslongs = "w = 2\ni = 1\nLOOP(G, 1)\nCALL(A, 20, 1, MOD(i, 3) * 10000, 1)\n"
                                "s = s + V0\nENDLOOP(F, 6, 1, i)\n";
std::string appelsdansboucles(int n)
{
    std::string s;
    for (int k = 0; k < n; ++k)
        s += "LOOP(G, 1)\n";
    s += "CALL(A, 20, 1, 3, 1)\nx = V0\n";
    for (int k = 0; k < n; ++k)
        s += "ENDLOOP(F, 1, 1, b" + std::to_string(k) + ")\n";
    return s;
}

TEST_F(DifferentielBlocs, BouclesRendues)
{
    std::vector<std::vector<std::string>> prises;
    for (const char* bloc :
         {sommebloc, boucleseule, boucledescend, bouclepas, huitaffectations, dixiemes, negatifs}) {
        prises.push_back({boucleappels, bloc});
        prises.push_back({appelsfractions, bloc});
        prises.push_back({appelslongs, bloc});
        // Run first, its RETURN A at depth 0.
        prises.push_back({bloc, bloc});
        for (const int n : {28, 29, 30})
            prises.push_back({appelsdansboucles(n), bloc});
    }
    deuxchemins(prises, Vexo::PasBloc::bouclerendue);
    std::vector<std::vector<std::string>> autres;
    for (const char* bloc : {neufaffectations, limiteecrite, affectationw, limitedansboucle}) {
        autres.push_back({boucleappels, bloc});
        autres.push_back({appelsfractions, bloc});
    }
    deuxchemins(autres);
}

// The whole state at every watch and the escape flag set at it, whichever
// statement of those blocks it falls on.
TEST_F(DifferentielBlocs, SurveillanceDesBouclesRendues)
{
    surveillerpartout({{"w = 2\ni = 1\nLOOP(G, 1)\nCALL(A, 20, 1, MOD(i, 6), MOD(i, 3) - 1)\ns = s + V0\n"
                        "CALL(A, 30, 1, MOD(i, 5), MOD(i, 4) - 1.5)\ns = s + V0\n"
                        "CALL(A, 40, 1, MOD(i, 7), 1)\ns = s + V0\nCALL(A, 50, 1, MOD(i, 4), 1)\n"
                        "s = s + V0\nENDLOOP(F, 200000, 1, i)\n",
                        huitaffectations, bouclepas, boucledescend, boucleseule}},
                      48);
    echapperpartout({"LOOP(A, 100000)\nCALL(A, 20, 1, 4, 1)\nt = t + V0\nENDLOOP(A)\n", huitaffectations},
                    24);
}

// LOOP A whose passes run at once, as the run loop runs them: a power, its
// count a local of 0, below 0 (one pass) and above; a count that is a
// fraction, a literal term first, the count read after the loop; a literal
// count, each operator; a count of a named variable (w's kind changed by
// MEM(3)) and of a local's minus; two loops in a row, an A after a G, the
// second counted from what the first leaves; a loop under an IF; the
// passes past what the routine runs at once (V1 of 5: 20000 of them).
const char* const puissancebloc = "SUBROUTINE(1)\nV3 = 1\nLOOP(A, V2)\nV3 = V3 * V1\nENDLOOP(A)\n"
                                  "RETURN(A, 0, V3)\nENDSUB(A)\n";
const char* const fractionbloc = "SUBROUTINE(1)\nV4 = V1 * 0.75\nLOOP(A, V4)\nV5 = 1.5 - V5\nENDLOOP(A)\n"
                                 "RETURN(A, 0, V5 * 10 + V4)\nENDSUB(A)\n";
const char* const operateursbloc =
    "SUBROUTINE(1)\nV3 = V1\nLOOP(A, 3)\nV3 = V3 + V2\nENDLOOP(A)\nLOOP(A, 2)\nV3 = V3 - V1\n"
    "ENDLOOP(A)\nLOOP(A, 4)\nV3 = V3 / 2\nENDLOOP(A)\nV4 = 1\nLOOP(A, 1)\nV4 = V4 * V3\nENDLOOP(A)\n"
    "RETURN(A, 0, V3 + V4)\nENDSUB(A)\n";
const char* const nommeAbloc = "SUBROUTINE(1)\nV3 = 2\nLOOP(A, w)\nV3 = V3 * V1\nENDLOOP(A)\n"
                               "LOOP(A, -V2)\nV3 = V3 + 1\nENDLOOP(A)\nRETURN(A, 0, V3)\nENDSUB(A)\n";
const char* const deuxbouclesA = "SUBROUTINE(1)\nV3 = 0\nLOOP(G, 1)\nV3 = V3 + V4\nENDLOOP(F, V1, 1, V4)\n"
                                 "LOOP(A, V3)\nV5 = V5 - 1\nENDLOOP(A)\nRETURN(A, 0, V5 + V4)\nENDSUB(A)\n";
const char* const siboucleA = "SUBROUTINE(1)\nV3 = 1\nIF(C, V1 > 2)\nLOOP(A, V1)\nV3 = V3 * 2\n"
                              "ENDLOOP(A)\nENDIF(A)\nRETURN(A, 0, V3 + V1)\nENDSUB(A)\n";
const char* const longuebloucleA = "SUBROUTINE(1)\nV6 = V1 * 4000\nV3 = 0\nLOOP(A, V6)\nV3 = V3 + 1\n"
                                   "ENDLOOP(A)\nRETURN(A, 0, V3 + V6)\nENDSUB(A)\n";
// A recursion whose every level runs such a loop first: the loop stack
// full on the way down.
const char* const descenteboucleA =
    "SUBROUTINE(1)\nV3 = 1\nLOOP(A, 2)\nV3 = V3 * 3\nENDLOOP(A)\nIF(C, V1 < 1)\nRETURN(A, 0, V3)\n"
    "ENDIF(A)\nV5 = V1 - 1\nLOOP(G, 1)\nCALL(A, 20, 1, V5)\nV3 = V3 + V0\nENDLOOP(F, 1, 1, V6)\n"
    "RETURN(A, 0, V3)\nENDSUB(A)\n";

// LOOP A whose passes the routine runs, and the loops it leaves to the run
// loop: at once or one by one.
TEST_F(DifferentielBlocs, BouclesADansLesBlocs)
{
    deuxchemins(
        {
            {boucleappels, puissancebloc},
            {boucleappels, fractionbloc},
            {boucleappels, operateursbloc},
            {boucleappels, nommeAbloc},
            {boucleappels, deuxbouclesA},
            {boucleappels, siboucleA},
            {boucleappels, longuebloucleA},
            // Down to the end with the loop stack below its limit, at it, past it.
            {descentedetroisboucles(25), descenteboucleA},
            {descentedetroisboucles(26), descenteboucleA},
            {descentedetroisboucles(27), descenteboucleA},
        },
        Vexo::PasBloc::boucleA);
    // Loops of other shapes, the statements before them run by the routine:
    // into a named variable (of it, of locals), of a named variable, of
    // three terms, of two statements, of a count worked out, nested.
    const std::string avant = "SUBROUTINE(1)\nV3 = V1\nV4 = V3 + 1\nV5 = V4 * 2\n";
    const std::string apres = "RETURN(A, 0, V5 + V4)\nENDSUB(A)\n";
    deuxchemins({
        {boucleappels, avant + "LOOP(A, V1)\ns = s + V4\nENDLOOP(A)\n" + apres},
        {boucleappels, avant + "LOOP(A, V1)\ns = V5 + V4\nENDLOOP(A)\n" + apres},
        {boucleappels, avant + "LOOP(A, V1)\nV5 = V5 + w\nENDLOOP(A)\n" + apres},
        {boucleappels, avant + "LOOP(A, V1)\nV5 = V5 + V4 + 1\nENDLOOP(A)\n" + apres},
        {boucleappels, avant + "LOOP(A, V1)\nV5 = V5 + V4\nV3 = V3 - 1\nENDLOOP(A)\n" + apres},
        {boucleappels, avant + "LOOP(A, V1 + 1)\nV5 = V5 + V4\nENDLOOP(A)\n" + apres},
        {boucleappels, avant + "LOOP(A, V2)\nLOOP(A, V1)\nV5 = V5 + V4\nENDLOOP(A)\nENDLOOP(A)\n" + apres},
    });
}

// IFs of a local compared with a local or a literal, each followed by a
// copy of a local and its ENDIF, held and not: the greatest of three kept,
// the copy of another local than those compared, a copy into the local
// compared, then read; the same IF reached by an ELSE's road, and one whose
// copy's ENDIF a jump out of it reaches too; the whole state at every watch.
const char* const maximumbloc = "SUBROUTINE(1)\nV4 = V1\nIF(C, V2 > V4)\nV4 = V2\nENDIF(A)\nIF(C, V3 > V4)\n"
                                "V4 = V3\nENDIF(A)\nRETURN(A, 0, V4)\nENDSUB(A)\n";
const char* const copiesbloc =
    "SUBROUTINE(1)\nV5 = 0\nIF(C, V1 < 3)\nV5 = V2\nENDIF(A)\nIF(C, V2 = V1)\nV1 = V3\nENDIF(A)\n"
    "IF(C, V3 >= V1)\nV6 = V1\nENDIF(A)\nIF(C, V1 > V2)\nV5 = V3\nELSE(A)\nIF(E, V3 <> 2)\nV6 = V3\n"
    "ENDIF(B)\nENDIF(A)\nIF(C, V6 > 1)\nIF(E, V5 < V6)\nV5 = V6\nEXITIF(A)\nENDIF(B)\nV5 = V5 + 1\n"
    "ENDIF(A)\nRETURN(A, 0, V5 * 10 + V6 + V1)\nENDSUB(A)\n";

TEST_F(DifferentielBlocs, MaximumsDansLesBlocs)
{
    deuxchemins({
        {"w = 2\nk = 3\ni = 1\nLOOP(G, 1)\nCALL(A, 20, 1, MOD(i * 7, 11), MOD(i * 3, 13), MOD(i, 9))\n"
         "s = s + V0\nq = MEM(i - 8)\nENDLOOP(F, 14, 1, i)\n",
         maximumbloc},
        {"w = 2\nk = 3\ni = 1\nLOOP(G, 1)\nCALL(A, 20, 1, MOD(i, 5), MOD(i, 3) + 1, MOD(i, 4))\n"
         "s = s + V0\nq = MEM(i - 8)\nENDLOOP(F, 24, 1, i)\n",
         copiesbloc},
        {"s = 0\nk = 1\nLOOP(G, 1)\nCALL(A, 20, 1, MOD(k * 7, 11), MOD(k * 3, 13), MOD(k, 9))\n"
         "s = s + V0\nENDLOOP(F, 30, 1, k)\n",
         maximumbloc},
    });
    surveillerpartout(
        {{"s = 0\nk = 1\nLOOP(G, 1)\nCALL(A, 20, 1, MOD(k * 7, 11), MOD(k * 3, 13), MOD(k, 9))\n"
          "s = s + V0\nCALL(A, 30, 1, MOD(k, 5), MOD(k, 3) + 1, MOD(k, 4))\ns = s + V0\n"
          "ENDLOOP(F, 200000, 1, k)\n",
          maximumbloc, copiesbloc}},
        24);
}

// Loops of a CALL into a block and an assignment whose passes run the
// block with the call's frame left unpushed, each RETURN A going back into
// the locals of the script that makes the call: from the first script, then
// from a script it calls (at depth 1), then from the first one again, with
// single calls of the same block in between, outside such loops; blocks that
// stop part of the way at some passes (on a named variable whose kind MEM(3)
// changed, on a remainder by 0), which push the frame then, after passes
// that did not; the whole state at every watch.
const char* const gardew = "SUBROUTINE(1)\nIF(C, V1 = 0)\nRETURN(A, 0, V2)\nENDIF(A)\nV3 = w * V1\n"
                           "RETURN(A, 0, V3 + V2)\nENDSUB(A)\n";
const char* const restebloc = "SUBROUTINE(1)\nV4 = MOD(V2, V1)\nIF(C, V4 > 1)\nV4 = V4 * 2\nENDIF(A)\n"
                              "RETURN(A, 0, V4 - V1)\nENDSUB(A)\n";
// Script 10: passes of its own, then a call of script 30 (passes of its
// own, single calls), then a single call and its passes again.
std::string passesdedeux(const char* appel)
{
    const std::string a = appel;
    return "w = 2\nq = MEM(3)\ns = 0\nk = 1\nLOOP(G, 1)\n" + a + "\ns = s + V0\nENDLOOP(F, 30, 1, k)\n" +
           "CALL(A, 30, 1, 4)\nt = V0\nk = 7\n" + a + "\nu = V0\nk = 1\nLOOP(G, 1)\n" + a +
           "\ns = V0 + s\nENDLOOP(F, 12, 1, k)\n";
}
std::string passesdetrois(const char* appel)
{
    std::string a = appel;
    for (std::size_t i = a.find('k'); i != std::string::npos; i = a.find('k', i + 1))
        a[i] = 'j';
    return "SUBROUTINE(1)\nj = 1\nLOOP(G, 1)\n" + a + "\nr = r + V0\nENDLOOP(F, 20, 1, j)\nj = V1\n" + a +
           "\nV5 = V0\nRETURN(A, 0, V5 + 1)\nENDSUB(A)\n";
}

TEST_F(DifferentielBlocs, PassesSansCadreDeDeuxScripts)
{
    const char* const maxima = "CALL(A, 20, 1, MOD(k * 7, 11), MOD(k * 3, 13), MOD(k, 9))";
    const char* const gardes = "CALL(A, 20, 1, MOD(k, 4), k)";
    const char* const restes = "CALL(A, 20, 1, MOD(k, 3), k * 5)";
    deuxchemins({
        {passesdedeux(maxima), maximumbloc, passesdetrois(maxima)},
        {passesdedeux(gardes), gardebloc, passesdetrois(gardes)},
        {passesdedeux(gardes), gardew, passesdetrois(gardes)},
        {passesdedeux(restes), restebloc, passesdetrois(restes)},
        // The assignment after the call reading a named variable whose kind
        // MEM(3) changed: the passes stop before it at each pass.
        {"w = 2\nq = MEM(3)\ns = 0\nk = 1\nLOOP(G, 1)\n" + std::string(gardes) +
             "\ns = w + V0\nENDLOOP(F, 30, 1, k)\n",
         gardebloc},
    });
    surveillerpartout({{"s = 0\nk = 1\nLOOP(G, 1)\n" + std::string(maxima) +
                            "\ns = s + V0\nENDLOOP(F, 100000, 1, k)\nCALL(A, 30, 1, 4)\nk = 1\nLOOP(G, 1)\n" +
                            maxima + "\ns = V0 + s\nENDLOOP(F, 100000, 1, k)\n",
                        maximumbloc,
                        "SUBROUTINE(1)\nj = 1\nLOOP(G, 1)\nCALL(A, 20, 1, MOD(j, 5), MOD(j * 2, 7), 3)\n"
                        "r = r + V0\nENDLOOP(F, 100000, 1, j)\nRETURN(A, 0, r)\nENDSUB(A)\n"},
                       {"w = 2\ns = 0\nk = 1\nLOOP(G, 1)\n" + std::string(gardes) +
                            "\ns = s + V0\nENDLOOP(F, 300000, 1, k)\n",
                        gardew},
                       // Passes of four after a single call of another script's
                       // block: the first pass's call, made by the run loop
                       // with its frame pushed when the watch falls on its
                       // SUBROUTINE, leaves the unpushed frame of the other one.
                       {"s = 0\nk = 1\nLOOP(G, 1)\nCALL(A, 30, 1, MOD(k, 5), 2, 1)\ns = s + V0\nj = 1\n"
                        "LOOP(G, 1)\nCALL(A, 20, 1, MOD(j + k, 4), j + k)\ns = s + V0\nENDLOOP(F, 4, 1, j)\n"
                        "ENDLOOP(F, 8000, 1, k)\n",
                        gardebloc, maximumbloc}},
                      24);
}

// CALL A into a leaf made by the routine, and the calls it leaves to the
// run loop: into a block that runs more than a RETURN, into one whose
// RETURN reads an element or a named variable.
TEST_F(DifferentielBlocs, AppelsDeFeuilles)
{
    const char* const boucle = "w = 2\nk = 3\ni = 1\nLOOP(G, 1)\nCALL(A, 20, 1, i - 4, MOD(i, 4) - 1)\n"
                               "s = s + V0\nq = MEM(i - 8)\nENDLOOP(F, 14, 1, i)\n";
    deuxchemins(
        {
            // The kind of w changed at the 11th pass, the forms dropped before the 13th.
            {boucle, carresbloc, carre},
            {boucle, appelsbloc, "SUBROUTINE(1)\nRETURN(A, 0, V3 * V2)\nENDSUB(A)\n", oppose, sept},
            // Leaves of a literal and of a local, the first statement of their block and after a leaf call.
            {boucle, platsbloc, carre, oppose, sept},
            {boucle, appelsbloc, "SUBROUTINE(1)\nRETURN(A, 0, V4 + 1)\nENDSUB(A)\n", carre, oppose},
            // Not leaves.
            {boucle, carresbloc, "SUBROUTINE(1)\nV3 = V1 + 1\nRETURN(A, 0, V3)\nENDSUB(A)\n"},
            {"TABLE(A, t, 3)\nt[1] = 4\nt[2] = 5\n" + std::string(boucle), carresbloc,
             "SUBROUTINE(1)\nRETURN(A, 0, t[V1] + 1)\nENDSUB(A)\n"},
            {boucle, carresbloc, "SUBROUTINE(1)\nRETURN(A, 0, w)\nENDSUB(A)\n"},
            {boucle, carresbloc, "SUBROUTINE(1)\nRETURN(A, 0, V1, V1 * 2)\nENDSUB(A)\n"},
            // The key held by no number of the called SUBROUTINE.
            {boucle, carresbloc, "SUBROUTINE(2)\nRETURN(A, 0, V1 * V1)\nENDSUB(A)\n"},
            // Down to the leaf: below the depth limit, at it, past it.
            {"CALL(A, 20, 1, 26)\nx = V0\n", descentefeuille, carre},
            {"CALL(A, 20, 1, 27)\nx = V0\n", descentefeuille, carre},
            {"CALL(A, 20, 1, 28)\nx = V0\n", descentefeuille, carre},
            {"CALL(A, 20, 1, 29)\nx = V0\n", descentefeuille, carre},
            {"CALL(A, 20, 1, 30)\nx = V0\n", descentefeuille, carre},
            // The same with the leaf's form made first (a leaf first met has
            // none, and is left to the run loop): its call one below the
            // depth limit, at it.
            {"CALL(A, 30, 1, 2)\nCALL(A, 20, 1, 28)\nx = V0\n", descentefeuille, carre},
            {"CALL(A, 30, 1, 2)\nCALL(A, 20, 1, 29)\nx = V0\n", descentefeuille, carre},
            // Leaves further on in their script: after one block, after two
            // (one of two numbers), after a SUBROUTINE of a named variable
            // (the run's walk, not a leaf), and a block further on that runs
            // more than a RETURN.
            {boucle, carresbloc, "SUBROUTINE(2)\nRETURN(A, 0, V1 + 1)\nENDSUB(A)\n" + std::string(carre)},
            {boucle, carresbloc,
             "SUBROUTINE(3)\nV4 = 1\nENDSUB(A)\nSUBROUTINE(2, 5)\nRETURN(A, 0, 9)\nENDSUB(A)\n"
             "SUBROUTINE(4, 1)\nRETURN(A, 0, -V2)\nENDSUB(A)\n"},
            {boucle, carresbloc,
             "SUBROUTINE(2)\nRETURN(A, 0, 1)\nENDSUB(A)\nSUBROUTINE(k)\nRETURN(A, 0, 5)\nENDSUB(A)\n" +
                 std::string(carre)},
            {boucle, carresbloc,
             "SUBROUTINE(2)\nRETURN(A, 0, 1)\nENDSUB(A)\nSUBROUTINE(1)\nV3 = V1\nRETURN(A, 0, "
             "V3)\nENDSUB(A)\n"},
            // Leaves in the calling block's own script, after it and before
            // it: the call's numbers written into the caller's own locals one
            // after the other (V1 from V2, then V2 from the new V1; V0 read
            // after the call wrote the key), the leaf reading them.
            {boucle, "SUBROUTINE(1)\nCALL(A, 20, 2, V1)\nV3 = V0\nCALL(A, 20, 2, V2, V1)\nV4 = V0\n"
                     "CALL(A, 20, 3, V0, V2)\nRETURN(A, 0, V3 + V4 + V0)\nENDSUB(A)\nSUBROUTINE(2)\n"
                     "RETURN(A, 0, V1 * V1)\nENDSUB(A)\nSUBROUTINE(3)\nRETURN(A, 0, V1 - V2)\nENDSUB(A)\n"},
            {boucle,
             "SUBROUTINE(2)\nRETURN(A, 0, V1 * 3)\nENDSUB(A)\nSUBROUTINE(1)\nV5 = V2\nCALL(A, 20, 2, V1)\n"
             "RETURN(A, 0, V0 + V5)\nENDSUB(A)\n"},
        },
        Vexo::PasBloc::feuille);
}

TEST_F(DifferentielBlocs, ChaqueFormeDuBloc)
{
    deuxchemins({
        // The kind of w changed at the 11th call, the forms dropped before the 13th.
        {"w = 2\ni = 1\nLOOP(G, 1)\nCALL(A, 20, 1, MOD(i, 5) - 2, i * 0.5 - 3, MOD(i, 7))\n"
         "s = s + V0 + V1 + V2 + V3 + V4 + V5\nq = MEM(i - 8)\nENDLOOP(F, 14, 1, i)\n",
         formes},
        // NaN, infinities, beyond 32 bits, equal values, 0.
        {"w = 2\ni = 1\nLOOP(G, 1)\nCALL(A, 20, 1, i / 0 - i / 0, 3E9 + i, i / 0)\n"
         "CALL(A, 20, 1, 0, 0, MOD(i, 2))\nCALL(A, 20, 1, -i / 0, MOD(i, 3) - 1, 2 - i)\n"
         "ENDLOOP(F, 5, 1, i)\n",
         formes},
        {"w = 2\ni = 1\nLOOP(G, 1)\nCALL(A, 20, 1, MOD(i, 4), i)\ns = s + V0\nq = MEM(i - 8)\n"
         "ENDLOOP(F, 14, 1, i)\n",
         gardebloc},
        {"w = 2\ni = 1\nLOOP(G, 1)\nCALL(A, 20, 1, MOD(i, 3) - 0.5, 2 - i * 0.5)\ns = s + V0\n"
         "ENDLOOP(F, 9, 1, i)\n",
         gardebloc},
        // A named variable and its MOD by a literal of halves, negative, NaN, the variable's kind
        // changed under them (w at the 11th pass), MOD by a literal after another step.
        {"w = 2\ni = 1\nLOOP(G, 1)\nx = i * 0.5 - 2\nIF(C, i = 5)\nx = i / 0 - i / 0\nENDIF(A)\n"
         "CALL(A, 20, 1, MOD(x, 4), x)\ns = s + V0\nCALL(A, 20, 1, MOD(w, 3), w)\ns = s + V0\n"
         "CALL(A, 20, 1, MOD(i * 7, 11), MOD(x, -3))\ns = s + V0\nq = MEM(i - 8)\nENDLOOP(F, 14, 1, i)\n",
         gardebloc},
        // The block entered by CALL B from another block, and by the SUBROUTINE run on its own.
        {"w = 1\ni = 1\nLOOP(G, 1)\nCALL(A, 20, 2, i)\nCALL(A, 20, 1, MOD(i, 3), i)\ns = s + V0\n"
         "ENDLOOP(F, 6, 1, i)\n",
         std::string(gardebloc) + "SUBROUTINE(2)\nCALL(B, 1, V1 - 2, V1 * 3)\nr = r + V0\nENDSUB(A)\n"},
        {"w = 2\ni = 1\nLOOP(G, 1)\nCALL(A, 20, 1, i, 3)\ns = s + V0\nq = MEM(i - 2)\nENDLOOP(F, 8, 1, i)\n",
         avecw},
        {"w = 2\ni = 1\nLOOP(G, 1)\nCALL(A, 20, 1, i, 3)\ns = s + V0\nq = MEM(i - 2)\nENDLOOP(F, 8, 1, i)\n",
         siw},
        {"w = 2\ni = 1\nLOOP(G, 1)\nCALL(A, 20, 1, i - 4, MOD(i, 4) - 1)\ns = s + V0\nq = MEM(i - 5)\n"
         "ENDLOOP(F, 12, 1, i)\n",
         retoursbloc},
        {"w = 2\ni = 1\nLOOP(G, 1)\nCALL(A, 20, 1, MOD(i, 9), MOD(i, 7) - 1)\ns = s + V0\nq = MEM(i - 20)\n"
         "ENDLOOP(F, 30, 1, i)\n",
         sinonbloc},
        {"w = 2\ni = 1\nLOOP(G, 1)\nCALL(A, 20, 1, MOD(i * 7, 11), 3, 8)\ns = s + V0\nq = MEM(i - 9)\n"
         "ENDLOOP(F, 16, 1, i)\n",
         bornebloc},
        {"w = 2\ni = 1\nLOOP(G, 1)\nCALL(A, 20, 1, MOD(i * 7, 50), 10, 40)\ns = s + V0\nq = MEM(i - 25)\n"
         "ENDLOOP(F, 50, 1, i)\n",
         chainebloc},
        {"w = 2\ni = 1\nLOOP(G, 1)\nCALL(A, 20, 1, MOD(i * 11, 47), MOD(i, 3) * 20 - 9, 10)\ns = s + V0\n"
         "ENDLOOP(F, 30, 1, i)\n",
         chainebloc},
        // Such a block in the script run first, its RETURN A at depth 0.
        {"SUBROUTINE(1)\nV4 = V1 + 2\nV5 = MOD(V4, V1)\nRETURN(A, 0, V5)\nENDSUB(A)\n", retoursbloc},
        {"SUBROUTINE(1)\nV4 = V1 + 2\nIF(C, V4 > V1)\nV5 = 1\nELSE(A)\nV5 = 2\nENDIF(A)\n"
         "RETURN(A, 0, V5 + 1)\nENDSUB(A)\n",
         bornebloc},
        {"SUBROUTINE(1)\nIF(C, V1 = 0)\nRETURN(A, 0, 4)\nENDIF(A)\nRETURN(A, 0, V1)\nENDSUB(A)\n", bornebloc},
        // A recursion to its end, to the depth limit and past it.
        {"CALL(A, 20, 1, 12)\nx = V0\n", descentebloc},
        {"CALL(A, 20, 1, 29)\nx = V0\n", descentebloc},
        {"CALL(A, 20, 1, 30)\nx = V0\n", descentebloc},
        {"CALL(A, 20, 1, 40)\nx = V0\n", descentebloc},
        // A RETURN A that reads an element, one index past the array's bound.
        {"TABLE(A, t, 3)\nt[1] = 4\nt[2] = 5\ni = 1\nLOOP(G, 1)\nCALL(A, 20, 1, i, 2)\ns = s + V0\n"
         "ENDLOOP(F, 6, 1, i)\n",
         "SUBROUTINE(1)\nV3 = V1 - 1\nV4 = MAX(V3, V2)\nIF(C, V4 > 2)\nV4 = V1\nENDIF(A)\n"
         "RETURN(A, 0, t[V4] + V3)\nENDSUB(A)\n"},
    });
}

// Expressions the routine works out from their steps, each road with its
// operands of every kind (a literal, a local, its minus, a named variable
// whose kind MEM(3) changes): ENT, FIX, ABS and SGN of an operator's
// result; a bracket of two after an operand; three terms and more, the
// last one a named variable; chains of two joined steps (MOD by a literal,
// a minus first); the numbers of a RETURN A of several, the last ones a
// named variable and a literal.
const char* const fonctionsbloc =
    "SUBROUTINE(1)\nV3 = FIX(V1 / V2)\nV4 = ENT(V1 * 0.5)\nV5 = FIX(V2 / w)\nV6 = SGN(-V2 + 1)\n"
    "V7 = ABS(w - V1)\nV8 = ENT(-V1 / V2)\nRETURN(A, 0, V3, V4, V5, V6, V7, V8)\nENDSUB(A)\n";
const char* const crochetsbloc =
    "SUBROUTINE(1)\nV3 = FIX(V1 / V2)\nV4 = V1 - (V3 * V2)\nV5 = 2 / (V1 - V2)\nV6 = -V2 * (w + V1)\n"
    "V7 = w + (V1 / 0.5)\nV8 = V2 - (-V1 - V2)\nRETURN(A, 0, V4, V5 + 1, V6, V7 * 2, V8)\nENDSUB(A)\n";
const char* const chainesbloc =
    "SUBROUTINE(1)\nV3 = V1 * 3 + V2 + w\nV4 = V2 - 1 / V1\nV5 = MOD(V1, 3) + 2\nV6 = -V1 * V2 - V3\n"
    "V7 = 0.5 - V1 / V2 * w\nV8 = V3 / 0 - V4\nRETURN(A, 0, V3, V4, V5, V6, V7, V8, w, -V2, 4)\nENDSUB(A)\n";
// A RETURN A of two numbers at once after the statements (the remainder by
// a quotient), of numbers that read the locals it writes (a block
// returning into its own script, called from block 4: its later numbers
// read the earlier), of literals (which name no place: adrdest left by the
// statement before).
const char* const quotientbloc =
    "SUBROUTINE(1)\nV3 = FIX(V1 / V2)\nV4 = V1 - (V3 * V2)\nRETURN(A, 0, V3, V4)\nENDSUB(A)\n"
    "SUBROUTINE(2)\nV3 = V1 * 2 + 1\nV4 = ABS(V2 - V1)\nRETURN(A, 0, V3, V1, V1 + V0, V2, V0 * "
    "2)\nENDSUB(A)\n"
    "SUBROUTINE(3)\nV3 = FIX(V1 / V2)\nRETURN(A, 0, 1, 2.5)\nENDSUB(A)\n"
    "SUBROUTINE(4)\nCALL(A, 20, 2, V1, V2)\nRETURN(A, 0, V0, V1, V2, V3)\nENDSUB(A)\n";

// A block whose first statement (marked as the block's, its kind as
// decoded kept by its step) is an assignment into a local, an IF, a CALL A
// into a leaf or a LOOP G, each reading w, whose kind MEM(3) changes: its check then fails before the
// routine has run anything, and the run loop runs that statement by its
// kind as decoded; under the watch on every statement too.
TEST_F(DifferentielBlocs, PremiersEnoncesDuBloc)
{
    const char* const premiers[] = {
        "V4 = w * V1\nV5 = V4 + V2\nRETURN(A, 0, V5 * 2)\n",
        "IF(C, w > V1)\nV5 = MOD(V2, V1)\nENDIF(A)\nV4 = V5 + V1\nRETURN(A, 0, V4 * 2)\n",
        "CALL(A, 30, 1, w)\nV3 = V0 + V1\nV4 = V3 * V2\nRETURN(A, 0, V4 + V3)\n",
        "LOOP(G, 1)\nV3 = V3 + V2\nENDLOOP(F, w, 1, V1)\nV4 = V3 * 2\nRETURN(A, 0, V4 + V1)\n",
    };
    const std::string appels = "w = 2\ni = 1\nLOOP(G, 1)\nCALL(A, 20, 1, MOD(i, 4) + 1, 3)\n"
                               "s = s + V0 + V1 + V2 + V3 + V4 + V5\nq = MEM(i - 4)\nENDLOOP(F, 10, 1, i)\n";
    const std::string boucle =
        "w = 2\ni = 1\nLOOP(G, 1)\nCALL(A, 20, 1, MOD(i, 4) + 1, 3)\nENDLOOP(F, 100000, 1, i)\n";
    std::vector<std::vector<std::string>> prises, surveilles;
    for (const char* premier : premiers) {
        const std::string bloc = std::string("SUBROUTINE(1)\n") + premier + "ENDSUB(A)\n";
        prises.push_back({appels, bloc, carre});
        surveilles.push_back({boucle, bloc, carre});
    }
    deuxchemins(prises);
    surveillerpartout(surveilles, 16);
}

// A block run whole whose first statement is its CALL B into itself (marked
// as the block's first), of a number read from w, whose kind MEM(3)
// changes, on to the depth limit: the run loop runs that CALL by its kind
// as decoded, never as a CALL E or G.
TEST_F(DifferentielBlocs, PremierAppelDuBlocEntier)
{
    const std::string bloc = "SUBROUTINE(1)\nCALL(B, 1, V1 * w - 1)\nd = d + V1\nENDSUB(A)\n";
    deuxchemins({{"w = 1\ni = 1\nLOOP(G, 1)\nCALL(A, 20, 1, MOD(i, 5) + 3)\nq = MEM(i - 4)\n"
                  "ENDLOOP(F, 10, 1, i)\n",
                  bloc}});
}

TEST_F(DifferentielBlocs, CalculsDuBloc)
{
    // The kind of w changed at the 11th pass, the forms dropped before the
    // 13th; quotients of 0 by 0, by 0 and of halves of both signs (FIX and
    // ENT of -0.5), NaN, infinities, beyond 32 bits.
    const char* const boucle = "w = 2\ni = 1\nLOOP(G, 1)\nCALL(A, 20, 1, MOD(i, 7) - 3, i * 0.5 - 2)\n"
                               "s = s + V0 + V1 + V2 + V3 + V4 + V5 + V6 + V7 + V8\nq = MEM(i - 8)\n"
                               "ENDLOOP(F, 14, 1, i)\n";
    const char* const extremes = "w = 2\ni = 1\nLOOP(G, 1)\nCALL(A, 20, 1, i / 0 - i / 0, 3E9 + i)\n"
                                 "CALL(A, 20, 1, -1, 2)\nCALL(A, 20, 1, 0, 0)\nCALL(A, 20, 1, -i / 0, -0.5)\n"
                                 "CALL(A, 20, 1, 1E308 * i, 1E-308)\nENDLOOP(F, 3, 1, i)\n";
    // Each road taken (the decoded path runs last), with a RETURN A read by
    // its steps.
    const auto calcul = [](uint8_t op) {
        return [op] { return etapesaisie(Vexo::PasBloc::autre, op) && etapesaisie(Vexo::PasBloc::rendu, 0); };
    };
    for (const auto& [bloc, op] :
         std::vector<std::pair<const char*, uint8_t>>{{fonctionsbloc, Vexo::autrefonction},
                                                      {crochetsbloc, Vexo::autrecrochet},
                                                      {chainesbloc, Vexo::autrechaine},
                                                      {chainesbloc, Vexo::autretermes},
                                                      {quotientbloc, Vexo::autrecrochet}})
        deuxcheminsavec({{boucle, bloc}, {extremes, bloc}}, calcul(op));
    deuxcheminsavec(
        {{"w = 2\ni = 1\nLOOP(G, 1)\nCALL(A, 20, 2, i * 7 + 100, MOD(i, 13) + 2)\nq = MEM(i - 8)\n"
          "CALL(A, 20, 4, i * 7 + 100, MOD(i, 13) + 2)\nENDLOOP(F, 14, 1, i)\n",
          quotientbloc},
         // Such a block in the script run first, its RETURN A at depth 0.
         {"SUBROUTINE(1)\nV3 = FIX(V1 / V2)\nV4 = V1 - (V3 * V2)\nRETURN(A, 0, V3, V4)\nENDSUB(A)\n",
          quotientbloc}},
        calcul(Vexo::autretermes));
}

// Assignments into named variables among a block's steps, which the routine
// runs to carry the run on to the steps after them: of a local, a literal
// and a local, a local and a literal, after an assignment, an IF held and
// not, a MOD; into w (whose kind MEM(3) changes: its check fails, the
// value's terms numbers), of w;
// one that names no place (`k = 5`) and one of three terms, which it does
// not take; one before the ENDSUB (none then). The decoder's variables
// left at each stop as each statement leaves them: a named variable's
// assignment leaves typeoperande, adrvariable and nomtableau as the
// statements before it left them, or as the call's key left them.
const char* const nommesbloc =
    "SUBROUTINE(1)\nV3 = V1 * 2\nV4 = V3 - 1\nV5 = MOD(V4, V3)\nk = k + V3\nIF(C, V4 > 3)\nk = V4\n"
    "ENDIF(A)\nk = 2 - V1\nV6 = V5 + 1\nk = k * V5\nw = V1 - V6\nV7 = V6 * 2\nk = w\nV8 = V7 + k\n"
    "k = 5\nV9 = V8 - 1\nk = k + V1 + V2\nRETURN(A, 0, V3 + V9, V4)\nENDSUB(A)\n"
    "SUBROUTINE(2)\nV5 = MOD(V1, V2)\nIF(C, V1 < 2)\nk = V1 / V2\nV3 = k\nELSE(A)\nk = V2\nENDIF(A)\n"
    "k = k - V1\nV4 = V1 + V5\nRETURN(A, 0, V4)\nENDSUB(A)\n"
    "SUBROUTINE(3)\nV3 = V1 + 1\nV4 = V3 * 2\nV5 = V4 - V1\nk = k + V5\nENDSUB(A)\n";

// Under the assignment filter, the statements run one by one.
TEST_F(DifferentielBlocs, SousLeFiltre)
{
    for (const int filtre : {1, 2})
        for (const char* bloc : {formes, gardebloc, sommebloc, pasbloc, crochetsbloc, chainesbloc,
                                 puissancebloc, operateursbloc, nommesbloc}) {
            const std::string d = essais::deuxchemins([&] {
                ASSERT_EQ(essais::compiler(
                              {"w = 2\ni = 1\nLOOP(G, 1)\nCALL(A, 20, 1, MOD(i, 5) - 2, i * 3, 9 - i)\n"
                               "s = s + V0 + V1 + V2\nENDLOOP(F, 9, 1, i)\n",
                               bloc}),
                          0);
                lancer();
                Vexo::modefiltre = static_cast<int16_t>(filtre);
                Vexo::limitebasse = 0;
                Vexo::limitehaute = 10;
                lancer();
                Vexo::modefiltre = 0;
            });
            EXPECT_EQ(d, "") << filtre << bloc;
        }
}

// The whole state at every watch, the same on both paths, whichever
// statement of the blocks it falls on (the last one before it run by the
// routine, the next one on its own).
TEST_F(DifferentielBlocs, SurveillanceSurChaqueEnonce)
{
    surveillerpartout(
        {{"w = 2\ni = 1\nLOOP(G, 1)\nCALL(A, 30, 1, MOD(i, 5) - 2, i * 0.5 - 3, MOD(i, 7))\n"
          "s = s + V0\nCALL(A, 40, 1, MOD(i, 4), i)\ns = s + V0\nCALL(A, 20, 1, MOD(i, 6))\n"
          "CALL(A, 50, 1, MOD(i, 7) - 3, MOD(i, 5) - 1)\ns = s + V0\nENDLOOP(F, 100000, 1, i)\n",
          descentebloc, formes, gardebloc, retoursbloc},
         {"w = 2\ni = 1\nLOOP(G, 1)\nCALL(A, 20, 1, MOD(i, 9), MOD(i, 7) - 1)\ns = s + V0\n"
          "CALL(A, 30, 1, MOD(i * 7, 11), 3, 8)\ns = s + V0\nCALL(A, 40, 1, MOD(i * 7, 50), 10, 40)\n"
          "s = s + V0\nENDLOOP(F, 200000, 1, i)\n",
          sinonbloc, bornebloc, chainebloc},
         {"w = 2\nk = 3\ni = 1\nLOOP(G, 1)\nCALL(A, 20, 1, MOD(i, 9), MOD(i, 7) - 1)\ns = s + V0\n"
          "CALL(A, 60, 1, MOD(i, 5))\ns = s + V0\nCALL(A, 70, 1)\ns = s + V0\nENDLOOP(F, 200000, 1, i)\n",
          appelsbloc, "SUBROUTINE(1)\nRETURN(A, 0, V1 * V2)\nENDSUB(A)\n", oppose, sept, carresbloc,
          platsbloc},
         {"w = 2\nk = 3\ni = 1\nLOOP(G, 1)\nCALL(A, 20, 1, MOD(i, 6))\ns = s + V0\nCALL(A, 30, 1, MOD(i, "
          "4))\n"
          "s = s + V0\nCALL(A, 40, 1, MOD(i, 5), MOD(i, 3) - 1)\ns = s + V0\n"
          "CALL(A, 50, 1, MOD(i, 6), MOD(i, 4) - 1)\ns = s + V0\nENDLOOP(F, 200000, 1, i)\n",
          sommebloc, descendbloc, pasbloc, moitiebloc},
         {"w = 2\nk = 3\ni = 1\nLOOP(G, 1)\nCALL(A, 20, 1, MOD(i, 7) + 2, MOD(i, 5) - 1)\ns = s + V0\n"
          "CALL(A, 30, 1, MOD(i, 4))\ns = s + V0\nCALL(A, 40, 1, MOD(i, 5), MOD(i, 3) - 1)\ns = s + V0\n"
          "ENDLOOP(F, 200000, 1, i)\n",
          puissancebloc, fractionbloc, operateursbloc},
         // Leaves further on in their script, in the caller's own and in another.
         {"i = 1\nLOOP(G, 1)\nCALL(A, 20, 1, MOD(i, 9), MOD(i, 7) - 1)\ns = s + V0\nENDLOOP(F, 200000, 1, "
          "i)\n",
          "SUBROUTINE(1)\nCALL(A, 20, 2, V1)\nV3 = V0\nCALL(A, 30, 3, V2, V1)\nRETURN(A, 0, V3 + V0)\n"
          "ENDSUB(A)\nSUBROUTINE(2)\nRETURN(A, 0, V1 * V1)\nENDSUB(A)\n",
          "SUBROUTINE(2)\nRETURN(A, 0, 1)\nENDSUB(A)\nSUBROUTINE(3)\nRETURN(A, 0, V1 - V2)\nENDSUB(A)\n"},
         {"w = 2\ni = 1\nLOOP(G, 1)\nCALL(A, 20, 1, MOD(i, 7) - 3, i * 0.5 - 2)\ns = s + V0 + V1\n"
          "CALL(A, 30, 1, MOD(i, 5) - 1, 2 - i * 0.25)\ns = s + V2 + V3\n"
          "CALL(A, 40, 1, MOD(i, 3) + 1, MOD(i, 4))\ns = s + V4 + V5\nCALL(A, 50, 1, i * 7 + 100, MOD(i, 13) "
          "+ 2)\n"
          "s = V0 * 3 + V1 + s\nCALL(A, 50, 3, i, 4)\nCALL(A, 50, 2, i, 4)\nENDLOOP(F, 200000, 1, i)\n",
          fonctionsbloc, crochetsbloc, chainesbloc, quotientbloc}},
        48);
}

// CALL D, E, F and G whose numbers compared or tested are worked out from
// their joined steps, among the statements of blocks that the routine
// runs, into blocks of the same script (E and G, their RETURN A into the
// caller's own locals) and of another, held and not: the kind of w
// changed at the 11th pass, the forms dropped before the 13th; the whole
// state at every watch too.
const char* const appelssibloc =
    "SUBROUTINE(1)\nV3 = V1 * 2\nV4 = MOD(V3, 3)\nCALL(G, 0, 2, MOD(V1, 3) = 0, V1 < 5)\n"
    "CALL(E, 2, MOD(V1, 4), V2, 3, V4, w)\nCALL(D, 4, V3 - w, 6, 30, 1, V1)\n"
    "CALL(F, 1, 30, 1, V4, MOD(V1, 2))\nV5 = V4 + 1\nRETURN(A, 0, V5, V3)\nENDSUB(A)\n"
    "SUBROUTINE(2)\nV6 = V1 + 1\nk = k + 1\nENDSUB(A)\n"
    "SUBROUTINE(3)\nV7 = V0 * 2\nRETURN(A, 0, V7 + V1)\nENDSUB(A)\n";
const char* const appelssifeuille = "SUBROUTINE(1)\nV2 = V1 * 3\nRETURN(A, 0, V2)\nENDSUB(A)\n";

TEST_F(DifferentielBlocs, AppelsSousConditionDansLesBlocs)
{
    deuxchemins({{"w = 2\nk = 0\ni = 1\nLOOP(G, 1)\nCALL(A, 20, 1, i, MOD(i, 4))\ns = s + V0 + V1 + V2\n"
                  "q = MEM(i - 8)\nENDLOOP(F, 14, 1, i)\n",
                  appelssibloc, appelssifeuille}});
    surveillerpartout({{"w = 2\nk = 0\ni = 1\nLOOP(G, 1)\nCALL(A, 20, 1, MOD(i, 9), MOD(i, 4))\n"
                        "s = s + V0 + V1\nENDLOOP(F, 100000, 1, i)\n",
                        appelssibloc, appelssifeuille}},
                      12);
}

// Blocks made of conditional calls from their first statement on (the
// run loop's road of each), each letter held and not, into blocks of plain
// assignments of the same script (E and G: their numbers into the caller's
// own locals, read by the calls after them) and of another, a key held by
// a block further on; the kind of w changed at the 11th pass, the forms
// dropped before the 13th; the whole state at every watch too. Then calls
// that stop the run on both paths alike: into a missing script, its
// condition held or not, into a script of 1 to 9, to a key that no block
// holds, a condition whose named variable holds a text.
const char* const appelsentete =
    "SUBROUTINE(1)\nCALL(G, 0, 2, MOD(V1, 3) = 0, V1 < 3)\nCALL(E, 0, MOD(V1, 5), 0, 3, V1, w)\n"
    "CALL(D, 2, V2, 2, 30, 1, V1, w)\nCALL(F, 1, 30, 2, V2, MOD(V1, 2))\nCALL(E, 4, V3, 4, 4, V3)\n"
    "ENDSUB(A)\n"
    "SUBROUTINE(2)\nb = b + 1\nV3 = V3 + 2\nENDSUB(A)\n"
    "SUBROUTINE(4)\nk = k + V0\nV3 = 0\nENDSUB(A)\n"
    "SUBROUTINE(3, 5)\nV6 = V1 + V2\nk = k + V6 * 2\nENDSUB(A)\n";
const char* const appelsentete30 =
    "SUBROUTINE(1)\nb = b + V1 * 2\nV4 = V2\nENDSUB(A)\nSUBROUTINE(2)\nk = k + V0\nV5 = w\nENDSUB(A)\n";

// A block of CALL E and G into blocks of its own script, E's numbers over
// the locals that G's condition and the statements after it read.
const char* const appelsEG =
    "SUBROUTINE(1)\nCALL(E, 2, MOD(V1, 4), 1, 3, V1 * 2)\nCALL(G, 0, 2, MOD(V1, 3) = 0, V1 < 10)\n"
    "b = b + V0 + V1\nENDSUB(A)\nSUBROUTINE(2)\nb = b + V1\nENDSUB(A)\n"
    "SUBROUTINE(3)\nc = c + V0 + V1\nENDSUB(A)\n";

TEST_F(DifferentielBlocs, AppelsSousConditionEnTeteDeBloc)
{
    Vexo::installerfonction(Vexo::Instr::MEM, memagit);
    const std::vector<std::vector<std::string>> programmes = {
        {"w = 2\nk = 0\nb = 0\ni = 1\nLOOP(G, 1)\nCALL(A, 20, 1, i, MOD(i, 4))\n"
         "s = s + V0 + V1 + k + b\nq = MEM(i - 8)\nENDLOOP(F, 14, 1, i)\n",
         appelsentete, appelsentete30},
        {"i = 1\nLOOP(G, 1)\nCALL(A, 20, 1, i)\nENDLOOP(F, 30, 1, i)\n",
         "SUBROUTINE(1)\nCALL(D, 0, V1, 25, 50, 1, V1)\nENDSUB(A)\n"},
        {"i = 1\nLOOP(G, 1)\nCALL(A, 20, 1, i)\nENDLOOP(F, 30, 1, i)\n",
         "SUBROUTINE(1)\nCALL(F, 0, 40, 1, V1 > 20)\nENDSUB(A)\n"},
        {"i = 1\nLOOP(G, 1)\nCALL(A, 20, 1, i)\nb = b + 1\nENDLOOP(F, 30, 1, i)\n",
         "SUBROUTINE(1)\nCALL(D, 0, V1, 25, 5, 1, V1)\nENDSUB(A)\n"},
        {"i = 1\nLOOP(G, 1)\nCALL(A, 20, 1, i)\nb = b + 1\nENDLOOP(F, 30, 1, i)\n",
         "SUBROUTINE(1)\nCALL(G, 0, 9, V1 > 20)\nENDSUB(A)\n"},
        {"w = 2\ni = 1\nLOOP(G, 1)\nCALL(A, 20, 1, i)\nq = MEM(i - 8)\nENDLOOP(F, 30, 1, i)\n",
         "SUBROUTINE(1)\nCALL(E, 2, V1, w, 2)\nCALL(G, 1, 2, w, V1 > 5)\nENDSUB(A)\n"
         "SUBROUTINE(2)\nb = b + 1\nENDSUB(A)\n"},
        // What the statements before a call leave, then the call's own over
        // it, left last: held or not, its numbers read or not.
        {"w = 2\nCALL(A, 20, 1, 7, 3)\n",
         "SUBROUTINE(1)\nV3 = V1 * 2\nCALL(E, 0, MOD(V1, 5), 0, 3, V1, w)\nENDSUB(A)\n"
         "SUBROUTINE(3)\nb = b + V1\nENDSUB(A)\n"},
        {"w = 2\nCALL(A, 20, 1, 9, 3)\n",
         "SUBROUTINE(1)\nV3 = V1 * 2\nIF(C, V3 > V2)\nCALL(G, 0, 3, MOD(V1, 3) = 0, V1 < 2)\nENDSUB(A)\n"
         "SUBROUTINE(3)\nb = b + V1\nENDSUB(A)\n"},
        {"w = 2\nCALL(A, 20, 1, 8, 3)\n",
         "SUBROUTINE(1)\nV3 = V1 * 2\nCALL(D, 5, V1, V2, 30, 1, w)\nENDSUB(A)\n", appelsentete30},
        // E and G into blocks of the caller's own script: E's numbers
        // written over the caller's locals that the next call's condition,
        // the blocks and the statements after read; G's V0 the same; a
        // named variable of the condition made a text by MEM(3) midway
        // (the byte path then stops on it).
        {"i = 1\nLOOP(G, 1)\nCALL(A, 20, 1, i)\ns = s + V0 + V1\nENDLOOP(F, 40, 1, i)\n", appelsEG},
        {"w = 1\ni = 1\nLOOP(G, 1)\nCALL(A, 20, 1, i)\nq = MEM(i - 30)\nENDLOOP(F, 40, 1, i)\n",
         "SUBROUTINE(1)\nCALL(G, 1, 2, V1 > 4, w)\nCALL(E, 4, V0, V1, 3, w + V1)\nENDSUB(A)\n"
         "SUBROUTINE(2)\nb = b + V0\nV1 = V1 + 1\nENDSUB(A)\nSUBROUTINE(3)\nc = c + V0\nENDSUB(A)\n"}};
    deuxcheminsgenres(programmes);
    surveillerpartout(
        {{"w = 2\nk = 0\nb = 0\ni = 1\nLOOP(G, 1)\nCALL(A, 20, 1, MOD(i, 9), MOD(i, 4))\n"
          "s = s + V0 + V1\nENDLOOP(F, 100000, 1, i)\n",
          appelsentete, appelsentete30},
         {"i = 1\nLOOP(G, 1)\nCALL(A, 20, 1, i)\ns = s + V0 + V1\nENDLOOP(F, 100000, 1, i)\n", appelsEG}},
        12);
}

// Blocks whose first statements leave nothing of the decoder's variables
// (an ENDIF, an ELSE met in the flow): at the watch that falls after them,
// what the SUBROUTINE's reading of the call's key left, the call's frame
// pushed, on both paths; the same with the call's numbers that have their
// steps and that are plain, a RETURN A there at once or after more.
TEST_F(DifferentielBlocs, SurveillanceApresLaCle)
{
    const char* const finsi = "SUBROUTINE(1)\nENDIF(A)\nENDIF(A)\nV3 = MOD(V2, V1)\nRETURN(A, 0, V3 + 1)\n"
                              "ENDSUB(A)\n";
    const char* const sinon = "SUBROUTINE(1)\nELSE(A)\nV4 = 2\nENDIF(A)\nIF(C, V1 = 0)\nRETURN(A, 0, 0)\n"
                              "ENDIF(A)\nRETURN(A, 0, V2)\nENDSUB(A)\n";
    surveillerpartout(
        {{"i = 1\nLOOP(G, 1)\nCALL(A, 20, 1, MOD(i, 4), i)\ns = s + V0\nCALL(A, 30, 1, MOD(i, 3), i + 1)\n"
          "s = s + V0\nENDLOOP(F, 200000, 1, i)\n",
          finsi, sinon},
         {"i = 1\nLOOP(G, 1)\nCALL(A, 20, 1, i, 3)\ns = s + V0\nCALL(A, 30, 1, 0, i)\ns = s + V0\n"
          "ENDLOOP(F, 200000, 1, i)\n",
          finsi, sinon}},
        24);
}

// Loops of one CALL into such a block and one assignment, whose passes the
// run loop runs at once while each goes that way: the block at the first
// SUBROUTINE and further on, the block routine stopping short in it (on an
// assignment into a named variable, a RETURN of w of another kind, MEM(3)
// changing w's kind, MEM(5) dropping the forms), the assignment refused
// (into w of another kind), the CALL's numbers and the ENDLOOP refused (w
// of another kind), a CALL whose block needs its frame (a LOOP, leaf
// calls), a CALL into a block the routine does not run or that makes
// calls of its own, a loop that starts before its CALL (their ENDLOOP then
// made the plain one), a CALL into a block stopping short, the loop ended
// and left.
const char* const memebloc =
    "SUBROUTINE(1)\nIF(C, V2 = 7)\nq = MEM(3)\nENDIF(A)\nIF(C, V2 = 11)\nq = MEM(5)\n"
    "ENDIF(A)\nIF(C, V1 = 0)\nRETURN(A, 0, 0)\nENDIF(A)\nV3 = MOD(V2, V1)\n"
    "RETURN(A, 0, V3 + 1)\nENDSUB(A)\n";
TEST_F(DifferentielBlocs, PassesDUnAppel)
{
    const char* const garde = "w = 2\ni = 1\nLOOP(G, 1)\nCALL(A, 20, 1, MOD(i, 4), i)\ns = s + V0\n"
                              "ENDLOOP(F, 14, 1, i)\nt = s\n";
    deuxchemins({
        {garde, gardebloc},
        {"w = 2\ni = 1\nLOOP(G, 1)\nCALL(A, 20, 2, MOD(i, 4), i)\ns = s + V0\nENDLOOP(F, 14, 1, i)\n",
         std::string("SUBROUTINE(1)\nRETURN(A, 0, 5)\nENDSUB(A)\n") +
             "SUBROUTINE(2)\nIF(C, V1 = 0)\nRETURN(A, 0, 0)\nENDIF(A)\nV3 = MOD(V2, V1)\n"
             "RETURN(A, 0, V3 + 1)\nENDSUB(A)\n"},
        {"w = 2\ni = 1\nLOOP(G, 1)\nCALL(A, 20, 1, MOD(i, 5) - 2, i * 0.5 - 3, MOD(i, 7))\ns = s + V0\n"
         "ENDLOOP(F, 14, 1, i)\n",
         formes},
        {"w = 2\nq = MEM(3)\ni = 1\nLOOP(G, 1)\nCALL(A, 20, 1, i - 4, MOD(i, 4) - 1)\ns = s + V0\n"
         "ENDLOOP(F, 12, 1, i)\n",
         retoursbloc},
        {garde, memebloc},
        {"w = 2\ni = 1\nLOOP(G, 1)\nCALL(A, 20, 1, MOD(i, 4), i + w)\ns = s + V0\nENDLOOP(F, 14, 1, i)\n",
         memebloc},
        {"w = 2\ni = 1\nLOOP(G, 1)\nCALL(A, 20, 1, MOD(i, 4), i)\nw = w + V0\nENDLOOP(F, 14, 1, i)\n",
         memebloc},
        // The sum of the calls' values of each operator, from another
        // variable than its own, from w of another kind.
        {"w = 2\ni = 1\nLOOP(G, 1)\nCALL(A, 20, 1, MOD(i, 4), i)\ns = w + V0\nENDLOOP(F, 14, 1, i)\n",
         memebloc},
        {"w = 2\ni = 1\nLOOP(G, 1)\nCALL(A, 20, 1, MOD(i, 4), i)\nw = s - V0\nENDLOOP(F, 14, 1, i)\n",
         memebloc},
        {"s = 1\ni = 1\nLOOP(G, 1)\nCALL(A, 20, 1, MOD(i, 4), i)\ns = s * V0\nt = s\nENDLOOP(F, 14, 1, i)\n",
         gardebloc},
        {"s = 1\ni = 1\nLOOP(G, 1)\nCALL(A, 20, 1, MOD(i, 4), i)\ns = s * V0\nENDLOOP(F, 14, 1, i)\n",
         gardebloc},
        {"s = 5\ni = 1\nLOOP(G, 1)\nCALL(A, 20, 1, MOD(i, 4), i)\nt = s / V0\nENDLOOP(F, 14, 1, i)\n",
         gardebloc},
        {"w = 1\nLOOP(G, 1)\nCALL(A, 20, 1, MOD(w, 4), w)\ns = s + V0\nENDLOOP(F, 14, 1, w)\n", memebloc},
        {garde, descentebloc},
        {"w = 2\ni = 1\nLOOP(G, 1)\nCALL(A, 20, 1, MOD(i, 5) + 1)\ns = s + V0\nENDLOOP(F, 14, 1, i)\n",
         sommebloc},
        {"w = 2\ni = 1\nLOOP(G, 1)\nCALL(A, 20, 1, MOD(i, 7) + 2, MOD(i, 5) - 1)\ns = s + V0\n"
         "ENDLOOP(F, 14, 1, i)\n",
         puissancebloc},
        {"w = 2\nk = 3\ni = 1\nLOOP(G, 1)\nCALL(A, 20, 1, i - 4, MOD(i, 4) - 1)\ns = s + V0\nENDLOOP(F, 14, "
         "1, i)\n",
         carresbloc, carre},
        {"w = 2\ni = 1\nLOOP(G, 1)\nCALL(A, 20, 2, MOD(i, 4), i)\ns = s + V0\nENDLOOP(F, 14, 1, i)\n",
         std::string(gardebloc) + "SUBROUTINE(2)\nk = k + V1\nRETURN(A, 0, k)\nENDSUB(A)\n"},
        {"w = 2\ni = 1\nLOOP(G, 1)\nCALL(A, 20, 1, MOD(i, 4), i)\ns = s + V0\nENDLOOP(F, 1, 1, i)\n",
         gardebloc},
        {"w = 2\ni = 1\nLOOP(G, 1)\nx = i * 2\nCALL(A, 20, 1, MOD(x, 4), x)\ns = s + V0\nENDLOOP(F, 14, 1, "
         "i)\n",
         gardebloc},
    });
    surveillerpartout(
        {{"i = 1\nLOOP(G, 1)\nCALL(A, 20, 1, MOD(i, 4), i)\ns = s + V0\nENDLOOP(F, 200000, 1, i)\n",
          gardebloc},
         {"w = 2\ni = 1\nLOOP(G, 1)\nCALL(A, 20, 1, MOD(i, 9), MOD(i, 7) - 1)\ns = s + V0\n"
          "ENDLOOP(F, 200000, 1, i)\n",
          sinonbloc},
         {"w = 2\ni = 1\nLOOP(G, 1)\nCALL(A, 20, 1, MOD(i, 5) - 2, i * 0.5 - 3, MOD(i, 7))\ns = s + V0\n"
          "ENDLOOP(F, 200000, 1, i)\n",
          formes}},
        16);
}

// Blocks that call themselves by CALL B, run by one routine from their
// first statement down through every level and back up through the
// ENDSUBs: Euclid's remainders under a RETURN C (its guard first, or
// after an assignment), the key held by a SUBROUTINE further on, a
// RETURN D and G guards, an assignment into w
// (whose kind MEM(3) changes: its check fails at depth), MOD by 0 at the
// bottom, a count down to the depth limit, one below it and past it, the
// block entered by the run loop's own CALL B from another block; V0 and
// the locals after each return compared.
const char* const pgcdbloc =
    "SUBROUTINE(1)\ng = V1\nRETURN(C, V2)\nV3 = MOD(V1, V2)\nCALL(B, 1, V2, V3)\nENDSUB(A)\n";
const char* const pgcdgarde =
    "SUBROUTINE(1)\nRETURN(C, V2)\ng = V1\nV3 = MOD(V1, V2)\nCALL(B, 1, V2, V3)\nENDSUB(A)\n";
const char* const pgcdloin = "SUBROUTINE(1)\ng = 0\nENDSUB(A)\nSUBROUTINE(3, 2)\ng = V1\nRETURN(C, V2)\n"
                             "V3 = MOD(V1, V2)\nV4 = V2\nCALL(B, 2, V4, V3, w)\nENDSUB(A)\n";
const char* const gardesbloc =
    "SUBROUTINE(1)\nRETURN(D, 2, V2, 3)\nRETURN(G, 0, V1 = 0, V2 = 0)\nw = V2\n"
    "V3 = MAX(V1, V2)\nV4 = MIN(V1, V2)\nV5 = V3 - V4\nCALL(B, 1, V4, V5)\nENDSUB(A)\n";
const char* const zerobloc =
    "SUBROUTINE(1)\ng = V2\nRETURN(C, V1)\nV3 = MOD(V1, V2)\nCALL(B, 1, V2, V3)\nENDSUB(A)\n";
const char* const comptebloc =
    "SUBROUTINE(1)\nRETURN(C, V1)\ng = V1\nV2 = V1 - 1\nCALL(B, 1, V2, k)\nENDSUB(A)\n";
const char* const relaisbloc =
    "SUBROUTINE(1)\ng = V1\nRETURN(C, V2)\nV3 = MOD(V1, V2)\nCALL(B, 1, V2, V3)\n"
    "ENDSUB(A)\nSUBROUTINE(2)\nt = t + 1\nCALL(B, 1, V1, V2)\nt = t + V0\nENDSUB(A)\n";

TEST_F(DifferentielBlocs, BlocsQuiSeRappellent)
{
    const std::string boucle = "w = 2\nk = 3\ni = 1\nLOOP(G, 1)\n";
    const std::string fin = "s = s + g + V0 + V1 + V2 + V3\nq = MEM(i - 8)\nENDLOOP(F, 14, 1, i)\n";
    deuxchemins(
        {{"s = 0\ni = 1\nLOOP(G, 1)\nCALL(A, 20, 1, i, 36 + MOD(i, 97))\ns = s + g\nENDLOOP(F, 300, 1, i)\n",
          pgcdbloc},
         {boucle + "CALL(A, 20, 1, i * 3, 12 + MOD(i, 5))\n" + fin, pgcdbloc},
         {boucle + "CALL(A, 20, 1, i * 3, 12 + MOD(i, 5))\n" + fin, pgcdgarde},
         {boucle + "CALL(A, 20, 3, i * 5, MOD(i, 4) + 7)\n" + fin, pgcdloin},
         {boucle + "CALL(A, 20, 1, i * 2 + 1, MOD(i, 6))\n" + fin, gardesbloc},
         {boucle + "CALL(A, 20, 1, i * 3, 12 + MOD(i, 5))\n" + fin, zerobloc},
         {boucle + "CALL(A, 20, 2, i * 7, 30 - i)\n" + fin, relaisbloc}},
        Vexo::PasBloc::recursion);
    for (const int n : {5, 27, 28, 29, 30, 31, 40})
        deuxchemins({{"k = 1\nCALL(A, 20, 1, " + std::to_string(n) + ")\nx = V0 + V1 + V2 + g\n", comptebloc},
                     {"k = 1\nLOOP(G, 1)\nCALL(A, 20, 1, " + std::to_string(n) +
                          ")\nx = x + V0\nENDLOOP(F, 3, 1, a)\n",
                      comptebloc}},
                    Vexo::PasBloc::recursion);
}

// Such blocks whose assignments and CALL B work out expressions of steps:
// digit sums under a RETURN D, the block entered by another's CALL B; an
// expression that reads w (whose kind MEM(3) changes: its check fails at
// depth, before any number is written) in the assignment and in the call;
// two expressions in one call, the second reading the local the first
// number wrote; a worked-out local, a division by 0 at the bottom; a
// count down by an expression to the depth limit, one below it and past
// it; V0 and the locals after each return compared.
const char* const sommechiffres =
    "SUBROUTINE(1)\nCALL(B, 2, V1)\nENDSUB(A)\nSUBROUTINE(2)\nRETURN(D, 0, V1, 0)\n"
    "d = d + MOD(V1, 10)\nCALL(B, 2, FIX(V1 / 10))\nENDSUB(A)\n";
const char* const sommechiffresw =
    "SUBROUTINE(1)\nCALL(B, 2, V1)\nENDSUB(A)\nSUBROUTINE(2)\nRETURN(D, 0, V1, 0)\n"
    "d = d + MOD(V1, 10) * w\nCALL(B, 2, FIX(V1 / 10), FIX(V1 / w))\nENDSUB(A)\n";
const char* const appelw =
    "SUBROUTINE(1)\nRETURN(C, V1)\nd = MOD(V1, 7) + d\nCALL(B, 1, FIX(V1 / (w + 1)))\nENDSUB(A)\n";
// (Its first statement leaves the place that the call's expression named.)
const char* const placebloc =
    "SUBROUTINE(1)\ng = 7\nRETURN(C, V1)\nd = MOD(V1, 7) + d\nCALL(B, 1, FIX(V1 / (w + 1)))\nENDSUB(A)\n";
const char* const euclideappel =
    "SUBROUTINE(1)\ng = V1\nRETURN(C, V2)\nCALL(B, 1, V2, ABS(MOD(V1, V2)))\nENDSUB(A)\n";
const char* const calculebloc = "SUBROUTINE(1)\nRETURN(C, V2)\nV4 = FIX(V1 / V2) + V3\ng = V4\n"
                                "CALL(B, 1, FIX(V1 / 2), FIX(V2 / 2), V4)\nENDSUB(A)\n";
// (A CALL B of plain numbers after a worked-out local.)
const char* const moitiesbloc =
    "SUBROUTINE(1)\nRETURN(C, V2)\ng = V1\nV3 = FIX(V2 / 2)\nCALL(B, 1, V2, V3)\nENDSUB(A)\n";
const char* const comptecalcule =
    "SUBROUTINE(1)\nRETURN(C, V1)\ng = V1\nCALL(B, 1, FIX(V1 - 1), k)\nENDSUB(A)\n";

TEST_F(DifferentielBlocs, BlocsQuiSeRappellentEnCalculant)
{
    const std::string boucle = "w = 2\nk = 3\nd = 0\ni = 1\nLOOP(G, 1)\n";
    const std::string fin = "s = s + d + g + V0 + V1 + V2 + V3 + V4\nq = MEM(i - 8)\nENDLOOP(F, 14, 1, i)\n";
    deuxchemins({{"d = 0\ni = 1\nLOOP(G, 1)\nCALL(A, 20, 1, i)\nENDLOOP(F, 300, 1, i)\n", sommechiffres},
                 {boucle + "CALL(A, 20, 1, i * 12345)\n" + fin, sommechiffres},
                 {boucle + "CALL(A, 20, 1, i * 12345)\n" + fin, sommechiffresw},
                 {boucle + "CALL(A, 20, 1, i * 97)\n" + fin, appelw},
                 {boucle + "CALL(A, 20, 1, i * 97)\n" + fin, placebloc},
                 {boucle + "CALL(A, 20, 1, i * 7 + 50, 30 - i)\n" + fin, euclideappel},
                 {boucle + "CALL(A, 20, 1, i * 64, MOD(i, 5) * 8, i)\n" + fin, calculebloc},
                 {boucle + "CALL(A, 20, 1, i * 5, i * 40 + 3)\n" + fin, moitiesbloc}},
                Vexo::PasBloc::recursion);
    for (const int n : {5, 27, 28, 29, 30, 31, 40})
        deuxchemins(
            {{"k = 1\nCALL(A, 20, 1, " + std::to_string(n) + ")\nx = V0 + V1 + V2 + g\n", comptecalcule},
             {"k = 1\nLOOP(G, 1)\nCALL(A, 20, 1, " + std::to_string(n) +
                  ")\nx = x + V0\nENDLOOP(F, 3, 1, a)\n",
              comptecalcule}},
            Vexo::PasBloc::recursion);
}

// Such blocks under RETURN D guards of plain numbers and a literal code,
// each code: of a local and a literal, of a negated local, of w (whose
// kind MEM(3) changes: the guard's read fails at depth), of a named
// variable the block itself writes, two guards in one block, one after an
// assignment; CALL B whose plain numbers hold a named variable (w,
// checked before any number is written) or none; a block whose first
// statement is its CALL B of a worked-out number; each block entered by
// CALL A and by CALL C; V0, the locals, the three numbers the guard leaves,
// the running script and the frames compared after each return.
const char* const gardesD[] = {
    "SUBROUTINE(1)\nRETURN(D, 3, V1, V2)\nd = d + MOD(V1, 7)\nCALL(B, 1, FIX(V1 / 2), V2)\nENDSUB(A)\n",
    "SUBROUTINE(1)\nRETURN(D, 1, -V1, -5)\nV3 = V3 + V1\nCALL(B, 1, FIX(V1 - 1))\nENDSUB(A)\n",
    "SUBROUTINE(1)\nRETURN(D, 4, w, V1)\nd = MOD(V1, 7) + d\nCALL(B, 1, FIX(V1 - 3))\nENDSUB(A)\n",
    "SUBROUTINE(1)\nRETURN(D, 0, V1, 0)\nd = MOD(V1, 9) + d\nRETURN(D, 5, d, 60)\n"
    "CALL(B, 1, FIX(V1 - 1))\nENDSUB(A)\n",
    "SUBROUTINE(1)\nRETURN(D, 2, V1, 0)\nV2 = V2 + V1\nCALL(B, 1, FIX(V1 - 2), FIX(V2 + 1))\nENDSUB(A)\n",
    "SUBROUTINE(1)\ng = V1\nRETURN(D, 2, V1, 1)\nV3 = MOD(V1, 3) + w\nCALL(B, 1, FIX(V1 / V3), "
    "w)\nENDSUB(A)\n",
    "SUBROUTINE(1)\nRETURN(D, 3, V1, 0)\nV2 = V1 - 1\nCALL(B, 1, V2, w)\nENDSUB(A)\n",
    "SUBROUTINE(1)\nRETURN(D, 3, V1, 0)\nV2 = V1 - 1\nCALL(B, 1, V2, V3)\nENDSUB(A)\n",
    // (Its first statement the CALL B, down to the depth limit.)
    "SUBROUTINE(1)\nCALL(B, 1, FIX(V1 - 1), w)\nENDSUB(A)\n"};

TEST_F(DifferentielBlocs, BlocsQuiSeRappellentSousRetourD)
{
    const std::string boucle = "w = 2\nd = 0\ni = 1\nLOOP(G, 1)\n";
    const std::string fin = "s = s + d + g + V0 + V1 + V2 + V3\nq = MEM(i - 8)\nENDLOOP(F, 14, 1, i)\n";
    std::vector<std::vector<std::string>> programmes;
    for (const char* const bloc : gardesD) {
        programmes.push_back({boucle + "CALL(A, 20, 1, i * 3, MOD(i, 4) + 2)\n" + fin, bloc});
        programmes.push_back({boucle + "CALL(A, 20, 1, i - 7)\n" + fin, bloc});
        // (Entered by CALL C, the block's number the script's units digit.)
        programmes.push_back({boucle + "CALL(C, 21, i * 2, 3)\n" + fin, bloc});
    }
    deuxchemins(programmes, Vexo::PasBloc::recursion);
}

// Such blocks whose assignment `x = a op b` or CALL B number is a short
// shape of a local (MOD by a whole literal, FIX of a division by a
// literal), which the routine works out without the evaluator: each
// operator, a shape with a step more in brackets (worked out by the
// evaluator); a local and named variables as `a` and as
// the destination, w among them (whose kind MEM(3) changes: the check fails at depth); MOD by a negative
// literal, by 2, of halves and of numbers past the 32-bit whole ones (MOD answers its literal then); FIX of a
// division by a negative literal, by a fraction, by 0 (down to the depth limit); the FIX as the second
// number, two of them in one call (the first taken), beside w; a block whose first statement is such an
// assignment, one whose first statement is its CALL B; V0, the locals, the decoder's variables and the frames
// compared after each return.
const char* const formescourtes[] = {
    "SUBROUTINE(1)\nRETURN(D, 0, V1, 0)\nd = d - MOD(V1, 10)\nCALL(B, 1, FIX(V1 / 10))\nENDSUB(A)\n",
    "SUBROUTINE(1)\nRETURN(D, 0, V1, 0)\nd = d * MOD(V1, -7)\nCALL(B, 1, FIX(V1 / -3))\nENDSUB(A)\n",
    "SUBROUTINE(1)\nRETURN(D, 0, V1, 0)\nd = d + (MOD(V1, 10) * 2)\nCALL(B, 1, FIX(V1 / 10))\nENDSUB(A)\n",
    "SUBROUTINE(1)\nRETURN(D, 0, V1, 0)\nd = d / MOD(V1, 2)\nCALL(B, 1, FIX(V1 / 2.5))\nENDSUB(A)\n",
    "SUBROUTINE(1)\nRETURN(D, 0, V1, 0)\nV2 = V2 + FIX(V1 / 7)\ng = V2\nCALL(B, 1, FIX(V1 / 10), V2)\n"
    "ENDSUB(A)\n",
    "SUBROUTINE(1)\nRETURN(D, 0, V1, 0)\nV3 = V2 - MOD(V1, 10)\ng = V3\nCALL(B, 1, MOD(V1, 5) * 0 + FIX(V1 / "
    "4), V3)\nENDSUB(A)\n",
    "SUBROUTINE(1)\nRETURN(D, 0, V1, 0)\nd = w + MOD(V1, 10)\nCALL(B, 1, FIX(V1 / 10))\nENDSUB(A)\n",
    "SUBROUTINE(1)\nRETURN(D, 0, V1, 0)\nw = w + MOD(V1, 10)\nCALL(B, 1, FIX(V1 / 10))\nENDSUB(A)\n",
    "SUBROUTINE(1)\nRETURN(D, 0, V1, 0)\nw = d + MOD(V1, 10)\nCALL(B, 1, FIX(V1 / 10))\nENDSUB(A)\n",
    "SUBROUTINE(1)\nRETURN(D, 0, V1, 0)\nd = V2 * FIX(V1 / 3)\nCALL(B, 1, FIX(V1 / 0), V2)\nENDSUB(A)\n",
    "SUBROUTINE(1)\nRETURN(D, 0, V2, 0)\nd = d + MOD(V2, 10)\nCALL(B, 1, w, FIX(V2 / 10))\nENDSUB(A)\n",
    "SUBROUTINE(1)\nRETURN(D, 0, V1, 0)\ng = V2\nd = d + MOD(V1, 10)\nCALL(B, 1, FIX(V1 / 10), FIX(V1 / 3))\n"
    "ENDSUB(A)\n",
    "SUBROUTINE(1)\nRETURN(D, 0, V1, 0)\nd = d + MOD(V1, 1000000007)\nCALL(B, 1, FIX(V1 / 1000), V2)\n"
    "ENDSUB(A)\n",
    "SUBROUTINE(1)\nd = d + MOD(V1, 10)\nRETURN(D, 0, V1, 0)\nCALL(B, 1, FIX(V1 / 10))\nENDSUB(A)\n",
    "SUBROUTINE(1)\nCALL(B, 1, FIX(V1 / 2), w)\nENDSUB(A)\n"};

TEST_F(DifferentielBlocs, BlocsQuiSeRappellentDeFormesCourtes)
{
    const std::string boucle = "w = 2\nd = 1\ni = 1\nLOOP(G, 1)\n";
    const std::string fin = "s = s + d + g + V0 + V1 + V2 + V3\nq = MEM(i - 8)\nENDLOOP(F, 14, 1, i)\n";
    std::vector<std::vector<std::string>> programmes;
    for (const char* const bloc : formescourtes) {
        programmes.push_back({boucle + "CALL(A, 20, 1, i * 12345, MOD(i, 4) + 2)\n" + fin, bloc});
        // (Halves, negatives, and past the 32-bit whole numbers.)
        programmes.push_back({boucle + "CALL(A, 20, 1, i * 777.5 - 4000, 3)\n" + fin, bloc});
        programmes.push_back({boucle + "CALL(A, 20, 1, i * 1234567891, -i)\n" + fin, bloc});
        // (Entered by CALL C, the block's number the script's units digit.)
        programmes.push_back({boucle + "CALL(C, 21, i * 99, 3)\n" + fin, bloc});
    }
    // (Each block with a shape marked: an assignment's, its CALL B's.)
    deuxcheminsavec(programmes, [] {
        const Vexo::Forme* f = Vexo::formede(Vexo::adressescript(20));
        return etapesaisie(Vexo::PasBloc::recursion) &&
               std::any_of(f->etapesblocs.begin(), f->etapesblocs.end(), [](const Vexo::EtapeBloc& p) {
                   return (p.sorte == Vexo::PasBloc::aucun && p.issues != 0) ||
                          (p.sorte == Vexo::PasBloc::recursion && p.genreb != 0);
               });
    });
}

// Such blocks of plain numbers whose assignments into a local run in place
// (MOD, MAX, MIN of two locals, a local and a literal) are followed by the
// block's CALL B (of numbers after its key that name no place, of the key
// alone, of w, whose kind MEM(3) changes: the call's check fails after the
// assignment), by an assignment of a literal or a local into a named
// variable, by a RETURN that returns, by another of them; RETURN C
// followed by one of them, and by one that reads w; CALL B of a literal
// then locals without their minus, each read after the one before it is
// written (V1 takes V2, then V2 takes the new V1), with a minus, a literal
// among them; counts past the depth limit; each entered by CALL A and CALL
// C, V0, the locals, the decoder's variables and the frames compared after
// each return. Each block's marks: its CALL B's numbers of a literal then
// locals, a RETURN that goes on at such an assignment, a copy of a local
// into a named variable.
struct BlocEnPlace {
    const char* bloc;
    bool seules, retourmarque, copie;
};
const BlocEnPlace blocsenplace[] = {
    {"SUBROUTINE(1)\ng = V1\nRETURN(C, V2)\nV3 = MOD(V1, V2)\nCALL(B, 1, V2, V3)\nENDSUB(A)\n", true, true,
     true},
    {"SUBROUTINE(1)\nRETURN(C, V2)\nV2 = V2 - 1\nCALL(B, 1, 7)\nENDSUB(A)\n", false, true, false},
    {"SUBROUTINE(1)\nRETURN(C, V1)\nV1 = V1 - 1\nV2 = V2 + V1\nCALL(B, 1)\nENDSUB(A)\n", false, true, false},
    {"SUBROUTINE(1)\nRETURN(C, V3)\nV4 = V1 * 10\ng = V4\nV3 = V3 - 1\nCALL(B, 1, V2, V1, V3)\nENDSUB(A)\n",
     true, true, true},
    {"SUBROUTINE(1)\nRETURN(C, V2)\nV2 = V2 - 1\ng = V1\nCALL(B, 1, -V1, V2)\nENDSUB(A)\n", false, true,
     true},
    {"SUBROUTINE(1)\nRETURN(C, V3)\nV3 = V3 - 1\nCALL(B, 1, V2, 5, V3)\nENDSUB(A)\n", false, true, false},
    {"SUBROUTINE(1)\nRETURN(C, V2)\nV2 = V2 - 1\nV3 = MAX(V1, V2)\nCALL(B, 1, V3, V2, w)\nENDSUB(A)\n", false,
     true, false},
    {"SUBROUTINE(1)\nRETURN(C, V2)\nV3 = MOD(V1, V2)\ng = 5\nCALL(B, 1, V2, V3)\nENDSUB(A)\n", true, true,
     false},
    {"SUBROUTINE(1)\ng = V1\nV3 = MOD(V1, V2)\nRETURN(C, V3)\nCALL(B, 1, V2, V3)\nENDSUB(A)\n", true, false,
     true},
    {"SUBROUTINE(1)\ng = V2\nV3 = MIN(V1, V2)\nRETURN(D, 1, V3, 2)\nV1 = V1 - 1\nCALL(B, 1, V1, "
     "V2)\nENDSUB(A)\n",
     true, true, true},
    {"SUBROUTINE(1)\nRETURN(C, V2)\nV2 = V2 - w\nCALL(B, 1, V1, V2)\nENDSUB(A)\n", true, false, false},
    {"SUBROUTINE(1)\nRETURN(C, V2)\nw = V2\nV2 = V2 - 1\nCALL(B, 1, V1, V2)\nENDSUB(A)\n", true, false, true},
    {"SUBROUTINE(1)\ng = -V1\nRETURN(C, V2)\nV3 = MOD(V1, V2)\nCALL(B, 1, V2, V3)\nENDSUB(A)\n", false, true,
     false},
    // (Into h, which holds no number before its first call.)
    {"SUBROUTINE(1)\nh = V1\nRETURN(C, V2)\nV3 = MOD(V1, V2)\nCALL(B, 1, V2, V3)\nENDSUB(A)\n", true, true,
     true},
    // (Its first statement leaves the place that the call left: a watch
    // after it shows it.)
    {"SUBROUTINE(1)\ng = 5\nRETURN(C, V2)\nV2 = V2 - 1\nCALL(B, 1, 7)\nENDSUB(A)\n", false, true, false},
    {"SUBROUTINE(1)\ng = 5\nRETURN(C, V2)\nV2 = V2 - 1\nCALL(B, 1, V2, V1)\nENDSUB(A)\n", true, true, false}};

TEST_F(DifferentielBlocs, BlocsQuiSeRappellentEnPlace)
{
    const std::string boucle = "w = 2\nd = 0\ng = 0\ni = 1\nLOOP(G, 1)\n";
    const std::string fin = "s = s + g + h + V0 + V1 + V2 + V3 + V4\nq = MEM(i - 8)\nENDLOOP(F, 14, 1, i)\n";
    for (const BlocEnPlace& b : blocsenplace) {
        const std::vector<std::vector<std::string>> programmes = {
            {boucle + "CALL(A, 20, 1, i * 3, MOD(i, 5) + 2, MOD(i, 4) + 1)\n" + fin, b.bloc},
            // (Halves and negatives.)
            {boucle + "CALL(A, 20, 1, i * 7.5 - 40, 3, 2)\n" + fin, b.bloc},
            // (Entered by CALL C, the block's number the script's units digit.)
            {boucle + "CALL(C, 21, i * 5, MOD(i, 4) + 1, 3)\n" + fin, b.bloc}};
        deuxcheminsavec(programmes, [&b] {
            const Vexo::Forme* f = Vexo::formede(Vexo::adressescript(20));
            const auto& p = f->etapesblocs;
            const bool seules = std::any_of(p.begin(), p.end(), [](const Vexo::EtapeBloc& e) {
                return e.sorte == Vexo::PasBloc::recursion && e.type != 0;
            });
            // (A RETURN's step, holding the RETURN: of no kind, or the
            // block's first.)
            const bool retour = std::any_of(p.begin(), p.end(), [](const Vexo::EtapeBloc& e) {
                return (e.sorte == Vexo::PasBloc::aucun || e.sorte == Vexo::PasBloc::recursion) &&
                       e.issues != 0 && e.retour.sorte == Vexo::Sorte::endsub;
            });
            const bool copie = std::any_of(p.begin(), p.end(), [](const Vexo::EtapeBloc& e) {
                return (e.sorte == Vexo::PasBloc::aucun || e.sorte == Vexo::PasBloc::recursion) &&
                       e.localebase;
            });
            return etapesaisie(Vexo::PasBloc::recursion) && seules == b.seules && retour == b.retourmarque &&
                   copie == b.copie;
        });
    }
}

// The whole state at every watch, whichever statement of a recursion
// through such blocks it falls on, at any depth; and the escape flag set
// at a watch stops it where it is.
TEST_F(DifferentielBlocs, SurveillanceDesBlocsQuiSeRappellent)
{
    surveillerpartout({{"s = 0\ni = 1\nLOOP(G, 1)\nCALL(A, 20, 1, i, 360 + MOD(i, 97))\ns = s + g\n"
                        "ENDLOOP(F, 200000, 1, i)\n",
                        pgcdbloc},
                       {"w = 2\ni = 1\nLOOP(G, 1)\nCALL(A, 20, 1, MOD(i, 40) + 3, MOD(i, 6))\ns = s + V0\n"
                        "ENDLOOP(F, 200000, 1, i)\n",
                        gardesbloc},
                       {"s = 0\ni = 1\nLOOP(G, 1)\nCALL(A, 20, 1, MOD(i, 50) + 3, MOD(i, 8))\ns = s + g\n"
                        "ENDLOOP(F, 200000, 1, i)\n",
                        pgcdgarde},
                       {"k = 1\ni = 1\nLOOP(G, 1)\nCALL(A, 20, 2, i * 7, 30 - MOD(i, 9))\ns = s + t\n"
                        "ENDLOOP(F, 200000, 1, i)\n",
                        relaisbloc}},
                      48);
    echapperpartout({"LOOP(A, 100000)\nCALL(A, 20, 1, 25)\nt = t + V0\nENDLOOP(A)\n", comptebloc}, 16);
    echapperpartout({"LOOP(A, 100000)\nCALL(A, 20, 1, 610, 377)\nt = t + g\nENDLOOP(A)\n", pgcdbloc}, 16);
    surveillerpartout(
        {{"d = 0\ni = 1\nLOOP(G, 1)\nCALL(A, 20, 1, i)\nENDLOOP(F, 150000, 1, i)\n", sommechiffres},
         {"w = 2\nd = 0\ni = 1\nLOOP(G, 1)\nCALL(A, 20, 1, i * 7, MOD(i, 9) + 1, i)\n"
          "ENDLOOP(F, 150000, 1, i)\n",
          calculebloc},
         {"w = 2\nd = 0\ni = 1\nLOOP(G, 1)\nCALL(A, 20, 1, i * 97)\nENDLOOP(F, 150000, 1, i)\n", placebloc},
         {"w = 2\nd = 0\ni = 1\nLOOP(G, 1)\nCALL(A, 20, 1, i * 13, 5)\nENDLOOP(F, 150000, 1, i)\n",
          formescourtes[3]},
         {"w = 2\ni = 1\nLOOP(G, 1)\nCALL(A, 20, 1, i, MOD(i, 9) + 1)\ns = s + V0\nENDLOOP(F, 150000, 1, "
          "i)\n",
          blocsenplace[1].bloc},
         {"w = 2\ni = 1\nLOOP(G, 1)\nCALL(A, 20, 1, i, MOD(i, 7), MOD(i, 5) + 1)\ns = s + g\n"
          "ENDLOOP(F, 150000, 1, i)\n",
          blocsenplace[3].bloc},
         {"w = 2\ni = 1\nLOOP(G, 1)\nCALL(A, 20, 1, i * 3, 360 + MOD(i, 97))\ns = s + g\n"
          "ENDLOOP(F, 150000, 1, i)\n",
          blocsenplace[7].bloc},
         {"w = 2\ni = 1\nLOOP(G, 1)\nCALL(A, 20, 1, i * 3, 360 + MOD(i, 97))\ns = s + g\n"
          "ENDLOOP(F, 150000, 1, i)\n",
          blocsenplace[8].bloc},
         {"w = 2\ni = 1\nLOOP(G, 1)\nCALL(A, 20, 1, i, MOD(i, 6) + 1)\ns = s + V0\nENDLOOP(F, 150000, 1, "
          "i)\n",
          blocsenplace[14].bloc},
         {"w = 2\ni = 1\nLOOP(G, 1)\nCALL(A, 20, 1, i, MOD(i, 6) + 1)\ns = s + V0\nENDLOOP(F, 150000, 1, "
          "i)\n",
          blocsenplace[15].bloc}},
        48);
    echapperpartout(
        {"LOOP(A, 100000)\nCALL(A, 20, 1, 3, 25)\nt = t + V0\nENDLOOP(A)\n", blocsenplace[1].bloc}, 16);
    echapperpartout({"LOOP(A, 100000)\nCALL(A, 20, 1, 987654321)\nt = t + d\nENDLOOP(A)\n", sommechiffres},
                    16);
}

// The escape flag set at a watch stops a recursion through such blocks
// where it is, whichever statement the watch falls on.
TEST_F(DifferentielBlocs, EchappementDansLesBlocs)
{
    echapperpartout({"LOOP(A, 100000)\nCALL(A, 20, 1, 25)\nt = t + V0\nENDLOOP(A)\n", descentebloc}, 12);
    echapperpartout({"LOOP(A, 100000)\nCALL(A, 20, 1, 25)\nt = t + V0\nENDLOOP(A)\n", descentefeuille, carre},
                    16);
    echapperpartout({"LOOP(A, 100000)\nCALL(A, 20, 1, 25)\nt = t + V0\nENDLOOP(A)\n", descenteboucle}, 16);
    echapperpartout({"LOOP(A, 100000)\nCALL(A, 20, 1, 25)\nt = t + V0\nENDLOOP(A)\n", descenteboucleA}, 16);
}

} // namespace

TEST_F(DifferentielBlocs, AffectationsNommeesDansLesBlocs)
{
    // (The three blocks taken, named variables' steps among them.)
    const auto nommee = [] {
        const Vexo::Forme* f = Vexo::formede(Vexo::adressescript(20));
        return etapesaisie(Vexo::PasBloc::autre, Vexo::autrenommee) &&
               std::count_if(f->enonces.begin(), f->enonces.end(),
                             [](const Vexo::Enonce& e) { return e.sorte == Vexo::Sorte::premierbloc; }) == 3;
    };
    // The kind of w changed at the 11th pass, the forms dropped before the
    // 13th; quotients by 0, halves, NaN.
    deuxcheminsavec(
        {{"w = 2\nk = 1\ni = 1\nLOOP(G, 1)\nCALL(A, 20, 1, MOD(i, 7) - 3, i * 0.5)\ns = s + V0 + V1 + k\n"
          "CALL(A, 20, 2, MOD(i, 4), MOD(i, 3) - 1)\ns = s + V0 + k\nCALL(A, 20, 3, i)\ns = s + k\n"
          "q = MEM(i - 8)\nENDLOOP(F, 14, 1, i)\n",
          nommesbloc},
         {"w = 2\nk = 1\ni = 1\nLOOP(G, 1)\nCALL(A, 20, 1, i / 0 - i / 0, 3E9 + i)\nCALL(A, 20, 2, 0, 0)\n"
          "CALL(A, 20, 2, 1, i / 0)\ns = s + V0 + k\nENDLOOP(F, 4, 1, i)\n",
          nommesbloc},
         // Such blocks in the script run first, their RETURN A at depth 0.
         {std::string("k = 1\nw = 3\n") + nommesbloc, nommesbloc}},
        nommee);
    // The whole state at every watch, whichever statement it falls on.
    surveillerpartout({{"w = 2\nk = 1\ni = 1\nLOOP(G, 1)\nCALL(A, 20, 1, MOD(i, 7) - 3, i * 0.5)\n"
                        "s = s + V0 + k\nCALL(A, 20, 2, MOD(i, 4), MOD(i, 3) - 1)\ns = s + V0\n"
                        "CALL(A, 20, 3, i)\nENDLOOP(F, 200000, 1, i)\n",
                        nommesbloc}},
                      32);
}

// Runs of element writes in a block, written at once from the first one
// (marquerecritures): plain indices and values of each kind (a literal, a
// named variable whose kind MEM(3) changes, a local), an index and a value
// that are named variables, elements copied, indices worked out; a write
// refused first in its run and after others of it: an index past the
// bounds, below 0, NaN, a named index or value that holds no number; and
// the shapes left to the run loop.
namespace
{

// How many runs of element writes of script 20's form are taken (with
// `affectation`, of those that start at an assignment).
int ecrituressaisies(bool affectation = false)
{
    const Vexo::Forme* f = Vexo::formede(Vexo::adressescript(20));
    if (!f)
        return 0;
    int n = 0;
    for (std::size_t k = 0; k < f->enonces.size(); ++k)
        n += f->enonces[k].sorte == Vexo::Sorte::premierbloc &&
             f->etapesblocs[k].sorte == Vexo::PasBloc::aucun &&
             (f->etapesblocs[k].origine == Vexo::Sorte::affectation ||
              (!affectation && f->etapesblocs[k].origine == Vexo::Sorte::affectationelement));
    return n;
}

// The calls of the tests below: the kind of w changed at the 11th pass,
// the forms dropped before the 13th.
const char* const appelsecritures =
    "TABLE(A, t, 6)\nTABLE(A, u, 6)\nw = 2\nk = 1\nz = 0\ni = 1\nLOOP(G, 1)\n"
    "CALL(A, 20, 1, MOD(i, 6), i * 0.5, 9 - i)\ns = s + t[1] + t[2] + u[3] + u[4]\n"
    "q = MEM(i - 8)\nENDLOOP(F, 14, 1, i)\n";
const char* const tours =
    "TABLE(A, tn, 20)\nTABLE(A, ta, 20)\nTABLE(A, tb, 20)\nTABLE(A, tc, 20)\nmv = 0\nh = 0\nd = 0\n"
    "CALL(A, 20, 1, 6, 1, 3, 2)\ns = mv * 1000 + h\n";
const char* const hanoi =
    "SUBROUTINE(1)\nIF(C, V1 = 0)\nRETURN(B)\nENDIF(A)\nd = d + 1\ntn[d] = V1\nta[d] = V2\ntb[d] = V3\n"
    "tc[d] = V4\nCALL(B, 1, V1 - 1, V2, V4, tb[d])\nmv = mv + 1\n"
    "h = MOD(h * 3 + (ta[d] * 10) + tb[d], 1000003)\nCALL(B, 1, tn[d] - 1, tc[d], tb[d], ta[d])\n"
    "d = d - 1\nENDSUB(A)\n";
// The block of the calls above with `corps` after its first statement.
std::string blocecritures(const std::string& corps)
{
    return "SUBROUTINE(1)\nd = V1\n" + corps + "s = s + V1\nENDSUB(A)\n";
}

} // namespace

TEST_F(DifferentielBlocs, EcrituresDElements)
{
    const std::vector<std::vector<std::string>> prises = {
        {tours, hanoi},
        // Each kind of index and value; two runs, the second after an IF.
        {appelsecritures, blocecritures("t[d] = V1\nu[V1] = V2\nt[2] = w\nu[k] = -3.5\nt[0] = k\n"
                                        "IF(C, V1 > 2)\nV4 = 1\nENDIF(A)\nu[0] = V3\nt[V1] = d\n")},
        // Indices of the same kind, one the same as the one before it.
        {appelsecritures, blocecritures("t[3] = V1\nu[4] = V2\nt[k] = V3\nu[w] = V1\nt[w] = d\nu[V1] = 1\n"
                                        "t[V2] = 2\n")},
        // Copies and indices worked out, read by the general reader of
        // those shapes, among plain ones.
        {appelsecritures,
         blocecritures("t[V1] = u[V1]\nu[V1 + 1] = t[V1]\nt[d - 1] = V2\nu[2] = V1\nt[3] = V2\n")},
        {appelsecritures, blocecritures("t[V1 + 1] = V2\nu[V1 - 1] = w\nt[1] = V1\nu[2] = V2\n")},
        // Refused first in its run, and after others: past the bounds,
        // below 0, NaN.
        {appelsecritures, blocecritures("d = V1 + 2\nt[d] = V1\nu[1] = V2\n")},
        {appelsecritures, blocecritures("t[1] = V1\nu[2] = V2\nd = V1 + 2\nt[3] = V3\nu[d] = 1\n")},
        {appelsecritures, blocecritures("d = V1 - 3\nt[1] = V2\nu[d] = V3\n")},
        {appelsecritures, blocecritures("d = V1 - 3\nt[d] = V2\nu[1] = V3\n")},
        {appelsecritures, blocecritures("IF(C, V1 = 4)\nd = z / z\nENDIF(A)\nt[1] = V2\nu[d] = V3\n")},
        {appelsecritures, blocecritures("t[V2] = V2\nu[V2] = V3\n")},
        // A named index and a named value whose kind MEM(3) changes.
        {appelsecritures, blocecritures("t[1] = V2\nu[w] = V3\nt[w] = V1\n")},
        {appelsecritures, blocecritures("t[w] = V2\nu[1] = V3\n")},
        {appelsecritures, blocecritures("t[1] = V2\nu[2] = w\nt[3] = w\n")},
    };
    deuxcheminsavec(prises, [] { return ecrituressaisies() > 0; });
    // Assignments of plain operands among the writes, in the runs: into a
    // named variable and a local, of a literal, a named variable whose kind
    // MEM(3) changes (also as the destination), a local, each operator; an
    // index the assignment before it wrote, past the bounds, below 0, NaN;
    // runs that start and end at one, a literal last after a write and
    // after an assignment that names a place, into a named variable after
    // one into a local.
    const std::vector<std::vector<std::string>> affectations = {
        {tours, hanoi},
        {appelsecritures, blocecritures("k = k + 1\nt[k] = V1\nu[k] = V2\nk = k - 1\n")},
        {appelsecritures, blocecritures("V4 = V1 + 1\nt[V4] = V2\nu[V4] = V3\nz = 3\n")},
        {appelsecritures, blocecritures("z = w\nt[1] = V1\nV4 = V2 * w\nu[2] = V4\nV5 = 2\nz = k / V1\n")},
        {appelsecritures, blocecritures("t[1] = V1\nz = w - 1\nu[2] = z\nw = w\n")},
        {appelsecritures, blocecritures("w = V1\nt[1] = w\nu[w] = V2\n")},
        {appelsecritures, blocecritures("t[2] = V1\nu[3] = V2\nz = V2\nV4 = 7\n")},
        {appelsecritures, blocecritures("t[2] = V1\nu[3] = V2\nV4 = k\nz = 5\n")},
        {appelsecritures, blocecritures("k = V1 + 3\nt[k] = V2\nu[k] = V3\nk = 1\n")},
        {appelsecritures, blocecritures("t[1] = V2\nk = V1 - 3\nu[k] = V3\nt[2] = 1\nk = 1\n")},
        {appelsecritures, blocecritures("t[1] = V2\nV4 = z / z\nu[V4] = V3\nt[2] = V4\n")},
        {appelsecritures, blocecritures("t[1] = V2\nd = d / 2\nu[d] = V3\nt[d] = d\n")},
        {appelsecritures, blocecritures("t[d] = V1\nV4 = 1\nu[V1] = V2\n")},
    };
    deuxcheminsavec(affectations, [] { return ecrituressaisies() > 0; });
    deuxcheminsavec({affectations[0], affectations[1], affectations[2], affectations[5]},
                    [] { return ecrituressaisies(true) > 0; });
    // Left to the run loop: a write alone, one of a worked-out value
    // between two, one of an index of another shape after one, a run at the
    // block's first statement, one write and assignments, writes parted by
    // an assignment of three operands, writes of fewer than two plain
    // indices and values.
    const std::vector<std::vector<std::string>> laissees = {
        {appelsecritures, blocecritures("t[V1 + 1] = V2\nu[6 - V1] = w\n")},
        {appelsecritures, blocecritures("t[V1 + 1] = V2\nu[V1 - 1] = w\n")},
        {appelsecritures, blocecritures("t[d] = V1\nV4 = V1 + V2 * 2\nu[V1] = V2\n")},
        {appelsecritures, blocecritures("k = V1\nt[k] = V1\nz = k + 1\n")},
        {appelsecritures, blocecritures("t[d] = V1\nu[V1] = V2 + 1\nt[2] = w\n")},
        {appelsecritures, "SUBROUTINE(1)\nt[1] = V1\nu[1] = V2\nENDSUB(A)\n"},
    };
    Vexo::installerfonction(Vexo::Instr::MEM, memagit);
    for (const auto& scripts : laissees) {
        const std::string d = essais::deuxchemins([&] {
            ASSERT_EQ(essais::compiler(scripts), 0) << scripts[1];
            EXPECT_EQ(ecrituressaisies(), 0) << scripts[1];
            lancer();
        });
        EXPECT_EQ(d, "") << scripts[1];
    }
    // Under the assignment filter, the statements run one by one.
    for (const int filtre : {1, 2})
        for (const auto& scripts : {prises[1], affectations[3]}) {
            const std::string d = essais::deuxchemins([&] {
                ASSERT_EQ(essais::compiler(scripts), 0);
                Vexo::modefiltre = static_cast<int16_t>(filtre);
                Vexo::limitebasse = 0;
                Vexo::limitehaute = 1;
                lancer();
                Vexo::modefiltre = 0;
            });
            EXPECT_EQ(d, "") << filtre << scripts[1];
        }
    // The whole state at every watch, whichever statement of the runs it
    // falls on.
    surveillerpartout(
        {{"TABLE(A, tn, 20)\nTABLE(A, ta, 20)\nTABLE(A, tb, 20)\nTABLE(A, tc, 20)\nmv = 0\n"
          "h = 0\nd = 0\ni = 0\nLOOP(G, 1)\nCALL(A, 20, 1, 3, 1, 3, 2)\nENDLOOP(F, 100000, 1, i)\n",
          hanoi},
         {"TABLE(A, t, 6)\nTABLE(A, u, 6)\nw = 2\nk = 1\ni = 1\nLOOP(G, 1)\n"
          "CALL(A, 20, 1, MOD(i, 6), i * 0.5, 9 - i)\ns = s + t[1] + u[3]\nENDLOOP(F, 200000, 1, i)\n",
          blocecritures("t[d] = V1\nu[V1] = V2\nt[2] = w\nu[k] = -3.5\nt[V1 + 1] = u[V1]\n")},
         {"TABLE(A, t, 6)\nTABLE(A, u, 6)\nw = 2\nk = 1\ni = 1\nLOOP(G, 1)\n"
          "CALL(A, 20, 1, MOD(i, 6), i * 0.5, 9 - i)\ns = s + t[1] + u[3] + z\nENDLOOP(F, 200000, 1, i)\n",
          blocecritures("k = k + 1\nt[k] = V1\nV4 = V2 + k\nu[V1] = V4\nz = w\nk = k - 1\n")},
         {"TABLE(A, t, 6)\nTABLE(A, u, 6)\nw = 2\nk = 1\ni = 1\nLOOP(G, 1)\n"
          "CALL(A, 20, 1, MOD(i, 6), i * 0.5, 9 - i)\ns = s + t[1] + u[3] + z\nENDLOOP(F, 200000, 1, i)\n",
          blocecritures("t[1] = V1\nu[2] = V2\nz = 5\nIF(C, V1 > 9)\nENDIF(A)\nt[3] = V1\nV5 = V1\nz = V5\n"
                        "u[2] = V2\nV4 = V2\ny = 7\n")}},
        16);
}

namespace
{

// True when the form of script 20 holds a block run whole from its first
// statement (blocentier: a first statement of no run).
bool entiersaisi()
{
    const Vexo::Forme* f = Vexo::formede(Vexo::adressescript(20));
    if (!f)
        return false;
    for (std::size_t k = 0; k < f->enonces.size(); ++k)
        if (f->enonces[k].sorte == Vexo::Sorte::premierbloc &&
            f->etapesblocs[k].sorte == Vexo::PasBloc::aucun && f->etapesblocs[k].premiertest == 0)
            return true;
    return false;
}

// Blocks that call themselves by CALL B and return by RETURN B and ENDSUB,
// run whole (a local given a literal among them). Counts down by two calls a pass with a manual stack (the
// towers), under an ELSEIF and an ELSE, RETURN B at the depth `k` says,
// each call a frame; w read by plain assignments and as an index (MEM(3)
// changes its kind between the calls).
const char* const fibo = "SUBROUTINE(1)\nIF(C, V1 < 2)\nf = f + V1\nRETURN(B)\nELSEIF(C, V1 = 2)\nf = f + 1\n"
                         "RETURN(B)\nELSE(A)\nd = d + 1\nENDIF(A)\nt[d] = V1\nCALL(B, 1, V1 - 1)\n"
                         "CALL(B, 1, t[d] - 2)\nd = d - 1\nENDSUB(A)\n";
const char* const fiboappels =
    "TABLE(A, t, 12)\nw = 2\nk = 0\nd = 0\nf = 0\ni = 1\nLOOP(G, 1)\nCALL(A, 20, 1, MOD(i, 9) + 1)\n"
    "s = s + f + d + V0 + V1\nq = MEM(i - 8)\nENDLOOP(F, 14, 1, i)\n";
const char* const retourk =
    "SUBROUTINE(1)\nIF(C, V1 = 0)\nRETURN(B)\nENDIF(A)\ng = g + V1\nV5 = 2\nIF(A, V2 = 0)\n"
    "RETURN(B)\nENDIF(A)\nCALL(B, 1, V1 - 1, V2 - 1)\ng = g * 2\nENDSUB(A)\n";
const char* const retourkappels =
    "w = 2\nk = 0\ng = 0\ni = 1\nLOOP(G, 1)\nk = MOD(i, 8)\nCALL(A, 20, 1, 7, k)\ns = s + g + V0 + V1\n"
    "q = MEM(i - 8)\nENDLOOP(F, 14, 1, i)\n";
const char* const genrew = "SUBROUTINE(1)\nIF(C, V1 = 0)\nRETURN(B)\nENDIF(A)\nd = d + 1\nz = z + w\n"
                           "t[d] = V1\nu[d] = w\nCALL(B, 1, V1 - 1, t[d] + w)\nd = d - 1\nENDSUB(A)\n";
const char* const genrewappels =
    "TABLE(A, t, 8)\nTABLE(A, u, 8)\nw = 2\nd = 0\nz = 0\ni = 1\nLOOP(G, 1)\nCALL(A, 20, 1, 5)\n"
    "s = s + z + d + t[2] + u[3]\nq = MEM(i - 8)\nENDLOOP(F, 14, 1, i)\n";
// The depth limit: a count down of `n` calls from a CALL A.
std::string appelsdescente(int n)
{
    return "k = 0\nCALL(A, 20, 1, " + std::to_string(n) + ")\ns = k + V0 + V1\n";
}
const char* const descend = "SUBROUTINE(1)\nIF(C, V1 = 0)\nRETURN(B)\nENDIF(A)\nk = k + 1\n"
                            "CALL(B, 1, V1 - 1)\nk = k + 1\nENDSUB(A)\n";
// The towers with the SUBROUTINE after a comment (the calls go through
// it), with a key held by its second number, and with two keys.
const std::string hanoinote = std::string("! Les tours\n") + hanoi;
const std::string hanoicle2 = std::string("! Les tours\n") + "SUBROUTINE(4, 1)" + (hanoi + 13);
const char* const deuxcles =
    "! Deux cles\nSUBROUTINE(1, 2)\nIF(C, V1 = 0)\nRETURN(B)\nENDIF(A)\nk = k + V2\nd = d + 1\nt[d] = V1\n"
    "u[d] = V2\nCALL(B, 1, V1 - 1, 1)\nCALL(B, 2, t[d] - 1, 2)\nd = d - 1\nENDSUB(A)\n";
const char* const deuxclesappels = "TABLE(A, t, 12)\nTABLE(A, u, 12)\nk = 0\nd = 0\n";
// Past the bounds at depth: the towers' tables of three.
const char* const toursbornees =
    "TABLE(A, tn, 3)\nTABLE(A, ta, 3)\nTABLE(A, tb, 3)\nTABLE(A, tc, 3)\nmv = 0\nh = 0\nd = 0\n"
    "CALL(A, 20, 1, 6, 1, 3, 2)\ns = mv * 1000 + h\n";

} // namespace

TEST_F(DifferentielBlocs, BlocsEntiers)
{
    const std::vector<std::vector<std::string>> prises = {
        {tours, hanoi},
        {tours, hanoinote},
        {tours, hanoicle2},
        {std::string(deuxclesappels) + "CALL(A, 20, 1, 6)\ns = k + d + t[3] + u[4]\n", deuxcles},
        {fiboappels, fibo},
        {retourkappels, retourk},
        {genrewappels, genrew},
        {toursbornees, hanoi},
        {toursbornees, hanoinote},
        // (MEM(5) drops the decoded forms between two calls.)
        {"TABLE(A, tn, 20)\nTABLE(A, ta, 20)\nTABLE(A, tb, 20)\nTABLE(A, tc, 20)\nmv = 0\nh = 0\nd = 0\n"
         "i = 1\nLOOP(G, 1)\nCALL(A, 20, 1, 4, 1, 3, 2)\nq = MEM(i - 8)\nENDLOOP(F, 14, 1, i)\n"
         "s = mv * 1000 + h\n",
         hanoi},
    };
    deuxcheminsavec(prises, entiersaisi);
    // Up to the depth limit, at it and past it.
    for (const int n : {3, 27, 28, 29, 30, 31, 45})
        deuxcheminsavec(
            {{appelsdescente(n), descend}, {appelsdescente(n), std::string("! Descente\n") + descend}},
            entiersaisi);
    // Left to the run loop: a statement of another kind in the block (a
    // LOOP, an expression of a function that acts, an IF of two operands
    // compared), no CALL B into the block itself, a CALL B into another.
    const std::vector<std::vector<std::string>> laissees = {
        {appelsdescente(5),
         "SUBROUTINE(1)\nIF(C, V1 = 0)\nRETURN(B)\nENDIF(A)\nLOOP(A, 2)\nk = k + 1\nENDLOOP(A)\n"
         "CALL(B, 1, V1 - 1)\nENDSUB(A)\n"},
        {appelsdescente(5), "SUBROUTINE(1)\nIF(C, V1 = 0)\nRETURN(B)\nENDIF(A)\nk = k + MEM(1)\n"
                            "CALL(B, 1, V1 - 1)\nENDSUB(A)\n"},
        {appelsdescente(5), "SUBROUTINE(1)\nIF(C, V1 < k)\nRETURN(B)\nENDIF(A)\nk = k + 1\n"
                            "CALL(B, 1, V1 - 1)\nENDSUB(A)\n"},
        {appelsdescente(5), "SUBROUTINE(1)\nIF(C, V1 = 0)\nRETURN(B)\nENDIF(A)\nk = k + 1\nENDSUB(A)\n"},
        {appelsdescente(5), "SUBROUTINE(1)\nIF(C, V1 = 0)\nRETURN(B)\nENDIF(A)\nk = k + 1\n"
                            "CALL(B, 2, V1 - 1)\nENDSUB(A)\nSUBROUTINE(2)\nCALL(B, 1, V1)\nENDSUB(A)\n"},
    };
    Vexo::installerfonction(Vexo::Instr::MEM, memagit);
    for (const auto& scripts : laissees) {
        const std::string d = essais::deuxchemins([&] {
            ASSERT_EQ(essais::compiler(scripts), 0) << scripts[1];
            EXPECT_FALSE(entiersaisi()) << scripts[1];
            lancer();
        });
        EXPECT_EQ(d, "") << scripts[1];
    }
    // Under the assignment filter, the statements run one by one.
    for (const int filtre : {1, 2})
        for (const auto& scripts : {prises[0], prises[4]}) {
            const std::string d = essais::deuxchemins([&] {
                ASSERT_EQ(essais::compiler(scripts), 0);
                Vexo::modefiltre = static_cast<int16_t>(filtre);
                Vexo::limitebasse = 0;
                Vexo::limitehaute = 1;
                lancer();
                Vexo::modefiltre = 0;
            });
            EXPECT_EQ(d, "") << filtre << scripts[1];
        }
}

// A block run whole whose first statement (marked as the block's, its kind
// as decoded kept by its step) is of each kind the marking takes: a plain
// assignment, a worked-out one of fixed operations and of others (a
// function, an element read), an element's assignment, a comment; each
// taken on the routine's own road and on the run loop's (w, whose kind
// MEM(3) changes, read there), and under the watch on every statement.
TEST_F(DifferentielBlocs, PremiersEnoncesDesBlocsEntiers)
{
    const std::string appels = "TABLE(A, t, 12)\nw = 2\nk = 0\nd = 0\ni = 1\nLOOP(G, 1)\n"
                               "CALL(A, 20, 1, MOD(i, 5) + 2)\ns = s + k + t[3] + t[4] + V0 + V1\n"
                               "q = MEM(i - 8)\nENDLOOP(F, 12, 1, i)\n";
    const std::string suite = "\nIF(C, V1 = 0)\nRETURN(B)\nENDIF(A)\nd = d + 1\nt[d] = V1\n"
                              "CALL(B, 1, V1 - 1)\nd = d - 1\nENDSUB(A)\n";
    const char* const premiers[] = {
        "k = k + V1",
        "k = k + w",
        "k = MOD(V1 * 7, 5) + 1",
        "k = k + SIN(V1) * 3",
        "k = k + t[V1 + 1] * 2",
        "k = w * SIN(V1) + k",
        "t[V1 + 1] = V1 * 2 + k",
        "t[V1 + 1] = w + SIN(V1)",
        "! premier",
    };
    std::vector<std::vector<std::string>> prises;
    for (const char* premier : premiers)
        prises.push_back({appels, std::string("SUBROUTINE(1)\n") + premier + suite});
    deuxcheminsavec(prises, entiersaisi);
    const std::string boucle = "TABLE(A, t, 12)\nw = 2\nk = 0\nd = 0\ni = 0\nLOOP(G, 1)\n"
                               "CALL(A, 20, 1, 3)\nENDLOOP(F, 100000, 1, i)\n";
    std::vector<std::vector<std::string>> surveilles;
    for (const char* premier : premiers)
        surveilles.push_back({boucle, std::string("SUBROUTINE(1)\n") + premier + suite});
    surveillerpartout(surveilles, 24);
}

// The whole state at every watch, whichever statement of such a block it
// falls on, at any depth; the escape flag set there stops the recursion
// where it is.
TEST_F(DifferentielBlocs, SurveillanceDesBlocsEntiers)
{
    const std::string boucle = "TABLE(A, tn, 20)\nTABLE(A, ta, 20)\nTABLE(A, tb, 20)\nTABLE(A, tc, 20)\n"
                               "mv = 0\nh = 0\nd = 0\ni = 0\nLOOP(G, 1)\nCALL(A, 20, 1, 3, 1, 3, 2)\n"
                               "ENDLOOP(F, 100000, 1, i)\n";
    surveillerpartout(
        {{boucle, hanoi},
         {boucle, hanoinote},
         {std::string(deuxclesappels) + "i = 0\nLOOP(G, 1)\nCALL(A, 20, 1, 5)\nENDLOOP(F, 100000, 1, i)\n",
          deuxcles},
         {"TABLE(A, t, 12)\nw = 2\nk = 0\nd = 0\nf = 0\ni = 1\nLOOP(G, 1)\n"
          "CALL(A, 20, 1, MOD(i, 9) + 1)\nENDLOOP(F, 100000, 1, i)\n",
          fibo},
         {"w = 2\nk = 0\ng = 0\ni = 1\nLOOP(G, 1)\nk = MOD(i, 8)\nCALL(A, 20, 1, 7, k)\n"
          "ENDLOOP(F, 100000, 1, i)\n",
          retourk}},
        48);
    echapperpartout({boucle, hanoi}, 16);
    echapperpartout({boucle, hanoinote}, 16);
}

namespace
{

// True when the form of script 20 holds a block run whole one of whose
// CALL B into it has its numbers fixed when decoding (its step's op 3).
bool appelfixesaisi()
{
    const Vexo::Forme* f = Vexo::formede(Vexo::adressescript(20));
    if (!f || !entiersaisi())
        return false;
    for (std::size_t k = 0; k < f->enonces.size() && k < f->etapesblocs.size(); ++k)
        if (f->enonces[k].sorte == Vexo::Sorte::callB && f->etapesblocs[k].sorte == Vexo::PasBloc::aucun &&
            f->etapesblocs[k].op == 3)
            return true;
    return false;
}

// Calls of five and four numbers of every kind fixed: a local with a
// literal taken away, an element of a named variable's index (w, whose kind
// MEM(3) changes, whose value the loop moves past the bounds) with a literal
// taken away, an element of a local's index, a named variable with a
// literal added, elements of the same index one after the other, a
// negative literal.
const char* const fixes =
    "SUBROUTINE(1)\nIF(C, V1 = 0)\nRETURN(B)\nENDIF(A)\nd = d + 1\nt[d] = V1\nu[d] = V1 - 1\n"
    "CALL(B, 1, V1 - 1, u[w] - 1, t[V3], k - 0.5)\ng = MOD(g * 3 + V2 + V3 * 7 + V4, 1000003)\n"
    "CALL(B, 1, t[d] - 1, u[d], t[w], -2)\nd = d - 1\nENDSUB(A)\n";
// Its calls, `corps` before each (w's kind left to MEM(3) when it is
// empty).
std::string fixesappels(const std::string& corps)
{
    return "TABLE(A, t, 12)\nTABLE(A, u, 12)\nw = 2\nk = 0\nd = 0\ng = 0\ni = 1\nLOOP(G, 1)\n" + corps +
           "CALL(A, 20, 1, MOD(i, 6) + 1)\ns = s + g + d + V0 + V1 + V2\nq = MEM(i - 8)\n" +
           "ENDLOOP(F, 14, 1, i)\n";
}
// An array read by the calls whose kind MEM(3) changes between them (w).
const char* const fixesw =
    "SUBROUTINE(1)\nIF(C, V1 = 0)\nRETURN(B)\nENDIF(A)\nd = d + 1\nt[d] = V1\n"
    "w[d] = V1 * 2\nCALL(B, 1, V1 - 1, w[d] + 1, t[V3], 2)\ng = MOD(g + V2 + V3, 1000)\n"
    "CALL(B, 1, t[d] - 2, w[d], t[d], V2)\nd = d - 1\nENDSUB(A)\n";
const char* const fixeswappels = "TABLE(A, t, 12)\nTABLE(A, w, 12)\nk = 0\nd = 0\ng = 0\ni = 1\nLOOP(G, 1)\n"
                                 "CALL(A, 20, 1, MOD(i, 5) + 2)\ns = s + g + d + V0 + V1\nq = MEM(i - 8)\n"
                                 "ENDLOOP(F, 14, 1, i)\n";
// An element past its array's bounds at depth (u of three, indexed by the
// depth).
const char* const fixesprofonds = "SUBROUTINE(1)\nIF(C, V1 = 0)\nRETURN(B)\nENDIF(A)\nd = d + 1\nt[d] = V1\n"
                                  "CALL(B, 1, V1 - 1, u[d], t[d] + 1)\nd = d - 1\nENDSUB(A)\n";
// A first statement that is no IF, which leaves what the call's
// SUBROUTINE leaves but the places.
const char* const fixesapresk =
    "SUBROUTINE(1)\nk = k + 1\nIF(C, V1 = 0)\nRETURN(B)\nENDIF(A)\nd = d + 1\n"
    "t[d] = V1\nu[d] = V2\nCALL(B, 1, V1 - 1, u[d], t[d], 3)\nd = d - 1\nENDSUB(A)\n";
// Negative zeros through the fixed calls (k, -0, the second number): a
// local, an element and an element less 0 passed as they are; elements of
// a named variable's index one after the other, then of a local's of the
// same value, in the calls and in the worked-out lines, a quotient and a
// zero's product kept.
const char* const fixeszeros =
    "SUBROUTINE(1)\nIF(C, V1 = 0)\nRETURN(B)\nENDIF(A)\nd = d + 1\nt[d] = V1\nu[d] = V2\n"
    "CALL(B, 1, V1 - 1, V2, u[d], u[d] - 0)\nz = V3 * 2\ny = V4 / 4 - u[w] - t[w] * 2 + u[d]\n"
    "g = MOD(g * 3 + t[w] + u[w] * 10 + t[d], 1000003)\n"
    "CALL(B, 1, t[d] - 1, u[w], t[w], u[d])\nx = V2 * 1\nd = d - 1\nENDSUB(A)\n";
std::string zerosappels(const std::string& corps)
{
    return "TABLE(A, t, 12)\nTABLE(A, u, 12)\nw = 2\nk = -1 * 0\nd = 0\ng = 0\nx = 1\ny = 1\nz = 1\n"
           "i = 1\nLOOP(G, 1)\n" +
           corps + "CALL(A, 20, 1, MOD(i, 6) + 1, k)\ns = s + g + d + V0 + V1\nq = MEM(i - 8)\n" +
           "ENDLOOP(F, 14, 1, i)\n";
}
// The depth limit, each call fixed.
const char* const descendfixe = "SUBROUTINE(1)\nIF(C, V1 = 0)\nRETURN(B)\nENDIF(A)\nk = k + 1\nt[V1] = V1\n"
                                "t[k] = k\nCALL(B, 1, V1 - 1, t[V2], t[k] + 1)\nk = k + 1\nENDSUB(A)\n";

} // namespace

// The CALL B of fixed numbers inside blocks run whole: every kind of number
// read, an index past the bounds or of a variable that holds no number, an
// array redimensioned or changing kind between the calls, at depth and up
// to the depth limit; the shapes it refuses left to the calls' own roads.
TEST_F(DifferentielBlocs, AppelsFixesDesBlocsEntiers)
{
    std::vector<std::vector<std::string>> prises = {
        {tours, hanoi},
        {tours, hanoinote},
        {tours, hanoicle2},
        {toursbornees, hanoi},
        {toursbornees, hanoinote},
        {fixesappels(""), fixes},
        {fixesappels("w = MOD(i, 9) * 1.7 - 1.2\n"), fixes},
        {fixesappels("w = 1\nTABLE(A, u, MOD(i, 4) + 6)\n"), fixes},
        {fixesappels("w = 3\nTABLE(A, u, MOD(i, 3) + 1)\n"), fixes},
        {fixeswappels, fixesw},
        {fixesappels(""), fixesapresk},
        {zerosappels(""), fixeszeros},
        {zerosappels("w = 1 + MOD(i, 2)\n"), fixeszeros},
        {zerosappels("w = 0 / 0\n"), fixeszeros},
        {"TABLE(A, t, 12)\nTABLE(A, u, 3)\nd = 0\nCALL(A, 20, 1, 6)\ns = d + t[2]\n", fixesprofonds},
        {"TABLE(A, t, 12)\nTABLE(A, u, 3)\nd = 0\nCALL(A, 20, 1, 3)\ns = d + t[2]\n",
         std::string("! Sans depasser\n") + fixesprofonds},
    };
    for (const int n : {3, 27, 28, 29, 30, 31, 45})
        prises.push_back({"TABLE(A, t, 100)\n" + appelsdescente(n), descendfixe});
    deuxcheminsavec(prises, appelfixesaisi);
    // Left to the calls' roads: six numbers, an element of a worked-out
    // index, a number reading the local that the one before it writes.
    const std::vector<std::vector<std::string>> laissees = {
        {tours, "SUBROUTINE(1)\nIF(C, V1 = 0)\nRETURN(B)\nENDIF(A)\nd = d + 1\ntn[d] = V1\nta[d] = V2\n"
                "CALL(B, 1, V1 - 1, V2, V3, ta[d], V4)\nmv = mv + V3\nd = d - 1\nENDSUB(A)\n"},
        {tours, "SUBROUTINE(1)\nIF(C, V1 = 0)\nRETURN(B)\nENDIF(A)\nd = d + 1\ntn[d] = V1\nta[d] = V2\n"
                "CALL(B, 1, V1 - 1, ta[d + 1], V4, V2)\nmv = mv + V2\nd = d - 1\nENDSUB(A)\n"},
        {tours, "SUBROUTINE(1)\nIF(C, V1 = 0)\nRETURN(B)\nENDIF(A)\nd = d + 1\ntn[d] = V1\nta[d] = V2\n"
                "CALL(B, 1, tn[d] - 1, V1, V4, V3)\nmv = mv + V2\nd = d - 1\nENDSUB(A)\n"},
    };
    deuxcheminsavec(laissees, [] { return entiersaisi() && !appelfixesaisi(); });
}

// The whole state at every watch through the fixed calls, the SUBROUTINE
// first and after a comment.
TEST_F(DifferentielBlocs, SurveillanceDesAppelsFixes)
{
    const std::string boucle = "TABLE(A, t, 12)\nTABLE(A, u, 12)\nw = 2\nk = 0\nd = 0\ng = 0\ni = 0\n"
                               "LOOP(G, 1)\nCALL(A, 20, 1, MOD(i, 5) + 1)\nENDLOOP(F, 100000, 1, i)\n";
    surveillerpartout({{boucle, fixes}, {boucle, std::string("! Note\n") + fixes}, {boucle, fixesapresk}},
                      48);
    echapperpartout({boucle, fixes}, 16);
}

namespace
{

// True when the form of script 20 holds a block run whole one of whose
// worked-out assignments has its operations fixed when decoding (its
// step's op 4).
bool calculfixesaisi()
{
    const Vexo::Forme* f = Vexo::formede(Vexo::adressescript(20));
    if (!f || !entiersaisi())
        return false;
    for (std::size_t k = 0; k < f->enonces.size() && k < f->etapesblocs.size(); ++k)
        if (f->enonces[k].sorte == Vexo::Sorte::affectationcalculee &&
            f->etapesblocs[k].sorte == Vexo::PasBloc::aucun && f->etapesblocs[k].op == 4)
            return true;
    return false;
}
// True when it holds one whose run of element writes is written by the
// block routine's own road (its first step's apres set).
bool ecriturefixesaisie()
{
    const Vexo::Forme* f = Vexo::formede(Vexo::adressescript(20));
    if (!f || !entiersaisi())
        return false;
    for (std::size_t k = 0; k < f->enonces.size() && k < f->etapesblocs.size(); ++k)
        if (f->enonces[k].sorte == Vexo::Sorte::premierbloc &&
            f->etapesblocs[k].sorte == Vexo::PasBloc::aucun && f->etapesblocs[k].premiertest >= 2 &&
            f->etapesblocs[k].apres != Vexo::aucunenonce)
            return true;
    return false;
}

// Worked-out assignments of every operation: MOD of a sum of a product,
// an element times a literal, an element of a named variable's index (w,
// whose kind MEM(3) changes, whose value the loop moves past the bounds)
// and that variable; a difference with a local times a literal and an
// element of a local's index; a local given a quotient less an element
// times a literal; MOD of a value past the whole numbers (r grows), the
// elements of the same index one after the other.
const char* const calculs =
    "SUBROUTINE(1)\nIF(C, V1 = 0)\nRETURN(B)\nENDIF(A)\nd = d + 1\nt[d] = V1\nu[d] = V2\n"
    "CALL(B, 1, V1 - 1, V2 + 1, t[d])\ng = MOD(g * 3 + (t[d] * 10) + u[w] + w, 1000003)\n"
    "h = k - V2 * 2 + t[V1]\nV5 = V2 / 4 - u[d] * 3\nz = MOD(r * 1000 + t[d] + V5, 97)\n"
    "r = MOD(r, 5) * 0 + r * 1000 + 1\nCALL(B, 1, t[d] - 1, u[d], t[d])\nd = d - 1\nENDSUB(A)\n";
// Its calls, `corps` before each.
std::string calculsappels(const std::string& corps)
{
    return "TABLE(A, t, 12)\nTABLE(A, u, 12)\nw = 2\nk = 0.5\nd = 0\ng = 0\nh = 0\nr = 1\nz = 0\ni = 1\n"
           "LOOP(G, 1)\n" +
           corps +
           "CALL(A, 20, 1, MOD(i, 6) + 1, 2)\ns = s + g + h + z + d + V0 + V1 + V5\nq = MEM(i - 8)\n"
           "ENDLOOP(F, 14, 1, i)\n";
}
// The destination a named variable whose kind MEM(3) changes, read in its
// own value.
const char* const calculw = "SUBROUTINE(1)\nIF(C, V1 = 0)\nRETURN(B)\nENDIF(A)\nd = d + 1\nt[d] = V1\n"
                            "u[d] = V2\nCALL(B, 1, V1 - 1, V2, t[d])\nw = MOD(w * 3 + t[d] * 2, 7) + 1\n"
                            "g = g + w\nd = d - 1\nENDSUB(A)\n";
// Runs of element writes: two assignments before them, one the value of a
// write and one a named variable whose kind MEM(3) changes; writes alone,
// of a local's index, a named variable's value (w) and a literal.
const char* const ecritures2 =
    "SUBROUTINE(1)\nIF(C, V1 = 0)\nRETURN(B)\nENDIF(A)\nd = d + 1\nk = V1 * 2\nt[d] = V1\nu[d] = k\n"
    "CALL(B, 1, V1 - 1, V2 + 1, t[d])\ng = g + u[d]\nd = d - 1\nENDSUB(A)\n";
const char* const ecrituresseules =
    "SUBROUTINE(1)\nIF(C, V1 = 0)\nRETURN(B)\nENDIF(A)\nd = d + 1\nCALL(B, 1, V1 - 1, V2 + 1, t[d])\n"
    "t[V1] = V2\nu[V1] = w\nt[0] = -1.5\ng = g + t[V1] + u[V1]\nd = d - 1\nENDSUB(A)\n";

} // namespace

// The worked-out assignments of fixed operations inside blocks run whole:
// every operation and kind of operand, an index past the bounds, NaN,
// negative or of a variable that holds no number, an array redimensioned
// between the calls, the destination changing kind; the shapes it refuses
// (a bracket of an element with another operator than a literal's
// product, a function, brackets within brackets) left to the evaluator's
// roads.
TEST_F(DifferentielBlocs, CalculsFixesDesBlocsEntiers)
{
    std::vector<std::vector<std::string>> prises = {
        {tours, hanoi},
        {tours, hanoinote},
        {toursbornees, hanoi},
        {calculsappels(""), calculs},
        {calculsappels("w = MOD(i, 9) * 1.7 - 1.2\n"), calculs},
        {calculsappels("w = 1\nTABLE(A, u, MOD(i, 4) + 6)\n"), calculs},
        {calculsappels("w = 3\nTABLE(A, u, MOD(i, 3) + 1)\n"), calculs},
        {calculsappels("w = 0 / 0\n"), calculs},
        {calculsappels(""), calculw},
        {zerosappels(""), fixeszeros},
        {zerosappels("w = 1 + MOD(i, 2)\n"), fixeszeros},
    };
    deuxcheminsavec(prises, calculfixesaisi);
    const std::vector<std::vector<std::string>> laissees = {
        {calculsappels(""), "SUBROUTINE(1)\nIF(C, V1 = 0)\nRETURN(B)\nENDIF(A)\nd = d + 1\nt[d] = V1\n"
                            "u[d] = V2\nCALL(B, 1, V1 - 1, V2, t[d])\nh = k - (t[d] / V2)\n"
                            "z = MAX(h, t[d]) + 1\ng = V1 - (V2 - t[d])\nd = d - 1\nENDSUB(A)\n"},
    };
    deuxcheminsavec(laissees, [] { return entiersaisi() && !calculfixesaisi(); });
}

// The whole state at every watch through the worked-out assignments of
// fixed operations: what each leaves (the last place an operand names a
// local's, an element's, a named variable's; a local destination) seen at
// the statement after it.
TEST_F(DifferentielBlocs, SurveillanceDesCalculsFixes)
{
    const std::string boucle = "TABLE(A, t, 12)\nTABLE(A, u, 12)\nw = 2\nk = 0.5\nd = 0\ng = 0\nh = 0\n"
                               "r = 1\nz = 0\ni = 0\nLOOP(G, 1)\nCALL(A, 20, 1, MOD(i, 6) + 1, 2)\n"
                               "ENDLOOP(F, 100000, 1, i)\n";
    surveillerpartout({{boucle, calculs}, {boucle, calculw}}, 48);
}

// The runs of element writes of a block run whole by its own road:
// assignments before the writes and writes alone, each refused (past the
// bounds after the assignment wrote its destination, a named variable
// that holds no number) at depth.
TEST_F(DifferentielBlocs, EcrituresFixesDesBlocsEntiers)
{
    const std::vector<std::vector<std::string>> prises = {
        {tours, hanoi},
        {toursbornees, hanoi},
        {calculsappels(""), ecritures2},
        {calculsappels("TABLE(A, u, MOD(i, 4) + 2)\n"), ecritures2},
        {calculsappels(""), ecrituresseules},
        {calculsappels("w = MOD(i, 3)\nTABLE(A, t, MOD(i, 5) + 2)\n"), ecrituresseules},
        {"TABLE(A, t, 12)\nTABLE(A, u, 3)\nd = 0\nk = 0\ng = 0\nCALL(A, 20, 1, 6, 1)\ns = d + t[2] + k\n",
         ecritures2},
    };
    deuxcheminsavec(prises, ecriturefixesaisie);
}

namespace
{

// An element of a named variable's index written, read by the fixed calls
// and read in a worked-out line of fixed operations, the caller's `tables`
// and w given.
const char* const bornesbloc =
    "SUBROUTINE(1)\nIF(C, V1 = 0)\nRETURN(B)\nENDIF(A)\nd = d + 1\nu[w] = V1\nt[d] = V1\n"
    "CALL(B, 1, V1 - 1, u[w], t[d])\ng = MOD(g * 3 + u[w] * 10 + t[d], 1000003)\n"
    "CALL(B, 1, t[d] - 1, V2, u[w])\nd = d - 1\nENDSUB(A)\n";
std::string bornesappels(const std::string& tables, const std::string& w)
{
    return tables + "w = " + w + "\nd = 0\ng = 0\nCALL(A, 20, 1, 5, 1)\ns = g + d + t[2] + u[0]\n";
}

} // namespace

// The elements of the arrays that a block run whole holds at their bounds:
// the last one, the one after it, fractions either side of them, negatives,
// NaN and indices past 64 bits, an array of one element, one that ends at
// the end of the arrays' zone and one of two indices, through the fixed
// calls, the fixed operations and the fixed writes alike.
TEST_F(DifferentielBlocs, BornesDesTableauxTenus)
{
    const std::string douze = "TABLE(A, t, 12)\nTABLE(A, u, 12)\n";
    const std::string seul = "TABLE(A, t, 12)\nTABLE(A, u, 0)\n";
    const std::string zone = "TABLE(A, t, 12)\nTABLE(A, u, 8176)\n";
    std::vector<std::vector<std::string>> prises;
    for (const char* w : {"0", "12", "12.99", "13", "13.5", "-0.5", "-1", "-1 * 0", "0 / 0",
                          "1000000 * 1000000 * 1000000 * 1000000", "-1000000 * 1000000 * 1000000 * 1000000"})
        prises.push_back({bornesappels(douze, w), bornesbloc});
    for (const char* w : {"0", "0.75", "1", "-0.25"})
        prises.push_back({bornesappels(seul, w), bornesbloc});
    for (const char* w : {"8175", "8176", "8176.5", "8177", "9000"})
        prises.push_back({bornesappels(zone, w), bornesbloc});
    // (Of two indices, its elements found by the general road.)
    for (const char* w : {"0", "12", "13", "25"})
        prises.push_back({bornesappels("TABLE(A, t, 12)\nTABLE(A, u, 12, 1)\n", w), bornesbloc});
    deuxcheminsavec(prises, [] { return appelfixesaisi() && calculfixesaisi() && ecriturefixesaisie(); });
}

namespace
{

// True when the form of script 20 holds a run of element writes of the
// block routine's own road whose writes each take a local's value and,
// after the first, the index of the one before (its first step's type 1),
// or, with `prise` false, one that is not such a run.
bool ecriturereprisesaisie(bool prise)
{
    const Vexo::Forme* f = Vexo::formede(Vexo::adressescript(20));
    if (!f || !ecriturefixesaisie())
        return false;
    for (std::size_t k = 0; k < f->enonces.size() && k < f->etapesblocs.size(); ++k)
        if (f->enonces[k].sorte == Vexo::Sorte::premierbloc &&
            f->etapesblocs[k].sorte == Vexo::PasBloc::aucun && f->etapesblocs[k].premiertest >= 2 &&
            f->etapesblocs[k].apres != Vexo::aucunenonce && (f->etapesblocs[k].type == 1) == prise)
            return true;
    return false;
}

// Writes of the index of the assignment before them, of arrays of
// different bounds (the second refusing an index the first takes), the
// value written last a local read at the next call; writes of their own
// index, a local's, then a named variable's whose kind MEM(3) changes, the
// assignment before them into a named variable; writes of a named
// variable's index that grows after each (none before them in their run).
const char* const reprisesbloc =
    "SUBROUTINE(1)\nIF(C, V1 = 0)\nRETURN(B)\nENDIF(A)\nd = d + 1\nt[d] = V1\nu[d] = V2\nt2[d] = V1\n"
    "CALL(B, 1, V1 - 1, V2 + 1, t[d])\nd = d - 1\nENDSUB(A)\n";
const char* const reprisesmontantes =
    "SUBROUTINE(1)\nIF(C, V1 = 0)\nRETURN(B)\nENDIF(A)\nCALL(B, 1, V1 - 1, V2 + 1, t[V1])\nt[w] = V2\n"
    "u[w] = V1\nt2[w] = V2\nIF(C, w > 0)\nw = w + 1\nENDIF(A)\nENDSUB(A)\n";
const char* const reprisesindices =
    "SUBROUTINE(1)\nIF(C, V1 = 0)\nRETURN(B)\nENDIF(A)\ng = g + 1\nt[V1] = V2\nu[V1] = V1\n"
    "CALL(B, 1, V1 - 1, V2 + 1, t[V1])\nt[w] = V2\nu[w] = V1\nt2[w] = V2\ns = s + u[V1] + t[w]\n"
    "ENDSUB(A)\n";
std::string reprisesappels(const std::string& tables, const std::string& corps)
{
    return tables + "w = 2\nd = 0\ng = 0\ni = 1\nLOOP(G, 1)\n" + corps +
           "CALL(A, 20, 1, MOD(i, 6) + 1, 2)\ns = s + g + d + V0 + V1 + t[1] + u[2] + t2[3]\n"
           "q = MEM(i - 8)\nENDLOOP(F, 14, 1, i)\n";
}
// The indices at the bounds (as BornesDesTableauxTenus's), the second
// write's of its own index.
// Writes last in their block, after its call into itself: what they leave
// seen at the ENDSUB (its value a local's, its place the element's).
const char* const reprisesfin = "SUBROUTINE(1)\nIF(C, V1 = 0)\nRETURN(B)\nENDIF(A)\n"
                                "CALL(B, 1, V1 - 1, V2 + 1)\nd = V1\nt[d] = V2\nu[d] = V1\nENDSUB(A)\n";
const char* const reprisesbornes =
    "SUBROUTINE(1)\nIF(C, V1 = 0)\nRETURN(B)\nENDIF(A)\nd = d + 1\n"
    "u[w] = V1\nt[w] = V2\nCALL(B, 1, V1 - 1, u[w], t[d])\nd = d - 1\nENDSUB(A)\n";

} // namespace

// The runs of element writes of one index and of locals' values, written
// by the block routine's shortest road: each refusal (past one array's
// bounds but not another's, after the assignment wrote its destination; a
// named variable's index that holds no number), an array redimensioned or
// of two indices between the calls, the indices at the bounds; the runs
// of another shape (a literal or a named variable's value, an index not
// the one before) left to its other road.
TEST_F(DifferentielBlocs, EcrituresReprisesDesBlocsEntiers)
{
    const std::string douze = "TABLE(A, t, 12)\nTABLE(A, u, 12)\nTABLE(A, t2, 12)\n";
    std::vector<std::vector<std::string>> prises = {
        {tours, hanoi},
        {toursbornees, hanoi},
        {reprisesappels(douze, ""), reprisesbloc},
        {reprisesappels(douze, "TABLE(A, u, MOD(i, 4) + 2)\n"), reprisesbloc},
        {reprisesappels(douze, "TABLE(A, t2, MOD(i, 3))\n"), reprisesbloc},
        {reprisesappels(douze, "TABLE(A, u, 12, MOD(i, 2) + 1)\n"), reprisesbloc},
        {reprisesappels(douze, ""), reprisesindices},
        {reprisesappels(douze, "w = MOD(i, 9) * 1.7 - 1.2\n"), reprisesindices},
        {reprisesappels(douze, "w = 0 / 0\nTABLE(A, u, MOD(i, 5) + 2)\n"), reprisesindices},
        // (Arrays held from the first body on, the second the shortest:
        // the index past it at depth; a named variable's index at the
        // bound, then one past it, with no assignment before the writes.)
        {reprisesappels("TABLE(A, t, 12)\nTABLE(A, u, 4)\nTABLE(A, t2, 12)\n", ""), reprisesbloc},
        {reprisesappels("TABLE(A, t, 12)\nTABLE(A, u, 4)\nTABLE(A, t2, 12)\n", "w = MOD(i, 3) + 3\n"),
         reprisesindices},
        {reprisesappels(douze, "w = MOD(i, 3) + 11\n"), reprisesindices},
        {reprisesappels(douze, "w = 8 + MOD(i, 6)\n"), reprisesmontantes},
        {reprisesappels(douze, "w = 8.5 + MOD(i, 6)\n"), reprisesmontantes},
    };
    for (const char* w :
         {"0", "12", "12.99", "13", "-0.5", "-1", "-1 * 0", "0 / 0", "1000000 * 1000000 * 1000000 * 1000000"})
        prises.push_back({bornesappels("TABLE(A, t, 12)\nTABLE(A, u, 12)\n", w), reprisesbornes});
    for (const char* w : {"0", "1", "-0.25"})
        prises.push_back({bornesappels("TABLE(A, t, 12)\nTABLE(A, u, 0)\n", w), reprisesbornes});
    for (const char* w : {"8175", "8176", "8177"})
        prises.push_back({bornesappels("TABLE(A, t, 12)\nTABLE(A, u, 8176)\n", w), reprisesbornes});
    deuxcheminsavec(prises, [] { return ecriturereprisesaisie(true); });
    const std::vector<std::vector<std::string>> laissees = {
        {reprisesappels(douze, ""),
         "SUBROUTINE(1)\nIF(C, V1 = 0)\nRETURN(B)\nENDIF(A)\nd = d + 1\n"
         "t[d] = V1\nu[d] = 3\nCALL(B, 1, V1 - 1, V2 + 1, t[d])\nd = d - 1\nENDSUB(A)\n"},
        {reprisesappels(douze, ""),
         "SUBROUTINE(1)\nIF(C, V1 = 0)\nRETURN(B)\nENDIF(A)\nd = d + 1\n"
         "t[d] = V1\nu[d] = w\nCALL(B, 1, V1 - 1, V2 + 1, t[d])\nd = d - 1\nENDSUB(A)\n"},
        {reprisesappels(douze, ""),
         "SUBROUTINE(1)\nIF(C, V1 = 0)\nRETURN(B)\nENDIF(A)\nd = d + 1\n"
         "t[d] = V1\nu[V1] = V2\nCALL(B, 1, V1 - 1, V2 + 1, t[d])\nd = d - 1\nENDSUB(A)\n"},
    };
    deuxcheminsavec(laissees, [] { return ecriturereprisesaisie(false); });
}

// The whole state at every watch through such runs, the run last in its
// block and first after its assignment.
TEST_F(DifferentielBlocs, SurveillanceDesEcrituresReprises)
{
    const std::string boucle =
        "TABLE(A, t, 12)\nTABLE(A, u, 12)\nTABLE(A, t2, 12)\nw = 2\nd = 0\ng = 0\n"
        "i = 0\nLOOP(G, 1)\nCALL(A, 20, 1, MOD(i, 5) + 1, 2)\nENDLOOP(F, 100000, 1, i)\n";
    surveillerpartout({{boucle, reprisesfin}, {boucle, reprisesbloc}}, 48);
}

namespace
{

// True when the form of script 20 holds a block run whole whose fixed calls
// return at once when its first statement, an IF, holds: the IF followed
// by a RETURN B.
bool retourimmediatsaisi()
{
    const Vexo::Forme* f = Vexo::formede(Vexo::adressescript(20));
    if (!f || !appelfixesaisi())
        return false;
    for (std::size_t k = 0; k + 1 < f->enonces.size() && k < f->etapesblocs.size(); ++k)
        if (f->enonces[k].sorte == Vexo::Sorte::premierbloc &&
            f->etapesblocs[k].sorte == Vexo::PasBloc::aucun && f->etapesblocs[k].premiertest == 0 &&
            f->etapesblocs[k].origine == Vexo::Sorte::siunique &&
            f->enonces[k + 1].sorte == Vexo::Sorte::endsub)
            return true;
    return false;
}

// After each call that returns at once, a statement of another kind: an
// assignment of a literal (which names no place), one into a local, one
// of a named variable and a literal whose kind MEM(3) changes (w), a
// worked-out one, an IF, an element write alone, the ENDSUB.
const char* const immediats =
    "SUBROUTINE(1)\nIF(C, V1 = 0)\nRETURN(B)\nENDIF(A)\nd = d + 1\nt[d] = V1\nu[d] = V2\n"
    "CALL(B, 1, V1 - 1, u[d], t[d])\nz = 3\nw = w + 1\nCALL(B, 1, t[d] - 1, V2, 2)\nV5 = V2\n"
    "CALL(B, 1, t[d] - 1, 1, 1)\ng = MOD(g * 3 + t[d] + V5, 97)\nCALL(B, 1, t[d] - 1, 2, w)\n"
    "IF(C, V2 > 1)\nk = k - 0.5\nENDIF(A)\nCALL(B, 1, t[d] - 1, 2, V3)\nu[d] = V2\n"
    "CALL(B, 1, t[d] - 1, V3, 1)\nd = d - 1\nENDSUB(A)\n";
// IFs of every comparison and operand: a local below, above or apart from
// a literal, IF A (which sets the re-test position), a named variable whose
// kind MEM(3) changes (w), NaN; the assignments of a named variable and a
// literal in a run and out of it, w among them, and of the other operators.
const char* const immediatsinf =
    "SUBROUTINE(1)\nIF(C, V1 < 1)\nRETURN(B)\nENDIF(A)\nd = d + 1\nw = w - 0.5\nt[d] = V1\nu[d] = V2\n"
    "CALL(B, 1, V1 - 1, u[d], 1)\nk = k + 2\nk = k * 1.5\nk = k / 2\nCALL(B, 1, t[d] - 2, V2, 2)\nd = d - 1\n"
    "ENDSUB(A)\n";
const char* const immediatsecart =
    "SUBROUTINE(1)\nIF(A, V1 <> 3)\nRETURN(B)\nENDIF(A)\nd = d + 1\nt[d] = V1\nu[d] = V2\n"
    "CALL(B, 1, V1 - 1, u[d], 1)\nCALL(B, 1, t[d] + 1, V2, 2)\nk = k - 1\nd = d - 1\nENDSUB(A)\n";
const char* const immediatsw =
    "SUBROUTINE(1)\nIF(C, w > 6)\nRETURN(B)\nENDIF(A)\nw = w + 1\nd = d + 1\nt[d] = V1\nu[d] = V2\n"
    "CALL(B, 1, V1 - 1, u[d], 1)\nk = k + 1\nCALL(B, 1, t[d] - 1, V2, 2)\nd = d - 1\nENDSUB(A)\n";
const char* const immediatsnan =
    "SUBROUTINE(1)\nIF(C, V1 > 0)\nRETURN(B)\nENDIF(A)\nd = d + 1\nt[d] = V1\nu[d] = V2\n"
    "CALL(B, 1, V1 / V1, u[d], 1)\nk = k + 1\nCALL(B, 1, t[d] - 1, V2, 2)\nd = d - 1\nENDSUB(A)\n";
// IFs one after the other, their ELSE jumping on.
const char* const immediatssauts =
    "SUBROUTINE(1)\nIF(C, V1 = 0)\nRETURN(B)\nENDIF(A)\nd = d + 1\nt[d] = V1\nu[d] = V2\n"
    "CALL(B, 1, V1 - 1, u[d], 1)\nIF(C, V2 > 1)\nIF(C, 1 < 2)\nk = k + 1\nELSE(A)\nk = k - 1\nENDIF(A)\n"
    "ENDIF(A)\nIF(C, V2 = 1)\nz = z + 1\nELSE(A)\nz = z - 1\nENDIF(A)\nCALL(B, 1, t[d] - 1, V2, 2)\n"
    "d = d - 1\nENDSUB(A)\n";
// The IF failing, then at once a statement that reads what it leaves: a
// worked-out line after its ENDIF, a plain assignment after the ELSE that
// the failing IF jumps past.
const char* const echecscalcul =
    "SUBROUTINE(1)\nIF(C, V1 = 0)\nRETURN(B)\nENDIF(A)\ng = MOD(g * 3 + V1, 97)\nd = d + 1\nt[d] = V1\n"
    "u[d] = V2\nCALL(B, 1, V1 - 1, u[d], 1)\nCALL(B, 1, t[d] - 1, V2, 2)\nd = d - 1\nENDSUB(A)\n";
const char* const echecssinon = "SUBROUTINE(1)\nIF(C, V1 = 0)\nRETURN(B)\nELSE(A)\nk = k + 1\nENDIF(A)\n"
                                "d = d + 1\nt[d] = V1\nu[d] = V2\nCALL(B, 1, V1 - 1, u[d], 1)\n"
                                "CALL(B, 1, t[d] - 1, V2, 2)\nd = d - 1\nENDSUB(A)\n";
// Their calls, `corps` before each.
std::string immediatsappels(const std::string& corps)
{
    return "TABLE(A, t, 12)\nTABLE(A, u, 12)\nw = 2\nk = 0\nd = 0\ng = 0\nz = 0\ni = 1\nLOOP(G, 1)\n" +
           corps +
           "CALL(A, 20, 1, MOD(i, 6) + 1, 2)\ns = s + g + k + d + w + V0 + V1 + V5\nq = MEM(i - 8)\n" +
           "ENDLOOP(F, 14, 1, i)\n";
}

} // namespace

// The fixed calls of a block run whole that return at once, its IF first
// holding: what the IF leaves written by the statement after the call or
// as it leaves it, the counts, the depth limit, errors at depth and arrays
// redimensioned between the calls, as the run loop runs them.
TEST_F(DifferentielBlocs, RetoursImmediatsDesBlocsEntiers)
{
    std::vector<std::vector<std::string>> prises = {
        {tours, hanoi},
        {tours, hanoinote},
        {toursbornees, hanoi},
        {immediatsappels(""), immediats},
        {immediatsappels("TABLE(A, u, MOD(i, 4) + 2)\n"), immediats},
        {immediatsappels("w = MOD(i, 3) - 1\n"), immediats},
        {immediatsappels(""), std::string("! Note\n") + immediats},
        {immediatsappels(""), immediatsinf},
        {immediatsappels(""), immediatsecart},
        {immediatsappels(""), immediatsw},
        {immediatsappels("w = MOD(i, 9)\n"), immediatsw},
        {immediatsappels(""), immediatsnan},
        {immediatsappels(""), immediatssauts},
        {immediatsappels(""), echecscalcul},
        {immediatsappels(""), echecssinon},
        {immediatsappels(""), std::string("! Note\n") + echecssinon},
    };
    for (const int n : {28, 29, 30, 31})
        prises.push_back({"TABLE(A, t, 100)\n" + appelsdescente(n), descendfixe});
    deuxcheminsavec(prises, retourimmediatsaisi);
    // Left to the run loop: a TABLE inside the block, which redimensions
    // an array the calls read.
    {
        Vexo::installerfonction(Vexo::Instr::MEM, memagit);
        const std::vector<std::string> scripts = {
            immediatsappels(""), "SUBROUTINE(1)\nIF(C, V1 = 0)\nRETURN(B)\nENDIF(A)\nd = d + 1\nt[d] = V1\n"
                                 "u[d] = V2\nTABLE(A, u, V1 + 4)\nCALL(B, 1, V1 - 1, u[d], 1)\nk = k + 1\n"
                                 "d = d - 1\nENDSUB(A)\n"};
        const std::string d = essais::deuxchemins([&] {
            ASSERT_EQ(essais::compiler(scripts), 0);
            EXPECT_FALSE(entiersaisi());
            lancer();
        });
        EXPECT_EQ(d, "");
    }
    // Under the assignment filter, the statements run one by one.
    for (const int filtre : {1, 2}) {
        const std::string d = essais::deuxchemins([&] {
            ASSERT_EQ(essais::compiler({immediatsappels(""), immediats}), 0);
            Vexo::modefiltre = static_cast<int16_t>(filtre);
            Vexo::limitebasse = 0;
            Vexo::limitehaute = 1;
            lancer();
            Vexo::modefiltre = 0;
        });
        EXPECT_EQ(d, "") << filtre;
    }
    // The whole state at every watch, on the call, after it and on the
    // statement after it.
    const std::string boucle = "TABLE(A, t, 12)\nTABLE(A, u, 12)\nw = 2\nk = 0\nd = 0\ng = 0\nz = 0\ni = 0\n"
                               "LOOP(G, 1)\nCALL(A, 20, 1, MOD(i, 5) + 1, 2)\nENDLOOP(F, 100000, 1, i)\n";
    surveillerpartout({{boucle, immediats},
                       {boucle, std::string("! Note\n") + immediats},
                       {boucle, immediatsinf},
                       {boucle, immediatssauts},
                       {boucle, echecscalcul},
                       {boucle, echecssinon}},
                      48);
    // Passes of a few statements (the IF failing at each of the two calls
    // of depth 1, holding below them): the watch on each statement.
    const std::string courte = "TABLE(A, t, 12)\nTABLE(A, u, 12)\nw = 2\nk = 0\nd = 0\ng = 0\nz = 0\ni = 0\n"
                               "LOOP(G, 1)\nCALL(A, 20, 1, 2, 2)\nENDLOOP(F, 100000, 1, i)\n";
    surveillerpartout({{courte, immediats}, {courte, echecscalcul}, {courte, echecssinon}}, 48);
    echapperpartout({boucle, immediats}, 16);
}

namespace
{

using namespace essaisrappels;

// Scripts that call themselves by CALL B of plain numbers and return by
// RETURN A, the numbers handed back from level to level (essaisrappels.h),
// and the extended greatest common divisor with its quotients kept in an
// array by depth and its three numbers handed back.
const char* const bezoutrendu =
    "SUBROUTINE(1)\nIF(C, V2 = 0)\nRETURN(A, 0, 0, V1, 1, 0)\nENDIF(A)\nd = d + 1\nt[d] = FIX(V1 / V2)\n"
    "r = MOD(V1, V2)\nCALL(B, 1, V2, r)\nk = t[d]\nd = d - 1\nx = V3\ny = V2 - (k * V3)\n"
    "RETURN(A, 0, 0, V1, x, y)\nENDSUB(A)\n";
// The loop that calls them from each pair of numbers (w's kind, which
// MEM(3) changes, from the sixth pass on).
std::string pgcdappels(const std::string& paire)
{
    return "TABLE(A, t, 40)\nw = 2\nd = 0\ns = 0\ni = 0\nLOOP(G, 1)\n" + paire +
           "CALL(A, 20, 1, a, b)\ns = s + V0 + V1 + V2 + V3\nq = MEM(i - 8)\nENDLOOP(F, 12, 1, i)\n";
}

} // namespace

TEST_F(DifferentielBlocs, RetoursANombresDesRappels)
{
    std::vector<std::vector<std::string>> prises;
    for (const char* paire : paires) {
        prises.push_back({pgcdappels(paire), std::string("! PGCD\n") + pgcd});
        prises.push_back({pgcdappels(paire), pgcd});
        prises.push_back({pgcdappels(paire), pgcdcle});
        prises.push_back({pgcdappels(paire), std::string("! Bezout\n") + bezoutrendu});
    }
    // (w's kind changed from the sixth pass on.)
    prises.push_back({pgcdappels("a = MOD(i, 5)\nb = 0\nq = MEM(i - 3)\n"), nommes});
    prises.push_back(
        {pgcdappels("a = MOD(i, 5)\nb = 0\nq = MEM(i - 3)\n"), std::string("! Noms\n") + nommes});
    deuxcheminsgenres(prises);
    // Up to the depth limit, at it and past it.
    const char* const descendrendu = "SUBROUTINE(1)\nIF(C, V1 = 0)\nRETURN(A, 0, 0)\nENDIF(A)\nk = k + 1\n"
                                     "n = V1 - 1\nCALL(B, 1, n)\nRETURN(A, 0, V0 + 1)\nENDSUB(A)\n";
    for (const int n : {3, 27, 28, 29, 30, 31, 45})
        deuxcheminsgenres({{appelsdescente(n), descendrendu},
                           {appelsdescente(n), std::string("! Descente\n") + descendrendu}});
    // A RETURN A that hands the run over to another script.
    {
        Vexo::installerfonction(Vexo::Instr::MEM, memagit);
        const std::vector<std::string> scripts = {
            appelsdescente(4),
            "SUBROUTINE(1)\nIF(C, V1 = 0)\nRETURN(A, 30, 1)\nENDIF(A)\nk = k + 1\n"
            "n = V1 - 1\nCALL(B, 1, n)\nRETURN(A, 0, V0 + 1)\nENDSUB(A)\n",
            "k = k + 100\n"};
        const std::string d = essais::deuxchemins([&] {
            ASSERT_EQ(essais::compiler(scripts), 0);
            lancer();
        });
        EXPECT_EQ(d, "");
    }
}

// The whole state at every watch, whichever statement of the levels of such
// a script it falls on; the escape flag set there stops the recursion where
// it is.
TEST_F(DifferentielBlocs, SurveillanceDesRetoursANombres)
{
    const std::string boucle = "TABLE(A, t, 40)\nw = 2\nd = 0\ni = 0\nLOOP(G, 1)\n"
                               "a = MOD(i * 7919, 1009) + 1\nb = MOD(i * 1223, 997) + 1\n"
                               "CALL(A, 20, 1, a, b)\nENDLOOP(F, 100000, 1, i)\n";
    surveillerpartout({{boucle, std::string("! PGCD\n") + pgcd},
                       {boucle, pgcd},
                       {boucle, pgcdcle},
                       {boucle, std::string("SUBROUTINE(1)\n! Un niveau\n") + (pgcdcle + 14)},
                       {boucle, std::string("! Bezout\n") + bezoutrendu},
                       {"w = 2\ni = 0\nLOOP(G, 1)\na = MOD(i, 6)\nCALL(A, 20, 1, a, 1)\n"
                        "ENDLOOP(F, 100000, 1, i)\n",
                        nommes}},
                      48);
    echapperpartout({boucle, std::string("! PGCD\n") + pgcd}, 16);
    echapperpartout({boucle, bezoutrendu}, 16);
}
