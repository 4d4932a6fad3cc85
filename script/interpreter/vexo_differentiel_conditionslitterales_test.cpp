// CONDITION K and L comparing texts with literals leave the same state from
// their decoded forms as from the bytes alone, after every statement: the
// literal first or second, texts equal but for the case of plain and
// accented letters (cp1252), of other lengths, empty, past 255 bytes; every
// index of <>, = and contains, out of range, fractional, -0 and NaN, as a
// named variable; a text variable of another kind by the run; a loop whose
// texts change from one pass to the next.
#include <gtest/gtest.h>

#include <algorithm>
#include <iterator>
#include <string>
#include <vector>

#include "script/interpreter/essaisregards.h"

namespace
{
namespace conditionslitterales
{

using essaisregards::deuxchemins;

class ConditionsLitterales : public essaisregards::EssaiRegarde
{
};

// The CONDITION K and L statements of script 10 run from their decoded form.
long decodees()
{
    const Vexo::Forme* f = Vexo::formede(Vexo::adressescript(10));
    if (f == nullptr)
        return -1;
    return std::count_if(f->enonces.begin(), f->enonces.end(), [](const Vexo::Enonce& e) {
        return e.sorte == Vexo::Sorte::lettredecodee &&
               e.code == static_cast<uint8_t>(Vexo::Instr::CONDITION) && (e.lettre == 'K' || e.lettre == 'L');
    });
}

// The texts compared with the literals VERT, ROUGE and \xC9T\xC9: the same in
// other cases, one byte longer or shorter, empty, accented letters in
// either case.
const char* const textes[] = {"",      "VERT",   "vert",      "vErT",      "VERTE", "VER",  "ROUGE",
                              "rougE", "ROUGES", "\xC9T\xC9", "\xE9t\xE9", "\xE9T", "VERS", "ORANGE"};

// The index of the comparisons, a named variable: each of <>, =, contains,
// out of range, fractional, -0, NaN.
const char* const indexes[] = {"0", "1", "2", "-1", "3", "0.5", "1.5", "1.9999", "0 * -1", "0 / 0"};

// For every index, K and L with the literal second and first, joined both
// ways, and texts past 255 bytes (l$ and m$, equal but for case, n$ one
// byte longer) compared with each other.
std::string enonces()
{
    std::string s = "l$(X)\nk = 0\nLOOP(D)\nl$(J,vErTe\xE9)\nk = k + 1\nENDLOOP(D, 1, k < 60)\n"
                    "m$(X)\nk = 0\nLOOP(D)\nm$(J,VeRtE\xC9)\nk = k + 1\nENDLOOP(D, 1, k < 60)\n"
                    "n$(J, m$,e)\n";
    for (const char* i : indexes) {
        s += std::string("i = ") + i + "\n";
        s += "CONDITION(K, a$, i,VERT, 0, b$, 1,ROUGE, 1, 0, r)\nq = q * 3 + r\n"
             "CONDITION(K,VERT, 1, a$, 1,ROUGE, i, b$, 10, 20, r)\nq = q * 3 + r\n"
             "CONDITION(K, a$, i,\xE9t\xE9, 1, l$, i, m$, 2, 5, r)\nq = q * 3 + r\n"
             "CONDITION(K, l$, 1, n$, 0, m$, i, l$, 7, 8, r)\nq = q * 3 + r\n"
             "CONDITION(L, a$, 1,VERT, 0, b$, i,ROUGE,R, b$, c$)\nd$(J, c$)\n"
             "CONDITION(L,ORANGE, i, a$, 1,VERT, 1, b$,un,deux, c$)\nd$(J, c$)\n"
             "CONDITION(L, l$, i, m$, 0, n$, i, m$, a$, b$, c$)\nd$(J, c$)\n"
             "CONDITION(L, a$, i,VERT, 0, a$, 1,ROUGE, b$, a$, a$)\nd$(J, a$)\n";
    }
    return s;
}

TEST_F(ConditionsLitterales, TextesEtIndexes)
{
    const std::string lignes = enonces();
    for (const char* a : textes) {
        for (const char* b : {"ROUGE", "rouge", "VERT", ""}) {
            std::string debut =
                std::string("a$(X") + (*a ? "," : "") + a + ")\nb$(X" + (*b ? "," : "") + b + ")\n";
            int compile = -1;
            EXPECT_EQ(deuxchemins({debut + lignes}, compile), "") << a << " " << b;
            EXPECT_EQ(compile, 0);
            EXPECT_EQ(decodees(), 8 * static_cast<long>(std::size(indexes))) << a << " " << b;
        }
    }
}

// A loop of traffic lights whose states are texts compared with literals
// and written by the statement itself, in a called block's text locals as
// well: every pass after the first meets other texts.
TEST_F(ConditionsLitterales, EtatsChangeants)
{
    const std::string boucle = "ns$(X,VERT)\neo$(X,rouge)\nt = 0\nLOOP(D)\n"
                               "CONDITION(K, ns$, 1,VERT, 0, eo$, 1,ROUGE, 1, 0, v)\n"
                               "CONDITION(L, ns$, 1,vert, 1, eo$, 0,ORANGE,ORANGE, rouge, ns$)\n"
                               "CONDITION(L, ns$, 1,ROUGE, 0, eo$, 1,ROUGE,Vert, eo$, eo$)\n"
                               "s = s * 2 + v\nCALL(A, 20, 1, 2, 7)\nt = t + 1\nENDLOOP(D, 1, t < 12)\n";
    const std::string bloc = "SUBROUTINE(1)\nV3$(J, ns$)\n"
                             "CONDITION(K, V3$, 0,ORANGE, 1, V4$, 1,, 3, 4, V1)\n"
                             "CONDITION(L, V3$, 1,orange, 0, V4$, 1,,V3$, b, V4$)\nq = q * 5 + V1\n"
                             "V4$(J, V3$,x)\nENDSUB(A)\n";
    int compile = -1;
    EXPECT_EQ(deuxchemins({boucle, bloc}, compile), "");
    EXPECT_EQ(compile, 0);
}

// The texts compared and the place of another kind by the run.
TEST_F(ConditionsLitterales, DUnAutreGenre)
{
    essaisregards::autresgenres({"CONDITION(K, m$, 1,VERT, 0, m$, 1,ROUGE, 1, 0, n)",
                                 "CONDITION(K,VERT, 0, m$, 1,ROUGE, 0, m$, 1, 0, n)",
                                 "CONDITION(L, m$, 1,VERT, 0, m$, 1,ROUGE,R, m$, m$)",
                                 "CONDITION(L,ROUGE, 0, m$, 1,VERT, 1, m$,x,y, m$)"});
}

} // namespace conditionslitterales
} // namespace
