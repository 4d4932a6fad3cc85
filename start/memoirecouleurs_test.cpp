/*
 * Checks the colour file by writing and reading real files, and by looking at the raw lines where
 * the layout matters. Each test makes its own Fichier, whose two paths name one file: the local
 * form for the test helpers, the Windows form for the code under test. Two tests touch state that
 * outlives them: the global dossierdonnees, which is put back, and the shared memory, which stays
 * filled.
 */
#include "start/memoirecouleurs.h"

#include "platform/fs/chemins.h"
#include "start/globales.h"
#include "tests/support/testenv.h"

#include <gtest/gtest.h>

using namespace Module1;

namespace
{

struct Fichier {
    QString local = testenv::freshDir() + "/color.dat";
    // Members are initialised in declaration order, so `local` must stay above `windows`.
    std::string windows = chemins::versWindows(local);
};

} // namespace

TEST(MemoireCouleurs, WithoutFileTheDefaultsStand)
{
    Fichier f;
    MemoireCouleurs m;
    EXPECT_FALSE(lirememoirecouleurs(m, f.windows, 16777215));
    EXPECT_EQ(m.barres[1][1], 16777215);
    EXPECT_EQ(m.valeurs[112][3], 16777215);
    EXPECT_EQ(m.couleurs[112], 16777215);
    EXPECT_EQ(m.saisies[5][2], "");

    ASSERT_TRUE(ecrirememoirecouleurs(m, f.windows));
    const QList<QByteArray> l = testenv::readFile(f.local).split('\n');
    // Every line ends in a line feed, so splitting 1120 lines gives 1121 pieces, the last one
    // empty.
    ASSERT_EQ(l.size(), nblignesmemoire + 1);
    EXPECT_EQ(l[0], "16777215\r");
    EXPECT_EQ(l[1], "16777215\r");
    // The third line is the entry text of slot 1: empty, so only the carriage return is left.
    EXPECT_EQ(l[2], "\r");
}

TEST(MemoireCouleurs, WriteThenReadGivesTheSameTables)
{
    Fichier f;
    MemoireCouleurs m;
    lirememoirecouleurs(m, f.windows, 0);
    m.barres[7][2] = 128; // green of swatch 5
    m.valeurs[7][2] = 128;
    m.saisies[7][2] = "128";
    m.couleurs[1] = 0x123456;
    m.couleurs[2] = -5;
    ASSERT_TRUE(ecrirememoirecouleurs(m, f.windows));

    const QList<QByteArray> l = testenv::readFile(f.local).split('\n');
    ASSERT_EQ(l.size(), nblignesmemoire + 1);
    for (int i = 0; i < nblignesmemoire; ++i)
        ASSERT_TRUE(l[i].endsWith('\r')) << "line " << i + 1;
    EXPECT_TRUE(l.back().isEmpty());
    // Component 2 starts at index 112 x 3 = 336; slot 7 adds 6 x 3 = 18, and the bar comes first
    // of its three lines: 354.
    EXPECT_EQ(l[354], "128\r");                              // line 355
    EXPECT_EQ(l[1008], QByteArray::number(0x123456) + "\r"); // line 1009: the last exported colour
    EXPECT_EQ(l[1009], "-5\r");

    MemoireCouleurs lue;
    // Read with another default than the 0 used above, so a value missing from the file would show
    // up as 16777215.
    ASSERT_TRUE(lirememoirecouleurs(lue, f.windows, 16777215));
    // Whole arrays can be compared because the slots and component 0 that are not stored are zero
    // in both objects.
    EXPECT_EQ(lue.barres, m.barres);
    EXPECT_EQ(lue.valeurs, m.valeurs);
    EXPECT_EQ(lue.saisies, m.saisies);
    EXPECT_EQ(lue.couleurs, m.couleurs);
}

