/*
 * Runs the library functions against real files in a fresh directory, and the layout figures
 * against numbers worked out by hand. The walk tests write files holding just "x", as listing goes
 * by name; the thumbnail test saves true pictures. One test takes write permission from two
 * folders and gives it back at its end.
 */
#include "tools/imageeditor/bibliotheque.h"

#include "platform/fs/chemins.h"
#include "tests/support/testenv.h"

#include <QDir>
#include <QFile>
#include <gtest/gtest.h>

using namespace Module1;

namespace
{

// Makes the files (paths relative to `base`, folders made on the way).
void fichiersde(const QString& base, const QStringList& chemins)
{
    for (const QString& c : chemins) {
        QDir().mkpath(QFileInfo(base + "/" + c).path());
        testenv::writeFile(base + "/" + c, "x");
    }
}

TEST(Bibliotheque, ACategoryGivesABarPerPictureFolder)
{
    // fleurs holds only a text file and vue.bmp lies directly in the category, so neither gives a
    // bar. chat comes before rex because a folder's own files precede its sub-folders.
    const QString base = testenv::freshDir();
    fichiersde(base, {"lib/nature/animaux/chat.JPG", "lib/nature/animaux/chiens/rex.png",
                      "lib/nature/fleurs/rose.txt", "lib/nature/vue.bmp"});
    const std::string lib = chemins::versWindows(base + "/lib");
    const std::vector<BarreBibli> barres = listerbarres(lib, "\\nature");
    ASSERT_EQ(barres.size(), 1u);
    EXPECT_EQ(barres[0].cle, "animaux\\");
    EXPECT_EQ(barres[0].legende, "Animaux");
    ASSERT_EQ(barres[0].articles.size(), 2u);
    EXPECT_EQ(barres[0].articles[0].legende, "Chat");
    EXPECT_EQ(barres[0].articles[0].cle, lib + "\\nature\\animaux\\chat.jpg");
    EXPECT_EQ(barres[0].articles[1].legende, "Rex");
    EXPECT_EQ(barres[0].articles[1].cle, lib + "\\nature\\animaux\\chiens\\rex.png");
}

TEST(Bibliotheque, OnlyTheFiveExtensionsAndListedFoldersCount)
{
    const QString base = testenv::freshDir();
    // photo.jpeg is refused, as its last four characters are "jpeg" without the dot. Cat/lien is a
    // real folder in spite of its name, unlike the link Lien made below.
    fichiersde(base,
               {"lib/Cat/b/photo.jpeg", "lib/Cat/b/IMAGE.GIF", "lib/Cat/b/c.Cbm", "lib/Cat/b/.cache/x.jpg",
                "lib/Cat/b/ro/y.jpg", "lib/.cachee/z.jpg", "lib/Lecture/z.jpg", "lib/Cat/lien/w.jpg"});
    QFile::setPermissions(base + "/lib/Lecture", QFileDevice::ReadOwner | QFileDevice::ExeOwner);
    QFile::setPermissions(base + "/lib/Cat/b/ro", QFileDevice::ReadOwner | QFileDevice::ExeOwner);
    QFile::link(base + "/lib/Cat", base + "/lib/Lien");
    const std::string lib = chemins::versWindows(base + "/lib");
    EXPECT_EQ(listerdossiersbibli(lib), (std::vector<std::string>{"Cat"}));
    const std::vector<BarreBibli> barres = listerbarres(lib, "\\cat");
    ASSERT_EQ(barres.size(), 2u);
    std::vector<std::string> legendes;
    for (const ArticleBibli& a : barres[0].articles)
        legendes.push_back(a.legende);
    // c.Cbm comes before IMAGE.GIF, so the expected order is not plain byte order, where capitals
    // come first.
    EXPECT_EQ(legendes, (std::vector<std::string>{"C", "Image"}));
    EXPECT_EQ(barres[1].cle, "lien\\");
    // Without the owner's write permission an ordinary user could not remove the entries of these
    // folders later.
    QFile::setPermissions(base + "/lib/Lecture", QFile::ReadOwner | QFile::WriteOwner | QFile::ExeOwner);
    QFile::setPermissions(base + "/lib/Cat/b/ro", QFile::ReadOwner | QFile::WriteOwner | QFile::ExeOwner);
}

TEST(Bibliotheque, NoCategoryOrAMissingFolderGivesNoBar)
{
    // The first path does not exist; the second call is refused on its category "\" before any
    // walk.
    EXPECT_TRUE(listerbarres("C:\\nulle\\part", "\\x").empty());
    EXPECT_TRUE(listerbarres(chemins::versWindows(testenv::freshDir()), "\\").empty());
}

TEST(Bibliotheque, PagesOfTwentyFive)
{
    // numimage counts in mode 1 only: mode 2 with 7 still starts at 1.
    const struct {
        int mode, numimage, debut;
    } cas[] = {{1, 0, 1}, {1, 25, 25}, {1, 30, 30}, {2, 7, 1}, {3, 0, 26}, {4, 0, 51}};
    for (const auto& c : cas)
        EXPECT_EQ(debutvignettes(c.mode, c.numimage), c.debut) << c.mode << " " << c.numimage;
    EXPECT_EQ(pagede(25), 0);
    EXPECT_EQ(pagede(26), 1);
    EXPECT_EQ(pagede(54), 2);
}

TEST(Bibliotheque, CellsAndFitting)
{
    EXPECT_EQ(tailleCellule(600.4, 451), QSize(120, 90));
    EXPECT_EQ(coinCellule(0, {120, 90}), QPoint(-8, -8));
    EXPECT_EQ(coinCellule(4, {120, 90}), QPoint(504, -8));
    // Cell 7 is column 2, row 1: 2 * 128 - 8 = 248 and 1 * 98 - 8 = 90.
    EXPECT_EQ(coinCellule(7, {120, 90}), QPoint(248, 90));
    // 100x400 comes to 22.5 wide, rounded to the even 22; 300x90 exceeds by width alone and its
    // height becomes 90 / 2.5 = 36.
    const struct {
        double w, h, bw, bh;
        QSize attendu;
    } cas[] = {
        {400, 100, 120, 90, {120, 30}}, {60, 40, 120, 90, {60, 40}},      {100, 400, 120, 90, {22, 90}},
        {300, 90, 120, 90, {120, 36}},  {4000, 3000, 120, 90, {120, 90}}, {121, 10, 120, 90, {120, 10}},
    };
    for (const auto& c : cas)
        EXPECT_EQ(ajuster(c.w, c.h, c.bw, c.bh), c.attendu) << c.w << "x" << c.h;
}

TEST(Bibliotheque, SlideSteps)
{
    const QSize aire(640, 480);
    Glisse g = etapesglisse(1, QRect(50, 40, 300, 200), QRect(100, 40, 200, 200), aire);
    // From -300 by 4 towards 50 makes 88 positions, the last at 48. The old picture moves 352
    // meanwhile, to 452, then goes on by 2 until it passes 640.
    ASSERT_EQ(g.nouveau.size(), 88u);
    EXPECT_EQ(g.nouveau.front(), -300);
    EXPECT_EQ(g.nouveau.back(), 48);
    EXPECT_EQ(g.ancien1.back(), 100 + 88 * 4);
    ASSERT_FALSE(g.ancien2.empty());
    EXPECT_EQ(g.ancien2.back(), 642);
    EXPECT_EQ(g.ancien2[1] - g.ancien2[0], 2);

    // Sliding up from 480 to 100 makes 96 positions, and the old picture reaches 20 - 384 = -364,
    // beyond its limit of -200.
    g = etapesglisse(4, QRect(10, 100, 300, 200), QRect(10, 20, 300, 200), aire);
    EXPECT_TRUE(g.vertical);
    EXPECT_EQ(g.nouveau.front(), 480);
    EXPECT_EQ(g.nouveau.back(), 100);
    ASSERT_EQ(g.ancien1.size(), 96u);
    EXPECT_EQ(g.ancien1.back(), 20 - 96 * 4);
    // The old picture has left the area in the first phase already.
    EXPECT_TRUE(g.ancien2.empty());

    for (int mode : {0, 5, -1}) {
        g = etapesglisse(mode, QRect(50, 40, 300, 200), QRect(50, 40, 300, 200), aire);
        EXPECT_TRUE(g.nouveau.empty() && g.ancien1.empty() && g.ancien2.empty()) << mode;
    }
}

TEST(Bibliotheque, AThumbnailIsReadAtItsReducedSize)
{
    const QString base = testenv::freshDir();
    // 800x600 and 120x90 have the same proportions, so the fitted size fills the box exactly.
    QImage grande(800, 600, QImage::Format_RGB32);
    grande.fill(Qt::red);
    ASSERT_TRUE(grande.save(base + "/g.jpg", "JPEG"));
    ASSERT_TRUE(grande.save(base + "/g.png", "PNG"));
    for (const char* n : {"/g.jpg", "/g.png"}) {
        const QImage v = lirevignette(chemins::versWindows(base + n), {120, 90});
        EXPECT_EQ(v.size(), QSize(120, 90)) << n;
    }
    EXPECT_TRUE(lirevignette(chemins::versWindows(base + "/absent.jpg"), {120, 90}).isNull());
}

} // namespace
