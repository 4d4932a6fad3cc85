// MARKER's searches (D .. K) and LOOP B run from their decoded statements
// exactly as from their bytes: the same state at the end, the return and
// the bookmark of each script included, and at every watch.
#include <gtest/gtest.h>

#include <algorithm>
#include <cstring>

#include "script/interpreter/essaisdifferentiels.h"

namespace
{

class DifferentielMarqueurs : public essais::EssaiSurveilleMem<2>
{
};

bool recherchedecodee(const Vexo::Enonce& e)
{
    return e.sorte == Vexo::Sorte::recherche;
}

bool recomptedecode(const Vexo::Enonce& e)
{
    return e.sorte == Vexo::Sorte::lettrenombres && static_cast<Vexo::Instr>(e.code) == Vexo::Instr::LOOP &&
           e.lettre == 'B';
}

// The markers a search below walks: numbers of literals (whole, not whole,
// 0 and -0, a large one), of a variable, a local and an expression that
// calls MEM (which changes w's kind or drops the forms), texts of literals
// in both cases and accents and of a variable; a section end, more markers
// after it.
const char* const marques = "MARKER(A, 1)\na = a + 1\nMARKER(A, 2.5)\nb = b + 1\nMARKER(B, Un)\n"
                            "MARKER(A, -0)\nc = c + 1\nMARKER(B, \xE9t\xE9)\nMARKER(A, 1E15)\nd = d + 1\n"
                            "MARKER(A, k)\ne = e + 1\nMARKER(B, t$)\nMARKER(A, V2)\nf = f + 1\n"
                            "MARKER(A, MEM(k) - 2)\ng = g + 1\nMARKER(A, w)\nMARKER(C)\nh = h + 1\n"
                            "MARKER(A, 7)\nMARKER(B, fin)\nMARKER(M)\n";

// Each search of the table from a loop's statement, the loop before the
// markers (D from the script's start, E from after it, both ending their
// passes on a MARKER M) and the same after them (E finding nothing).
TEST_F(DifferentielMarqueurs, RecherchesDeChaqueForme)
{
    const char* const recherches[] = {
        // Every comparison, of literal, worked-out, fractional, NaN and
        // out-of-range codes.
        "D, 0, 1",
        "D, 0, k",
        "D, 1, 1",
        "D, 2, k",
        "D, 3, 2",
        "D, 4, 2.5",
        "D, 5, 2.5",
        "D, 6, 99",
        "D, 7, 1",
        "D, -1, 1",
        "D, 0.9, 1",
        "D, k - 3, 2",
        "D, 0, 0",
        "D, 0, -0",
        "D, 2, -0",
        "D, 0, 2.4999",
        "D, 0, 1E15",
        "D, 0, 1E15 + 1",
        "D, 0, V2",
        "D, 0, 7",
        "D, 0, 8",
        "D, 0 / 0, 1",
        "D, 0, 0 / 0",
        "D, 1, 0 / 0",
        "D, 0, MOD(k, 3)",
        "D, 0, w",
        "E, 0, 1",
        "E, 0, MOD(k, 2) + 1",
        "E, 0, 9",
        "E, 1, 1",
        "E, 3, 1E15",
        "E, 0, 3",
        "E, 0, -k",
        // Texts: the codes, the case, accents, an empty text, a variable.
        "F, 0, UN",
        "F, 0, un",
        "F, 1, un",
        "F, 2, x",
        "F, 3, un",
        "F, 0, \xC9T\xC9",
        "F, 0, ",
        "F, 0, t$",
        "F, 0, FIN",
        "G, 0, un",
        "G, 0, fin",
        "G, 1, \xE9t\xE9",
        "G, 0, t$",
        // The conditions of H to K, held and not.
        "H, 0, 1, 1, k > 2",
        "H, 0, 1, 0, 0, k",
        "H, 0, 1, 1, 1, 0",
        "I, 0, 2.5, 0, MOD(k, 2)",
        "I, 0, 9, 1, 1, 2",
        "J, 0, un, 1, 1",
        "J, 0, un, 0, 0",
        "K, 0, \xC9T\xC9, 0, k, 0",
        "K, 1, fin, 1, k, 0",
    };
    int cherchees = 0;
    for (const char* r : recherches) {
        const std::string avant = std::string("t$(X, \xC9t\xE9)\nV2 = 1E15\nLOOP(G, 1)\nMARKER(") + r +
                                  ")\nn = n + 1\nMARKER(M)\nENDLOOP(F, 4, 1, k)\nEND(A)\n" + marques;
        const std::string apres = std::string(marques) + "t$(X, Un)\nLOOP(G, 1)\nMARKER(" + r +
                                  ")\nn = n + 1\nMARKER(M)\nENDLOOP(F, 3, 1, k)\n";
        cherchees += essais::deuxcheminsgenres({{avant}, {apres}}, recherchedecodee);
    }
    EXPECT_GE(cherchees, 3 * 2 * 50);
}

// A section of number markers of literals only (whole, not whole, -0, a
// large one), which a search's walk keeps once worked out, searched with
// every code and numbers equal to a marker, between two, NaN and -0; the
// same from after the section (a walk that meets no marker).
TEST_F(DifferentielMarqueurs, NombresDeLitteraux)
{
    const char* const section = "MARKER(A, 1)\na = a + 1\nMARKER(M)\nMARKER(A, 2.5)\nb = b + 1\nMARKER(M)\n"
                                "MARKER(A, -0)\nc = c + 1\nMARKER(M)\nMARKER(A, 1E15)\nd = d + 1\nMARKER(M)\n"
                                "MARKER(A, 7)\ne = e + 1\nMARKER(C)\nMARKER(A, 9)\nf = f + 1\nMARKER(M)\n";
    const char* const nombres[] = {"k", "2.5", "0 / 0", "-0", "1E15", "8"};
    int cherchees = 0;
    for (int code = 0; code <= 6; ++code)
        for (const char* v : nombres)
            for (const char* l : {"D", "E"}) {
                const std::string r = std::string(l) + ", " + std::to_string(code) + ", " + v;
                const std::string avant = "LOOP(G, 1)\nMARKER(" + r +
                                          ")\nn = n + 1\nMARKER(M)\nENDLOOP(F, 3, 1, k)\nEND(A)\n" + section;
                const std::string apres =
                    std::string(section) + "LOOP(G, 1)\nMARKER(" + r + ")\nn = n + 1\nENDLOOP(F, 3, 1, k)\n";
                cherchees += essais::deuxcheminsgenres({{avant}, {apres}}, recherchedecodee);
            }
    EXPECT_GE(cherchees, 3 * 2 * 84);
}

// Sections of number markers worked out when a search reaches them: plain
// variables, expressions and literals between them, a section end, a
// marker after it; then markers that err or change in some passes (a
// division and a MOD by a variable that becomes 0, a variable never set, a
// variable w that MEM(3) gives another kind, a text or an array) or whose
// expression is left to the bytes (a call of MEM), each after a literal
// compared first. Searched with D,
// E, H and I, every kind of code, from before the sections and after them.
TEST_F(DifferentielMarqueurs, NombresCalcules)
{
    const char* const sections[] = {
        "MARKER(A, b)\na = a + 1\nMARKER(M)\nMARKER(A, b * 5)\nc = c + 1\nMARKER(M)\nMARKER(A, 12)\n"
        "d = d + 1\nMARKER(M)\nMARKER(A, b * 20 - 1)\ne = e + 1\nMARKER(M)\nMARKER(A, -b)\nMARKER(M)\n"
        "MARKER(C)\nMARKER(A, b + 1)\nf = f + 1\nMARKER(M)\n",
        "MARKER(A, 3)\nMARKER(A, 10 / z)\na = a + 1\nMARKER(M)\nMARKER(A, b / 2)\nMARKER(M)\n",
        "MARKER(A, 3)\nMARKER(A, MOD(b, z))\na = a + 1\nMARKER(M)\nMARKER(A, b / 2)\nMARKER(M)\n",
        "MARKER(A, 2)\nMARKER(A, b + jamais)\na = a + 1\nMARKER(M)\nMARKER(A, b)\nMARKER(M)\n",
        "MARKER(A, 2)\nMARKER(A, w * 2)\na = a + 1\nMARKER(M)\nMARKER(A, w)\nMARKER(M)\n",
        "MARKER(A, 12)\nMARKER(A, 2 + 3)\na = a + 1\nMARKER(M)\nMARKER(A, 7)\nMARKER(A, -(4 * "
        "2))\nMARKER(M)\n",
        "MARKER(A, 4)\nMARKER(A, MEM(b) + 1)\na = a + 1\nMARKER(M)\nMARKER(A, b * 2)\nMARKER(M)\n",
    };
    const char* const recherches[] = {
        "E, 0, 12",    "E, 0, b * 5",       "D, 0, b * 20 - 1", "E, 5, k * 4",
        "E, 2, 11",    "D, 3, b",           "E, 0, -b",         "E, 0, 99",
        "E, 0, b + 1", "H, 5, k * 3, 1, 1", "I, 0, 99, 0, k",   "I, 4, 3, 1, k > 1",
    };
    int cherchees = 0;
    for (const char* section : sections)
        for (const char* r : recherches) {
            const std::string pas = "b = 2 + k\nz = 2 - k\nx = MEM(k)\n";
            const std::string avant = "w = 1\nLOOP(G, 1)\n" + pas + "MARKER(" + r +
                                      ")\nn = n + 1\nMARKER(M)\nENDLOOP(F, 4, 1, k)\nEND(A)\n" + section;
            const std::string apres = std::string(section) + "w = 1\nLOOP(G, 1)\n" + pas + "MARKER(" + r +
                                      ")\nn = n + 1\nENDLOOP(F, 4, 1, k)\n";
            cherchees += essais::deuxcheminsgenres({{avant}, {apres}}, recherchedecodee);
        }
    EXPECT_GE(cherchees, 3 * 2 * 7 * 12);
}

// A section of text markers of literals only (both cases, accents, one
// beyond fifteen characters) that a search's walk keeps
// once worked out, and the searches over it of literals, of a text that
// changes between passes (another case, another length, accents, a text
// longer than a short string holds) and of a local, of every code, fixed
// and worked out; J and K on conditions held and not. Before the section
// from its start, after it from its end (their walk meets no marker).
TEST_F(DifferentielMarqueurs, TextesDeLitteraux)
{
    const char* const section =
        "MARKER(B, Un)\na = a + 1\nMARKER(M)\nMARKER(B, \xE9t\xE9)\nb = b + 1\nMARKER(M)\n"
        "MARKER(B, UN)\nd = d + 1\nMARKER(M)\n"
        "MARKER(B, \xC9t\xE9 comme hiver longtemps)\ne = e + 1\nMARKER(M)\nMARKER(B,ab)\nh = h + 1\n"
        "MARKER(M)\nMARKER(B,cd)\ni = i + 1\nMARKER(M)\nMARKER(B, deux)\nf = f + 1\n"
        "MARKER(C)\nMARKER(B, fin)\ng = g + 1\nMARKER(M)\n";
    const char* const recherches[] = {
        "F, 0, un",
        "F, 1, un",
        "F, 2, x",
        "F, 0, \xC9T\xC9",
        "F, 0, \xE9T\xC9",
        "F, 1, \xE9t\xE9",
        "F, 0, ",
        "F, 1, ",
        "F, 0, fin",
        "F, 0, deu",
        "F, 0, deuxx",
        "F, 0,abc",
        "F, 0,a",
        "F, 1,ab",
        "F, 0,cd",
        "F, MOD(k, 3), deux",
        "F, k - 1, un",
        "F, 0, t$",
        "F, 1, t$",
        "F, MOD(k, 3), t$",
        "F, 0, V1$",
        "G, 0, fin",
        "G, 2, x",
        "G, 0, t$",
        "J, 0, deux, 1, k > 1",
        "J, 2, x, 0, 0, 0",
        "J, 0, t$, 0, k, 0",
        "K, 1, fin, 1, 1, k",
        "K, 0, t$, 0, 0",
    };
    // t$ before each pass: "un", then the long text in capitals, then an
    // accented one in another case, then one found nowhere.
    const char* const textes = "IF(C, k = 0)\nt$(X, un)\nENDIF(A)\nIF(C, k = 1)\n"
                               "t$(X, \xC9T\xC9 COMME HIVER LONGTEMPS)\nENDIF(A)\nIF(C, k = 2)\n"
                               "t$(X, \xC9t\xC9)\nENDIF(A)\nIF(C, k = 3)\nt$(X, nulle part)\nENDIF(A)\n";
    int cherchees = 0;
    for (const char* r : recherches) {
        const std::string avant = std::string("V1$(X, Deux)\nLOOP(G, 1)\n") + textes + "MARKER(" + r +
                                  ")\nn = n + 1\nMARKER(M)\nENDLOOP(F, 4, 1, k)\nEND(A)\n" + section;
        const std::string apres = std::string(section) + "V1$(X, fin)\nLOOP(G, 1)\n" + textes + "MARKER(" +
                                  r + ")\nn = n + 1\nMARKER(M)\nENDLOOP(F, 4, 1, k)\n";
        cherchees += essais::deuxcheminsgenres({{avant}, {apres}}, recherchedecodee);
    }
    EXPECT_GE(cherchees, 3 * 2 * 29);
}

// The searches of a text variable or local over literal markers that
// share their length and first letter, one a prefix of another, one of a
// single letter, an empty one and an accented one: the text another of
// them in another case, one that differs from a marker only in
// its first, its second or its last letter, a prefix, the empty text, a
// single letter, an accented one; every code, fixed and worked out. Before the markers from
// the script's start, after them from their end. Then searches that end
// the run: what the marker compared last leaves, found or not, a section's
// end met.
TEST_F(DifferentielMarqueurs, TextesDeVariables)
{
    const char* const section = "MARKER(B,deux)\na = a + 1\nMARKER(M)\nMARKER(B,dEUz)\nb = b + 1\nMARKER(M)\n"
                                "MARKER(B,d)\nc = c + 1\nMARKER(M)\nMARKER(B,)\nd = d + 1\nMARKER(M)\n"
                                "MARKER(B,\xE9t\xE9)\ne = e + 1\nMARKER(M)\nMARKER(B,deu)\nf = f + 1\n"
                                "MARKER(B,fin)\ng = g + 1\nMARKER(M)\n";
    const char* const recherches[] = {
        "F, 0, t$", "F, 1, t$",         "F, 2, t$",  "G, 0, t$",
        "G, 1, t$", "F, MOD(k, 3), t$", "F, 0, V3$", "G, 1, V3$",
    };
    // The texts of t$ and V3$ (X with no text empties it).
    const char* const textes[] = {"DEUX", "dxux", "de", "", "D", "x", "\xC9T\xC9", "aEUZ", "deuy", "fin"};
    int cherchees = 0;
    for (const char* r : recherches)
        for (int k = 0; k < 10; ++k) {
            const std::string debut = "k = " + std::to_string(k) + "\nt$(X," + textes[k] + ")\nV3$(X," +
                                      textes[9 - k] + ")\nMARKER(" + r + ")\nn = n + 1\nMARKER(M)\n";
            cherchees += essais::deuxcheminsgenres({{debut + "END(A)\n" + section}, {section + debut}},
                                                   recherchedecodee);
        }
    EXPECT_GE(cherchees, 3 * 2 * 8 * 10);
    const char* const fins[] = {
        "MARKER(B,ab)\nMARKER(B,cd)\nMARKER(B,ef)\nt$(X,zz)\nMARKER(F, 0, t$)\n",
        "t$(X,CD)\nMARKER(F, 0, t$)\nEND(A)\nMARKER(B,ab)\nMARKER(B,cd)\nEND(A)\nMARKER(B,ef)\n",
        "t$(X,ab)\nMARKER(G, 1, t$)\nEND(A)\nMARKER(B,ab)\nMARKER(B,cd)\nEND(A)\nMARKER(B,ef)\n",
        "V3$(X,ef)\nMARKER(G, 0, V3$)\nMARKER(B,ab)\nMARKER(B,cd)\nMARKER(C)\nMARKER(B,ef)\n",
    };
    for (const char* programme : fins)
        essais::deuxcheminsgenres({{programme}}, recherchedecodee);
    // The watch on each statement after such searches of a loop.
    surveillerpartout(
        {{"a = 0\ni = 1\nLOOP(G, 1)\nCHOICE(A, MOD(i, 3), t$,zz,ab,CD)\nMARKER(F, 0, t$)\n"
          "ENDLOOP(F, 1000000, 1, i)\nEND(A)\nMARKER(B,ab)\na = a + 1\nMARKER(M)\nMARKER(B,cd)\n"
          "a = a + 2\nMARKER(M)\nMARKER(B,ef)\n"}},
        5);
}

// Searches F and G of a text variable or local searched again, pass after
// pass, with the texts of a list: texts of every length up to 16 bytes and
// beyond, that differ by their first, middle or last byte only, in both
// cases, of letters whose capitals lie elsewhere in the table (é, š, ÿ)
// and of signs with none (ß, ÷ beside ×), blanks around them, empty; more
// texts than a search keeps apart; every code, before the section and
// after it. Then the variable of another kind (MEM(3)) and the forms
// dropped (MEM(5)) between passes, and a called script searching the text
// of its local with the same markers as its caller: each its own return.
TEST_F(DifferentielMarqueurs, TextesCherchesDeNouveau)
{
    // The text of the pass k of a loop, the k-th of `textes` (as many
    // passes as three times the texts), into `variable`.
    auto textedupas = [](const std::string& variable, const std::vector<std::string>& textes) {
        std::string source;
        for (std::size_t j = 0; j < textes.size(); ++j)
            source += "IF(C, MOD(k, " + std::to_string(textes.size()) + ") = " + std::to_string(j) + ")\n" +
                      variable + "(X," + textes[j] + ")\nENDIF(A)\n";
        return source;
    };
    const std::string section =
        "MARKER(B,Un)\na = a + 1\nMARKER(M)\nMARKER(B,\xC9t\xE9)\nb = b + 1\nMARKER(M)\n"
        "MARKER(B,\x8A"
        "al\xFF)\nc = c + 1\nMARKER(M)\nMARKER(B,Longtemps hiver!)\nd = d + 1\n"
        "MARKER(M)\nMARKER(B,Longtemps hiver!!)\ne = e + 1\nMARKER(M)\nMARKER(B,xyz)\n"
        "f = f + 1\nMARKER(M)\nMARKER(B,\xDF\xD7)\ng = g + 1\nMARKER(M)\n"
        "MARKER(B,abcdefgh)\nh = h + 1\nMARKER(M)\nMARKER(B,ab)\ni = i + 1\nMARKER(M)\n"
        "MARKER(B,  un)\nj = j + 1\nMARKER(M)\nMARKER(B,)\nl = l + 1\nMARKER(M)\n"
        "MARKER(C)\nMARKER(B,fin)\nm = m + 1\nMARKER(M)\n";
    const std::vector<std::vector<std::string>> listes = {
        {"UN", "un", "uN", "\xE9T\xC9", "\xC9T\xC9", "\xE9t\xE9",
         "\x9A"
         "AL\x9F",
         "\x8A"
         "al\xFF",
         "\x9A"
         "al\xFF",
         "\x8A"
         "AL\xFF"},
        {"longtemps hiver!", "LONGTEMPS HIVER!", "longtemps hiver!!", "LONGTEMPS HIVER!!", "longtemps hivex!",
         "longtemps xiver!", "xongtemps hiver!", "abcdefgh", "ABCDEFGH", "abcdefgx", "abcxefgh", "xbcdefgh"},
        {"xyz", "XYZ", "xAz", "xyZ", "XY", "x", "ab", "AB", "aB", "a", "\xDF\xD7", "\xDF\xF7", "\xFF\xD7"},
        {"  un", "  UN", "un  ", "un", "", "fin"},
        {"z1",  "z2",  "UN", "z4",  "z5",  "ab",  "z7",  "z8",  "XYZ", "z10",
         "z11", "z12", "Ab", "z14", "fin", "z16", "z17", "z18", "un",  "z20"},
    };
    const char* const recherches[] = {"G, 0, t$", "G, 1, t$",  "G, 2, t$", "F, 0, t$",
                                      "F, 1, t$", "G, 0, V3$", "F, 0, V3$"};
    int cherchees = 0;
    for (const auto& textes : listes)
        for (const char* r : recherches) {
            const std::string pas = textedupas(std::strchr(r, 'V') ? "V3$" : "t$", textes);
            const std::string fin = std::to_string(3 * textes.size());
            const std::string avant = "LOOP(G, 1)\n" + pas + "MARKER(" + r +
                                      ")\nn = n + 1\nMARKER(M)\nENDLOOP(F, " + fin + ", 1, k)\nEND(A)\n" +
                                      section;
            const std::string apres = section + "LOOP(G, 1)\n" + pas + "MARKER(" + r +
                                      ")\nn = n + 1\nENDLOOP(F, " + fin + ", 1, k)\n";
            cherchees += essais::deuxcheminsgenres({{avant}, {apres}}, recherchedecodee);
        }
    EXPECT_GE(cherchees, 3 * 2 * 5 * 7);
    // Texts of one length alike but for one byte (of the last eight, of
    // the last four, the middle one), more of them than the search keeps
    // apart, each but a few found by a marker of its own.
    const char* const pareils[][2] = {{"longtemps hive", "!"}, {"abcd", "z"}, {"a", "b"}};
    for (const auto& p : pareils) {
        std::vector<std::string> textes;
        std::string marques;
        for (const char c : std::string("0123456789ABCD")) {
            textes.push_back(p[0] + std::string(1, c) + p[1]);
            if (textes.size() <= 10)
                marques += "MARKER(B," + textes.back() + ")\nn" + std::string(1, c) + " = n" +
                           std::string(1, c) + " + 1\nMARKER(M)\n";
        }
        for (const char* r : {"G, 0, t$", "G, 1, t$", "F, 0, t$"}) {
            const std::string avant = "LOOP(G, 1)\n" + textedupas("t$", textes) + "MARKER(" + r +
                                      ")\nn = n + 1\nMARKER(M)\nENDLOOP(F, 42, 1, k)\nEND(A)\n" + marques;
            cherchees += essais::deuxcheminsgenres({{avant}}, recherchedecodee);
        }
    }
    const std::vector<std::vector<std::string>> programmes = {
        {"LOOP(G, 1)\nx = MEM(k)\n" + textedupas("w$", {"ab", "Un", "zz"}) +
         "MARKER(G, 0, w)\nn = n + 1\nMARKER(M)\nENDLOOP(F, 7, 1, k)\nEND(A)\n" + section},
        {"LOOP(G, 1)\nx = MEM(k)\n" + textedupas("t$", {"ab", "Un"}) +
             "MARKER(G, 0, t$)\nn = n + k\nMARKER(M)\nENDLOOP(F, 7, 1, k)\nEND(A)\n" + section,
         "SUBROUTINE(1)\nEND(A)\nENDSUB(A)\n"},
        {"LOOP(G, 1)\n" + textedupas("t$", {"ab", "UN", "zz"}) +
             "MARKER(G, 0, t$)\nCALL(A, 20, 1)\nMARKER(M)\nENDLOOP(F, 9, 1, k)\nEND(A)\n" + section,
         "SUBROUTINE(1)\nk = k + 1\n" + textedupas("V3$", {"xyz", "ab", "fin"}) +
             "MARKER(G, 0, V3$)\nEND(A)\n" + section + "ENDSUB(A)\n"},
    };
    EXPECT_GE(essais::deuxcheminsgenres(programmes, recherchedecodee), 3 * 3);
    // The watch on each statement of a loop of such searches, of two
    // texts a pass.
    surveillerpartout({{"i = 1\nLOOP(G, 1)\nt$(X,ab)\nMARKER(G, 0, t$)\nt$(X,\xC9T\xE9)\nMARKER(G, 1, t$)\n"
                        "ENDLOOP(F, 1000000, 1, i)\nEND(A)\n" +
                        section}},
                      5);
}

// Walks that a plan cannot keep, searched from their bytes or by the
// markers of the form: more text markers than a plan keeps, texts longer
// together than its room, a marker of a variable after literals; the forms
// dropped (MEM(5)) between the searches of a text and MARKER L of a plan.
TEST_F(DifferentielMarqueurs, TextesHorsDuPlan)
{
    std::string seize = "k = k + 1\nIF(C, k < 4)\nMARKER(F, 0, m1$)\nENDIF(A)\nm1$(X, M16)\nEND(A)\n";
    for (int n = 1; n <= 16; ++n)
        seize += "MARKER(B, m" + std::to_string(n) + ")\nq = q + " + std::to_string(n) + "\n";
    std::string longs = "LOOP(G, 1)\nMARKER(F, 0, t$)\nt$(X, z9)\nENDLOOP(F, 3, 1, k)\nEND(A)\n";
    for (int n = 1; n <= 9; ++n)
        longs += "MARKER(B, " + std::string(40, static_cast<char>('a' + n)) + ")\nMARKER(B, z" +
                 std::to_string(n) + ")\nq = q + " + std::to_string(n) + "\n";
    const std::vector<std::vector<std::string>> programmes = {
        {"m1$(X, m3)\n" + seize + "MARKER(M)\n"},
        {"t$(X, z2)\n" + longs},
        {"u$(X, deux)\nLOOP(G, 1)\nMARKER(F, 0, deux)\nu$(X, un)\nENDLOOP(F, 3, 1, k)\nEND(A)\n"
         "MARKER(B, un)\na = a + 1\nMARKER(B, u$)\nb = b + 1\nMARKER(B, deux)\nc = c + 1\n"},
        {"LOOP(G, 1)\nx = MEM(k)\nMARKER(F, MOD(k, 2), deux)\nMARKER(L)\nMARKER(B, un)\na = a + k\n"
         "MARKER(B, deux)\nb = b + k\nMARKER(C)\nENDLOOP(F, 7, 1, k)\nEND(A)\n"},
        {"LOOP(A, 5)\nk = k + 1\nMARKER(L)\na = a + 1\nIF(C, k > 2)\nMARKER(C)\nENDIF(A)\nb = b + 1\n"
         "MARKER(C)\nENDLOOP(A)\n"},
        // Searches whose walk compares no marker, the last statement run:
        // what reading their text (F, G) or their numbers (J, K) leaves.
        {"k = 2\nt$(X, a)\nMARKER(K, 0, t$, 1, 1, k)\n"},
        {"k = 3\nt$(X, a)\nMARKER(J, 1, t$, 0, 0, k)\n"},
        {"k = 1\nt$(X, a)\nMARKER(G, 0, t$)\n"},
        {"k = 1\nMARKER(F, 2, b)\n"},
    };
    const int cherchees = essais::deuxcheminsgenres(programmes, recherchedecodee);
    EXPECT_GE(cherchees, 3 * 11);
}

// Searches of D to I whose number is an expression, each the last
// statement run or the marker it finds the last: what the reads before
// them leave (an element of a numeric array, of a text array, a local) and
// what reading the expression (which names a variable, a local or
// nothing) or the last marker compared leaves over it; the walk compares
// literals, nothing, or a marker of a variable.
TEST_F(DifferentielMarqueurs, CeQueLaisseLaRecherche)
{
    const char* const avant[] = {
        "TABLE(A, t, 3)\nt[1] = 4\nx = t[1] + 1\nMARKER(A, t[1] + 1)\n",
        "TABLE(A, t, 3)\nt[1] = 4\nx = 5\nMARKER(A, 1 + t[1])\n",
        "TABLE(A, t, 3)\nt[1] = 4\nx = 5\nMARKER(A, t[1])\n",
        "TABLE(A, t, 3)\nt[1] = 4\nx = 5\nIF(C, t[1] > 0)\nENDIF(A)\n",
        "TABLE(A, u$, 2)\nu$[1](X, ab)\nx = 5\nMARKER(B, u$[1])\n",
        "V1 = 5\nx = V1 + 0\n",
    };
    const char* const recherches[] = {
        "MARKER(E, 0, MOD(x, 3))\nMARKER(A, 1)\nMARKER(A, 2)\n",
        "MARKER(E, 0, x + 1)\nMARKER(A, 1)\nMARKER(A, 6)\n",
        "MARKER(E, 0, V1 * 2 - x)\nMARKER(A, 5)\n",
        "MARKER(E, 0, x * 2)\nMARKER(A, 1)\nMARKER(A, 2)\n",
        "MARKER(E, 0, x - 1)\n",
        "MARKER(E, 0, x + 2)\nMARKER(C)\n",
        "MARKER(E, 0, x + 0)\nMARKER(A, 1)\nMARKER(A, x)\n",
        "MARKER(D, 0, MOD(x, 2) + 2)\nEND(A)\nMARKER(A, 9)\nMARKER(A, 3)\n",
        "MARKER(D, 3, x - 2)\nEND(A)\nMARKER(A, 1)\nMARKER(A, 4)\n",
        "MARKER(I, 0, x + 1, 1, 1)\nMARKER(A, 6)\n",
        "MARKER(I, 0, MOD(x, 4), 0, x, 0)\nMARKER(A, 1)\n",
        "MARKER(H, 0, x * 3, 1, 1, x)\nEND(A)\nMARKER(A, 15)\n",
        "MARKER(I, 0, x + 1, 0, V2, 1)\nMARKER(A, 6)\n",
    };
    std::vector<std::vector<std::string>> programmes;
    for (const char* a : avant)
        for (const char* r : recherches)
            programmes.push_back({std::string(a) + r});
    const int cherchees = essais::deuxcheminsgenres(programmes, recherchedecodee);
    EXPECT_GE(cherchees, 3 * 78);
}

// Searches of D, E, H and I run again and again over one section: sections
// of a few markers, of more whole markers close together (negative,
// repeated, found past a gap, ended by the section's end), of markers too
// far apart, of a fraction, -0 and a large one, or of none before their
// end; numbers of MOD of a variable (w, whose kind MEM(3) changes) or of a
// variable by a literal, of a negative number, of a fraction, other
// expressions, a variable, fractional codes and a code other than
// equality, H and I held on some passes; the forms dropped at MEM(5). The
// loop before the sections (E finds a marker or none, the section's end or
// the statements' end) and after them (E meets none).
TEST_F(DifferentielMarqueurs, EgalitesRepetees)
{
    const char* const sections[] = {
        "MARKER(A, 0)\na = a + 1\nMARKER(M)\nMARKER(A, 1)\nb = b + 1\nMARKER(M)\nMARKER(A, 2)\n"
        "c = c + 1\nMARKER(M)\nMARKER(C)\nMARKER(A, 3)\nd = d + 1\nMARKER(M)\n",
        "MARKER(A, -2)\na = a + 1\nMARKER(M)\nMARKER(A, 3)\nb = b + 1\nMARKER(M)\nMARKER(A, -2)\n"
        "c = c + 1\nMARKER(M)\nMARKER(A, 13)\nd = d + 1\nMARKER(M)\nMARKER(A, 1)\ne = e + 1\nMARKER(M)\n"
        "MARKER(A, 0)\nf = f + 1\nMARKER(M)\n",
        "MARKER(A, 0)\na = a + 1\nMARKER(M)\nMARKER(A, 16)\nb = b + 1\nMARKER(M)\nMARKER(A, 2)\n"
        "c = c + 1\nMARKER(M)\nMARKER(A, 1)\nd = d + 1\nMARKER(M)\nMARKER(A, 3)\ne = e + 1\nMARKER(M)\n",
        "MARKER(A, -0)\na = a + 1\nMARKER(M)\nMARKER(A, 0.5)\nb = b + 1\nMARKER(M)\nMARKER(A, 1E15)\n"
        "c = c + 1\nMARKER(M)\nMARKER(A, 1)\nd = d + 1\nMARKER(M)\nMARKER(A, 2)\ne = e + 1\nMARKER(C)\n",
        "MARKER(A, 2)\na = a + 1\nMARKER(M)\nMARKER(A, 1)\nb = b + 1\nMARKER(M)\nMARKER(A, 0)\n"
        "c = c + 1\nMARKER(M)\nMARKER(A, 4)\nd = d + 1\nMARKER(M)\nMARKER(A, 1)\ne = e + 1\nMARKER(C)\n"
        "MARKER(A, 3)\nf = f + 1\nMARKER(M)\n",
        "MARKER(C)\nMARKER(A, 1)\na = a + 1\nMARKER(M)\n",
    };
    const char* const recherches[] = {
        "0, MOD(k, 3)",
        "0, MOD(w, 3)",
        "0, MOD(k, 4) - 2",
        "0, MOD(-k, 3)",
        "0, MOD(k / 2, 3)",
        "0, MOD(k, 5) * 4 - 3",
        "0, k - 3",
        "0, -k",
        "0, k / 2",
        "0, w",
        "0.7, MOD(k, 3)",
        "-0.5, MOD(k, 3)",
        "1, MOD(k, 3)",
        "0, MOD(k, 3) + 0 / 0",
        "0, 2",
    };
    int cherchees = 0;
    for (const char* section : sections)
        for (const char* r : recherches)
            for (const char* l : {"D", "E", "H", "I"}) {
                // (H on every other pass, I from the fourth while w holds a
                // number.)
                const char* condition = *l == 'H' ? ", 1, MOD(k, 2)" : *l == 'I' ? ", 0, k > 3, w" : "";
                const std::string boucle = std::string("w = 2\nLOOP(G, 1)\nx = MEM(k)\nMARKER(") + l + ", " +
                                           r + condition + ")\nn = n + k\nMARKER(M)\nENDLOOP(F, 7, 1, k)\n";
                cherchees += essais::deuxcheminsgenres({{boucle + "END(A)\n" + section}, {section + boucle}},
                                                       recherchedecodee);
            }
    EXPECT_GE(cherchees, 3 * 2 * 6 * 15 * 4);
}

// Searches by equality run again through sections of one to four markers,
// compared one after the other (a number twice, -0, a section's end before
// a marker), and of five or six whose lowest is negative, through their
// index: numbers equal to a marker, to none, NaN, -0 and numbers so near 0
// that taking the lowest marker's away rounds them to a marker's place.
// The loop before the sections and after them (E meets none).
TEST_F(DifferentielMarqueurs, EgalitesParComparaisonOuIndex)
{
    const char* const sections[] = {
        "MARKER(A, -0)\na = a + 1\nMARKER(M)\n",
        "MARKER(A, 1)\na = a + 1\nMARKER(M)\nMARKER(A, 0)\nb = b + 1\nMARKER(M)\nMARKER(A, 1)\n"
        "c = c + 1\nMARKER(M)\nMARKER(C)\nMARKER(A, 2)\nd = d + 1\nMARKER(M)\n",
        "MARKER(A, 3)\na = a + 1\nMARKER(M)\nMARKER(A, -1)\nb = b + 1\nMARKER(M)\nMARKER(A, 0)\n"
        "c = c + 1\nMARKER(M)\nMARKER(A, 2)\nd = d + 1\nMARKER(M)\n",
        "MARKER(A, -3)\na = a + 1\nMARKER(M)\nMARKER(A, 1)\nb = b + 1\nMARKER(M)\nMARKER(A, -1)\n"
        "c = c + 1\nMARKER(M)\nMARKER(A, 0)\nd = d + 1\nMARKER(M)\nMARKER(A, -2)\ne = e + 1\n"
        "MARKER(C)\n",
        "MARKER(A, 0)\na = a + 1\nMARKER(M)\nMARKER(A, -15)\nb = b + 1\nMARKER(M)\nMARKER(A, 2)\n"
        "c = c + 1\nMARKER(M)\nMARKER(A, 0)\nd = d + 1\nMARKER(M)\nMARKER(A, -7)\ne = e + 1\n"
        "MARKER(M)\nMARKER(A, 1)\nf = f + 1\nMARKER(M)\n",
    };
    const char* const recherches[] = {
        "MOD(k, 3)", "MOD(k, 4) - 1", "1E-20",           "-1E-20", "MOD(k, 2) * 1E-20",
        "-0",        "0 / 0",         "MOD(k, 3) - 0.5", "k - 4",  "2",
    };
    int cherchees = 0;
    for (const char* section : sections)
        for (const char* r : recherches)
            for (const char* l : {"D", "E", "H", "I"}) {
                const char* condition = *l == 'H' ? ", 1, MOD(k, 2)" : *l == 'I' ? ", 0, k > 3" : "";
                const std::string boucle = std::string("LOOP(G, 1)\nMARKER(") + l + ", 0, " + r + condition +
                                           ")\nn = n + k\nMARKER(M)\nENDLOOP(F, 7, 1, k)\n";
                cherchees += essais::deuxcheminsgenres({{boucle + "END(A)\n" + section}, {section + boucle}},
                                                       recherchedecodee);
            }
    EXPECT_GE(cherchees, 3 * 2 * 5 * 10 * 4);
}

// H and I of one condition that compares a variable, or MOD of one, with
// a literal, every comparison, held and not, of either flag; a variable
// that holds no number on some passes (the condition or the number
// searched) or NaN (whose MOD is the literal); numbers searched of MOD with a literal added or taken
// away after it. The loop before the sections and after them, and a loop
// whose last pass's search is the last statement that reads; the same in
// a block, of its locals.
TEST_F(DifferentielMarqueurs, ConditionsDeComparaison)
{
    const char* const sections[] = {
        "MARKER(A, 1)\na = a + 1\nMARKER(M)\nMARKER(A, 0)\nb = b + 1\nMARKER(M)\nMARKER(A, 3)\n"
        "c = c + 1\nMARKER(M)\nMARKER(C)\nMARKER(A, 2)\nd = d + 1\nMARKER(M)\n",
        "MARKER(A, 0)\na = a + 1\nMARKER(M)\nMARKER(A, -1)\nb = b + 1\nMARKER(M)\nMARKER(A, 2)\n"
        "c = c + 1\nMARKER(M)\nMARKER(A, 3)\nd = d + 1\nMARKER(M)\nMARKER(A, 1)\ne = e + 1\n"
        "MARKER(M)\nMARKER(A, 4)\nf = f + 1\nMARKER(M)\n",
    };
    const char* const nombres[] = {"MOD(k, 3)", "MOD(k, 4) + 1", "MOD(k, 4) - 2", "MOD(w, 3) + 1"};
    const char* const conditions[] = {
        "MOD(k, 3) = 0", "MOD(k, 2) <> 1",  "MOD(k, 5) < 2", "MOD(k, 5) > 2",  "k <= 3",
        "k >= 5",        "MOD(w, 3) = 2",   "w <> 2",        "z <> 1",         "z < 1",
        "z >= 1",        "MOD(k, 3) = 0.5", "MOD(z, 3) = 3", "MOD(-k, 3) = 0", "k + 1 > 4",
    };
    std::vector<std::vector<std::string>> programmes;
    for (const char* section : sections)
        for (const char* n : nombres)
            for (const char* c : conditions)
                for (const char* l : {"H", "I"})
                    for (const char* drapeau : {"0", "1"}) {
                        const std::string boucle = std::string("w = 2\nz = 0 / 0\nLOOP(G, 1)\nx = MEM(k)\n"
                                                               "MARKER(") +
                                                   l + ", 0, " + n + ", " + drapeau + ", " + c +
                                                   ")\nn = n + k\nMARKER(M)\n"
                                                   "ENDLOOP(F, 7, 1, k)\n";
                        programmes.push_back({boucle + "END(A)\n" + section});
                        programmes.push_back({section + boucle});
                        // (The search the last statement that reads.)
                        programmes.push_back(
                            {std::string("w = 2\nz = 0 / 0\nLOOP(A, 4)\nk = k + 1\nMARKER(") + l + ", 0, " +
                             n + ", " + drapeau + ", " + c +
                             ")\nENDLOOP(A)\nEND(A)\nMARKER(A, 1)\nMARKER(M)\nMARKER(A, 2)\n"
                             "MARKER(M)\nMARKER(A, 3)\nMARKER(M)\n"});
                    }
    programmes.push_back(
        {"LOOP(A, 6)\nk = k + 1\nCALL(A, 20, 1, k, k - 2)\nENDLOOP(A)\n",
         "SUBROUTINE(1)\nMARKER(I, 0, MOD(V1, 3) + 1, 1, MOD(V2, 2) = 0)\nq = q + V1\nMARKER(M)\n"
         "MARKER(H, 0, MOD(V2, 4) - 1, 0, V1 < 4)\nr = r + V1\nMARKER(M)\nENDSUB(A)\nMARKER(A, 0)\n"
         "a = a + 1\nMARKER(M)\nMARKER(A, 1)\nb = b + 1\nMARKER(M)\nMARKER(A, 2)\nc = c + 1\n"
         "MARKER(M)\n"});
    const int cherchees = essais::deuxcheminsgenres(programmes, recherchedecodee);
    EXPECT_GE(cherchees, 3 * (2 * 4 * 15 * 2 * 2 * 3 + 2));
}

// Searches by equality run again, the last pass's the last statement that
// reads: what the reads before them leave (an element of numbers or of
// texts, a plain variable) and what reading their number (MOD of a variable, a
// variable, another expression) and the marker compared last leave over
// it, a marker found or none; H held, I held but on the last pass.
TEST_F(DifferentielMarqueurs, CeQueLaisseLEgalite)
{
    const char* const avant[] = {
        "x = t[1] + 1\n", "x = k\nIF(C, t[1] > 0)\nENDIF(A)\n", "MARKER(B, u$[1])\n", "v$(X, u$[1])\n",
        "x = 5\n",
    };
    const char* const nombres[] = {"MOD(k, 5)", "MOD(k, 5) + 0", "k", "MOD(x, 5)"};
    // (The last two of more markers.)
    const char* const fins[] = {"MARKER(A, 4)\n", "MARKER(A, 9)\n",
                                "MARKER(A, 5)\nMARKER(M)\nMARKER(A, 6)\nMARKER(M)\nMARKER(A, 4)\n",
                                "MARKER(A, 5)\nMARKER(M)\nMARKER(A, 6)\nMARKER(M)\nMARKER(A, 9)\n"};
    std::vector<std::vector<std::string>> programmes;
    for (const char* a : avant)
        for (const char* n : nombres)
            for (const char* f : fins)
                for (const char* l : {"D", "E", "H", "I"})
                    programmes.push_back(
                        {std::string("TABLE(A, t, 3)\nt[1] = 4\nTABLE(A, u$, 2)\nu$[1](X, ab)\n"
                                     "LOOP(A, 4)\nk = k + 1\n") +
                         a + "MARKER(" + l + ", 0, " + n +
                         (*l == 'H'   ? ", 1, 1"
                          : *l == 'I' ? ", 0, 0, k < 4"
                                      : "") +
                         ")\nENDLOOP(A)\nEND(A)\nMARKER(A, 1)\nMARKER(M)\nMARKER(A, 2)\n"
                         "MARKER(M)\nMARKER(A, 3)\nMARKER(M)\n" +
                         f});
    const int cherchees = essais::deuxcheminsgenres(programmes, recherchedecodee);
    EXPECT_GE(cherchees, 3 * 320);
}

// Searches of a literal text by a literal code run again, the last pass's
// the last statement that reads: what the reads before them leave and
// what the marker compared last leaves over it, found, not found, or
// ended by the section's end.
TEST_F(DifferentielMarqueurs, CeQueLaisseLeTexte)
{
    const char* const avant[] = {"x = t[1] + 1\n", "x = k\n", "MARKER(B, u$[1])\n"};
    const char* const recherches[] = {"0, deux", "0, DEUX", "1, un", "0, trois", "2, x", "1, deux"};
    const char* const sections[] = {
        "MARKER(B, un)\nMARKER(M)\nMARKER(B, Deux)\nMARKER(M)\n",
        "MARKER(B, un)\nMARKER(M)\nMARKER(C)\nMARKER(B, deux)\nMARKER(M)\n",
    };
    std::vector<std::vector<std::string>> programmes;
    for (const char* a : avant)
        for (const char* r : recherches)
            for (const char* section : sections)
                for (const char* l : {"F", "G"})
                    programmes.push_back(
                        {std::string("TABLE(A, t, 3)\nt[1] = 4\nTABLE(A, u$, 2)\nu$[1](X, ab)\n"
                                     "LOOP(A, 4)\nk = k + 1\n") +
                         a + "MARKER(" + l + ", " + r + ")\nENDLOOP(A)\nEND(A)\n" + section});
    const int cherchees = essais::deuxcheminsgenres(programmes, recherchedecodee);
    EXPECT_GE(cherchees, 3 * 72);
}

bool rechercheDeTexte(const Vexo::Enonce& e)
{
    return recherchedecodee(e) && (e.lettre == 'F' || e.lettre == 'G' || e.lettre == 'J' || e.lettre == 'K');
}

// Searches of an element of a text table, of one index or two, over a
// section of literal text markers (found in another case, found with
// accents, ended by its MARKER C), over a section whose markers a plan
// cannot keep (a marker of a variable) and from after them (a walk that
// compares none): indices of a variable, with a literal added or taken
// away, halves truncated, of w (whose kind MEM(3) changes), out of the
// table's bounds on a pass (the error); the elements' texts changed by
// the loop; every code, fixed and worked out; J and K on conditions held
// and not. The loop before the sections and after them; the search the
// last statement run; in a block, of a local; an error in the section
// found, M met twice, the bookmark; elements the byte path reads.
TEST_F(DifferentielMarqueurs, TextesDElements)
{
    const char* const tables = "TABLE(A, c$, 3)\nc$[0](X, Rouge)\nc$[1](X, VERT)\nc$[2](X, \xC9T\xC9)\n"
                               "c$[3](X, nulle part)\nTABLE(A, g$, 2, 2)\ng$[1, 1](X, vert)\n"
                               "g$[2, 1](X, bleu)\ng$[0, 2](X, rouge)\n";
    const char* const sections[] = {
        "MARKER(B, rouge)\na = a + 1\nMARKER(M)\nMARKER(B, vert)\nb = b + 1\nMARKER(M)\n"
        "MARKER(B, \xE9t\xE9)\nc = c + 1\nMARKER(M)\nMARKER(C)\nMARKER(B, bleu)\nd = d + 1\nMARKER(M)\n",
        "MARKER(B, vert)\nb = b + 1\nMARKER(M)\nMARKER(B, t$)\ne = e + 1\nMARKER(M)\n"
        "MARKER(B, rouge)\na = a + 1\nMARKER(M)\n",
    };
    const char* const recherches[] = {
        "F, 0, c$[k]",           "F, 1, c$[k]",
        "F, 2, c$[k]",           "F, MOD(k, 2), c$[k]",
        "F, 0, c$[k / 2 + 1]",   "F, 0, c$[k + 1]",
        "F, 0, c$[k - 1]",       "F, 0, c$[w]",
        "F, 0, g$[k, 1]",        "F, 0, g$[2 - k / 2, 2]",
        "F, 1, g$[1, k]",        "G, 0, c$[k]",
        "G, 1, c$[3 - k]",       "G, 0, g$[k, 2]",
        "J, 0, c$[k], 1, k > 1", "J, 2, c$[k], 0, 0, 0",
        "K, 0, c$[k], 0, k, 0",  "K, 1, g$[k, 1], 1, 1, 1",
    };
    // The loop writes an element it searches: c$[0] in capitals from the
    // third pass on, c$[1] emptied at the last.
    const char* const ecrit = "IF(C, k = 2)\nc$[0](X, ROUGE)\nENDIF(A)\nIF(C, k = 3)\nc$[1](X, )\nENDIF(A)\n";
    std::vector<std::vector<std::string>> programmes;
    for (const char* r : recherches) {
        for (const char* section : sections) {
            const std::string recherche = std::string("MARKER(") + r + ")\n";
            programmes.push_back({std::string(tables) + "t$(X, VERT)\nLOOP(G, 1)\n" + ecrit + recherche +
                                  "n = n + 1\nMARKER(M)\nENDLOOP(F, 4, 1, k)\nEND(A)\n" + section});
            programmes.push_back({std::string(tables) + section + "t$(X, VERT)\nLOOP(G, 1)\n" + ecrit +
                                  recherche + "n = n + 1\nMARKER(M)\nENDLOOP(F, 4, 1, k)\n"});
            // The search the last statement that reads: what reading the
            // element or the marker compared last leaves.
            programmes.push_back({std::string(tables) + "k = 2\n" + section + recherche});
        }
    }
    programmes.push_back(
        {std::string(tables) + "LOOP(A, 4)\nk = k + 1\nCALL(A, 20, 1, MOD(k, 4))\nENDLOOP(A)\n",
         "SUBROUTINE(1)\nMARKER(F, 0, c$[V1])\nq = q + V1\nMARKER(M)\nENDSUB(A)\n"
         "MARKER(B, rouge)\na = a + 1\nMARKER(M)\nMARKER(B, \xC9t\xE9)\nc = c + 1\nMARKER(M)\n"});
    // An error in the section found (an element out of its table's
    // bounds); M met twice, the second going on; the bookmark set before a
    // search and gone back to from the section.
    programmes.push_back(
        {std::string(tables) +
         "LOOP(A, 3)\nk = k + 1\nMARKER(F, 0, c$[k])\nENDLOOP(A)\n"
         "END(A)\nMARKER(B, vert)\na = a + 1\nMARKER(M)\nMARKER(B, \xC9t\xE9)\nx$(X, c$[k + 7])\n"
         "MARKER(M)\n"});
    programmes.push_back({std::string(tables) +
                          "k = 1\nMARKER(G, 0, c$[k])\nMARKER(M)\nEND(A)\n"
                          "MARKER(B, vert)\nb = b + 1\nMARKER(M)\nMARKER(M)\nc = c + 1\n"});
    programmes.push_back({std::string(tables) +
                          "MARKER(N, 1)\nk = k + 1\nIF(C, k < 3)\nMARKER(G, 0, g$[k, 1])\n"
                          "ENDIF(A)\nEND(A)\nMARKER(B, bleu)\nq = q + k\nMARKER(B, vert)\nMARKER(O, 1)\n"});
    // Elements that only the byte path reads: of a table of numbers, with
    // one index too many or too few.
    for (const char* r : {"F, 0, t[k]", "F, 0, c$[k, 1]", "G, 1, g$[k]"})
        programmes.push_back({std::string(tables) +
                              "TABLE(A, t, 2)\nt[1] = 5\nLOOP(A, 3)\nk = k + 1\nMARKER(" + r +
                              ")\nENDLOOP(A)\nEND(A)\nMARKER(B, 5)\na = a + 1\nMARKER(M)\n"});
    const int cherchees = essais::deuxcheminsgenres(programmes, rechercheDeTexte);
    // (Of the searches run last, the J whose condition fails and the K
    // that finds nothing below leave the run where it goes on: no form.)
    EXPECT_GE(cherchees, 3 * (18 * 2 * 3 + 4 - 4));
}

// The same of a local, in a block called from its script and from another
// block (another base for its locals), and in the called script the
// markers found from its start.
TEST_F(DifferentielMarqueurs, EgalitesDeLocales)
{
    const std::vector<std::vector<std::string>> programmes = {
        {"LOOP(A, 6)\nk = k + 1\nCALL(A, 20, 1, k)\nCALL(A, 20, 2, k + 1)\nENDLOOP(A)\n",
         "SUBROUTINE(1)\nCALL(B, 2, V1 * 2)\nENDSUB(A)\nSUBROUTINE(2)\nMARKER(D, 0, MOD(V1, 3))\n"
         "q = q + V1\nMARKER(M)\nENDSUB(A)\nMARKER(A, 0)\na = a + 1\nMARKER(M)\nMARKER(A, 1)\n"
         "b = b + 1\nMARKER(M)\nMARKER(A, 2)\nc = c + 1\nMARKER(M)\n"},
        {"LOOP(A, 6)\nk = k + 1\nCALL(A, 20, 1, k, -k)\nENDLOOP(A)\n",
         "SUBROUTINE(1)\nMARKER(E, 0, MOD(V2, 4))\nr = r + V1\nMARKER(E, 0, V1 - 3)\nENDSUB(A)\n"
         "MARKER(A, -1)\na = a + 1\nMARKER(M)\nMARKER(A, 0)\nb = b + 1\nMARKER(M)\nMARKER(A, 2)\n"
         "c = c + 1\nMARKER(M)\n"},
    };
    const int cherchees = essais::deuxcheminsgenres(programmes, recherchedecodee);
    EXPECT_GE(cherchees, 3 * 3);
}

// The return and the bookmark per script: a called script's searches and
// returns beside its caller's, a search in a block, M without a search,
// the bookmarks of N and O around searches, a run after another (what the
// first left stays), a search whose walk ends the script.
TEST_F(DifferentielMarqueurs, RetoursEtSignetsParScript)
{
    const std::vector<std::vector<std::string>> programmes = {
        {"LOOP(A, 3)\nMARKER(E, 0, 5)\nCALL(A, 20, 1)\nMARKER(M)\nENDLOOP(A)\nEND(A)\nMARKER(A, 5)\n"
         "x = x + 1\nMARKER(M)\n",
         "SUBROUTINE(1)\nMARKER(E, 0, 2)\nEND(A)\nMARKER(A, 2)\ny = y + 1\nMARKER(M)\nz = z + 1\n"
         "ENDSUB(A)\n"},
        {"MARKER(M)\nMARKER(N, 1)\nk = k + 1\nIF(C, k < 4)\nMARKER(D, 0, k)\nENDIF(A)\nEND(A)\n"
         "MARKER(A, 1)\nMARKER(A, 2)\nMARKER(A, 3)\na = a + k\nMARKER(O, 1)\n"},
        {"k = k + 1\nMARKER(N, 1)\nMARKER(E, 0, 4)\nMARKER(O, 2)\nMARKER(O, 1)\nMARKER(A, 4)\n"
         "IF(C, k < 3)\nMARKER(M)\nENDIF(A)\n"},
        // Found nowhere: E and I keep their return, the others drop it.
        {"MARKER(E, 0, 6)\na = 1\nMARKER(M)\nMARKER(D, 0, 6)\nb = 1\nMARKER(M)\nMARKER(I, 0, 6, 1, 1)\n"
         "MARKER(M)\nMARKER(H, 0, 6, 1, 1)\nMARKER(M)\nc = 1\n"},
        {"MARKER(E, 0, 3)\n"},
        // L over its section (none after it: on after it), its return
        // dropped; N and O of every number.
        {"k = k + 1\nMARKER(E, 0, 1)\nx = x + 1\nMARKER(A, 1)\nMARKER(L)\na = a + 1\nMARKER(C)\nMARKER(M)\nb "
         "= b + 1\nMARKER(L)\n"
         "c = c + 1\nIF(C, k < 3)\nMARKER(N, 1)\nENDIF(A)\nMARKER(O, 1)\n"},
        {"k = k + 1\nMARKER(N, 0.7)\nMARKER(O, 1)\nMARKER(N, k > 2)\nMARKER(O, 2.9)\nMARKER(O, -1)\n"
         "MARKER(N, 1)\nIF(C, k < 4)\nMARKER(O, MOD(k, 3))\nENDIF(A)\nMARKER(N, 5)\nMARKER(O, 2)\n"
         "MARKER(O, 1)\nMARKER(N, V3)\nMARKER(O, w)\n"},
        {"LOOP(A, 2)\nCALL(A, 20, 1)\nENDLOOP(A)\n",
         "SUBROUTINE(1)\nV3 = V3 + 1\nMARKER(E, 0, V3)\nENDSUB(A)\nMARKER(A, 1)\nr = r + 1\nENDSUB(A)\n"
         "MARKER(A, 2)\nq = q + 1\n"},
    };
    std::vector<std::vector<std::string>> tous = programmes;
    // More literal markers than a walk worked out once keeps, and the forms
    // dropped in the middle of the run (MEM(5)) between two searches.
    std::string seize = "k = k + 1\nIF(C, k < 4)\nMARKER(D, 0, 17 - k)\nENDIF(A)\nEND(A)\n";
    for (int n = 1; n <= 16; ++n)
        seize += "MARKER(A, " + std::to_string(n) + ")\nq = q + " + std::to_string(n) + "\n";
    tous.push_back({seize + "MARKER(M)\n"});
    tous.push_back({"LOOP(G, 1)\nx = MEM(k)\nMARKER(D, 0, MOD(k, 2))\nENDLOOP(F, 7, 1, k)\nEND(A)\n"
                    "MARKER(A, 0)\na = a + k\nMARKER(M)\nMARKER(A, 1)\nb = b + k\nMARKER(M)\n"});
    const int cherchees = essais::deuxcheminsgenres(tous, recherchedecodee);
    EXPECT_GE(cherchees, 3 * 40);
}

// LOOP B of literal, fractional, negative, worked-out and variable counts
// (a variable whose kind changes), outside any loop, in a called script
// inside its caller's loop (left alone), in loops of every end.
TEST_F(DifferentielMarqueurs, CompteDeLaBoucle)
{
    const std::vector<std::vector<std::string>> programmes = {
        {"LOOP(A, 10)\na = a + 1\nIF(C, a < 7)\nLOOP(B, 5)\nENDIF(A)\nENDLOOP(A)\n"},
        {"LOOP(A, 3)\na = a + 1\nLOOP(B, 2.5)\nENDLOOP(A)\nLOOP(A, 3)\nb = b + 1\nLOOP(B, -2)\n"
         "ENDLOOP(A)\nLOOP(A, 2)\nc = c + 1\nLOOP(B, -0.5)\nENDLOOP(A)\n"},
        {"w = 4\nLOOP(A, 9)\nk = k + 1\nq = MEM(k) + q\nLOOP(B, w)\nENDLOOP(A)\n"},
        {"LOOP(B, 3)\nx = 1\nLOOP(D)\nj = j + 1\nLOOP(B, 9 - j)\nENDLOOP(D, j < 5)\n"},
        {"LOOP(G, 1)\nLOOP(B, MOD(i, 3))\nENDLOOP(F, 20, 1, i)\nLOOP(A, 4)\nV3 = V3 + 1\nLOOP(B, V3)\n"
         "ENDLOOP(C)\n"},
        {"LOOP(A, 3)\nt = t + 1\nCALL(A, 20, 1)\nENDLOOP(A)\n",
         "SUBROUTINE(1)\nLOOP(B, 7)\nLOOP(A, 2)\nu = u + 1\nLOOP(B, 0)\nENDLOOP(A)\nENDSUB(A)\n"},
        {"LOOP(A, 5)\nk = k + 1\nLOOP(B, k / 0)\nENDLOOP(A)\n"},
        {"LOOP(A, 3)\nLOOP(B, 1E300)\nk = k + 1\nIF(C, k > 5)\nEXITLOOP(A)\nENDIF(A)\nENDLOOP(A)\n"},
    };
    const int decodes = essais::deuxcheminsgenres(programmes, recomptedecode);
    EXPECT_GE(decodes, 3 * 12);
}

// MEM(6) puts another handler in MARKER's place in the middle of the run:
// the statements after it are that handler's on both paths.
double memautremarqueur(double x)
{
    if (x == 6)
        Vexo::installerhandler(Vexo::Instr::MARKER, essais::autrehandler);
    return x;
}

TEST_F(DifferentielMarqueurs, AutreHandler)
{
    Vexo::installerfonction(Vexo::Instr::MEM, memautremarqueur);
    const std::string source = "LOOP(G, 1)\nx = MEM(k)\nMARKER(E, 0, 1)\nn = n + 1\nMARKER(A, 1)\n"
                               "MARKER(N, 1)\nMARKER(D, 0, 2)\nm = m + 1\nMARKER(A, 2)\nq = q + k\n"
                               "MARKER(L)\nr = r + 1\nMARKER(C)\nENDLOOP(F, 8, 1, k)\n";
    int cherchees = 0;
    const std::string d = essais::deuxchemins([&] {
        Vexo::installerhandler(Vexo::Instr::MARKER, Vexo::execmarker);
        ASSERT_EQ(essais::compiler({source}), 0);
        lancer();
        if (const Vexo::Forme* f = Vexo::formede(Vexo::adressescript(10)))
            cherchees +=
                static_cast<int>(std::count_if(f->enonces.begin(), f->enonces.end(), recherchedecodee));
    });
    Vexo::installerhandler(Vexo::Instr::MARKER, Vexo::execmarker);
    EXPECT_EQ(d, "");
    EXPECT_GE(cherchees, 4);
    // The handler put in place between two runs of a loop whose search the
    // passes made.
    const std::string passes =
        "LOOP(A, 3)\nj = j + 3\nx = MEM(j)\ni = 0\nLOOP(G, 1)\nMARKER(D, 0, MOD(i, 2))\n"
        "ENDLOOP(F, 40, 1, i)\nENDLOOP(A)\nEND(A)\nMARKER(A, 0)\na = a + 1\nMARKER(M)\n"
        "MARKER(A, 1)\nb = b + 1\nMARKER(M)\n";
    const std::string p = essais::deuxchemins([&] {
        Vexo::installerhandler(Vexo::Instr::MARKER, Vexo::execmarker);
        ASSERT_EQ(essais::compiler({passes}), 0);
        lancer();
    });
    Vexo::installerhandler(Vexo::Instr::MARKER, Vexo::execmarker);
    EXPECT_EQ(p, "");
}

TEST_F(DifferentielMarqueurs, SurveillanceSurLesRecherches)
{
    surveillerpartout(
        {
            {"a = 0\ni = 1\nLOOP(G, 1)\nMARKER(E, 0, MOD(i, 2))\na = a + 100\nMARKER(A, 1)\na = a + 1\n"
             "MARKER(C)\nENDLOOP(F, 1000000, 1, i)\n"},
            {"a = 0\ni = 1\nLOOP(G, 1)\nMARKER(D, 0, MOD(i, 3))\nMARKER(A, 0)\na = a + 1\nMARKER(A, 1)\n"
             "a = a + 2\nMARKER(A, 2)\na = a + 3\nENDLOOP(F, 1000000, 1, i)\n"},
            {"a = 0\nb = 3\ni = 1\nLOOP(G, 1)\nMARKER(E, 5, MOD(i, 50))\na = a + 100\nMARKER(A, b)\n"
             "a = a + 1\nMARKER(A, b * 5)\na = a + 2\nMARKER(A, 40)\na = a + 3\nMARKER(C)\n"
             "ENDLOOP(F, 1000000, 1, i)\n"},
            {"a = 0\nLOOP(A, 10)\na = a + 1\nIF(C, a < 1000000)\nLOOP(B, 5)\nENDIF(A)\nENDLOOP(A)\n"},
            {"a = 0\ni = 1\nt$(X, Deux)\nLOOP(G, 1)\nMARKER(G, MOD(i, 2), t$)\nMARKER(B, un)\na = a + 1\n"
             "MARKER(B, deux)\na = a + 2\nMARKER(L)\nMARKER(C)\nENDLOOP(F, 1000000, 1, i)\n"},
            {"a = 0\ni = 1\nTABLE(A, c$, 2)\nc$[0](X, un)\nc$[1](X, DEUX)\nc$[2](X, trois)\nLOOP(G, 1)\n"
             "k = MOD(i, 3)\nMARKER(F, 0, c$[k])\nENDLOOP(F, 1000000, 1, i)\nEND(A)\nMARKER(B, un)\na = a + "
             "1\n"
             "MARKER(M)\nMARKER(B, deux)\na = a + 2\nMARKER(M)\n"},
            {"a = 0\ni = 1\nTABLE(A, g$, 2, 1)\ng$[0, 1](X, un)\ng$[1, 1](X, DEUX)\nLOOP(G, 1)\n"
             "k = MOD(i, 3)\nMARKER(G, 0, g$[k, 1])\nMARKER(B, un)\na = a + 1\nMARKER(B, deux)\na = a + 2\n"
             "MARKER(L)\nMARKER(C)\nENDLOOP(F, 1000000, 1, i)\n"},
        },
        7);
}

// Whether the loops of the programs' forms are still run by the passes once
// the program ran on the decoded road (an ENDLOOP the passes gave back to
// the run loop is one of literal numbers again).
bool loopsparlespasses(const std::vector<std::string>& scripts)
{
    Vexo::activerdecodage(true);
    EXPECT_EQ(essais::compiler(scripts), 0);
    essais::EssaiSurveilleMem<2>::lancer();
    int passes = 0;
    for (std::size_t s = 0; s < scripts.size(); ++s)
        if (const Vexo::Forme* f = Vexo::formede(Vexo::adressescript(static_cast<int>(10 * (s + 1)))))
            passes += static_cast<int>(
                std::count_if(f->enonces.begin(), f->enonces.end(),
                              [](const Vexo::Enonce& e) { return e.sorte == Vexo::Sorte::endloopFcorps; }));
    return passes > 0;
}

// Loops of MARKER D and E whose sections the passes run as steps of the
// pass (the search, the section found, its M back): sections before
// the loop inside MARKER L .. C, after it, found and not (E's return then
// kept), numbers searched by MOD (plus a literal), a variable, a local, a
// literal and minus a variable, the index's markers beyond four, sections of
// none, one, two and three-term assignments of locals, of a division by 0,
// in a called script, two and three searches a pass (one of them not
// found, two 8 statements apart, sections writing what the next search
// reads), ten loops of one search each, F and G of literal texts found and
// not, I whose condition holds and not, found and not (its return then
// kept), I and H whose condition is a number, not a comparison; then the
// loops the passes give back to the run loop: a search that finds none and goes on after a MARKER C out of
// the loop, a section holding a statement they do not run, closed by L or by C, a marker of a variable,
// another code, nine searches in a pass, G of a text variable, an M or an assignment beside the search, a
// section reading w (which MEM(3) makes another kind: the run loop's error), the bookmark set in a section.
TEST_F(DifferentielMarqueurs, RecherchesParLesPasses)
{
    const std::string sections = "MARKER(A, 0)\na = a + 1\nMARKER(M)\nMARKER(A, 1)\nb = b + 1\nMARKER(M)\n"
                                 "MARKER(A, 2)\nc = c + 1\nMARKER(M)\n";
    struct Cas {
        const char* nom;
        std::vector<std::string> scripts;
        bool passes; // the loop still run by the passes at its end
    };
    const Cas cas[] = {
        {"D, sections avant",
         {"MARKER(L)\n" + sections +
          "MARKER(C)\nLOOP(G, 1)\nMARKER(D, 0, MOD(i, 3))\nENDLOOP(F, 300, 1, i)\n"},
         true},
        {"E, sections apres",
         {"LOOP(G, 1)\nMARKER(E, 0, MOD(i, 3))\nENDLOOP(F, 300, 1, i)\nEND(A)\n" + sections},
         true},
        {"D, introuvables, sans C",
         {"LOOP(G, 1)\nMARKER(D, 0, MOD(i, 5))\nENDLOOP(F, 300, 1, i)\nEND(A)\n" + sections},
         true},
        {"E, introuvables : M revient apres E",
         {"LOOP(G, 1)\nMARKER(E, 0, MOD(i, 5) - 1)\nENDLOOP(F, 300, 1, i)\nEND(A)\n" + sections},
         true},
        {"MOD plus un litteral",
         {"LOOP(G, 1)\nMARKER(D, 0, MOD(i, 3) + 1)\nENDLOOP(F, 300, 1, i)\nEND(A)\n" + sections},
         true},
        {"variable, locale, litteral, moins",
         {"k = 2\nV2 = 1\nLOOP(G, 1)\nMARKER(D, 0, k)\nENDLOOP(F, 50, 1, i)\nLOOP(G, 1)\nMARKER(E, 0, V2)\n"
          "ENDLOOP(F, 50, 1, j)\nLOOP(G, 1)\nMARKER(D, 0, 0)\nENDLOOP(F, 50, 1, l)\nk = -1\nLOOP(G, 1)\n"
          "MARKER(D, 0, -k)\nENDLOOP(F, 50, 1, m)\nEND(A)\n" +
          sections},
         true},
        {"plus de quatre reperes",
         {"LOOP(G, 1)\nMARKER(D, 0, MOD(i, 8) - 1)\nENDLOOP(F, 300, 1, i)\nEND(A)\n" + sections +
          "MARKER(A, 3)\nd = d + 1\nMARKER(M)\nMARKER(A, 4)\ne = e + 1\nMARKER(M)\nMARKER(A, "
          "5)\nMARKER(M)\n"},
         true},
        {"sections de locales, vides, de deux et trois termes, division par 0",
         {"V4 = 0\nLOOP(G, 1)\nMARKER(E, 0, MOD(i, 4))\nENDLOOP(F, 300, 1, i)\nEND(A)\nMARKER(A, 0)\n"
          "V1 = V1 + i\nMARKER(M)\nMARKER(A, 1)\nMARKER(M)\nMARKER(A, 2)\nV3 = i * 2 - V1\nb = b + V3\n"
          "MARKER(M)\nMARKER(A, 3)\nc = c + 1 / V4\nMARKER(M)\n"},
         true},
        {"sections de deux termes de chaque operateur, une vide en dernier",
         {"c = 1\nd = 2\nLOOP(G, 1)\nMARKER(D, 0, MOD(i, 5))\nENDLOOP(F, 301, 1, i)\nEND(A)\nMARKER(A, 0)\n"
          "a = a - 1\nMARKER(M)\nMARKER(A, 1)\nMARKER(M)\nMARKER(A, 2)\nb = i * 2\nMARKER(M)\nMARKER(A, 3)\n"
          "c = c / 2\nMARKER(M)\nMARKER(A, 4)\nd = 7 - d\nMARKER(M)\n"},
         true},
        {"script appele",
         {"CALL(A, 20, 1)\n", "SUBROUTINE(1)\nLOOP(G, 1)\nMARKER(D, 0, MOD(j, 3))\nENDLOOP(F, 200, 1, j)\n"
                              "ENDSUB(A)\n" +
                                  sections},
         true},
        {"introuvable, puis apres le C",
         {"LOOP(G, 1)\nMARKER(D, 0, MOD(i, 4))\nENDLOOP(F, 300, 1, i)\nEND(A)\n" + sections +
          "MARKER(C)\nq = q + 1\n"},
         false},
        {"section d'une operation de texte",
         {"LOOP(G, 1)\nMARKER(D, 0, MOD(i, 3))\nENDLOOP(F, 300, 1, i)\nEND(A)\n" + sections +
          "MARKER(A, 3)\nt$(X, un)\nMARKER(M)\n"},
         false},
        {"section fermee par L",
         {"i = 1\nLOOP(G, 1)\nMARKER(D, 0, MOD(i, 2))\nENDLOOP(F, 300, 1, i)\nEND(A)\nMARKER(A, 0)\na = a + "
          "1\n"
          "MARKER(L)\nMARKER(A, 1)\nb = b + 1\nMARKER(M)\nMARKER(C)\n"},
         false},
        {"section fermee par C",
         {"LOOP(G, 1)\nMARKER(D, 0, MOD(i, 2))\nENDLOOP(F, 300, 1, i)\nEND(A)\nMARKER(A, 0)\na = a + 1\n"
          "MARKER(M)\nMARKER(A, 1)\nb = b + 1\nMARKER(C)\n"},
         false},
        {"repere d'une variable",
         {"k = 1\nLOOP(G, 1)\nMARKER(D, 0, MOD(i, 2))\nENDLOOP(F, 300, 1, i)\nEND(A)\nMARKER(A, 0)\n"
          "a = a + 1\nMARKER(M)\nMARKER(A, k)\nb = b + 1\nMARKER(M)\n"},
         false},
        {"autre code",
         {"LOOP(G, 1)\nMARKER(D, 1, MOD(i, 3))\nENDLOOP(F, 300, 1, i)\nEND(A)\n" + sections},
         false},
        {"deux recherches",
         {"LOOP(G, 1)\nMARKER(D, 0, MOD(i, 3))\nMARKER(E, 0, MOD(i, 2))\nENDLOOP(F, 300, 1, i)\nEND(A)\n" +
          sections},
         true},
        {"deux recherches, E introuvable puis D, la meme section",
         {"LOOP(G, 1)\nMARKER(E, 0, MOD(i, 4) - 1)\nMARKER(D, 0, MOD(i, 4) - 1)\nENDLOOP(F, 300, 1, i)\n"
          "END(A)\n" +
          sections},
         true},
        {"trois recherches, une variable lue d'une section a l'autre",
         {"k = 1\nLOOP(G, 1)\nMARKER(D, 0, MOD(i, 3))\nMARKER(E, 0, k)\nMARKER(D, 0, MOD(i, 2) + 1)\n"
          "ENDLOOP(F, 300, 1, i)\nEND(A)\nMARKER(A, 0)\nk = 2\na = a + k\nMARKER(M)\nMARKER(A, 1)\n"
          "k = 0\nb = b + a\nMARKER(M)\nMARKER(A, 2)\nc = c + 1\nk = 1\nMARKER(M)\n"},
         true},
        // (searches 8 statements apart, whose kept plans the same place of
        // the table would hold)
        {"G et F, sections apres, trouvees ou non",
         {"LOOP(G, 1)\nMARKER(G, 0, Deux)\nMARKER(F, 0, trois)\nMARKER(E, 0, MOD(i, 3))\nMARKER(F, 2, x)\n"
          "ENDLOOP(F, 300, 1, i)\nEND(A)\n" +
          sections + "MARKER(B, deux)\nd = d + 1\nMARKER(M)\n"},
         true},
        {"G d'un texte variable",
         {"t$(X, deux)\nLOOP(G, 1)\nMARKER(G, 0, t$)\nENDLOOP(F, 300, 1, i)\nEND(A)\n" + sections +
          "MARKER(B, deux)\nd = d + 1\nMARKER(M)\n"},
         false},
        {"I, sections apres, condition tenue ou non",
         {"LOOP(G, 1)\nMARKER(I, 0, MOD(i, 3), 1, MOD(i, 4) <> 2)\nENDLOOP(F, 300, 1, i)\nEND(A)\n" +
          sections},
         true},
        {"I introuvable : M revient apres I",
         {"LOOP(G, 1)\nMARKER(I, 0, MOD(i, 5), 1, MOD(i, 2) = 0)\nENDLOOP(F, 300, 1, i)\nEND(A)\n" +
          sections},
         true},
        {"I et H d'une condition qui n'est pas une comparaison",
         {"LOOP(G, 1)\nMARKER(I, 0, MOD(i, 3), 1, MOD(i, 2))\nENDLOOP(F, 300, 1, i)\nLOOP(G, 1)\n"
          "MARKER(H, 0, MOD(j, 3), 1, MOD(j, 2))\nENDLOOP(F, 300, 1, j)\nEND(A)\n" +
          sections},
         true},
        {"deux recherches a huit enonces l'une de l'autre",
         {"LOOP(G, 1)\nMARKER(D, 0, MOD(i, 3))\n! 1\n! 2\n! 3\n! 4\n! 5\n! 6\n! 7\n"
          "MARKER(E, 0, MOD(i, 2) + 1)\nENDLOOP(F, 300, 1, i)\nEND(A)\n" +
          sections},
         true},
        {"neuf recherches, plus que la table n'en garde",
         {"LOOP(G, 1)\nMARKER(D, 0, MOD(i, 3))\nMARKER(E, 0, MOD(i, 2))\nMARKER(D, 0, MOD(i, 4))\n"
          "MARKER(E, 0, MOD(i, 5))\nMARKER(D, 0, MOD(i, 6))\nMARKER(E, 0, MOD(i, 7))\n"
          "MARKER(D, 0, MOD(i, 3) + 1)\nMARKER(E, 0, MOD(i, 2) + 1)\nMARKER(D, 0, MOD(i, 4) + 1)\n"
          "ENDLOOP(F, 300, 1, i)\nEND(A)\n" +
          sections},
         false},
        {"dix boucles d'une recherche",
         {[&] {
             std::string t;
             for (const char* v : {"pa", "pb", "pc", "pd", "pe", "pf", "pg", "ph", "pi", "pj"})
                 t += "LOOP(G, 1)\nMARKER(D, 0, MOD(" + std::string(v) + ", 3))\nENDLOOP(F, 40, 1, " + v +
                      ")\n";
             return t + "END(A)\n" + sections;
         }()},
         true},
        {"un M dans la boucle",
         {"LOOP(G, 1)\nMARKER(D, 0, MOD(i, 3))\nMARKER(M)\nENDLOOP(F, 300, 1, i)\nEND(A)\n" + sections},
         false},
        {"une affectation dans la boucle",
         {"LOOP(G, 1)\nMARKER(D, 0, MOD(i, 3))\nn = n + 1\nENDLOOP(F, 300, 1, i)\nEND(A)\n" + sections},
         false},
        {"section lisant w (une erreur)",
         {"w = 1\nLOOP(G, 1)\nMARKER(D, 0, MOD(i, 3))\nx = MEM(i)\nENDLOOP(F, 300, 1, i)\nEND(A)\n"
          "MARKER(A, 0)\na = a + w\nMARKER(M)\nMARKER(A, 1)\nMARKER(M)\nMARKER(A, 2)\nMARKER(M)\n"},
         false},
        {"section lisant w d'un autre genre (une erreur)",
         {"x = MEM(3)\nLOOP(G, 1)\nMARKER(D, 0, MOD(i, 3))\nENDLOOP(F, 300, 1, i)\nEND(A)\nMARKER(A, 0)\n"
          "q = q + 1\nMARKER(M)\nMARKER(A, 1)\nr = r + 1\nMARKER(M)\nMARKER(A, 2)\na = a + w\nMARKER(M)\n"},
         true},
        {"section ecrivant w d'un autre genre",
         {"x = MEM(3)\nLOOP(G, 1)\nMARKER(D, 0, MOD(i, 3))\nENDLOOP(F, 300, 1, i)\nEND(A)\nMARKER(A, 0)\n"
          "q = q + 1\nMARKER(M)\nMARKER(A, 1)\nr = r + 1\nMARKER(M)\nMARKER(A, 2)\nw = 4\nMARKER(M)\n"},
         true},
        {"signet dans une section",
         {"LOOP(G, 1)\nMARKER(D, 0, MOD(i, 2))\nENDLOOP(F, 300, 1, i)\nMARKER(O, 1)\nEND(A)\nMARKER(A, 0)\n"
          "a = a + 1\nMARKER(M)\nMARKER(A, 1)\nMARKER(N, 1)\nb = b + 1\nMARKER(M)\n"},
         false},
    };
    for (const Cas& c : cas) {
        essais::deuxcheminsgenres({c.scripts}, recherchedecodee);
        EXPECT_EQ(loopsparlespasses(c.scripts), c.passes) << c.nom;
    }
}

// The same loops under the watch, falling on each statement in turn: the
// statements the passes count for a search, its section and its M.
TEST_F(DifferentielMarqueurs, SurveillanceDesRecherchesParLesPasses)
{
    const std::string sections = "MARKER(A, 0)\na = a + 1\nMARKER(M)\nMARKER(A, 1)\nb = b + V1\nc = c + 1\n"
                                 "MARKER(M)\nMARKER(A, 2)\nMARKER(M)\n";
    surveillerpartout(
        {
            {"MARKER(L)\n" + sections +
             "MARKER(C)\ni = 1\nLOOP(G, 1)\nMARKER(D, 0, MOD(i, 3))\n"
             "ENDLOOP(F, 300000, 1, i)\n"},
            {"i = 1\nLOOP(G, 1)\nMARKER(E, 0, MOD(i, 5))\nENDLOOP(F, 300000, 1, i)\nEND(A)\n" + sections},
            {"i = 1\nLOOP(G, 1)\nMARKER(D, 0, MOD(i, 4) - 1)\n! rien\nENDLOOP(F, 300000, 1, i)\nEND(A)\n" +
             sections},
            {"i = 1\nLOOP(G, 1)\nMARKER(E, 0, MOD(i, 4) - 1)\nMARKER(D, 0, MOD(i, 3))\n"
             "MARKER(E, 0, MOD(i, 2) + 1)\nENDLOOP(F, 300000, 1, i)\nEND(A)\n" +
             sections},
            {"i = 1\nLOOP(G, 1)\nMARKER(D, 0, MOD(i, 3))\nMARKER(E, 0, MOD(i, 2))\nMARKER(D, 0, MOD(i, 4))\n"
             "MARKER(E, 0, MOD(i, 5))\nMARKER(D, 0, MOD(i, 6))\nMARKER(E, 0, MOD(i, 7))\n"
             "MARKER(D, 0, MOD(i, 3) + 1)\nMARKER(E, 0, MOD(i, 2) + 1)\nMARKER(D, 0, MOD(i, 4) + 1)\n"
             "ENDLOOP(F, 300000, 1, i)\nEND(A)\n" +
             sections},
        },
        7);
}

// A loop whose body holds its searches and their marked sections: the
// searches before a MARKER L, the sections after it up to its MARKER C,
// just before the loop's ENDLOOP. The searches as `recherches` (each line
// a statement), the sections as `sections`.
std::string sectionsdelaboucle(const std::string& recherches, const std::string& sections)
{
    return "i = 1\nLOOP(G, 1)\n" + recherches + "MARKER(L)\n" + sections + "ENDLOOP(F, 300, 1, i)\n";
}
const char* const sectionsnumerotees =
    "MARKER(A, 0)\na = a + 1\nMARKER(M)\nMARKER(A, 1)\nb = b + 1\nMARKER(M)\n"
    "MARKER(A, 2)\nc = c + 1\nMARKER(M)\nMARKER(A, 3)\nd = d + 1\nMARKER(M)\n"
    "MARKER(A, 4)\ne = e + 1\nMARKER(M)\nMARKER(B, deux)\nf = f + 1\n"
    "MARKER(M)\nMARKER(A, 9)\ng = g + 1\nMARKER(M)\nMARKER(C)\n";
const char* const quatrerecherches =
    "MARKER(E, 0, MOD(i, 3))\nMARKER(D, 0, MOD(i, 2) + 3)\nMARKER(G, 0, deux)\n"
    "MARKER(I, 0, 9, 1, MOD(i, 5) = 0)\n";

// Searches of every letter into sections of their own loop, closed by M,
// by L and by C: found and not (E's and I's return kept, the others'
// dropped, an M just after a search that finds none or one statement after
// it), conditions of every comparison, codes other than
// equality, a code worked out, conditions that hold and not, a marker of
// an expression among the sections, a search inside a section (its M back
// into the section, the section's own M then without a return), a section
// closed by C (its return left at the end), L with no C after it (the
// sections then run one after the other, every M without a return).
TEST_F(DifferentielMarqueurs, SectionsDeLaBoucle)
{
    const std::string sections = sectionsnumerotees;
    auto remplacer = [](std::string t, const std::string& de, const std::string& par) {
        const std::size_t k = t.find(de);
        EXPECT_NE(k, std::string::npos) << de;
        return k == std::string::npos ? t : t.replace(k, de.size(), par);
    };
    const std::vector<std::pair<std::string, std::string>> cas = {
        {quatrerecherches, sections},
        {"MARKER(E, 0, MOD(i, 7))\nMARKER(M)\nMARKER(D, 0, MOD(i, 7) + 3)\nMARKER(M)\n", sections},
        {"MARKER(E, 3, MOD(i, 3))\nMARKER(D, 5, MOD(i, 4) + 2)\nMARKER(E, 2, MOD(i, 5))\n", sections},
        {"MARKER(G, MOD(i, 3), deux)\nMARKER(G, 1, DEUX)\nMARKER(G, 2, x)\nMARKER(F, 0, Deux)\n", sections},
        {"MARKER(I, 0, MOD(i, 2), 0, MOD(i, 3) = 0, i > 7)\nMARKER(I, 5, 9, 1, MOD(i, 5) = 0)\n"
         "MARKER(H, 0, 4, 1, MOD(i, 2))\nMARKER(K, 0, deux, 1, MOD(i, 4) > 1)\n",
         sections},
        {"MARKER(I, 0, MOD(i, 7) + 4, 1, i > 2)\nh = h + 1\nMARKER(M)\nMARKER(E, 0, MOD(i, 7) + 4)\nh = h + "
         "10\n"
         "MARKER(M)\nMARKER(D, 0, MOD(i, 7) + 4)\nh = h + 100\nMARKER(M)\n",
         remplacer(sections, "MARKER(C)\n", "")},
        {"MARKER(I, 0, 9, 1, MOD(i, 4) > 2)\nMARKER(I, 0, 3, 1, MOD(i, 4) >= 2)\nMARKER(I, 0, 4, 1, MOD(i, "
         "4) < 1)\n"
         "MARKER(I, 0, 0, 1, MOD(i, 4) <= 1)\nMARKER(I, 0, 1, 1, MOD(i, 4) <> 3)\nMARKER(H, 0, 2, 1, i = "
         "5)\n",
         sections},
        {quatrerecherches, remplacer(sections, "MARKER(A, 9)", "MARKER(A, MOD(i, 1) + 9)")},
        {quatrerecherches, remplacer(sections, "c = c + 1\n", "c = c + 1\nMARKER(E, 0, 9)\n")},
        {quatrerecherches, remplacer(sections, "g = g + 1\nMARKER(M)\n", "g = g + 1\n")},
        {quatrerecherches, remplacer(sections, "MARKER(C)\n", "")},
        {"MARKER(E, 0, MOD(i, 3))\nMARKER(M)\nMARKER(I, 0, 4, 1, MOD(i, 2) = 0)\n",
         remplacer(sections, "a = a + 1\nMARKER(M)\n", "a = a + 1\nMARKER(L)\n")},
    };
    std::vector<std::vector<std::string>> programmes;
    for (const auto& [recherches, corps] : cas)
        programmes.push_back({sectionsdelaboucle(recherches, corps) +
                              "s = a * 2 + b * 2 + c * 2 + d * 2 + e * 2 + f * 2 + g + h\n"});
    // The same loop in a called script, from its locals.
    programmes.push_back({"CALL(A, 20, 1, 3)\n",
                          "SUBROUTINE(1)\n" +
                              sectionsdelaboucle("MARKER(E, 0, MOD(i, V1))\nMARKER(D, 0, V1)\n", sections) +
                              "ENDSUB(A)\n"});
    const int cherchees = essais::deuxcheminsgenres(programmes, recherchedecodee);
    EXPECT_GE(cherchees, 3 * 30);
}

// Such loops of MARKER D, E, F, G and I that the passes run, the search
// just before the L (whose jump then drops no return) finding its section
// inside the loop: one search, two and three, a section writing what a
// later search reads, in a called script from its locals, the four
// searches of the table above, F and G of each code, I of each comparison
// whose condition holds or not, an I alone; then those they give back to
// the run loop: an I of two conditions, a text found nowhere, a number
// found nowhere (the walk ends at the loop's C), an
// L after an assignment, an L after no search (a return kept from before
// the loop then to drop), a section of no M, a search inside a section, a
// code other than equality, an M beside the searches.
TEST_F(DifferentielMarqueurs, SectionsDeLaBouclePrisesParLesPasses)
{
    const std::string sections = sectionsnumerotees;
    const std::string somme = "s = a * 2 + b * 2 + c * 2 + d * 2 + e * 2 + f * 2 + g + h\n";
    struct Cas {
        const char* nom;
        std::vector<std::string> scripts;
        bool passes; // the loop still run by the passes at its end
    };
    const Cas cas[] = {
        {"E et D",
         {sectionsdelaboucle("MARKER(E, 0, MOD(i, 3))\nMARKER(D, 0, MOD(i, 2) + 3)\n", sections) + somme},
         true},
        {"D seule, cinq reperes", {sectionsdelaboucle("MARKER(D, 0, MOD(i, 5))\n", sections) + somme}, true},
        {"trois recherches, k ecrit par les sections",
         {"k = 4\n" +
          sectionsdelaboucle("MARKER(E, 0, MOD(i, 3))\nMARKER(D, 0, k)\nMARKER(E, 0, MOD(i, 2) + 1)\n",
                             "MARKER(A, 0)\na = a + k\nk = 3\nMARKER(M)\nMARKER(A, 1)\nb = b + 1\nMARKER(M)\n"
                             "MARKER(A, 2)\nc = c + k\nk = 4\nMARKER(M)\nMARKER(A, 3)\nd = d + 1\nk = 0\n"
                             "MARKER(M)\nMARKER(A, 4)\ne = e + 1\nk = 1\nMARKER(M)\nMARKER(C)\n") +
          somme},
         true},
        {"script appele",
         {"CALL(A, 20, 1, 3)\n",
          "SUBROUTINE(1)\n" + sectionsdelaboucle("MARKER(E, 0, MOD(i, 3))\nMARKER(D, 0, V1)\n", sections) +
              "ENDSUB(A)\n"},
         true},
        {"E, D et I",
         {sectionsdelaboucle("MARKER(E, 0, MOD(i, 3))\nMARKER(D, 0, MOD(i, 2) + 3)\n"
                             "MARKER(I, 0, 9, 1, MOD(i, 5) = 0)\n",
                             sections) +
          somme},
         true},
        {"I de chaque comparaison, tenues ou non",
         {"k = 2\n" +
          sectionsdelaboucle("MARKER(I, 0, 9, 1, MOD(i, 4) > 2)\nMARKER(I, 0, 3, 0, MOD(i, 4) >= 2)\n"
                             "MARKER(I, 0, 4, 1, MOD(i, 4) < 1)\nMARKER(I, 0, 0, 1, i <= 7)\n"
                             "MARKER(I, 0, 1, 1, k <> 2)\nMARKER(I, 0, MOD(i, 3), 1, MOD(i, 2) = 1)\n",
                             sections) +
          somme},
         true},
        {"les quatre recherches", {sectionsdelaboucle(quatrerecherches, sections) + somme}, true},
        {"G et F de chaque code",
         {sectionsdelaboucle("MARKER(G, 1, trois)\nMARKER(G, 2, x)\nMARKER(F, 0, DEUX)\nMARKER(G, 0, Deux)\n"
                             "MARKER(D, 0, MOD(i, 2))\n",
                             sections) +
          somme},
         true},
        {"G introuvable : apres le C",
         {sectionsdelaboucle("MARKER(E, 0, MOD(i, 3))\nMARKER(G, 0, trois)\n", sections) + somme},
         false},
        {"I seule avant le L",
         {sectionsdelaboucle("MARKER(I, 0, 2, 1, MOD(i, 3) = 1)\n", sections) + somme},
         true},
        {"I de deux conditions",
         {sectionsdelaboucle("MARKER(E, 0, MOD(i, 3))\nMARKER(I, 0, 2, 0, MOD(i, 3) = 0, i > 7)\n",
                             sections) +
          somme},
         false},
        {"un nombre introuvable", {sectionsdelaboucle("MARKER(E, 0, MOD(i, 7))\n", sections) + somme}, false},
        {"L apres une affectation",
         {sectionsdelaboucle("MARKER(E, 0, MOD(i, 3))\nh = h + 1\n", sections) + somme},
         false},
        {"section sans M",
         {sectionsdelaboucle("MARKER(E, 0, MOD(i, 3))\n", "MARKER(A, 0)\na = a + 1\nMARKER(A, 1)\nb = b + 1\n"
                                                          "MARKER(M)\nMARKER(A, 2)\nMARKER(M)\nMARKER(C)\n") +
          somme},
         false},
        {"recherche dans une section",
         {sectionsdelaboucle("MARKER(E, 0, MOD(i, 3))\n",
                             "MARKER(A, 0)\na = a + 1\nMARKER(E, 0, 2)\nMARKER(M)\nMARKER(A, 1)\nb = b + 1\n"
                             "MARKER(M)\nMARKER(A, 2)\nc = c + 1\nMARKER(M)\nMARKER(C)\n") +
          somme},
         false},
        // (the return that the search before the loop keeps, which the
        // L drops at its first pass)
        {"L sans recherche, un retour d'avant la boucle",
         {"MARKER(E, 0, 5)\nMARKER(A, 5)\nh = h + 1\n" + sectionsdelaboucle("! rien\n", sections) +
          "MARKER(M)\n" + somme},
         false},
        {"autre code", {sectionsdelaboucle("MARKER(E, 3, MOD(i, 3))\n", sections) + somme}, false},
        {"un M pres des recherches",
         {sectionsdelaboucle("MARKER(E, 0, MOD(i, 3))\nMARKER(M)\nMARKER(D, 0, 4)\n", sections) + somme},
         false},
    };
    int cherchees = 0;
    for (const Cas& c : cas) {
        cherchees += essais::deuxcheminsgenres({c.scripts}, recherchedecodee);
        EXPECT_EQ(loopsparlespasses(c.scripts), c.passes) << c.nom;
    }
    EXPECT_GE(cherchees, 10);
}

// Loops whose searches the passes make, E, D and I among them, into
// sections of one assignment of two terms: a named variable plus a literal
// into itself, into another variable and into a local, of a variable
// never written, of literals negative and not whole, beside the other
// shapes of two terms (minus a literal, a literal first, two variables),
// numbers searched MOD of numbers not whole (rounded first), a search
// found after one that found none and kept its return;
// I's condition holding one pass in five, in three or never; sections of
// I and of E reading and writing w, another kind (the run loop's error
// when written), I's condition reading it.
TEST_F(DifferentielMarqueurs, SectionsDUneVariablePlusUnLitteral)
{
    const std::string somme = "s = a * 2 + b * 2 + c * 2 + d * 2 + e * 2 + f * 2 + g + h\n";
    auto sections = [](const char* a, const char* b, const char* c) {
        return std::string("MARKER(A, 0)\n") + a + "\nMARKER(M)\nMARKER(A, 1)\n" + b +
               "\nMARKER(M)\nMARKER(A, 2)\n" + c +
               "\nMARKER(M)\nMARKER(A, 9)\ng = g + 2\nMARKER(M)\nMARKER(C)\n";
    };
    struct Cas {
        const char* nom;
        std::vector<std::string> scripts;
        bool passes; // the loop still run by the passes at its end
    };
    const Cas cas[] = {
        {"dans elle-meme, une autre, d'une jamais ecrite",
         {sectionsdelaboucle(
              "MARKER(E, 0, MOD(i, 2))\nMARKER(D, 0, MOD(i, 3))\nMARKER(I, 0, 9, 1, MOD(i, 5) = 0)\n",
              sections("a = a + 1", "b = c + 2.5", "d = q + 1")) +
          somme},
         true},
        {"litteraux negatifs et non entiers",
         {"a = 3\nb = -7\n" +
          sectionsdelaboucle("MARKER(E, 0, MOD(i, 2))\nMARKER(I, 0, 2, 1, MOD(i, 3) = 1)\n",
                             sections("a = a + -2", "b = b + 0.25", "c = c + 1E15")) +
          somme},
         true},
        {"les autres formes de deux termes",
         {"e = 5\n" +
          sectionsdelaboucle("MARKER(E, 0, MOD(i, 2))\nMARKER(I, 0, 2, 1, i > 0)\n",
                             sections("a = a - 1", "b = 1 + b", "c = c + e")) +
          somme},
         true},
        {"I tenue une fois sur trois ou jamais",
         {sectionsdelaboucle("MARKER(I, 0, MOD(i, 2), 1, MOD(i, 3) = 2)\nMARKER(I, 0, 9, 0, i > 1000)\n",
                             sections("a = a + 1", "b = b + 3", "c = c + 1")) +
          somme},
         true},
        {"MOD de nombres non entiers, arrondis",
         {"x = 3.5\ny = 2.5\n" +
          sectionsdelaboucle("MARKER(E, 0, MOD(x, 3))\nMARKER(D, 0, MOD(y, 3) + 0)\n",
                             sections("a = a + 1", "b = b + 1", "c = c + 1")) +
          somme},
         true},
        {"dans une locale",
         {"CALL(A, 20, 1, 3)\n",
          "SUBROUTINE(1)\n" +
              sectionsdelaboucle("MARKER(E, 0, MOD(i, 2))\nMARKER(I, 0, 9, 1, MOD(i, 3) = 0)\n",
                                 sections("V2 = a + 1", "V3 = V3 + 1", "V4 = V2 + 0.5")) +
              "a = V2 + V3 * 1000 + V4 * 1000000 + g\nENDSUB(A)\n"},
         true},
        {"sections lisant et ecrivant w d'un autre genre (une erreur)",
         {"x = MEM(3)\n" +
          sectionsdelaboucle("MARKER(E, 0, MOD(i, 2))\nMARKER(I, 0, 2, 1, MOD(i, 5) = 4)\n",
                             sections("a = a + 1", "b = w + 1", "w = w + 1")) +
          somme},
         true},
        {"E ecrivant w d'un autre genre (une erreur)",
         {"x = MEM(3)\n" +
          sectionsdelaboucle(
              "MARKER(E, 0, MOD(i, 4))\n",
              "MARKER(A, 0)\na = a + 1\nMARKER(M)\nMARKER(A, 1)\nb = b + 1\nMARKER(M)\n"
              "MARKER(A, 2)\nc = c + 1\nMARKER(M)\nMARKER(A, 3)\nw = w + 1\nMARKER(M)\nMARKER(C)\n") +
          somme},
         true},
        {"E introuvable, son retour garde, puis D trouvee",
         {"LOOP(G, 1)\nMARKER(E, 0, MOD(i, 4) - 1)\nMARKER(D, 0, MOD(i, 2))\nENDLOOP(F, 300, 1, i)\nEND(A)\n"
          "MARKER(A, 0)\na = a + 1\nMARKER(M)\nMARKER(A, 1)\nb = b + 2\nMARKER(M)\nMARKER(A, 2)\n"
          "c = c + 1\nMARKER(M)\n"},
         true},
        {"condition de I lisant w d'un autre genre (une erreur)",
         {"x = MEM(3)\n" +
          sectionsdelaboucle("MARKER(E, 0, MOD(i, 2))\nMARKER(I, 0, 9, 1, MOD(w, 5) = 0)\n",
                             sections("a = a + 1", "b = b + 1", "c = c + 1")) +
          somme},
         true},
    };
    int cherchees = 0;
    for (const Cas& c : cas) {
        cherchees += essais::deuxcheminsgenres({c.scripts}, recherchedecodee);
        EXPECT_EQ(loopsparlespasses(c.scripts), c.passes) << c.nom;
    }
    EXPECT_GE(cherchees, 10);
}

// Such loops under the watch, falling on each statement in turn: the
// sections of a variable plus a literal, an I whose condition holds one
// pass in three.
TEST_F(DifferentielMarqueurs, SurveillanceDesSectionsDUneVariablePlusUnLitteral)
{
    surveillerpartout(
        {
            {"i = 1\nLOOP(G, 1)\nMARKER(E, 0, MOD(i, 2))\nMARKER(I, 0, MOD(i, 3), 1, MOD(i, 3) = 2)\n"
             "MARKER(L)\nMARKER(A, 0)\na = a + 1\nMARKER(M)\nMARKER(A, 1)\nb = c + 2.5\nMARKER(M)\n"
             "MARKER(A, 2)\nd = q + -1\nMARKER(M)\nMARKER(C)\nENDLOOP(F, 300000, 1, i)\n"},
        },
        7);
}

// Programs run one after the other whose searches stand at the same
// statements: a text search, then a search of numbers where it stood (the
// statements of the second program often at the first one's addresses),
// each loop's stop leaving what its own search leaves.
TEST_F(DifferentielMarqueurs, RecherchesDeTextepuisDeNombresAuxMemesEnonces)
{
    const std::string sections = sectionsnumerotees;
    const std::string somme = "s = a * 2 + b * 2 + c * 2 + d * 2 + e * 2 + f * 2 + g + h\n";
    const std::string texte =
        sectionsdelaboucle("MARKER(G, 0, deux)\nMARKER(E, 0, MOD(i, 3))\n", sections) + somme;
    const std::string nombres =
        sectionsdelaboucle("MARKER(E, 0, MOD(i, 2) + 3)\nMARKER(G, 0, deux)\n", sections) + somme;
    for (int tour = 0; tour < 4; ++tour) {
        essais::deuxcheminsgenres({{texte}}, recherchedecodee);
        EXPECT_TRUE(loopsparlespasses({texte}));
        essais::deuxcheminsgenres({{nombres}}, recherchedecodee);
        EXPECT_TRUE(loopsparlespasses({nombres}));
    }
}

// The same loops under the watch, falling on each statement in turn.
TEST_F(DifferentielMarqueurs, SurveillanceDesSectionsDeLaBoucle)
{
    auto longue = [](const std::string& recherches, const std::string& sections) {
        std::string t = sectionsdelaboucle(recherches, sections);
        t.replace(t.find("ENDLOOP(F, 300,"), 15, "ENDLOOP(F, 300000,");
        return t;
    };
    const std::string sections = sectionsnumerotees;
    surveillerpartout(
        {
            {longue(quatrerecherches, sections)},
            {longue("MARKER(E, 0, MOD(i, 7))\nMARKER(M)\nMARKER(G, MOD(i, 3), deux)\n", sections)},
            {longue("MARKER(E, 0, MOD(i, 3))\nMARKER(D, 0, MOD(i, 2) + 3)\n", sections)},
            {longue("MARKER(G, 0, deux)\nMARKER(F, 2, x)\nMARKER(G, 1, trois)\n", sections)},
            // (each search leaving a text of its own)
            {longue("MARKER(G, 0, deux)\nMARKER(E, 0, MOD(i, 3))\nMARKER(F, 0, UN)\n",
                    sections.substr(0, sections.size() - 10) +
                        "MARKER(B, un)\nh = h + 1\nMARKER(M)\nMARKER(C)\n")},
            {longue(
                "MARKER(E, 0, MOD(i, 3))\nMARKER(I, 0, 9, 1, MOD(i, 5) = 0)\nMARKER(D, 0, MOD(i, 2) + 3)\n"
                "MARKER(I, 0, 4, 0, MOD(i, 3) <> 1)\n",
                sections)},
            {"k = 4\n" + longue("MARKER(D, 0, MOD(i, 5))\nMARKER(E, 0, k)\n",
                                "MARKER(A, 0)\na = a + k\nk = 3\nMARKER(M)\nMARKER(A, 1)\nMARKER(M)\n"
                                "MARKER(A, 2)\nc = c + k\nk = 4\nMARKER(M)\nMARKER(A, 3)\nd = d + 1\nk = 0\n"
                                "MARKER(M)\nMARKER(A, 4)\ne = e + 1\nk = 1\nMARKER(M)\nMARKER(C)\n")},
        },
        7);
}

// Loops of H, I, J and K whose numbers after the flag the passes read
// themselves, into sections of their own loop past a MARKER L and before
// the loop: H and I of MOD, J from the start and K further down, of
// literal texts by every code, H of MOD plus a literal; numbers of
// literals, variables, locals, minus a variable, MOD of numbers not whole
// that the sections change (rounded first, halves and quarters), of
// NaN, flags 0, 0.5, 1 and 1.5, all or any of two to four numbers, held on
// some passes and not on others; H of a comparison; in a called script,
// its locals among the numbers; a return kept from before the loop when
// the numbers do not hold; then those given back to the run loop: a walk
// that meets the C, a comparison among several numbers, five numbers, an
// element among them, another code of H, a text variable, a number whose
// variable MEM(3) made another kind (the run loop's error).
TEST_F(DifferentielMarqueurs, RecherchesSousConditionParLesPasses)
{
    const std::string sections = sectionsnumerotees;
    const std::string avant = "MARKER(L)\nMARKER(B, un)\nh = h + 1\nMARKER(M)\n" + sections;
    const std::string somme = "s = a * 2 + b * 3 + c * 5 + d * 7 + e * 11 + f * 13 + g * 17 + h\n";
    struct Cas {
        const char* nom;
        std::string programme;
        bool passes; // the loop still run by the passes at its end
    };
    const Cas cas[] = {
        {"H d'un MOD", sectionsdelaboucle("MARKER(H, 0, MOD(i, 3), 1, MOD(i, 2))\n", sections) + somme, true},
        {"K de l'un de deux MOD",
         sectionsdelaboucle("MARKER(K, 0, deux, 0, MOD(i, 5), MOD(i, 7))\n", sections) + somme, true},
        {"J de tous, depuis le debut",
         sectionsdelaboucle("MARKER(J, 0, DEUX, 1, MOD(i, 3), MOD(i, 2))\n", sections) + somme, true},
        {"H, I, J et K ensemble, codes 0 et 2",
         sectionsdelaboucle("MARKER(H, 0, MOD(i, 5), 1, MOD(i, 2))\nMARKER(I, 0, 9, 0, MOD(i, 3), 0)\n"
                            "MARKER(J, 2, x, 1, 1, MOD(i, 4))\nMARKER(K, 0, Deux, 0, MOD(i, 2), MOD(i, 3))\n",
                            sections) +
             somme,
         true},
        {"litteraux, variables, locales, moins",
         "k = 2\nV1 = -1\nV2 = 0.5\n" +
             sectionsdelaboucle("MARKER(H, 0, MOD(i, 3), 0, 0, k)\nMARKER(K, 0, deux, 1, V1, -k, 1.5, V1)\n"
                                "MARKER(I, 0, 4, 1, V2)\nMARKER(J, 0, deux, 0, V2, -V2, 0)\n",
                                sections) +
             somme,
         true},
        {"drapeaux 0.5 et 1.5, NaN",
         "z = 0 / 0\n" +
             sectionsdelaboucle("MARKER(H, 0, MOD(i, 3), 0.5, MOD(i, 2), z)\n"
                                "MARKER(K, 0, deux, 1.5, MOD(i, 3), MOD(i, 2))\nMARKER(I, 0, 9, 1, z)\n",
                                sections) +
             somme,
         true},
        {"MOD de nombres non entiers, changes par les sections",
         "y = 0.5\n" +
             sectionsdelaboucle(
                 "MARKER(H, 0, MOD(i, 5), 1, MOD(y, 3))\nMARKER(K, 0, deux, 0, MOD(y, 2))\n",
                 "MARKER(A, 0)\ny = y + 0.5\nMARKER(M)\nMARKER(A, 1)\ny = y + 1\nMARKER(M)\n"
                 "MARKER(A, 2)\ny = y * 3\nMARKER(M)\nMARKER(A, 3)\nMARKER(M)\nMARKER(A, 4)\n"
                 "y = y - 2\nMARKER(M)\nMARKER(B, deux)\ny = y - 0.25\nMARKER(M)\nMARKER(C)\n") +
             somme,
         true},
        {"H de MOD plus un litteral",
         sectionsdelaboucle("MARKER(H, 0, MOD(i, 4) + 1, 1, MOD(i, 3))\n", sections) + somme, true},
        {"MOD de nombres non entiers arrondis",
         "y = 1\n" +
             sectionsdelaboucle(
                 "MARKER(H, 0, MOD(i, 5), 1, MOD(y, 2))\nMARKER(K, 0, deux, 0, MOD(y, 3), 0)\n",
                 "MARKER(A, 0)\ny = y + 0.75\nMARKER(M)\nMARKER(A, 1)\ny = y + 0.75\nMARKER(M)\n"
                 "MARKER(A, 2)\ny = y - 0.5\nMARKER(M)\nMARKER(A, 3)\ny = y + 1.25\nMARKER(M)\n"
                 "MARKER(A, 4)\ny = y * 1.5\nMARKER(M)\nMARKER(B, deux)\nf = f + y\nMARKER(M)\n"
                 "MARKER(C)\n") +
             somme,
         true},
        {"H d'une comparaison",
         sectionsdelaboucle("MARKER(H, 0, MOD(i, 3), 1, MOD(i, 4) <> 2)\n", sections) + somme, true},
        {"sections avant la boucle",
         avant +
             "MARKER(C)\ni = 1\nLOOP(G, 1)\nMARKER(H, 0, MOD(i, 4), 1, MOD(i, 3))\n"
             "MARKER(J, 0, un, 0, MOD(i, 2), 0)\nMARKER(J, 1, un, 1, MOD(i, 5))\nENDLOOP(F, 300, 1, i)\n" +
             somme,
         true},
        {"un retour d'avant la boucle, les nombres ne tenant pas",
         "MARKER(E, 0, 7)\n" +
             sectionsdelaboucle("MARKER(K, 0, deux, 1, MOD(i, 2))\nMARKER(H, 0, 1, 1, MOD(i, 3))\n",
                                sections) +
             "MARKER(M)\n" + somme,
         true},
        {"K introuvable : apres le C",
         sectionsdelaboucle("MARKER(K, 0, trois, 1, MOD(i, 2))\n", sections) + somme, false},
        {"une comparaison parmi deux nombres",
         sectionsdelaboucle("MARKER(K, 0, deux, 1, MOD(i, 2), i > 3)\n", sections) + somme, false},
        {"cinq nombres",
         sectionsdelaboucle("MARKER(H, 0, MOD(i, 3), 0, 0, 0, 0, 0, MOD(i, 2))\n", sections) + somme, false},
        {"un element parmi les nombres",
         "TABLE(A, t, 3)\nt[1] = 1\n" + sectionsdelaboucle("MARKER(H, 0, MOD(i, 3), 1, t[1])\n", sections) +
             somme,
         false},
        {"H d'un autre code", sectionsdelaboucle("MARKER(H, 1, MOD(i, 3), 1, MOD(i, 2))\n", sections) + somme,
         false},
        {"K d'un texte variable",
         "t$(X, deux)\n" + sectionsdelaboucle("MARKER(K, 0, t$, 1, MOD(i, 2))\n", sections) + somme, false},
        {"un nombre d'un autre genre (une erreur)",
         "x = MEM(3)\n" + sectionsdelaboucle("MARKER(H, 0, MOD(i, 3), 0, MOD(i, 2), w)\n", sections) + somme,
         true},
    };
    int cherchees = 0;
    for (const Cas& c : cas) {
        cherchees += essais::deuxcheminsgenres({{c.programme}}, recherchedecodee);
        EXPECT_EQ(loopsparlespasses({c.programme}), c.passes) << c.nom;
    }
    EXPECT_GE(cherchees, 10);
    // In a called script, the numbers locals of its own.
    const std::vector<std::string> appel = {
        "CALL(A, 20, 1, 2, 0.5)\n", "SUBROUTINE(1)\n" +
                                        sectionsdelaboucle("MARKER(H, 0, MOD(i, 3), 0, V2, MOD(V1, 2))\n"
                                                           "MARKER(K, 0, deux, 1, MOD(i, 2), V1, -V2)\n",
                                                           sections) +
                                        "ENDSUB(A)\n"};
    essais::deuxcheminsgenres({appel}, recherchedecodee);
    EXPECT_TRUE(loopsparlespasses(appel));
}

// The same loops under the watch, falling on each statement in turn: the
// statements the passes count for a search whose numbers hold (the search,
// its section and its M) and for one whose numbers do not, and what it
// leaves then (the last number read, the text searched).
TEST_F(DifferentielMarqueurs, SurveillanceDesRecherchesSousCondition)
{
    auto longue = [](const std::string& recherches, const std::string& sections) {
        std::string t = sectionsdelaboucle(recherches, sections);
        t.replace(t.find("ENDLOOP(F, 300,"), 15, "ENDLOOP(F, 300000,");
        return t;
    };
    const std::string sections = sectionsnumerotees;
    surveillerpartout(
        {
            {longue("MARKER(H, 0, MOD(i, 3), 1, MOD(i, 2))\nMARKER(K, 0, deux, 0, MOD(i, 5), MOD(i, 7))\n",
                    sections)},
            {longue("MARKER(J, 0, deux, 1, MOD(i, 3))\nMARKER(I, 0, MOD(i, 5), 0, MOD(i, 4), 0)\n",
                    sections)},
            {"k = 3\n" +
             longue("MARKER(K, 2, x, 1, k, MOD(i, 2))\nMARKER(H, 0, 4, 0, MOD(i, 3), -k)\n", sections)},
            // (the last number read not 0 when they do not hold; a text
            // searched whose numbers, literals, never hold)
            {longue("MARKER(K, 0, deux, 1, MOD(i, 2), MOD(i, 5))\nMARKER(J, 0, deux, 0, 0)\n", sections)},
            {"k = 3\n" +
             longue("MARKER(J, 0, deux, 1, 0, k)\nMARKER(K, 0, deux, 0, 0, MOD(i, 3))\n", sections)},
        },
        7);
}

// Loops of J and K of an element of a text table of one or two indices,
// whose index the loop or a section writes, and of H, J and K beside
// assignments of the loop (before the search and after it: the raw value
// of the last one run left), which the passes make at each pass: found by
// every code, in either case, the element's text changed by the run loop
// between two runs of the loop; the element's index refused at one pass (the
// run loop's error); then those given back to the run loop: a J that finds
// none and goes on after the C, a D beside an assignment.
TEST_F(DifferentielMarqueurs, RecherchesDElementsEtAffectationsParLesPasses)
{
    const std::string prelude = "TABLE(A, c$, 3)\nc$[0](X, rouge)\nc$[1](X, VERT)\nc$[2](X, bleu)\n"
                                "c$[3](X, noir)\nTABLE(A, g$, 2, 1)\ng$[0, 1](X, vert)\ng$[1, 1](X, gris)\n"
                                "g$[2, 1](X, Rouge)\n";
    const std::string sections = "MARKER(B, rouge)\na = a + 1\nMARKER(M)\nMARKER(B, vert)\nb = b + 1\n"
                                 "MARKER(M)\nMARKER(B, bleu)\nc = c + 1\nMARKER(M)\nMARKER(B, noir)\n"
                                 "d = d + 1\nMARKER(M)\nMARKER(C)\n";
    const std::string somme = "s = a + b * 3 + c * 7 + d * 11 + n * 13\n";
    struct Cas {
        const char* nom;
        std::string programme;
        bool passes; // the loop still run by the passes at its end
    };
    const Cas cas[] = {
        {"J d'un element, son indice ecrit par la boucle",
         prelude + sectionsdelaboucle("k = MOD(i, 4)\nMARKER(J, 0, c$[k], 1, MOD(i, 3))\n", sections) + somme,
         true},
        {"K d'un element, codes 1 et 2, deux nombres",
         prelude +
             sectionsdelaboucle("k = MOD(i, 4)\nMARKER(K, 1, c$[k], 0, MOD(i, 2), MOD(i, 5))\n"
                                "MARKER(J, 2, c$[k], 1, MOD(i, 3), k)\n",
                                sections) +
             somme,
         true},
        {"J d'un element de deux indices, introuvable : apres le C",
         prelude + sectionsdelaboucle("k = MOD(i, 3)\nMARKER(J, 0, g$[k, 1], 0, MOD(i, 2), 1)\n", sections) +
             somme,
         false},
        {"K d'un element de deux indices, code 1",
         prelude + sectionsdelaboucle("k = MOD(i, 3)\nMARKER(K, 1, g$[k, 1], 0, MOD(i, 2), 1)\n", sections) +
             somme,
         true},
        {"l'indice ecrit par les sections",
         prelude + "k = 0\n" +
             sectionsdelaboucle("MARKER(J, 0, c$[k], 1, 1)\n",
                                "MARKER(B, rouge)\nk = k + 1\nMARKER(M)\nMARKER(B, vert)\nk = k + 2\n"
                                "MARKER(M)\nMARKER(B, bleu)\nk = 3\nb = b + k\nMARKER(M)\nMARKER(B, noir)\n"
                                "k = 0\nd = d + 1\nMARKER(M)\nMARKER(C)\n") +
             somme,
         true},
        {"le texte d'un element change entre deux boucles",
         prelude + "LOOP(A, 3)\nq = q + 1\nIF(C, q = 2)\nc$[1](X, bleu)\nc$[2](X, Noir)\nENDIF(A)\n" +
             sectionsdelaboucle("k = MOD(i, 4)\nMARKER(J, 0, c$[k], 1, MOD(i, 3))\n", sections) +
             "ENDLOOP(A)\n" + somme,
         true},
        {"un indice refuse (une erreur)",
         prelude + sectionsdelaboucle("k = MOD(i, 9)\nMARKER(J, 0, c$[k], 1, 1)\n", sections) + somme, true},
        {"H, J et K de litteraux entre deux affectations",
         prelude +
             sectionsdelaboucle("n = n + 1\nMARKER(H, 0, MOD(i, 3), 1, MOD(i, 2))\nn = n * 2 - i\n"
                                "MARKER(K, 0, bleu, 0, MOD(i, 5), MOD(i, 7))\n",
                                "MARKER(A, 0)\na = a + 1\nMARKER(M)\nMARKER(A, 1)\nMARKER(M)\n"
                                "MARKER(A, 2)\nc = c + n\nMARKER(M)\n" +
                                    sections) +
             somme,
         true},
        {"D entre deux affectations, rendue au run loop",
         prelude +
             sectionsdelaboucle("n = n + 1\nMARKER(D, 0, MOD(i, 3))\n",
                                "MARKER(A, 0)\na = a + 1\nMARKER(M)\nMARKER(A, 1)\nMARKER(M)\n"
                                "MARKER(A, 2)\nc = c + n\nMARKER(M)\n" +
                                    sections) +
             somme,
         false},
    };
    int cherchees = 0;
    for (const Cas& c : cas) {
        cherchees += essais::deuxcheminsgenres({{c.programme}}, recherchedecodee);
        EXPECT_EQ(loopsparlespasses({c.programme}), c.passes) << c.nom;
    }
    EXPECT_GE(cherchees, 7);
    auto longue = [](const std::string& recherches, const std::string& sections) {
        std::string t = sectionsdelaboucle(recherches, sections);
        t.replace(t.find("ENDLOOP(F, 300,"), 15, "ENDLOOP(F, 300000,");
        return t;
    };
    // Under the watch, on each statement in turn.
    surveillerpartout(
        {
            {prelude + longue("k = MOD(i, 4)\nMARKER(J, 0, c$[k], 1, MOD(i, 3))\n", sections)},
            {prelude +
             longue("k = MOD(i, 3)\nMARKER(K, 1, g$[k, 1], 0, MOD(i, 2), 0)\nn = n + k\n", sections)},
            {prelude + longue("n = n + 1\nMARKER(H, 0, MOD(i, 3), 1, MOD(i, 2))\nn = n - i\n",
                              "MARKER(A, 0)\na = a + n\nMARKER(M)\nMARKER(A, 1)\nMARKER(M)\nMARKER(A, 2)\n"
                              "c = c + 1\nMARKER(M)\n" +
                                  sections)},
        },
        7);
}

// Loops of H, I, J and K that the passes make from what they keep of each
// operand, the kinds of its variables checked once a run of the passes:
// numbers searched of MOD of a variable, of a local and of a number not
// whole, MOD minus a literal, minus a variable, a literal, over many
// markers (negative, repeated, -0) or a few, equal to a marker, to none, a
// half; one to four numbers after the flag of
// every shape (MOD of a local, of halves, a local, minus a variable, NaN,
// a fraction), all or any, or one comparison of a variable or a local;
// elements of a literal index, a variable plus and minus a literal and a
// local, of texts empty, of one character, in either case, found nowhere
// (the run on after the search), an index refused at one pass (the run
// loop's error); sections of two assignments and of a local; a variable
// that MEM(3) makes another kind before the loop or among its passes; in
// a called script, its locals. Then the same under the watch.
TEST_F(DifferentielMarqueurs, RecherchesSousConditionDuPlanGarde)
{
    const std::string somme = "s = a + b * 3 + c * 7 + d * 11 + e * 13 + f * 17 + g * 19 + h * 23 + n\n";
    const std::string nombres =
        "MARKER(A, -2)\na = a + 1\nMARKER(M)\nMARKER(A, 1)\nb = b + i\nMARKER(M)\nMARKER(A, -2)\n"
        "c = c + 1\nMARKER(M)\nMARKER(A, 0)\nd = d - 1\nMARKER(M)\nMARKER(A, 3)\ne = e + 2\nMARKER(M)\n"
        "MARKER(A, 5)\nf = f + k\nMARKER(M)\nMARKER(A, -0)\ng = g + 3\nMARKER(M)\nMARKER(B,deux)\n"
        "h = h + 1\nMARKER(M)\nMARKER(B,)\nh = h + 10\nMARKER(M)\nMARKER(B,X)\nh = h + 100\nMARKER(M)\n"
        "MARKER(B,un)\nh = h * 2\nMARKER(M)\n";
    const std::string peu = "MARKER(A, 1)\na = a + 1\nMARKER(M)\nMARKER(A, 0)\nb = b + i\nMARKER(M)\n"
                            "MARKER(A, 2)\nc = c + 1\nn = n + c\nMARKER(M)\nMARKER(B,deux)\nV5 = V5 + 1\n"
                            "h = h + V5\nMARKER(M)\n";
    const std::string textes = "TABLE(A, c$, 4)\nc$[0](X,)\nc$[1](X,Un)\nc$[2](X,x)\nc$[3](X,DEUX)\n"
                               "c$[4](X,rien)\n";
    const std::string locales = "V2 = -3\nV3 = 0.5\nz = 0 / 0\n";
    // The loop, its sections after the program's end (a search that
    // finds none goes on after itself).
    auto boucle = [&](const std::string& passe, const std::string& sections) {
        return textes + locales + "i = 1\nLOOP(G, 1)\nk = MOD(i, 7) - 3\ny = i / 2\nV4 = i\n" + passe +
               "ENDLOOP(F, 300, 1, i)\n" + somme + "END(A)\n" + sections;
    };
    struct Cas {
        const char* nom;
        std::string programme;
        bool passes; // the loop still run by the passes at its end
    };
    const Cas cas[] = {
        {"H de MOD moins un litteral, marqueurs negatifs et repetes",
         boucle("MARKER(H, 0, MOD(i, 9) - 3, 1, MOD(i, 4))\n", nombres), true},
        {"I d'un demi, de moins une variable, d'un litteral",
         boucle("MARKER(I, 0, MOD(i, 4) + 0.5, 0, 1)\nMARKER(I, 0, -k, 1, MOD(i, 3))\n"
                "MARKER(H, 0, 3, 0, MOD(i, 2), MOD(i, 3))\n",
                nombres),
         true},
        {"MOD d'une locale, d'un nombre non entier",
         boucle("MARKER(H, 0, MOD(V4, 9) - 3, 1, MOD(V4, 5))\nMARKER(I, 0, MOD(y, 9) - 3, 0, MOD(y, 4))\n",
                nombres),
         true},
        {"quatre nombres de chaque forme",
         boucle("MARKER(H, 0, MOD(i, 9) - 3, 1, MOD(i, 2), k, -V2, z)\n"
                "MARKER(I, 0, MOD(i, 6) - 2, 0, V3, MOD(k, 3), MOD(V4, 4), 0)\n"
                "MARKER(H, 0, MOD(i, 3), 1, 1, MOD(y, 3), V3, 2)\n",
                nombres),
         true},
        {"quelques marqueurs, l'un apres l'autre",
         boucle("MARKER(H, 0, MOD(i, 4), 1, MOD(i, 3))\nMARKER(I, 0, MOD(i, 5) - 1, 0, MOD(i, 2), k)\n", peu),
         true},
        {"une comparaison d'une variable, d'une locale",
         boucle("MARKER(I, 0, MOD(i, 9) - 3, 1, MOD(V4, 5) >= 2)\nMARKER(H, 0, k, 0, y < 40)\n", nombres),
         true},
        {"J d'un element d'un indice calcule",
         boucle("j = MOD(i, 4)\nMARKER(J, 0, c$[j * 1], 1, 1)\n", nombres), true},
        {"K d'une variable plus un litteral",
         boucle("j = MOD(i, 4)\nMARKER(K, 0, c$[j + 1], 1, MOD(i, 3))\n", nombres), true},
        {"J d'une variable moins un litteral, code 1",
         boucle("j = MOD(i, 4) + 1\nMARKER(J, 1, c$[j - 1], 0, MOD(i, 2), 0)\n", nombres), true},
        {"K d'un indice litteral", boucle("MARKER(K, 0, c$[2], 1, k)\n", nombres), true},
        {"J d'une locale", "V7 = 3\n" + boucle("MARKER(J, 0, c$[V7], 1, MOD(i, 2))\n", nombres), true},
        {"un element introuvable, un texte litteral",
         boucle("j = MOD(i, 5)\nMARKER(K, 0, c$[j], 0, MOD(i, 2), MOD(i, 3))\nMARKER(J, 0, Deux, 1, k)\n"
                "MARKER(K, 2, x, 1, MOD(i, 3))\n",
                nombres),
         true},
        {"un indice refuse (une erreur)",
         boucle("j = MOD(i, 9) - 1\nMARKER(K, 0, c$[j], 1, MOD(i, 2))\n", nombres), true},
        {"un nombre d'un autre genre des le debut (une erreur)",
         "x = MEM(3)\n" + boucle("MARKER(H, 0, MOD(i, 4), 1, w)\n", peu), true},
        {"un nombre cherche d'un autre genre des le debut (une erreur)",
         "x = MEM(3)\n" + boucle("MARKER(H, 0, MOD(w, 4), 1, MOD(i, 2))\n", peu), true},
        {"un indice d'un autre genre des le debut (une erreur)",
         "x = MEM(3)\nw = 2\n" + boucle("MARKER(J, 0, c$[w], 1, MOD(i, 2))\n", nombres), true},
    };
    int cherchees = 0;
    for (const Cas& c : cas) {
        cherchees += essais::deuxcheminsgenres({{c.programme}}, recherchedecodee);
        EXPECT_EQ(loopsparlespasses({c.programme}), c.passes) << c.nom;
    }
    EXPECT_GE(cherchees, 12);
    // A variable read that MEM(3) makes another kind between two runs of
    // the loop, and among its passes.
    const std::string genres[] = {
        "w = 1\nLOOP(A, 3)\nq = q + 1\nIF(C, q = 2)\nx = MEM(3)\nENDIF(A)\n" +
            boucle("MARKER(H, 0, MOD(i, 4), 1, MOD(w, 3), 1)\nMARKER(J, 0, c$[w], 0, 1)\n", nombres) +
            "ENDLOOP(A)\n",
        boucle("x = MEM(i)\nMARKER(H, 0, MOD(i, 4), 1, w)\nMARKER(I, 0, w, 0, MOD(i, 2))\n", nombres),
    };
    for (const std::string& g : genres)
        essais::deuxcheminsgenres({{"w = 1\n" + g}}, recherchedecodee);
    // In a called script, of its locals.
    const std::vector<std::string> appel = {
        "CALL(A, 20, 1, 2, 0.5)\n",
        "SUBROUTINE(1)\n" + textes +
            "i = 1\nLOOP(G, 1)\n"
            "MARKER(H, 0, MOD(i, 3), 0, V2, MOD(V1, 2), -V2)\nMARKER(K, 0, c$[V1], 1, MOD(i, 2), V1)\n"
            "MARKER(I, 0, -V1, 1, V2 < 1)\nMARKER(H, 0, MOD(i, 4), 1, MOD(V3, 2) = 0)\nENDLOOP(F, 300, 1, "
            "i)\n" +
            somme + "ENDSUB(A)\n" + nombres};
    essais::deuxcheminsgenres({appel}, recherchedecodee);
    EXPECT_TRUE(loopsparlespasses(appel));
    auto longue = [&](const std::string& passe, const std::string& sections) {
        std::string t = boucle(passe, sections);
        t.replace(t.find("ENDLOOP(F, 300,"), 15, "ENDLOOP(F, 300000,");
        return t;
    };
    // Under the watch, on each statement in turn.
    surveillerpartout(
        {
            {longue("MARKER(H, 0, MOD(i, 9) - 3, 1, MOD(i, 4), k)\nMARKER(I, 0, MOD(i, 4) + 0.5, 0, 1)\n",
                    nombres)},
            {longue("j = MOD(i, 5)\nMARKER(K, 0, c$[j], 0, MOD(i, 2), MOD(i, 3))\n"
                    "MARKER(I, 0, MOD(i, 9) - 3, 1, MOD(V4, 5) >= 2)\n",
                    nombres)},
        },
        7);
}

} // namespace

