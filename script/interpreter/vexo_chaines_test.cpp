// String operations and formula strings, compiled from source and run.
#include <gtest/gtest.h>

#include "script/interpreter/essais.h"
#include "script/interpreter/vexo_forme.h"

namespace
{

struct CasTexte {
    // Script text, one statement per line; it runs as a program, so a case can build up a string
    // over several statements.
    const char* source;
    // Read back after the run; it may differ from the string operated on, as in the Y and Z cases,
    // which check t$.
    const char* variable;
    std::string attendu;
};

class OperationsChaine : public ::testing::TestWithParam<CasTexte>
{
};

TEST_P(OperationsChaine, Texte)
{
    const CasTexte& c = GetParam();
    // A nonzero status ends the case here, so the text is never compared after a run that failed.
    ASSERT_EQ(essais::lancer({c.source}), 0) << c.source;
    EXPECT_EQ(essais::texte(c.variable), c.attendu) << c.source;
}

INSTANTIATE_TEST_SUITE_P(
    Lettres, OperationsChaine,
    ::testing::Values(
        CasTexte{"s$(X,a)\ns$(B,0,3)\n", "s$", "a\r\n\r\n\r\n"},
        CasTexte{"s$(X,a)\ns$(B,2,1)\n", "s$", "\ta"}, CasTexte{"s$(X,a)\ns$(B,6,1)\n", "s$", " a "},
        CasTexte{"s$(X,abcdef)\ns$(F,0,2)\n", "s$", "ab"}, CasTexte{"s$(X,abcdef)\ns$(F,1,2)\n", "s$", "ef"},
        CasTexte{"s$(X,abcdef)\ns$(F,0,9)\n", "s$", "abcdef"},
        CasTexte{"s$(X,abcdef)\ns$(F,0,0)\n", "s$", ""},
        CasTexte{"s$(X,abcdef)\ns$(I,abcdef,4,3,abcdef,6,1,abcdef,7,1)\n", "s$", "abcdefdeff"},
        CasTexte{"s$(X,a)\ns$(J,x,y)\n", "s$", "axy"}, CasTexte{"s$(X,a)\ns$(X,x,y)\n", "s$", "xy"},
        CasTexte{"s$(X,aXbX)\ns$(H,X,-)\n", "s$", "a-b-"},
        CasTexte{"s$(X,  bonjour  )\ns$(E)\n", "s$", "Bonjour"}, CasTexte{"s$(X,Abc)\ns$(M)\n", "s$", "ABC"},
        CasTexte{"s$(X,Abc)\ns$(N)\n", "s$", "abc"}, CasTexte{"s$(X,  a  )\ns$(K,1)\n", "s$", "a"},
        CasTexte{"s$(X,a)\ns$(K,9)\n", "s$", "a\""}, CasTexte{"s$(X,a b)\ns$(Q,2)\n", "s$", "a_b"},
        CasTexte{"s$(X,a-b)\ns$(S,0,-)\n", "s$", "a\tb"}, CasTexte{"s$(T,0.5)\n", "s$", "0.5"},
        CasTexte{"s$(T,1 / 3)\n", "s$", "0.333333333"}, CasTexte{"s$(T,-2.25)\n", "s$", "-2.25"},
        CasTexte{"s$(X,255)\ns$(W)\n", "s$", "FF"}, CasTexte{"s$(X,-1)\ns$(W)\n", "s$", "FFFFFFFF"},
        CasTexte{"s$(P,16706)\n", "s$", "AB"}, CasTexte{"s$(P,-1)\n", "s$", "\xFF\xFF\xFF\xFF"},
        CasTexte{"s$(X,c:\\dir\\file.txt)\ns$(A,0)\n", "s$", "c:\\dir"},
        CasTexte{"s$(X,a|b)\ns$(Y,0,1,n)\nt$(Z,0,1,0)\n", "t$", "b"},
        CasTexte{"s$(X,a|b)\ns$(Y,0,1,n)\nt$(X,z)\nt$(Z,0,2,0)\n", "t$", ""},
        CasTexte{"V1$(X,abc)\nV2$(X,V1$,d)\ns$(X,V2$)\n", "s$", "abcd"}));

// Every letter written without arguments, then a statement: the letter
// reads no byte of the next statement, which runs. The letters that give a
// number back need their variable (compile status 3).
TEST(OperationsChaine, LettreSansArgumentsPuisUnEnonce)
{
    struct Cas {
        char lettre;
        // Expected compile status; when it is not 0 the script is not run and texte goes unused.
        int compile;
        std::string texte;
    };
    // P without arguments gives one zero byte, so its text is built with an explicit length: a
    // plain literal would end at that byte and compare as empty.
    const Cas cas[] = {
        {'A', 0, "abc"}, {'B', 0, "abc\r\n"}, {'C', 3, ""},    {'D', 3, ""},
        {'E', 0, "Abc"}, {'F', 0, ""},        {'G', 3, ""},    {'H', 0, "abc"},
        {'I', 0, "abc"}, {'J', 0, "abc"},     {'K', 0, ""},    {'L', 3, ""},
        {'M', 0, "ABC"}, {'N', 0, "abc"},     {'O', 3, ""},    {'P', 0, std::string(1, '\0')},
        {'Q', 0, "abc"}, {'R', 3, ""},        {'S', 0, "abc"}, {'T', 0, "0"},
        {'U', 3, ""},    {'V', 3, ""},        {'W', 0, "0"},   {'X', 0, ""},
        {'Y', 3, ""},    {'Z', 0, ""},
    };
    // Both settings of the decoding switch must give the same results for every row.
    for (const bool decodage : {false, true}) {
        Vexo::activerdecodage(decodage);
        for (const Cas& c : cas) {
            // s$ is reset to abc first, so no row depends on the one before. The closing x = 1 is
            // the witness: a letter that took bytes from the next statement would spoil it.
            const std::string source = std::string("s$(X,abc)\ns$(") + c.lettre + ")\nx = 1\n";
            if (c.compile != 0) {
                EXPECT_EQ(essais::compiler({source}), c.compile) << c.lettre;
                continue;
            }
            ASSERT_EQ(essais::lancer({source}), 0) << c.lettre << " " << decodage;
            EXPECT_EQ(essais::nombre("x"), 1) << c.lettre << " " << decodage;
            EXPECT_EQ(essais::texte("s$"), c.texte) << c.lettre << " " << decodage;
        }
        // At the end of the script too.
        ASSERT_EQ(essais::lancer({"s$(X,abc)\nLOOP(A, 2)\ns$(J)\nENDLOOP(A)\ns$(X)\n"}), 0);
        // J without arguments appends nothing on either pass of the loop, and the final X, with no
        // statement after it, still empties s$.
        EXPECT_EQ(essais::texte("s$"), "");
    }
    // The switch is global to the interpreter, so it is put back on for the tests that run later.
    Vexo::activerdecodage(true);
}

struct CasNombre {
    const char* source;
    const char* variable;
    double attendu;
};

class MesuresChaine : public ::testing::TestWithParam<CasNombre>
{
};

TEST_P(MesuresChaine, Nombre)
{
    const CasNombre& c = GetParam();
    ASSERT_EQ(essais::lancer({c.source}), 0) << c.source;
    EXPECT_NEAR(essais::nombre(c.variable), c.attendu, 1e-9) << c.source;
}

// Searches return a position counted from 1, or 0 when nothing is found. In abcabc, D looks
// backwards: from 6 it meets b at 5, from 4 at 2. R looks forwards: from 3 it finds 5, while a
// start of 0 or one past the end gives 0. An empty search text is found at the start itself. A
// first argument of 1 ignores case, so bC matches at 2 in aBcabc, whereas bc with 0 matches only
// at 5.
INSTANTIATE_TEST_SUITE_P(
    Lettres, MesuresChaine,
    ::testing::Values(
        CasNombre{"s$(X,ABC)\ns$(C,1,abc,n)\n", "n", 1}, CasNombre{"s$(X,ABC)\ns$(C,0,abc,n)\n", "n", 0},
        CasNombre{"s$(X,abcabc)\ns$(D,0,b,6,n)\n", "n", 5},
        CasNombre{"s$(X,abcabc)\ns$(D,0,b,4,n)\n", "n", 2},
        CasNombre{"s$(X,abcabc)\ns$(R,0,b,3,n)\n", "n", 5},
        CasNombre{"s$(X,abcabc)\ns$(R,0,b,0,n)\n", "n", 0},
        CasNombre{"s$(X,abcabc)\ns$(R,0,b,2,n)\n", "n", 2},
        CasNombre{"s$(X,abcabc)\ns$(R,0,c,6,n)\n", "n", 6},
        CasNombre{"s$(X,abcabc)\ns$(R,0,c,7,n)\n", "n", 0},
        CasNombre{"s$(X,aBcabc)\ns$(R,1,bC,2,n)\n", "n", 2},
        CasNombre{"s$(X,aBcabc)\ns$(R,0,bc,2,n)\n", "n", 5}, CasNombre{"s$(X,abc)\ns$(R,0,,2,n)\n", "n", 2},
        CasNombre{"s$(X,abcd)\ns$(L,n)\n", "n", 4}, CasNombre{"s$(U,n)\n", "n", 0},
        CasNombre{"s$(X,  12.5abc)\ns$(V,n)\n", "n", 12.5}, CasNombre{"s$(X,&HFF)\ns$(V,n)\n", "n", 255},
        CasNombre{"s$(X,AB)\ns$(O,2,n)\n", "n", 16706}, CasNombre{"s$(X,a|b)\ns$(Y,0,1,n)\n", "n", 2},
        CasNombre{"s$(X,|)\ns$(Y,0,1,n)\n", "n", 1}, CasNombre{"s$(Y,3,2,n)\n", "n", 0}));

class Formules : public ::testing::TestWithParam<CasNombre>
{
};

// The formula in s$ evaluated by the string operation G into n.
TEST_P(Formules, Valeur)
{
    const CasNombre& c = GetParam();
    // The variables are set before the formula is evaluated, so it can name them; A+1 gives 4
    // because names ignore case. The result goes to n in each case, which is why the rows leave
    // variable empty.
    std::string src = std::string("a = 3\nV1 = 2.5\ns$(X,") + c.source + ")\ns$(G,n)\n";
    ASSERT_EQ(essais::lancer({src}), 0) << c.source;
    EXPECT_NEAR(essais::nombre("n"), c.attendu, 1e-9) << c.source;
}

// Powers group from the left: 2^3^2 is 8^2, or 64. A leading sign binds before the power, so -2^2
// is 4, but 3-2^2 is -1. The remainder # binds tighter than *: 2*7#4 is 2*3, or 6. Integer
// division truncates towards zero, and angles are in degrees. Malformed formulas and a remainder
// by 0 yield 0. The literal with \xA7 is split because the hex escape would otherwise swallow the
// 3.
INSTANTIATE_TEST_SUITE_P(
    Textes, Formules,
    ::testing::Values(CasNombre{"2+3*4", "", 14}, CasNombre{"2*3+4", "", 10}, CasNombre{"2^3^2", "", 64},
                      CasNombre{"8/2\\2", "", 2}, CasNombre{"2*7#4", "", 6}, CasNombre{"-2^2", "", 4},
                      CasNombre{"3-2^2", "", -1}, CasNombre{"-1+2*3", "", 5}, CasNombre{"2*-3", "", -6},
                      CasNombre{"2^-1", "", 0.5}, CasNombre{"5--3", "", 8}, CasNombre{"-+2", "", -2},
                      CasNombre{"7\\2", "", 3}, CasNombre{"-7\\2", "", -3}, CasNombre{"-7#3", "", -1},
                      CasNombre{"6&3", "", 2}, CasNombre{"6!3", "", 7},
                      CasNombre{"6\xA7"
                                "3",
                                "", 5},
                      CasNombre{"=1+1", "", 2}, CasNombre{" 4 ", "", 4}, CasNombre{"SQR[16]+ABS[-2]", "", 6},
                      CasNombre{"INT[-2.5]", "", -3}, CasNombre{"FIX[-2.5]", "", -2},
                      CasNombre{"NOT[0]", "", -1}, CasNombre{"COS[60]", "", 0.5}, CasNombre{"COS 60", "", 0},
                      CasNombre{"[2+3]*[1+1]", "", 10}, CasNombre{"2*", "", 0}, CasNombre{"1#0", "", 0},
                      CasNombre{"V1*2", "", 5}, CasNombre{"A+1", "", 4}, CasNombre{"TAN[45]*A", "", 3},
                      CasNombre{"0.00001*2", "", 0.00002}, CasNombre{"1000000000000000*10+1", "", 1e16 + 1}));

TEST(Formules, ParentheseEnCrochets)
{
    // G turns round brackets into square ones; unbalanced ones give 0.
    ASSERT_EQ(essais::lancer({"s$(X,2*)\ns$(K,4)\ns$(J,3+4)\ns$(G,n)\ns$(K,5)\ns$(G,m)\n"}), 0);
    // The bracket conversion does not alter the variable: s$ keeps its round brackets after both
    // evaluations.
    EXPECT_EQ(essais::texte("s$"), "2*(3+4)");
    // At the first G, s$ was still 2*(3+4, without its closing bracket.
    EXPECT_EQ(essais::nombre("n"), 0);
    EXPECT_EQ(essais::nombre("m"), 14);
}

TEST(Formules, FiltreAppliqueEtValeurBrute)
{
    // Compiled without running, so that the filter can be set between compilation and execution.
    essais::compiler({"s$(X,20)\ns$(G,n)\n"});
    Vexo::modefiltre = 1;
    Vexo::limitebasse = 0;
    Vexo::limitehaute = 10;
    Vexo::executer(10, 1);
    // The filter holds the result to the range 0 to 10, so 20 is stored as 10.
    EXPECT_EQ(essais::nombre("n"), 10);
    // The value from before the filter stays available here.
    EXPECT_EQ(Vexo::valeurbrute, 20);
}

} // namespace
