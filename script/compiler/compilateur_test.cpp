#include "script/compiler/compilateur.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cstring>
#include <functional>

#include "script/compiler/testoutils.h"

using essai::octets;

namespace
{

struct CasOctets {
    const char* source;
    const char* attendu; // statements after the head, closing 0 included
};

// Every case compiles on an empty store, so variables are numbered from 1
// in order of first appearance.
const CasOctets casoctets[] = {
    // Numeric assignments: destination, 0xE7, expression body, 0xF4.
    {"x = 5", "F3 0D 00 F0 01 E7 #5 F4 00"},
    {"x=-2.5", "F3 0D 00 F0 01 E7 #-2.5 F4 00"},
    {"V3 = (2 + x) * ABS(-y)", "F3 18 00 AF 03 E7 E1 #2 E3 F0 01 E2 E5 C4 AE F0 02 E2 F4 00"},
    {"n = -(a) / MOD(7, 2) | 1", "F3 29 00 F0 01 E7 AE E1 F0 02 E2 E6 D8 #7 EF #2 E2 E8 #1 F4 00"},
    {"c = a <> 2", "F3 10 00 F0 01 E7 F0 02 E0 #2 F4 00"},
    // Arrays: element destination, elements inside expressions.
    {"TABLE(A, t, 5)\nt[2] = MAX(1, t[0])",
     "FF 25 0C 00 41 F0 01 #5 "
     "F3 2A 00 F7 F0 01 ED #2 EE E7 D6 #1 EF F7 F0 01 ED #0 EE E2 F4 00"},
    {"TABLE(A, g, 3, 3)\nLOOP(A, -g[1, 2] * 2)", "FF 25 15 00 41 F0 01 #3 #3 "
                                                 "FF 20 25 00 41 AE F7 F0 01 ED #1 EF #2 EE E5 #2 F9 00"},
    {"TABLE(A, noms$, 4)\nMESSAGEBOX(A, noms$[2])",
     "FF 25 0C 00 41 F0 01 #4 FF 29 10 00 41 F7 F0 01 ED #2 EE F9 00"},
    // Instruction arguments: bare operands, expressions opened by 0xF8.
    {"LOOP(A, n + 1)", "FF 20 0F 00 41 F8 F0 01 E3 #1 F9 00"},
    {"LOOP(A,3)", "FF 20 0A 00 41 #3 00"},
    {"loop (a , 3)", "FF 20 0A 00 41 #3 00"},
    {"WINDOW(A, , -x)", "FF 2B 05 00 41 00 AE F0 01 00"},
    {"MESSAGEBOX(C,Total : ,V2)", "FF 29 0D 00 43 F6 'Total : ' 00 AF 02 00"},
    {"LOAD(A, 1, ligne$, fin)", "FF 27 0E 00 41 #1 F0 01 F0 02 00"},
    {"CLOCK(L, V1, V4$)", "FF 48 05 00 4C AF 01 AF 0E 00"},
    {"IF(B, x > 1, y)", "FF 24 11 00 42 F8 F0 01 EA #1 F9 F0 02 00"},
    // String operations: 0xFC, destination, 0xF2, letter, operands.
    {"s$(H,a,b)", "F3 0B 00 FC F0 01 F2 48 F6 'a' 00 F6 'b' 00"},
    {"s$(T, 3.5)", "F3 0E 00 FC F0 01 F2 54 #3.5 00"},
    {"s$(F, 1, 2)", "F3 17 00 FC F0 01 F2 46 #1 #2 00"},
    {"V2$(I, x$, 1, 2, y$, 3, 4)", "F3 2D 00 FC AF 0C F2 49 F0 01 #1 #2 F0 02 #3 #4 00"},
    {"s$(X,a, V1$)", "F3 0A 00 FC F0 01 F2 58 F6 'a' 00 AF 0B 00"},
    {"s$(L, n)", "F3 07 00 FC F0 01 F2 4C F0 02 00"},
    // Own-code instructions.
    {"SUBROUTINE(1, 2)", "FF 1F 12 00 #1 #2 00"},
    {"CALL(A, 20, 5)", "FF 21 13 00 41 #20 #5 00"},
    {"CALL(B)", "FF 21 01 00 42 00"},
    {"RETURN(E, x,fin)", "FF 22 08 00 45 F0 01 F6 'fin' 00"},
    {"ENDIF(C)\nEXITIF(d)\nELSE(B)\nENDSUB(A)\nEXITLOOP(A)",
     "FF BA 01 00 43 FF 96 01 00 44 FF BC 01 00 42 FF BB 01 00 41 FF 9C 01 00 41 00"},
    {"DATA(1, \"ab\", v$)", "FF 65 1A 00 FA 09 00 #1 FA 06 00 F6 22 'ab' 22 00 FA 02 00 F0 01 00"},
    {"DATACOLLECT(A, 0, n, t$)", "FF 67 0E 00 41 #0 F0 01 F0 02 00"},
    {"CHOICE(A, 2, r$,un,deux)", "FF 7F 16 00 41 #2 F0 01 F6 'un' 00 F6 'deux' 00"},
    // A text argument keeps every character up to its "," or ")".
    {"WRITE(A, 1, deux mots )", "FF 28 17 00 41 #1 F6 ' deux mots ' 00"},
    {"CHOICE(H, n, 1, 2)", "FF 7F 15 00 48 F0 01 #1 #2 00"},
    // SCRIPT and its data block: 0, the block with CR LF, 0, inside the length.
    {"SCRIPT(B, 1, v$)\n#\nl1\nl2\n#\nx=1",
     "FF 34 16 00 42 #1 F0 01 00 'l1~^l2~^' 00 F3 0D 00 F0 02 E7 #1 F4 00"},
    // Comments and indentation.
    {"\t\t! note\n\t\tx=1", "AB 07 00 '! note' 00 FB 02 F3 0D 00 F0 01 E7 #1 F4 00"},
    {"x=1\n! fin", "F3 0D 00 F0 01 E7 #1 F4 AB 06 00 '! fin' 00"},
};

TEST(Compilateur, ExactBytes)
{
    for (const auto& c : casoctets) {
        essai::reinitialiser();
        ASSERT_EQ(essai::compiler(c.source), 0) << c.source << " line " << Vexo::lignecompil;
        EXPECT_EQ(essai::hex(essai::corps()), essai::hex(octets(c.attendu))) << c.source;
    }
}

TEST(Compilateur, HeadOfTheStoredScript)
{
    essai::reinitialiser();
    ASSERT_EQ(essai::compiler("x=1", 30), 0);
    const auto s = essai::script(30);
    ASSERT_EQ(s.size(), 88u + 17u);
    EXPECT_EQ(s[0], 0xFE);
    EXPECT_EQ(s[1], 0xF2);
    EXPECT_EQ(s[2] | (s[3] << 8), 30);
    EXPECT_EQ(s[4] | (s[5] << 8), 105);
    for (size_t i = 6; i < 88; ++i)
        EXPECT_EQ(s[i], 0) << i;
}

TEST(Compilateur, UserInstructionFromItsDeclaration)
{
    essai::reinitialiser();
    Module1::tabcmdutil[0][2] = "DESSIN";
    // Letter A: V1 a number, V2 a text, V3 absent.
    Module1::tabcmdutil[1][2] = "A|20|1|1|1|x|0|1|0|t|0|0|0|n|0";
    ASSERT_EQ(essai::compiler("dessin(a, 5,bonjour)"), 0);
    EXPECT_EQ(essai::hex(essai::corps()), essai::hex(octets("FF BF 13 00 41 #5 F6 'bonjour' 00")));
    // A letter without a declaration.
    EXPECT_EQ(essai::compiler("DESSIN(B, 1)"), 1);
    // A keyword always wins over a user instruction of the same name.
    Module1::tabcmdutil[0][3] = "LOOP";
    ASSERT_EQ(essai::compiler("LOOP(A, 1)"), 0);
    EXPECT_EQ(essai::corps()[1], 32);
}

struct CasErreur {
    const char* source;
    int16_t etat;
    int16_t ligne;
};

const CasErreur caserreurs[] = {
    {"x=1\n\nLOOP(A,1,2)", 3, 2}, // an argument too many
    {"LOOP(H,1)", 3, 0},          // a letter beyond the alphabet
    {"LOOP(A1)", 3, 0},           // no comma after the letter
    {"x = a = b", 3, 0},          // "=" inside a numeric assignment
    {"x = (a = b)", 3, 0},
    {"FOO(A)", 3, 0},
    {"ABS(3)", 3, 0},           // functions are no instructions
    {"x=1\nLOOP\t(A,1)", 3, 1}, // a TAB before "("
    {"\t\t", 3, 0},             // a line of TABs
    {"x=1\nMESSAGEBOX(A,b", 3, 1},
    {"LOOP(A,(1)", 3, 0},
    {"y = t[1]", 4, 0}, // an array that does not exist
    {"x = 2 +", 3, 0},
    {"x = 1 < 2 < 3", 3, 0},
    {"x = MAX(1)", 3, 0},
    {"TABLE(A, t, 1, 2, 3)", 6, 0}, // a third bound
    {"TABLE(A, V1, 3)", 3, 0},
    {"SCRIPT(B,1,a$)\n\nx=1", 3, 2},             // the block must follow SCRIPT
    {"x=1\n#\n", 3, 1},                          // a "#" line without SCRIPT
    {"CALL(A,10,0,1,2,3,4,5,6,7,8,9,10)", 3, 0}, // eleven numbers passed
    {"CALL(C,10,1,2,3,4,5,6,7,8,9,10)", 3, 0},
    {"s$(Q, 1, 2)", 3, 0},
    {"s$(T, 1, 2)", 3, 0},   // T takes one number
    {"ENDLOOP(B)", 3, 0},    // a variable is required
    {"ENDLOOP(B, 5)", 3, 0}, // a number is no variable
    {"ENDIF(D)", 3, 0},
    {"x$ = 3", 3, 0},
    {"LOOP(A, s$)", 3, 0}, // a text where a number is due
    {"x = 1\nVARIABLE(A, 10, 1, 3)", 3, 1},
};

TEST(Compilateur, ErrorsWithTheirLine)
{
    for (const auto& c : caserreurs) {
        essai::reinitialiser();
        EXPECT_EQ(essai::compiler(c.source), c.etat) << c.source;
        EXPECT_EQ(Vexo::lignecompil, c.ligne) << c.source;
        EXPECT_EQ(Vexo::adressescript(10), 0) << c.source; // nothing installed
    }
}

struct CasPropre {
    const char* dernier; // the last letter with well-formed arguments
    const char* audela;  // a letter beyond the alphabet
    const char* entrop;  // an argument too many ("" when the list is open)
};

const CasPropre caspropres[] = {
    {"CALL(G, 1, 2, 3)", "CALL(H)", "CALL(B,0,1,2,3,4,5,6,7,8,9,10)"},
    {"RETURN(G, 1, x)", "RETURN(H)", "RETURN(C, 1, 2)"},
    {"IF(L)", "IF(M, 1)", "IF(L, 1)"},
    {"TABLE(A, t, 1)", "TABLE(B, t, 1)", ""},
    {"DATACOLLECT(B, 0, n)", "DATACOLLECT(C, 0, n)", ""},
    {"CHOICE(I, r$,a,b)", "CHOICE(J, 1)", ""},
    {"EXITIF(D)", "EXITIF(E)", "EXITIF(D, 1)"},
    {"EXITLOOP(A)", "EXITLOOP(B)", "EXITLOOP(A, 1)"},
    {"ENDIF(C)", "ENDIF(D)", "ENDIF(C, 1)"},
    {"ENDSUB(A)", "ENDSUB(B)", "ENDSUB(A, 1)"},
    {"ELSE(B)", "ELSE(C)", "ELSE(B, 1)"},
};

TEST(Compilateur, OwnCodeInstructionsAndTheirAlphabets)
{
    for (const auto& c : caspropres) {
        essai::reinitialiser();
        EXPECT_EQ(essai::compiler(std::string("x=1\n") + c.dernier), 0) << c.dernier;
        EXPECT_EQ(essai::compiler(std::string("x=1\n\n") + c.audela), 3) << c.audela;
        EXPECT_EQ(Vexo::lignecompil, 2) << c.audela;
        if (*c.entrop == 0)
            continue;
        EXPECT_EQ(essai::compiler(std::string("x=1\n") + c.entrop), 3) << c.entrop;
        EXPECT_EQ(Vexo::lignecompil, 1) << c.entrop;
    }
}

TEST(Compilateur, TextLiteralLimit)
{
    essai::reinitialiser();
    const std::string t254(254, 'a');
    ASSERT_EQ(essai::compiler("MESSAGEBOX(A," + t254 + ")"), 0);
    EXPECT_EQ(essai::corps().size(), 4u + 1u + 256u); // no closing 0 after a final text
    EXPECT_EQ(essai::compiler("x=1\nMESSAGEBOX(A," + t254 + "b)"), 3);
    EXPECT_EQ(Vexo::lignecompil, 1);
    EXPECT_EQ(essai::compiler("DATA(\"" + t254 + "\")"), 3);
}

// What the evaluator can hold: 20 levels above the first, 64 open brackets,
// 10 open calls, 10 open elements, a comparison on the first level only, no
// two-argument function inside an index. One step beyond is refused.
TEST(Compilateur, ExpressionsWithinTheEvaluatorsLimits)
{
    using essai::imbrique;
    const struct {
        std::string expression;
        int16_t etat;
    } cas[] = {
        {imbrique(64, "(", "1", ")"), 0},
        {imbrique(65, "(", "1", ")"), 3},
        {imbrique(64, "-(", "1", ")"), 0},
        {imbrique(65, "-(", "1", ")"), 3},
        {imbrique(10, "ABS(", "1", ")"), 0},
        {imbrique(11, "ABS(", "1", ")"), 3},
        {imbrique(10, "MAX(1,", "2", ")"), 0},
        {imbrique(10, "t[", "0", "]"), 0},
        {imbrique(11, "t[", "0", "]"), 3},
        {imbrique(20, "1+(", "1", ")"), 0},
        {imbrique(21, "1+(", "1", ")"), 3},
        {imbrique(10, "1+ABS(", imbrique(10, "1+(", "1", ")"), ")"), 0},
        {imbrique(10, "1+ABS(", imbrique(11, "1+(", "1", ")"), ")"), 3},
        {imbrique(5, "1+MAX(1,", imbrique(10, "1+(", "1", ")"), ")"), 0},
        {imbrique(5, "1+MAX(1,", imbrique(11, "1+(", "1", ")"), ")"), 3},
        {imbrique(10, "g[0,", imbrique(10, "1+(", "1", ")"), "]"), 0},
        {imbrique(10, "g[0,", imbrique(11, "1+(", "1", ")"), "]"), 3},
        {imbrique(11, "g[0,", "0", "]"), 3},
        {"(2 < 3) + 1", 0},
        {"1 + (2 < 3)", 3},
        {"MAX(t[1], 2) + t[ABS(-1)]", 0},
        {"t[MAX(1, 2)]", 3},
        {"t[ABS(MOD(5, 3))]", 3},
    };
    for (const auto& c : cas) {
        essai::reinitialiser();
        const std::string tables = "TABLE(A, t, 5)\nTABLE(A, g, 3, 3)\n";
        EXPECT_EQ(essai::compiler(tables + "x = " + c.expression), c.etat) << c.expression;
        EXPECT_EQ(Vexo::lignecompil, c.etat == 0 ? 3 : 2) << c.expression;
        EXPECT_EQ(essai::compiler(tables + "LOOP(A, " + c.expression + ")"), c.etat) << c.expression;
    }
}

// An expression longer than a whole script can hold is wrong on its own
// line, however long; a shorter one only fills the script.
TEST(Compilateur, ExpressionLongerThanAScriptIsRefusedOnItsLine)
{
    using essai::imbrique;
    essai::reinitialiser();
    EXPECT_EQ(essai::compiler("x = 1" + imbrique(3000, "+1", "", "")), 0);
    for (int termes : {3268, 100000}) {
        EXPECT_EQ(essai::compiler("y = 2\nx = 1" + imbrique(termes, "+1", "", "")), 3) << termes;
        EXPECT_EQ(Vexo::lignecompil, 1) << termes;
        EXPECT_EQ(essai::compiler("y = 2\nIF(B, 1" + imbrique(termes, "+1", "", "") + ", y)"), 3) << termes;
        EXPECT_EQ(Vexo::lignecompil, 1) << termes;
    }
}

TEST(Compilateur, NoBreakSpaceInLiteralBecomesSpace)
{
    essai::reinitialiser();
    ASSERT_EQ(essai::compiler("MESSAGEBOX(A,a\xA0z)"), 0);
    EXPECT_EQ(essai::hex(essai::corps()), essai::hex(octets("FF 29 06 00 41 F6 'a z' 00")));
}

// A NUL byte in a comment, a text or a data block would end that text early
// in the compiled code: its line is refused and the script stays as it was.
TEST(Compilateur, NulByteRefusesItsLine)
{
    using namespace std::string_literals;
    const struct {
        std::string source;
        int16_t ligne;
    } cas[] = {
        {"x=1\n! avant\0apres"s, 1},
        {"x=1\n\nMESSAGEBOX(A,a\0b)"s, 2},
        {"\tMESSAGEBOX(A,ab)\0"s, 0},
        {"x=1\0"s, 0},
        {"\0"s, 0},
        {"SCRIPT(B, 1, a$)\n#\nun\ndeux\0trois\n#\nx=1"s, 3},
        {"SCRIPT(B, 1, a$)\n#bloc\0seul\nx=1"s, 1},
        {"SCRIPT(B, 1, a$)\n#\nun\n#\0\nx=1"s, 3},
    };
    for (const auto& c : cas) {
        essai::reinitialiser();
        ASSERT_EQ(essai::compiler("! avant\nx=2"), 0);
        const std::vector<uint8_t> avant = essai::script();
        EXPECT_EQ(essai::compiler(c.source), 3) << essai::hex({c.source.begin(), c.source.end()});
        EXPECT_EQ(Vexo::lignecompil, c.ligne) << essai::hex({c.source.begin(), c.source.end()});
        EXPECT_EQ(essai::hex(essai::script()), essai::hex(avant));
    }
}

// 88 + 2,042 assignments of 16 bytes + a closing comment of 4 + n bytes.
std::string scriptdetaille(int commentaire)
{
    std::string s;
    for (int i = 0; i < 2042; ++i)
        s += "x=1\n";
    return s + "!" + std::string(static_cast<size_t>(commentaire - 1), 'a') + "\n";
}

TEST(Compilateur, ScriptThatFillsItsSlotExactly)
{
    essai::reinitialiser();
    ASSERT_EQ(essai::compiler(scriptdetaille(2)), 0);
    EXPECT_EQ(Vexo::longueurscript(10), 32766);
}

TEST(Compilateur, ScriptOverItsSlotIsRefusedWithItsLine)
{
    essai::reinitialiser();
    std::string message;
    Vexo::signalerblocplein = [&message](const std::string& m) { message = m; };
    EXPECT_EQ(essai::compiler(scriptdetaille(3)), 2);
    EXPECT_EQ(Vexo::lignecompil, 2042);
    EXPECT_EQ(Vexo::adressescript(10), 0);
    EXPECT_FALSE(message.empty());
    Vexo::signalerblocplein = nullptr;

    // Far over: the compile stops at the line that passes the limit.
    std::string gros;
    for (int i = 0; i < 5000; ++i)
        gros += "x=1\n";
    EXPECT_EQ(essai::compiler(gros), 2);
    EXPECT_EQ(Vexo::lignecompil, 2042);
}

// Whatever the compile buffer held before (a longer script, a refused one
// that went far, bytes installed by hand), a compile leaves in it the new
// script and zeros behind it, and the installed bytes are those of a compile
// on a fresh buffer.
TEST(Compilateur, TheBufferHoldsTheNewScriptAndZerosBehindIt)
{
    essai::reinitialiser();
    ASSERT_EQ(essai::compiler("!\tcourt\nx = 5\n"), 0);
    const std::vector<uint8_t> attendu = essai::script();
    std::string gros;
    for (int i = 0; i < 5000; ++i)
        gros += "x=1\n";
    const std::vector<uint8_t> main(300, 0x5A);
    const std::function<void()> avant[] = {
        [] { essai::compiler(scriptdetaille(2)); },
        [&gros] { essai::compiler(gros); },
        [&main] {
            std::vector<uint8_t> s = main;
            s[0] = 0xFE, s[1] = 0xF2, s[2] = 10, s[3] = 0, s[4] = 44, s[5] = 1;
            std::memcpy(Vexo::memoire.data() + Vexo::tamponcompil, s.data(), s.size());
            Vexo::installescript();
        },
    };
    for (std::size_t k = 0; k < std::size(avant); ++k) {
        essai::reinitialiser();
        avant[k]();
        ASSERT_EQ(essai::compiler("!\tcourt\nx = 5\n"), 0) << k;
        EXPECT_EQ(essai::script(), attendu) << k;
        const auto debut = Vexo::memoire.begin() + Vexo::tamponcompil;
        EXPECT_TRUE(std::all_of(debut + static_cast<long>(attendu.size()), debut + Vexo::taillecode,
                                [](uint8_t o) { return o == 0; }))
            << k;
    }
}

TEST(Compilateur, EmptyTextInstallsNothing)
{
    essai::reinitialiser();
    EXPECT_EQ(essai::compiler("\n   \n\n"), 0);
    EXPECT_EQ(Vexo::adressescript(10), 0);
    EXPECT_EQ(Vexo::nbscripts, 0);
}

TEST(Compilateur, LineEndsAndTabsBeforeThem)
{
    // Every CR goes; a TAB goes right before LF or CR LF only, in the middle
    // of the text as at its last bytes. Each pair compiles alike.
    const std::pair<const char*, const char*> paires[] = {
        {"x=1\t\r\nLOOP(A,2)\t\r\n", "x=1\nLOOP(A,2)"},
        {"x=1\t\n", "x=1"},
        {"x=1\t\r\n", "x=1"},
        {"x=1\t\t\r\n", "x=1\t"},
        {"x=1\t\r\r\n", "x=1\t"},
        {"x=1\t\r\r\ny=2", "x=1\t\ny=2"},
        {"x=1\r\n\r\n", "x=1\n"},
        {"LOOP(A,2)\r", "LOOP(A,2)"},
        {"x\r=1", "x=1"},
        {"\r! x\t\r\n", "! x"},
        {"\t\n", ""},
        {"\t", "\t\r"},
    };
    for (std::size_t i = 0; i < std::size(paires); ++i) {
        essai::reinitialiser();
        const int etat = essai::compiler(paires[i].first);
        const auto a = essai::corps();
        essai::reinitialiser();
        EXPECT_EQ(essai::compiler(paires[i].second), etat) << "pair " << i;
        EXPECT_EQ(essai::hex(essai::corps()), essai::hex(a)) << "pair " << i;
    }
    // A TAB before a line end that is not one stays: a line of one TAB is refused.
    essai::reinitialiser();
    EXPECT_NE(essai::compiler("x=1\n\t\r\r\ny=2"), 0);
}

TEST(Compilateur, TitleFromTheSecondLine)
{
    essai::reinitialiser();
    Vexo::titresscripts[2] = "avant";
    ASSERT_EQ(essai::compiler("! [GRP020]\n!\tMON titre!\nx=1", 20), 0);
    EXPECT_EQ(Vexo::titresscripts[2], "Mon titre");
    ASSERT_EQ(essai::compiler("x=1\ny=2", 20), 0);
    EXPECT_EQ(Vexo::titresscripts[2], "----");
    Vexo::titresscripts[2] = "garde";
    ASSERT_EQ(essai::compiler("x=1", 20), 0);
    EXPECT_EQ(Vexo::titresscripts[2], "garde");
}

TEST(Compilateur, ErrorLineCountsDataBlockLines)
{
    essai::reinitialiser();
    EXPECT_EQ(essai::compiler("SCRIPT(B,1,a$)\n#\nun\ndeux\n#\nFOO(A)"), 3);
    EXPECT_EQ(Vexo::lignecompil, 5);
}

TEST(Compilateur, CommentKeepsWhatStandsBeforeItsMark)
{
    essai::reinitialiser();
    ASSERT_EQ(essai::compiler("note\t! suite"), 0);
    EXPECT_EQ(essai::hex(essai::corps()), essai::hex(octets("AB 0D 00 'note' 09 '! suite' 00")));
}

TEST(Compilateur, NamedVariablesAreSharedAndTyped)
{
    essai::reinitialiser();
    ASSERT_EQ(essai::compiler("total = 1\nnom$(M)"), 0);
    ASSERT_EQ(essai::compiler("TOTAL = 2", 20), 0);
    EXPECT_EQ(essai::corps(20)[4], 1); // the same record, whatever the case
    const int32_t texte = Vexo::adressevariable(2);
    EXPECT_EQ(Vexo::lireoctet(texte + Vexo::DescVariable::genre), Vexo::genretexte);
    EXPECT_EQ(Vexo::lireoctet(texte + Vexo::DescVariable::marque), 1); // first text slot
    EXPECT_EQ(Vexo::nomsvariables[2], "nom$");
}

} // namespace
