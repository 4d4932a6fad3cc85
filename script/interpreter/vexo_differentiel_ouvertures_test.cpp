// Opening a loop (LOOP A, D and G) from its decoded statement leaves the
// same state as from its bytes: the decoder's variables as its count's
// reading leaves them, the loop's frame, the status beyond the depth limit;
// at the end and at every watch. A loop opened where another was, at the
// same depth, finds none of that loop's bookmarks, whichever road set them
// (the bytes, the decoded LOOP F, the passes, a called block) and whichever
// reads them (LOOP E from the bytes, decoded, in the passes).
#include <gtest/gtest.h>

#include "script/interpreter/essaisdifferentiels.h"

namespace
{

class DifferentielOuvertures : public essais::EssaiSansNombre
{
};

// The counts of every kind LOOP A and G open on (literals, variables and
// locals with and without a minus, fractional, negative, 0, NaN, infinite,
// expressions), w of another kind or holding no number, each loop opened at
// every pass of an outer one, closed after one statement (a short loop) or
// more, in the main script and in a called block; LOOP D the same.
TEST_F(DifferentielOuvertures, ChaqueCompte)
{
    const char* comptes[] = {
        "3",   "1",  "0",     "-2",    "2.7",       "-0.4", "w", "-w",        "V2",
        "-V2", "V9", "q + 1", "1 / 0", "0 * 1 / 0", "k",    "x", "MOD(k, 3)", "1E+300",
    };
    const char* avant[] = {"", "q = MEM(3)\n", "q = MEM(4)\n"};
    for (const char* c : comptes)
        for (const char* a : avant) {
            const std::string n = c;
            const std::vector<std::string> boucles = {
                "LOOP(A, " + n + ")\ns = s + k\nENDLOOP(A)\n",
                "LOOP(A, " + n + ")\ns = s + k\nt = t + 1\nENDLOOP(A)\n",
                "LOOP(G, " + n + ")\ns = s + k\nENDLOOP(F, 3, 1, j)\n",
                "LOOP(G, " + n + ")\ns = s + k\nt = t + j\nENDLOOP(F, 3, 1, j)\n",
                "LOOP(G, " + n + ")\ns = s + j\nENDLOOP(F, 3, 1, V4)\n",
            };
            for (const std::string& b : boucles) {
                const std::string haut = std::string("w = 2\nV2 = 3\n") + a;
                deuxchemins({haut + "LOOP(A, 3)\nk = k + 1\n" + b + "ENDLOOP(A)\nr = s\n"});
                deuxchemins({"CALL(A, 20, 1, 2)\nr = V0\n", "SUBROUTINE(1)\n" + haut +
                                                                "LOOP(A, 3)\nk = k + 1\n" + b +
                                                                "ENDLOOP(A)\nRETURN(A, 0, s)\nENDSUB(A)\n"});
            }
            // The script ends on the LOOP: the end-of-script rule runs it out.
            deuxchemins({std::string("w = 2\nV2 = 3\n") + a + "LOOP(A, " + n + ")"});
            deuxchemins({std::string("w = 2\nV2 = 3\n") + a + "LOOP(G, " + n + ")"});
        }
    deuxchemins({"LOOP(A, 3)\nLOOP(D)\nj = j + 1\nENDLOOP(D, 1, MOD(j, 3) > 0)\nENDLOOP(A)\n"});
    deuxchemins({"LOOP(A, 3)\nLOOP(D)\nENDLOOP(A)\nENDLOOP(A)\n"});
    deuxchemins({"k = 2\nLOOP(D)"});
}

// Loops down to the depth limit and past it (the LOOP beyond it sets the
// status, on both paths), of each letter and count.
TEST_F(DifferentielOuvertures, LimiteDeProfondeur)
{
    for (const char* ouverture :
         {"LOOP(A, 2)", "LOOP(A, w)", "LOOP(G, V2)", "LOOP(G, 1)", "LOOP(D)", "LOOP(A, MOD(w, 5))"})
        for (const int n : {29, 30, 31}) {
            std::string source = "w = 2\nV2 = 1\n";
            for (int k = 1; k < n; ++k)
                source += "LOOP(A, 2)\n";
            source += std::string(ouverture) + "\ns = s + 1\nENDLOOP(A)\n";
            for (int k = 1; k < n; ++k)
                source += "ENDLOOP(A)\n";
            deuxchemins({source});
            lancer({source});
            EXPECT_EQ(Vexo::etatexec, n > 30 ? Vexo::etattype : 0) << ouverture << n;
        }
}

// The whole state at every watch, the same on both paths, whichever
// statement the watch falls on: loops of each letter and count opened at
// every pass of an outer loop.
TEST_F(DifferentielOuvertures, SurveillanceSurChaqueEnonce)
{
    surveillerpartout(
        {{"w = 2\nLOOP(A, 1000000)\nLOOP(A, w)\ns = s + 1\nENDLOOP(A)\nLOOP(G, 1)\ns = s + j\nt = t + 1\n"
          "ENDLOOP(F, 2, 1, j)\nLOOP(D)\nENDLOOP(D, 0)\nLOOP(A, V2 + 1)\nLOOP(F, 3)\nENDLOOP(A)\n"
          "LOOP(G, -w)\nENDLOOP(C)\nENDLOOP(A)\n"}},
        17);
}

// Bookmark 5 set in a loop by each road (a decoded LOOP F, the passes'
// LOOP F, a LOOP F of a variable, one in a block the loop calls), the loop
// closed; then a loop opened at the same depth jumps to bookmark 5 at its
// first pass (decoded, or in the passes): unset there, it goes back to
// the loop's start (b and c count its statements). The same at depth 2,
// inside an outer loop of two passes; both roads, bytes alone and decoded.
TEST_F(DifferentielOuvertures, SignetsDUneBoucleFermee)
{
    const struct {
        const char* source;
        double a;
    } poses[] = {
        {"LOOP(A, 1)\nLOOP(F, 5)\na = a + 1\nENDLOOP(A)\n", 1},
        {"LOOP(A, 4)\na = a + 1\nLOOP(F, 5)\nENDLOOP(A)\n", 4},
        {"w = 5\nLOOP(A, 1)\nLOOP(F, w)\na = a + 1\nENDLOOP(A)\n", 1},
        {"LOOP(A, 1)\nCALL(A, 20, 1)\nENDLOOP(A)\n", 1},
    };
    const struct {
        const char* source;
        double b, c;
    } lus[] = {
        {"r = 0\nLOOP(A, 2)\nr = r + 1\nb = b + 1\nLOOP(E, 1, 1, 5, r = 1)\nc = c + 1\nENDLOOP(A)\n", 3, 2},
        {"r = 0\nLOOP(A, 4)\nr = r + 1\nb = b + 1\nLOOP(E, 1, 1, 5, r = 1)\nc = c + 1\nENDLOOP(A)\n", 5, 4},
        {"r = 0\nLOOP(A, 4)\nr = r + 1\nb = b + 1\nLOOP(E, 0, 0, 5, r > 1, r > 2)\nc = c + 1\nENDLOOP(A)\n",
         5, 4},
    };
    const std::string bloc = "SUBROUTINE(1)\nLOOP(F, 5)\na = a + 1\nENDSUB(A)\n";
    for (const auto& p : poses)
        for (const auto& l : lus)
            for (const int tours : {1, 2}) {
                std::string source = std::string(p.source) + l.source;
                if (tours == 2)
                    source = "LOOP(A, 2)\n" + source + "ENDLOOP(A)\n";
                deuxchemins({source, bloc});
                for (const bool decode : {false, true}) {
                    Vexo::activerdecodage(decode);
                    lancer({source, bloc});
                    EXPECT_EQ(Vexo::etatexec, 0) << source << decode;
                    EXPECT_EQ(essais::nombre("a"), p.a * tours) << source << decode;
                    EXPECT_EQ(essais::nombre("b"), l.b * tours) << source << decode;
                    EXPECT_EQ(essais::nombre("c"), l.c * tours) << source << decode;
                }
                Vexo::activerdecodage(true);
            }
}

// Three loops in a row at one depth, each setting a bookmark that the next
// jumps to (unset there, back to its start), and an outer loop's bookmark
// read after an inner loop set the same one: each loop's own bookmarks
// only.
TEST_F(DifferentielOuvertures, SignetsDeBouclesSuccessives)
{
    const struct {
        const char* source;
        double b, c, d;
    } cas[] = {
        {"LOOP(A, 1)\nLOOP(F, 5)\nd = d + 1\nENDLOOP(A)\n"
         "r = 0\nLOOP(A, 2)\nLOOP(F, 6)\nr = r + 1\nLOOP(E, 1, 1, 5, r = 1)\nb = b + 1\nENDLOOP(A)\n"
         "r = 0\nLOOP(A, 2)\nr = r + 1\nLOOP(E, 1, 1, 6, r = 1)\nc = c + 1\nENDLOOP(A)\n",
         2, 2, 1},
        {"LOOP(A, 4)\nd = d + 1\nLOOP(F, 5)\nENDLOOP(A)\n"
         "r = 0\nLOOP(A, 4)\nLOOP(F, 6)\nr = r + 1\nLOOP(E, 1, 1, 5, r = 1)\nb = b + 1\nENDLOOP(A)\n"
         "r = 0\nLOOP(A, 4)\nr = r + 1\nLOOP(E, 1, 1, 6, r = 1)\nc = c + 1\nENDLOOP(A)\n",
         4, 4, 4},
        {"LOOP(A, 2)\nLOOP(F, 5)\nb = b + 1\nLOOP(A, 1)\nLOOP(F, 5)\nd = d + 1\nENDLOOP(A)\n"
         "LOOP(E, 1, 1, 5, b = 1)\nc = c + 1\nENDLOOP(A)\n",
         3, 2, 3},
    };
    for (const auto& k : cas) {
        deuxchemins({k.source});
        for (const bool decode : {false, true}) {
            Vexo::activerdecodage(decode);
            lancer({k.source});
            EXPECT_EQ(Vexo::etatexec, 0) << k.source << decode;
            EXPECT_EQ(essais::nombre("b"), k.b) << k.source << decode;
            EXPECT_EQ(essais::nombre("c"), k.c) << k.source << decode;
            EXPECT_EQ(essais::nombre("d"), k.d) << k.source << decode;
        }
        Vexo::activerdecodage(true);
    }
}

} // namespace
