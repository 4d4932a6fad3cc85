/*
 * Checks the picture helpers, first on plain values and then on real files in a fresh folder. The
 * value tests compare against results worked out by hand, including rejected input and crossed
 * bounds. The file tests share a fixture that points the global temporary folder at its own
 * directory and puts the former one back afterwards. They follow a small PNG through the BMP work
 * file, into a packed file and back, and check what remains when the source is missing.
 */
#include "graphics/gdiplusapi.h"

#include <gtest/gtest.h>

#include <QDir>
#include <QImage>

#include "platform/fs/chemins.h"
#include "platform/fs/fichiers.h"
#include "platform/text/cp1252.h"
#include "start/globales.h"
#include "tests/support/testenv.h"

namespace
{

TEST(GraphicsGdiPlus, CouleurAvecAlpha)
{
    EXPECT_EQ(GDIPlusAPI::convertitargb(0x00FF8040, 255), 0xFF4080FFu);
    // The high byte FF of the colour must not leak into the alpha, which comes from the second
    // argument alone: 128 gives 80.
    EXPECT_EQ(GDIPlusAPI::convertitargb(int32_t(0xFF0000FFu), 128), 0x80FF0000u);
}

TEST(GraphicsGdiPlus, BornerEntier)
{
    EXPECT_EQ(GDIPlusAPI::bornerentier(5, 1, 10), 5);
    EXPECT_EQ(GDIPlusAPI::bornerentier(0, 1, 10), 1);
    EXPECT_EQ(GDIPlusAPI::bornerentier(11, 1, 10), 10);
    // Crossed bounds: 50 is below the low bound, so 100 is returned although it exceeds the high
    // one.
    EXPECT_EQ(GDIPlusAPI::bornerentier(50, 100, 99), 100);
    EXPECT_EQ(GDIPlusAPI::bornerentier(150, 100, 99), 99);
}

TEST(GraphicsGdiPlus, EncodeurParTypeMime)
{
    GDIPlusAPI::Encodeur e;
    const int32_t png = GDIPlusAPI::chercheencodeur("IMAGE/PNG", e);
    // The exact position depends on which formats the platform can write, so only its lower limit
    // is checked.
    EXPECT_GE(png, 1);
    EXPECT_EQ(e.format, "png");
    EXPECT_GE(GDIPlusAPI::chercheencodeur("image/bmp", e), 1);
    EXPECT_EQ(e.format, "bmp");
    // The failed search must leave e as the preceding bmp search filled it.
    EXPECT_EQ(GDIPlusAPI::chercheencodeur("image/x-rien", e), -1);
    EXPECT_EQ(e.format, "bmp"); // unchanged
}

TEST(GraphicsGdiPlus, LireUnGuid)
{
    const std::array<uint8_t, 16> attendu = {0xB5, 0xE4, 0x5B, 0x1D, 0x4A, 0xFA, 0x2D, 0x45,
                                             0x9C, 0xDD, 0x5D, 0xB3, 0x51, 0x05, 0xE7, 0xEB};
    EXPECT_EQ(GDIPlusAPI::lireclsid("{1D5BE4B5-FA4A-452D-9CDD-5DB35105E7EB}"), attendu);
    const std::array<uint8_t, 16> zero{};
    // Without braces the text has 36 characters and fails the length test; the next one has the
    // right shape but ends in G, which is no hexadecimal digit.
    EXPECT_EQ(GDIPlusAPI::lireclsid("1D5BE4B5-FA4A-452D-9CDD-5DB35105E7EB"), zero);
    EXPECT_EQ(GDIPlusAPI::lireclsid("{1D5BE4B5-FA4A-452D-9CDD-5DB35105E7EG}"), zero);
    EXPECT_EQ(GDIPlusAPI::lireclsid(""), zero);
}

TEST(GraphicsGdiPlus, CheminLongEnMinuscules)
{
    const QString racine = testenv::freshDir();
    ASSERT_TRUE(QDir(racine).mkpath("Dossier/Sous Dossier"));
    ASSERT_TRUE(testenv::writeFile(racine + "/Dossier/Sous Dossier/Fichier.TXT", "x"));
    const std::string base = chemins::versWindows(racine);

    // The quotes and the wrong case are both deliberate: the names must still be found on disk,
    // and the quotes must vanish from the argument.
    std::string chemin = "\"" + base + "\\DOSSIER\\sous dossier\\fichier.txt\"";
    EXPECT_EQ(GDIPlusAPI::allongechemin(chemin),
              cp1252::lower(base + "\\Dossier\\Sous Dossier\\Fichier.TXT"));
    EXPECT_EQ(chemin, base + "\\DOSSIER\\sous dossier\\fichier.txt"); // quotes gone from the variable

    std::string dossier = base + "\\dossier";
    EXPECT_EQ(GDIPlusAPI::allongechemin(dossier), cp1252::lower(base + "\\Dossier"));
    // Three ways to fail: a missing folder in the middle, a missing last component, and a file
    // used as if it were a folder.
    for (std::string absent : {base + "\\Autre\\Fichier.TXT", base + "\\Dossier\\Sous Dossier\\rien.txt",
                               base + "\\Dossier\\Sous Dossier\\Fichier.TXT\\plus"}) {
        EXPECT_EQ(GDIPlusAPI::allongechemin(absent), "") << absent;
    }
}

// Gives each test its own folder, with a Temp subfolder for the work file and a source picture
// beside it.
class GraphicsConversion : public ::testing::Test
{
protected:
    void SetUp() override
    {
        dossier = testenv::freshDir();
        // The temporary folder is a global that outlives the test, so its value is kept for
        // TearDown.
        ancienTemporaire = Module1::dossiertemporaire;
        Module1::dossiertemporaire = chemins::versWindows(dossier + "/Temp");
        QDir(dossier).mkpath("Temp");
        QImage image(5, 3, QImage::Format_RGB32);
        image.fill(qRgb(10, 20, 30));
        // One odd pixel in the bottom right corner shows up a picture that was flipped, shifted or
        // cropped.
        image.setPixel(4, 2, qRgb(200, 100, 0));
        ASSERT_TRUE(image.save(dossier + "/source.png", "PNG"));
        source = chemins::versWindows(dossier + "/source.png");
    }
    void TearDown() override { Module1::dossiertemporaire = ancienTemporaire; }

