// The CALLs F and G one of whose numbers tested compares two plain
// operands (`v = t`, `a < b`, `3 < k`), which the passes decide, into
// blocks of plain assignments, of worked-out values and of returns on a
// condition, run from their decoded statements exactly as from their
// bytes: the same state at the end, at every watch whichever statement it
// falls on, and whichever kind MEM gives a variable they compare.
#include <gtest/gtest.h>

#include "script/compiler/stockscripts.h"
#include "script/interpreter/essaisdifferentiels.h"

namespace
{

// Runs that never end are stopped at the second watch; `regarder` replaces
// that watch when set.
class DifferentielAppelsCotes : public essais::EssaiSurveilleMem<2>
{
};

// The statements of the loops of script s's form whose passes make them as
// calls (their conditions decided), after the program ran from the decoded
// forms.
std::vector<Vexo::Sorte> appelsdecides(const std::vector<std::string>& scripts, int s)
{
    std::vector<Vexo::Sorte> sortes;
    EXPECT_EQ(essais::compiler(scripts), 0) << scripts[0];
    essais::EssaiSurveilleMem<2>::lancer();
    const Vexo::Forme* f = Vexo::formede(Vexo::adressescript(s));
    if (!f)
        return sortes;
    for (std::size_t c = 0; c < f->corps.size(); ++c) {
        const Vexo::Corps& corps = f->corps[c];
        const std::size_t fin = c + 1 < f->corps.size() ? f->corps[c + 1].mouvements : f->mouvements.size();
        for (std::size_t k = corps.mouvements; k < fin; ++k) {
            const Vexo::MouvementCorps& g = f->mouvements[k];
            if (g.sorte == Vexo::Mouvement::appeler)
                sortes.push_back(f->enonces[f->etapes[corps.premiere + g.etape].enonce].sorte);
        }
    }
    return sortes;
}

// Blocks of plain assignments, of a worked-out value (a division by 0),
// of returns on a condition, and one that writes w, which the conditions
// compare.
const char* const blocs = "SUBROUTINE(1)\na = a + 1\nb = b + V0\nENDSUB(A)\n"
                          "SUBROUTINE(2)\nc = c + FIX(1000 / (u - 3))\nENDSUB(A)\n"
                          "SUBROUTINE(3)\nd = d + 1\nRETURN(C, r)\nh = h + 1\nENDSUB(A)\n"
                          "SUBROUTINE(4)\nw = w + 1\nENDSUB(A)\n"
                          "SUBROUTINE(8)\nRETURN(C, V0)\nk = k + FIX(i / 3)\nENDSUB(A)\n"
                          "SUBROUTINE(9)\nRETURN(C, V1 - 1)\nh = h + V1\nENDSUB(A)\n";

// F and G of one comparison of two plain operands and of it beside a
// remainder compared with a literal, any or all of them to hold, in each
// order: named variables on both sides (one the block writes), a literal
// on the left, a local; equal, below, above, <> of NaN (which only <>
// holds), -0 against 0; the loop's last pass one whose call holds and
// one whose call does not (its count one more); G of a called script
// into its own blocks, its locals compared; a missing script (the call's
// error on both roads); a call last in its loop, and at its last pass,
// into a block whose last statement run is an assignment of a worked-out
// value after a return that does not go back (what that assignment
// leaves, the program's end state); one beside a call into a block that
// returns on an expression, which the passes do not take (the run loop's
// road of both).
const std::vector<std::vector<std::string>> programmes = {
    {"t = 500\nLOOP(A, 60)\nq = MOD((q * 1103) + 12345, 32768)\nv = MOD(FIX(q / 8), 7)\n"
     "CALL(F, 0, 20, 1, v = t, MOD(v, 5) = 0)\nt = v\nENDLOOP(A)\n",
     blocs},
    {"t = 500\nLOOP(A, 61)\nq = MOD((q * 1103) + 12345, 32768)\nv = MOD(FIX(q / 8), 7)\n"
     "CALL(F, 0, 20, 1, v = t, MOD(v, 5) = 0)\nt = v\nENDLOOP(A)\n",
     blocs},
    {"w = 3\nLOOP(A, 40)\ni = i + 1\nu = MOD(i, 7)\nCALL(F, 1, 20, 2, MOD(i, 2) = 0, w < u)\nENDLOOP(A)\n",
     blocs},
    {"LOOP(A, 30)\ni = i + 1\nr = MOD(i, 3)\nCALL(F, 0, 20, 3, 4 < r, MOD(i, 4) = 0)\n"
     "CALL(F, 0, 20, 4, w > i)\nENDLOOP(A)\n",
     blocs},
    {"o = 0\nz = (0 - 1) * 0\ng = o / o\nLOOP(A, 20)\ni = i + 1\nCALL(F, 0, 20, 1, z = o)\n"
     "CALL(F, 1, 20, 4, g = g, i > 3)\nCALL(F, 0, 20, 3, g <> g)\nr = MOD(i, 2)\nENDLOOP(A)\n",
     blocs},
    {"w = 2\nLOOP(A, 4)\nk = k + 1\nq = MEM(k) + q\ni = 0\nLOOP(G, 1)\nx = x + 1\n"
     "CALL(F, 0, 20, 1, i >= w)\nCALL(F, 1, 20, 3, MOD(i, 2) = 0, i <= w)\nENDLOOP(F, 10, 1, i)\n"
     "ENDLOOP(A)\n",
     blocs},
    {"CALL(A, 20, 5, 2, 3)\ns = a + e\n",
     "SUBROUTINE(5)\ni = 0\nLOOP(A, 40)\ni = i + 1\nV1 = MOD(i, 5)\nCALL(G, 0, 6, V1 < V2, MOD(i, 7) = 0)\n"
     "CALL(G, 1, 7, V1 = V2)\nENDLOOP(A)\nENDSUB(A)\n"
     "SUBROUTINE(6)\na = a + V1\nENDSUB(A)\nSUBROUTINE(7)\ne = e + 1\nr = MOD(i, 3)\nRETURN(C, r)\n"
     "e = e + 100\nENDSUB(A)\n"},
    {"t = 1\nLOOP(A, 20)\ni = i + 1\nCALL(F, 0, 90, 1, i = t)\nENDLOOP(A)\n", blocs},
    {"o = 0\nLOOP(A, 20)\ni = i + 1\nr = MOD(i, 4)\nCALL(F, 0, 20, 8, r = o)\nENDLOOP(A)\n", blocs},
    {"o = 0\nLOOP(A, 20)\ni = i + 1\nr = MOD(i, 4)\nCALL(D, 0, r, o, 20, 8, i)\nENDLOOP(A)\n", blocs},
    {"t = 5\nLOOP(A, 30)\nv = MOD(v + 7, 11)\nCALL(F, 0, 20, 1, v < t)\nCALL(D, 0, v, 3, 20, 9, v)\nt = v\n"
     "ENDLOOP(A)\n",
     blocs},
};

TEST_F(DifferentielAppelsCotes, ComparaisonsDeDeuxOperandes)
{
    essais::deuxcheminsgenres(programmes, [](const Vexo::Enonce&) { return false; });
    // The passes make those calls, their conditions decided.
    for (const std::size_t k : {0u, 2u, 4u})
        EXPECT_NE(appelsdecides(programmes[k], 10), std::vector<Vexo::Sorte>{}) << programmes[k][0];
    const std::vector<Vexo::Sorte> deux = {Vexo::Sorte::callF, Vexo::Sorte::callF};
    EXPECT_EQ(appelsdecides(programmes[3], 10), deux);
    EXPECT_EQ(appelsdecides(programmes[6], 20),
              (std::vector<Vexo::Sorte>{Vexo::Sorte::callG, Vexo::Sorte::callG}));
}

// A comparison that reads an element, or a chain of steps on one side,
// is not of those calls: the loop's call stays the run loop's, the same
// state on both paths.
TEST_F(DifferentielAppelsCotes, AutresComparaisons)
{
    const std::vector<std::vector<std::string>> autres = {
        {"t = 2\nLOOP(A, 30)\ni = i + 1\nCALL(F, 0, 20, 1, i + 1 = t * 3)\nENDLOOP(A)\n", blocs},
        {"t = 2\nLOOP(A, 30)\ni = i + 1\nCALL(F, 0, 20, 1, -i < t)\nENDLOOP(A)\n", blocs},
    };
    essais::deuxcheminsgenres(autres, [](const Vexo::Enonce&) { return false; });
    for (const auto& p : autres)
        EXPECT_EQ(appelsdecides(p, 10), std::vector<Vexo::Sorte>{}) << p[0];
}

// Whichever statement the watch falls on: the call, its SUBROUTINE, each
// statement of its block (an assignment of a worked-out value after a
// return that does not go back), the statement after it.
TEST_F(DifferentielAppelsCotes, SurveillanceSurChaqueEnonce)
{
    surveillerpartout(
        {{"t = 500\nLOOP(A, 100000)\nq = MOD((q * 1103) + 12345, 32768)\nv = MOD(FIX(q / 8), 4)\n"
          "r = MOD(q, 3)\nCALL(F, 0, 20, 3, v = t, MOD(v, 3) = 0)\nCALL(F, 1, 20, 1, t < v)\n"
          "t = v\nENDLOOP(A)\n",
          blocs},
         {"CALL(A, 20, 5, 2, 3)\n", "SUBROUTINE(5)\nLOOP(A, 100000)\ni = i + 1\nV1 = MOD(i, 5)\n"
                                    "CALL(G, 0, 6, V1 < V2, MOD(i, 7) = 0)\nENDLOOP(A)\nENDSUB(A)\n"
                                    "SUBROUTINE(6)\na = a + V1\nENDSUB(A)\n"},
         {"o = 0\nLOOP(A, 100000)\ni = i + 1\nr = MOD(i, 4)\nCALL(F, 0, 20, 8, r = o)\nENDLOOP(A)\n", blocs}},
        14);
}

// MEM(3) giving w another kind, MEM(4) taking its number away, between the
// runs of an inner loop whose calls compare w with a variable and with a
// local, into a block that writes w.
class DifferentielAppelsCotesGenres : public essais::EssaiSansNombre
{
};

TEST_F(DifferentielAppelsCotesGenres, VariableSansNombreOuDUnAutreGenre)
{
    const std::vector<std::string> scripts = {
        "w = 1\nLOOP(A, 6)\nk = k + 1\nq = MEM(k) + q\ni = 0\nLOOP(G, 1)\n"
        "CALL(F, 0, 20, 13, w < i)\nCALL(A, 20, 14, i)\nENDLOOP(F, 12, 1, i)\nENDLOOP(A)\n",
        "SUBROUTINE(13)\nw = w + 1\nz = z + w\nENDSUB(A)\n"
        "SUBROUTINE(14)\nLOOP(A, 3)\nCALL(G, 1, 15, V1 > w)\nENDLOOP(A)\nENDSUB(A)\n"
        "SUBROUTINE(15)\nu = u + V1\nENDSUB(A)\n"};
    for (const uint8_t g : {5, 8, 9, 3}) {
        genre = g;
        deuxchemins(scripts);
    }
}

} // namespace
