#include "dialogs/signets.h"
#include "platform/fs/chemins.h"
#include "platform/fs/fichiers.h"
#include "start/globales.h"
#include "start/textes.h"
#include "tests/support/testenv.h"

#include <gtest/gtest.h>

using namespace Module1;

namespace
{

class Signets : public ::testing::Test
{
protected:
    std::string fichier;
    void SetUp() override
    {
        tabtextes = textesfrancais();
        const QString base = testenv::freshDir();
        dossierdonnees = chemins::versWindows(base + "/data");
        dossierracine = chemins::versWindows(base + "/Root");
        fichier = fichiersignetsfichiers();
        fichiers::creerChemin(dossierdonnees + "\\conf");
    }
    std::string contenu(const std::string& f)
    {
        std::string c;
        fichiers::lire(f, c);
        return c;
    }
    static std::vector<std::string> noms(const std::vector<Signet>& signets)
    {
        std::vector<std::string> v;
        for (const Signet& s : signets)
            v.push_back(s.nom + "=" + s.dossier);
        return v;
    }
};

using Liste = std::vector<std::string>;

TEST_F(Signets, AddedPairsRoundTripThroughTheWorkFile)
{
    EXPECT_TRUE(liresignets(fichier).empty()); // no file, no bookmark
    EXPECT_EQ(ajoutersignet(fichier, " Photos ", " C:\\home\\photos "), ResultatSignet::fait);
    EXPECT_EQ(ajoutersignet(fichier, "Textes", "D:\\"), ResultatSignet::fait);
    EXPECT_EQ(contenu(fichier), "Photos\r\nC:\\home\\photos\r\nTextes\r\nD:\\\r\n");
    EXPECT_FALSE(fichiers::existe(fichiertravailsignets())); // renamed into place
    EXPECT_EQ(noms(liresignets(fichier)), (Liste{"Photos=C:\\home\\photos", "Textes=D:\\"}));
    EXPECT_EQ(cherchersignet(fichier, "Textes"), "D:\\");

    EXPECT_EQ(retirersignet(fichier, "Photos"), ResultatSignet::fait);
    EXPECT_EQ(contenu(fichier), "Textes\r\nD:\\\r\n");
    EXPECT_FALSE(fichiers::existe(fichiertravailsignets()));
    // Removing the last pair leaves an empty file.
    EXPECT_EQ(retirersignet(fichier, "Textes"), ResultatSignet::fait);
    EXPECT_TRUE(fichiers::estFichier(fichier));
    EXPECT_EQ(contenu(fichier), "");
}

TEST_F(Signets, AFailedRewriteLeavesTheOldFile)
{
    ASSERT_EQ(ajoutersignet(fichier, "Photos", "C:\\photos"), ResultatSignet::fait);
    const std::string avant = contenu(fichier);
    // The work file cannot be written: a folder stands in its place.
    ASSERT_TRUE(fichiers::creerChemin(fichiertravailsignets() + "\\bloque"));
    EXPECT_EQ(ajoutersignet(fichier, "Autre", "C:\\autre"), ResultatSignet::echececriture);
    EXPECT_EQ(retirersignet(fichier, "Photos"), ResultatSignet::echececriture);
    EXPECT_EQ(contenu(fichier), avant);
    EXPECT_EQ(noms(liresignets(fichier)), (Liste{"Photos=C:\\photos"}));
}

TEST_F(Signets, PairsAreReadAsTheFileHoldsThem)
{
    struct Cas {
        const char* texte;
        Liste attendu;
    } cas[] = {
        {"\r\nA\r\nC:\\a\r\n\r\n\r\nB\r\nC:\\b\r\n", {"A=C:\\a", "B=C:\\b"}}, // blank lines between pairs
        {"A\nC:\\a\nB\nC:\\b", {"A=C:\\a", "B=C:\\b"}},                       // LF, no last line end
        {"A\r\nC:\\a\r\nSeul\r\n", {"A=C:\\a", "Seul="}},                     // a label without its folder
        {"\"Un, deux\"\r\n\"C:\\x, y\"\r\n", {"Un, deux=C:\\x, y"}},          // quoted values read whole
        {"  A  \r\n  C:\\a  \r\n", {"A=C:\\a"}},                              // blanks dropped
    };
    for (const Cas& c : cas) {
        ASSERT_TRUE(fichiers::ecrire(fichier, c.texte));
        EXPECT_EQ(noms(liresignets(fichier)), c.attendu) << c.texte;
    }
}

TEST_F(Signets, LabelsMatchExactlyAndRepeatsGoTogether)
{
    ASSERT_TRUE(fichiers::ecrire(fichier, "Vue\r\nC:\\un\r\n\r\nAutre\r\nC:\\autre\r\nVue\r\nC:\\deux\r\n"));
    EXPECT_EQ(cherchersignet(fichier, "Vue"), "C:\\un"); // the first pair of the file
    EXPECT_EQ(cherchersignet(fichier, "vue"), std::nullopt);
    // Another case is another label: nothing goes, the pairs are written
    // back (blank lines dropped).
    EXPECT_EQ(retirersignet(fichier, "VUE"), ResultatSignet::fait);
    EXPECT_EQ(contenu(fichier), "Vue\r\nC:\\un\r\nAutre\r\nC:\\autre\r\nVue\r\nC:\\deux\r\n");
    EXPECT_EQ(retirersignet(fichier, "Vue"), ResultatSignet::fait);
    EXPECT_EQ(contenu(fichier), "Autre\r\nC:\\autre\r\n");
    // Removal from a missing file does nothing.
    EXPECT_EQ(retirersignet(fichiersignetsimages(), "Autre"), ResultatSignet::absent);
    EXPECT_FALSE(fichiers::existe(fichiersignetsimages()));
}

TEST_F(Signets, ValuesThatWouldNotReadBackWhole)
{
    // A comma is kept by quoting the value; a double quote cannot be stored.
    EXPECT_EQ(ajoutersignet(fichier, "Un, deux", "C:\\a,b"), ResultatSignet::fait);
    EXPECT_EQ(contenu(fichier), "\"Un, deux\"\r\n\"C:\\a,b\"\r\n");
    EXPECT_EQ(noms(liresignets(fichier)), (Liste{"Un, deux=C:\\a,b"}));
    EXPECT_EQ(ajoutersignet(fichier, "Dit \"x\"", "C:\\a"), ResultatSignet::nomrefuse);
    EXPECT_EQ(ajoutersignet(fichier, "   ", "C:\\a"), ResultatSignet::nomrefuse);
    // A removal writes the comma pair back whole.
    EXPECT_EQ(retirersignet(fichier, "Rien"), ResultatSignet::fait);
    EXPECT_EQ(noms(liresignets(fichier)), (Liste{"Un, deux=C:\\a,b"}));
    // A file whose last line has no line end: the new label takes a line of its own.
    ASSERT_TRUE(fichiers::ecrire(fichier, "A\r\nC:\\a"));
    EXPECT_EQ(ajoutersignet(fichier, "B", "C:\\b"), ResultatSignet::fait);
    EXPECT_EQ(noms(liresignets(fichier)), (Liste{"A=C:\\a", "B=C:\\b"}));
}

TEST_F(Signets, APictureFileStartsWithTheSharedPicturesFolder)
{
    const Signet premier{texte(180), dossierimagescommun()};
    const std::string images = fichiersignetsimages();
    EXPECT_EQ(ajoutersignet(images, "Vacances", "C:\\vacances", &premier), ResultatSignet::fait);
    EXPECT_EQ(ajoutersignet(images, "Fleurs", "C:\\fleurs", &premier), ResultatSignet::fait);
    EXPECT_EQ(noms(liresignets(images)), (Liste{"Mes Documents=" + dossierracine + "\\COMMON\\Data\\Pictures",
                                                "Vacances=C:\\vacances", "Fleurs=C:\\fleurs"}));
}

} // namespace
