// SIDE3D on the run-time window: the face under a point of the last
// drawing, faces read and changed, and the operations over an object's
// faces; COORDINATESYSTEM and GRID on a surface.
#include "platform/forms/picturebox.h"
#include "script/gadgets/scene3d/essaisscene3d.h"

namespace
{

using essaisscene3d::Cas;

class Side3D : public essaisscene3d::Fixture
{
protected:
    void SetUp() override
    {
        essaisscene3d::Fixture::SetUp();
        avant = "RENDER3D(A, 0)\nOBJECT3D(A, boite, 100, 100, 100, 255, b)\nRENDER3D(C)\n";
    }
    void preparer() override
    {
        f.OPicture[0].setBorderStyle(0);
        f.OPicture[0].setPixels({0, 0, 400, 300});
    }
};

TEST_F(Side3D, FacesOfTheLastDrawing)
{
    verifier({
        // Off the diagonal of the side facing the camera: one of the box's faces.
        {"SIDE3D(A, 215, 150, f)\nSIDE3D(C, f, o)\nSIDE3D(B, 215, 150, f, dans)", {{"o", 1}, {"dans", 1}}},
        {"SIDE3D(A, 5, 5, f)", {{"f", 0}}},
        {"SIDE3D(B, 215, 150, 0, dans)", {{"dans", 0}}},
        {"SIDE3D(C, -5, o)", {{"o", 0}}},
        {"SIDE3D(C, 60000, o)", {{"o", 0}}},
        {"SIDE3D(F, 1, p, d)\nSIDE3D(F, 2, q, e)", {{"p", 1}, {"d", 12}, {"q", 0}, {"e", 0}}},
        {"SIDE3D(G, 3, c, w)", {{"c", 255}, {"w", 0.5}}},
        {"SIDE3D(H, 3, 65280, 0.25)\nSIDE3D(G, 3, c, w)", {{"c", 65280}, {"w", 0.25}}},
        {"SIDE3D(G, -1, c, w)", {{"c", 0}, {"w", 0}}},
        {"SIDE3D(D, 3)\nSIDE3D(F, 1, p, d)", {{"d", 11}}},
        {"SIDE3D(D, 500)\nSIDE3D(F, 1, p, d)", {{"d", 12}}},
    });
}

TEST_F(Side3D, OperationsOverAnObjectsFaces)
{
    verifier({
        // how 1, one level: each face into four; two levels of three.
        {"SIDE3D(I, 1, 7, 0)\nSIDE3D(F, 1, p, d)\nn = d - p + 1", {{"n", 48}}},
        {"SIDE3D(I, 1, 0, 2)\nSIDE3D(F, 1, p, d)\nn = d - p + 1", {{"n", 108}}},
        {"SIDE3D(I, 2, 1, 1)\nSIDE3D(F, 1, p, d)", {{"d", 12}}}, // no object 2
        {"SIDE3D(J, 1, 65535, 0.75)\nSIDE3D(G, 7, c, w)", {{"c", 65535}, {"w", 0.75}}},
        {"SIDE3D(M, 1, 16777215, 1, 0)\nSIDE3D(G, 1, c, w)", {{"c", 255}, {"w", 0.5}}},
        {"SIDE3D(M, 1, 16777215, 1, 1)\nSIDE3D(G, 1, c, w)", {{"c", 16777215}, {"w", 1}}},
        // Along Y (axis 1) from black to white: the top faces white.
        {"SIDE3D(L, 1, 1, 0, 16777215, 0)\nSIDE3D(G, 11, c, w)", {{"c", 16777215}}},
        {"SIDE3D(L, 1, -3, 0, 16777215, 0)\nSIDE3D(G, 3, c, w)", {{"c", 16777215}}}, // X: face at x = 50
        {"SIDE3D(K, 1)\nSIDE3D(G, 1, c, w)\nx = 1", {{"x", 1}}},
        {"SIDE3D(E, 1)\nSIDE3D(F, 1, p, d)", {{"d", 12}}},
    });
}

class Coordonnees : public essaisscene3d::Fixture
{
protected:
    void preparer() override
    {
        for (int n : {2, 3})
            f.OPicture[n].setBorderStyle(0);
        f.OPicture[3].setPixels({0, 0, 200, 100});
        f.OPicture[2].setPixels({0, 0, 400, 300});
    }
    // The outer size of surface 2 in the window's units.
    void taille(double& w, double& h)
    {
        ASSERT_TRUE(lancer("", {}));
        preparer();
        w = f.OPicture[2].width();
        h = f.OPicture[2].height();
        fermer();
    }
};

TEST_F(Coordonnees, UserCoordinatesAndDistances)
{
    verifier({
        {"COORDINATESYSTEM(A, 3, 0, 100, 100, 0)\nCOORDINATESYSTEM(D, 3, g, d, h, b)\nCOORDINATESYSTEM(C, 3, "
         "w, l)",
         {{"g", 0}, {"d", 100}, {"h", 100}, {"b", 0}, {"w", 100}, {"l", -100}}},
        {"COORDINATESYSTEM(A, 3, 0, 100, 100, 0)\nCOORDINATESYSTEM(B, 3)\nCOORDINATESYSTEM(D, 3, g, d, h, b)",
         {{"g", 0}, {"d", 200}, {"h", 0}, {"b", 100}}},
        {"COORDINATESYSTEM(E, 0, 0, 3, 4, r)", {{"r", 5}}},
    });
}

TEST_F(Coordonnees, GridsByCountAndBySize)
{
    double w = 0, h = 0;
    taille(w, h);
    ASSERT_GT(w, 0);
    verifier({
        {"GRID(B, 2, 4, 3)\nGRID(D, 2, 1, cw, ch)\nGRID(E, 2, 4, 3, x, y)",
         {{"cw", w / 4}, {"ch", h / 3}, {"x", 3 * w / 4}, {"y", 2 * h / 3}}},
        {"GRID(B, 2, 4, 3)\nGRID(F, 2, 0, 0, c, l)", {{"c", 1}, {"l", 1}}},
        {"GRID(B, 2, 4, 3)\nGRID(F, 2, 100000, 0, c, l)", {{"c", 0}, {"l", 1}}},
        {"GRID(B, 2, 4, 3)\nGRID(E, 2, 0, 9, x, y)", {{"x", 0}, {"y", 2 * h / 3}}},
        {"GRID(B, 2, 4, 3)\nGRID(D, 2, 9, a, b)", {{"a", 0}, {"b", 0}}},
        {"GRID(B, 2, 4, 3)\nGRID(A, 30)\nGRID(E, 2, 2, 2, x, y)\nGRID(F, 2, 10, 10, c, l)",
         {{"x", 0}, {"y", 0}, {"c", 0}, {"l", 0}}},
        // A cell size that rounds to 0 stores nothing.
        {"GRID(B, 2, 4, 3)\nGRID(C, 2, 0.3, 0.3)\nGRID(D, 2, 0, c, l)", {{"c", 4}, {"l", 3}}},
    });
}

TEST_F(Coordonnees, AGridOfCellsOfAGivenSizeIsCentred)
{
    double w = 0, h = 0;
    taille(w, h);
    const double colonnes = std::trunc(std::nearbyint(w) / 30), lignes = std::trunc(std::nearbyint(h) / 30);
    verifier({{"GRID(C, 2, 30, 30)\nGRID(D, 2, 0, c, l)\nGRID(D, 2, 2, mg, mh)",
               {{"c", colonnes},
                {"l", lignes},
                {"mg", std::trunc(std::trunc(w - colonnes * 30) / 2)},
                {"mh", std::trunc(std::trunc(h - lignes * 30) / 2)}}}});
}

} // namespace