    // The Windows form of a name in the test folder, as the tested functions expect.
    std::string w(const char* nom) { return chemins::versWindows(dossier + "/" + nom); }

    QString dossier;
    std::string source, ancienTemporaire;
};

TEST_F(GraphicsConversion, VersBmp)
{
    GDIPlusAPI::sauvebmp(source, w("sortie.bmp"));
    QImage lue(dossier + "/sortie.bmp", "BMP");
    ASSERT_FALSE(lue.isNull());
    EXPECT_EQ(lue.size(), QSize(5, 3));
    // The alpha bits are forced on because qRgb returns an opaque colour, and the comparison is
    // about red, green and blue.
    EXPECT_EQ(lue.pixel(4, 2) | 0xFF000000u, qRgb(200, 100, 0));

    GDIPlusAPI::sauvebmp(w("absent.png"), w("rien.bmp"));
    EXPECT_FALSE(fichiers::existe(w("rien.bmp")));
}

TEST_F(GraphicsConversion, CbmAllerEtRetour)
{
    GDIPlusAPI::sauvecbm(source, w("image.cbm"));
    std::string paquet;
    ASSERT_TRUE(fichiers::lire(w("image.cbm"), paquet));
    ASSERT_GE(paquet.size(), 2u);
    EXPECT_EQ(uint8_t(paquet[0]), 0x78);
    EXPECT_EQ(uint8_t(paquet[1]), 0xDA);
    EXPECT_EQ(GDIPlusAPI::fichiertravail, Module1::dossiertemporaire + "\\image.bmp");
    // The work file is still there after packing; the round trip below compares against it.
    EXPECT_TRUE(fichiers::estFichier(GDIPlusAPI::fichiertravail));

    GDIPlusAPI::decompressecbm(w("image.cbm"), w("retour.bmp"));
    std::string travail, retour;
    ASSERT_TRUE(fichiers::lire(GDIPlusAPI::fichiertravail, travail));
    ASSERT_TRUE(fichiers::lire(w("retour.bmp"), retour));
    // Unpacking must give back the work file byte for byte, not just an equal picture.
    EXPECT_EQ(retour, travail);
    EXPECT_EQ(QImage(dossier + "/retour.bmp").pixel(4, 2) | 0xFF000000u, qRgb(200, 100, 0));

    // Again: the one work file is written anew.
    QImage autre(2, 2, QImage::Format_RGB32);
    autre.fill(qRgb(1, 1, 1));
    ASSERT_TRUE(autre.save(dossier + "/autre.png", "PNG"));
    GDIPlusAPI::sauvecbm(w("autre.png"), w("autre.cbm"));
    // The size 2 x 2 proves the 5 x 3 picture of the first call was replaced.
    EXPECT_EQ(QImage(dossier + "/Temp/image.bmp").size(), QSize(2, 2));
    // Only the work file belongs in Temp; the packed files go to the folder above.
    EXPECT_EQ(fichiers::lister(Module1::dossiertemporaire).size(), 1u);
}

TEST_F(GraphicsConversion, UneSourceIllisibleNeLaissePasDeFichierDeTravail)
{
    // A first successful call leaves both a work file and a packed file, so the failing call has
    // something old it could wrongly reuse.
    GDIPlusAPI::sauvecbm(source, w("image.cbm"));
    std::string avant;
    ASSERT_TRUE(fichiers::lire(w("image.cbm"), avant));
    GDIPlusAPI::sauvecbm(w("absent.png"), w("image.cbm"));
    EXPECT_FALSE(fichiers::existe(GDIPlusAPI::fichiertravail));
    std::string apres;
    ASSERT_TRUE(fichiers::lire(w("image.cbm"), apres));
    // The earlier packed file must survive unchanged when there is no new picture to pack.
    EXPECT_EQ(apres, avant);
}

} // namespace
