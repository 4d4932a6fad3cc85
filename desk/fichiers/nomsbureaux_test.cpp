#include "desk/fichiers/nomsbureaux.h"

#include "platform/fs/chemins.h"
#include "start/textes.h"
#include "tests/support/testenv.h"

#include <QDir>
#include <gtest/gtest.h>

using namespace Module1;

namespace
{
struct Donnees {
    Donnees()
    {
        tabtextes = textesfrancais();
        QDir().mkpath(local + "/tarvo");
    }
    QString local = testenv::freshDir();
    std::string windows = chemins::versWindows(local);
};
} // namespace

TEST(NomsBureaux, MissingFileWrittenWithTheDefaults)
{
    Donnees d;
    const NomsBureaux noms = lirenomsbureaux(d.windows);
    EXPECT_EQ(noms[0], "Bureau 1");
    EXPECT_EQ(noms[11], "Bureau 12");
    const QByteArray ecrit = testenv::readFile(d.local + "/tarvo/data.txt");
    EXPECT_TRUE(ecrit.startsWith("Bureau 1\r\nBureau 2\r\n"));
    EXPECT_EQ(ecrit.count("\r\n"), 12);
}

TEST(NomsBureaux, ReadBackAndShortFileRepeatsTheLastName)
{
    Donnees d;
    testenv::writeFile(d.local + "/tarvo/data.txt", "Travail\r\n  Jeux  \r\n");
    const NomsBureaux noms = lirenomsbureaux(d.windows);
    EXPECT_EQ(noms[0], "Travail");
    EXPECT_EQ(noms[1], "Jeux");
    EXPECT_EQ(noms[2], "Jeux");
    EXPECT_EQ(noms[11], "Jeux");
    EXPECT_EQ(testenv::readFile(d.local + "/tarvo/data.txt"), QByteArray("Travail\r\n  Jeux  \r\n"));
}
