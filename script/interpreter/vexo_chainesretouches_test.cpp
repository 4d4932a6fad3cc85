// The string operations B (line ends, TABs or spaces added), D (a
// character sought backwards), Q (replacements of a kind), S (TABs and line
// ends in place of a separator, or the reverse), A (path and text tools), Y
// and Z (tables of texts) at their edges: every kind, kinds and counts out of
// range, fractional and NaN, empty texts and separators, separators with
// blanks, accented letters of both cases.
#include <gtest/gtest.h>

#include "script/interpreter/essais.h"

namespace
{

// One row of TextesEtPositions or OutilsDeChemins: a small program and what it must leave behind.
// Rows are filled by position and taken apart by structured bindings in the same order, so a field
// moved or inserted here shifts the meaning of every row and of both loops. TablesDeTextes has a
// row type of its own because it follows two texts.
struct CasChaineRetouchee {
    // Statements are parted by \n, the last one included, and run after a first line that sets v.
    // Literals are broken after a \x escape because the escape takes in every hexadecimal digit
    // that follows: "\xEA" "9" is two characters, whereas "\xEA9" would be a single escape. Keep
    // the breaks when editing a row.
    const char* source; // s$ made, then the operation
    // The bytes expected, in the Windows-1252 code page: \xE9 and \xC9 are the small and capital
    // accented e, one byte each, so positions count bytes and characters alike. For D it repeats
    // the starting text, as the search only reads it.
    std::string texte;  // s$ after it
    // A row whose operation has no result operand, such as B, Q or S, expects the 7 set
    // beforehand. One that looks for nothing and still writes, such as D started from 0, expects
    // 0, which tells "not found" from "not written".
    double v;           // v after it (7 before)
};

// Numbers are truncated first and then brought into range, and the rows pin both steps. For B,
// kind 2.9 acts as 2, 7 as 6, -1 as 0; count 1.9 acts as 1, and 0 or -5 as 1. 0 / 0 makes a NaN,
// which must land on the lower bound: kind 0, count 1. Count 70000 is held to 65535, and as a line
// end is two characters L then gives 131070. That row empties s$ before ending, so its expected
// text stays short.
TEST(OperationsRetouchees, TextesEtPositions)
{
    // The long Q rows share one text holding every mark that some kind replaces, so each shows
    // both what changes and what must stay; K with 4 and 5 puts the parentheses around g. The S
    // rows end in a TAB and a line end added by B: kind 0 turns ; into TABs, 1 does the reverse, 2
    // turns ; into line ends, 3 the reverse. In the D rows b stands at 2 and 5: from 6 or 99 the
    // answer is 5, from 4 it is 2. Only the first character sought counts once blanks are off, so
    // "bx" also gives 5.
    const CasChaineRetouchee cas[] = {
        {"s$(X,ab)\ns$(B, 0, 2)\n", "ab\r\n\r\n", 7},
        {"s$(X,ab)\ns$(B, 1, 2)\n", "ab\t\t", 7},
        {"s$(X,ab)\ns$(B, 2, 2)\n", "\t\tab", 7},
        {"s$(X,ab)\ns$(B, 3, 2)\n", "\t\tab\t\t", 7},
        {"s$(X,ab)\ns$(B, 4, 2)\n", "  ab", 7},
        {"s$(X,ab)\ns$(B, 5, 2)\n", "ab  ", 7},
        {"s$(X,ab)\ns$(B, 6, 2)\n", "  ab  ", 7},
        {"s$(X,ab)\ns$(B, 7, 2)\n", "  ab  ", 7},
        {"s$(X,ab)\ns$(B, -1, 2)\n", "ab\r\n\r\n", 7},
        {"s$(X,ab)\ns$(B, 2.9, 2)\n", "\t\tab", 7},
        {"s$(X,ab)\ns$(B, 0 / 0, 2)\n", "ab\r\n\r\n", 7},
        {"s$(X,ab)\ns$(B, 3, 0)\n", "\tab\t", 7},
        {"s$(X,ab)\ns$(B, 3, 1)\n", "\tab\t", 7},
        {"s$(X,ab)\ns$(B, 3, 3)\n", "\t\t\tab\t\t\t", 7},
        {"s$(X,ab)\ns$(B, 3, -5)\n", "\tab\t", 7},
        {"s$(X,ab)\ns$(B, 3, 1.9)\n", "\tab\t", 7},
        {"s$(X,ab)\ns$(B, 3, 0 / 0)\n", "\tab\t", 7},
        {"s$(X)\ns$(B, 6, 1)\n", "  ", 7},
        {"s$(X)\ns$(B, 0, 70000)\ns$(L, v)\ns$(X)\n", "", 131070},
        {"s$(X,a b\tc_d\"e'f)\ns$(K, 4)\ns$(J,g)\ns$(K, 5)\ns$(J,h{i}j%#1k%#2)\ns$(B, 0, 1)\ns$(Q, 0)\n",
         "a b c_d\"e'f(g)h{i}j%#1k%#2\r\n", 7},
        {"s$(X,a b\tc_d\"e'f)\ns$(K, 4)\ns$(J,g)\ns$(K, 5)\ns$(J,h{i}j%#1k%#2)\ns$(B, 0, 1)\ns$(Q, 1)\n",
         "a\tb\tc_d\"e'f(g)h{i}j%#1k%#2\r\n", 7},
        {"s$(X,a b\tc_d\"e'f)\ns$(K, 4)\ns$(J,g)\ns$(K, 5)\ns$(J,h{i}j%#1k%#2)\ns$(B, 0, 1)\ns$(Q, 2)\n",
         "a_b\tc_d\"e'f(g)h{i}j%#1k%#2\r\n", 7},
        {"s$(X,a b\tc_d\"e'f)\ns$(K, 4)\ns$(J,g)\ns$(K, 5)\ns$(J,h{i}j%#1k%#2)\ns$(B, 0, 1)\ns$(Q, 3)\n",
         "a b\tc d\"e'f(g)h{i}j%#1k%#2\r\n", 7},
        {"s$(X,a b\tc_d\"e'f)\ns$(K, 4)\ns$(J,g)\ns$(K, 5)\ns$(J,h{i}j%#1k%#2)\ns$(B, 0, 1)\ns$(Q, 4)\n",
         "a b\tc_d\"e'f(g)h{i}j%#1k%#2 ", 7},
        {"s$(X,a b\tc_d\"e'f)\ns$(K, 4)\ns$(J,g)\ns$(K, 5)\ns$(J,h{i}j%#1k%#2)\ns$(B, 0, 1)\ns$(Q, 5)\n",
         "a\r\nb\tc_d\"e'f(g)h{i}j%#1k%#2\r\n", 7},
        {"s$(X,a b\tc_d\"e'f)\ns$(K, 4)\ns$(J,g)\ns$(K, 5)\ns$(J,h{i}j%#1k%#2)\ns$(B, 0, 1)\ns$(Q, 6)\n",
         "a b\tc_d'e'f(g)h{i}j%#1k%#2\r\n", 7},
        {"s$(X,a b\tc_d\"e'f)\ns$(K, 4)\ns$(J,g)\ns$(K, 5)\ns$(J,h{i}j%#1k%#2)\ns$(B, 0, 1)\ns$(Q, 7)\n",
         "a b\tc_d\"e\"f(g)h{i}j%#1k%#2\r\n", 7},
        {"s$(X,a b\tc_d\"e'f)\ns$(K, 4)\ns$(J,g)\ns$(K, 5)\ns$(J,h{i}j%#1k%#2)\ns$(B, 0, 1)\ns$(Q, 8)\n",
         "a b\tc_d e'f(g)h{i}j%#1k%#2\r\n", 7},
        {"s$(X,a b\tc_d\"e'f)\ns$(K, 4)\ns$(J,g)\ns$(K, 5)\ns$(J,h{i}j%#1k%#2)\ns$(B, 0, 1)\ns$(Q, 9)\n",
         "a b\tc_d\"e f(g)h{i}j%#1k%#2\r\n", 7},
        {"s$(X,a b\tc_d\"e'f)\ns$(K, 4)\ns$(J,g)\ns$(K, 5)\ns$(J,h{i}j%#1k%#2)\ns$(B, 0, 1)\ns$(Q, 10)\n",
         "a b%#2c_d\"e'f(g)h{i}j%#1k%#2%#1", 7},
        {"s$(X,a b\tc_d\"e'f)\ns$(K, 4)\ns$(J,g)\ns$(K, 5)\ns$(J,h{i}j%#1k%#2)\ns$(B, 0, 1)\ns$(Q, 11)\n",
         "a b\tc_d\"e'f(g)h{i}j\r\nk\t\r\n", 7},
        {"s$(X,a b\tc_d\"e'f)\ns$(K, 4)\ns$(J,g)\ns$(K, 5)\ns$(J,h{i}j%#1k%#2)\ns$(B, 0, 1)\ns$(Q, 12)\n",
         "a b\tc_d\"e'f{g}h{i}j%#1k%#2\r\n", 7},
        {"s$(X,a b\tc_d\"e'f)\ns$(K, 4)\ns$(J,g)\ns$(K, 5)\ns$(J,h{i}j%#1k%#2)\ns$(B, 0, 1)\ns$(Q, 13)\n",
         "a b\tc_d\"e'f(g)h(i)j%#1k%#2\r\n", 7},
        {"s$(X,a b\tc)\ns$(Q, -1)\n", "a b c", 7},
        {"s$(X,a b\tc)\ns$(Q, 14)\n", "a b\tc", 7},
        {"s$(X,a b\tc)\ns$(Q, 4.5)\n", "a b\tc", 7},
        {"s$(X,a b\tc)\ns$(Q, 0 / 0)\n", "a b c", 7},
        {"s$(X)\ns$(Q, 2)\n", "", 7},
        {"s$(X,a;b;;c)\ns$(B, 1, 1)\ns$(B, 0, 1)\ns$(S, 0,;)\n", "a\tb\t\tc\t\r\n", 7},
        {"s$(X,a;b;;c)\ns$(B, 1, 1)\ns$(B, 0, 1)\ns$(S, 1,;)\n", "a;b;;c;\r\n", 7},
        {"s$(X,a;b;;c)\ns$(B, 1, 1)\ns$(B, 0, 1)\ns$(S, 2,;)\n", "a\r\nb\r\n\r\nc\t\r\n", 7},
        {"s$(X,a;b;;c)\ns$(B, 1, 1)\ns$(B, 0, 1)\ns$(S, 3,;)\n", "a;b;;c\t;", 7},
        {"s$(X,a;b;;c)\ns$(B, 1, 1)\ns$(B, 0, 1)\ns$(S, -1,;)\n", "a\tb\t\tc\t\r\n", 7},
        {"s$(X,a;b;;c)\ns$(B, 1, 1)\ns$(B, 0, 1)\ns$(S, 4,;)\n", "a;b;;c\t;", 7},
        {"s$(X,a;b;;c)\ns$(B, 1, 1)\ns$(B, 0, 1)\ns$(S, 2.5,;)\n", "a\r\nb\r\n\r\nc\t\r\n", 7},
        {"s$(X,a;b)\ns$(S, 0, ; )\n", "a\tb", 7},
        {"s$(X,a;b)\ns$(S, 0,   )\n", "a;b", 7},
        {"s$(X,a;b)\ns$(S, 0,)\n", "a;b", 7},
        {"s$(X,a--b)\ns$(S, 2,--)\n", "a\r\nb", 7},
        {"s$(X,a\x9B"
         "\x9C"
         ")\ns$(S, 0,\xE9"
         ")\n",
         "a\x9B"
         "\x9C"
         "",
         7},
        {"s$(X)\ns$(S, 1,x)\n", "", 7},
        {"s$(X,abcabc\xE9"
         "\xC9"
         "x)\ns$(D, 0,b, 6, v)\n",
         "abcabc\xE9"
         "\xC9"
         "x",
         5},
        {"s$(X,abcabc\xE9"
         "\xC9"
         "x)\ns$(D, 0,b, 4, v)\n",
         "abcabc\xE9"
         "\xC9"
         "x",
         2},
        {"s$(X,abcabc\xE9"
         "\xC9"
         "x)\ns$(D, 0,B, 6, v)\n",
         "abcabc\xE9"
         "\xC9"
         "x",
         0},
        {"s$(X,abcabc\xE9"
         "\xC9"
         "x)\ns$(D, 1,B, 6, v)\n",
         "abcabc\xE9"
         "\xC9"
         "x",
         5},
        {"s$(X,abcabc\xE9"
         "\xC9"
         "x)\ns$(D, 1,b, 1, v)\n",
         "abcabc\xE9"
         "\xC9"
         "x",
         0},
        {"s$(X,abcabc\xE9"
         "\xC9"
         "x)\ns$(D, 0,b, 0, v)\n",
         "abcabc\xE9"
         "\xC9"
         "x",
         0},
        {"s$(X,abcabc\xE9"
         "\xC9"
         "x)\ns$(D, 0,b, -3, v)\n",
         "abcabc\xE9"
         "\xC9"
         "x",
         0},
        {"s$(X,abcabc\xE9"
         "\xC9"
         "x)\ns$(D, 0,b, 99, v)\n",
         "abcabc\xE9"
         "\xC9"
         "x",
         5},
        {"s$(X,abcabc\xE9"
         "\xC9"
         "x)\ns$(D, 0,b, 0 / 0, v)\n",
         "abcabc\xE9"
         "\xC9"
         "x",
         0},
        {"s$(X,abcabc\xE9"
         "\xC9"
         "x)\ns$(D, 0,b, 2.9, v)\n",
         "abcabc\xE9"
         "\xC9"
         "x",
         2},
        {"s$(X,abcabc\xE9"
         "\xC9"
         "x)\ns$(D, 0.5,B, 6, v)\n",
         "abcabc\xE9"
         "\xC9"
         "x",
         0},
        {"s$(X,abcabc\xE9"
         "\xC9"
         "x)\ns$(D, 1.5,B, 6, v)\n",
         "abcabc\xE9"
         "\xC9"
         "x",
         5},
        {"s$(X,abcabc\xE9"
         "\xC9"
         "x)\ns$(D, -1,b, 6, v)\n",
         "abcabc\xE9"
         "\xC9"
         "x",
         5},
        {"s$(X,abcabc\xE9"
         "\xC9"
         "x)\ns$(D, 0 / 0,b, 6, v)\n",
         "abcabc\xE9"
         "\xC9"
         "x",
         5},
        {"s$(X,abcabc\xE9"
         "\xC9"
         "x)\ns$(D, 0, b , 6, v)\n",
         "abcabc\xE9"
         "\xC9"
         "x",
         5},
        {"s$(X,abcabc\xE9"
         "\xC9"
         "x)\ns$(D, 0,   , 6, v)\n",
         "abcabc\xE9"
         "\xC9"
         "x",
         0},
        {"s$(X,abcabc\xE9"
         "\xC9"
         "x)\ns$(D, 0,, 6, v)\n",
         "abcabc\xE9"
         "\xC9"
         "x",
         0},
        {"s$(X,abcabc\xE9"
         "\xC9"
         "x)\ns$(D, 0,bx, 6, v)\n",
         "abcabc\xE9"
         "\xC9"
         "x",
         5},
        {"s$(X,abcabc\xE9"
         "\xC9"
         "x)\ns$(D, 1,\xC9"
         ", 9, v)\n",
         "abcabc\xE9"
         "\xC9"
         "x",
         8},
        {"s$(X,abcabc\xE9"
         "\xC9"
         "x)\ns$(D, 1,\xE9"
         ", 9, v)\n",
         "abcabc\xE9"
         "\xC9"
         "x",
         8},
        {"s$(X,abcabc\xE9"
         "\xC9"
         "x)\ns$(D, 0,\xE9"
         ", 9, v)\n",
         "abcabc\xE9"
         "\xC9"
         "x",
         7},
        {"s$(X)\ns$(D, 0,a, 1, v)\n", "", 0},
    };
    // The bindings refer to the row's fields in their declared order. Each row is a complete
    // program making its own s$, so rows can be added, removed or reordered without touching the
    // others.
    for (const auto& [source, texte, v] : cas) {
        // ASSERT leaves the whole test at the first program that does not return 0, so the rows
        // after it are not tried; without a finished run the values read below would mean nothing.
        // The row's source is printed with a failure since nothing else tells which row it was.
        ASSERT_EQ(essais::lancer({std::string("v = 7\n") + source}), 0) << source;
        // Read only after the run, since it is the state the program left that is compared. EXPECT
        // rather than ASSERT lets v be checked too, and the remaining rows run, when the text
        // differs.
        EXPECT_EQ(essais::texte("s$"), texte) << source;
        // Exact comparison of doubles is right here: the expected values are small whole numbers,
        // lengths or positions, which a double holds without rounding.
        EXPECT_EQ(essais::nombre("v"), v) << source;
    }
}

} // namespace

