// Loops whose assignments, IF and ELSEIF call built-in functions that act
// on nothing but their numbers run pass after pass, and leave the same
// state from the decoded forms as from the bytes alone, at the end and at
// every watch: functions of one number, of two, of a number and a literal,
// nested, of elements, in conditions, of infinities and NaN, in a block's
// locals and in the limit of an ENDLOOP F, with three values worked out at
// a time; PAIR and IMPAIR beside their bounds, of variables whose kind
// changes, PRM of whole numbers and others. A function that acts (HAZ) keeps its loop to the run loop.
#include <gtest/gtest.h>

#include "script/interpreter/essaisdifferentiels.h"
#include "script/interpreter/essaistableaux.h"

namespace
{

// Runs that never end are stopped after two watches (131,072 statements);
// TABLE A makes arrays.
class DifferentielFonctions : public essais::EssaiSurveilleMem<2>
{
public:
    essaistableaux::TableDeTest table;
    void SetUp() override
    {
        EssaiSurveilleMem::SetUp();
        table.installer();
    }
    void TearDown() override
    {
        table.retirer();
        EssaiSurveilleMem::TearDown();
    }

    struct Cas {
        const char* nom;
        std::vector<std::string> scripts;
        bool passes; // the loop is one the passes run
    };
    // Each case on the two roads, their whole states the same, and whether
    // its loop is one the passes run.
    template <std::size_t n> void verifier(const Cas (&cas)[n])
    {
        for (const Cas& c : cas) {
            bool passes = false;
            const std::string d = essais::deuxchemins([&] {
                ASSERT_EQ(essais::compiler(c.scripts), 0) << c.nom;
                lancer();
                passes = essais::enpasses();
            });
            EXPECT_EQ(d, "") << c.nom;
            EXPECT_EQ(passes, c.passes) << c.nom;
        }
    }
};

// An IF chain of functions: a test of one number, an ELSEIF of MOD of two
// values, an ELSEIF of several numbers, then an IF of several numbers.
const char* const conditions =
    "y = 3\nLOOP(G, 1)\nx = MOD(i, 7) - 3\nIF(C, ABS(x) > 2)\na = a + 1\nELSEIF(A, MOD(i, y) = 0)\n"
    "b = b + 1\nELSEIF(B, MAX(x, y) = 4, SGN(x) < 0)\nc = c + 1\nELSE(A)\nd = d + 1\nENDIF(A)\n"
    "IF(E, MIN(x, y) < 1, ENT(x / 2) = -1)\ne = e + 1\nENDIF(B)\ny = MAX(2, MOD(y + 1, 5))\n"
    "ENDLOOP(F, 40, 1, i)\n";

TEST_F(DifferentielFonctions, BouclesQuiAppellentDesFonctions)
{
    const Cas cas[] = {
        {"un nombre",
         {"LOOP(G, 1)\na = ABS(i - 7)\nb = ENT(-i / 3)\nc = FIX(-i / 4)\nd = SGN(i - 5) + SGN(0)\n"
          "e = -ABS(a - 3)\nENDLOOP(F, 12, 1, i)\n"},
         true},
        {"deux nombres",
         {"y = 4\nLOOP(G, 1)\na = MAX(i, y)\nb = MIN(y - i, i * 2)\nc = MOD(i, y)\n"
          "d = CMP(a, b) + CMP(y, 4)\ny = MOD(y * 3, i + 1)\nENDLOOP(F, 12, 1, i)\n"},
         true},
        {"second nombre litteral",
         {"LOOP(G, 1)\na = MAX(i, 5)\nb = MIN(-i, -2)\nc = MOD(i, 2.5)\nd = MOD(i, 0)\ne = MOD(i, -1)\n"
          "f = CMP(i, 3)\ng = MOD(-i, 4)\nENDLOOP(F, 12, 1, i)\n"},
         true},
        {"imbriquees",
         {"LOOP(G, 1)\nx = ABS(MOD(i, 13) - 6)\ny = MAX(MIN(x, 4), MOD(i, 3))\ns = s + SGN(x - y)\n"
          "ENDLOOP(F, 30, 1, i)\n"},
         true},
        {"elements",
         {"TABLE(A, t, 10)\nLOOP(G, 1)\nt[i] = MAX(t[i - 1], MOD(i * 7, 10))\nm = MIN(t[i], 5)\n"
          "n = MAX(m, t[10 - i]) + ABS(t[i] - 9)\nENDLOOP(F, 10, 1, i)\n"},
         true},
        {"indices calcules",
         {"TABLE(A, t, 10)\nLOOP(G, 1)\nt[i] = MAX(t[i - 1], 1) + t[FIX(i / 3)]\nx = t[ABS(i - 5)] * 2\n"
          "ENDLOOP(F, 10, 1, i)\n"},
         true},
        // MAX of an element whose index runs past the array's bound: the
        // bytes stop the run there.
        {"element refuse", {"TABLE(A, t, 5)\nLOOP(G, 1)\na = MAX(t[i], 1)\nENDLOOP(F, 9, 1, i)\n"}, true},
        {"conditions", {conditions}, true},
        {"sicalcules",
         {"i = 1\nLOOP(G, 1)\nx = ABS(MOD(i, 13) - 6)\ny = MOD(i, 11)\nIF(C, x > y)\na = a + 1\n"
          "ELSEIF(A, MOD(i, 5) = 1)\nb = b + 1\nELSEIF(B, x = y, x + y > 14)\nc = c + 1\nELSE(A)\n"
          "d = d + 1\nENDIF(A)\nIF(E, x + y < 9, x * 2 > y)\ne = e + 1\nENDIF(B)\nENDLOOP(F, 60, 1, i)\n"},
         true},
        // 1 / 0 infinite at i = 5, 0 times that NaN.
        {"infinis et NaN",
         {"LOOP(G, 1)\nq = 1 / (i - 5)\nr = 0 * q\na = ABS(q) + ABS(-q)\nb = SGN(r) + SGN(q)\n"
          "c = MAX(r, 1) - MIN(q, 1)\nd = MAX(q, r)\ne = MOD(q, 3) + MOD(r, 2.5)\nf = MOD(i, r)\n"
          "g = ENT(q) + FIX(r)\nh = CMP(r, r)\nk = CMP(q, -q)\nENDLOOP(F, 8, 1, i)\n"},
         true},
        {"autres fonctions",
         {"LOOP(G, 1)\na = EXP(-i) + LOG(i - 3)\nb = COS(i * 30) + ATN(i)\nc = NOT(i) + PAIR(i) + PRM(i)\n"
          "d = PN(i, 0.5) + PGDC(i * 6, 4) + LOGN(i, 2) + PPMC(i, 4)\nENDLOOP(F, 12, 1, i)\n"},
         true},
        {"locales",
         {"CALL(A, 20, 3, -2)\n", "LOOP(A, 10)\nV1 = MAX(V1 - 1, V2)\nV3 = ABS(V1) + MOD(V3 + 1, 4)\n"
                                  "IF(C, SGN(V1) = 0)\nV2 = V2 + 1\nENDIF(A)\nENDLOOP(A)\nENDSUB(A)\n"},
         true},
        {"ENDLOOP D et E",
         {"LOOP(D)\nk = k + 1\nENDLOOP(D, 1, ABS(k - 50) > 20)\nLOOP(A, 1)\nj = j + 1\n"
          "ENDLOOP(E, MAX(12 - j, 0))\n"},
         true},
        {"limite calculee", {"n = -9\nLOOP(G, 1)\ns = s + i\nENDLOOP(F, ABS(n), MAX(1, n), i)\n"}, true},
        // A third value kept under the two a function, an operator, a
        // comparison or an element of two indices joins; a fourth keeps the
        // loop to the run loop.
        {"trois valeurs",
         {"TABLE(A, u, 12, 3)\ny = 5\nLOOP(G, 1)\ns = s + MAX(i, y)\nc = MAX(s, 1) - MIN(1, y - i)\n"
          "d = CMP(i, y) + CMP(MOD(i, 3), 1)\nk = MOD(i, 3)\nu[i, k] = i * 2\ne = s + u[i, k - 1 + 1] / 2\n"
          "f = i - (y - (i + 1))\nIF(C, c + MAX(i, y) > MIN(i, y) * 2)\ng = g + 1\nENDIF(A)\n"
          "ENDLOOP(F, 12, 1, i)\n"},
         true},
        // MOD by a whole literal of values beyond 32 bits, of NaN, of halves
        // (rounded half to even), in the passes and, with a HAZ that keeps
        // the loop out of them, statement by statement.
        {"reste hors des entiers",
         {"LOOP(G, 1)\nq = (i - 4) * 1500000000\nr = 0 * 1 / (i - 3)\nx = MOD(q, 7)\n"
          "y = MOD(r, 7) + MOD(i * 1.5 - 6, 4)\nz = MOD(q + 0.5, 5) - 1\nw = (MOD(q, 3) + 1) * (MOD(r, 3) - "
          "2)\n"
          "ENDLOOP(F, 8, 1, i)\n"},
         true},
        {"reste hors des entiers, pas a pas",
         {"LOOP(G, 1)\nz = z + HAZ(1) * 0\nq = (i - 4) * 1500000000\nr = 0 * 1 / (i - 3)\nx = MOD(q, 7)\n"
          "y = MOD(r, 7) + MOD(i * 1.5 - 6, 4)\nv = MOD(q + 0.5, 5) - 1\nw = (MOD(q, 3) + 1) * (MOD(r, 3) - "
          "2)\n"
          "ENDLOOP(F, 8, 1, i)\n"},
         false},
        {"quatre valeurs",
         {"LOOP(G, 1)\na = i + (i + (i + MAX(i, 3)))\nb = b + 1\nENDLOOP(F, 12, 1, i)\n"},
         false},
        {"HAZ", {"LOOP(G, 1)\nz = z + HAZ(1) * 0\na = ABS(i - 3)\nENDLOOP(F, 12, 1, i)\n"}, false},
        {"HAZ dans une condition",
         {"LOOP(G, 1)\na = ABS(i - 3)\nIF(C, HAZ(1) < 2)\nb = b + 1\nENDIF(A)\nENDLOOP(F, 12, 1, i)\n"},
         false},
    };
    verifier(cas);
}

// MOD by whole literals of every size and sign, of values beside the
// 32-bit bounds, beside multiples of the literal and beside 0, in the passes, statement by statement (a HAZ
// keeps the loop out of the passes), in a condition and in the numbers of a CALL A of the short kinds.
const char* const restes =
    "x = 2147483647 - 8 + i\ny = -2147483648 + 8 - i\nz = (i - 8) * 1025 + MOD(i, 3) - 1\n"
    "w = (i - 8) * 268435456\n"
    "a = MOD(x, 1) + MOD(x, 2) * 10 + MOD(x, 3) * 100 + MOD(x, -7) * 1000 + MOD(x, 1024) * 100000\n"
    "b = MOD(y, -1) + MOD(y, 2) + MOD(y, -3) * 10 + MOD(y, 10) * 100 + MOD(y, 65536) * 1000\n"
    "c = MOD(x, 2147483647) + MOD(y, -2147483648) + MOD(y, 2147483647) + MOD(x, -2147483647)\n"
    "d = MOD(y, 1000003) - MOD(x, -1073741824) + MOD(z, 1025) * 1000 + MOD(z, -1023)\n"
    "e = MOD(z, 7) + MOD(-z, 100) * 10 + MOD(z * 3, -5) * 1000 + MOD(i, 1) + MOD(-i, -2) * 100000\n"
    "f = MOD(z + 0.5, 3) + MOD(x + 0.5, 4) * 10 + MOD(i * 2.5, 2) * 100\n"
    "g = MOD(w, 1073741824) + MOD(w - 1, 3) + MOD(w + 1, -1024) + MOD(w, -2147483648) + MOD(w - 1, "
    "268435456)\n"
    "sa = sa + a\nsb = sb + b + c\nsd = sd + d + e\nsf = sf + f + g\n";

TEST_F(DifferentielFonctions, ResteParDesLitteraux)
{
    const std::string dans = std::string("LOOP(G, 1)\n") + restes + "ENDLOOP(F, 15, 1, i)\n";
    const std::string pasapas =
        std::string("LOOP(G, 1)\nh = h + HAZ(1) * 0\n") + restes + "ENDLOOP(F, 15, 1, i)\n";
    const Cas cas[] = {
        {"dans les passes", {dans}, true},
        {"pas a pas", {pasapas}, false},
        {"conditions",
         {"LOOP(G, 1)\nx = i * 3 - 2147483647\nIF(C, MOD(x, 3) = 0)\na = a + 1\n"
          "ELSEIF(A, MOD(x, -1024) + 3 < 0)\nb = b + 1\nELSEIF(B, MOD(i, 7) = 1, MOD(-i, 5) = -2)\nc = c + "
          "1\n"
          "ENDIF(A)\nENDLOOP(F, 40, 1, i)\n"},
         true},
        {"nombres d'un appel",
         {"LOOP(A, 30)\nx = 2147483647 - 15 * k\nk = k + 1\n"
          "CALL(A, 20, 1, MOD(x, 7), MOD(x, -1024), MOD(k, -3), MOD(x + 0.5, 6))\nENDLOOP(A)\n",
          "s = s + V1 + V2 * 7 + V3 * 11 + V4 * 13\nt = t + V1 * V2\nENDSUB(A)\n"},
         true},
    };
    verifier(cas);
}

// PAIR and IMPAIR of values beside the 32-bit bounds (above 2^31 - 1, below
// -2^31, the fractions between -2^31 - 1 and -2^31), of halves and
// fractions, of -0 and +0, of infinities and NaN, of whole numbers beyond
// 32 bits and their halves; each pass's answers kept in an array.
const char* const parites =
    "x = 2147483647 - 3 + i\ny = -2147483648 + 3 - i\nh = i * 0.5 - 3\nq = 1 / (i - 4)\nr = 0 * q\n"
    "z = 0 * (3 - i)\nu = (i - 4) * 1500000000 + MOD(i, 2) * 0.5\nv = -2147483649 + i * 0.25\n"
    "a = PAIR(x) + IMPAIR(x) * 2 + PAIR(y) * 4 + IMPAIR(y) * 8 + PAIR(h) * 16 + IMPAIR(h) * 32\n"
    "b = PAIR(q) + IMPAIR(q) * 2 + PAIR(r) * 4 + IMPAIR(r) * 8 + PAIR(z) * 16 + IMPAIR(z) * 32\n"
    "c = PAIR(u) + IMPAIR(u) * 2 + PAIR(v) * 4 + IMPAIR(v) * 8 + PAIR(-i) * 16 + IMPAIR(1 - i) * 32\n"
    "t[i] = (a * 64 + b) * 64 + c\n";

// The same values tested by IF and ELSEIF, alone, among several numbers and
// compared.
const char* const paritestestees =
    "x = 2147483647 - 3 + i\ny = -2147483648 + 3 - i\nh = i * 0.5 - 3\nq = 1 / (i - 4)\nr = 0 * q\n"
    "z = 0 * (3 - i)\nv = -2147483649 + i * 0.25\n"
    "IF(C, PAIR(x))\na = a + 1\nELSEIF(A, IMPAIR(y))\nb = b + 1\nELSEIF(B, PAIR(h), IMPAIR(q))\n"
    "c = c + 1\nELSE(A)\nd = d + 1\nENDIF(A)\nIF(E, IMPAIR(r), PAIR(z))\ne = e + 1\nENDIF(B)\n"
    "IF(C, PAIR(v) = IMPAIR(h))\nf = f + 1\nENDIF(A)\nIF(C, IMPAIR(v * 4))\ng = g + 1\nENDIF(A)\n";

TEST_F(DifferentielFonctions, PairEtImpair)
{
    const std::string dans =
        std::string("TABLE(A, t, 20)\nLOOP(G, 1)\n") + parites + "ENDLOOP(F, 16, 1, i)\n";
    const std::string pasapas =
        std::string("TABLE(A, t, 20)\nLOOP(G, 1)\nk = k + HAZ(1) * 0\n") + parites + "ENDLOOP(F, 16, 1, i)\n";
    const Cas cas[] = {
        {"dans les passes", {dans}, true},
        {"pas a pas", {pasapas}, false},
        {"conditions", {std::string("LOOP(G, 1)\n") + paritestestees + "ENDLOOP(F, 16, 1, i)\n"}, true},
        {"conditions pas a pas",
         {std::string("LOOP(G, 1)\nk = k + HAZ(1) * 0\n") + paritestestees + "ENDLOOP(F, 16, 1, i)\n"},
         false},
        {"litteraux",
         {"LOOP(G, 1)\na = PAIR(-0) + IMPAIR(2147483648) * 2 + PAIR(-2147483648) * 4 + IMPAIR(-2147483648.5) "
          "* 8\n"
          "b = PAIR(2.5) + IMPAIR(-3) * 2 + PAIR(-2147483649) * 4 + IMPAIR(2147483647.5) * 8 + i\n"
          "IF(C, PAIR(-0))\nc = c + 1\nENDIF(A)\nENDLOOP(F, 4, 1, i)\n"},
         true},
        {"locales",
         {"CALL(A, 20, -2147483650, 2147483646.5, -0.5)\n",
          "LOOP(A, 6)\nV1 = V1 + 0.5\nV2 = V2 + 0.25\nV3 = V3 * -2\nIF(C, PAIR(V1))\nn = n + 1\nENDIF(A)\n"
          "s = s * 8 + PAIR(V1) + IMPAIR(V2) * 2 + IMPAIR(V3) * 4\nENDLOOP(A)\nENDSUB(A)\n"},
         true},
        // The functions whose numbers lie beside PAIR's and IMPAIR's.
        {"numeros voisins",
         {"LOOP(G, 1)\na = LOG(i) + ASI(1 / i) * 10 + COS(i * 10) * 100 + NOT(i) * 1000 + RCD(i)\n"
          "IF(C, ASI(1 / i) > 0.5)\nb = b + 1\nENDIF(A)\nENDLOOP(F, 6, 1, i)\n"},
         true},
        // PAIR of an element whose index runs past the array's bound: the
        // bytes stop the run there.
        {"element refuse",
         {"TABLE(A, t, 5)\nLOOP(G, 1)\nt[i] = i * 3\na = a + PAIR(t[i + 1]) + IMPAIR(t[i])\n"
          "ENDLOOP(F, 9, 1, i)\n"},
         true},
    };
    verifier(cas);
}

// PAIR and IMPAIR of a variable whose kind MEM(3) changes between two
// passes, and of one the forms dropped by MEM(5) read again.
TEST_F(DifferentielFonctions, PairEtImpairDesGenresQuiChangent)
{
    const std::vector<std::vector<std::string>> programmes = {
        {"w = 3\nLOOP(G, 1)\nk = MEM(i)\na = a * 4 + PAIR(w) + IMPAIR(w) * 2\nIF(C, IMPAIR(w))\nb = b + 1\n"
         "ENDIF(A)\nENDLOOP(F, 6, 1, i)\n"},
        {"w = 2\nLOOP(G, 1)\nk = MEM(i)\nCALL(A, 20, w)\nENDLOOP(F, 6, 1, i)\n",
         "s = s * 4 + PAIR(V1) + IMPAIR(w) * 2\nIF(C, PAIR(w))\nn = n + 1\nENDIF(A)\nENDSUB(A)\n"},
    };
    EXPECT_GT(essais::deuxcheminsgenres(programmes, [](const Vexo::Enonce&) { return true; }), 0);
}

// PRM of every whole number up to past 41 * 41 (below it, a number that no
// prime up to 37 divides is prime), kept in an array and tested by an IF of
// two numbers; of the largest 32-bit numbers, of numbers beyond them, of
// fractions, -0, 1, negatives, infinities and NaN.
TEST_F(DifferentielFonctions, PremiersDesEntiers)
{
    const char* const premiers =
        "t[i] = PRM(i) + PRM(i + 0.5) * 2\nIF(J, PRM(i), PRM(1802 - i))\nc = c + 1\n";
    const char* const autres =
        "q = 1 / (i - 2)\nr = 0 * q\nh = i * 0.5 - 3\n"
        "a = PN(2, h)\nb = PN(2, r)\nc = PN(2, q)\nd = PN(2, -q)\ne = PN(2, 0 / 0)\nf = PN(2, 2147483648 + "
        "i)\n"
        "g = PN(2, -2147483648 - i)\nj = PN(2, 4294967296 * i)\nk = PN(-2, i)\nl = PN(2.0000000000000004, "
        "i)\n"
        "m = PN(1.9999999999999998, 1023)\nn = PN(-0 * i, -i)\no = PN(0 / 0, i)\np = PN(2, -0 * i)\n"
        "u = PN(q, 2)\nv = PN(2, 1023 + i - 4) + PN(2, i - 1026)\nw = SQRN(i * 7, 2) + SQRN(2, h)\n";
    const Cas cas[] = {
        {"dans les passes",
         {std::string("TABLE(A, t, 1800)\nLOOP(G, 1)\n") + premiers + "ENDLOOP(F, 1800, 1, i)\n"},
         true},
        {"pas a pas",
         {std::string("TABLE(A, t, 1800)\nLOOP(G, 1)\nk = k + HAZ(1) * 0\n") + premiers +
          "ENDLOOP(F, 1800, 1, i)\n"},
         false},
        {"hors des entiers", {std::string("LOOP(G, 1)\n") + autres + "ENDLOOP(F, 20, 1, i)\n"}, true},
    };
    verifier(cas);
}

// PN of 2 and every whole exponent across the normal numbers' (-1022 to
// 1023) into the subnormal ones and past the largest, kept in an array; of
// fractional, -0, infinite and missing exponents, exponents beyond 32 bits,
// and of other numbers than 2 (-2, beside 2, -0, none).
TEST_F(DifferentielFonctions, PuissancesDeDeux)
{
    const char* const entiers = "t[i] = PN(2, i - 1080) + PN(2, 1080 - i) * 0.5\nIF(C, PN(2, i - 1076) = 0)\n"
                                "c = c + 1\nENDIF(A)\n";
    const char* const autres =
        "q = 1 / (i - 2)\nr = 0 * q\nh = i * 0.5 - 3\n"
        "a = PN(2, h) + PN(2, r) * 3 + PN(2, q) + PN(2, -q) + PN(2, 0 / 0) + PN(2, 2147483648 + i)\n"
        "b = PN(2, -2147483648 - i) + PN(2, 4294967296 * i) + PN(-2, i) + PN(2.0000000000000004, i) + "
        "PN(1.9999999999999998, 1023)\n"
        "c = PN(-0 * i, -i) + PN(0 / 0, i) + PN(2, -0 * i) + PN(q, 2) + PN(2, 1023) * 2 + PN(2, -1022) / 2\n"
        "s = s + a + b + c\n";
    const Cas cas[] = {
        {"dans les passes",
         {std::string("TABLE(A, t, 2200)\nLOOP(G, 1)\n") + entiers + "ENDLOOP(F, 2160, 1, i)\n"},
         true},
        {"pas a pas",
         {std::string("TABLE(A, t, 2200)\nLOOP(G, 1)\nk = k + HAZ(1) * 0\n") + entiers +
          "ENDLOOP(F, 2160, 1, i)\n"},
         false},
        {"hors des entiers", {std::string("LOOP(G, 1)\n") + autres + "ENDLOOP(F, 20, 1, i)\n"}, true},
        {"locales",
         {"CALL(A, 20, 2, -1023, 0.5)\n",
          "LOOP(A, 8)\nV2 = V2 + 1\nV4 = PN(V1, V2) + PN(V1, V2 + V3)\ns = s + V4\nENDLOOP(A)\nENDSUB(A)\n"},
         true},
    };
    verifier(cas);
}

// PN of a variable whose kind MEM(3) changes between two passes.
TEST_F(DifferentielFonctions, PuissancesDesGenresQuiChangent)
{
    const std::vector<std::vector<std::string>> programmes = {
        {"w = 3\nLOOP(G, 1)\nk = MEM(i)\na = a + PN(2, w) + PN(w, 2)\nENDLOOP(F, 6, 1, i)\n"},
    };
    EXPECT_GT(essais::deuxcheminsgenres(programmes, [](const Vexo::Enonce&) { return true; }), 0);
}

// The whole state at each watch of a loop of PN of 2, whichever statement
// it falls on.
TEST_F(DifferentielFonctions, PuissancesSurveilleesSurChaqueEnonce)
{
    surveillerpartout({{"LOOP(G, 1)\ne = MOD(i, 9) - 1\nm = m + PN(2, e)\nx = PN(2, MOD(i, 2100) - 1075)\n"
                        "ENDLOOP(F, 60000, 1, i)\n"}},
                      6);
}

// The whole state at each watch, whichever statement of the loop it falls
// on.
TEST_F(DifferentielFonctions, SurveillanceSurChaqueEnonce)
{
    std::string longue = conditions;
    longue.replace(longue.find("40, 1, i"), 2, "100000");
    surveillerpartout(
        {
            {longue},
            {"TABLE(A, t, 20)\nLOOP(G, 1)\nk = MOD(i, 20)\nt[k] = MAX(t[k], MOD(i * 7, 13))\n"
             "s = s + MIN(t[k], ABS(k - 9))\nr = k + MAX(t[k], 3) * 2\nENDLOOP(F, 100000, 1, i)\n"},
            {"TABLE(A, t, 20)\nLOOP(G, 1)\nk = MOD(i, 20)\nx = k * 0.5 - 2\nt[k] = PAIR(x) + IMPAIR(i) * 2\n"
             "IF(C, IMPAIR(x))\ns = s + 1\nELSEIF(A, PAIR(i))\nu = u + PAIR(x)\nENDIF(A)\n"
             "ENDLOOP(F, 100000, 1, i)\n"},
        },
        12);
}

} // namespace
