#include "desk/fichiers/fichemodule.h"

#include <gtest/gtest.h>

#include <algorithm>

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

TEST(FicheModule, TheDeclarationCheck)
{
    struct Cas {
        std::vector<std::pair<std::string, std::string>> lignes; // kind, name of used rows
        bool valide;
    };
    const std::string script = "X(!a!, !b!, !c!, !d!, !e!, !f!, !g!, !h!, !i!)";
    auto rangs = [](std::initializer_list<const char*> noms, const char* sorte) {
        std::vector<std::pair<std::string, std::string>> r;
        for (const char* n : noms)
            r.push_back({sorte, n});
        return r;
    };
    const Cas cas[] = {
        {{}, true},
        {{{"N", "  "}}, false},
        {{{"N", "a "}}, true},
        {{{"N", "A"}}, false},
        {rangs({"a", "b", "c", "d", "e", "f"}, "C"), true},
        {rangs({"a", "b", "c", "d", "e", "f", "g"}, "C"), false},
        {rangs({"a", "b"}, "F"), false},
        {rangs({"a", "b"}, "H"), false},
        {{{"F", "a"}, {"H", "b"}, {"T", "c"}}, true},
    };
    for (const Cas& c : cas) {
        std::array<LigneModule, 16> lignes;
        for (std::size_t i = 0; i < c.lignes.size(); ++i)
            lignes[i] = {c.lignes[i].first, "Label", c.lignes[i].second, true};
        // Rows not in use are not counted, whatever they hold.
        lignes[15] = {"F", "", "", false};
        lignes[14] = {"F", "", "", false};
        EXPECT_EQ(declarationvalide(lignes, script), c.valide) << c.lignes.size();
    }
}

TEST(FicheModule, ARecordHoldsSixteenRowsAndReadsBack)
{
    FicheModule f;
    f.code = "LABEL(!t!)";
    for (LigneModule& l : f.lignes)
        l = {"N", "Label", "", false};
    f.lignes[3] = {"C", "Fond", "t  ", true};
    f.aide = "Aide";
    const std::string texte = ecrirefichemodule(f);
    const std::string champs = texte.substr(texte.find("####") + 4);
    EXPECT_EQ(std::count(champs.begin(), champs.end(), '|'), 65);
    const auto g = lirefichemodule(texte);
    ASSERT_TRUE(g);
    EXPECT_EQ(g->lignes[3].nom, "t  ");
    EXPECT_TRUE(g->lignes[3].utilisee);
    EXPECT_EQ(ficheinterdite(f), "");
    f.lignes[7].nom = "x|y";
    EXPECT_EQ(ficheinterdite(f), libelleinterdit("|"));
    f.lignes[7].nom.clear();
    f.aide = "a|b";
    EXPECT_NE(ficheinterdite(f), "");
}
