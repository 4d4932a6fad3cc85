#include "desk/fichiers/palette.h"

#include "platform/fs/chemins.h"
#include "platform/fs/fichiers.h"
#include "tests/support/testenv.h"

#include <QFile>
#include <gtest/gtest.h>

using namespace Module1;

namespace
{

std::vector<std::string> lignes(const std::string& chemin)
{
    std::vector<std::string> v;
    fichiers::lireLignes(chemin, v);
    return v;
}

} // namespace

// Neither the file nor the shipped default: a new file of 430 lines from
// the initial values.
TEST(Palette, NoFileAndNoDefaultWritesTheInitialValues)
{
    const std::string donnees = chemins::versWindows(testenv::freshDir());
    fichiers::creerChemin(donnees + "\\tarvo");
    const Palette p = chargerpalette(donnees, donnees + "\\absent.dat");
    EXPECT_EQ(p.couleurs[2], 0xFFFFFF);
    const std::vector<std::string> l = lignes(cheminpalette(donnees));
    ASSERT_EQ(l.size(), 430u);
    for (int s = 0; s < 129; ++s) {
        EXPECT_EQ(l[std::size_t(3 * s)], "16777215");
        EXPECT_EQ(l[std::size_t(3 * s + 1)], "16777215");
        EXPECT_EQ(l[std::size_t(3 * s + 2)], "");
    }
    for (std::size_t i = 387; i < 430; ++i)
        EXPECT_EQ(l[i], "16777215");
    std::string octets;
    ASSERT_TRUE(fichiers::lire(cheminpalette(donnees), octets));
    EXPECT_EQ(octets.substr(0, 10), "16777215\r\n");
}

// The default is copied in place; a short file leaves the slots past its
// end at their initial values; a comma in a line takes its first value
// and shifts nothing.
TEST(Palette, DefaultCopiedAndShortFileKeepsTheRest)
{
    const std::string donnees = chemins::versWindows(testenv::freshDir());
    fichiers::creerChemin(donnees + "\\tarvo");
    Palette ecrite = paletteinitiale();
    for (int s = 1; s < nbcasespalette; ++s) {
        ecrite.couleurs[std::size_t(s)] = s * 1000;
        for (int c = 1; c <= 3; ++c) {
            ecrite.barres[std::size_t(s)][std::size_t(c)] = s + c;
            ecrite.etiquettes[std::size_t(s)][std::size_t(c)] = s * c;
            ecrite.saisies[std::size_t(s)][std::size_t(c)] = std::to_string(s) + "," + std::to_string(c);
        }
    }
    const std::string defaut = donnees + "\\listcolor.dat";
    ASSERT_TRUE(ecrirepalette(defaut, ecrite));
    const Palette copiee = chargerpalette(donnees, defaut);
    EXPECT_EQ(copiee.couleurs, ecrite.couleurs);
    EXPECT_EQ(copiee.barres, ecrite.barres);
    EXPECT_EQ(copiee.saisies[5][2], "5"); // the first value of "5,2"
    EXPECT_EQ(lignes(cheminpalette(donnees)), lignes(defaut));

    std::vector<std::string> l = lignes(defaut);
    l.resize(300);
    const std::string court = donnees + "\\court.dat";
    ASSERT_TRUE(fichiers::ecrireLignes(court, l));
    Palette p = paletteinitiale();
    ASSERT_TRUE(lirepalette(court, p));
    // Line 300 is the entry text of slot 14, component 3 (129 * 2 + 3 * 13 + 3).
    EXPECT_EQ(p.barres[14][3], 17);
    EXPECT_EQ(p.saisies[14][3], "14");
    EXPECT_EQ(p.barres[15][3], 0xFFFFFF);
    EXPECT_EQ(p.etiquettes[43][3], 0xFFFFFF);
    EXPECT_EQ(p.couleurs[1], 0xFFFFFF);
    EXPECT_EQ(p.barres[43][2], 45);
}