// Searches on a condition (H, I, J, K) and G of numbers, texts and
// elements over sections with markers of the same number or text twice
// (the first found, in either case), a MARKER C before more markers, a
// marker of a variable whose text the loop changes, a search that walks to
// the script's end; conditions of one number or two, of a literal, a
// comparison, MOD of a variable (whole, halves, NaN, of w whose kind MEM(3)
// changes), held on some passes and not on others, by every flag. The
// loop before the sections (from the start and further down both meet
// them) and after them (a walk further down meets none); the search the
// last statement that reads, run once and run again; in a block of a text
// local.
TEST_F(DifferentielMarqueurs, RecherchesSousCondition)
{
    const char* const sections[] = {
        "MARKER(A, 1)\na = a + 1\nMARKER(M)\nMARKER(B, Un)\nb = b + 1\nMARKER(M)\nMARKER(A, 0)\n"
        "c = c + 1\nMARKER(M)\nMARKER(A, 1)\nd = d + 1\nMARKER(M)\nMARKER(B, UN)\ne = e + 1\nMARKER(M)\n"
        "MARKER(B, deux)\nf = f + 1\nMARKER(M)\nMARKER(C)\nMARKER(A, 2)\ng = g + 1\nMARKER(M)\n"
        "MARKER(B, trois)\nh = h + 1\nMARKER(M)\n",
        "MARKER(B, deux)\nb = b + 1\nMARKER(M)\nMARKER(B, t$)\nc = c + 1\nMARKER(M)\nMARKER(A, 2)\n"
        "d = d + 1\nMARKER(M)\nMARKER(B, un)\nMARKER(A, 0)\nq = q + 1\n",
    };
    const char* const recherches[] = {
        "H, 0, MOD(k, 3), 1, MOD(k, 2)",
        "H, 0, 1, 0, MOD(k, 3)",
        "H, 0, MOD(k, 3), 1, MOD(y, 2)",
        "H, 0, 2, 1, MOD(w, 2)",
        "H, 0, 0, 0, MOD(z, 2)",
        "H, 1, 1, 1, MOD(k, 4)",
        "H, 0, 1, 0, MOD(k, 2), MOD(k, 3)",
        "H, 0, 5, 1, MOD(k, 2)",
        "H, 0, MOD(k, 3), 1, k > 2",
        "H, 0, MOD(k, 3), 0.5, MOD(k, 2)",
        "I, 0, MOD(k, 3), 1, MOD(k, 2)",
        "J, 0, un, 1, MOD(k, 2)",
        "J, 1, un, 0, MOD(k, 3), MOD(k, 2)",
        "J, 0, t$, 1, 1, MOD(k, 2)",
        "J, 0, DEUX, 0, 0, MOD(y, 2)",
        "J, 2, x, 1, MOD(w, 2)",
        "J, 0, trois, 1, 1",
        "J, 0, quatre, 1, 0.5",
        "J, MOD(k, 2), un, 1, -1",
        "J, 0, un, 1, y",
        "J, 0, c$[j], 1, MOD(k, 2)",
        "K, 0, un, 0, MOD(k, 5), MOD(k, 7)",
        "K, 0, deux, 1, MOD(z, 2), k",
        "K, 1, un, 1, 1, MOD(k, 2)",
        "K, 0, t$, 0, 0, 0",
        "K, 0, un, 1.5, 0 / 0, 2",
        "K, 2, x, 0, k - 3, 0",
        "K, 0, un, 0, y - 1, 0",
        "K, 0, c$[j], 0, MOD(k, 2), 0",
        "G, 0, un",
        "G, 0, t$",
    };
    const char* const prelude = "TABLE(A, c$, 2)\nc$[0](X, un)\nc$[1](X, Deux)\nc$[2](X, cinq)\nw = 2\n"
                                "z = 0 / 0\nt$(X, un)\n";
    // (The loop changes t$ from its fourth pass on, and w's kind at k = 3.)
    const char* const passe = "x = MEM(k)\ny = k / 2\nj = MOD(k, 3)\nIF(C, k = 3)\nt$(X, DEUX)\nENDIF(A)\n";
    std::vector<std::vector<std::string>> programmes;
    for (const char* r : recherches)
        for (const char* section : sections) {
            const std::string recherche = std::string("MARKER(") + r + ")\n";
            programmes.push_back({std::string(prelude) + "LOOP(G, 1)\n" + passe + recherche +
                                  "n = n + 1\nMARKER(M)\nENDLOOP(F, 7, 1, k)\nEND(A)\n" + section});
            programmes.push_back({std::string(prelude) + section + "LOOP(G, 1)\n" + passe + recherche +
                                  "n = n + 1\nMARKER(M)\nENDLOOP(F, 7, 1, k)\n"});
            programmes.push_back(
                {std::string(prelude) + "k = 4\ny = 1.5\n" + recherche + "END(A)\n" + section});
            // The search run again, the last pass's the last statement
            // that reads.
            programmes.push_back({std::string(prelude) + "LOOP(A, 4)\nk = k + 1\n" + passe + recherche +
                                  "ENDLOOP(A)\nEND(A)\n" + section});
        }
    programmes.push_back({"LOOP(A, 6)\nk = k + 1\nCALL(A, 20, 1, k)\nENDLOOP(A)\n",
                          std::string("SUBROUTINE(1)\nV1$(X, un)\nIF(C, V1 > 3)\nV1$(X, DEUX)\nENDIF(A)\n"
                                      "MARKER(K, 0, V1$, 1, MOD(V1, 2))\nq = q + V1\nMARKER(M)\n"
                                      "MARKER(H, 0, MOD(V1, 3), 1, MOD(V1, 2))\nr = r + V1\nMARKER(M)\n"
                                      "MARKER(J, 0, V1$, 0, MOD(V1, 3), 0)\ns = s + V1\nMARKER(M)\n"
                                      "ENDSUB(A)\n") +
                              sections[0]});
    const int cherchees = essais::deuxcheminsgenres(programmes, recherchedecodee);
    EXPECT_GE(cherchees, 3 * (31 * 2 * 4 + 3));
}

