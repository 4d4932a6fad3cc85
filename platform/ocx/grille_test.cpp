// The cells of a grid without a window: counts, the text form of a whole
// grid and the grid file, with damaged and hostile files.
#include "platform/fs/chemins.h"
#include "platform/fs/fichiers.h"
#include "platform/ocx/grille.h"
#include "tests/support/testenv.h"

#include <gtest/gtest.h>

#include <random>

using ocx::Grille;

namespace
{

// Builds an r x c grid and fills it row by row: with c = 3, the text at index 4 lands in cell (1,
// 1). Cells past the end of textes stay empty.
Grille grille(int r, int c, const std::vector<std::string>& textes = {})
{
    Grille g;
    EXPECT_TRUE(g.setRows(r));
    EXPECT_TRUE(g.setCols(c));
    for (std::size_t i = 0; i < textes.size(); ++i)
        g.setCellule(int(i) / c, int(i) % c, textes[i]);
    return g;
}

std::vector<std::string> cellules(const Grille& g)
{
    std::vector<std::string> v;
    for (int r = 0; r < g.rows(); ++r)
        for (int c = 0; c < g.cols(); ++c)
            v.push_back(g.cellule(r, c));
    return v;
}

std::string fichier(const char* nom)
{
    return chemins::versWindows(testenv::freshDir() + "/" + nom);
}

} // namespace

TEST(Grille, CountsKeepTextsAndRefuseTooMany)
{
    Grille g = grille(2, 2, {"a", "b", "c", "d"});
    // The third column opens a gap in each row, so "c" moves from index 2 to 3.
    EXPECT_TRUE(g.setCols(3));
    EXPECT_EQ(cellules(g), (std::vector<std::string>{"a", "b", "", "c", "d", ""}));
    EXPECT_FALSE(g.setRows(0));
    EXPECT_FALSE(g.setCols(-1));
    // MAXCELLULES rows would fit with one column; with three they would make 6,000,000 cells.
    EXPECT_FALSE(g.setRows(Grille::MAXCELLULES));
    EXPECT_EQ(g.rows(), 2);
    EXPECT_TRUE(g.setRow(1));
    EXPECT_FALSE(g.setCol(3));
    EXPECT_TRUE(g.setRows(1));
    EXPECT_EQ(g.row(), 0);
}

// The text form: counts, then every cell, "_" for a blank one; reading
// back assigns the counts, fills until the pieces run out, keeps the rest.
TEST(Grille, TextFormBothWays)
{
    Grille g = grille(2, 2, {"a", "   ", "c", "d"});
    EXPECT_EQ(ocx::textegrille(g), "2|2|a|_|c|d|");
    EXPECT_EQ(g.row(), 1);
    EXPECT_EQ(g.col(), 1);

    // The cases start from a 2 x 2 grid of "x". "3|3|y" resizes it first, so the old texts sit in
    // the top-left corner and "y" replaces the first. "2|0|a|b" has its zero columns refused, and
    // the filling loop, which runs over the text's own column count, writes nothing. "2.5" rounds
    // half to even, giving 2 rows.
    struct {
        const char* texte;
        bool lu;
        int lignes, colonnes;
        std::vector<std::string> cellules;
    } cas[] = {
        {"2|2|a|_|c|d", true, 2, 2, {"a", "", "c", "d"}},
        {"2|2|a|_|c|d|", true, 2, 2, {"a", "", "c", "d"}},
        {"2|2|", false, 2, 2, {"x", "x", "x", "x"}},
        {"", false, 2, 2, {"x", "x", "x", "x"}},
        {"3|3|y", true, 3, 3, {"y", "x", "", "x", "x", "", "", "", ""}},
        {"1|2|p| q |r|s", true, 1, 2, {"p", " q "}},
        {"2|0|a|b", true, 2, 2, {"x", "x", "x", "x"}},
        {"2.5|2|a|b|c", true, 2, 2, {"a", "b", "c", "x"}},
    };
    for (const auto& c : cas) {
        Grille h = grille(2, 2, {"x", "x", "x", "x"});
        EXPECT_EQ(ocx::lireTextegrille(h, c.texte), c.lu) << c.texte;
        EXPECT_EQ(h.rows(), c.lignes) << c.texte;
        EXPECT_EQ(h.cols(), c.colonnes) << c.texte;
        EXPECT_EQ(cellules(h), c.cellules) << c.texte;
    }
}

TEST(Grille, BlankGridFileHoldsThirtyEightBytes)
{
    Grille g = grille(2, 3);
    const std::string o = ocx::octetsgrille(g);
    // 8 bytes of counts plus 6 records of 5 bytes: 2 for the tag, 2 for the length, 1 for "_".
    ASSERT_EQ(o.size(), 38u);
    // The explicit length is needed: the literal holds zero bytes, and a plain C string would end
    // at the first.
    EXPECT_EQ(o.substr(0, 8), std::string("\x02\0\0\0\x03\0\0\0", 8));
    EXPECT_EQ(o.substr(8, 5), std::string("\x08\0\x01\0_", 5));
}

