// The CALLs D, E, F and G that the passes decide in loops, into scripts
// that open with comments before their SUBROUTINEs (none, one, three, and
// those of one script but not of the other in the same loop), run from their
// decoded statements exactly as from their bytes: the same state at the end,
// at every watch whichever statement it falls on (the comments counted with
// the call), and whichever kind MEM gives a variable the conditions and the
// blocks read.
#include <gtest/gtest.h>

#include "script/compiler/stockscripts.h"
#include "script/interpreter/essaisdifferentiels.h"

namespace
{

// Runs that never end are stopped at the second watch; `regarder` replaces
// that watch when set.
class DifferentielAppelsCommentes : public essais::EssaiSurveilleMem<2>
{
};

// Blocks of plain assignments (a division by 0, -0 out of a product, a
// named variable that MEM may make a text) and of worked-out values, after
// `entete`.
std::string blocs(const char* entete)
{
    return std::string(entete) +
           "SUBROUTINE(1)\na = a + V1\nb = b + 1\nENDSUB(A)\n"
           "SUBROUTINE(2)\nc = c + MOD(V1, 7) + w\nENDSUB(A)\n"
           "SUBROUTINE(3)\nd = d + V1\ne = (0 - V1) * 0\ng = V1 / (V1 - V1)\nENDSUB(A)\n"
           "SUBROUTINE(4)\nh = h + 1\nENDSUB(A)\n";
}

// The comments a script opens with: none, one, three (an empty line among
// them) and the indentation of the first SUBROUTINE (a statement of its
// own, which the run loop passes with them).
const char* const entetes[] = {"", "! un\n", "! un\n\n! deux\n! trois\n\t"};

// An event loop of the running script's blocks (G and E), its first line a
// comment or not.
std::string evenements(const char* entete, int tours)
{
    return std::string(entete) + "SUBROUTINE(1)\ni = 0\nLOOP(A, " + std::to_string(tours) +
           ")\ni = i + 1\nCALL(G, 1, 2, MOD(i, 3) = 0)\nCALL(G, 0, 3, MOD(i, 5) = 0, MOD(i, 7) = 0)\n"
           "CALL(E, 2, MOD(i, 11), 3, 4)\nENDLOOP(A)\nENDSUB(A)\n"
           "SUBROUTINE(2)\na = a + MOD(i, 100)\nENDSUB(A)\nSUBROUTINE(3)\nb = b + 1\nENDSUB(A)\n"
           "SUBROUTINE(4)\nc = c + MOD(i, 11)\nENDSUB(A)\n";
}

// Loops of ENDLOOP A and F whose calls go into scripts 20 and 30 through
// each count of comments, the two scripts' counts the same or not: D of a
// literal and of a named variable's number, F of one and two tests, into
// blocks of plain assignments and of worked-out values; the event loop of
// the running script. The passes run every such loop to its end.
TEST_F(DifferentielAppelsCommentes, AppelsDecidesApresDesCommentaires)
{
    const std::string boucle = "w = 2\nLOOP(A, 30)\ni = i + 1\nCALL(D, 0, MOD(i, 4), 0, 20, 1, i)\n"
                               "CALL(F, 0, 30, 2, MOD(i, 5) = 0)\nt = i * 2\nCALL(D, 4, i, 20, 30, 3, -i)\n"
                               "CALL(F, 1, 20, 4, MOD(i, 3) = 0, i > 7)\nENDLOOP(A)\n";
    const std::string bouclef = "w = 2\ni = 1\nLOOP(G, 1)\nx = x + i\nCALL(D, 2, w, i, 20, 1, i)\n"
                                "CALL(F, 0, 30, 2, i > 9)\nENDLOOP(F, 25, 1, i)\n";
    std::vector<std::vector<std::string>> programmes;
    for (const char* vingt : entetes)
        for (const char* trente : entetes) {
            programmes.push_back({boucle, blocs(vingt), blocs(trente)});
            programmes.push_back({bouclef, blocs(vingt), blocs(trente)});
        }
    for (const char* entete : entetes)
        programmes.push_back({"CALL(A, 20, 1)\ns = (a * 1000) + (b * 100) + c\n", evenements(entete, 40)});
    essais::deuxcheminsgenres(programmes, [](const Vexo::Enonce&) { return false; });
    for (std::size_t k = 0; k + 3 < programmes.size(); k += 2)
        EXPECT_EQ(essais::finsdeboucles(programmes[k], 10),
                  std::vector<Vexo::Sorte>{Vexo::Sorte::endloopAcorps})
            << programmes[k][1] << programmes[k][2];
    for (std::size_t k = programmes.size() - 3; k < programmes.size(); ++k)
        EXPECT_EQ(essais::finsdeboucles(programmes[k], 20),
                  std::vector<Vexo::Sorte>{Vexo::Sorte::endloopAcorps})
            << programmes[k][1];
}

// The watch on every statement of such loops (the call, the comments, the
// SUBROUTINE, the block's statements, its ENDSUB, the statement after it),
// and the escape flag, for each count of comments.
TEST_F(DifferentielAppelsCommentes, SurveillanceSurChaqueEnonce)
{
    const std::string boucle =
        "w = 2\nLOOP(A, 100000)\ni = i + 1\nCALL(D, 0, MOD(i, 4), 0, 20, 1, i)\n"
        "CALL(F, 0, 30, 2, MOD(i, 5) = 0)\nt = i * 2\nCALL(F, 1, 20, 3, MOD(i, 3) = 0)\n"
        "ENDLOOP(A)\n";
    std::vector<std::vector<std::string>> programmes;
    for (const char* vingt : entetes) {
        programmes.push_back({boucle, blocs(vingt), blocs(entetes[1])});
        programmes.push_back({"CALL(A, 20, 1)\n", evenements(vingt, 100000)});
    }
    surveillerpartout(programmes, 12);
    for (const char* entete : entetes)
        echapperpartout({"CALL(A, 20, 1)\n", evenements(entete, 100000)}, 12);
}

// Blocks of the running script that call themselves by CALL E and G, after
// `entete`: a GCD (E of three locals), a search by halves in t (G of a
// literal test, after RETURN D and G), a count-down of a worked-out number
// and a call of one or two numbers whose comparison holds or not, a named
// variable that MEM may make a text among them; block 5 calls itself
// without end, up to the thirty-first nested call.
std::string recursions(const char* entete)
{
    return std::string(entete) +
           "SUBROUTINE(1)\nn = n + 1\nRETURN(C, V2)\nV3 = MOD(V1, V2)\n"
           "CALL(E, 1, V2, 0, 1, V2, V3)\nENDSUB(A)\n"
           "SUBROUTINE(2)\np = p + 1\nRETURN(D, 4, V1, V2)\nV3 = FIX((V1 + V2) / 2)\nV4 = V3\n"
           "RETURN(G, 1, t[V3] = x)\nV4 = -1\nIF(J, t[V3] < x)\nV1 = V3 + 1\nIF(J, t[V3] > x)\nV2 = V3 - 1\n"
           "CALL(G, 1, 2, 1)\nENDSUB(A)\n"
           "SUBROUTINE(3)\nq = q + V1\nCALL(E, 4, V1, 0, 3, V1 - 1)\nCALL(E, 5, V1, 2, 4, w)\n"
           "CALL(E, 3, V1, 1, 4)\nENDSUB(A)\n"
           "SUBROUTINE(4)\nr = r + V1 + 1\nCALL(G, 0, 4, 0, r < 0)\nENDSUB(A)\n"
           "SUBROUTINE(5)\nu = u + 1\nCALL(E, 0, u, u, 5)\nENDSUB(A)\n";
}

// Those blocks called from a loop of script 10 through each count of
// comments, the locals they leave read back after each call; and block 5,
// whose calls stop the run at the depth limit. Both paths leave the same
// state, at the end and at every watch.
TEST_F(DifferentielAppelsCommentes, BlocsQuiSeRappellent)
{
    const auto principal = [](int tours) {
        return "w = 2\nTABLE(A, t, 100)\nk = 0\nLOOP(A, 101)\nt[k] = (k * 3) + MOD(k, 2)\nk = k + 1\n"
               "ENDLOOP(A)\ni = 0\nLOOP(A, " +
               std::to_string(tours) +
               ")\nCALL(A, 20, 1, 1 + MOD(i * 37, 500), 1 + MOD(i * 91, 300))\nVARIABLE(A, 20, 1, g)\n"
               "x = MOD(i * 7, 310)\nCALL(A, 20, 2, 0, 100)\nVARIABLE(A, 20, 4, h)\n"
               "CALL(A, 20, 3, MOD(i, 6))\nIF(C, i = 30)\nz = MEM(3)\nENDIF(A)\n"
               "s = s + g + h + n + p + q + r\ni = i + 1\nENDLOOP(A)\n";
    };
    std::vector<std::vector<std::string>> programmes;
    for (const char* entete : entetes) {
        programmes.push_back({principal(40), recursions(entete)});
        programmes.push_back({"w = 2\nx = 0\nTABLE(A, t, 100)\nCALL(A, 20, 5)\nv = 1\n", recursions(entete)});
    }
    essais::deuxcheminsgenres(programmes, [](const Vexo::Enonce&) { return false; });
    std::vector<std::vector<std::string>> longs;
    for (const char* entete : entetes)
        longs.push_back({principal(100000), recursions(entete)});
    surveillerpartout(longs, 12);
}

// Blocks that read the many numbers of the calls below (V5 ... V9), one
// returning two of them worked out, one calling itself by E while its V1
// is under 3 and one by B up to its RETURN D, after `entete`.
std::string blocsnombreux(const char* entete)
{
    return std::string(entete) +
           "SUBROUTINE(1)\na = a + V1 + V6\nb = b + V2 - V3\nENDSUB(A)\n"
           "SUBROUTINE(2, 5)\nc = c + MOD(V1, 7) + (V4 * V5) + V9 + w\nENDSUB(A)\n"
           "SUBROUTINE(3)\nd = d + V1\nRETURN(A, 0, V1 + 1, V2)\nENDSUB(A)\n"
           "SUBROUTINE(4)\nh = h + 1\nCALL(E, 2, V1, 3, 4, V1 + 1)\nENDSUB(A)\n"
           "SUBROUTINE(6)\nu = u + 1\nRETURN(D, 5, V1, 3)\nCALL(B, 6, V1 + 1)\nENDSUB(A)\n";
}

// A loop whose calls go into script 20 through each count of comments by
// the roads of worked-out calls (C of a worked-out code and eight numbers,
// A of a worked-out script, B and E in the called blocks) and by CALL A of
// six to ten plain numbers (a named variable that MEM may make a text among
// them, a minus, the locals that the blocks wrote back read by the next
// call): the same state on both paths at the end, at every watch whichever
// statement it falls on (the comments counted with the call), and when the
// escape flag stops the run.
TEST_F(DifferentielAppelsCommentes, AppelsCalculesEtNombreuxApresDesCommentaires)
{
    const auto boucle = [](int tours) {
        return "w = 2\ni = 0\nLOOP(A, " + std::to_string(tours) +
               ")\ni = i + 1\nCALL(C, 21 + MOD(i, 4), i, i * 2, w, i - 3, 5, -i, 7, i)\n"
               "CALL(A, 20 + (0 * i), 2, i, 3, 4, 5, 6, 7, 8, w)\nCALL(A, 20, 1, i, w, a, b, -i, 6, i)\n"
               "CALL(A, 20, 3, i, i, i, i, i, i, i, i, w)\nCALL(A, 20, 5, V1, V2, i, w, 1, 2)\n"
               "CALL(C, 26, 0)\nCALL(A, 20, 4, 0)\nENDLOOP(A)\ns = a + b + c + d + h + u\n";
    };
    std::vector<std::vector<std::string>> programmes;
    for (const char* entete : entetes)
        programmes.push_back({boucle(40), blocsnombreux(entete)});
    essais::deuxcheminsgenres(programmes, [](const Vexo::Enonce&) { return false; });
    std::vector<std::vector<std::string>> longs;
    for (const char* entete : entetes)
        longs.push_back({boucle(100000), blocsnombreux(entete)});
    surveillerpartout(longs, 12);
    for (const char* entete : entetes)
        echapperpartout({boucle(100000), blocsnombreux(entete)}, 12);
}

// Scripts 20 whose comments lead to no SUBROUTINE of numbers: to
// statements and a RETURN B, to statements that run off the script's end
// (which ends the run),
// to a SUBROUTINE of a named variable's number before blocks of numbers;
// and blocks of numbers whose keys lie past the first SUBROUTINE, a key
// with a fraction truncated, -0 and one that no block holds (the run then
// ends), after `entete`.
std::string sansblocs(const char* entete, int forme)
{
    switch (forme) {
    case 0:
        return std::string(entete) + "x = x + V0 + V1\nRETURN(B)\n";
    case 1:
        return std::string(entete) + "y = y + 1\nz = z + V1\n";
    case 2:
        return std::string(entete) + "SUBROUTINE(w)\na = a + V1\nENDSUB(A)\nSUBROUTINE(1, 3, 0)\nb = b + V1\n"
                                     "ENDSUB(A)\nSUBROUTINE(4)\nc = c + 1\nENDSUB(A)\n";
    default:
        return std::string(entete) +
               "SUBROUTINE(1)\na = a + V1\nENDSUB(A)\nSUBROUTINE(2)\nb = b + 1\n"
               "ENDSUB(A)\nSUBROUTINE(4, 3)\nc = c + V1\nd = d + MOD(V0, 2)\nENDSUB(A)\n"
               "SUBROUTINE(0)\ne = e + 1\nENDSUB(A)\n";
    }
}

// Those scripts called from a loop through each count of comments by CALL
// A of a literal and of a worked-out script and by C; the last loop's keys
// run from 0 up to one that no block holds. Both paths leave the same
// state at the end, at every watch whichever statement it falls on, and
// when the escape flag stops the run.
TEST_F(DifferentielAppelsCommentes, AppelsSansBlocOuPlusLoinApresDesCommentaires)
{
    const auto boucle = [](int forme, int tours) {
        const std::string cles = forme == 3 ? "CALL(A, 20, MOD(i, 5) + 0.5, i)\nCALL(A, 20, -0, i)\n"
                                              "CALL(C, 20 + MOD(i, 4), i)\n"
                                            : "CALL(A, 20, 1, i)\nCALL(A, 20 + (0 * i), 3, i)\n"
                                              "CALL(C, 20 + MOD(i, 5), i)\n";
        return "w = 2\ni = 0\nLOOP(A, " + std::to_string(tours) + ")\ni = i + 1\n" + cles +
               "ENDLOOP(A)\ns = a + b + c + d + e + x + y + z\n";
    };
    std::vector<std::vector<std::string>> programmes;
    for (const char* entete : entetes)
        for (int forme = 0; forme < 4; ++forme)
            programmes.push_back({boucle(forme, 40), sansblocs(entete, forme)});
    // (keys up to 5: the run ends when no block holds one)
    programmes.push_back(
        {"w = 2\nk = 0\nLOOP(A, 8)\nCALL(A, 20, k, k)\nk = k + 1\nENDLOOP(A)\n", sansblocs(entetes[2], 3)});
    essais::deuxcheminsgenres(programmes, [](const Vexo::Enonce&) { return false; });
    std::vector<std::vector<std::string>> longs;
    for (const char* entete : entetes)
        for (const int forme : {0, 2, 3})
            longs.push_back({boucle(forme, 100000), sansblocs(entete, forme)});
    surveillerpartout(longs, 12);
    for (const char* entete : entetes)
        echapperpartout({boucle(3, 100000), sansblocs(entete, 3)}, 12);
}

} // namespace
