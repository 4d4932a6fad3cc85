/*
 * Checks size rounding, the theme and program listings, the name check and the delete check
 * against real folders. The fixture prepares a data folder before each of its tests, with only the
 * root desk and desk 1 in it. Tests add entries through base, in Qt's form, and call the code with
 * donnees, the same data folder in Windows form.
 */
#include "settings/gestionbureaux.h"

#include "platform/fs/chemins.h"
#include "platform/fs/fichiers.h"
#include "tests/support/testenv.h"

#include <QDir>
#include <QFile>
#include <gtest/gtest.h>

using namespace Module1;

namespace
{

class Bureaux : public ::testing::Test
{
protected:
    QString base;
    std::string donnees;

    void SetUp() override
    {
        base = testenv::freshDir();
        donnees = chemins::versWindows(base + "/data");
        ASSERT_TRUE(QDir().mkpath(base + "/data/projets"));
        ASSERT_TRUE(QDir().mkpath(base + "/data/vexo/vexo3/projet1"));
    }
    void fichier(const QString& relatif, qint64 octets)
    {
        ASSERT_TRUE(testenv::writeFile(base + "/data/" + relatif, QByteArray(octets, 'x')));
    }
};

TEST(TailleKo, WholeKoAtLeastOne)
{
    // 1023 / 1024 is 0 and is raised to 1; 2047 stays at 1 because the division rounds down; 35000
    // / 1024 is 34 and a fraction, shown as 34.
    const std::pair<int64_t, int64_t> cas[] = {{0, 1}, {1023, 1}, {2047, 1}, {2048, 2}, {35000, 34}};
    for (auto [octets, ko] : cas)
        EXPECT_EQ(tailleko(octets), ko) << octets;
}

TEST_F(Bureaux, ThemesLeaveOutDataFoldersHiddenAndReadOnly)
{
    // Jeux is the plain case, abc-ddn a data folder, Vieux-DDN a theme because its capitals do not
    // match, .cache is hidden and verrou becomes read-only below.
    for (const char* nom : {"Jeux", "abc-ddn", "Vieux-DDN", ".cache", "verrou"})
        ASSERT_TRUE(QDir().mkpath(base + "/data/projets/" + nom));
    fichier("projets/note.bin", 10);
    QFile::setPermissions(base + "/data/projets/verrou", QFile::ReadOwner | QFile::ExeOwner);
    std::vector<std::string> cles, legendes;
    for (const Theme& t : themesbureau(dossierbureau(donnees, clebureauracine))) {
        cles.push_back(t.cle);
        legendes.push_back(t.legende);
    }
    // The write right is given back before the checks, so the folder does not stay read-only when
    // one of them fails.
    QFile::setPermissions(base + "/data/projets/verrou",
                          QFile::ReadOwner | QFile::WriteOwner | QFile::ExeOwner);
    EXPECT_EQ(cles, (std::vector<std::string>{"jeux", "vieux-ddn"}));
    EXPECT_EQ(legendes, (std::vector<std::string>{"Jeux", "Vieux-DDN"}));
    // Desk 7 has no folder here, and an absent folder must give an empty list.
    EXPECT_TRUE(themesbureau(dossierbureau(donnees, clebureau(7))).empty());
}

// Sizes add the companion file and the data folder at any depth; a
// companion alone is no program.
TEST_F(Bureaux, ProgramsWithTheirSizes)
{
    fichier("projets/jeux/vide.bin", 0);
    fichier("projets/jeux/b1023.bin", 1023);
    fichier("projets/jeux/b2047.bin", 2047);
    fichier("projets/jeux/b2048.bin", 2048);
    // gros adds up to 10000 + 5000 + 15000 + 5000 = 35000 bytes, hence 34; without b.dat in the
    // sub-folder it would be 30000 bytes, hence 29.
    fichier("projets/jeux/gros.bin", 10000);
    fichier("projets/jeux/gros-ddn.bin", 5000);
    fichier("projets/jeux/gros-ddn/a.dat", 15000);
    fichier("projets/jeux/gros-ddn/sous/b.dat", 5000);
    fichier("projets/jeux/seul-DDN.bin", 4000);
    std::vector<std::pair<std::string, int64_t>> vus;
    for (const Logiciel& l : logicielstheme(dossiertheme(donnees, clebureauracine, "jeux")))
        vus.emplace_back(l.nom, l.ko);
    EXPECT_EQ(vus, (std::vector<std::pair<std::string, int64_t>>{
                       {"B1023", 1}, {"B2047", 1}, {"B2048", 2}, {"Gros", 34}, {"Vide", 1}}));
}

TEST_F(Bureaux, ProgramNameTakenByAnyOfItsThreeEntries)
{
    const std::string theme = dossiertheme(donnees, clebureauracine, "");
    EXPECT_FALSE(programmeoccupe(theme, "Abc"));
    for (const char* entree : {"abc.bin", "abc-ddn.bin"}) {
        fichier(QString("projets/") + entree, 1);
        EXPECT_TRUE(programmeoccupe(theme, "Abc")) << entree;
        // Each file is removed before the next one is made, so each entry is shown to be enough by
        // itself.
        QFile::remove(base + "/data/projets/" + entree);
    }
    ASSERT_TRUE(QDir().mkpath(base + "/data/projets/abc-ddn"));
    EXPECT_TRUE(programmeoccupe(theme, "Abc"));
}

// Only what lies inside a desk folder may go; a desk to empty must be one
// of the desk folders itself. Links are followed before the check.
TEST_F(Bureaux, DeletesStayInsideTheDeskFolders)
{
    ASSERT_TRUE(QDir().mkpath(base + "/data/projets/jeux"));
    // This folder must exist: an absent one would be refused for that reason alone, and the cases
    // that lead outside the desks would prove nothing.
    ASSERT_TRUE(QDir().mkpath(base + "/dehors/important"));
    ASSERT_TRUE(QFile::link(base + "/dehors", base + "/data/projets/lien"));
    const std::string d = donnees;
    // The path of lien lies inside projets but resolves to dehors, so it is refused; the vexo
    // folder exists and holds desks but is not one.
    const struct {
        std::string chemin;
        bool entier, permis;
    } cas[] = {
        {d + "\\projets\\jeux", false, true},
        {d + "\\vexo\\vexo3\\projet1", true, true},
        {d + "\\projets", true, true},
        {d + "\\projets", false, false},
        {d + "\\projets\\jeux", true, false},
        {d + "\\projets\\lien", false, false},
        {d + "\\projets\\lien\\important", false, false},
        {d + "\\projets\\..\\..\\dehors", false, false},
        {d + "\\projets\\..\\..\\dehors", true, false},
        {d + "\\vexo", true, false},
        {d + "\\projets\\absent", false, false},
    };
    for (const auto& c : cas)
        EXPECT_EQ(suppressionpermise(d, c.chemin, c.entier), c.permis) << c.chemin << " " << c.entier;
}

} // namespace
