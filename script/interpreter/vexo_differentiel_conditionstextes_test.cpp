// CONDITION B, D to F, H to L leave the same state from their decoded forms
// as from the bytes alone, after every statement: texts equal but for the
// case of their accented letters, empty, one inside another, each
// comparison of texts and of numbers, indexes and joins out of range,
// fractional and NaN, the chosen text's place one of the texts compared or
// chosen from, a local in a called block, and places and texts of another
// kind by the run, which the decoded forms leave to the bytes; elements of
// text arrays as the texts, which the handler reads, and its comparisons of
// them without regard to case.
#include <gtest/gtest.h>

#include <algorithm>

#include "script/interpreter/essaisregards.h"

namespace
{

using essaisregards::deuxchemins;

class ConditionsTextes : public essaisregards::EssaiRegarde
{
};

// The CONDITION statements of `lettre` in scripts 10 and 20 run from their
// decoded form.
long decodees(char lettre)
{
    long n = 0;
    for (const int script : {10, 20}) {
        const Vexo::Forme* f = Vexo::formede(Vexo::adressescript(script));
        if (f != nullptr)
            n += std::count_if(f->enonces.begin(), f->enonces.end(), [&](const Vexo::Enonce& e) {
                return e.sorte == Vexo::Sorte::lettredecodee &&
                       e.code == static_cast<uint8_t>(Vexo::Instr::CONDITION) && e.lettre == lettre;
            });
    }
    return n;
}

// Each program run on both paths after each of the `debuts` (lines put
// first in script 10): the same state, and `decodes` CONDITION statements of
// `lettre` decoded.
void comparer(const std::vector<std::string>& debuts, const std::vector<std::string>& scripts, char lettre,
              long decodes)
{
    for (const std::string& debut : debuts) {
        int compile = -1;
        std::vector<std::string> s = scripts;
        s[0] = debut + s[0];
        EXPECT_EQ(deuxchemins(s, compile), "") << debut << "\n" << scripts[0];
        EXPECT_EQ(compile, 0);
        EXPECT_EQ(decodees(lettre), decodes) << debut;
    }
}

// The texts a$ and b$ hold, in every pair: empty, the same word with its
// accented letters in either case (cp1252), one inside another.
const char* const textes[] = {"", "\xC9t\xE9", "\xE9T\xC9", "t\xC9", "\x9Cuf \xE9t\xE9", "\x8CUF"};

// t into the text variable v (an empty one with no operand).
std::string ecrire(const char* v, const std::string& t)
{
    return std::string(v) + (t.empty() ? "(X)\n" : "(X," + t + ")\n");
}

std::vector<std::string> pairesdetextes()
{
    std::vector<std::string> r;
    for (const char* a : textes)
        for (const char* b : textes)
            r.push_back(ecrire("a$", a) + ecrire("b$", b) + "x = 3\n");
    return r;
}

std::vector<std::string> pairesdenombres()
{
    const char* const valeurs[] = {"-1", "0", "2", "2.5", "0 / 0", "1 / 0"};
    std::vector<std::string> r;
    for (const char* x : valeurs)
        for (const char* y : valeurs)
            r.push_back(std::string("x = ") + x + "\ny = " + y + "\na$(X,\xE9t\xE9)\nb$(X,\xC9T)\n");
    return r;
}

// The comparisons of texts (0 <>, 1 =, 2 contains) by their index, those out
// of range and those truncated; the joins likewise.
const char* const indexestextes[] = {"0", "1", "2", "-1", "3", "1.7", "0 / 0"};
const char* const jointures[] = {"0", "1", "0.5", "-1", "2", "0 / 0"};

// The program of `lus` after the tables, run to its end, then one stopping
// on each refused statement, each beside the script of `bloc`: both paths
// alike.
template <std::size_t N>
void lecturesetrefus(const std::string& tableaux, const std::string& lus, const std::string& bloc,
                     const char* const (&refuses)[N])
{
    std::vector<std::string> programmes = {tableaux + lus};
    for (const char* r : refuses)
        programmes.push_back(tableaux + "p = 5\n" + r + "q = 1\n");
    for (const std::string& p : programmes) {
        int compile = -1;
        EXPECT_EQ(deuxchemins({p, bloc}, compile), "") << p;
        EXPECT_EQ(compile, 0) << p;
        // The first runs to its end, each of the others stops on its index.
        EXPECT_EQ(Vexo::etatexec == 0, &p == &programmes.front()) << p;
    }
}

TEST_F(ConditionsTextes, LettreB)
{
    // One number, several, all zero, fractional towards zero, NaN, infinite;
    // the place among them; a local; then an array element as the place and
    // among the numbers (the bytes' way).
    const std::string lignes =
        "CONDITION(B, a, x)\nCONDITION(B, b, x, y)\nCONDITION(B, c, x > 0, y <= x, 0)\n"
        "CONDITION(B, d, 0.5, -0.7, x)\nCONDITION(B, e, -0.7)\nCONDITION(B, f, 0, 0, y)\n"
        "CONDITION(B, g, y / x, 0)\nCONDITION(B, x, x, 0)\nCALL(A, 20, 1, x, y)\n"
        "TABLE(A, u, 3)\nCONDITION(B, u[1], x, y)\nCONDITION(B, r, u[1], y)\n"
        "q = a + b * 2 + c * 4 + d * 8 + e * 16 + f * 32 + g * 64 + x * 128 + q\n";
    const std::string bloc = "SUBROUTINE(1)\nCONDITION(B, V3, V1, V2)\nCONDITION(B, V4, V1 = V2, -V1, 0)\n"
                             "CONDITION(B, V1, V1)\nq = V3 + V4 * 2 + V1 * 4\nENDSUB(A)\n";
    comparer(pairesdenombres(), {lignes, bloc}, 'B', 11);
}

// The comparisons of numbers by their index, those out of range and those
// truncated.
const char* const indexesnombres[] = {"0", "1", "2", "3", "4", "5", "-1", "6", "2.7", "0 / 0"};

TEST_F(ConditionsTextes, LettreD)
{
    std::string lignes, bloc = "SUBROUTINE(1)\n";
    long n = 0;
    for (const char* i : indexesnombres) {
        lignes += std::string("CONDITION(D, x, ") + i + ", y,oui,\xC9t\xE9, e$)\nd$(J, e$)\n";
        bloc += std::string("CONDITION(D, V1, ") + i + ", V2, a$, V3$, V4$)\nd$(J, V4$)\n";
        // Text locals only after the numbers: the last number sets adrdest.
        bloc += std::string("CONDITION(D, V1, ") + i + ", V2, V3$, V5$, V4$)\nd$(J, V4$)\n";
        n += 3;
    }
    // The place one of the texts chosen from, an empty text; an array
    // element among the numbers (the letter's twin).
    lignes +=
        "CONDITION(D, x, 0, y, b$, e$, e$)\nd$(J, e$)\nCONDITION(D, y, 4, x,, a$, b$)\nd$(J, b$)\n"
        "CALL(A, 20, 1, x, y)\nTABLE(A, u, 3)\nCONDITION(D, u[1], 0, y,un,deux, e$)\n"
        // An element read last, then numbers worked out.
        "k = u[2] + x\nCONDITION(D, x, 0, y + 1,un,deux, e$)\nk = u[2]\nCONDITION(D, x, 0, y,un,deux, e$)\n";
    bloc += "ENDSUB(A)\n";
    n += 5;
    comparer(pairesdenombres(), {lignes, bloc}, 'D', n);
}

// D of two literal texts into a named text variable, pass after pass of a
// loop: texts of every short length (empty, 1 to 3, 4 to 7, 8 to 15 bytes)
// and longer, two of one length that differ in their first or last byte
// only, the place holding before the loop nothing, the first text, or a
// text longer than all; the choice the same as the pass before or not
// (i from 1 to 7: MOD(i, 3) < 1 once in three passes, MOD(i, 2) = 0 every
// other one). A block chooses into a text local.
TEST_F(ConditionsTextes, DDeLitteraux)
{
    const char* const paires[][2] = {{"", "a"},
                                     {"ab", "abc"},
                                     {"oui", "non"},
                                     {"abcd", "abce"},
                                     {"xbcd", "abcd"},
                                     {"petit", "grande"},
                                     {"lundi", "dimanche"},
                                     {"abcdefgh", "abcdefgi"},
                                     {"quinzelettresxy", "quinzelettresxz"},
                                     {"seizelettresabcd", "seizelettresabce"},
                                     {"un texte de plus de seize lettres", "court"}};
    std::string corps;
    long n = 0;
    for (const auto& p : paires) {
        corps += std::string("CONDITION(D, MOD(i, 3), 0, 1,") + p[0] + "," + p[1] + ", e$)\nd$(J, e$)\n";
        corps += std::string("CONDITION(D, MOD(i, 2), 2, 0,") + p[1] + "," + p[0] + ", e$)\nd$(J, e$)\n";
        n += 2;
    }
    const std::string lignes = "i = 1\nLOOP(G, 1)\n" + corps + "CALL(A, 20, 1, i, 2)\nENDLOOP(F, 7, 1, i)\n";
    const std::string bloc = "SUBROUTINE(1)\nCONDITION(D, V1, 0, V2,oui,non, V4$)\nd$(J, V4$)\nENDSUB(A)\n";
    comparer({ecrire("e$", ""), ecrire("e$", "oui"), ecrire("e$", "un texte plus long que tous les autres")},
             {lignes, bloc}, 'D', n + 1);
}

TEST_F(ConditionsTextes, LettreE)
{
    std::string lignes, bloc = "SUBROUTINE(1)\nV3$(X,\xC9T\xC9)\n";
    long n = 0;
    for (const char* i : indexestextes) {
        lignes += std::string("CONDITION(E, a$, ") + i + ", b$, 10, 20, r)\ns = s * 3 + r\n" +
                  "CONDITION(E, a$, " + i + ",\xC9T\xC9, x, -1, r)\ns = s * 3 + r\n";
        bloc += std::string("CONDITION(E, V3$, ") + i + ", a$, V1, V2, V5)\nq = q * 3 + V5\n";
        n += 3;
    }
    // The place one of the numbers, an empty text; an array element among
    // the numbers (the bytes' way).
    lignes += "CONDITION(E,, 1, a$, x, 2, x)\ns = s * 3 + x\nCALL(A, 20, 1, 2, 7)\n"
              "TABLE(A, u, 3)\nCONDITION(E, a$, 1, b$, u[1], 2, r)\n";
    bloc += "ENDSUB(A)\n";
    ++n;
    comparer(pairesdetextes(), {lignes, bloc}, 'E', n);
}

TEST_F(ConditionsTextes, LettreF)
{
    std::string lignes, bloc = "SUBROUTINE(1)\nV3$(X,\xC9T\xC9)\n";
    long n = 0;
    for (const char* i : indexestextes) {
        // The place among the texts compared and chosen from.
        lignes += std::string("CONDITION(F, a$, ") + i + ", b$,oui, a$, c$)\nd$(J, c$)\n" +
                  "CONDITION(F, c$, " + i + ", a$, c$, b$, c$)\nd$(J, c$)\n";
        bloc += std::string("CONDITION(F, V3$, ") + i + ", V4$, V3$, V5$, V4$)\nd$(J, V4$, V3$)\n" +
                "CONDITION(F, V3$, " + i + ", a$, b$, V5$, V4$)\nd$(J, V4$)\n";
        n += 4;
    }
    // The index, a local, the last operand that sets adrdest.
    bloc += "CONDITION(F, V3$, V2, V4$, V3$, V5$, V4$)\nd$(J, V4$)\n";
    lignes += "CALL(A, 20, 1, 2, 7)\n";
    bloc += "ENDSUB(A)\n";
    ++n;
    comparer(pairesdetextes(), {lignes, bloc}, 'F', n);
}

TEST_F(ConditionsTextes, LettreH)
{
    std::string lignes, bloc = "SUBROUTINE(1)\n";
    long n = 0;
    for (const char* i : indexesnombres) {
        for (const char* j : jointures) {
            lignes += std::string("CONDITION(H, x, ") + i + ", y, " + j +
                      ", y, 2, 1,oui,\xC9t\xE9, e$)\n"
                      "d$(J, e$)\n";
            ++n;
        }
        bloc += std::string("CONDITION(H, V1, ") + i + ", V2, 1, V2, 5, V1, a$, V3$, V4$)\nd$(J, V4$)\n";
        // Text locals only after the numbers: the last number sets adrdest.
        bloc += std::string("CONDITION(H, V1, ") + i + ", V2, 0, V1, 1, V2, V3$, V5$, V4$)\nd$(J, V4$)\n";
        n += 2;
    }
    // The place one of the texts chosen from, empty texts, a local of a
    // called block; an array element among the numbers (the letter's twin).
    lignes += "CONDITION(H, x, 0, y, 1, x, 2, y, b$, e$, e$)\nd$(J, e$)\n"
              "CONDITION(H, y, 4, x, 0, x, 3, y,, a$, b$)\nd$(J, b$)\nCALL(A, 20, 1, x, y)\n"
              "TABLE(A, u, 3)\nCONDITION(H, u[1], 0, y, 0, x, 0, y,un,deux, e$)\n";
    bloc += "ENDSUB(A)\n";
    n += 3;
    comparer(pairesdenombres(), {lignes, bloc}, 'H', n);
}

TEST_F(ConditionsTextes, LettreI)
{
    std::string lignes, bloc = "SUBROUTINE(1)\n";
    long n = 0;
    for (const char* i : indexestextes) {
        for (const char* j : jointures) {
            lignes += std::string("CONDITION(I, a$, ") + i + ", b$, " + j +
                      ", x, 2, 3, 10, 20, r)\n"
                      "s = s * 3 + r\n";
            ++n;
        }
        lignes += std::string("CONDITION(I, a$, ") + i + ",\xC9T\xC9, 0, 1, 0, x, x, -1, r)\ns = s * 3 + r\n";
        bloc += std::string("CONDITION(I, V3$, ") + i + ", a$, 1, V1, 0, 2, V1, V2, V5)\nq = q * 3 + V5\n";
        n += 2;
    }
    // The place one of the numbers; an array element among them (the bytes'
    // way).
    lignes += "CONDITION(I, a$, 1, b$, 0, x, 5, 0, x, 2, x)\ns = s * 3 + x\nCALL(A, 20, 1, 2, 7)\n"
              "TABLE(A, u, 3)\nCONDITION(I, a$, 1, b$, 0, u[1], 0, 1, 1, 2, r)\n";
    bloc += "ENDSUB(A)\n";
    ++n;
    comparer(pairesdetextes(), {lignes, bloc}, 'I', n);
}

TEST_F(ConditionsTextes, LettreJ)
{
    std::string lignes, bloc = "SUBROUTINE(1)\nV3$(X,\xC9T\xC9)\n";
    long n = 0;
    for (const char* i : indexestextes) {
        for (const char* j : jointures) {
            lignes += std::string("CONDITION(J, a$, ") + i + ", b$, " + j +
                      ", x, 2, 3,oui,\xC9t\xE9, e$)\n"
                      "d$(J, e$)\n";
            ++n;
        }
        // The place among the texts compared and chosen from.
        lignes += std::string("CONDITION(J, e$, ") + i + ",\xC9T\xC9, 0, 1, 0, x, e$, a$, e$)\nd$(J, e$)\n";
        // A text local as the place: the last number, then the texts chosen
        // from, set adrdest; a literal number sets none.
        bloc +=
            std::string("CONDITION(J, V3$, ") + i + ", a$, 1, V1, 0, V2, V3$, V5$, V4$)\nd$(J, V4$, V3$)\n";
        bloc += std::string("CONDITION(J, a$, ") + i + ", V3$, 0, V1, 2, 3, V5$, V3$, V4$)\nd$(J, V4$)\n";
        bloc += std::string("CONDITION(J, V3$, ") + i + ", b$, V2, 1, 0, 2, V5$, V3$, V4$)\nd$(J, V4$)\n";
        n += 4;
    }
    // An array element among the numbers (the bytes' way).
    lignes += "CALL(A, 20, 1, 2, 7)\nTABLE(A, u, 3)\nCONDITION(J, a$, 1, b$, 0, u[1], 0, 1,un,deux, e$)\n";
    bloc += "ENDSUB(A)\n";
    comparer(pairesdetextes(), {lignes, bloc}, 'J', n);
}

// J with elements of text tables as its texts compared, run from its
// decoded form: indices literal, a variable, a local, worked out, of two;
// an expression among its numbers after them; the place a named variable
// or a local; and, each ending its run, indices the table refuses. Each
// state is the one the bytes leave.
TEST_F(ConditionsTextes, JElementsDeTextes)
{
    const std::string tableaux =
        "TABLE(A, w$, 4)\nw$[0](X,rouge)\nw$[1](X,\xC9t\xE9 Rouge)\nw$[2](X,\xE9T\xC9)\n"
        "w$[3](X)\nw$[4](X,ROUGE)\nTABLE(A, u, 3)\nu[1] = 2\nTABLE(A, g$, 2, 2)\n"
        "g$[1, 2](X,rouge)\nk = 1\nj = 4\nx = 5\nc$(X,\xE9T\xE9 rouge)\n";
    const std::string lus =
        "CONDITION(J, w$[k], 1, c$, 0, x, 4, 3,oui,non, d$)\ne$(J, d$)\n"
        "CONDITION(J, w$[j], 1, rouge, 0, x, 4, 3,oui,non, d$)\ne$(J, d$)\n"
        "y = u[1]\nCONDITION(J, rouge, 2, w$[j], 1, x, 0, 5,oui, c$, d$)\ne$(J, d$)\n"
        "CONDITION(J, w$[k + 1], 2, w$[k - 1], 0, x + k, 3, 2 * j, d$, c$, d$)\ne$(J, d$)\n"
        "CONDITION(J, g$[k, 2], 1, w$[0], 1, u[1], 1, 2,oui,non, d$)\ne$(J, d$)\n"
        "CONDITION(J, w$[2], 1, g$[1, k + 1], 0, k, 1, 1,oui,non, d$)\ne$(J, d$)\n"
        "CONDITION(J, w$[3], 1,, 0, 1, 1, 1,vide,non, d$)\ne$(J, d$)\n"
        "CONDITION(J, u[1], 1, rouge, 0, 1, 1, 1,oui,non, d$)\ne$(J, d$)\n"
        "CALL(A, 20, 1, 1, 2)\nCALL(A, 20, 1, 3, 0)\nCALL(A, 20, 1, 0.5, 4)\n";
    const std::string bloc =
        "SUBROUTINE(1)\nCONDITION(J, w$[V1], 2, w$[V1 + V2 - 2], 0, V1, 2, V2, oui, non, V4$)\n"
        "e$(J, V4$)\nCONDITION(J, rouge, 1, w$[V2], 1, 0, 0, 1, V4$, c$, V4$)\ne$(J, V4$)\n"
        "CONDITION(J, w$[V2], 1, rouge, 0, 1, 1, 1,un,deux, V4$)\ne$(J, V4$)\n"
        "CONDITION(J, w$[V1], 1, w$[V2], 1, V1, 1, V2,un,deux, d$)\ne$(J, d$)\n"
        // Text locals and literal numbers after an element, or after the index, a
        // local: the last read that sets adrdest is theirs.
        "CONDITION(J, w$[1], V1, w$[2], 0, 1, 1, 1, V4$, V4$, V4$)\ne$(J, V4$)\n"
        "CONDITION(J, w$[1], V1, V4$, 0, 1, 1, 1, V4$, V4$, V4$)\ne$(J, V4$)\n"
        "CONDITION(J, w$[V1], 1, V4$, 0, 1, 1, 1, V4$, V4$, V4$)\ne$(J, V4$)\nENDSUB(A)\n";
    const char* const refuses[] = {
        "CONDITION(J, w$[5], 1, rouge, 0, 1, 1, 1,oui,non, d$)\n",
        "CONDITION(J, rouge, 1, w$[-1], 0, 1, 1, 1,oui,non, d$)\n",
        "k = 0 / 0\nCONDITION(J, w$[k], 1, rouge, 0, 1, 1, 1,oui,non, d$)\n",
        "CALL(A, 20, 1, 7)\n",
        "CONDITION(J, g$[1], 1, rouge, 0, 1, 1, 1,oui,non, d$)\n",
    };
    lecturesetrefus(tableaux, lus, bloc, refuses);
    int compile = -1;
    EXPECT_EQ(deuxchemins({tableaux + lus, bloc}, compile), "");
    EXPECT_EQ(decodees('J'), 14);
}

// F, I, K and L with elements of text tables among their texts compared,
// run from their decoded form: indices literal, fractional, a variable, a
// local, worked out, of two; texts literal, variables, locals and elements
// side by side; expressions among the numbers after them; the text place
// a named variable or a local, among the texts compared and chosen from;
// the numeric place among the numbers; and, each ending its run, indices
// the table refuses. Each state is the one the bytes leave; a statement
// with an element among the texts chosen from, or a number array's among
// the numbers, is the bytes'.
TEST_F(ConditionsTextes, FIKLElementsDeTextes)
{
    const std::string tableaux =
        "TABLE(A, w$, 4)\nw$[0](X,rouge)\nw$[1](X,\xC9t\xE9 Rouge)\nw$[2](X,\xE9T\xC9)\n"
        "w$[3](X)\nw$[4](X,ROUGE)\nTABLE(A, u, 3)\nu[1] = 2\nTABLE(A, g$, 2, 2)\n"
        "g$[1, 2](X,rouge)\nk = 1\nj = 4\nx = 5\nc$(X,\xE9T\xE9 rouge)\n";
    struct Lettre {
        char lettre;
        const char* lus;  // script 10's statements
        const char* bloc; // script 20's, V1 and V2 numbers, V3$ and V4$ texts
        long decodes;
    };
    const Lettre lettres[] = {
        {'F',
         "CONDITION(F, w$[k], 1, c$,oui,non, d$)\ne$(J, d$)\n"
         "CONDITION(F, rouge, 1, w$[j],oui, c$, d$)\ne$(J, d$)\n"
         "CONDITION(F, w$[k + 1], 2, w$[k - 1], d$, c$, d$)\ne$(J, d$)\n"
         "CONDITION(F, g$[k, 2], 1, w$[0],oui,non, d$)\ne$(J, d$)\n"
         "CONDITION(F, w$[3], 1,,vide,non, d$)\ne$(J, d$)\n"
         "CONDITION(F, w$[1.9], 1, w$[1], d$, d$, d$)\ne$(J, d$)\n"
         "y = u[1]\nCONDITION(F, w$[j], k - 1, rouge,oui,non, d$)\ne$(J, d$)\n"
         "CONDITION(F, d$, 1, w$[2],oui, d$, d$)\ne$(J, d$)\n"
         "CONDITION(F, w$[2], 1, w$[1], w$[0],non, d$)\ne$(J, d$)\n",
         "CONDITION(F, w$[V1], 1, w$[V2],oui,non, V4$)\ne$(J, V4$)\n"
         "CONDITION(F, w$[1], V1, w$[2], V4$, V4$, V4$)\ne$(J, V4$)\n"
         "CONDITION(F, V3$, 2, w$[V1 + 1], V3$, V4$, V4$)\ne$(J, V4$)\n"
         "CONDITION(F, w$[V2], 0, V4$, V4$, V4$, V4$)\ne$(J, V4$)\n"
         "CONDITION(F, w$[V1], 1, w$[V2],un,deux, d$)\ne$(J, d$)\n",
         13},
        {'L',
         "CONDITION(L, w$[k], 2,a, 1, w$[j], 0, w$[k],un,deux, b$)\ne$(J, b$)\n"
         "CONDITION(L, rouge, 1, w$[4], 0, c$, 2, g$[1, k + 1],un,deux, d$)\ne$(J, d$)\n"
         "CONDITION(L, d$, 1, w$[0], 1, w$[k], 0, d$, d$, c$, d$)\ne$(J, d$)\n"
         "CONDITION(L, w$[k], 1, w$[j], 0.5, w$[j], 2, w$[k],un,deux, d$)\ne$(J, d$)\n"
         "CONDITION(L, w$[k], 1, rouge, k, c$, 0, rouge,un,deux, d$)\ne$(J, d$)\n"
         "CONDITION(L, c$, 1, c$, 0, c$, 2 * k, w$[3],un,deux, d$)\ne$(J, d$)\n"
         "CONDITION(L, w$[0], 1, rouge, 1, w$[1], 1, w$[2], w$[3],non, d$)\ne$(J, d$)\n"
         // Elements in the second comparison only, after a number array's.
         "y = u[1]\nCONDITION(L, c$, 1, rouge, 0, w$[k], 2, rouge,un,deux, d$)\ne$(J, d$)\n"
         // An element written just before (its slot left by the write).
         "w$[2](X,\xE9T\xC9)\nCONDITION(L, w$[k], 1, w$[2], 0, c$, 2, rouge,un,deux, d$)\ne$(J, d$)\n",
         "CONDITION(L, w$[V1], 2,a, V2, w$[V2], 0, w$[V1],un,deux, V4$)\ne$(J, V4$)\n"
         "CONDITION(L, w$[V1], 1, rouge, 0, V3$, V1, w$[V1 + 1], V4$, V3$, V4$)\ne$(J, V4$)\n"
         "CONDITION(L, V3$, 1, V4$, 1, V4$, 2, w$[V2], V4$, V4$, V4$)\ne$(J, V4$)\n"
         "CONDITION(L, w$[V2], 1, V3$, 0, w$[V1], 2, V3$, V3$, V4$, d$)\ne$(J, d$)\n"
         // The join, a local, the last read that sets adrdest.
         "CONDITION(L, w$[V1], 1, V3$, V2, V3$, 1, V4$, V4$, V3$, V4$)\ne$(J, V4$)\n",
         13},
        {'I',
         "CONDITION(I, w$[k], 2,e, 0, x, 2, 5, 10, 1, v)\nq = q * 3 + v\n"
         "CONDITION(I, c$, 2, w$[j], 1, x + k, 3, 2 * j, 10, 1, v)\nq = q * 3 + v\n"
         "CONDITION(I, w$[2], 1, w$[k + 1], 1, 1, 0, 2, x, k, x)\nq = q * 3 + x\n"
         "CONDITION(I, g$[1, 2], 1, rouge, 0.5, k, 4, 1, -1, 2, v)\nq = q * 3 + v\n"
         "CONDITION(I, g$[k, 2], 1, w$[0], 0, u[1], 1, 2, 3, 4, v)\nq = q * 3 + v\n",
         "CONDITION(I, w$[V1], 2, w$[V2], 0, V1, 2, V2, V1, V2, V3)\nq = q * 3 + V3\n"
         "CONDITION(I, V3$, 1, w$[V2], 1, 1, 0, 2, 3, 4, V1)\nq = q * 3 + V1\n",
         6},
        {'K',
         "CONDITION(K, w$[k], 1, w$[j], 1, w$[k], 2,ou, 10, 0, v)\nq = q * 3 + v\n"
         "CONDITION(K, rouge, 1, c$, 0, w$[j], 1, g$[1, 2], 10, 0, v)\nq = q * 3 + v\n"
         "CONDITION(K, w$[k - 1], 0, w$[0], 1, w$[3], 2,, k, j, k)\nq = q * 3 + k\nk = 1\n"
         "CONDITION(K, c$, 2, rouge, 0, c$, 0, w$[4], 2 * j, 1, v)\nq = q * 3 + v\n"
         "CONDITION(K, w$[1], 2, w$[2], 0, w$[k], 1, rouge, u[1], 1, v)\nq = q * 3 + v\n",
         "CONDITION(K, w$[V2], 1, w$[V1], 1, w$[V1], 0, w$[V2], 3, 1, V3)\nq = q * 3 + V3\n"
         "CONDITION(K, V3$, 2, a, 0, V4$, 1, w$[V1 + 1], V1, V2, V1)\nq = q * 3 + V1\n",
         6},
    };
    for (const Lettre& l : lettres) {
        SCOPED_TRACE(l.lettre);
        const std::string bloc =
            std::string("SUBROUTINE(1)\nV3$(X,\xC9T\xC9)\nV4$(X,rouge)\n") + l.bloc + "ENDSUB(A)\n";
        const std::string lus =
            std::string(l.lus) + "CALL(A, 20, 1, 1, 2)\nCALL(A, 20, 1, 3, 0)\nCALL(A, 20, 1, 0.5, 4)\n";
        const char* const refuses[] = {
            "CONDITION(F, w$[5], 1, rouge,oui,non, d$)\n",
            "CONDITION(L, rouge, 1, c$, 1, rouge, 0, w$[-1],oui,non, d$)\n",
            "j = 9\nCONDITION(L, rouge, 1, c$, 1, w$[j], 0, rouge,oui,non, d$)\n",
            "k = 0 / 0\nCONDITION(I, w$[k], 1, rouge, 0, 1, 1, 1, 2, 3, v)\n",
            "CONDITION(K, a, 1, b, 0, g$[1], 1, c, 2, 3, v)\n",
            "CALL(A, 20, 1, 7, 1)\n",
        };
        lecturesetrefus(tableaux, lus, bloc, refuses);
        int compile = -1;
        EXPECT_EQ(deuxchemins({tableaux + lus, bloc}, compile), "") << l.lettre;
        EXPECT_EQ(decodees(l.lettre), l.decodes) << l.lettre;
    }
}

// F, I, K and L of elements of a text table beside a text m$, or of the
// index n, whose kind is another by the run.
TEST_F(ConditionsTextes, ElementsDUnAutreGenre)
{
    essaisregards::autresgenres({"TABLE(A, w$, 2)\nCONDITION(F, w$[n], 1, m$,x,y, r$)",
                                 "TABLE(A, w$, 2)\nCONDITION(F, m$, 1, w$[1],x,y, m$)",
                                 "TABLE(A, w$, 2)\nCONDITION(L, m$, 1, w$[0], 0, w$[n], 2,b,x,y, r$)",
                                 "TABLE(A, w$, 2)\nCONDITION(I, w$[n], 2, m$, 0, 1, 0, 2, 3, 4, r)",
                                 "TABLE(A, w$, 2)\nCONDITION(K, w$[0], 1,a, 1, m$, 0, w$[1], 3, 4, n)"});
}

// H and I of plain numbers (literals, variables, locals, with a minus or
// not), which the run loop runs without the walk of their shapes, pass
// after pass of a loop: H into a named text among the texts chosen from, I
// of elements, variables and literals into a named number or a local; and
// the statements it leaves to the decoded road (an expression among the
// numbers, a text local as H's place).
TEST_F(ConditionsTextes, HEtISansLeurForme)
{
    const std::string lignes = "TABLE(A, w$, 4)\nw$[0](X,pomme)\nw$[1](X,P\xC9"
                               "CHE)\nw$[2](X)\nw$[3](X,melon)\nw$[4](X,\xE9t\xE9)\n"
                               "c$(X,p\xE9"
                               "che)\ni = 0\nLOOP(G, 1)\nx = MOD(i, 7) - 3\nk = MOD(i, 5)\n"
                               "CONDITION(H, x, 0, 3, 1, k, 4, 8,court,long, a$)\nd$(J, a$)\n"
                               "CONDITION(H, -x, 1, -1, 0, -k, 5, -4,un, a$, a$)\nd$(J, a$)\n"
                               "CONDITION(H, x, i, k, 0.5, k, 3, x,un,deux, c$)\nd$(J, c$)\n"
                               "CONDITION(H, x, 2, k + 1, 1, k, 4, 8,un,deux, a$)\nd$(J, a$)\n"
                               "CONDITION(I, w$[k], 2,e, 0, x, 2, 5, 10, 1, v)\ns = s * 3 + v\n"
                               "CONDITION(I, c$, 1, w$[k], 1, -x, 0, -k, x, -2, x)\ns = s * 3 + x\n"
                               "CONDITION(I, w$[k], 0, c$, i, 1, 4, k, -k, 7, v)\ns = s * 3 + v\n"
                               "CONDITION(I, c$, 2,\xC9, 0, x, 2, k * 2, 3, 4, v)\ns = s * 3 + v\n"
                               "CALL(A, 20, 1, x, k)\nENDLOOP(F, 14, 1, i)\n";
    const std::string bloc = "SUBROUTINE(1)\nV3$(X,\xC9T\xC9)\n"
                             "CONDITION(H, V1, 0, -V2, 1, V2, 4, 2, court, V3$, a$)\nd$(J, a$)\n"
                             "CONDITION(H, V1, 1, V2, 0, V2, 4, 2, court, long, V4$)\nd$(J, V4$)\n"
                             "CONDITION(I, w$[V2], 1, V3$, 1, -V1, 5, V2, V1, V2, V5)\nq = q * 3 + V5\n"
                             "CONDITION(I, V3$, 2, w$[V2], 0, V1, 3, -1, 3, -V2, q)\nENDSUB(A)\n";
    int compile = -1;
    EXPECT_EQ(deuxchemins({lignes, bloc}, compile), "");
    ASSERT_EQ(compile, 0);
    EXPECT_EQ(Vexo::etatexec, 0);
    EXPECT_EQ(decodees('H'), 6);
    EXPECT_EQ(decodees('I'), 6);
}

TEST_F(ConditionsTextes, LettreK)
{
    std::string lignes, bloc = "SUBROUTINE(1)\nV3$(X,\xC9T\xC9)\n";
    long n = 0;
    for (const char* i : indexestextes) {
        for (const char* j : jointures) {
            lignes += std::string("CONDITION(K, a$, ") + i + ", b$, " + j +
                      ", b$, 2,\xE9t, 10, 20, r)\n"
                      "s = s * 3 + r\n";
            ++n;
        }
        bloc += std::string("CONDITION(K, a$, 1, V3$, 0, V3$, ") + i + ", b$, V1, V2, V5)\nq = q * 3 + V5\n";
        ++n;
    }
    lignes += "CONDITION(K,, 1, a$, 1, b$, 0,, x, 2, x)\ns = s * 3 + x\nCALL(A, 20, 1, 2, 7)\n"
              "TABLE(A, u, 3)\nCONDITION(K, a$, 1, b$, 0, a$, 0, b$, u[1], 2, r)\n";
    bloc += "ENDSUB(A)\n";
    ++n;
    comparer(pairesdetextes(), {lignes, bloc}, 'K', n);
}

TEST_F(ConditionsTextes, LettreL)
{
    std::string lignes, bloc = "SUBROUTINE(1)\nV3$(X,\xC9T\xC9)\n";
    long n = 0;
    for (const char* i : indexestextes) {
        for (const char* j : jointures) {
            lignes += std::string("CONDITION(L, a$, ") + i + ", b$, " + j +
                      ", b$, 2,\xE9t,oui, a$, c$)\n"
                      "d$(J, c$)\n";
            ++n;
        }
        // The place among the texts compared and chosen from; text locals
        // only, which set no place of their own.
        lignes += std::string("CONDITION(L, c$, ") + i + ", a$, 1, c$, 2, b$, c$, b$, c$)\nd$(J, c$)\n";
        bloc += std::string("CONDITION(L, V3$, 1, V4$, 0, V4$, ") + i +
                ", V3$, V3$, V5$, V4$)\nd$(J, V4$, V3$)\n";
        // The first text chosen from the last that sets a place.
        bloc += std::string("CONDITION(L, V3$, ") + i + ", a$, 1, V4$, 2, V3$, b$, V5$, V4$)\nd$(J, V4$)\n";
        // The join, a local, the last operand that sets adrdest.
        bloc +=
            std::string("CONDITION(L, V3$, V2, V4$, V1, V4$, ") + i + ", V3$, V3$, V5$, V4$)\nd$(J, V4$)\n";
        n += 4;
    }
    lignes += "CALL(A, 20, 1, 2, 7)\n";
    bloc += "ENDSUB(A)\n";
    comparer(pairesdetextes(), {lignes, bloc}, 'L', n);
}

// K and L of texts compared with literals, as a loop's lights are
// (CONDITION(K, a$, 1,VERT, 0, ...)): = and <> of a literal of each length,
// of its accented letters in either case, an empty one, against every pair
// of texts; the index a literal, a variable (-0, NaN, -1) or one out of
// range, just above 1.
TEST_F(ConditionsTextes, KEtLDeLitteraux)
{
    const char* const litteraux[] = {"", "\xC9t\xE9", "\xE9T\xC9", "\xC9T", "t\xC9", "\x9Cuf \xC9T\xC9", "E"};
    const char* const indexes[] = {"0", "1", "i", "0.5", "3", "h", "j", "1.0000001"};
    const std::string nombres = "i = -0\nh = 0 / 0\nj = -1\n";
    std::string k = nombres, l = nombres;
    long n = 0;
    for (const char* t : litteraux) {
        for (const char* i : indexes) {
            const std::string lit = std::string(",") + t;
            k += std::string("CONDITION(K, a$, ") + i + lit + ", 0, b$, 1" + lit +
                 ", 10, 20, r)\ns = s * 3 + r\n";
            k += std::string("CONDITION(K, a$, 0") + lit + ", 1, b$, " + i + lit +
                 ", 1, 0, r)\ns = s * 3 + r\n";
            l += std::string("CONDITION(L, a$, ") + i + lit + ", 1, b$, 0" + lit +
                 ",oui, b$, c$)\nd$(J, c$)\n";
            n += 2;
        }
    }
    comparer(pairesdetextes(), {k}, 'K', n);
    comparer(pairesdetextes(), {l}, 'L', n / 2);
}

// The places and the texts variables of another kind (a number, an array of
// numbers, of texts, a text) by then.
TEST_F(ConditionsTextes, DUnAutreGenre)
{
    essaisregards::autresgenres(
        {"CONDITION(B, n, 1, 0)", "CONDITION(B, r, 0, n)", "CONDITION(H, 1, 0, 2, 0, 1, 0, 2,a,b, m$)",
         "CONDITION(H, n, 0, 2, 0, 1, 0, 2,a, m$, m$)", "CONDITION(I, m$, 1,a, 0, 1, 0, n, 3, 4, r)",
         "CONDITION(I, m$, 0,a, 1, 1, 0, 2, 3, 4, n)", "CONDITION(K, m$, 1,a, 1,b, 0, m$, 3, 4, n)",
         "CONDITION(L, m$, 2,a, 1,b, 0, m$,x,y, m$)", "CONDITION(D, 1, 0, 2,a,b, m$)",
         "CONDITION(D, n, 0, 2,a, m$, m$)", "CONDITION(E, m$, 1,a, 3, 4, n)",
         "CONDITION(E, m$, 0,a, n, 4, r)", "CONDITION(F, m$, 2,a,x, m$, m$)",
         "CONDITION(J, m$, 1,a, 0, n, 0, 2,x,y, r$)", "CONDITION(J, m$, 2,a, 1, 1, 0, 2,x, m$, m$)"});
}

// D's operands each of another kind by the run, one at a time: a number (as
// a plain variable, in an expression, as the comparison's index), a text
// compared or chosen from, the place. The statements the run loop takes up
// without the decoded road leave every one it cannot read to it (and to
// the bytes).
TEST_F(ConditionsTextes, DOperandesChangeants)
{
    essaisregards::autresgenres({"CONDITION(D, n + 1, 0, 2,a,b, r$)", "CONDITION(D, 1, n, 2,a,b, r$)",
                                 "CONDITION(D, 1, 0, -n,a,b, r$)", "CONDITION(D, 1, 0, 2, m$,b, r$)",
                                 "CONDITION(D, 3, 0, 2,a, m$, r$)", "CONDITION(D, 1, 0, 2,a,b, m$)"});
}

// Elements of a text array as the texts compared, chosen from and chosen
// into, each of one index that is a literal, a variable or a local, read
// while the decoding is on without the full evaluator: the same state as
// the bytes alone leave, after every statement. Indices fractional, just
// above -1, of a variable that holds no number, of an expression; elements
// of a numeric array and of a text array of two indices read as texts (the
// evaluator's road); and, each ending its run, indices the evaluator
// refuses.
TEST_F(ConditionsTextes, ElementsDeTextes)
{
    const std::string tableaux =
        "TABLE(A, w$, 4)\nw$[0](X,rouge)\nw$[1](X,\xC9t\xE9 Rouge)\nw$[2](X,\xE9T\xC9)\n"
        "w$[3](X)\nw$[4](X,ROUGE)\nTABLE(A, u, 3)\nu[1] = 2\nTABLE(A, g$, 2, 2)\n"
        "g$[1, 2](X,rouge)\nk = 1\nj = 4\n";
    const std::string bloc = "SUBROUTINE(1)\nCONDITION(E, w$[V1], 2, rouge, 3, 1, V3)\nq = q * 3 + V3\n"
                             "CONDITION(F, \xC9T\xC9, 1, w$[V2], w$[V1], w$[V2], V4$)\nd$(J, V4$)\n"
                             "CONDITION(K, w$[V2], 1, w$[V1], 1, w$[V1], 0, w$[V2], 3, 1, V3)\n"
                             "q = q * 3 + V3\nd$(J, w$[V1])\nENDSUB(A)\n";
    const std::string lus =
        "CONDITION(E, w$[0], 1, rouge, 3, 1, p)\nq = q * 3 + p\nCONDITION(E, w$[j], 1, rouge, 3, 1, p)\n"
        "q = q * 3 + p\nCONDITION(E, rouge, 2, w$[k], 3, 1, p)\nq = q * 3 + p\n"
        "CONDITION(E, w$[1], 2, w$[2], 3, 1, p)\nq = q * 3 + p\nCONDITION(E, w$[1.9], 1, w$[1], 3, 1, p)\n"
        "q = q * 3 + p\nCONDITION(E, w$[-0.5], 1, w$[4], 3, 1, p)\nq = q * 3 + p\n"
        "CONDITION(E, w$[jamais], 1, rouge, 3, 1, p)\nq = q * 3 + p\n"
        "CONDITION(E, w$[k + 1], 2, w$[k - 1], 3, 1, p)\nq = q * 3 + p\n"
        "CONDITION(E, u[1], 1, rouge, 3, 1, p)\nq = q * 3 + p\nCONDITION(E, rouge, 1, u[k], 3, 1, p)\n"
        "q = q * 3 + p\nCONDITION(E, g$[1, 2], 1, w$[0], 3, 1, p)\nq = q * 3 + p\n"
        "CONDITION(F, w$[k], 2, rouge, w$[2], w$[3], e$)\nd$(J, e$)\n"
        "CONDITION(F, w$[j], 1, w$[0], w$[3], non, w$[k])\nd$(J, w$[k])\n"
        "CONDITION(I, w$[2], 1, \xC9T\xC9, 0, k, 2, 1, 3, 1, p)\nq = q * 3 + p\n"
        "CONDITION(L, w$[4], 1, rouge, 1, w$[0], 2, w$[1], w$[j], w$[2], w$[0])\nd$(J, w$[0])\n"
        "d$(J, w$[j], w$[1])\nd$(J, w$[k])\nCALL(A, 20, 1, 2)\nCALL(A, 20, 1, 0.5)\n";
    const char* const refuses[] = {
        "CONDITION(E, w$[5], 1, rouge, 3, 1, p)\n",
        "CONDITION(E, rouge, 1, w$[-1], 3, 1, p)\n",
        "k = 0 / 0\nCONDITION(E, w$[k], 1, rouge, 3, 1, p)\n",
        "CALL(A, 20, 1, 7)\n",
        "CONDITION(F, w$[0], 1, rouge, w$[k], w$[j + 1], e$)\n",
        "CONDITION(F, a$, 1, b$, x, y, w$[9])\n",
        "CONDITION(E, g$[1], 1, rouge, 3, 1, p)\n",
    };
    lecturesetrefus(tableaux, lus, bloc, refuses);
}

// E with elements of text tables as its texts, run from its decoded form:
// indices literal, a variable, a local, worked out, of two; expressions
// among its numbers before and after them, which start the evaluator's
// table again; a table whose texts change between two statements; the
// place a local. Each state is the one the bytes leave.
TEST_F(ConditionsTextes, ElementsDeTextesDecodes)
{
    const std::string tableaux =
        "TABLE(A, w$, 4)\nw$[0](X,rouge)\nw$[1](X,\xC9t\xE9 Rouge)\nw$[2](X,\xE9T\xC9)\n"
        "w$[3](X)\nw$[4](X,ROUGE)\nTABLE(A, u, 3)\nu[1] = 2\nTABLE(A, g$, 2, 2)\n"
        "g$[1, 2](X,rouge)\nk = 1\nj = 4\na$(X,\xE9t\xE9 rouge)\n";
    const std::string lus =
        "y = u[1]\nCONDITION(E, w$[k], 2, rouge, 3, 1 + k, p)\nq = q * 3 + p\n"
        "y = u[1]\nCONDITION(E, w$[j], k, rouge, 3, 1, p)\n"
        "y = u[1]\nCONDITION(E, w$[j], k - 1, ROUGE, 3, 1, p)\nq = q * 3 + p\n"
        "y = u[1]\nCONDITION(E, rouge, 2 * k, w$[j], 3, 1, p)\nq = q * 3 + p\n"
        "y = u[1]\nCONDITION(E, a$, 2, rouge, 3, 1 + k, p)\nq = q * 3 + p\n"
        "y = u[1]\nCONDITION(E, a$, 2, w$[k - 1], 3, 1, p)\nq = q * 3 + p\n"
        "CONDITION(E, w$[k * 6 - j], 1, w$[k - 1], 3, 1, p)\nq = q * 3 + p\n"
        "CONDITION(E, g$[k, 2], 1, w$[0], 3, 1, p)\nq = q * 3 + p\n"
        "CONDITION(E, w$[2], 1, g$[1, k + 1], 3, 1, p)\nq = q * 3 + p\n"
        "CONDITION(E, w$[2], 1, w$[1], 3, 1, p)\nw$[2](X,\xC9T\xC9 ROUGE)\n"
        "CONDITION(E, w$[2], 1, w$[1], 3, 1, p)\nq = q * 3 + p\n"
        "CONDITION(E, w$[3], 1,, 3, 1, p)\nq = q * 3 + p\nCONDITION(E, w$[3], 2, w$[3], 3, 1, p)\n"
        "q = q * 3 + p\nCALL(A, 20, 1, 1, 2)\nCALL(A, 20, 1, 3, 0)\n";
    const std::string bloc = "SUBROUTINE(1)\nCONDITION(E, w$[V1], 2, w$[V1 + V2 - 2], V1, V2, V3)\n"
                             "q = q * 3 + V3\nCONDITION(E, rouge, 1, w$[V2], V1, V2, V1)\nq = q * 3 + V1\n"
                             "ENDSUB(A)\n";
    int compile = -1;
    EXPECT_EQ(deuxchemins({tableaux + lus, bloc}, compile), "");
    ASSERT_EQ(compile, 0);
    EXPECT_EQ(Vexo::etatexec, 0);
    EXPECT_EQ(decodees('E'), 15);
}

// The handler, which reads the elements, compares texts without regard to
// the case of the code page's letters (accented ones among them) and to
// nothing else, the text kept from one statement to the next of any length.
TEST_F(ConditionsTextes, CasseDesElements)
{
    const std::string source =
        "TABLE(A, w$, 3)\nw$[0](X,\xC9t\xE9)\nw$[1](X,\x9Cuf \xFF" + std::string(40, 'z') +
        ")\nw$[3](X,\xDF\xF7)\n"
        "CONDITION(E, w$[0], 1,\xE9T\xC9, 1, 0, a)\nCONDITION(E, w$[1], 1,\x8CUF \x9F" +
        std::string(40, 'Z') +
        ", 1, 0, b)\nCONDITION(E, w$[1], 2,UF \x9FZ, 1, 0, c)\nCONDITION(E, w$[0], 1,ETE, 1, 0, d)\n"
        "CONDITION(E, w$[0], 2, w$[2], 1, 0, e)\nCONDITION(E, w$[2], 2, w$[2], 1, 0, f)\n"
        "CONDITION(E, w$[3], 1,SS\xD7, 1, 0, g)\nCONDITION(E, w$[3], 0,\xDF\xF7, 1, 0, h)\n"
        "CONDITION(F, w$[0], 0,\xC9T\xC9,oui, w$[1], r$)\nCONDITION(L, w$[2], 1, w$[2], 0, w$[1], 2,z, "
        "w$[0],non, t$)\n";
    int compile = -1;
    EXPECT_EQ(deuxchemins({source}, compile), "");
    ASSERT_EQ(compile, 0);
    ASSERT_EQ(Vexo::etatexec, 0);
    const std::pair<const char*, double> attendus[] = {{"a", 1}, {"b", 1}, {"c", 1}, {"d", 0},
                                                       {"e", 1}, {"f", 0}, {"g", 0}, {"h", 0}};
    for (const auto& [nom, v] : attendus)
        EXPECT_EQ(essais::nombre(nom), v) << nom;
    EXPECT_EQ(essais::texte("r$"), "\x9Cuf \xFF" + std::string(40, 'z'));
    EXPECT_EQ(essais::texte("t$"), "\xC9t\xE9");
}

} // namespace

