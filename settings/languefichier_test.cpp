#include "settings/languefichier.h"

#include "platform/fs/chemins.h"
#include "platform/fs/fichiers.h"
#include "platform/text/cp1252.h"
#include "tests/support/testenv.h"

#include <gtest/gtest.h>

using namespace Module1;

namespace
{

class FichierLangue : public ::testing::Test
{
protected:
    std::string dossier, chemin;
    TableTextes table = textesfrancais();

    void SetUp() override
    {
        dossier = chemins::versWindows(testenv::freshDir());
        fichiers::creerChemin(dossier + "\\conf");
        chemin = dossier + "\\conf\\lang.dat";
    }
};

TEST(TexteLangue, QuotesCannotBeCarriedCommasAreQuoted)
{
    const struct {
        const char* texte;
        bool admis;
        const char* ligne;
    } cas[] = {
        {"Stocker", true, "Stocker"},          {"a, b", true, "\"a, b\""}, {"Retour : ", true, "Retour : "},
        {"dit \"oui\"", false, "dit \"oui\""}, {"\"a", false, "\"a"},      {"", true, ""},
    };
    for (const auto& c : cas) {
        EXPECT_EQ(texteadmissible(c.texte), c.admis) << c.texte;
        EXPECT_EQ(lignetexte(c.texte), c.ligne) << c.texte;
    }
}

// A comma no longer shifts the later entries, for the page's reader and for
// start-up's alike; surrounding blanks are lost.
TEST_F(FichierLangue, CommaTextSurvivesSaveReloadAndStartUp)
{
    table[5] = "a, b";
    table[40] = "Garder, vite";
    table[598] = "Retour : ";
    table[700] = "";
    ASSERT_TRUE(ecrirelangue(chemin, table));

    std::vector<std::string> lignes;
    ASSERT_TRUE(fichiers::lireLignes(chemin, lignes));
    ASSERT_EQ(lignes.size(), 767u);
    EXPECT_EQ(lignes[4], "\"a, b\"");
    EXPECT_EQ(lignes[597], "Retour : ");
    EXPECT_EQ(lignes[699], "");
    std::string octets;
    ASSERT_TRUE(fichiers::lire(chemin, octets));
    EXPECT_EQ(octets.substr(octets.size() - 2), "\r\n");

    // Surrounding blanks are lost ("Retour : " and the other built-in
    // texts that end with a blank).
    TableTextes attendu = table;
    for (std::string& t : attendu)
        t = cp1252::trim(t);
    EXPECT_EQ(attendu[598], "Retour :");

    TableTextes relue{};
    ASSERT_EQ(relirelangue(chemin, relue), Relecture::Relue);
    for (int n = 1; n <= nbtextes; ++n)
        ASSERT_EQ(relue[std::size_t(n)], attendu[std::size_t(n)]) << n;

    ASSERT_EQ(chargertextes(dossier, ""), SourceTextes::Fichier);
    for (int n = 1; n <= nbtextes; ++n)
        ASSERT_EQ(tabtextes[std::size_t(n)], attendu[std::size_t(n)]) << n;
}

// A file that is missing or does not hold 767 lines reads nothing and says
// why, in French.
TEST_F(FichierLangue, IncompleteOrMissingFileLeavesTheTable)
{
    const TableTextes avant = table;
    EXPECT_EQ(relirelangue(chemin, table), Relecture::Absente);

    std::string court;
    for (int i = 0; i < 700; ++i)
        court += "x\r\n";
    ASSERT_TRUE(fichiers::ecrire(chemin, court));
    EXPECT_EQ(relirelangue(chemin, table), Relecture::Incomplete);
    EXPECT_EQ(table, avant);
    EXPECT_NE(messagerelecture(Relecture::Incomplete).find("767"), std::string::npos);
    EXPECT_FALSE(messagerelecture(Relecture::Absente).empty());
    EXPECT_TRUE(messagerelecture(Relecture::Relue).empty());
}

// A write that cannot be made is reported, not taken for done.
TEST_F(FichierLangue, FailedWriteIsReported)
{
    ASSERT_TRUE(fichiers::creerChemin(chemin));
    EXPECT_FALSE(ecrirelangue(chemin, table));
    EXPECT_TRUE(fichiers::estDossier(chemin));
}

} // namespace
