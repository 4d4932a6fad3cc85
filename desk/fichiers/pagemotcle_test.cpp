#include "desk/fichiers/pagemotcle.h"

#include <gtest/gtest.h>

using namespace Module1;

namespace
{

// A page: its index lines, then the sections given.
std::string page(const std::string& sections)
{
    return "LABEL\tC Une \xE9tiquette de texte\r\n"
           "LABEL\t\tA Cr\xE9"
           "e une \xE9tiquette\r\n"
           "LABEL\tB Change son texte\r\n\r\n" +
           sections;
}

std::vector<std::string> noms(const SousCommande& s)
{
    std::vector<std::string> r;
    for (const ParametrePage& p : s.parametres)
        r.push_back(std::string(1, p.sorte) + ":" + p.nom);
    return r;
}

} // namespace

TEST(PageMotCle, LettersInOrderWhateverTheLinesOrder)
{
    EXPECT_EQ(lettrespage(page(""), "LABEL"), (std::vector<std::string>{"A", "B", "C"}));
    EXPECT_TRUE(lettrespage(page(""), "WINDOW").empty());
}

TEST(PageMotCle, ParameterRowsUpToTheFirstGapOrSixteen)
{
    const SousCommande s = lirepage(page("LABEL : A\r\n\t1\tFen\xEAtre\t\tB\r\n\t2\t#Num\xE9ro\tA\r\n"
                                         "\t4\tGauche\tA\r\nLABEL : B\r\n\t3\tTexte\tB\r\n"),
                                    "LABEL", "A");
    ASSERT_TRUE(s.trouvee);
    EXPECT_EQ(noms(s), (std::vector<std::string>{"B:Fen\xEAtre", "A:Num\xE9ro"}));
    std::string longue = "LABEL : A\r\n";
    for (int n = 1; n <= 17; ++n)
        longue += "\t" + std::to_string(n) + "\tP" + std::to_string(n) + "\tA\r\n";
    const SousCommande s17 = lirepage(page(longue), "LABEL", "A");
    ASSERT_EQ(s17.parametres.size(), 16u);
    EXPECT_EQ(s17.parametres[11].nom, "P12"); // the TAB of a two-digit number dropped
    // A parameter only after the next header belongs to that section.
    EXPECT_TRUE(lirepage(page("LABEL : A\r\nLABEL : B\r\n\t1\tX\tA\r\n"), "LABEL", "A").parametres.empty());
    EXPECT_FALSE(lirepage(page("LABEL : A\r\n"), "LABEL", "D").trouvee);
}

TEST(PageMotCle, ChoicesNamedOrARange)
{
    struct Cas {
        const char* choix;
        std::vector<std::string> items;
        const char* tag;
    };
    const Cas cas[] = {
        {"(0) Non\r\n(1) Oui\r\n(3) Trois\r\n", {"Non", "Oui"}, "0"},
        {"(1)-(4)\r\n", {"1", "2", "3", "4"}, "1"},
        {"(3)-(1)\r\n", {}, "1"},
        {"(2)-(0)\r\n", {}, ""},
        {"(0) Non\r\n(1)-(5)\r\n", {"Non"}, "0"},
    };
    for (const Cas& c : cas) {
        const SousCommande s =
            lirepage(page(std::string("LABEL : A\r\n\t1\tStyle\tG\r\n") + c.choix), "LABEL", "A");
        ASSERT_EQ(s.parametres.size(), 1u) << c.choix;
        EXPECT_EQ(s.parametres[0].choix, c.items) << c.choix;
        EXPECT_EQ(s.parametres[0].tagchoix, c.tag) << c.choix;
    }
}

TEST(PageMotCle, SummaryFromTheDescriptionAndTheNote)
{
    EXPECT_EQ(lirepage(page("LABEL : B\r\n"), "LABEL", "B").resume, "\r\nCHANGE SON TEXTE --\r\n");
    const std::string avecnote =
        page("LABEL : A\r\nNOTE : A\tla fen\xEAtre\r\n doit exister.\r\n\r\nLABEL : B\r\n");
    EXPECT_EQ(lirepage(avecnote, "LABEL", "A").resume,
              "\r\nCR\xC9"
              "E UNE \xC9TIQUETTE --\r\n\r\nNOTE : A la fen\xEAtre\r\ndoit exister.");
    // No description line and no note: nothing.
    EXPECT_EQ(lirepage("LABEL : D\r\n", "LABEL", "D").resume, "");
}

TEST(PageMotCle, GeneralDescriptionBeforeTheFirstSection)
{
    const std::string p = "Cr\xE9"
                          "e des \xE9tiquettes.\r\nLABEL\tA\tune\r\n  suite\r\n\r\nLABEL : A\r\n";
    EXPECT_EQ(resumegeneral(p, "LABEL"), "Cr\xE9"
                                         "e des \xE9tiquettes.\r\nA  une\r\nsuite\r\n");
    EXPECT_EQ(resumegeneral(p, "WINDOW"), "");
}
