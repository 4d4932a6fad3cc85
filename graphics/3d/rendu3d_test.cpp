// The renderer: projection, the face list and its order, shading, the six
// modes on a picture, the markers, and the face under a point.
#include <QColor>
#include <algorithm>
#include <cmath>
#include <random>

#include "graphics/3d/essais3d.h"
#include "platform/gdi/texte.h"

namespace
{

using namespace Moteur3D;
using essais3d::ob;

// Fixture for the tests below. They work with camera 1 and light 1, and their expected pixels rest
// on a camera at (0, 0, -400) looking along +Z with a half angle of 30 degrees.
class Rendu : public essais3d::Scene
{
protected:
    // The expected pixels depend on this size: the centre is (200, 150) and the width, as the
    // larger side, is what the view angle spans.
    SurfaceImage3D surface{400, 300};

    // Runs the first three stages of a render without listing or drawing. The order matters: the
    // view works from the world positions and the projection from the view positions.
    void projeter()
    {
        transformerobjets();
        transformervue(1);
        projetersommets(surface, 1);
    }
    // Counts the entries before the 0 that ends the list. Unlike the scene tables, the list starts
    // at slot 0.
    int32_t listes() const
    {
        int32_t n = 0;
        while (listefaces3d[std::size_t(n)] != 0)
            ++n;
        return n;
    }
    // A cube of side 100 centred on the origin, as OBJECT3D A makes it.
    int32_t cube(int32_t couleur = 0xFF)
    {
        const int32_t o = creerpave({100, 100, 100});
        recentrerobjet(o);
        colorerobjet(o, decomposercouleur(couleur), 0.5f);
        return o;
    }
    // Scans the whole picture, so a full match is 400 x 300 = 120000.
    int comptercouleur(int32_t couleur)
    {
        int n = 0;
        for (int y = 0; y < 300; ++y)
            for (int x = 0; x < 400; ++x)
                n += surface.pixel(x, y) == couleur;
        return n;
    }
};

TEST_F(Rendu, PerspectiveProjectionMapsTheViewAngleOntoTheLargerSide)
{
    // The camera stands at z = -400, so the first two vertices are 100 deep and the third lies in
    // its plane. 57.735 is 100 x tan 30 degrees, which must land on the right edge, x = 400.
    const int32_t o = essais3d::objet({{0, 0, -300}, {57.735f, 0, -300}, {0, 0, -400}}, {});
    projeter();
    const Vecteur3 centre = sommetsecran3d[std::size_t(ob(o).premiersommet)];
    EXPECT_NEAR(centre.x, 200, 1e-3);
    EXPECT_NEAR(centre.y, 150, 1e-3);
    // Depth after projection is f(z - n) / (z(f - n)); with z = 100, n = 1 and f = 1600 that is
    // about 0.9906.
    EXPECT_NEAR(centre.z, 1600.0 * 99 / (100 * 1599), 1e-5);
    EXPECT_NEAR(sommetsecran3d[std::size_t(ob(o).premiersommet + 1)].x, 400, 0.01);
    // In the camera's plane W is 0: the previous projection stays.
    EXPECT_EQ(sommetsecran3d[std::size_t(ob(o).premiersommet + 2)].x, 0);
    // A near distance of 0, or one equal to the far distance, gives no usable projection: the
    // answer is the null matrix.
    EXPECT_TRUE(matricesegales(matriceprojection(1, 0, 10, 1, 1, 0, 0, 0, 1), matricenulle()));
    EXPECT_TRUE(matricesegales(matriceprojection(1, 10, 10, 1, 1, 0, 0, 0, 1), matricenulle()));
}

TEST_F(Rendu, ParentsApplyAfterTheObjectsOwnMatrix)
{
    const int32_t parent = essais3d::objet({{0, 0, 0}}, {});
    const int32_t enfant = essais3d::objet({{1, 0, 0}}, {});
    // Both objects move so that the order shows: with the parent's matrix applied first, the
    // vertex would end at (10, 6, 0) instead of (5, 1, 0).
    objets3d[std::size_t(parent)].position = {10, 0, 0};
    objets3d[std::size_t(parent)].anglez = static_cast<float>(Moteur3D::pi / 2);
    objets3d[std::size_t(enfant)].parent = parent;
    objets3d[std::size_t(enfant)].position = {0, 5, 0};
    transformerobjets();
    const Vecteur3 m = sommetsmonde3d[std::size_t(ob(enfant).premiersommet)];
    // (1, 0, 0) moved to (1, 5, 0), then turned a quarter about Z to (-5, 1, 0), then moved by 10.
    EXPECT_NEAR(m.x, 5, 1e-4);
    EXPECT_NEAR(m.y, 1, 1e-4);
}

TEST_F(Rendu, AViewMatrixIsBuiltOnlyOnceAnObjectExists)
{
    transformervue(1);
    EXPECT_EQ(cameras3d[1].recalcul, -1);
    // An object without vertices or faces is enough: what counts is that an object exists, not
    // that there is something to draw.
    creerobjet(0, 0);
    transformervue(1);
    EXPECT_EQ(cameras3d[1].recalcul, 0);
}

TEST_F(Rendu, OnlyTheFacesTurnedToTheCameraAreListedFarthestFirst)
{
    cube();
    // Turned about two axes, the cube can show up to three sides, two triangles each.
    objets3d[1].anglex = 0.4f;
    objets3d[1].angley = 0.5f;
    projeter();
    listerfaces(1);
    const int32_t devant = listes();
    EXPECT_GT(devant, 0);
    EXPECT_LE(devant, 6); // three sides at most
    // The keys rise along the list while the faces come nearer, so a farther face has the smaller
    // key.
    for (int32_t k = 1; k < devant; ++k)
        EXPECT_LE(profondeurs3d[std::size_t(k - 1)], profondeurs3d[std::size_t(k)]);
    // With faces turned away accepted as well, the cube's 6 x 2 triangles are all listed.
    cameras3d[1].facesarriere = -1;
    listerfaces(1);
    EXPECT_EQ(listes(), 12);
    // A shorter list clears the rest of the longer one.
    cameras3d[1].facesarriere = 0;
    listerfaces(1);
    EXPECT_EQ(listes(), devant);
    EXPECT_EQ(listefaces3d[11], 0);
}

TEST_F(Rendu, FacesCrossingTheNearPlaneOrThePyramidAreLeftOut)
{
    // One corner behind the camera.
    essais3d::objet({{0, 0, 0}, {0, 10, 0}, {10, 0, -500}}, {{0, 2, 1}});
    // One corner just outside the pyramid (x at 60 % of the depth, more
    // than tan 30 degrees).
    essais3d::objet({{0, 0, 0}, {0, 10, 0}, {240, 0, 0}}, {{0, 2, 1}});
    // Both triangles are wound so that they face away from the camera. Without this option they
    // would be dropped for that reason and the test would prove nothing about the near plane or
    // the pyramid.
    cameras3d[1].facesarriere = -1;
    projeter();
    listerfaces(1);
    EXPECT_EQ(listes(), 0);
}

TEST_F(Rendu, TheQuicksortOrdersKeysAndMovesTheItems)
{
    // The smallest case that needs a swap: -2.0 sorts before -1.5, so item 9 must come ahead of
    // item 7.
    std::vector<float> cles{-1.5f, -2.0f};
    std::vector<int32_t> faces{7, 9};
    trirapide(cles, faces, 0, 1);
    EXPECT_EQ(faces[0], 9);
    // A fixed seed gives the same keys on every run, so a failure can be repeated.
    std::mt19937 hasard(7);
    for (int n : {3, 10, 1000, 5000}) {
        std::vector<float> c(std::size_t(n) + 1);
        std::vector<int32_t> e(std::size_t(n) + 1);
        for (int i = 0; i < n; ++i) {
            c[std::size_t(i)] = float(hasard() % 50); // many equal keys
            // Each item is the slot its key started in. After the sort, looking that slot up in
            // the old keys must give the key now beside the item; the order among equal keys is
            // left open.
            e[std::size_t(i)] = i;
        }
        const std::vector<float> avant = c;
        trirapide(c, e, 0, n - 1);
        EXPECT_TRUE(std::is_sorted(c.begin(), c.begin() + n));
        for (int i = 0; i < n; ++i)
            EXPECT_EQ(avant[std::size_t(e[std::size_t(i)])], c[std::size_t(i)]);
    }
}

TEST_F(Rendu, ShadingOfTheDefaultScene)
{
    // A face at z = 0 turned towards the camera and light at (0, 0, -400).
    const int32_t o = essais3d::objet({{0, 0, 0}, {0, 10, 0}, {10, 0, 0}}, {{0, 1, 2}}, 0xFFFFFF);
    Face3D& f = faces3d[std::size_t(ob(o).premiereface)];
    transformerobjets();
    // (0, 10, 0) x (10, 0, 0) = (0, 0, -100): the normal points to the camera, and its length of
    // 100 must not affect the shading.
    const Vecteur3 n = normaleface(ob(o).premiereface);
    EXPECT_LT(n.z, 0);
    f.speculaire = 1;
    auto c = couleureclairee(centreface(ob(o).premiereface), n, ob(o).premiereface, 1);
    EXPECT_EQ(c.rouge, 255);
    c = couleureclairee(centreface(ob(o).premiereface), vecteurfois(n, -1), ob(o).premiereface, 1);
    EXPECT_EQ(c.rouge, 0);
    // At weight 0.5 the face's 200 and a full 255 count half each: 100 + 127.5 gives 228 for red.
    // Green has nothing from the face, so 127.5 gives 128.
    f.speculaire = 0.5f;
    f.couleur = {200, 0, 0};
    c = couleureclairee({0, 0, 0}, {0, 0, -1}, ob(o).premiereface, 1);
    EXPECT_EQ(c.rouge, 228);
    EXPECT_EQ(c.vert, 128);
    // No light on, modulated: black.
    lumieres3d[1].allumee = 0;
    cameras3d[1].modulation = -1;
    c = couleureclairee({0, 0, 0}, {0, 0, -1}, ob(o).premiereface, 1);
    EXPECT_EQ(c.rouge, 0);
    // Highlight and modulation: 510 limited to 255.
    lumieres3d[1].allumee = -1;
    cameras3d[1].reflets = -1;
    f.couleur = {255, 255, 255};
    f.speculaire = 1;
    c = couleureclairee({0, 0, 0}, {0, 0, -1}, ob(o).premiereface, 1);
    EXPECT_EQ(c.vert, 255);
}

TEST_F(Rendu, TheSpotConeScalesLinearlyBetweenItsCosines)
{
    const int32_t o = essais3d::objet({{0, 0, 0}, {0, 10, 0}, {10, 0, 0}}, {{0, 1, 2}}, 0xFFFFFF);
    faces3d[std::size_t(ob(o).premiereface)].speculaire = 1;
    Lumiere3D& l = lumieres3d[1];
    l.position = {0, 0, 0};
    l.angles = {}; // along +Z
    l.cosexterieur = 0.9f;
    l.cosinterieur = 0.95f;
    struct Cas {
        double cosinus;
        int rouge;
    };
    // 0.925 is halfway between the cosines 0.9 and 0.95, so half of 255 is left, about 128. 0.8 is
    // outside the outer cone and gives 0; 1.0 is on the axis and gives the full 255.
    for (const Cas c : {Cas{0.925, 128}, Cas{0.8, 0}, Cas{1.0, 255}}) {
        // The sine that goes with the cosine puts p at distance 10 from the light, at exactly the
        // wanted angle from its axis.
        const float s = static_cast<float>(std::sqrt(1 - c.cosinus * c.cosinus));
        const Vecteur3 p{s * 10, 0, static_cast<float>(c.cosinus * 10)};
        // The normal points back at the light, so the diffuse term is 1.
        EXPECT_NEAR(couleureclairee(p, vecteurfois(p, -1), ob(o).premiereface, 1).rouge, c.rouge, 1)
            << c.cosinus;
    }
}

TEST_F(Rendu, ModeFourDrawnTwiceRestoresThePicture)
{
    cube();
    objets3d[1].angley = 0.6f;
    cameras3d[1].mode = 4;
    surface.effacer(0x336699);
    rendremaillage(surface, 1);
    // Shows that the first pass drew something; otherwise an empty render would pass the check
    // after the second one.
    EXPECT_LT(comptercouleur(0x336699), 400 * 300);
    rendremaillage(surface, 1);
    EXPECT_EQ(comptercouleur(0x336699), 400 * 300);
}

TEST_F(Rendu, ModeThreeOverWhiteStaysWhite)
{
    // A face colour far from white, so that a mode writing it straight onto the picture would
    // lower the count.
    cube(0x123456);
    cameras3d[1].mode = 3;
    surface.effacer(0xFFFFFF);
    rendremaillage(surface, 1);
    EXPECT_EQ(comptercouleur(0xFFFFFF), 400 * 300);
}

TEST_F(Rendu, WireFramesAndPlainFacesUseTheOutlineColour)
{
    cube(0x00FF00);
    objets3d[1].angley = 0.6f;
    couleurtraits3d = 0x0000FF;
    cameras3d[1].mode = 0;
    rendremaillage(surface, 1);
    EXPECT_GT(comptercouleur(0x0000FF), 100);
    EXPECT_EQ(comptercouleur(0x00FF00), 0);
    EXPECT_EQ(surface.pixel(200, 150), 0xFFFFFF); // not filled
    cameras3d[1].mode = 1;
    rendremaillage(surface, 1);
    EXPECT_EQ(surface.pixel(200, 150), 0x00FF00);
    cameras3d[1].mode = 2;
    // Cleared because the green left by mode 1 would also pass the checks on the pixel read next.
    surface.effacer(0xFFFFFF);
    rendremaillage(surface, 1);
    const int32_t lit = surface.pixel(200, 150);
    EXPECT_NE(lit, 0xFFFFFF);
    EXPECT_GT((lit >> 8) & 0xFF, lit & 0xFF); // a green face under a white light
    // The surface keeps these after the drawing: mode 13, and style 5, invisible, as mode 2 draws
    // no outlines.
    EXPECT_EQ(surface.modetrait, 13);
    EXPECT_EQ(surface.styletrait, 5);
}

TEST_F(Rendu, SmoothShadingGradesBetweenTheCornerColours)
{
    const int32_t o = essais3d::objet({{0, 0, 0}, {0, 100, 0}, {100, 0, 0}}, {{0, 1, 2}});
    transformerobjets();
    // Screen positions are written straight into the work table, so the gradient is tested without
    // the projection.
    sommetsecran3d[std::size_t(ob(o).premiersommet)] = {10, 10, 0.5f};
    sommetsecran3d[std::size_t(ob(o).premiersommet + 1)] = {390, 10, 0.5f};
    sommetsecran3d[std::size_t(ob(o).premiersommet + 2)] = {10, 290, 0.5f};
    remplirtriangle(surface, ob(o).premiereface, {255, 0, 0}, {0, 255, 0}, {0, 0, 255});
    const QColor a = QColor::fromRgb(QRgb(surface.pixel(12, 12))),
                 b = QColor::fromRgb(QRgb(surface.pixel(380, 12)));
    // x = 200 is halfway between the corners at 10 and 390, so the first two colours count about
    // half each: 127.5.
    const QColor milieu = QColor::fromRgb(QRgb(surface.pixel(200, 11)));
    EXPECT_GT(a.blue(), 245); // red in the low byte: QColor reads it as blue
    EXPECT_GT(b.green(), 240);
    EXPECT_NEAR(milieu.green(), 128, 4);
    EXPECT_NEAR(milieu.blue(), 127, 4);
}

TEST_F(Rendu, MarkersDrawOnTopByTheirVertexCount)
{
    const int32_t point = creerpointisole({0, 0, 0});
    objets3d[std::size_t(point)].nom = "-P";
    colorerobjet(point, {255, 0, 0}, 0.5f);
    const int32_t segment = creersegment({-100, -50, 0}, {100, -50, 0});
    colorerobjet(segment, {0, 0, 255}, 0.5f);
    // The same kind of marker as the first point, but left without a name, so nothing may appear
    // for it.
    const int32_t vide = creerpointisole({50, 50, 0});
    colorerobjet(vide, {0, 255, 0}, 0.5f);
    // Its first vertex, at z = -450, is behind the camera. The second one is in view, yet the
    // segment is dropped whole, not cut.
    const int32_t derriere = creersegment({0, 80, -450}, {0, 80, 0});
    colorerobjet(derriere, {0, 255, 0}, 0.5f);
    rendremaillage(surface, 1);
    EXPECT_EQ(surface.pixel(200, 150), 0x0000FF);
    EXPECT_GT(comptercouleur(0xFF0000), 100); // the segment
    EXPECT_EQ(comptercouleur(0x00FF00), 0);   // no name; first vertex behind the camera
}

TEST_F(Rendu, LabelsAreWrittenAtTheirPoint)
{
    const int32_t o = creerobjetpoint("Repere", {0, 0, 0});
    colorerobjet(o, {255, 0, 0}, 0.5f);
    const int32_t deux = creerobjet(1, 2); // one vertex but two faces: no marker
    objets3d[std::size_t(deux)].nom = "X";
    rendremaillage(surface, 1);
    // Text starts at the projected point (200, 150) and runs right and down, so red pixels are
    // expected in a box of 100 x 30 from there and nowhere else.
    int rouges = 0, ailleurs = 0;
    for (int y = 0; y < 300; ++y)
        for (int x = 0; x < 400; ++x)
            if (surface.pixel(x, y) == 0x0000FF)
                (x >= 200 && y >= 150 && x < 300 && y < 180 ? rouges : ailleurs)++;
    EXPECT_GT(rouges, 10);
    EXPECT_EQ(ailleurs, 0);
}

TEST_F(Rendu, TheFaceUnderAPointIsTheNearestListed)
{
    // The side test is strict: a point on the line through the two ends, even beyond them as (20,
    // 0) is, does not count.
    EXPECT_TRUE(adroite({0, 0}, {10, 0}, {5, -5}));
    EXPECT_FALSE(adroite({0, 0}, {10, 0}, {5, 5}));
    EXPECT_FALSE(adroite({0, 0}, {10, 0}, {20, 0}));
    EXPECT_EQ(faceaupoint({200, 150}), 0); // nothing drawn yet
    const int32_t o = cube();
    rendremaillage(surface, 1);
    // On the diagonal shared by the two triangles, the strict side test would refuse the point for
    // both.
    const int32_t f = faceaupoint({215, 150}); // off the front side's diagonal
    EXPECT_TRUE(facedansobjet(f, o));
    EXPECT_EQ(faceaupoint({5, 5}), 0);

    // The same three corners wound both ways: the point test accepts one winding, so a face seen
    // from behind is not hit. Number 0 is no face and is refused too.
    const int32_t t = essais3d::objet({{0, 0, 0}, {1, 0, 0}, {0, 1, 0}}, {{0, 1, 2}, {0, 2, 1}});
    const int32_t s = ob(t).premiersommet;
    sommetsecran3d[std::size_t(s)] = {0, 0, 0.5f};
    sommetsecran3d[std::size_t(s + 1)] = {100, 0, 0.5f};
    sommetsecran3d[std::size_t(s + 2)] = {0, 100, 0.5f};
    EXPECT_TRUE(pointdansface({10, 10}, ob(t).premiereface));
    EXPECT_FALSE(pointdansface({10, 10}, ob(t).premiereface + 1));
    EXPECT_FALSE(pointdansface({10, 10}, 0));
}

} // namespace
