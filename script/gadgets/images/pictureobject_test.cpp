// PICTUREOBJECT on the real window: the table of memory pictures, their
// sizes, and copies between them and the surfaces and image boxes.
#include "script/gadgets/essaisimages.h"
#include "script/gadgets/imagesmemoire.h"

namespace
{

class PictureObject : public essaisimages::Fixture
{
protected:
};

TEST_F(PictureObject, TheTableGrowsOnlyThroughAAndK)
{
    EXPECT_EQ(valeurs("PICTUREOBJECT(J, a)\nPICTUREOBJECT(D, 0, b)\n"
                      "PICTUREOBJECT(A, 1, 5)\nPICTUREOBJECT(J, c)\nPICTUREOBJECT(D, 5, d)\n"
                      "PICTUREOBJECT(D, 3, e)\nPICTUREOBJECT(C, 5, w, h)\n"
                      "PICTUREOBJECT(A, 0, 9)\nPICTUREOBJECT(J, g)\n"
                      "PICTUREOBJECT(E, 0, 40000, 0, x)\nPICTUREOBJECT(J, y)\n"
                      "PICTUREOBJECT(L)\nPICTUREOBJECT(J, z)\nPICTUREOBJECT(D, 5, zz)\n",
                      {"a", "b", "c", "d", "e", "w", "h", "g", "x", "y", "z", "zz"}),
              (std::vector<double>{0, 0, 5, 1, 0, 0, 0, 5, 0, 5, 0, 0}));
}

TEST_F(PictureObject, SizesOnlyGrow)
{
    EXPECT_EQ(valeurs("PICTUREOBJECT(A, 1, 5)\nPICTUREOBJECT(B, 5, 100, 50, r1)\n"
                      "PICTUREOBJECT(B, 5, 80, 60, r2)\nPICTUREOBJECT(C, 5, w, h)\n"
                      "PICTUREOBJECT(A, 1, -4)\nPICTUREOBJECT(B, -4, 0, 3, r3)\nPICTUREOBJECT(C, 0, w0, h0)\n"
                      "PICTUREOBJECT(B, 7, 10, 10, r4)\n"
                      "PICTUREOBJECT(A, 1, 40000)\nPICTUREOBJECT(B, 40000, 65535, 65535, r5)\n"
                      "PICTUREOBJECT(C, 40000, w5, h5)\nPICTUREOBJECT(J, j)\n",
                      {"r1", "r2", "w", "h", "r3", "w0", "h0", "r4", "r5", "w5", "h5", "j"}),
              (std::vector<double>{1, 1, 100, 60, 1, 1, 3, 0, 1, 0, 0, 40000}));
}

TEST_F(PictureObject, CaptureAndRestoreASurface)
{
    ecrire("m.bmp", image(40, 30, Qt::red, Qt::blue));
    suivis = {"r", "w", "h"};
    ASSERT_TRUE(lancer("PICTUREFILE(D, 2, TEMP:\\m.bmp)\nPICTUREOBJECT(A, 1, 3)\n"
                       "PICTUREOBJECT(K, 3, TEMP:\\m.bmp)\nPICTUREOBJECT(C, 3, w, h)\n"
                       "PICTUREOBJECT(E, 1, 3, 7, r)\n"));
    EXPECT_EQ(dernier("w"), 40);
    EXPECT_EQ(dernier("h"), 30);
    EXPECT_EQ(dernier("r"), 1);
    // Restored onto surface 7, which takes the memory picture's size.
    EXPECT_EQ(f.OPicture[7].width(), 40);
    EXPECT_EQ(f.OPicture[7].height(), 30);
    const QImage s = f.OPicture[7].image();
    EXPECT_EQ(s.pixelColor(2, 2), QColor(Qt::blue));
    EXPECT_EQ(s.pixelColor(30, 20), QColor(Qt::red));
}

TEST_F(PictureObject, TransparentCopiesLeaveTheKeyColourOut)
{
    // White is the transparent colour after a reset: F mode 1 leaves the
    // target as it was under the white quarter.
    // Surfaces start white, so surface 4 is first painted red.
    ecrire("w.bmp", image(20, 20, Qt::green, Qt::white));
    ecrire("r.bmp", image(20, 20, Qt::red, Qt::red));
    ASSERT_TRUE(
        lancer("PICTUREOBJECT(K, 3, TEMP:\\r.bmp)\nPICTUREOBJECT(F, 3, 4, 0, 0, 0)\n"
               "PICTUREOBJECT(K, 1, TEMP:\\w.bmp)\nPICTUREOBJECT(F, 1, 4, 0, 0, 1)\n"
               "PICTUREOBJECT(K, 2, TEMP:\\w.bmp)\nPICTUREOBJECT(I, 2, 6, 0, 0, 10, 10, 0, 0, 20, 20, "
               "65280)\n"));
    // Surface 4's background shows through the white quarter.
    const QImage s4 = f.OPicture[4].image();
    EXPECT_EQ(s4.pixelColor(2, 2), QColor(Qt::red));
    EXPECT_EQ(s4.pixelColor(15, 15), QColor(Qt::green));
    // I halves the picture with green (&HFF00) transparent: only the white
    // quarter lands, in the top-left 5 by 5.
    const QImage s6 = f.OPicture[6].image();
    EXPECT_EQ(s6.pixelColor(2, 2), QColor(Qt::white));
    EXPECT_NE(s6.pixelColor(7, 7), QColor(Qt::green));
}

TEST_F(PictureObject, CaptureFromAnImageBoxNotLoadedGivesAnEmptyPicture)
{
    EXPECT_EQ(
        valeurs(
            "PICTUREOBJECT(A, 1, 2)\nPICTUREOBJECT(B, 2, 30, 30, b)\n"
            "PICTUREOBJECT(E, 0, 2, 30, r)\nPICTUREOBJECT(C, 2, w, h)\n"
            "PICTUREOBJECT(K, 4, TEMP:\\absent.bmp)\nPICTUREOBJECT(D, 4, d)\nPICTUREOBJECT(C, 4, w4, h4)\n",
            {"r", "w", "h", "d", "w4", "h4"}),
        (std::vector<double>{1, 0, 0, 1, 0, 0}));
}

} // namespace

TEST_F(PictureObject, GradientsDrawIntoMemoryPictures)
{
    // Targets from 27 on are the memory pictures: 28 is picture 1.
    ecrire("r.bmp", image(20, 20, Qt::red, Qt::red));
    ASSERT_TRUE(lancer("PICTUREOBJECT(K, 1, TEMP:\\r.bmp)\n"
                       "COLORGRADIENT(A, 28, 0, 0, 0, 10, 20, 65280, 65280)\n"
                       "PICTUREOBJECT(F, 1, 4, 0, 0, 0)\n"));
    const QImage s4 = f.OPicture[4].image();
    EXPECT_EQ(s4.pixelColor(5, 5), QColor(Qt::green));
    EXPECT_EQ(s4.pixelColor(15, 5), QColor(Qt::red));
}