// A: the folder of a path, the path when it exists (in small letters for
// 2), the text enciphered, UTF-8 repaired; kinds out of range, texts
// empty or of blanks.
TEST(OperationsRetouchees, OutilsDeChemins)
{
    // Kind 0 cuts at the last backslash, or after the colon when there is none: c:file gives c:,
    // a:b\c gives a:b, and a text with neither stays whole. Kinds 1 and 2 look at the real file
    // system: /tmp must exist, /nulle/part must not, and /TMP must be found as well, so the lookup
    // has to ignore case. Kind 2.5 acts as 2 and empties c:\dir\f, which does not exist; 7 acts as
    // 4, -1 and NaN as 0. For kind 4, \xE9t\xE9 is not valid UTF-8 and must come through
    // unchanged.
    const CasChaineRetouchee cas[] = {
        {"s$(X,c:\\dir\\file.txt)\ns$(A, 0)\n", "c:\\dir", 7},
        {"s$(X,c:file)\ns$(A, 0)\n", "c:", 7},
        {"s$(X,  a \\ b)\ns$(A, 0)\n", "a", 7},
        {"s$(X,rien)\ns$(A, 0)\n", "rien", 7},
        {"s$(X,\\)\ns$(A, 0)\n", "", 7},
        {"s$(X,x:)\ns$(A, 0)\n", "x:", 7},
        {"s$(X,a:b\\c)\ns$(A, 0)\n", "a:b", 7},
        {"s$(X,   )\ns$(A, 0)\n", "   ", 7},
        {"s$(X)\ns$(A, 0)\n", "", 7},
        {"s$(X,/tmp)\ns$(A, 1)\n", "/tmp", 7},
        {"s$(X,/tmp)\ns$(A, 2)\n", "/tmp", 7},
        {"s$(X,/nulle/part)\ns$(A, 1)\n", "", 7},
        {"s$(X,/nulle/part)\ns$(A, 2)\n", "", 7},
        {"s$(X,/TMP)\ns$(A, 1)\n", "/TMP", 7},
        {"s$(X,/TMP)\ns$(A, 2)\n", "/tmp", 7},
        {"s$(X,abc)\ns$(A, 3)\n",
         "6\xEA"
         "9",
         7},
        {"s$(X,  abc )\ns$(A, 3)\n",
         "6\xEA"
         "9",
         7},
        {"s$(X,   )\ns$(A, 3)\n", "   ", 7},
        {"s$(X,caf\xC3"
         "\xA9"
         ")\ns$(A, 4)\n",
         "caf\xE9"
         "",
         7},
        {"s$(X, d\xC3"
         "\xAA"
         "tre )\ns$(A, 4)\n",
         "d\xEA"
         "tre",
         7},
        {"s$(X,l\xE2"
         "\x80"
         "\x99"
         "an)\ns$(A, 4)\n",
         "l\x92"
         "an",
         7},
        {"s$(X,abc)\ns$(A, 4)\n", "abc", 7},
        {"s$(X,\xE9"
         "t\xE9"
         ")\ns$(A, 4)\n",
         "\xE9"
         "t\xE9"
         "",
         7},
        {"s$(X,   )\ns$(A, 4)\n", "   ", 7},
        {"s$(X,c:\\dir\\f)\ns$(A, -1)\n", "c:\\dir", 7},
        {"s$(X,c:\\dir\\f)\ns$(A, 7)\n", "c:\\dir\\f", 7},
        {"s$(X,c:\\dir\\f)\ns$(A, 2.5)\n", "", 7},
        {"s$(X,c:\\dir\\f)\ns$(A, 0 / 0)\n", "c:\\dir", 7},
    };
    // Unlike the rows of B and Q, these depend on the machine running them through kinds 1 and 2;
    // the other kinds work on the text alone.
    for (const auto& [source, texte, v] : cas) {
        // A path that is not found is an ordinary result, an emptied text, so the program must
        // still return 0 for those rows.
        ASSERT_EQ(essais::lancer({std::string("v = 7\n") + source}), 0) << source;
        // Texts made only of blanks are expected back with their blanks, while blanks around other
        // characters go: "  abc " and "abc" must give the same bytes with kind 3.
        EXPECT_EQ(essais::texte("s$"), texte) << source;
    }
}