// J and K whose one number is MOD of a variable or a local by a whole
// literal, alone or compared with a literal by each comparison, the code,
// text and flag literals or not: the remainder of whole, fractional,
// negative numbers, of NaN and infinities (MOD then gives its literal back),
// of numbers past 32 bits, of w whose kind MEM(3) changes; beside them the
// shapes left to the general reading (a minus, a step that is no
// comparison, a second number, a divisor of -1); found above and below, in
// either case and with accents, not found (on after the search, or after
// the C that ends the section), before a section and after it, the last
// statement that reads, in a called block of its locals.
TEST_F(DifferentielMarqueurs, RecherchesSousConditionDUnReste)
{
    const char* const sections[] = {
        "MARKER(B, Un)\na = a + 1\nMARKER(M)\nMARKER(B, \xC9t\xE9)\nb = b + 1\nMARKER(M)\n"
        "MARKER(B, deux)\nc = c + 1\nMARKER(M)\nMARKER(C)\nMARKER(B, trois)\nd = d + 1\nMARKER(M)\n",
        "MARKER(B, deux)\nb = b + 1\nMARKER(M)\nMARKER(B, t$)\nc = c + 1\nMARKER(M)\nMARKER(A, 2)\n"
        "MARKER(B, un)\nq = q + 1\n",
    };
    const char* const conditions[] = {
        "MOD(k, 3)",       "MOD(k, 3) = 0",  "MOD(k, 4) <> 1",  "MOD(k, 5) < 2",  "MOD(k, 5) > 3",
        "MOD(k, 4) <= 1",  "MOD(k, 4) >= 3", "MOD(y, 2) = 1.5", "MOD(h, 3) = -1", "MOD(g, 7) = 0",
        "MOD(z, 3) = 3",   "MOD(z, 2) <> 0", "MOD(u, 5) = 5",   "MOD(w, 2) = 0",  "MOD(k, -3) = 0",
        "MOD(k, 250) = 0", "MOD(-k, 3) = 0", "MOD(k, 3) + 1",   "MOD(k, -1) = 0", "MOD(k, 3) = MOD(k, 2)",
    };
    const char* const recherches[] = {
        "K, 0, deux, 1, ", "K, 0, \xE9T\xC9, 0, ", "K, 1, un, 1, ",   "K, 2, t$, 0, ",
        "J, 0, UN, 1, ",   "J, 0, quatre, 1, ",    "J, 0, t$, 0.5, ", "K, MOD(k, 2), un, 1, ",
    };
    const char* const prelude = "w = 2\nz = 0 / 0\nt$(X, un)\n";
    // (w another kind from k = 3 on; t$ another text from the fourth pass.)
    const char* const passe = "x = MEM(k)\ny = k / 2\nh = 0 - k\ng = k * 1073741824\nu = k / 0\n"
                              "IF(C, k = 3)\nt$(X, DEUX)\nENDIF(A)\n";
    std::vector<std::vector<std::string>> programmes;
    for (const char* r : recherches)
        for (const char* c : conditions)
            for (const char* section : sections) {
                const std::string recherche = std::string("MARKER(") + r + c + ")\n";
                programmes.push_back({std::string(prelude) + "LOOP(G, 1)\n" + passe + recherche +
                                      "n = n + 1\nMARKER(M)\nENDLOOP(F, 7, 1, k)\nEND(A)\n" + section});
                programmes.push_back({std::string(prelude) + section + "LOOP(G, 1)\n" + passe + recherche +
                                      "n = n + 1\nMARKER(L)\nMARKER(C)\nENDLOOP(F, 7, 1, k)\n"});
                // (The search the last statement that reads.)
                programmes.push_back({std::string(prelude) + "LOOP(A, 6)\nk = k + 1\n" + passe + recherche +
                                      "ENDLOOP(A)\nEND(A)\n" + section});
            }
    programmes.push_back({"LOOP(A, 7)\nk = k + 1\nCALL(A, 20, 1, k, k / 2)\nENDLOOP(A)\n",
                          std::string("SUBROUTINE(1)\nV1$(X, un)\nIF(C, V1 > 3)\nV1$(X, DEUX)\nENDIF(A)\n"
                                      "MARKER(K, 0, V1$, 1, MOD(V1, 3) = 1)\nq = q + V1\nMARKER(M)\n"
                                      "MARKER(J, 0, deux, 0, MOD(V2, 2) >= 1)\nr = r + V1\nMARKER(M)\n"
                                      "MARKER(K, 1, V1$, 0, MOD(V1, 2))\ns = s + V1\nMARKER(M)\n"
                                      "ENDSUB(A)\n") +
                              sections[0]});
    const int cherchees = essais::deuxcheminsgenres(programmes, recherchedecodee);
    EXPECT_GE(cherchees, 3 * (8 * 20 * 2 * 3 + 3));
}