namespace
{

// The CONDITION statements of script 10's loops that the passes make at
// each pass.
long parlespasses()
{
    const Vexo::Forme* f = Vexo::formede(Vexo::adressescript(10));
    long n = 0;
    for (std::size_t c = 0; f != nullptr && c < f->corps.size(); ++c) {
        const Vexo::Corps& corps = f->corps[c];
        const std::size_t fin = c + 1 < f->corps.size() ? f->corps[c + 1].mouvements : f->mouvements.size();
        for (std::size_t k = corps.mouvements; k < fin; ++k) {
            const Vexo::MouvementCorps& m = f->mouvements[k];
            const Vexo::Enonce& e = f->enonces[f->etapes[corps.premiere + m.etape].enonce];
            n +=
                m.sorte == Vexo::Mouvement::appeler && e.code == static_cast<uint8_t>(Vexo::Instr::CONDITION);
        }
    }
    return n;
}

// Loops of K and L that the passes run, each made at every pass, against
// the bytes alone: texts that L writes into one it or K compares next,
// indices and joins of variables that change at each pass (NaN, -0, out of
// range among them), K into a variable that held a text before the loop,
// a text compared holding a number by then (the passes stop before it at
// every pass), literal texts of accented letters, empty texts, ENDLOOP A
// and F, the loop's assignments all before them (the raw value left is
// theirs). The count of the statements that the passes make.
struct CasBoucle {
    const char* nom;
    std::string source;
    long parpasse;
};

TEST_F(ConditionsTextes, KEtLDansLesPasses)
{
    const std::string textes = "a$(X,VERT)\nb$(X,\xC9t\xE9)\nc$(X)\ni = 0\ns = 0\n";
    const std::string lk = "CONDITION(K, a$, 1,vert, 0, b$, 1,\xE9T\xC9, 10, 20, r)\n"
                           "CONDITION(L, a$, 1,VERT, 1, b$, 0,, b$, a$, a$)\n"
                           "CONDITION(L, c$, 0, a$, 1, b$, 2,t\xC9,rouge, c$, c$)\n";
    const CasBoucle cas[] = {
        {"endloop_A", textes + "LOOP(A, 50)\n" + lk + "s = s * 3 + r\ni = i + 1\nENDLOOP(A)\n", 3},
        {"endloop_F", textes + "LOOP(G, 0)\n" + lk + "s = s + r + i\nENDLOOP(F, 40, 1, i)\n", 3},
        {"indices",
         textes + "LOOP(G, 0)\nj = MOD(i, 4) - 1\nk = MOD(i, 3)\nh = j / k\n"
                  "CONDITION(K, a$, j, b$, k, c$, h, a$, i, -i, r)\n"
                  "CONDITION(L, b$, k, a$, h, c$, j,,ou,i, c$)\n"
                  "CONDITION(K, c$, 2,o, j, a$, 0, b$, r, h, r)\ns = s + r\n"
                  "ENDLOOP(F, 30, 1, i)\n",
         3},
        {"apres_les_affectations", textes + "LOOP(A, 30)\ns = s + i * 0.5\ni = i + 1\n" + lk + "ENDLOOP(A)\n",
         3},
        {"place_texte_avant", textes + "r$(X,abc)\nLOOP(A, 20)\n" + lk + "s = s + r\nENDLOOP(A)\n", 3},
        {"texte_nombre",
         textes + "b = 4\nLOOP(A, 20)\nCONDITION(K, a$, 1, b, 1, a$, 0,, 1, 2, r)\ns = s + r\nENDLOOP(A)\n",
         1},
    };
    for (const CasBoucle& c : cas) {
        int compile = -1;
        long parpasse = -1;
        EXPECT_EQ(essais::deuxchemins([&] {
                      compile = essais::compiler({c.source});
                      essais::remettreadepart();
                      Vexo::executer(10, 1);
                      parpasse = parlespasses();
                  }),
                  "")
            << c.nom;
        EXPECT_EQ(compile, 0) << c.nom;
        EXPECT_EQ(parpasse, c.parpasse) << c.nom;
    }
}

class SurveillanceKL : public essais::EssaiSurveilleHote<3, true>
{
};

// The watch falls on each statement of a loop of K and L in turn: the same
// statement and state on both paths.
TEST_F(SurveillanceKL, SurChaqueEnonce)
{
    surveillerchaqueenonce({"a$(X,VERT)\nb$(X,rouge)\ni = 0\nLOOP(G, 0)\n"
                            "CONDITION(K, a$, 1,vert, 0, b$, 1,ROUGE, 1, 0, r)\n"
                            "CONDITION(L, a$, 1,VERT, 1, b$, 2,ou, b$, a$, a$)\ns = s + r\n"
                            "ENDLOOP(F, 40000, 1, i)\n"},
                           6);
}

} // namespace
