// IMAGE on the run-time window: fitting pictures into boxes, loading,
// copying, finding, tags and the sheet's pages.
#include <QImage>

#include "platform/forms/image.h"
#include "platform/fs/chemins.h"
#include "script/gadgets/essaisgadgets.h"
#include "script/runwindow/etatfenetre.h"
#include "script/runwindow/genres.h"
#include "script/runwindow/registre.h"

namespace
{

class Image : public essaisgadgets::Fixture
{
protected:
    // A picture file of that size in the temporary folder (Windows path).
    std::string picture(const char* nom, int w, int h, QColor c = Qt::red)
    {
        QImage i(w, h, QImage::Format_RGB32);
        i.fill(c);
        const QString local = temporaire.filePath(nom);
        EXPECT_TRUE(i.save(local));
        return chemins::versWindows(local);
    }
    forms::Image* vignette(int n) { return f.element<forms::Image>(Vexo::genres::vignette, n); }
};

struct Ajustement {
    int w, h, mw, mh;
    double rw, rh;
};

TEST_F(Image, RFitsThePictureIntoTheBoxNeverEnlarging)
{
    const Ajustement cas[] = {
        {300, 100, 600, 600, 300, 100}, {400, 200, 100, 150, 100, 50}, {640, 480, 92, 72, 92, 69},
        {480, 640, 92, 72, 54, 72},     {200, 100, 92, 72, 92, 46},    {50, 30, 92, 72, 50, 30},
    };
    for (const Ajustement& c : cas) {
        const std::string p = picture("fit.png", c.w, c.h);
        suivis = {"w", "h"};
        ASSERT_TRUE(lancer("IMAGE(A, 1, 0, 0, 10, 10, 0, 0, 0)\nIMAGE(R, 1, " + std::to_string(c.mw) + ", " +
                           std::to_string(c.mh) + "," + p + ", w, h)\n"));
        EXPECT_EQ(dernier("w"), c.rw) << c.w << "x" << c.h;
        EXPECT_EQ(dernier("h"), c.rh) << c.w << "x" << c.h;
        EXPECT_EQ(vignette(1)->pixels().size(), QSize(int(c.rw), int(c.rh)));
        EXPECT_FALSE(vignette(1)->picture().isNull());
        f.term_Click();
    }
    // A missing file, or a drive that is not there: 0 and 0, the element as it was.
    for (const std::string& chemin :
         {chemins::versWindows(temporaire.filePath("absent.png")), std::string("Q:\\nulle\\part.png")}) {
        suivis = {"w", "h"};
        ASSERT_TRUE(
            lancer("IMAGE(A, 1, 0, 0, 10, 10, 0, 0, 0)\nIMAGE(R, 1, 600, 600," + chemin + ", w, h)\n"));
        EXPECT_EQ(dernier("w"), 0);
        EXPECT_EQ(dernier("h"), 0);
        EXPECT_EQ(vignette(1)->pixels().size(), QSize(10, 10));
        f.term_Click();
    }
}

TEST_F(Image, KLoadsAtTheNaturalSizeAndAMissingFileClears)
{
    const std::string p = picture("k.bmp", 40, 30);
    ASSERT_TRUE(lancer("IMAGE(A, 2, 5, 6, 10, 10, 0, 0, 0)\nIMAGE(K, 2," + p + ")\n"));
    EXPECT_EQ(vignette(2)->pixels(), QRect(5, 6, 40, 30));
    EXPECT_EQ(vignette(2)->picture().pixel(0, 0), qRgb(255, 0, 0));
    f.term_Click();
    // With stretch on, the box keeps its size; a missing file clears the picture.
    ASSERT_TRUE(lancer("IMAGE(A, 2, 5, 6, 100, 80, 0, 0, 1)\nIMAGE(K, 2," + p + ")\n"));
    EXPECT_EQ(vignette(2)->pixels(), QRect(5, 6, 100, 80));
    f.term_Click();
    ASSERT_TRUE(lancer("IMAGE(K, 2," + p + ")\nIMAGE(K, 2, Q:\\absent.bmp)\n"));
    EXPECT_TRUE(vignette(2)->picture().isNull());
}

TEST_F(Image, PlaceOnTheSheetsPagesAndTheElementNumbers)
{
    suivis = {"x", "y", "w", "h", "v", "d"};
    ASSERT_TRUE(lancer("WINDOW(L, 3)\nWINDOW(M, 3, 1)\nIMAGE(A, 200, 10, 20, 30, 40, 0, 0, 2)\n"
                       "IMAGE(C, 127, x, y, w, h)\nIMAGE(E, 127, v)\nd = 1\n"));
    const int d = Vexo::decalagepage;
    ASSERT_GT(d, 0);
    EXPECT_EQ(vignette(127)->pixels(), QRect(10 + d, 20, 30, 40));
    EXPECT_FALSE(vignette(127)->stretch()); // only exactly 1 turns it on
    EXPECT_EQ(dernier("x"), 10);
    EXPECT_EQ(dernier("w"), 30);
    EXPECT_EQ(dernier("v"), 1);
    EXPECT_EQ(Vexo::nbelements[2], 127);
    f.term_Click();
    // D with 0.5 hides, with -1 shows; I with 2 turns stretch on.
    suivis = {"a", "b"};
    ASSERT_TRUE(lancer("IMAGE(A, -3, 0, 0, 5, 5, 0, 0, 0)\nIMAGE(D, 0, 0.5)\nIMAGE(E, 0, a)\n"
                       "IMAGE(D, 0, -1)\nIMAGE(I, 0, 2)\nIMAGE(E, 0, b)\n"));
    EXPECT_EQ(dernier("a"), 0);
    EXPECT_EQ(dernier("b"), 1);
    EXPECT_TRUE(vignette(0)->stretch());
}

TEST_F(Image, FindingCopyingAndTags)
{
    const std::string p = picture("m.bmp", 8, 8, Qt::blue);
    suivis = {"libre", "aucun", "loin", "s", "b", "s0", "b0"};
    ASSERT_TRUE(lancer("IMAGE(K, 0," + p +
                       ")\n"
                       "IMAGE(A, 1, 0, 0, 8, 8, 0, 0, 0)\nIMAGE(A, 2, 0, 0, 8, 8, 0, 0, 0)\n"
                       "IMAGE(A, 3, 0, 0, 8, 8, 0, 0, 0)\nIMAGE(A, 5, 0, 0, 8, 8, 0, 0, 0)\n"
                       "IMAGE(D, 4, 0)\nIMAGE(M, 1, 0, libre)\nIMAGE(M, 5, 0, aucun)\nIMAGE(M, 9, 0, loin)\n"
                       "IMAGE(Q, 3, 20, 3)\nIMAGE(P, 3, s, b)\nIMAGE(P, 6, s0, b0)\n"));
    EXPECT_EQ(dernier("libre"), 4);
    EXPECT_EQ(dernier("aucun"), -1);
    EXPECT_EQ(dernier("loin"), 9);
    EXPECT_EQ(dernier("s"), 20);
    EXPECT_EQ(dernier("b"), 3);
    EXPECT_EQ(dernier("s0"), 0);
    EXPECT_EQ(dernier("b0"), 0);
    // Elements made after K on element 0 hold its picture; A kept it and cleared the tag.
    EXPECT_EQ(vignette(3)->picture().pixel(0, 0), qRgb(0, 0, 255));
    EXPECT_EQ(vignette(2)->tag(), "0:0");
    f.term_Click();
    // N gives element n element m's picture; O gives it surface 24's drawing (30 limited).
    const std::string q = picture("n.bmp", 6, 4, Qt::green);
    ASSERT_TRUE(lancer("IMAGE(K, 1," + q +
                       ")\nIMAGE(N, 1, 2)\nIMAGE(N, 2, 2)\n"
                       "PICTUREBOX(G, 24, 255)\nIMAGE(O, 3, 30)\n"));
    EXPECT_EQ(vignette(2)->picture().size(), QSize(6, 4));
    EXPECT_EQ(vignette(3)->picture().pixel(0, 0), qRgb(255, 0, 0));
}

} // namespace