// MARKER N of literal flags (whole, fractional, negative, past 1) and the O
// that go to the bookmark, keep it or clear it, one never set, each script
// with its own: the same bookmark, run and state on both paths.
TEST_F(DifferentielMarqueurs, SignetsDeLitteraux)
{
    const char* const drapeaux[] = {"0", "1", "0.7", "1.5", "5", "-1", "-0", "0.999"};
    std::vector<std::vector<std::string>> programmes;
    for (const char* d : drapeaux)
        for (const char* o : {"1", "2", "0"}) {
            programmes.push_back({std::string("k = k + 1\nMARKER(N, ") + d + ")\nj = j + 1\nIF(C, j < 4)\n" +
                                  "MARKER(O, " + o + ")\nENDIF(A)\nIF(C, j < 8)\nMARKER(O, 1)\nENDIF(A)\n"});
            programmes.push_back(
                {std::string("MARKER(O, ") + o + ")\nLOOP(A, 3)\nMARKER(N, " + d +
                     ")\nk = k + 1\nIF(C, MOD(k, 2) = 1)\nCALL(A, 20, 1)\nENDIF(A)\nENDLOOP(A)\n"
                     "IF(C, k < 9)\nMARKER(O, " +
                     o + ")\nENDIF(A)\n",
                 std::string("SUBROUTINE(1)\nV1 = V1 + 1\nIF(C, V1 < 3)\nMARKER(O, 1)\n"
                             "ENDIF(A)\nMARKER(N, ") +
                     d + ")\nq = q + 1\nIF(C, q < 5)\nMARKER(O, " + o + ")\nENDIF(A)\nENDSUB(A)\n"});
        }
    const int decodes = essais::deuxcheminsgenres(programmes, recherchedecodee);
    EXPECT_GE(decodes, 3 * 8 * 3 * 3);
}

