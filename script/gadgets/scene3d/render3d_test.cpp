// RENDER3D on the run-time window: the scene's life, the orbit, the modes
// and options, the table sizes, and what a drawing leaves on the surface.
#include <QImage>

#include "platform/forms/picturebox.h"
#include "script/gadgets/scene3d/essaisscene3d.h"

namespace
{

using essaisscene3d::Cas;

class Render3D : public essaisscene3d::Fixture
{
protected:
    void preparer() override
    {
        f.OPicture[0].setBorderStyle(0);
        f.OPicture[0].setBackColor(0xFFFFFF);
        f.OPicture[0].setPixels({0, 0, 320, 240});
    }
    // The colours of surface n's picture (red in the low byte) and how
    // many pixels have each.
    std::map<QRgb, int> couleurs(int n)
    {
        std::map<QRgb, int> c;
        const QImage image = f.OPicture[n].image();
        for (int y = 0; y < image.height(); ++y)
            for (int x = 0; x < image.width(); ++x)
                ++c[image.pixel(x, y) & 0xFFFFFFu];
        return c;
    }
};

TEST_F(Render3D, TheOrbitAndTheSettings)
{
    avant = "RENDER3D(A, 0)\n";
    verifier({
        {"RENDER3D(F, a, e, d)\nRENDER3D(H, m)\nRENDER3D(J, 2, o)",
         {{"a", 0}, {"e", 0}, {"d", 400}, {"m", 2}, {"o", 0}}},
        {"RENDER3D(D, 30, 45, 200)\nRENDER3D(F, a, e, d)", {{"a", 45}, {"e", 30}, {"d", 200}}},
        {"RENDER3D(D, 0, 270, 100)\nRENDER3D(F, a, e, d)", {{"a", -90}, {"e", 0}, {"d", 100}}},
        {"RENDER3D(E, 2, -1000)\nRENDER3D(F, a, e, d)", {{"d", 0}}},
        {"RENDER3D(D, 0, 20, 100)\nRENDER3D(E, 0, 720)\nRENDER3D(F, a, e, d)", {{"a", 20}}},
        {"RENDER3D(E, 1, 10)\nRENDER3D(F, a, e, d)", {{"e", 10}, {"d", 400}}},
        {"RENDER3D(G, 9)\nRENDER3D(H, m)", {{"m", 5}}},
        {"RENDER3D(G, -2)\nRENDER3D(H, m)", {{"m", 0}}},
        {"RENDER3D(I, 7, 5)\nRENDER3D(J, 3, o)\nRENDER3D(J, 0, z)", {{"o", 1}, {"z", 0}}},
        {"RENDER3D(I, 3, 1)\nRENDER3D(I, 3, 0)\nRENDER3D(J, 3, o)", {{"o", 0}}},
        {"RENDER3D(B)\nRENDER3D(F, a, e, d)\nRENDER3D(H, m)\nRENDER3D(J, 1, o)\nRENDER3D(C)",
         {{"d", 0}, {"m", 0}, {"o", 0}}},
    });
}

TEST_F(Render3D, TableSizesApplyToTheNextScene)
{
    verifier({
        {"RENDER3D(L, 50, 50, 5)\nRENDER3D(M, v, f, o)", {{"v", 100}, {"f", 100}, {"o", 10}}},
        {"RENDER3D(L, 70000, 200, 20)\nRENDER3D(A, 0)\nRENDER3D(L, 300, 300, 30)\nRENDER3D(M, v, f, o)",
         {{"v", 65535}, {"f", 200}, {"o", 20}}},
    });
    // The engine's initialisation at the end of the run brings the defaults back.
    verifier({{"RENDER3D(M, v, f, o)", {{"v", 32768}, {"f", 10000}, {"o", 100}}}});
}

TEST_F(Render3D, SurfacesAreLimitedAndANewSceneEndsTheOld)
{
    lancer("RENDER3D(A, 30)\n");
    EXPECT_EQ(Vexo::surfacescene3d, 24);
    fermer();
    EXPECT_EQ(Vexo::surfacescene3d, 255); // the end of the run ends the scene
    EXPECT_FALSE(Moteur3D::tablespresentes());
    lancer("RENDER3D(A, -1)\nOBJECT3D(A, a, 1, 1, 1, 255, r)\nRENDER3D(A, 3)\nOBJECT3D(R, n)\n");
    EXPECT_EQ(Vexo::surfacescene3d, 3);
    EXPECT_EQ(Moteur3D::nbobjets, 0);
}

TEST_F(Render3D, DrawingClearsTheSurfaceAndPaintsTheScene)
{
    executer("RENDER3D(A, 0)\nOBJECT3D(A, boite, 100, 100, 100, 255, b)\nRENDER3D(G, 1)\nRENDER3D(C)");
    auto c = couleurs(0);
    EXPECT_GT(c[0xFF0000], 1000);  // the box's red face (red in the low byte of the value)
    EXPECT_GT(c[0], 100);          // its black outlines
    EXPECT_GT(c[0xFFFFFF], 30000); // the cleared background
    fermer();
    // Mode 3 merges the fills into the white picture: nothing shows.
    executer("RENDER3D(A, 0)\nOBJECT3D(A, boite, 100, 100, 100, 255, b)\nRENDER3D(G, 3)\nRENDER3D(C)");
    EXPECT_EQ(couleurs(0)[0xFFFFFF], 320 * 240);
    EXPECT_EQ(f.OPicture[0].drawMode(), 15);
}

} // namespace
