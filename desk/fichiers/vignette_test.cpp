/*
 * Checks the thumbnail code at two levels: the size calculation alone, from a table of cases, then
 * the whole path from a saved picture to a thumbnail read back from disk. The second test gives
 * redimimage Windows-style paths and turns them back into local ones for Qt's own file calls.
 */
#include "desk/fichiers/vignette.h"

#include "platform/fs/chemins.h"
#include "tests/support/testenv.h"

#include <QFile>
#include <QImage>
#include <gtest/gtest.h>

using namespace Module1;

TEST(Vignette, FittingKeepsTheProportions)
{
    struct Cas {
        QSize image;
        int boite;
        QSize attendu;
    };
    // The tighter side sets the scale: 640x480 in a box of 200 is scaled by 200 / 640, so 480
    // becomes 150.
    const Cas cas[] = {
        {{400, 100}, 180, {180, 45}},  {{400, 100}, 200, {200, 50}}, {{100, 400}, 180, {45, 180}},
        {{640, 480}, 200, {200, 150}}, {{120, 90}, 180, {120, 90}}, // fits: kept as it is
        {{1000, 1}, 180, {180, 1}},                                 // never below one pixel
    };
    for (const Cas& c : cas)
        EXPECT_EQ(tailleajustee(c.image, c.boite, c.boite), c.attendu)
            << c.image.width() << "x" << c.image.height();
}

TEST(Vignette, ACaptureBecomesABmpThumbnail)
{
    const QString dossier = testenv::freshDir();
    QImage capture(400, 100, QImage::Format_RGB32);
    capture.fill(QColor(200, 30, 30));
    ASSERT_TRUE(capture.save(dossier + "/capture.bmp", "BMP"));
    const std::string source = chemins::versWindows(dossier + "/capture.bmp");
    for (int boite : {vignetteprogramme, vignettebureau}) {
        const std::string cible = chemins::versWindows(dossier + "/jeu" + QString::number(boite) + ".bmp");
        ASSERT_TRUE(redimimage(0, source, cible, boite, boite));
        QFile f(chemins::versLocal(cible));
        ASSERT_TRUE(f.open(QIODevice::ReadOnly));
        // "BM" is the signature that starts a BMP file, so this checks the format written and not
        // just the extension.
        EXPECT_EQ(f.read(2), "BM");
        const QImage lue(chemins::versLocal(cible));
        // The source is 4 to 1: it fills the width of the square box and takes a quarter of its
        // height.
        EXPECT_EQ(lue.size(), QSize(boite, boite / 4));
        EXPECT_EQ(lue.pixelColor(lue.width() / 2, lue.height() / 2), QColor(200, 30, 30));
    }
    // Stretched in another mode; nothing made from a missing source.
    const std::string etiree = chemins::versWindows(dossier + "/etiree.bmp");
    // Mode 1 ignores the proportions: 400x100 becomes exactly 50x60.
    ASSERT_TRUE(redimimage(1, source, etiree, 50, 60));
    EXPECT_EQ(QImage(chemins::versLocal(etiree)).size(), QSize(50, 60));
    EXPECT_FALSE(redimimage(0, source + "x", chemins::versWindows(dossier + "/rien.bmp"), 180, 180));
    EXPECT_FALSE(QFile::exists(dossier + "/rien.bmp"));
}