// Y (the text cut at its bars into a table, the tables emptied or their
// items counted) and Z (an item of a table read into the text or written
// from it): tables out of 0 .. 9, all of them, items out of range, empty
// texts, texts of blanks, bars at the end, fractional and NaN numbers.
TEST(OperationsRetouchees, TablesDeTextes)
{
    // Y takes a table and an action: 1 cuts, 2 counts, 0 empties. The usual text, ending in a bar,
    // gives 4 items: un, deux, an empty one between the two bars, and the accented word; nothing
    // is counted after the final bar, yet a lone bar gives 1 empty item. Table numbers 12 and -2
    // act as 9 and 0 when cutting, but 10 with action 0 empties all the tables. Blanks are taken
    // off the whole text, not off its items: " a | b " gives "a " and " b".
    const struct {
        // Z takes a table, an item counted from 0 and a direction: 0 reads the item into the text,
        // 1 writes the text into it. Direction 2 acts as 1, -1 and 0.9 as 0. Several rows write
        // from t$ and read back into s$, which shows the stored item without its outer blanks
        // while t$ keeps them.
        const char* source;
        // "<absent>" stands for a variable the program never made, as distinct from an empty one.
        // In the last row s$ is only named by Y, and that is enough to make it exist, empty.
        std::string s, t; // s$ and t$ after it
        // Only the last Y that writes v shows: where table 3 is counted and then table 4, the 0 is
        // table 4's. A count after a write past the end, item 4 of 4, must still be 4, as such a
        // write adds nothing.
        double v;         // v after it (7 before)
    } cas[] = {
        {"s$(X,un|deux||\xE9"
         "t\xE9"
         "|)\ns$(Y, 1, 1, v)\n",
         "un|deux||\xE9"
         "t\xE9"
         "|",
         "<absent>", 4},
        {"s$(X,un|deux||\xE9"
         "t\xE9"
         "|)\ns$(Y, 1, 1, v)\ns$(Y, 1, 2, v)\n",
         "un|deux||\xE9"
         "t\xE9"
         "|",
         "<absent>", 4},
        {"s$(X,un|deux||\xE9"
         "t\xE9"
         "|)\ns$(Y, 3.7, 1, v)\ns$(Y, 3, 2, v)\ns$(Y, 4, 2, v)\n",
         "un|deux||\xE9"
         "t\xE9"
         "|",
         "<absent>", 0},
        {"s$(X,un|deux||\xE9"
         "t\xE9"
         "|)\ns$(Y, 12, 1, v)\ns$(Y, 9, 2, v)\n",
         "un|deux||\xE9"
         "t\xE9"
         "|",
         "<absent>", 4},
        {"s$(X,un|deux||\xE9"
         "t\xE9"
         "|)\ns$(Y, -2, 1, v)\ns$(Y, 0, 2, v)\n",
         "un|deux||\xE9"
         "t\xE9"
         "|",
         "<absent>", 4},
        {"s$(X,un|deux||\xE9"
         "t\xE9"
         "|)\ns$(Y, 0 / 0, 1, v)\ns$(Y, 0, 2, v)\n",
         "un|deux||\xE9"
         "t\xE9"
         "|",
         "<absent>", 4},
        {"s$(X,un|deux||\xE9"
         "t\xE9"
         "|)\ns$(Y, 1, 1, v)\ns$(Y, 1, 0, v)\ns$(Y, 1, 2, v)\n",
         "un|deux||\xE9"
         "t\xE9"
         "|",
         "<absent>", 0},
        {"s$(X,un|deux||\xE9"
         "t\xE9"
         "|)\ns$(Y, 1, 1, v)\ns$(Y, 2, 1, v)\ns$(Y, 10, 0, v)\ns$(Y, 2, 2, v)\n",
         "un|deux||\xE9"
         "t\xE9"
         "|",
         "<absent>", 0},
        {"s$(X,un|deux||\xE9"
         "t\xE9"
         "|)\ns$(Y, 1, 1, v)\ns$(Y, 2, 1, v)\ns$(Y, 2, 0, v)\ns$(Y, 1, 2, v)\n",
         "un|deux||\xE9"
         "t\xE9"
         "|",
         "<absent>", 4},
        {"s$(X,un|deux||\xE9"
         "t\xE9"
         "|)\ns$(Y, 1, 5, v)\n",
         "un|deux||\xE9"
         "t\xE9"
         "|",
         "<absent>", 0},
        {"s$(X,un|deux||\xE9"
         "t\xE9"
         "|)\ns$(Y, 1, -1, v)\n",
         "un|deux||\xE9"
         "t\xE9"
         "|",
         "<absent>", 0},
        {"s$(X,un|deux||\xE9"
         "t\xE9"
         "|)\ns$(Y, 1, 1.9, v)\n",
         "un|deux||\xE9"
         "t\xE9"
         "|",
         "<absent>", 4},
        {"s$(X)\ns$(Y, 1, 1, v)\n", "", "<absent>", 0},
        {"s$(X,   )\ns$(Y, 1, 1, v)\n", "   ", "<absent>", 0},
        {"s$(X, a | b )\ns$(Y, 1, 1, v)\nt$(Z, 1, 0, 0)\ns$(Z, 1, 1, 0)\n", " b", "a ", 2},
        {"s$(X,|)\ns$(Y, 1, 1, v)\nt$(Z, 1, 0, 0)\n", "|", "", 1},
        {"s$(X,a)\ns$(Y, 1, 1, v)\nt$(X,x)\nt$(Z, 1, 0, 0)\n", "a", "a", 1},
        {"s$(X,un|deux||\xE9"
         "t\xE9"
         "|)\ns$(Y, 1, 1, v)\nt$(X,avant)\nt$(Z, 1, 0, 0)\n",
         "un|deux||\xE9"
         "t\xE9"
         "|",
         "un", 4},
        {"s$(X,un|deux||\xE9"
         "t\xE9"
         "|)\ns$(Y, 1, 1, v)\nt$(X,avant)\nt$(Z, 1, 1, 0)\n",
         "un|deux||\xE9"
         "t\xE9"
         "|",
         "deux", 4},
        {"s$(X,un|deux||\xE9"
         "t\xE9"
         "|)\ns$(Y, 1, 1, v)\nt$(X,avant)\nt$(Z, 1, 2, 0)\n",
         "un|deux||\xE9"
         "t\xE9"
         "|",
         "", 4},
        {"s$(X,un|deux||\xE9"
         "t\xE9"
         "|)\ns$(Y, 1, 1, v)\nt$(X,avant)\nt$(Z, 1, 3, 0)\n",
         "un|deux||\xE9"
         "t\xE9"
         "|",
         "\xE9"
         "t\xE9"
         "",
         4},
        {"s$(X,un|deux||\xE9"
         "t\xE9"
         "|)\ns$(Y, 1, 1, v)\nt$(X,avant)\nt$(Z, 1, 4, 0)\n",
         "un|deux||\xE9"
         "t\xE9"
         "|",
         "", 4},
        {"s$(X,un|deux||\xE9"
         "t\xE9"
         "|)\ns$(Y, 1, 1, v)\nt$(X,avant)\nt$(Z, 1, -1, 0)\n",
         "un|deux||\xE9"
         "t\xE9"
         "|",
         "un", 4},
        {"s$(X,un|deux||\xE9"
         "t\xE9"
         "|)\ns$(Y, 1, 1, v)\nt$(X,avant)\nt$(Z, 1, 1.9, 0)\n",
         "un|deux||\xE9"
         "t\xE9"
         "|",
         "deux", 4},
        {"s$(X,un|deux||\xE9"
         "t\xE9"
         "|)\ns$(Y, 1, 1, v)\nt$(X,avant)\nt$(Z, 1, 70000, 0)\n",
         "un|deux||\xE9"
         "t\xE9"
         "|",
         "", 4},
        {"s$(X,un|deux||\xE9"
         "t\xE9"
         "|)\ns$(Y, 1, 1, v)\nt$(X,avant)\nt$(Z, 1, 0 / 0, 0)\n",
         "un|deux||\xE9"
         "t\xE9"
         "|",
         "un", 4},
        {"s$(X,un|deux||\xE9"
         "t\xE9"
         "|)\ns$(Y, 1, 1, v)\nt$(X,avant)\nt$(Z, 5, 0)\n",
         "un|deux||\xE9"
         "t\xE9"
         "|",
         "", 4},
        {"s$(X,un|deux||\xE9"
         "t\xE9"
         "|)\ns$(Y, 1, 1, v)\nt$(X,avant)\nt$(Z, 0, 0)\n",
         "un|deux||\xE9"
         "t\xE9"
         "|",
         "", 4},
        {"s$(X,un|deux||\xE9"
         "t\xE9"
         "|)\ns$(Y, 1, 1, v)\nt$(X,avant)\nt$(Z, 10, 0)\n",
         "un|deux||\xE9"
         "t\xE9"
         "|",
         "", 4},
        {"s$(X,un|deux||\xE9"
         "t\xE9"
         "|)\ns$(Y, 1, 1, v)\nt$(X,avant)\nt$(Z, -1, 0)\n",
         "un|deux||\xE9"
         "t\xE9"
         "|",
         "", 4},
        {"s$(X,un|deux||\xE9"
         "t\xE9"
         "|)\ns$(Y, 1, 1, v)\nt$(X,  n\xC9"
         "uf )\nt$(Z, 1, 0, 1)\ns$(Z, 1, 0, 0)\ns$(Y, 1, 2, v)\n",
         "n\xC9"
         "uf",
         "  n\xC9"
         "uf ",
         4},
        {"s$(X,un|deux||\xE9"
         "t\xE9"
         "|)\ns$(Y, 1, 1, v)\nt$(X,  n\xC9"
         "uf )\nt$(Z, 1, 2, 1)\ns$(Z, 1, 2, 0)\ns$(Y, 1, 2, v)\n",
         "n\xC9"
         "uf",
         "  n\xC9"
         "uf ",
         4},
        {"s$(X,un|deux||\xE9"
         "t\xE9"
         "|)\ns$(Y, 1, 1, v)\nt$(X,  n\xC9"
         "uf )\nt$(Z, 1, 4, 1)\ns$(Z, 1, 4, 0)\ns$(Y, 1, 2, v)\n",
         "",
         "  n\xC9"
         "uf ",
         4},
        {"s$(X,un|deux||\xE9"
         "t\xE9"
         "|)\ns$(Y, 1, 1, v)\nt$(X,  n\xC9"
         "uf )\nt$(Z, 1, -1, 1)\ns$(Z, 1, -1, 0)\ns$(Y, 1, 2, v)\n",
         "n\xC9"
         "uf",
         "  n\xC9"
         "uf ",
         4},
        {"s$(X,un|deux||\xE9"
         "t\xE9"
         "|)\ns$(Y, 1, 1, v)\nt$(X,  n\xC9"
         "uf )\nt$(Z, 1, 0 / 0, 1)\ns$(Z, 1, 0 / 0, 0)\ns$(Y, 1, 2, v)\n",
         "n\xC9"
         "uf",
         "  n\xC9"
         "uf ",
         4},
        {"s$(X,un|deux||\xE9"
         "t\xE9"
         "|)\ns$(Y, 1, 1, v)\nt$(X,z)\nt$(Z, 1, 1, 2)\ns$(Z, 1, 1, -1)\n",
         "z", "z", 4},
        {"s$(X,un|deux||\xE9"
         "t\xE9"
         "|)\ns$(Y, 1, 1, v)\nt$(X,z)\nt$(Z, 1, 1, 0.9)\n",
         "un|deux||\xE9"
         "t\xE9"
         "|",
         "deux", 4},
        {"t$(X,z)\nt$(Z, 1, 0, 0)\n", "<absent>", "", 7},
        {"t$(X,z)\nt$(Z, 1, 0, 1)\ns$(Y, 1, 2, v)\n", "", "z", 0},
    };
    // The last two rows rely on each run starting with no variables and empty tables: rows before
    // them fill table 1 and make s$, yet item 0 must read as empty and s$ be absent.
    for (const auto& [source, s, t, v] : cas) {
        // Item numbers out of range, such as 70000, are ordinary input too: the read gives an
        // empty text and the program must return 0.
        ASSERT_EQ(essais::lancer({std::string("v = 7\n") + source}), 0) << source;
        // In rows that end with a Z on s$, this is the item read back and no longer the text that
        // was cut.
        EXPECT_EQ(essais::texte("s$"), s) << source;
        // Rows that read an item first put avant, or another text, in t$, so an empty result
        // proves that the read replaced it.
        EXPECT_EQ(essais::texte("t$"), t) << source;
        // In rows without a Y this must still be 7: Z has no result operand and leaves v alone.
        EXPECT_EQ(essais::nombre("v"), v) << source;
    }
}
