// The ray tracer's instructions on the run-time window: RAYTRACING's
// settings and render, MATTER and LIGHTSPOT, the slots of SPHERE, CYLINDER
// and POLYHEDRON, FORM and TEXTURE.
#include <QFile>
#include <QImage>

#include "graphics/3d/modtraceur.h"
#include "platform/forms/picturebox.h"
#include "platform/forms/progressbar.h"
#include "platform/fs/chemins.h"
#include "script/gadgets/scene3d/essaisscene3d.h"
#include "script/gadgets/tampons.h"

namespace
{

using essaisscene3d::Cas;

// Fixture for the ray tracer's tests: avant starts a new scene ahead of a script, and a case that
// wants none begins with RAYTRACING(A, 0).
class Traceur : public essaisscene3d::Fixture
{
protected:
    void SetUp() override
    {
        essaisscene3d::Fixture::SetUp();
        avant = "RAYTRACING(A, 1)\n";
    }
    // Without a border the drawing area is the full 80 by 60 pixels, which the render test counts
    // on for its centre and last row. The green ground shows which pixels a render left untouched.
    void preparer() override
    {
        f.OPicture[4].setBorderStyle(0);
        f.OPicture[4].setBackColor(0x00FF00);
        f.OPicture[4].setPixels({0, 0, 80, 60});
    }
};

TEST_F(Traceur, SettingsAndTheirDefaults)
{
    // The first case changes the settings and then starts the scene again, so what it reads back
    // are the defaults. The point number of E is held between 0 and 1: 5 writes the target and -2
    // the eye. Without a scene the getters give 0 and the setters store nothing. K keeps 7.5 as
    // given.
    verifier({
        {"RAYTRACING(E, 0, 1, 2, 3)\nRAYTRACING(G, 2)\nRAYTRACING(I, 0)\nRAYTRACING(K, 3)\nRAYTRACING(M, "
         "0.5)\n"
         "RAYTRACING(O, 7)\nRAYTRACING(C, 1, 2, 3)\nRAYTRACING(A, 1)\nRAYTRACING(F, 0, x, y, z)\n"
         "RAYTRACING(H, a)\nRAYTRACING(J, p)\nRAYTRACING(L, d)\nRAYTRACING(N, s)\nRAYTRACING(P, e)\n"
         "RAYTRACING(D, r1, r2, r3)",
         {{"x", 8},
          {"y", 4},
          {"z", 4},
          {"a", 1.570796326794895},
          {"p", 0.15},
          {"d", 8},
          {"s", 0.01},
          {"e", 100},
          {"r1", 0.005},
          {"r2", 4},
          {"r3", 0.8}}},
        {"RAYTRACING(F, 1, x, y, z)", {{"x", 0}, {"y", -1}, {"z", 0}}},
        {"RAYTRACING(E, 5, 1, 2, 3)\nRAYTRACING(F, 1, x, y, z)\nRAYTRACING(E, -2, 4, 5, 6)\nRAYTRACING(F, 0, "
         "a, b, "
         "c)",
         {{"x", 1}, {"z", 3}, {"a", 4}, {"c", 6}}},
        {"RAYTRACING(A, 0)\nRAYTRACING(H, a)\nRAYTRACING(B, b)\nRAYTRACING(G, 2.5)\nRAYTRACING(H, c)",
         {{"a", 0}, {"b", 0}, {"c", 0}}},
        {"RAYTRACING(K, 7.5)\nRAYTRACING(L, d)\nRAYTRACING(B, b)", {{"d", 7.5}, {"b", 1}}},
    });
}

TEST_F(Traceur, MaterialsAndLights)
{
    // Names are compared without case or outer blanks. The same name may be added twice: red then
    // counts as two, and deleting it removes one, so C still finds the other. Colours are held to
    // whole bytes, 300, -5 and 12.9 becoming 255, 0 and 12. A light starts switched on, and K with
    // 0.7 switches it off because the fraction is dropped.
    verifier({
        {"MATTER(A,  Red , ok)\nMATTER(C, red, c)\nMATTER(F, RED, r, g, b, t)",
         {{"ok", 1}, {"c", 1}, {"r", 0}, {"g", 0}, {"b", 0}, {"t", 1}}},
        {"MATTER(A, red, a)\nMATTER(A, red, b)\nMATTER(B, n)\nMATTER(D, red, d)\nMATTER(C, red, "
         "c)\nMATTER(B, m)",
         {{"n", 2}, {"d", 1}, {"c", 1}, {"m", 1}}},
        {"MATTER(A, red, a)\nMATTER(E, red, 300, -5, 12.9, t)\nMATTER(F, red, r, g, b, t2)",
         {{"t", 1}, {"r", 255}, {"g", 0}, {"b", 12}, {"t2", 1}}},
        {"MATTER(A, red, a)\nMATTER(G, red, 0.35, 0.5, 1.33, t)\nMATTER(H, red, r, tr, n, t2)",
         {{"r", 0.35}, {"tr", 0.5}, {"n", 1.33}, {"t2", 1}}},
        {"MATTER(A,   , a)\nMATTER(B, n)\nMATTER(E, rien, 1, 2, 3, t)", {{"a", 0}, {"n", 0}, {"t", 0}}},
        {"RAYTRACING(A, 0)\nMATTER(A, red, a)\nMATTER(B, n)\nLIGHTSPOT(A, lamp, l)",
         {{"a", 0}, {"n", 0}, {"l", 0}}},
        {"LIGHTSPOT(A, lamp, a)\nLIGHTSPOT(A, spot, b)\nLIGHTSPOT(D, lamp, d)\nLIGHTSPOT(C, spot, "
         "c)\nLIGHTSPOT(B, n)",
         {{"a", 1}, {"b", 2}, {"d", 1}, {"c", 1}, {"n", 1}}},
        {"LIGHTSPOT(A, lamp, a)\nLIGHTSPOT(L, lamp, o, t)\nLIGHTSPOT(K, lamp, 0.7, k)\nLIGHTSPOT(L, lamp, "
         "o2, t2)",
         {{"o", 1}, {"t", 1}, {"k", 1}, {"o2", 0}, {"t2", 1}}},
        {"LIGHTSPOT(J, rien, k, t)", {{"k", 0}, {"t", 0}}},
        {"LIGHTSPOT(A, l, a)\nLIGHTSPOT(E, l, 1, 2, 3, t)\nLIGHTSPOT(G, l, 0.5, 0.6, 0.7, u)\nLIGHTSPOT(I, "
         "l, 0.1, v)\n"
         "LIGHTSPOT(F, l, x, y, z, t1)\nLIGHTSPOT(H, l, r, g, b, t2)\nLIGHTSPOT(J, l, k, t3)",
         {{"x", 1}, {"z", 3}, {"g", 0.6}, {"k", 0.1}, {"t3", 1}}},
    });
}

TEST_F(Traceur, SlotsMakeObjectsFromTheirTemplate)
{
    // Slot numbers are held between 0 and 64, so 70 writes slot 64 and -3 writes slot 0. An
    // unknown material leaves the slot's earlier one in place, while a texture name is stored even
    // when the result is 0. A slot without a material makes no object. In POLYHEDRON, E with 0
    // sets both rectangles and E with 2 only the upper, so the lower still reads 2, 3, 4. The
    // check after this call relies on the 1, 2, 3 written to slot 64 here.
    verifier({
        {"SPHERE(C, 70, 1, 2, 3)\nSPHERE(D, 64, x, y, z)\nSPHERE(C, -3, 4, 5, 6)\nSPHERE(D, 0, a, b, c)",
         {{"x", 1}, {"z", 3}, {"a", 4}, {"c", 6}}},
        {"MATTER(A, gold, m)\nSPHERE(G, 5, Gold, a)\nSPHERE(G, 5, lead, b)\nSPHERE(H, 5, t$)",
         {{"a", 1}, {"b", 0}},
         {{"t$", "gold"}}},
        {"CYLINDER(K, 5, lead, a)\nCYLINDER(L, 5, t$)\nCYLINDER(Q, 5, q)",
         {{"a", 0}, {"q", 0}},
         {{"t$", "lead"}}},
        {"SPHERE(I, 2, Wood, 0.5, 1, a)\nSPHERE(J, 2, t, p, n$)",
         {{"a", 0}, {"t", 0.5}, {"p", 1}},
         {{"n$", "wood"}}},
        {"SPHERE(H, 3, Litteral)", {}, {}, 1},
        {"SPHERE(B, 0)\nSPHERE(K, 0, k)", {{"k", 0}}},
        {"CYLINDER(I, 4, 0.5)\nCYLINDER(J, 4, a)\nCYLINDER(I, 4, 0.51)\nCYLINDER(J, 4, b)\nCYLINDER(I, 4, "
         "7)\n"
         "CYLINDER(J, 4, c)",
         {{"a", 0}, {"b", 1}, {"c", 1}}},
        {"POLYHEDRON(E, 1, 0, 2, 3, 4)\nPOLYHEDRON(F, 1, 1, a, b, c)\nPOLYHEDRON(E, 1, 2, 9, 9, 9)\n"
         "POLYHEDRON(F, 1, 0, d, e, g)\nPOLYHEDRON(F, 1, 1, h, i, j)",
         {{"a", 2}, {"c", 4}, {"d", 2}, {"g", 4}, {"h", 9}}},
        {"MATTER(A, m, x)\nSPHERE(G, 1, m, a)\nSPHERE(K, 1, k)\nSPHERE(K, 1, k2)\nPOLYHEDRON(I, 1, m, b)\n"
         "POLYHEDRON(M, 1, 7, p)\nCYLINDER(K, 1, m, c)\nCYLINDER(Q, 1, q)",
         {{"k", 1}, {"k2", 1}, {"p", 1}, {"q", 1}}},
    });
    EXPECT_EQ(modTraceur::scene, nullptr); // the end of the run drops the scene
    // The slots stay from one run to the next.
    verifier({{"RAYTRACING(A, 0)\nSPHERE(D, 64, x, y, z)", {{"x", 1}}}});
}

TEST_F(Traceur, FormBuildsAPolyhedronVertexByVertex)
{
    // Reads x of vertex 1 while the polyhedron is still under construction. The -1 for a missing
    // polyhedron or vertex differs from the 11 and 0 expected below.
    auto sommet = [] {
        const auto* s = Vexo::formeencours ? Vexo::formeencours->sommet(1) : nullptr;
        return s ? s->x : -1.0;
    };
    // With no turn the placement only adds its origin: 1 + 10 = 11. E comes before F because it
    // sizes the vertex table.
    executer("FORM(A, 1)\nFORM(B, 10, 0, 0, 0, 0, 0)\nFORM(E, 8)\nFORM(F, 1, 1, 2, 3)");
    EXPECT_EQ(sommet(), 11);
    EXPECT_EQ(Vexo::origineforme[0], 10);
    fermer();
    // A clears the rotation matrix, and F stores nothing until B sets a new one, so vertex 1 keeps
    // its 0.
    executer("FORM(A, 1)\nFORM(E, 8)\nFORM(F, 1, 1, 2, 3)\nFORM(F, 9, 1, 2, 3)");
    EXPECT_EQ(sommet(), 0);               // no placement since A: nothing stored,
    EXPECT_EQ(Vexo::origineforme[0], 10); // though the last origin is kept
    fermer();
    // The vertex count is held between 1 and 32767, so -5 gives 1 and 40000 gives 32767.
    executer("FORM(A, 1)\nFORM(E, -5)");
    EXPECT_EQ(Vexo::formeencours->nombresommets(), 1);
    fermer();
    executer("FORM(A, 1)\nFORM(E, 40000)\nFORM(C, m, c)");
    EXPECT_EQ(Vexo::formeencours->nombresommets(), 32767);
    fermer();
    verifier({
        {"MATTER(A, m, x)\nFORM(A, 1)\nFORM(C, m, c)\nFORM(B, 0, 0, 0, 0, 0, 0)\nFORM(E, 3)\nFORM(F, 1, 0, "
         "0, 0)\n"
         "FORM(F, 2, 1, 0, 0)\nFORM(F, 3, 0, 1, 0)\nFORM(G, 1)\nFORM(H, 1, 1, 2, 3, 0)\nFORM(I)\nFORM(I)",
         {{"c", 1}}},
        {"RAYTRACING(A, 0)\nFORM(A, 1)\nFORM(C, m, c)\nFORM(D, t, d)", {{"c", 0}, {"d", 0}}},
    });
}

TEST_F(Traceur, TexturesAreLoadedNamedAndSaved)
{
    const QString dossier = temporaire.path();
    QImage image(8, 4, QImage::Format_RGB32);
    image.fill(qRgb(10, 20, 30));
    ASSERT_TRUE(image.save(dossier + "/brick.bmp", "BMP"));
    // A file with a picture's extension but plain text inside, used to test loading and saving of
    // an unreadable picture.
    QFile abime(dossier + "/abime.bmp");
    ASSERT_TRUE(abime.open(QIODevice::WriteOnly));
    abime.write("pas une image");
    abime.close();
    const std::string d = chemins::versWindows(dossier);
    // A texture is named after its file without the extension, whatever the case. H makes room for
    // at least the number asked and does not shrink: after 3, asking for 1 still gives 3. E names
    // a free place, and C removes bois without touching pierre.
    verifier({
        {"TEXTURE(D, " + d + ", Brick.BMP, a)\nTEXTURE(B, Brick , b)\nTEXTURE(D, " + d + ", absent.bmp, c)",
         {{"a", 1}, {"b", 1}, {"c", 0}}},
        {"TEXTURE(H, 3, n)\nTEXTURE(H, 1, m)\nTEXTURE(I, i)", {{"n", 3}, {"m", 3}, {"i", 3}}},
        {"TEXTURE(H, 3, n)\nTEXTURE(E, bois, e)\nTEXTURE(E, pierre, f)\nTEXTURE(C, bois, c)\nTEXTURE(B, "
         "bois, b)\nTEXTURE(B, pierre, "
         "p)",
         {{"e", 1}, {"f", 1}, {"c", 1}, {"b", 0}, {"p", 1}}},
        {"TEXTURE(G, brick, " + d + ", g)\nTEXTURE(G, rien, " + d + ", h)", {{"g", 1}, {"h", 0}}},
        // A picture that could not be read cannot be saved: the older file stays
        // and the result says nothing was written.
        {"TEXTURE(H, 3, n)\nTEXTURE(D, " + d + ", abime.bmp, a)\nTEXTURE(B, abime, b)\nTEXTURE(G, abime, " +
             d + ", g)",
         {{"a", 1}, {"b", 1}, {"g", 0}}},
        {"RAYTRACING(A, 0)\nTEXTURE(B, brick, b)", {{"b", 0}}},
    });
    // G has written brick back over the file it came from, so the colour must survive loading and
    // saving.
    EXPECT_EQ(QImage(dossier + "/brick.bmp").pixel(3, 2), qRgb(10, 20, 30));
    ASSERT_TRUE(abime.open(QIODevice::ReadOnly));
    EXPECT_EQ(abime.readAll(), "pas une image");
    // F copies the texture onto a surface (direction 1).
    executer("TEXTURE(F, 1, 4, brick, f)");
    // This last script loads nothing: brick is still there from the runs above, so textures
    // outlast a run.
    EXPECT_EQ(f.OPicture[4].image().pixel(1, 1), qRgb(10, 20, 30));
}

TEST_F(Traceur, ARenderFillsTheSurfaceAndMovesTheBar)
{
    // Eye and light both stand at 10 on X and look at a sphere of radius 2 at the origin, so the
    // middle of the picture is fully lit. R comes before Q because the render moves the bar only
    // if it is visible.
    executer(
        "MATTER(A, blanc, m)\nMATTER(E, blanc, 255, 255, 255, m)\nLIGHTSPOT(A, l, n)\n"
        "LIGHTSPOT(E, l, 10, 0, 0, n)\nLIGHTSPOT(G, l, 1, 1, 1, n)\nSPHERE(C, 1, 0, 0, 0)\nSPHERE(E, 1, 2)\n"
        "SPHERE(G, 1, blanc, s)\nSPHERE(K, 1, s)\nRAYTRACING(E, 0, 10, 0, 0)\nRAYTRACING(E, 1, 0, 0, 0)\n"
        "RAYTRACING(O, 10)\nRAYTRACING(R, 0, 0, 100, 10, 0, 0, 0, 16777215, 255)\nRAYTRACING(Q, 4)");
    const QImage image = f.OPicture[4].image();
    EXPECT_EQ(image.pixel(0, 0), qRgb(0, 255, 0)) << "row 0 and column 0 keep their colour";
    EXPECT_EQ(image.pixel(1, 1), qRgb(0, 0, 0)) << "nothing hit: black";
    EXPECT_EQ(image.pixel(40, 30), qRgb(255, 255, 255)) << "the sphere's lit centre";
    forms::ProgressBar* barre = Vexo::xray3d();
    ASSERT_NE(barre, nullptr);
    EXPECT_TRUE(barre->visible());
    // The bar's maximum is the height in rows and its value the last row received, here 60.
    EXPECT_EQ(barre->value(), 60);
    fermer();
    // Target 25: pixel buffer 0 bound to the surface takes the picture, the
    // surface itself is left alone until the buffer is written back. A
    // light of negative red leaves the red that cannot be a byte as it was.
    executer(
        "MATTER(A, blanc, m)\nMATTER(E, blanc, 255, 255, 255, m)\nLIGHTSPOT(A, l, n)\n"
        "LIGHTSPOT(E, l, 10, 0, 0, n)\nLIGHTSPOT(G, l, -1, 1, 1, n)\nSPHERE(C, 1, 0, 0, 0)\nSPHERE(E, 1, 2)\n"
        "SPHERE(G, 1, blanc, s)\nSPHERE(K, 1, s)\nRAYTRACING(E, 0, 10, 0, 0)\nRAYTRACING(E, 1, 0, 0, 0)\n"
        "RAYTRACING(O, 10)\nPICTUREBUFFER(A, 0, 4, lie)\nPICTUREBUFFER(J, 0, 77)\nRAYTRACING(Q, 25)");
    // J first fills the buffer with 77, so a channel the render skips can be told from one it
    // wrote.
    EXPECT_EQ(f.OPicture[4].image().pixel(40, 30), qRgb(0, 255, 0));
    ASSERT_EQ(Vexo::tamponpix.largeur, 80);
    // Bytes run blue, green, red: the first two are written as 255 and the red keeps its 77.
    EXPECT_EQ(std::vector<uint8_t>(Vexo::tamponpix.octet(1, 40, 30), Vexo::tamponpix.octet(1, 40, 30) + 3),
              (std::vector<uint8_t>{255, 255, 77}));
    // A ray that hits nothing still writes black, replacing the 77 in these three channels.
    EXPECT_EQ(std::vector<uint8_t>(Vexo::tamponpix.octet(1, 2, 2), Vexo::tamponpix.octet(1, 2, 2) + 3),
              (std::vector<uint8_t>{0, 0, 0}));
    fermer();
    // Target 25 without a bound pixel buffer renders nothing.
    executer("RAYTRACING(Q, 30)\nRAYTRACING(S, 0.9)\nx = 1");
    // The 30 is held to 25, the pixel buffer, and with none bound the render returns at once. S
    // shows the bar only for 1, so 0.9 hides it.
    EXPECT_FALSE(Vexo::xray3d()->visible());
}

} // namespace
