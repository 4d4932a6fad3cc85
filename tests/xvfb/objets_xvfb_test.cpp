// Image objects and selection frames in the run-time window on a real X
// server: a mouse release on an image object runs the shared event, which
// names the object and moves it; a selection frame dragged by the user
// follows the pointer inside its surface, and the release runs its block
// with the frame's new place. The screens are kept in TARVO_CAPTURES.
#include "tests/xvfb/programme_x.h"

namespace
{

// A label at (20, 20) of the sheet marks its origin on the screen.
const char* const debutobjets = "WINDOW(A, 900, 640)\nWINDOW(D,Objets)\n"
                                "LABEL(A, 0, 1, 20, 20, 10, 10, Arial, 8,, 0, 0, 0, 0, 0, 0, 0)\n";

class Objets : public xvfb::Programme
{
protected:
    QPoint origine;
    void ouvrir(const std::string& chargement, const std::string& evenements)
    {
        lancer({std::string(debutobjets) + chargement, evenements}, 120);
        const QJsonObject e = attendrefenetre();
        const QJsonObject l = element(e, "LABEL", 1);
        ASSERT_FALSE(l.isEmpty());
        origine = QPoint(l["x"].toInt() - 20, l["y"].toInt() - 20);
    }
    QRgb pixel(int x, int y)
    {
        return xvfb::capturer(QRect(origine + QPoint(x, y), QSize(1, 1))).pixel(0, 0);
    }
    QImage fenetre() { return xvfb::capturer(xvfb::geometrieX(xvfb::fenetreNommee("Objets"))); }
    void finir()
    {
        xvfb::touche("Escape");
        EXPECT_TRUE(termine(90000));
    }
};

TEST_F(Objets, AReleaseOnAnImageObjectRunsTheEventThatNamesIt)
{
    // Object 1 red at (300, 100), object 2 blue at (450, 100); the event
    // (block 5) keeps the released object's number and moves object 2.
    ouvrir("SPRITEOBJECT(A, 1, 0, 300, 100, 80, 60, 255)\nSPRITEOBJECT(A, 2, 0, 450, 100, 80, 60, 16711680)\n"
           "SPRITEOBJECT(U, 25, 5)\n",
           "SUBROUTINE(5)\nSPRITEOBJECT(W, w)\nSPRITEOBJECT(B, 2, 100, 300, 80, 60)\nlache = lache + 1\n"
           "ENDSUB(A)\n");
    // Once drawn.
    EXPECT_TRUE(xvfb::attendre([&] { return pixel(340, 130) == qRgb(255, 0, 0); }));
    EXPECT_TRUE(xvfb::attendre([&] { return pixel(490, 130) == qRgb(0, 0, 255); }));
    xvfb::cliquer(origine + QPoint(490, 130));
    ASSERT_TRUE(attendrevar("lache", 1));
    EXPECT_EQ(var(lireetat(), "w"), 2);
    // Object 2 now stands at (100, 300): its blue shows there, not at its old place.
    ASSERT_TRUE(xvfb::attendre([&] { return pixel(140, 330) == qRgb(0, 0, 255); }));
    EXPECT_NE(pixel(490, 130), qRgb(0, 0, 255));
    const QJsonObject o = element(lireetat(), "SPRITEOBJECT", 2);
    EXPECT_EQ(QPoint(o["x"].toInt(), o["y"].toInt()), origine + QPoint(100, 300));
    xvfb::cliquer(origine + QPoint(340, 130));
    ASSERT_TRUE(attendrevar("lache", 2));
    EXPECT_EQ(var(lireetat(), "w"), 1);
    xvfb::garder(fenetre(), "objets-image");
    finir();
}

TEST_F(Objets, TheUserDragsASelectionFrameAndItsReleaseRunsItsBlock)
{
    // Surface 2, white, 300 x 200 at (100, 100); a 60 x 40 frame whose
    // corner follows the pointer; its tag runs block 7, which reads its place.
    ouvrir("PICTUREBOX(A, 2, 100, 100, 300, 200, 0, 0, 0, 16777215, 0, 0)\n"
           "SELECTIONFRAME(C, 2, 60, 40)\nSELECTIONFRAME(A, 2, 1)\nSELECTIONFRAME(I, 1)\n"
           "SELECTIONFRAME(N, 2, 20, 7)\n",
           "SUBROUTINE(7)\nSELECTIONFRAME(F, 2, fx, fy)\nSELECTIONFRAME(D, 2, fw, fh)\nlache = lache + 1\n"
           "ENDSUB(A)\n");
    // The frame inverts the white surface: black on its border (once drawn).
    EXPECT_TRUE(xvfb::attendre([&] { return pixel(100 + 30, 100) == qRgb(0, 0, 0); }));
    EXPECT_EQ(pixel(100 + 30, 100 + 20), qRgb(255, 255, 255));
    xvfb::glisser(origine + QPoint(100 + 20, 100 + 20), origine + QPoint(100 + 150, 100 + 120));
    ASSERT_TRUE(attendrevar("lache", 1));
    const QJsonObject e = lireetat();
    EXPECT_EQ(var(e, "fx"), 150);
    EXPECT_EQ(var(e, "fy"), 120);
    EXPECT_EQ(var(e, "fw"), 60);
    EXPECT_TRUE(xvfb::attendre([&] {
        return pixel(100 + 150 + 30, 100 + 120) == qRgb(0, 0, 0) &&
               pixel(100 + 30, 100) == qRgb(255, 255, 255);
    }));
    // Dragged beyond the surface, the frame stops at its edges.
    xvfb::glisser(origine + QPoint(100 + 160, 100 + 130), origine + QPoint(100 + 600, 100 + 500));
    ASSERT_TRUE(attendrevar("lache", 2));
    EXPECT_EQ(var(lireetat(), "fx"), 240);
    EXPECT_EQ(var(lireetat(), "fy"), 160);
    xvfb::garder(fenetre(), "objets-cadre");
    finir();
}

} // namespace