// The watch falling on each statement of loops of N of a literal and of K
// whose number is MOD of a variable compared with a literal, held on some
// passes.
TEST_F(DifferentielMarqueurs, SurveillanceDesSignetsEtDesRestes)
{
    surveillerpartout(
        {
            {"i = 0\nt$(X, deux)\nLOOP(A, 1000000)\nMARKER(N, 1)\ni = i + 1\nMARKER(G, 0, t$)\n"
             "MARKER(K, 0, trois, 1, MOD(i, 5) = 0)\nMARKER(L)\nMARKER(B, deux)\na = a + 1\nMARKER(M)\n"
             "MARKER(B, trois)\nb = b + 1\nMARKER(L)\nMARKER(C)\nn = n + 1\nENDLOOP(A)\n"},
            {"i = 0\nLOOP(A, 1000000)\ni = i + 1\nMARKER(N, 1)\nIF(C, MOD(i, 3) = 0)\nMARKER(N, 0)\n"
             "ENDIF(A)\nMARKER(J, 0, un, 0, MOD(i, 4))\nq = q + 1\nENDLOOP(A)\nEND(A)\nMARKER(B, un)\n"
             "r = r + 1\nMARKER(M)\n"},
        },
        7);
}

// Texts of one length taking one another's place: CHOICE A of literals
// of 3 to 17 bytes that differ in their first, middle or last byte into a
// text variable, searched by G (in other cases, with accents) and by K
// beside it, found and not, the text another length on some passes; in a
// loop and as the last statements that read, and at every watch.
TEST_F(DifferentielMarqueurs, TextesDUneLongueur)
{
    std::vector<std::vector<std::string>> programmes;
    std::vector<std::vector<std::string>> surveilles;
    for (const int n : {3, 4, 5, 7, 8, 9, 12, 15, 16, 17}) {
        const std::string fond(static_cast<std::size_t>(n), 'm');
        std::string premier = fond, milieu = fond, dernier = fond;
        premier[0] = '\xC9';
        milieu[static_cast<std::size_t>(n / 2)] = 'b';
        dernier[static_cast<std::size_t>(n - 1)] = 'c';
        std::string minuscule = premier;
        minuscule[0] = '\xE9';
        const std::string choix =
            "CHOICE(A, MOD(k, 4), c$, " + premier + ", " + milieu + ", " + dernier + ", x" + fond + "x)\n";
        const std::string sections = "MARKER(B, " + minuscule + ")\na = a + k\nMARKER(M)\nMARKER(B, " +
                                     milieu + ")\nb = b + k\nMARKER(M)\nMARKER(B, " + fond +
                                     ")\nd = d + k\nMARKER(M)\n" + "MARKER(C)\nMARKER(B, " + dernier +
                                     ")\ne = e + k\nMARKER(M)\n";
        const std::string recherches = "MARKER(G, 0, c$)\nMARKER(K, 0, " + dernier + ", 1, MOD(k, 3) = 1)\n";
        programmes.push_back({"LOOP(G, 1)\n" + choix + recherches + "n = n + 1\nMARKER(L)\n" + sections +
                              "ENDLOOP(F, 9, 1, k)\n"});
        programmes.push_back(
            {"LOOP(A, 5)\nk = k + 1\n" + choix + recherches + "ENDLOOP(A)\nEND(A)\n" + sections});
        surveilles.push_back({"k = 0\nLOOP(A, 1000000)\nk = k + 1\n" + choix + recherches +
                              "n = n + 1\nMARKER(L)\n" + sections + "ENDLOOP(A)\n"});
    }
    const int cherchees = essais::deuxcheminsgenres(programmes, recherchedecodee);
    EXPECT_GE(cherchees, 3 * 10 * 2 * 2);
    surveillerpartout(surveilles, 5);
}

