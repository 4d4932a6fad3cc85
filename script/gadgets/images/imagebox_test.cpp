// IMAGEBOX and IMAGEOBJECT on the real window: image boxes placed, styled,
// given pictures and tags; image lists sized, filled and read.
#include "script/gadgets/essaisimages.h"
#include "script/gadgets/listesimages.h"
#include "script/runwindow/genres.h"
#include "start/genres.h"

namespace
{

// Each test writes any picture files it needs, runs one or more scripts with lancer, then checks
// the result from two sides: the values the script stored in the variables named in suivis and
// textessuivis, and the state of the elements, fetched by number through boite and liste. The
// names to follow are set before the script runs. A test that runs a second script calls
// f.term_Click() first.
class ImageBox : public essaisimages::Fixture
{
protected:
    forms::PictureBox* boite(int n) { return f.element<forms::PictureBox>(Vexo::genres::imagebas, n); }
    Vexo::gadgets::ElementImages* liste(int n)
    {
        return f.element<Vexo::gadgets::ElementImages>(Vexo::genres::imagel, n);
    }
};

TEST_F(ImageBox, NumbersAreLimitedAndATagRoundTrips)
{
    suivis = {"l", "t", "w", "h", "v", "a"};
    textessuivis = {"t$"};
    // The box number is held to 0..127, so 200 styles box 127 and -3 shows box 0; the later
    // statements then name 127 and 0 directly. The last two operands of A are read apart from the
    // rest and become the tag "20:3".
    ASSERT_TRUE(
        lancer("IMAGEBOX(A, 200, 10, 20, 80, 60, 1, 1, 2, 255, 20, 3)\nIMAGEBOX(C, 127, l, t, w, h)\n"
               "IMAGEBOX(Q, 127, t$)\nIMAGEBOX(D, -3, -1)\nIMAGEBOX(E, 0, v)\nIMAGEBOX(V, 127, a)\n"));
    EXPECT_EQ(dernier("l"), 10);
    EXPECT_EQ(dernier("w"), 80);
    EXPECT_EQ(dernierTexte("t$"), "20:3");
    EXPECT_EQ(dernier("v"), 1);
    EXPECT_EQ(dernier("a"), 0); // autosize 2 leaves it off
    // Stops the test here when the box is missing, since the next lines dereference it.
    ASSERT_NE(boite(127), nullptr);
    EXPECT_TRUE(boite(127)->visible());
    EXPECT_EQ(boite(127)->backColor(), 255u);
}

TEST_F(ImageBox, ANewSizeClearsThePictureAndTheSameKeepsIt)
{
    ecrire("b.png", image(30, 20, Qt::magenta));
    // B compares only width and height: moving from (0, 0) to (5, 5) at 50 by 40 keeps the
    // picture, while 60 by 40 below drops it.
    ASSERT_TRUE(lancer("IMAGEBOX(A, 1, 0, 0, 50, 40, 0, 0, 0, 0, 20, 1)\nIMAGEBOX(J, 1, TEMP:\\b.png)\n"
                       "IMAGEBOX(B, 1, 5, 5, 50, 40)\n"));
    EXPECT_FALSE(boite(1)->picture().isNull());
    EXPECT_EQ(boite(1)->left(), 5);
    f.term_Click();
    ASSERT_TRUE(lancer("IMAGEBOX(A, 1, 0, 0, 50, 40, 0, 0, 0, 0, 20, 1)\nIMAGEBOX(J, 1, TEMP:\\b.png)\n"
                       "IMAGEBOX(B, 1, 5, 5, 60, 40)\n"));
    EXPECT_TRUE(boite(1)->picture().isNull());
}

TEST_F(ImageBox, PicturesPassBetweenBoxesAndSurfaces)
{
    ecrire("s.bmp", image(40, 30, Qt::cyan));
    // M and N name the receiving box first, but O names the surface first, so box 4 gives its
    // picture to surface 9. N with 4 twice returns early and leaves the box as it was.
    ASSERT_TRUE(lancer("PICTUREFILE(D, 2, TEMP:\\s.bmp)\nIMAGEBOX(A, 3, 0, 0, 40, 30, 0, 0, 0, 0, 20, 1)\n"
                       "IMAGEBOX(M, 3, 2)\nIMAGEBOX(A, 4, 50, 0, 40, 30, 0, 0, 0, 0, 20, 1)\n"
                       "IMAGEBOX(N, 4, 3)\nIMAGEBOX(N, 4, 4)\nIMAGEBOX(O, 9, 4)\n"));
    EXPECT_EQ(boite(3)->picture().pixelColor(5, 5), QColor(Qt::cyan));
    EXPECT_EQ(boite(4)->picture().pixelColor(5, 5), QColor(Qt::cyan));
    EXPECT_EQ(f.OPicture[9].picture().pixelColor(5, 5), QColor(Qt::cyan));
}

TEST_F(ImageBox, KDrawsAPictureFileCentredAtItsOwnSize)
{
    ecrire("k.png", image(10, 10, Qt::red));
    // A 10 by 10 picture centred on (30, 30) covers that point. The absent file returns before any
    // drawing, so (10, 10) keeps the white background.
    ASSERT_TRUE(lancer("IMAGEBOX(A, 2, 0, 0, 60, 60, 0, 0, 0, 16777215, 20, 1)\n"
                       "IMAGEBOX(K, 2, 30, 30, 0, 0, 100, 0, TEMP:\\k.png)\nIMAGEBOX(R, 2)\n"
                       "IMAGEBOX(K, 2, 10, 10, 0, 0, 100, 0, TEMP:\\absent.png)\n"));
    const QImage i = boite(2)->image();
    EXPECT_EQ(i.pixelColor(30, 30), QColor(Qt::red));
    EXPECT_EQ(i.pixelColor(10, 10), QColor(Qt::white));
}

TEST_F(ImageBox, ImageListsAreSizedFilledAndRead)
{
    ecrire("i1.bmp", image(32, 32, Qt::red));
    ecrire("i2.bmp", image(20, 10, Qt::blue));
    // A file that exists but holds no picture, to tell this case from the absent one.
    QFile tif(local("x.tif"));
    ASSERT_TRUE(tif.open(QIODevice::WriteOnly));
    tif.write("x");
    tif.close();
    suivis = {"h", "w", "c1", "c2", "c3", "c4", "n", "d0", "d1", "n2"};
    textessuivis = {"t$", "u$"};
    // c4 starts at 9 so that a written 0 differs from a variable left alone.
    ASSERT_TRUE(
        lancer("IMAGEOBJECT(B, 3, 5, 3000)\nIMAGEOBJECT(L, 3, h, w)\n"
               "IMAGEOBJECT(B, 200, 16, 16)\nc4 = 9\nIMAGEOBJECT(C, 127, TEMP:\\i1.bmp, c1)\n"
               "IMAGEOBJECT(C, 127, TEMP:\\i2.bmp, c2)\nIMAGEOBJECT(C, 127, TEMP:\\x.tif, c3)\n"
               "IMAGEOBJECT(C, 127, TEMP:\\absent.bmp, c4)\nIMAGEOBJECT(H, 127, n)\n"
               "IMAGEOBJECT(I, 127, 2,  bleu )\nIMAGEOBJECT(J, 127, 2, t$)\nIMAGEOBJECT(J, 127, 2, u$)\n"
               "IMAGEOBJECT(J, 127, 7, u$)\nIMAGEOBJECT(D, 127, 0, d0)\nIMAGEOBJECT(D, 127, 2, d1)\n"
               "IMAGEOBJECT(H, 127, n2)\nIMAGEOBJECT(E, 127, 1, 6)\n"));
    // 5 is raised to 8 and 3000 lowered to 2048.
    EXPECT_EQ(dernier("h"), 8);
    EXPECT_EQ(dernier("w"), 2048);
    EXPECT_EQ(dernier("c1"), 1);
    EXPECT_EQ(dernier("c2"), 2);
    EXPECT_EQ(dernier("c3"), 0);
    EXPECT_EQ(dernier("c4"), 0); // a missing file writes 0
    EXPECT_EQ(dernier("n"), 2);
    EXPECT_EQ(dernierTexte("t$"), "bleu");
    EXPECT_EQ(dernierTexte("u$"), "bleu"); // position 7 wrote nothing
    EXPECT_EQ(dernier("d0"), 0);
    EXPECT_EQ(dernier("d1"), 1);
    EXPECT_EQ(dernier("n2"), 1);
    // Position 1 still holds the first picture, brought from 32 by 32 to the list's size.
    EXPECT_EQ(liste(127)->image(1).size(), QSize(16, 16));
    EXPECT_EQ(f.OPicture[6].picture().pixelColor(3, 3), QColor(Qt::red));
}

TEST_F(ImageBox, KLoadsAFolderOfOneType)
{
    // The folder must exist before the pictures are saved, as saving does not create it.
    QDir(local("")).mkpath("dossier");
    for (const char* nom : {"dossier/a.png", "dossier/b.png", "dossier/c.bmp"})
        ASSERT_TRUE(image(40, 40, Qt::yellow).save(local(nom)));
    QDir(local("")).mkpath("vide");
    suivis = {"a", "b", "c", "d", "h", "w"};
    ASSERT_TRUE(
        lancer("IMAGEOBJECT(K, 1, 8, 3, TEMP:\\dossier, a)\nIMAGEOBJECT(L, 1, h, w)\n"
               "IMAGEOBJECT(K, 2, 64, 3, TEMP:\\dossier\\, b)\nIMAGEOBJECT(K, 3, 20, 7, TEMP:\\dossier, c)\n"
               "IMAGEOBJECT(K, 4, 20, 1, TEMP:\\vide, d)\n"));
    EXPECT_EQ(dernier("a"), 2);
    // K raises the size 8 to 16, although B accepts 8.
    EXPECT_EQ(dernier("h"), 16);
    EXPECT_EQ(dernier("b"), 2);
    EXPECT_EQ(dernier("c"), 0); // type 7 is .cbm: none there
    EXPECT_EQ(dernier("d"), 0);
    // Smaller pictures are enlarged: 40 by 40 becomes 64 by 64.
    EXPECT_EQ(liste(2)->image(2).size(), QSize(64, 64));
}

} // namespace
