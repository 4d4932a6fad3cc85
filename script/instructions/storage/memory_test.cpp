// MEMORY: byte areas, values at offsets or the cursor, texts, copies, area
// files, the dump into a text box, and MEM and COL.
#include "script/instructions/storage/essaisstockage.h"

namespace
{

using namespace essaisstockage;
using Vexo::zonesmemoire;

class Memory : public Programmes
{
};

TEST_P(Memory, Programmes)
{
    verifier(GetParam());
}

// Gives area 0 sixteen bytes, offsets 0 to 15. The result lands in b, which some cases overwrite
// with their own.
const std::string seize = "MEMORY(B, 0, 16, b)\n";

// The cursor stops at the last byte: a double written at 8 ends at 16, yet M gives 15. In 16 bits
// 40000 reads back as 40000 - 65536 = -25536, low byte first (0x40, 0x9C), while 3E9 in 32 bits
// gives 0. F and G add one to the cursor whatever offset they name: 5 becomes 6 after F writes at
// 9. The 15 letters of r$ and their zero would take all 16 bytes; H then leaves an empty text,
// with the letters of q$ still there from byte 1 on.
INSTANTIATE_TEST_SUITE_P(
    Zones, Memory,
    ::testing::Values(
        Cas{"tailles",
            "MEMORY(B, 1, 0, a)\nMEMORY(C, 1, ta)\nMEMORY(B, 2, 15, b)\nMEMORY(C, 2, tb)\nMEMORY(B, 3, -5, "
            "c)\n"
            "MEMORY(C, 3, tc)\nMEMORY(B, 4, 1E12, d)\nMEMORY(C, 4, td)\nMEMORY(B, 5, 100, e)\nMEMORY(C, 5, "
            "te)\n",
            {N("a", 1), N("ta", 16), N("b", 1), N("tb", 16), N("c", 1), N("tc", 16), N("d", 1), N("td", 16),
             N("e", 1), N("te", 100)}},
        Cas{"zone_libre",
            "MEMORY(C, 7, c)\nMEMORY(M, 7, m)\ne = 5\nMEMORY(E, 7, 0, 0, e)\nMEMORY(K, 7, 0, 7, 0, 1, k)\n"
            "MEMORY(G, 7, 0, g$)\n",
            {N("c", 0), N("m", 0), N("e", 0), N("k", 0), T("g$", "garde")},
            0,
            {{"g$", "garde"}}},
        Cas{"doubles_aux_bornes",
            seize + "MEMORY(D, 0, 3, 8, 2.5)\nMEMORY(M, 0, m)\nMEMORY(D, 0, 3, 9, 7)\nMEMORY(M, 0, n)\n"
                    "MEMORY(D, 0, 3, -1, 7)\nMEMORY(E, 0, 3, 8, a)\nb = 4\nMEMORY(E, 0, 3, 9, b)\n"
                    "MEMORY(E, 0, 3, 1E10, b)\n",
            {N("m", 15), N("n", 15), N("a", 2.5), N("b", 4)}},
        Cas{"formats",
            seize +
                "MEMORY(D, 0, 0, 3, 300)\nMEMORY(M, 0, m)\nMEMORY(D, 0, 0, 5, -1)\nMEMORY(E, 0, 0, 5, z)\n"
                "MEMORY(D, 0, 1, 0, 40000)\nMEMORY(E, 0, 1, 0, a)\nMEMORY(E, 0, 0, 0, b)\nMEMORY(E, 0, 0, 1, "
                "c)\n"
                "MEMORY(D, 0, 2, 4, 3E9)\nMEMORY(E, 0, 2, 4, d)\nMEMORY(D, 0, 2, 8, -7.9)\n"
                "MEMORY(E, 0, 2, 8, e)\nMEMORY(D, 0, 0, 12, 255.9)\nMEMORY(E, 0, 0, 12, f)\n",
            {N("m", 4), N("z", 0), N("a", -25536), N("b", 0x40), N("c", 0x9C), N("d", 0), N("e", -7),
             N("f", 255)}},
        Cas{"sequentiel",
            seize + "MEMORY(L, 0, 1)\nMEMORY(D, 0, 0, 9, 1)\nMEMORY(D, 0, 0, 9, 2)\nMEMORY(D, 0, 0, 0, 3)\n"
                    "MEMORY(D, 0, 0, 0, 4)\nMEMORY(M, 0, m)\nMEMORY(L, 0, 0)\nMEMORY(E, 0, 2, 0, a)\n"
                    "MEMORY(N, 0, 99)\nMEMORY(M, 0, n)\nMEMORY(L, 0, 1)\nMEMORY(N, 0, 20)\nMEMORY(D, 0, 0, "
                    "0, 7)\n"
                    "MEMORY(M, 0, p)\nMEMORY(D, 0, 0, 0, 8)\nMEMORY(D, 0, 0, 0, 9)\nMEMORY(L, 0, 0)\n"
                    "MEMORY(E, 0, 0, 14, c)\nMEMORY(E, 0, 0, 15, d)\n",
            {N("m", 4), N("a", 0x04030201), N("n", 14), N("p", 15), N("c", 7), N("d", 9)}},
        Cas{"caracteres",
            seize +
                "MEMORY(N, 0, 5)\nMEMORY(F, 0, 0,)\nMEMORY(M, 0, a)\nMEMORY(F, 0, 9,xyz)\nMEMORY(M, 0, b)\n"
                "MEMORY(E, 0, 0, 9, c)\nMEMORY(G, 0, 9, g$)\nMEMORY(M, 0, d)\nMEMORY(G, 0, 16, h$)\n",
            {N("a", 5), N("b", 6), N("c", 120), T("g$", "x"), N("d", 11), T("h$", "garde")},
            0,
            {{"h$", "garde"}}},
        Cas{"textes_termines_par_zero",
            seize + "MEMORY(H, 0, 0,abc)\nMEMORY(M, 0, m)\nMEMORY(E, 0, 2, 0, a)\nMEMORY(H, 0, 0, q$)\n"
                    "MEMORY(I, 0, 0, s$)\nMEMORY(H, 0, 0, r$)\nMEMORY(I, 0, 0, t$)\nMEMORY(M, 0, n)\n"
                    "MEMORY(I, 0, 1, u$)\nMEMORY(H, 0, 14,ab)\nMEMORY(H, 0, 13,ab)\nMEMORY(I, 0, 13, v$)\n",
            {N("m", 4), N("a", 0x00636261), T("s$", "abcdefghijklmn"), T("t$", ""), N("n", 1),
             T("u$", "bcdefghijklmn"), T("v$", "ab")},
            0,
            {{"q$", "abcdefghijklmn"}, {"r$", "abcdefghijklmno"}}},
        Cas{"texte_vers_un_litteral", seize + "MEMORY(I, 0, 0,texte)\n", {}, 1}));

// Areas set up before a run are 5 to 9: the reset before a run frees 0 to 4.
TEST_F(Fixture, ZeroTerminatedTextsStopAtTheEndOrTheCeiling)
{
    // The zero ends the text before x, and the cursor then stands after the zero, at 3.
    zonesmemoire[5].octets = {'h', 'i', 0, 'x'};
    // No zero here: reading from 1 stops at the end of the area with bc, and the cursor stays on
    // the last byte, 2, instead of 3.
    zonesmemoire[6].octets = {'a', 'b', 'c'};
    // Longer than the ceiling and without a zero, so that only the ceiling of 32786 characters can
    // end the read; the cursor goes one further, to 32787.
    zonesmemoire[7].octets.assign(40000, 'z');
    ASSERT_EQ(lancer("MEMORY(I, 5, 0, a$)\nMEMORY(M, 5, m)\nMEMORY(I, 6, 1, b$)\nMEMORY(M, 6, n)\n"
                     "MEMORY(I, 7, 0, c$)\nMEMORY(M, 7, p)\n"),
              0);
    EXPECT_EQ(essais::texte("a$"), "hi");
    EXPECT_EQ(essais::nombre("m"), 3);
    EXPECT_EQ(essais::texte("b$"), "bc");
    EXPECT_EQ(essais::nombre("n"), 2);
    EXPECT_TRUE(essais::texte("c$") == std::string(32786, 'z'));
    EXPECT_EQ(essais::nombre("p"), 32787);
}

TEST_F(Fixture, BlockCopies)
{
    for (int i = 0; i < 16; ++i)
        zonesmemoire[5].octets.push_back(static_cast<uint8_t>(i));
    // Filled with 0xFF, a value area 5 does not hold, so the 0 to 15 checked at the end can only
    // come from a copy.
    zonesmemoire[6].octets.assign(16, 0xFF);
    // The whole-area copy must come before the overlapping one, which changes area 5. The second
    // asks for 16 bytes from 1, one past the end, and is refused whole rather than cut short.
    ASSERT_EQ(
        lancer("MEMORY(K, 5, 0, 6, 0, 16, a)\nMEMORY(K, 5, 1, 6, 0, 16, b)\nMEMORY(K, 5, 0, 5, 2, 5, c)\n"
               "MEMORY(K, 5, -1, 6, 0, 1, d)\nMEMORY(K, 5, 0, 6, 0, 0, e)\nMEMORY(K, 5, 3E9, 6, 0, 1, f)\n"
               "MEMORY(K, 5, 0, 1, 0, 1, g)\n"),
        0);
    EXPECT_EQ(essais::nombre("a"), 1); // the whole area, last byte included
    EXPECT_EQ(essais::nombre("b"), 0);
    EXPECT_EQ(essais::nombre("c"), 1);
    EXPECT_EQ(essais::nombre("d") + essais::nombre("e") + essais::nombre("f") + essais::nombre("g"), 0);
    for (int i = 0; i < 16; ++i)
        EXPECT_EQ(zonesmemoire[6].octets[static_cast<std::size_t>(i)], i);
    // The overlapping copy moved 0 1 2 3 4 to offsets 2..6.
    EXPECT_EQ(std::vector<uint8_t>(zonesmemoire[5].octets.begin(), zonesmemoire[5].octets.begin() + 8),
              (std::vector<uint8_t>{0, 1, 0, 1, 2, 3, 4, 7}));
}

TEST_F(Fixture, AreaFilesSaveAndLoad)
{
    // The double at 12 fills the last 8 of the 20 bytes, so area 4 can give it back only if the
    // load also grows that area from 16 to 20.
    ASSERT_EQ(
        lancer("MEMORY(B, 3, 20, b)\nMEMORY(D, 3, 3, 12, 1.25)\nMEMORY(L, 3, 1)\nMEMORY(N, 3, 9)\n"
               "MEMORY(J, 3, 1, TEMP:\\z.bin)\nMEMORY(O, 3, 3)\nMEMORY(B, 4, 16, c)\n"
               "MEMORY(J, 4, 0, TEMP:\\z.bin)\nMEMORY(C, 4, t)\nMEMORY(M, 4, m)\nMEMORY(E, 4, 3, 12, v)\n"
               "MEMORY(J, 3, 0, TEMP:\\z.bin)\nw = MEM(12)\nMEMORY(J, 5, 1, TEMP:\\libre.bin)\n"),
        0);
    EXPECT_EQ(lire(chemin("z.bin")).size(), 20u);
    EXPECT_EQ(essais::nombre("t"), 20);
    EXPECT_EQ(essais::nombre("m"), 0);
    EXPECT_EQ(essais::nombre("v"), 1.25);
    EXPECT_EQ(essais::nombre("w"), 0); // loading the selected area ends its selection
    // The load also turns off the sequential mode that L had set.
    EXPECT_EQ(zonesmemoire[3].seq, 0);
    EXPECT_FALSE(fichiers::existe(chemin("libre.bin")));
    // An empty file frees the area; a missing one leaves it.
    testenv::writeFile(chemins::versLocal(chemin("vide.bin")), "");
    // z.bin is still there from the first run and gives the free area 7 its 20 bytes.
    ASSERT_EQ(lancer("MEMORY(B, 6, 16, b)\nMEMORY(J, 6, 0, TEMP:\\absent.bin)\nMEMORY(C, 6, a)\n"
                     "MEMORY(J, 6, 0, TEMP:\\vide.bin)\nMEMORY(C, 6, c)\nMEMORY(J, 7, 0, TEMP:\\z.bin)\n"
                     "MEMORY(C, 7, d)\n"),
              0);
    EXPECT_EQ(essais::nombre("a"), 16);
    EXPECT_EQ(essais::nombre("c"), 0);
    EXPECT_EQ(essais::nombre("d"), 20);
}

TEST_F(Fixture, MemAndColReadTheSelectedArea)
{
    // Little-endian 16-bit values 1, 2 and -1, then one odd byte, so a two-byte read at 6 would
    // need a byte 7 that does not exist.
    zonesmemoire[8].octets = {1, 0, 2, 0, 0xFF, 0xFF, 9};
    // COL reads at the cursor and moves it: from 2, two bytes lead to 4, then one byte to 5. MEM
    // takes an offset instead and gives 0 while no filled area is selected.
    ASSERT_EQ(lancer("a = MEM(0)\nMEMORY(O, 8, 1)\nb = MEM(0)\nc = MEM(4)\nd = MEM(6)\nMEMORY(N, 8, 2)\n"
                     "e = COL(1)\nf = COL(0)\ng = COL(9)\nMEMORY(M, 8, m)\nh = COL(0)\nMEMORY(M, 8, n)\n"
                     "MEMORY(O, 9, 0)\ni = MEM(0)\n"),
              0);
    EXPECT_EQ(essais::nombre("a"), 0);
    EXPECT_EQ(essais::nombre("b"), 1);
    EXPECT_EQ(essais::nombre("c"), -1);
    EXPECT_EQ(essais::nombre("d"), 0); // two bytes from 6 pass the end
    EXPECT_EQ(essais::nombre("e"), 2);
    EXPECT_EQ(essais::nombre("f"), 255);
    EXPECT_EQ(essais::nombre("g"), 0); // 8 bytes at 5 pass the end: the cursor stays
    EXPECT_EQ(essais::nombre("m"), 5);
    EXPECT_EQ(essais::nombre("h"), 255);
    EXPECT_EQ(essais::nombre("n"), 6);
    EXPECT_EQ(essais::nombre("i"), 0);
}

// The dump of 16 bytes 0..15 (area 5), 8 a line, into text box 2 of the sheet.
class Vidage : public Fixture
{
protected:
    void SetUp() override
    {
        Fixture::SetUp();
        for (int i = 0; i < 16; ++i)
            zonesmemoire[5].octets.push_back(static_cast<uint8_t>(i));
        hote.elements[{4, 2}] = "avant";
        hote.elements[{14, 0}] = "";
        hote.derniers[49] = 2; // the sheet's multi-line texts
    }
    std::string texte(int genre, int n) { return hote.elements[{genre, n}]; }
};

TEST_F(Vidage, AppendsLinesOfHexadecimalAndCharacters)
{
    ASSERT_EQ(lancer("MEMORY(Q, 0, 2, 0, 0, 0, 5, 0, 8, 2)\n"), 0);
    EXPECT_EQ(texte(4, 2), "avant\r\n00 01 02 03 04 05 06 07 \r\n08 09 0A 0B 0C 0D 0E 0F ");
    // Box 9 does not exist and falls back to the last, 2. Bytes 0 to 15 are control codes, so the
    // character column shows 8 blanks a line.
    ASSERT_EQ(lancer("MEMORY(Q, 0, 9, 1, 1, 2, 5, 0, 8, 2)\n"), 0);
    EXPECT_EQ(texte(4, 2),
              "\r\n\t00 01 02 03 04 05 06 07 \t        \r\n\t08 09 0A 0B 0C 0D 0E 0F \t        ");
    zonesmemoire[6].octets = {'a', 'b', 10, 'c'};
    // The start -5 counts as 0, and a last operand of 0 still gives one line. The second dump
    // appends from offset 2 and ends with the area, after two lines. Byte 10 shows as a blank, or
    // it would break the line.
    ASSERT_EQ(lancer("MEMORY(Q, 1, 0, 1, 0, 1, 6, -5, 3, 0)\nMEMORY(Q, 1, 0, 0, 0, 1, 6, 2, 1, 9)\n"), 0);
    EXPECT_EQ(texte(14, 0), "\r\nab \r\n \r\nc");
}

TEST_F(Vidage, ClearsEvenAFreeAreaAndStopsAtTheEnd)
{
    // The clear flag does not depend on the area: free area 9 has nothing to dump, yet the box is
    // emptied.
    ASSERT_EQ(lancer("MEMORY(Q, 0, 2, 1, 0, 0, 9, 0, 8, 2)\n"), 0);
    EXPECT_EQ(texte(4, 2), "");
    // Four bytes remain from 12, so the line is shorter than 32 bytes and no other follows; the
    // second dump, with -1, adds nothing.
    ASSERT_EQ(lancer("MEMORY(Q, 0, 2, 0, 0, 0, 5, 12, 32, 5)\nMEMORY(Q, 0, 2, 0, 0, 0, 5, 0, 8, -1)\n"), 0);
    EXPECT_EQ(texte(4, 2), "\r\n0C 0D 0E 0F ");
}

} // namespace