bool sautLdecode(const Vexo::Enonce& e)
{
    return e.sorte == Vexo::Sorte::recherche && e.lettre == 'L';
}

// MARKER L run again and again from its kept plan: after a search whose
// return it drops (E finding a marker, or none), from inside a section,
// with no MARKER C after it, its section end kept while the forms are
// dropped (MEM(5)) between passes, and in a called script whose return is
// its own (the caller's M still comes back); the watch on each statement.
TEST_F(DifferentielMarqueurs, SautsLRepris)
{
    const std::string rechercheL = "LOOP(A, 7)\nk = k + 1\nMARKER(E, 0, MOD(k, 3))\nMARKER(L)\nMARKER(A, 0)\n"
                                   "a = a + 1\nMARKER(M)\nMARKER(A, 1)\nb = b + 1\nMARKER(L)\nMARKER(C)\n"
                                   "MARKER(M)\nc = c + k\nENDLOOP(A)\n";
    const std::vector<std::vector<std::string>> programmes = {
        {rechercheL},
        {"LOOP(A, 4)\nk = k + 1\nMARKER(L)\na = a + k\nENDLOOP(A)\n"},
        {"LOOP(A, 7)\nk = k + 1\nx = MEM(k)\nMARKER(L)\na = a + 1\nMARKER(C)\nb = b + k\nENDLOOP(A)\n"},
        {"LOOP(A, 5)\nk = k + 1\nMARKER(E, 0, 1)\nMARKER(A, 1)\nCALL(A, 20, 1)\nMARKER(M)\nENDLOOP(A)\n",
         "SUBROUTINE(1)\nMARKER(L)\nq = q + 1\nMARKER(C)\nr = r + 1\nMARKER(M)\nENDSUB(A)\n"},
    };
    EXPECT_GE(essais::deuxcheminsgenres(programmes, sautLdecode), 3 * 5);
    surveillerpartout({{"k = 0\nLOOP(A, 1000000)\n" + rechercheL.substr(rechercheL.find("k = k"))}}, 5);
}