// Saved and loaded back: the same counts and texts, accents kept; blanks
// and "_" come back empty, outer spaces are gone.
TEST(Grille, FileRoundTrip)
{
    Grille g = grille(3, 2, {"\xC9l\xE8ve", "Note", "Zo\xE9", " 15 ", "_", "   "});
    const std::string chemin = fichier("notes.grd");
    ASSERT_TRUE(ocx::enregistrerGrille(g, chemin));
    Grille h = grille(5, 5, std::vector<std::string>(25, "ancien"));
    ASSERT_TRUE(ocx::chargerGrille(h, chemin));
    EXPECT_EQ(h.rows(), 3);
    EXPECT_EQ(h.cols(), 2);
    EXPECT_EQ(cellules(h), (std::vector<std::string>{"\xC9l\xE8ve", "Note", "Zo\xE9", "15", "", ""}));
    EXPECT_EQ(h.row(), 2);
    EXPECT_EQ(h.col(), 1);
    EXPECT_FALSE(ocx::chargerGrille(h, fichier("absent.grd")));
    EXPECT_EQ(h.rows(), 3);
}

// A failed save keeps the old file.
TEST(Grille, FailedSaveKeepsTheOldFile)
{
    Grille g = grille(2, 2, {"a", "b", "c", "d"});
    const std::string chemin = fichier("garde.grd");
    ASSERT_TRUE(ocx::enregistrerGrille(g, chemin));
    std::string avant;
    ASSERT_TRUE(fichiers::lire(chemin, avant));
    // A regular file stands where this path needs a folder, so the write has to fail.
    EXPECT_FALSE(ocx::enregistrerGrille(g, chemin + "\\dans\\un\\fichier.grd"));
    std::string apres;
    ASSERT_TRUE(fichiers::lire(chemin, apres));
    EXPECT_EQ(avant, apres);
}

// Damaged files: loading stops at their end; counts that cannot be the
// file's (negative, more records than bytes) are refused, and the records
// fill only cells the grid has.
TEST(Grille, DamagedFilesLoadWhatTheyHold)
{
    Grille modele = grille(2, 2, {"a", "b", "c", "d"});
    // 28 bytes: 8 for the counts, then four records of 5 bytes with one letter each.
    const std::string bon = ocx::octetsgrille(modele);
    // With 8 bytes there is no room for the 4 records announced, so the grid stays 3 x 3, emptied.
    // With 16, "a" is whole and the next record has 3 of its 4 header bytes. For 2,147,483,647
    // rows by 2 the counts are refused, yet the records still fill two columns per row. With -2
    // rows no record is read. The record with tag 7 is skipped but takes up the first cell.
    struct {
        std::string octets;
        bool lu;
        int lignes, colonnes;
        std::vector<std::string> cellules;
    } cas[] = {
        {bon.substr(0, 7), false, 3, 3, {}},
        {bon.substr(0, 8), true, 3, 3, {"", "", "", "", "", "", "", "", ""}},
        {bon.substr(0, 8 + 5 + 3), true, 3, 3, {"a", "", "", "", "", "", "", "", ""}},
        {std::string("\xFF\xFF\xFF\x7F\x02\0\0\0", 8) + bon.substr(8),
         true,
         3,
         3,
         {"a", "b", "", "c", "d", "", "", "", ""}},
        {std::string("\xFE\xFF\xFF\xFF\x02\0\0\0", 8) + bon.substr(8),
         true,
         3,
         3,
         {"", "", "", "", "", "", "", "", ""}},
        {std::string("\x02\0\0\0\x02\0\0\0", 8) + std::string("\x07\0\x01\0z", 5) + bon.substr(13),
         true,
         2,
         2,
         {"", "b", "c", "d"}},
    };
    for (const auto& c : cas) {
        Grille g = grille(3, 3, std::vector<std::string>(9, "x"));
        EXPECT_EQ(ocx::lireOctetsgrille(g, c.octets), c.lu);
        EXPECT_EQ(g.rows(), c.lignes);
        EXPECT_EQ(g.cols(), c.colonnes);
        if (c.lu) {
            EXPECT_EQ(cellules(g), c.cellules);
        }
    }
}

// Random damage never hangs, crashes or grows the grid beyond the bytes.
TEST(Grille, FuzzedFilesStayWithinTheirBytes)
{
    // A fixed seed gives the same damage on each run, so a failure can be replayed.
    std::mt19937 hasard(20240611);
    Grille modele = grille(6, 5);
    // The lengths run from 0 to 6; the empty texts are written as "_".
    for (int i = 0; i < 30; ++i)
        modele.setCellule(i / 5, i % 5, std::string(std::size_t(i % 7), char('a' + i % 26)));
    const std::string bon = ocx::octetsgrille(modele);
    for (int essai = 0; essai < 3000; ++essai) {
        std::string o = bon;
        // Three kinds of damage: a cut at a length from 0 to the full size, four single-bit flips
        // at random places, or random bytes over both counts.
        switch (hasard() % 3) {
        case 0:
            o.resize(hasard() % (o.size() + 1));
            break;
        case 1:
            for (int k = 0; k < 4; ++k)
                o[hasard() % o.size()] ^= char(1 << (hasard() % 8));
            break;
        default:
            for (int k = 0; k < 8; ++k)
                o[k] = char(hasard());
            break;
        }
        Grille g;
        ocx::lireOctetsgrille(g, o);
        // The 4 is the 2 x 2 grid a new Grille starts with, which stays when both counts are
        // refused.
        ASSERT_LE(std::int64_t(g.rows()) * g.cols(), std::max<std::int64_t>(4, std::int64_t(o.size()) / 4));
    }
}
