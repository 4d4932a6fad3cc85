/*
 * Checks the folder list against real files, from both sides: raw bytes are written and read back
 * through lireadrimage, and lists saved by ecrireadrimage are compared with the bytes on disk. The
 * fixture reaches the same file in two ways, by its Windows-style path for the code under test and
 * by a path under base for the raw bytes.
 */
#include "tools/imageeditor/adrimage.h"

#include "platform/fs/chemins.h"
#include "platform/fs/fichiers.h"
#include "start/globales.h"
#include "start/textes.h"
#include "tests/support/lectureseule.h"
#include "tests/support/testenv.h"
#include "tools/outils_test.h"

#include <QDir>
#include <gtest/gtest.h>

using namespace Module1;

namespace
{

class ListeDossiers : public outilstest::EssaiDossiers
{
protected:
    std::string fichier;
    void SetUp() override
    {
        // The parent's set-up goes first because the paths below are built from base and
        // dossierdonnees.
        EssaiDossiers::SetUp();
        // The default pictures folder is expected below this root.
        dossierracine = chemins::versWindows(base + "/racine");
        fichiers::creerChemin(dossierdonnees + "\\conf");
        fichier = fichieradrimage();
    }
    QByteArray contenu() const { return testenv::readFile(base + "/data/conf/adrimage.dat"); }
    void ecrire(const QByteArray& octets) const
    {
        testenv::writeFile(base + "/data/conf/adrimage.dat", octets);
    }
};

// DossierBibli has no comparison of its own; pairs of strings can be compared directly.
std::vector<std::pair<std::string, std::string>> paires(const std::vector<DossierBibli>& d)
{
    std::vector<std::pair<std::string, std::string>> p;
    for (const DossierBibli& x : d)
        p.emplace_back(x.chemin, x.libelle);
    return p;
}

using Paires = std::vector<std::pair<std::string, std::string>>;

TEST_F(ListeDossiers, PairsAreReadAsTheFileHoldsThem)
{
    // In the first case the blank line falls where a path is expected and is passed over. C:\seul
    // ends the file without a label and serves as its own. A file of blank lines gives an empty
    // list, as the default entry is for a missing file only.
    const struct {
        const char* fichier;
        Paires attendu;
    } cas[] = {
        {"A\r\nB\r\n\r\nC\r\nD\r\n", {{"A", "B"}, {"C", "D"}}},
        {"c:\\photos\r\nvacances d'\xE9t\xE9\r\n", {{"c:\\photos", "Vacances d'\xE9t\xE9"}}},
        {"  C:\\x  \r\n  mes x \r\nC:\\seul\r\n", {{"C:\\x", "Mes x"}, {"C:\\seul", "C:\\seul"}}},
        {"\"C:\\a,b\"\r\n\"Vacances, 2024\"\r\nE\r\nF\r\n", {{"C:\\a,b", "Vacances, 2024"}, {"E", "F"}}},
        {"\r\n\r\n", {}},
    };
    for (const auto& c : cas) {
        ecrire(c.fichier);
        EXPECT_EQ(paires(lireadrimage(fichier)), c.attendu) << c.fichier;
    }
}

TEST_F(ListeDossiers, NoFileGivesTheDefaultFolder)
{
    const std::vector<DossierBibli> d = lireadrimage(fichier);
    ASSERT_EQ(d.size(), 1u);
    EXPECT_EQ(d[0].libelle, "Mes Documents");
    EXPECT_EQ(d[0].chemin, dossierracine + "\\COMMON\\Data\\Pictures");
}

TEST_F(ListeDossiers, RewritesKeepEveryPairWithItsOwnPath)
{
    std::vector<DossierBibli> d;
    // The labels already start with a capital, so reading them back changes nothing and the lists
    // can be compared as they are.
    for (int i = 0; i < 70; ++i)
        d.push_back({"C:\\images\\" + std::to_string(i), "Dossier " + std::to_string(i)});
    d.push_back({"C:\\a,b", "Vacances, 2024"});
    ASSERT_TRUE(ecrireadrimage(fichier, d));
    EXPECT_EQ(paires(lireadrimage(fichier)), paires(d));
    EXPECT_TRUE(contenu().endsWith("\"C:\\a,b\"\r\n\"Vacances, 2024\"\r\n")) << contenu().toStdString();
}

TEST_F(ListeDossiers, RemovedEntriesAreLeftOutAndTheLastTakesTheFile)
{
    std::vector<DossierBibli> d = {{"C:\\un", "Un"}, {"C:\\deux", "Deux"}, {"C:\\trois", "Trois"}};
    ASSERT_TRUE(ecrireadrimage(fichier, d));
    // The entry stays in the vector, so the indexes of the others hold; only the written file
    // loses it.
    d[1].chemin = "--";
    ASSERT_TRUE(ecrireadrimage(fichier, d));
    EXPECT_EQ(contenu(), "C:\\un\r\nUn\r\nC:\\trois\r\nTrois\r\n");
    // d[1] is still marked from before, so no entry is left to write and the file is deleted.
    d[0].chemin = d[2].chemin = "--";
    ASSERT_TRUE(ecrireadrimage(fichier, d));
    EXPECT_FALSE(fichiers::existe(fichier));
}

TEST_F(ListeDossiers, ALowerCaseLabelComesBackCapitalised)
{
    // The label is stored as given; the capital comes from reading, and reaches the file with the
    // second write.
    ASSERT_TRUE(ecrireadrimage(fichier, {{"C:\\v", "vacances 2024"}}));
    std::vector<DossierBibli> d = lireadrimage(fichier);
    ASSERT_EQ(d.size(), 1u);
    EXPECT_EQ(d[0].libelle, "Vacances 2024");
    ASSERT_TRUE(ecrireadrimage(fichier, d));
    EXPECT_EQ(contenu(), "C:\\v\r\nVacances 2024\r\n");
}

TEST_F(ListeDossiers, AValueThatCannotReadBackIsRefusedAndTheFileStays)
{
    ecrire("C:\\a\r\nA\r\n");
    EXPECT_FALSE(ecrireadrimage(fichier, {{"C:\\b", "dit \"b\""}}));
    EXPECT_EQ(contenu(), "C:\\a\r\nA\r\n");
}

TEST_F(ListeDossiers, AFailedRewriteLeavesTheOldFile)
{
    ecrire("C:\\a\r\nA\r\n");
    // The old file has to be written before this, as the folder stays read-only while verrou
    // lives.
    testenv::LectureSeule verrou(base + "/data/conf");
    if (!verrou.pret())
        GTEST_SKIP() << "no read-only folder here";
    EXPECT_FALSE(ecrireadrimage(fichier, {{"C:\\b", "B"}}));
    // With its single entry left out, the list is empty, so this tries the deletion where the call
    // before tried the rewrite.
    EXPECT_FALSE(ecrireadrimage(fichier, {{"--", "A"}}));
    EXPECT_EQ(contenu(), "C:\\a\r\nA\r\n");
}

} // namespace