TEST(MemoireCouleurs, DamagedFileReadsToDefinedValues)
{
    Fichier f;
    // Blanks, a number with decimals (halves to even), no number, and the file ends early.
    testenv::writeFile(f.local, " 12 \r\n2.5\r\n  texte  \r\nabc\n3.5\n");
    MemoireCouleurs m;
    ASSERT_TRUE(lirememoirecouleurs(m, f.windows, 0));
    EXPECT_EQ(m.barres[1][1], 12);
    EXPECT_EQ(m.valeurs[1][1], 2);
    EXPECT_EQ(m.saisies[1][1], "texte");
    EXPECT_EQ(m.barres[2][1], 0);
    // 2.5 went down to 2 and 3.5 goes up to 4, which tells halves to even from plain rounding up.
    EXPECT_EQ(m.valeurs[2][1], 4);
    // The file holds five items; from this sixth one on, the defaults stand.
    EXPECT_EQ(m.saisies[2][1], "");
    EXPECT_EQ(m.barres[3][1], 0);
    EXPECT_EQ(m.couleurs[1], 0);
}

TEST(MemoireCouleurs, PathOfTheSharedOrTheCallersFile)
{
    const std::string avant = dossierdonnees;
    dossierdonnees = "C:\\home\\anne\\.local\\share\\Tarvo\\data";
    const struct {
        const char* dossier;
        const char* chemin;
    } cas[] = {
        {"", "C:\\home\\anne\\.local\\share\\Tarvo\\data\\conf\\color.dat"},
        {"   ", "C:\\home\\anne\\.local\\share\\Tarvo\\data\\conf\\color.dat"},
        {"C:\\sites\\un", "C:\\sites\\un\\color.dat"},
        {"  C:\\sites\\deux\\ ", "C:\\sites\\deux\\color.dat"},
    };
    // EXPECT and not ASSERT: a fatal failure would leave the test before dossierdonnees is put
    // back.
    for (const auto& c : cas)
        EXPECT_EQ(cheminmemoirecouleurs(c.dossier), c.chemin) << c.dossier;
    dossierdonnees = avant;
}

TEST(MemoireCouleurs, EntryTextsCannotShiftTheItemsThatFollow)
{
    Fichier f;
    MemoireCouleurs m;
    lirememoirecouleurs(m, f.windows, 0);
    m.saisies[1][1] = " 1,2 ";
    m.saisies[1][2] = "\"3";
    // The last item of the file: one extra item anywhere before it would put another value here.
    m.couleurs[112] = 42;
    ASSERT_TRUE(ecrirememoirecouleurs(m, f.windows));
    MemoireCouleurs lue;
    ASSERT_TRUE(lirememoirecouleurs(lue, f.windows, 16777215));
    EXPECT_EQ(lue.saisies[1][1], "12");
    EXPECT_EQ(lue.saisies[1][2], "3");
    EXPECT_EQ(lue.couleurs[112], 42);
}

// The shared memory, made at its first use, is one table for every use: the
// start reads the file into it, the chooser's writes stay there, and what it
// writes back is what was read and set.
TEST(MemoireCouleurs, TheSharedMemoryIsOneTableForEveryUse)
{
    Fichier f;
    MemoireCouleurs fichier;
    lirememoirecouleurs(fichier, f.windows, 0);
    fichier.barres[9][1] = 200;
    fichier.saisies[9][1] = "C8";
    fichier.couleurs[9] = 0x00C8;
    ASSERT_TRUE(ecrirememoirecouleurs(fichier, f.windows));

    ASSERT_TRUE(lirememoirecouleurs(memoirecouleurs(), f.windows, 16777215));
    memoirecouleurs().valeurs[9][1] = 200;
    const MemoireCouleurs& partagee = memoirecouleurs();
    EXPECT_EQ(&partagee, &memoirecouleurs());
    EXPECT_EQ(partagee.barres[9][1], 200);
    EXPECT_EQ(partagee.valeurs[9][1], 200);
    EXPECT_EQ(partagee.saisies[9][1], "C8");
    EXPECT_EQ(partagee.couleurs[9], 0x00C8);

    Fichier copie;
    ASSERT_TRUE(ecrirememoirecouleurs(memoirecouleurs(), copie.windows));
    MemoireCouleurs relue;
    ASSERT_TRUE(lirememoirecouleurs(relue, copie.windows, 0));
    // Repeats in the expected table the change made to the shared memory after the file was read.
    fichier.valeurs[9][1] = 200;
    EXPECT_EQ(relue.barres, fichier.barres);
    EXPECT_EQ(relue.valeurs, fichier.valeurs);
    EXPECT_EQ(relue.saisies, fichier.saisies);
    EXPECT_EQ(relue.couleurs, fichier.couleurs);
}
