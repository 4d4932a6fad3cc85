// The ray tracer: each object's intersection against hand-computed rays,
// the renderer's rules, and the picture made on several threads.
#include <gtest/gtest.h>

#include <cmath>

#include "graphics/3d/modmapping.h"
#include "graphics/3d/modtraceur.h"
#include "graphics/3d/objetstraceur.h"

namespace
{

using namespace modTraceur;

// Checks the ray tracer at two levels. The first tests shoot single rays at hand-built objects
// through TrouveT and compare distance, point and normal with values worked out by hand; the Trace
// fixture builds a small scene and goes through tracerrayon, eclairer and rendrescene. Some
// settings are global (profmax, seuilpoids, scene and the relief kernel), so the tests that change
// them depend on them being set again. The last test exercises the bump mapping without a scene.
void egal(const Vec3& v, double x, double y, double z, double tolerance = 1e-9)
{
    EXPECT_NEAR(v.x, x, tolerance);
    EXPECT_NEAR(v.y, y, tolerance);
    EXPECT_NEAR(v.z, z, tolerance);
}

// One flat colour is enough, since the tests read the coordinates from the impact and need the
// colour only to see that the texture was read.
RefTexture texture(int w, int h, QRgb couleur = qRgb(10, 20, 30))
{
    auto t = std::make_shared<ImageTexture>();
    t->image = QImage(w, h, QImage::Format_RGB32);
    t->image.fill(couleur);
    return t;
}

ObjetSphere sphere(double x, double y, double z, double r)
{
    ObjetSphere s;
    s.cx = x, s.cy = y, s.Cz = z, s.r = r;
    return s;
}

// Holds the outputs of one shot. The -7 and -1 are marks that let a test see that a refused ray
// wrote nothing. tmin is also an input: a negative value sets no bound, a positive one is the
// nearest hit so far, so a Tir shot twice carries its first distance into the second shot.
struct Tir {
    Vec3 P{-7, -7, -7}, N{-7, -7, -7};
    double tmin = -1;
    Impact impact;
    bool tirer(const CObjet& o, Vec3 origine, Vec3 direction)
    {
        return o.TrouveT(origine, direction, P, N, tmin, impact);
    }
};

TEST(Sphere, NearAndFarRootsAndRefusals)
{
    // The sphere spans z = 8 to 12. From outside, the near root 8 counts; from the centre, the
    // near one lies behind and the far one, 2, is taken.
    const ObjetSphere s = sphere(0, 0, 10, 2);
    Tir dehors;
    ASSERT_TRUE(dehors.tirer(s, {0, 0, 0}, {0, 0, 1}));
    EXPECT_DOUBLE_EQ(dehors.tmin, 8);
    egal(dehors.N, 0, 0, -1);
    Tir dedans;
    ASSERT_TRUE(dedans.tirer(s, {0, 0, 10}, {0, 0, 1}));
    EXPECT_DOUBLE_EQ(dedans.tmin, 2);
    egal(dedans.N, 0, 0, 1); // outward, along the ray
    Tir derriere;
    EXPECT_FALSE(derriere.tirer(s, {0, 0, 20}, {0, 0, 1}));
    egal(derriere.P, -7, -7, -7);
    EXPECT_EQ(derriere.tmin, -1);
    Tir rasant;
    // The ray touches the sphere at x = 2, where both roots are 10; a tangent ray counts as a hit.
    ASSERT_TRUE(rasant.tirer(s, {2, 0, 0}, {0, 0, 1}));
    EXPECT_DOUBLE_EQ(rasant.tmin, 10);
    egal(rasant.N, 1, 0, 0);
    Tir surface; // from the surface inwards: the root 0 hides the far one
    EXPECT_FALSE(surface.tirer(s, {0, 0, 8}, {0, 0, 1}));
    Tir borne;
    // A hit must be strictly nearer than the bound: 8 does not replace 8, but it does replace
    // 8.001.
    borne.tmin = 8;
    EXPECT_FALSE(borne.tirer(s, {0, 0, 0}, {0, 0, 1}));
    borne.tmin = 8.001;
    EXPECT_TRUE(borne.tirer(s, {0, 0, 0}, {0, 0, 1}));
}

TEST(Sphere, TextureCoordinatesWrapOnceAround)
{
    ObjetSphere s = sphere(0, 0, 0, 1);
    uint8_t r = 1, g = 1, b = 1;
    Tir t;
    // Without a texture the hit itself works, but MapTexture answers false.
    t.tirer(s, {-5, 0, 0}, {1, 0, 0});
    EXPECT_FALSE(s.MapTexture(t.impact, r, g, b));
    s.texture = texture(200, 100);
    Tir gauche;
    // MapX follows the angle around z, measured from +x: half a turn gives 100 of 200, and the
    // three quarters of a turn below give 150. The equator falls on half the height, 50.
    ASSERT_TRUE(gauche.tirer(s, {-5, 0, 0}, {1, 0, 0})); // N = (-1, 0, 0)
    EXPECT_FLOAT_EQ(gauche.impact.MapX, 100);
    EXPECT_FLOAT_EQ(gauche.impact.MapY, 50);
    Tir bas;
    ASSERT_TRUE(bas.tirer(s, {0, -5, 0}, {0, 1, 0})); // N = (0, -1, 0)
    EXPECT_FLOAT_EQ(bas.impact.MapX, 150);
    ASSERT_TRUE(s.MapTexture(bas.impact, r, g, b));
    EXPECT_EQ(r, 10);
    EXPECT_EQ(b, 30);
    // A quarter turn of MapTheta brings the pole to the middle row of the image.
    s.MapTheta = CmodMaths::pi / 2;
    Tir pole;
    ASSERT_TRUE(pole.tirer(s, {0, 0, 5}, {0, 0, -1})); // the north pole
    EXPECT_NEAR(pole.impact.MapY, 50, 1e-4);
}

ObjetCylindre cylindre(bool plat)
{
    ObjetCylindre c;
    c.r = 1;
    c.H = 4;
    c.FacesPlates = plat;
    // The axis is set by this call; without it the cylinder has no direction and is not hit, as
    // the end of the next test shows. With H = 4 centred on the origin, the ends lie at z = -2 and
    // 2.
    c.rotation(0, 0); // axis +z
    return c;
}

TEST(Cylindre, TubeEndsAndRefusals)
{
    Tir travers;
    ASSERT_TRUE(travers.tirer(cylindre(false), {5, 0, 0}, {-1, 0, 0}));
    EXPECT_DOUBLE_EQ(travers.tmin, 4);
    egal(travers.N, 1, 0, 0);
    Tir ouvert;
    // Without flat ends, a ray along the axis runs through the tube and touches nothing.
    EXPECT_FALSE(ouvert.tirer(cylindre(false), {0, 0, 10}, {0, 0, -1}));
    Tir ferme;
    // The disc at z = 2 closes the end: 10 - 2 = 8.
    ASSERT_TRUE(ferme.tirer(cylindre(true), {0, 0, 10}, {0, 0, -1}));
    EXPECT_DOUBLE_EQ(ferme.tmin, 8);
    egal(ferme.N, 0, 0, 1);
    // Slanted into the open end: the inner wall, its normal away from the axis.
    const double n = std::sqrt(0.5);
    Tir biais;
    // The ray crosses the plane z = 2 at x = 0.5, inside the open end, and reaches the wall at x =
    // 1, z = 1.5. The normal is not turned towards the ray.
    ASSERT_TRUE(biais.tirer(cylindre(false), {0, 0, 2.5}, {n, 0, -n}));
    egal(biais.P, 1, 0, 1.5, 1e-9);
    egal(biais.N, 1, 0, 0, 1e-9);
    // Parallel to the axis, 1.5 r from it, on a tall cylinder: no hit.
    Tir parallele;
    EXPECT_FALSE(parallele.tirer(cylindre(true), {1.5, 0, 10}, {0, 0, -1}));
    ObjetCylindre sansaxe;
    sansaxe.r = 1, sansaxe.H = 1;
    Tir aucun;
    EXPECT_FALSE(aucun.tirer(sansaxe, {5, 0, 0}, {-1, 0, 0}));
}

TEST(Cylindre, AnyAxisAndTheDiscsCarryNoTexture)
{
    ObjetCylindre c = cylindre(true);
    // With cx = 3 and a length of 4, the cylinder runs from x = 1 to 5, so the ray from x = 10
    // meets the disc at a distance of 5.
    c.rotation(CmodMaths::pi / 2, 0); // axis along +x
    c.cx = 3;
    c.texture = texture(64, 32);
    Tir bout;
    ASSERT_TRUE(bout.tirer(c, {10, 0, 0}, {-1, 0, 0}));
    EXPECT_NEAR(bout.tmin, 5, 1e-9);
    egal(bout.N, 1, 0, 0, 1e-9);
    // A MapX of -1 marks a hit without texture coordinates, and MapTexture then answers false.
    EXPECT_EQ(bout.impact.MapX, -1);
    uint8_t r = 0, g = 0, b = 0;
    EXPECT_FALSE(c.MapTexture(bout.impact, r, g, b));
    Tir tube;
    ASSERT_TRUE(tube.tirer(c, {3, 0, 5}, {0, 0, -1}));
    EXPECT_NEAR(tube.tmin, 4, 1e-9);
    egal(tube.N, 0, 0, 1, 1e-9);
    EXPECT_TRUE(c.MapTexture(tube.impact, r, g, b));
    EXPECT_NEAR(tube.impact.MapY, 16, 1e-4); // half way along
}

// A box of 2 x 2 x 2 at the origin, as the scene's builder makes it.
std::shared_ptr<ObjetPolyedre> boite()
{
    // The modElements builders write into the global scene, so it must exist before they are
    // called. The shared pointer keeps the box alive once the scene is released.
    scene = std::make_unique<SceneTraceur>();
    modElements::creermateriau(255, 255, 255, 0, 0, 0, "blanc");
    modElements::creerpolyedre(0, 0, 0, 0, 2, 2, 2, 2, 2, 2, 0, 0, 0, 1, nullptr, nullptr);
    auto p = std::dynamic_pointer_cast<ObjetPolyedre>(scene->sceneobjets.at(0));
    scene.reset();
    return p;
}

TEST(Polyedre, OutwardNormalsFromOutsideAndInside)
{
    const auto b = boite();
    ASSERT_TRUE(b);
    Tir dehors;
    // The box spans -1 to 1 on each axis, so the near face is at 5 - 1 = 4. x and y differ to keep
    // the ray off the diagonal shared by two triangles.
    ASSERT_TRUE(dehors.tirer(*b, {0.3, 0.2, -5}, {0, 0, 1}));
    EXPECT_DOUBLE_EQ(dehors.tmin, 4);
    egal(dehors.N, 0, 0, -1);
    Tir dedans;
    ASSERT_TRUE(dedans.tirer(*b, {0.3, 0.2, 0}, {0, 1, 0}));
    // From y = 0.2 to the wall at 1. Even from inside, the normal points out of the box.
    EXPECT_DOUBLE_EQ(dedans.tmin, 0.8);
    egal(dedans.N, 0, 1, 0);
    Tir diagonale; // through the shared diagonal of the face z = -1
    // A point on the shared edge belongs to neither triangle of the near face, so no hit at 4 may
    // be reported; a miss or a hit farther on both pass.
    EXPECT_FALSE(diagonale.tirer(*b, {0.5, 0.5, -5}, {0, 0, 1}) && diagonale.tmin == 4);
    Tir rasant; // in the plane of a face
    EXPECT_FALSE(rasant.tirer(*b, {-5, 1, 5}, {1, 0, 0}));
}

TEST(Polyedre, TrianglesAndTheirTextureCorners)
{
    // Vertices and faces are numbered from 1, and each table is sized before it is filled; vertex
    // 4 is refused in a table of three.
    ObjetPolyedre t;
    t.RedimSommet(3);
    t.CreeSommet(1, 0, 0, 0);
    t.CreeSommet(2, 1, 0, 0);
    t.CreeSommet(3, 0, 1, 0);
    EXPECT_FALSE(t.CreeSommet(4, 9, 9, 9));
    t.RedimFace(2);
    t.CreeFace(1, 1, 2, 3, 0);
    t.CreeFace(2, 1, 2, 9, 0); // a corner outside the table: never hit
    Tir pres;
    ASSERT_TRUE(pres.tirer(t, {0.01, 0.01, -1}, {0, 0, 1}));
    egal(pres.N, 0, 0, 1);
    // The coordinates are the weights of the corners: MapX that of S1, 1 - 0.01 - 0.01 = 0.98, and
    // MapY that of S3, 0.01.
    EXPECT_NEAR(pres.impact.MapX, 0.98, 1e-6); // near S1: u close to 1
    EXPECT_NEAR(pres.impact.MapY, 0.01, 1e-6);
    Tir loin;
    ASSERT_TRUE(loin.tirer(t, {0.01, 0.98, -1}, {0, 0, 1}));
    EXPECT_NEAR(loin.impact.MapY, 0.98, 1e-6); // near S3: v close to 1
    // A face whose normal is nearly along y is tested in the (z, x) plane.
    ObjetPolyedre incline;
    incline.RedimSommet(3);
    incline.CreeSommet(1, 0, 0, 0);
    // The tiny y tilts the normal to about (0, 1, -0.00007). Seen along z the triangle would be a
    // sliver 0.00007 wide, so the test for inside must drop y, the normal's largest axis; there
    // the ray falls well within, with weights of 0.2.
    incline.CreeSommet(2, 0, 0.0000707, 1);
    incline.CreeSommet(3, 1, 0, 0);
    incline.RedimFace(1);
    incline.CreeFace(1, 1, 2, 3, 0);
    Tir dessus;
    EXPECT_TRUE(dessus.tirer(incline, {0.2, 5, 0.2}, {0, -1, 0}));
}

// ---- Rendering.

class Trace : public ::testing::Test
{
protected:
    SceneTraceur s;
    void SetUp() override
    {
        // Both limits are global and one test sets profmax to 0, so they are set again before each
        // test of the fixture.
        profmax = 8;
        seuilpoids = 0.01;
    }
    std::shared_ptr<CMateriau> materiau(uint8_t gris, double reflet = 0, double transmis = 0,
                                        double indice = 0)
    {
        auto m = std::make_shared<CMateriau>();
        m->r = m->g = m->B = gris;
        m->Coef_R = reflet;
        m->Coef_T = transmis;
        m->nRefrac = indice;
        return m;
    }
    void lumiere(double x, double y, double z, bool transparente = false)
    {
        auto l = std::make_shared<CLumiere>();
        l->cx = x, l->cy = y, l->Cz = z;
        l->Ir = l->Ig = l->Ib = 1;
        l->Transparent = transparente;
        s.scenelumieres.push_back(l);
    }
    // The sphere is answered after it joins the scene, so a test can still give it a texture.
    std::shared_ptr<ObjetSphere> boule(double x, double y, double z, double r, std::shared_ptr<CMateriau> m)
    {
        auto b = std::make_shared<ObjetSphere>(sphere(x, y, z, r));
        b->materiau = std::move(m);
        s.sceneobjets.push_back(b);
        return b;
    }
    std::array<double, 3> rayon(Vec3 o, Vec3 d, double poids = 1)
    {
        std::array<double, 3> c{};
        // The colours go in as 0 and the ray starts at depth 0 with the given weight; the weight
        // scales what comes back.
        tracerrayon(s, o, d, poids, 0, c[0], c[1], c[2]);
        return c;
    }
    std::vector<uint32_t> image(const Vue& v, int w, int h, int fils)
    {
        std::vector<uint32_t> pixels;
        // The rows are appended as they arrive, so comparing two pictures also checks that rows
        // come in order. Returning true asks for the next one.
        rendrescene(s, v, w, h, fils,
                    {[&](int32_t, const uint32_t* r) {
                         pixels.insert(pixels.end(), r, r + w);
                         return true;
                     },
                     nullptr});
        return pixels;
    }
    static Vue vue()
    {
        Vue v;
        v.oeil = {0, 0, -10};
        v.cible = {0, 0, 0};
        v.roulis = 3.14159265358979 / 2;
        v.perspective = 0.15;
        v.profondeur = 8;
        v.seuil = 0.01;
        v.echelle = 20;
        return v;
    }
};

TEST_F(Trace, AnEmptySceneIsBlack)
{
    // pixelcomplet on its own means that the three colour bytes are 0.
    for (uint32_t p : image(vue(), 8, 6, 1))
        EXPECT_EQ(p, pixelcomplet);
}

TEST_F(Trace, OwnColourLightAndAmbient)
{
    boule(0, 0, 0, 1, materiau(255));
    lumiere(0, 0, -10);
    // The light faces the surface head on and gives the full 255; the ambient term adds 10. The
    // ray's value is not limited, the stored pixel is.
    EXPECT_DOUBLE_EQ(rayon({0, 0, -5}, {0, 0, 1})[0], 265);
    Vue v = vue();
    v.perspective = 0;
    v.echelle = 100;
    EXPECT_EQ(image(v, 1, 1, 1)[0], pixelcomplet | 0xFFFFFF); // 265 stored as 255
    s.scenelumieres.clear();
    lumiere(0, 0, 10); // behind the sphere: only the ambient term
    // The sphere hides the light from its own near side, and the ambient 10 at a weight of 0.5
    // leaves 5.
    EXPECT_DOUBLE_EQ(rayon({0, 0, -5}, {0, 0, 1}, 0.5)[1], 5);
}

TEST_F(Trace, ShadowsStopAtTheLitPointAndTransparentLightsCastNone)
{
    boule(0, 0, 0, 1, materiau(200));
    lumiere(0, 0, -10);
    double r = 0, g = 0, b = 0;
    // The point, the sphere and the light lie on one line. An object blocks the light when it
    // stands between light and point, not when it lies beyond the point.
    eclairer(s, {0, 0, 3}, {0, 0, -1}, r, g, b); // the sphere lies between
    EXPECT_EQ(r, 0);
    eclairer(s, {0, 0, -3}, {0, 0, -1}, r, g, b); // the sphere lies beyond
    EXPECT_EQ(r, 1);
    s.scenelumieres.clear();
    lumiere(0, 0, -10, true);
    // r still holds 1 from the call before, so expecting 1 also checks that eclairer does not add
    // to the old value.
    eclairer(s, {0, 0, 3}, {0, 0, -1}, r, g, b);
    EXPECT_EQ(r, 1);
}

TEST_F(Trace, TotalInternalReflectionMovesTheTransmittedShareToTheMirrorRay)
{
    // Its own colour is 0, so whatever the ray brings back comes from the secondary rays, here
    // from the second sphere.
    boule(0, 0, 0, 1, materiau(0, 0.1, 0.6, 0.5));
    boule(-4, 0, 3, 2, materiau(255));
    lumiere(-1, 0, 8);
    // From inside, towards a grazing exit: the refraction is impossible.
    const Vec3 o{0.9, 0, 0}, d{0, 0, 1};
    // The ray leaves the unit sphere where x = 0.9, so z = sqrt(1 - 0.9²), about 0.436. This is
    // also the cosine between ray and normal, used in the mirror formula d - 2(d·n)n.
    const double z = std::sqrt(1 - 0.81);
    const Vec3 n{0.9, 0, z};
    const Vec3 reflet{d.x - 2 * z * n.x, d.y - 2 * z * n.y, d.z - 2 * z * n.z};
    // The mirror ray starts 0.0001 along the outward normal from the exit point, and the expected
    // ray has to start at the same place to match exactly.
    const Vec3 depart{0.9 + 0.0001 * n.x, 0, z + 0.0001 * n.z};
    // The weight is the mirror share plus the transmitted share, 0.1 + 0.6 = 0.7.
    const auto attendu = rayon(depart, reflet, 0.7);
    // If both rays came back black, the comparison below would prove nothing.
    ASSERT_GT(attendu[0], 0);
    const auto obtenu = rayon(o, d);
    for (int c = 0; c < 3; ++c)
        EXPECT_DOUBLE_EQ(obtenu[std::size_t(c)], attendu[std::size_t(c)]);
}

TEST_F(Trace, ADepthOfZeroStopsTheSecondaryRays)
{
    boule(0, 0, 0, 1, materiau(100, 0.5));
    // This sphere stands behind the ray's start and can be seen only in the mirror of the first
    // one, so its light is missing once profmax is 0.
    boule(0, 0, -8, 1, materiau(255));
    lumiere(0, 5, -10);
    const auto avec = rayon({0, 0, -5}, {0, 0, 1});
    profmax = 0;
    const auto sans = rayon({0, 0, -5}, {0, 0, 1});
    EXPECT_GT(avec[0], sans[0]);
}

TEST_F(Trace, PerspectiveZeroGivesParallelRays)
{
    boule(0, 0, 0, 1, materiau(255));
    lumiere(0, 0, -10);
    Vue pres = vue(), loin = vue();
    // Three times as far back: parallel rays give the same picture from both places, while the
    // perspective of 0.15 must show a difference.
    loin.oeil = {0, 0, -30};
    pres.perspective = loin.perspective = 0;
    EXPECT_EQ(image(pres, 40, 40, 1), image(loin, 40, 40, 1));
    pres.perspective = loin.perspective = 0.15;
    EXPECT_NE(image(pres, 40, 40, 1), image(loin, 40, 40, 1));
}

TEST_F(Trace, SeveralThreadsMakeTheSamePicture)
{
    // Glass, a mirror, textures and two lights make pixels of very unequal cost, so threads finish
    // their rows out of step.
    auto verre = materiau(200, 0.2, 0.6, 1.3);
    boule(0, 0, 0, 1.5, verre)->texture = texture(32, 16, qRgb(200, 40, 40));
    auto miroir = boule(2.5, 1, 2, 1.2, materiau(150, 0.7));
    auto c = std::make_shared<ObjetCylindre>();
    c->cx = -2.5, c->r = 0.8, c->H = 3, c->FacesPlates = true;
    c->rotation(1.2, 0.4);
    c->materiau = materiau(90, 0.3, 0.3, 1.5);
    c->texture = texture(16, 16, qRgb(40, 200, 40));
    s.sceneobjets.push_back(c);
    boule(0, -103, 0, 100, materiau(220, 0.1));
    lumiere(5, 8, -6);
    lumiere(-6, 4, -2);
    const Vue v = vue();
    // The single-thread picture is the reference; 8 and 3 threads must match it bit for bit.
    const std::vector<uint32_t> un = image(v, 96, 72, 1);
    EXPECT_EQ(image(v, 96, 72, 8), un);
    EXPECT_EQ(image(v, 96, 72, 3), un);
    int couleurs = 0;
    for (uint32_t p : un)
        couleurs += (p & 0xFFFFFF) != 0;
    // At least half the picture must be lit, or the equal pictures above could simply be black.
    EXPECT_GT(couleurs, 96 * 72 / 2);
}

TEST_F(Trace, AStopRequestEndsTheRenderAfterTheCurrentRows)
{
    boule(0, 0, 0, 1, materiau(255));
    int lignes = 0;
    rendrescene(s, vue(), 50, 200, 4,
                {[&](int32_t y, const uint32_t*) {
                     // Rows 0 to 9 answer true and row 10 answers false. lignes stays at 10 if no
                     // later row is handed over, even when other threads have already computed
                     // some.
                     lignes = y;
                     return y < 10;
                 },
                 nullptr});
    EXPECT_EQ(lignes, 10);
}

TEST(Relief, AUniformPictureLeavesTheNormalAndAnEdgeTiltsIt)
{
    // Four weights are made, and the first is 0.005 x 0.8 = 0.004.
    modMapping::preparernoyau(0.005, 4, 0.8);
    ASSERT_EQ(modMapping::noyaurelief.poids.size(), 4u);
    EXPECT_DOUBLE_EQ(modMapping::noyaurelief.poids[0], 0.004);
    const RefTexture uni = texture(40, 40, qRgb(128, 128, 128));
    Vec3 n{0, 0, 1};
    modMapping::perturbernormale(uni.get(), 0.5, 0.5, {1, 0, 0}, {0, 1, 0}, n);
    egal(n, 0, 0, 1, 1e-12);
    auto bord = std::make_shared<ImageTexture>();
    bord->image = QImage(40, 40, QImage::Format_RGB32);
    bord->image.fill(qRgb(0, 0, 0));
    for (int y = 0; y < 40; ++y)
        for (int x = 21; x < 40; ++x)
            bord->image.setPixel(x, y, qRgb(255, 255, 255));
    n = {0, 0, 1};
    modMapping::perturbernormale(bord.get(), 0.5, 0.5, {1, 0, 0}, {0, 1, 0}, n);
    EXPECT_LT(n.x, 0); // brighter on the positive side: towards -U
    EXPECT_NEAR(n.x * n.x + n.y * n.y + n.z * n.z, 1, 1e-12);
    // An empty kernel tilts nothing, but the normal still comes back with length 1: (0, 0, 2)
    // becomes (0, 0, 1).
    modMapping::preparernoyau(0.005, 0, 0.8);
    n = {0, 0, 2};
    modMapping::perturbernormale(bord.get(), 0.5, 0.5, {1, 0, 0}, {0, 1, 0}, n);
    egal(n, 0, 0, 1, 1e-12);
    // The kernel is global, so the one of four weights is put back after the empty one.
    modMapping::preparernoyau(0.005, 4, 0.8);
}

} // namespace
