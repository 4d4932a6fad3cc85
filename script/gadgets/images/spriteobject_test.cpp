// SPRITEOBJECT: image objects placed on the sheet's pages, pictures loaded
// and drawn into them, copies to and from surfaces, the sheet and memory
// pictures with their size limits, and the release event's record.
#include "script/gadgets/essaisimages.h"
#include "script/runwindow/etatfenetre.h"
#include "script/runwindow/jeux.h"

namespace
{

class SpriteObject : public essaisimages::Fixture
{
protected:
    forms::PictureBox* objet(int n) { return f.element<forms::PictureBox>(Vexo::genres::obimage, n); }
    QColor pixel(int n, int x, int y) { return objet(n)->image().pixelColor(x, y); }
    // The real path of a file of the temporary folder, as scripts write it.
    static std::string reel(const std::string& nom) { return Module1::dossiertemporaire + "\\" + nom; }
};

TEST_F(SpriteObject, PlaceSizeAndLookFollowThePageShown)
{
    EXPECT_EQ(valeurs("SPRITEOBJECT(A, 1, 0, 10, 20, 100, 50, 255)\nSPRITEOBJECT(C, 1, x, y, w, h)\n"
                      "SPRITEOBJECT(E, 1, e)\nSPRITEOBJECT(H, 1, c)\n",
                      {"x", "y", "w", "h", "e", "c"}),
              (std::vector<double>{10, 20, 100, 50, 1, 255}));
    EXPECT_EQ(objet(1)->left(), 10);
    f.term_Click();
    // On page 3 the object lies two pages further right; C gives the script's x.
    EXPECT_EQ(valeurs("WINDOW(L, 3)\nWINDOW(M, 3, 1)\nSPRITEOBJECT(A, 2, 0, 10, 20, 100, 50, 0)\n"
                      "SPRITEOBJECT(C, 2, x, y, w, h)\nSPRITEOBJECT(D, 2, 7)\nSPRITEOBJECT(E, 2, a)\n"
                      "SPRITEOBJECT(D, 2, 0)\nSPRITEOBJECT(E, 2, b)\n",
                      {"x", "a", "b"}),
              (std::vector<double>{10, 1, 0}));
    EXPECT_EQ(objet(2)->left(), 10 + Vexo::decalagepage);
    EXPECT_GT(Vexo::decalagepage, 0);
}

TEST_F(SpriteObject, AutoSizeTakesThePictureAndBKeepsItOnlyAtTheSameSize)
{
    ecrire("rouge.bmp", image(40, 30, Qt::red));
    const std::string j = "SPRITEOBJECT(J, 1," + reel("rouge.bmp") + ")\n";
    EXPECT_EQ(valeurs("SPRITEOBJECT(A, 1, 5, 0, 0, 100, 50, 0)\n" + j + "SPRITEOBJECT(C, 1, x, y, w, h)\n",
                      {"w", "h"}),
              (std::vector<double>{40, 30}));
    f.term_Click();
    EXPECT_EQ(valeurs("SPRITEOBJECT(A, 1, -3, 0, 0, 100, 50, 0)\n" + j +
                          "SPRITEOBJECT(B, 1, 30, 5, 100, 50)\nSPRITEOBJECT(C, 1, x, y, w, h)\n",
                      {"x", "y", "w", "h"}),
              (std::vector<double>{30, 5, 100, 50}));
    EXPECT_EQ(pixel(1, 10, 10), QColor(Qt::red)); // same size: the picture stays
    f.term_Click();
    ASSERT_TRUE(
        lancer("SPRITEOBJECT(A, 1, 0, 0, 0, 100, 50, 0)\n" + j + "SPRITEOBJECT(B, 1, 0, 0, 101, 50)\n"));
    EXPECT_EQ(pixel(1, 10, 10), QColor(Qt::black)); // one pixel wider: emptied
    f.term_Click();
    // A virtual path is no real path for J: the picture stays as it was.
    ASSERT_TRUE(lancer("SPRITEOBJECT(A, 1, 0, 0, 0, 100, 50, 0)\n" + j +
                       "SPRITEOBJECT(J, 1,TEMP:\\rouge.bmp)\nSPRITEOBJECT(J, 1,absent.bmp)\n"));
    EXPECT_EQ(pixel(1, 10, 10), QColor(Qt::red));
    EXPECT_EQ(dernierEtat(), 0);
}

TEST_F(SpriteObject, KDrawsTheFileCentredWithItsOpacityAndAngleLimited)
{
    ecrire("carre.bmp", image(20, 20, Qt::red));
    struct Cas {
        const char* arguments;
        QColor centre;
    };
    const Cas cas[] = {
        {"50, 50, 0, 0, 150, -30,TEMP:\\carre.bmp", Qt::red}, // own size, opaque, upright
        {"50, 50, 0, 0, 0, 0,TEMP:\\carre.bmp", Qt::black},   // opacity 0: unchanged
        {"50, 50, 0, 0, 100, 400,TEMP:\\absent.bmp", Qt::black},
    };
    for (const Cas& c : cas) {
        ASSERT_TRUE(lancer(std::string("SPRITEOBJECT(A, 1, 0, 0, 0, 100, 100, 0)\nSPRITEOBJECT(K, 1, ") +
                           c.arguments + ")\n"));
        EXPECT_EQ(dernierEtat(), 0) << c.arguments;
        EXPECT_EQ(pixel(1, 50, 50), c.centre) << c.arguments;
        EXPECT_EQ(pixel(1, 30, 30), QColor(Qt::black)) << c.arguments; // outside the 20 x 20 square
        f.term_Click();
    }
    // Scaled to 60 x 60 about (50, 50).
    ASSERT_TRUE(lancer("SPRITEOBJECT(A, 1, 0, 0, 0, 100, 100, 0)\n"
                       "SPRITEOBJECT(K, 1, 50, 50, 60, 60, 100, 0,TEMP:\\carre.bmp)\n"));
    EXPECT_EQ(pixel(1, 25, 25), QColor(Qt::red));
    EXPECT_EQ(pixel(1, 15, 15), QColor(Qt::black));
}

TEST_F(SpriteObject, CopiesAreLimitedBySizesAndLeaveTheTransparentColourOut)
{
    // S from a 300 x 50 memory picture, 100 x 120 asked, into a 200 x 200
    // object: 100 x 50 copied.
    ecrire("bande.bmp", image(300, 50, Qt::red));
    ASSERT_TRUE(lancer("PICTUREOBJECT(K, 0,TEMP:\\bande.bmp)\nSPRITEOBJECT(A, 1, 0, 0, 0, 200, 200, 0)\n"
                       "SPRITEOBJECT(S, 1, 26, 0, 0, 100, 120, 0, 0, 0)\n"));
    EXPECT_EQ(pixel(1, 99, 49), QColor(Qt::red));
    EXPECT_EQ(pixel(1, 100, 10), QColor(Qt::black));
    EXPECT_EQ(pixel(1, 50, 50), QColor(Qt::black));
    f.term_Click();
    // S with a negative width copies nothing; Q with target 26 and no memory
    // picture 0 does nothing (26 is no window here).
    ASSERT_TRUE(lancer("PICTUREOBJECT(K, 0,TEMP:\\bande.bmp)\nSPRITEOBJECT(A, 1, 0, 0, 0, 200, 200, 0)\n"
                       "SPRITEOBJECT(S, 1, 26, 0, 0, -5, 20, 0, 0, 0)\nPICTUREOBJECT(L)\n"
                       "SPRITEOBJECT(Q, 26, 1, 0, 0, 0)\n"));
    EXPECT_EQ(pixel(1, 2, 2), QColor(Qt::black));
    EXPECT_EQ(dernierEtat(), 0);
    f.term_Click();
    // Q onto a 50 x 40 surface from a 60 x 60 object with a white top-left
    // quarter: transparent 1 keeps the surface's green there.
    ecrire("coin.bmp", image(60, 60, Qt::blue, Qt::white));
    ASSERT_TRUE(lancer("PICTUREBOX(A, 3, 0, 0, 50, 40, 0, 0, 0, 65280, 0, 0)\n"
                       "SPRITEOBJECT(A, 1, 1, 0, 0, 10, 10, 0)\nSPRITEOBJECT(J, 1," +
                       reel("coin.bmp") + ")\nSPRITEOBJECT(Q, 3, 1, 0, 0, 1)\n"));
    const QImage s = f.OPicture[3].image();
    EXPECT_EQ(s.pixelColor(10, 10), QColor(Qt::green));
    EXPECT_EQ(s.pixelColor(45, 35), QColor(Qt::blue));
    f.term_Click();
    // R from the sheet on page 2: the page shown, from (x, y), object-sized.
    ASSERT_TRUE(
        lancer("WINDOW(L, 2)\nWINDOW(M, 2, 1)\nSPRITEOBJECT(A, 1, 1, 0, 0, 10, 10, 0)\nSPRITEOBJECT(J, 1," +
               reel("coin.bmp") +
               ")\nSPRITEOBJECT(Q, 25, 1, 20, 0, 0)\n"
               "SPRITEOBJECT(A, 2, 0, 0, 200, 30, 30, 65535)\n"
               "SPRITEOBJECT(R, 2, 25, 30, 20, 0)\n"));
    EXPECT_EQ(f.Feuille.image().pixelColor(Vexo::decalagepage + 25, 5), QColor(Qt::white));
    EXPECT_EQ(pixel(2, 5, 5), QColor(Qt::white));  // page x 35, y 25: the white quarter
    EXPECT_EQ(pixel(2, 25, 25), QColor(Qt::blue)); // page x 55, y 45
}

TEST_F(SpriteObject, PicturesOfElementsSurfacesAndObjects)
{
    ecrire("rouge.bmp", image(16, 16, Qt::red));
    // L beyond the highest IMAGE element takes the highest; M takes what was
    // drawn on a surface; N with m = n does nothing; N beyond takes the
    // highest object.
    ASSERT_TRUE(lancer("IMAGE(A, 3, 0, 0, 16, 16, 0, 0, 0)\nIMAGE(K, 3,TEMP:\\rouge.bmp)\n"
                       "SPRITEOBJECT(A, 1, 0, 0, 0, 40, 40, 0)\nSPRITEOBJECT(L, 1, 90)\n"
                       "SPRITEOBJECT(A, 2, 0, 0, 0, 40, 40, 255)\nSPRITEOBJECT(N, 2, 2)\n"
                       "SPRITEOBJECT(A, 0, 0, 0, 0, 40, 40, 0)\nSPRITEOBJECT(N, 0, 50)\n"
                       "PICTUREBOX(A, 19, 0, 0, 30, 30, 0, 0, 0, 16711680, 0, 0)\n"
                       "SPRITEOBJECT(A, 3, 0, 0, 0, 40, 40, 0)\nSPRITEOBJECT(M, 3, 19)\n"));
    EXPECT_EQ(pixel(1, 5, 5), QColor(Qt::red));
    EXPECT_EQ(pixel(2, 5, 5), QColor(Qt::red)); // its own back colour
    EXPECT_EQ(pixel(0, 5, 5), QColor(Qt::red)); // object 3 did not exist yet: object 2's
    EXPECT_EQ(pixel(3, 5, 5), QColor(Qt::blue));
}

TEST_F(SpriteObject, TextsAndTheReleaseEventRecord)
{
    textessuivis = {"t$"};
    EXPECT_EQ(valeurs("SPRITEOBJECT(O, 4,une note)\nSPRITEOBJECT(P, 4, t$)\nSPRITEOBJECT(U, 127, 7)\n"
                      "SPRITEOBJECT(V, s, b)\nSPRITEOBJECT(W, w)\nSPRITEOBJECT(Z, z)\n",
                      {"s", "b", "w", "z"}),
              (std::vector<double>{120, 7, 0, 1}));
    EXPECT_EQ(dernierTexte("t$"), "une note");
    f.term_Click();
    // A block above 32767 is kept whole; Y switches the event without
    // touching the rest; X clears the released object.
    ASSERT_TRUE(lancer("SPRITEOBJECT(U, 20, 40000)\nSPRITEOBJECT(Y, 0)\n"));
    EXPECT_EQ(Vexo::evtobjet.bloc, 40000);
    EXPECT_EQ(Vexo::evtobjet.script, 20);
    EXPECT_EQ(Vexo::evtobjet.arme, 0);
    f.term_Click();
    etats.clear();
    lancer("SPRITEOBJECT(P, 4,litteral)\n");
    EXPECT_EQ(dernierEtat(), 1);
}

} // namespace
