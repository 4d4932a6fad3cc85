#include "desk/fichiers/fichemodule.h"

#include <gtest/gtest.h>

using namespace Module1;

namespace
{

std::string lignes(const std::vector<std::string>& utilisees)
{
    std::string r;
    for (std::size_t k = 0; k < 16; ++k)
        r += k < utilisees.size() ? utilisees[k] : std::string("N|||0|");
    return r;
}

} // namespace

TEST(FicheModule, SixteenRowsAndTheHelp)
{
    const auto f =
        lirefichemodule("  LABEL(A, !num!, !texte!)\r\n####" +
                        lignes({"N|Num\xE9ro|num|1|", "T|Texte|texte|0|", "C|Fond|fond|1|"}) + "Une aide|");
    ASSERT_TRUE(f);
    EXPECT_EQ(f->code, "LABEL(A, !num!, !texte!)");
    EXPECT_EQ(f->lignes[0].libelle, "Num\xE9ro");
    EXPECT_TRUE(f->lignes[0].utilisee);
    EXPECT_FALSE(f->lignes[1].utilisee);
    EXPECT_EQ(f->lignes[2].sorte, "C");
    EXPECT_EQ(f->lignes[2].nom, "fond");
    EXPECT_EQ(f->aide, "Une aide");
    // Written back, read again alike.
    const auto g = lirefichemodule(ecrirefichemodule(*f));
    ASSERT_TRUE(g);
    EXPECT_EQ(ecrirefichemodule(*g), ecrirefichemodule(*f));
}

TEST(FicheModule, MarkerMissingOrFirst)
{
    EXPECT_FALSE(lirefichemodule("LABEL(A)"));
    EXPECT_FALSE(lirefichemodule("####N|a|b|1|"));
    // A short file: the missing fields read empty.
    const auto f = lirefichemodule("x=1\r\n####N|a|b|1|");
    ASSERT_TRUE(f);
    EXPECT_TRUE(f->lignes[0].utilisee);
    EXPECT_FALSE(f->lignes[15].utilisee);
    EXPECT_EQ(f->aide, "");
}

TEST(FicheModule, LabelsThatWouldShiftTheFields)
{
    EXPECT_EQ(libelleinterdit("Largeur"), "");
    EXPECT_NE(libelleinterdit("a|b"), "");
    EXPECT_NE(libelleinterdit("x####"), "");
}
