// Vertex and face counts of every generator after its cleaning, the
// outward winding, the subdivisions and the gradient.
#include <cmath>
#include <functional>

#include "graphics/3d/essais3d.h"

namespace
{

using namespace Moteur3D;
using essais3d::ob;

// Each test gets freshly made tables from Scene and releases them afterwards, so object numbers
// start at 1. The tests that write 1 or 2 instead of a returned number depend on that.
class Generateurs : public essais3d::Scene
{
};

// The centre of a face and its normal, in model coordinates.
Vecteur3 centre(int32_t o, int32_t k)
{
    const auto c = essais3d::coins(o, k);
    Vecteur3 s;
    for (int i : c)
        s = sommevecteurs(s, essais3d::position(o, i));
    return vecteurfois(s, 1.0f / 3);
}
// Cross product of the edges leaving the first corner. It is not normalised (its length is twice
// the area), so the tests use only the sign of its products; swapping two corners of a face flips
// it.
Vecteur3 normale(int32_t o, int32_t k)
{
    const auto c = essais3d::coins(o, k);
    const Vecteur3 a = essais3d::position(o, c[0]);
    return produitvectoriel(differencevecteurs(essais3d::position(o, c[1]), a),
                            differencevecteurs(essais3d::position(o, c[2]), a));
}

// The counts hold after merging and dropping. Sphere 8x6 starts as 7 rows of 9 vertices and 96
// triangles; the seam and the pole copies merge into 5 * 8 + 2 = 42 vertices, and the 16 triangles
// collapsed at the poles go, leaving 80.
TEST_F(Generateurs, CountsAfterTheCleaning)
{
    const float pi = static_cast<float>(Moteur3D::pi);
    struct Cas {
        const char* nom;
        std::function<int32_t()> creer;
        int32_t sommets, faces;
    };
    // A check for new rows: a closed surface without a hole has faces / 2 + 2 vertices (cylinder
    // 12: 48 / 2 + 2 = 26), a torus exactly faces / 2. A sphere of one band has only its two
    // poles, yet is still an object, with 0 faces. The sector 1..2 with n=8 steps by 0.785: column
    // 2 moves onto 1, column 3 onto 2 and the others fall on the axis, which gives a wedge of 2 *
    // 2 + 2 = 6 vertices.
    const Cas cas[] = {
        {"octaedre", [] { return creersphere(10, 4, 2); }, 6, 8},
        {"sphere 8x6", [] { return creersphere(10, 8, 6); }, 42, 80},
        {"sphere m=1", [] { return creersphere(10, 8, 1); }, 2, 0},
        {"dome 4,1", [] { return creerdemisphere(10, 4, 1); }, 6, 8},
        {"dome 8,2", [] { return creerdemisphere(10, 8, 2); }, 18, 32},
        {"tore 8x6", [] { return creertore(50, 10, 8, 6); }, 48, 96},
        {"grille 3x2", [] { return creerplan(30, 20, 3, 2, false); }, 12, 12},
        {"grille 3x2 deux faces", [] { return creerplan(30, 20, 3, 2, true); }, 12, 24},
        {"cylindre 4", [] { return creercylindre(10, 20, 4); }, 10, 16},
        {"cylindre 12", [] { return creercylindre(10, 20, 12); }, 26, 48},
        {"cone 4", [] { return creercone(10, 20, 4); }, 6, 8},
        {"secteur 0..1.5 n=16", [] { return creersecteurcylindre(10, 5, 0, 1.5f, 16); }, 10, 16},
        {"secteur 1..2 n=8", [] { return creersecteurcylindre(10, 5, 1, 2, 8); }, 6, 8},
        {"pave",
         [] {
             return creerpave({2, 3, 4});
         },
         8, 12},
        {"tetraedre", [] { return creertetraedre(1); }, 4, 4},
        {"geosphere 1", [] { return creergeosphere(10, 1); }, 18, 32},
        {"geosphere 2", [] { return creergeosphere(10, 2); }, 66, 128},
        {"segment",
         [] {
             return creersegment({1, 2, 3}, {4, 5, 6});
         },
         2, 1},
        {"point",
         [] {
             return creerpointisole({1, 2, 3});
         },
         1, 1},
    };
    (void)pi;
    for (const Cas& c : cas) {
        SCOPED_TRACE(c.nom);
        // Objects of earlier cases stay in the scene, so the count is compared with the one before
        // the call.
        const int32_t avant = nbobjets;
        const int32_t o = c.creer();
        // Ends the test at once, since 0 means that no object was made and the reads through ob(o)
        // below need a real number.
        ASSERT_NE(o, 0);
        EXPECT_EQ(nbobjets, avant + 1);
        EXPECT_EQ(ob(o).nbsommets, c.sommets);
        EXPECT_EQ(ob(o).nbfaces, c.faces);
    }
}

TEST_F(Generateurs, CountsBelowOneMakeNothing)
{
    // The generators refuse these counts before they work out a step such as 2 pi / colonnes,
    // which would divide by zero, and before they create a working object. That is why nbobjets is
    // still 0 at the end.
    const std::function<int32_t()> cas[] = {
        [] { return creersphere(10, 0, 4); },
        [] { return creersphere(10, 4, 0); },
        [] { return creerdemisphere(10, 0, 1); },
        [] { return creertore(5, 1, 0, 3); },
        [] { return creertore(5, 1, 3, -2); },
        [] { return creerplan(1, 1, 0, 1, true); },
        [] { return creercylindre(1, 1, 0); },
        [] { return creercone(1, 1, -1); },
        [] { return creersecteurcylindre(1, 1, 0, 1, 0); },
    };
    for (const auto& c : cas)
        EXPECT_EQ(c(), 0);
    EXPECT_EQ(nbobjets, 0);
}

TEST_F(Generateurs, ClosedSolidsFaceOutwards)
{
    struct Cas {
        const char* nom;
        std::function<int32_t()> creer;
        // A point strictly inside the solid. The origin would not do for the cylinder: it lies on
        // the bottom cap, where the product below is 0 and the strict comparison fails.
        Vecteur3 interieur;
    };
    const Cas cas[] = {
        {"sphere", [] { return creersphere(10, 8, 6); }, {0, 0, 0}},
        {"dome", [] { return creerdemisphere(10, 8, 2); }, {0, 3, 0}},
        {"cylindre", [] { return creercylindre(10, 20, 4); }, {0, 10, 0}},
        {"cone", [] { return creercone(10, 20, 4); }, {0, 5, 0}},
        {"pave",
         [] {
             return creerpave({2, 3, 4});
         },
         {1, 1.5f, 2}},
        {"tetraedre", [] { return creertetraedre(1); }, {0, 0, 0}},
        {"secteur", [] { return creersecteurcylindre(10, 5, 0, 1.5f, 16); }, {2, 2.5f, 2}},
    };
    for (const Cas& c : cas) {
        SCOPED_TRACE(c.nom);
        const int32_t o = c.creer();
        ASSERT_NE(o, 0);
        // These solids are convex, so an outward normal makes a positive product with the vector
        // from the inner point to the face's centre. A face without area gives 0 and fails too.
        for (int32_t k = 0; k < ob(o).nbfaces; ++k)
            EXPECT_GT(produitscalaire(normale(o, k), differencevecteurs(centre(o, k), c.interieur)), 0) << k;
    }
}

TEST_F(Generateurs, TheTorusFacesAwayFromItsTube)
{
    const int32_t o = creertore(50, 10, 8, 6);
    for (int32_t k = 0; k < ob(o).nbfaces; ++k) {
        const Vecteur3 c = centre(o, k);
        // A torus has no single inner point that suits all faces. Each face is measured from the
        // nearest point of the tube's centre circle: its centre flattened to y = 0 and brought to
        // length 50, the large radius.
        const Vecteur3 axe = vecteurfois(normaliser({c.x, 0, c.z}), 50);
        EXPECT_GT(produitscalaire(normale(o, k), differencevecteurs(c, axe)), 0) << k;
    }
}

TEST_F(Generateurs, FixedSolidsAndMarkers)
{
    const int32_t pave = creerpave({2, 3, 4});
    EXPECT_EQ(essais3d::position(pave, 6).z, 4);
    EXPECT_EQ(centre(pave, 10).y, 3);
    const int32_t t = creertetraedre(1);
    // -1/sqrt(3): the vertices lie at distance 1 from the origin, as the loop below confirms.
    EXPECT_NEAR(essais3d::position(t, 0).x, -0.57735f, 1e-5);
    for (int i = 0; i < 4; ++i)
        EXPECT_NEAR(longueur(essais3d::position(t, i)), 1, 1e-5);
    const int32_t s = creersegment({1, 2, 3}, {4, 5, 6});
    // The marker's face stores 0 for its three corners as absolute numbers. The helper coins
    // subtracts the object's first vertex, hence the negated values.
    EXPECT_EQ(essais3d::coins(s, 0), (std::array<int, 3>{-ob(s).premiersommet, -ob(s).premiersommet,
                                                         -ob(s).premiersommet})); // face 0, 0, 0
    const int32_t g = creergeosphere(10, 1);
    // The midpoint of a chord lies inside the sphere, so this fails if a vertex added by a
    // subdivision is not pushed out to the radius.
    for (int i = 0; i < ob(g).nbsommets; ++i)
        EXPECT_NEAR(longueur(essais3d::position(g, i)), 10, 1e-4);
}

TEST_F(Generateurs, SubdivisionsSplitEachFace)
{
    const int32_t o = essais3d::objet({{0, 0, 0}, {2, 0, 0}, {0, 2, 0}}, {{0, 1, 2}}, 0xFF);
    // One level adds the three edge midpoints and makes four faces of one: 3 + 3 = 6 vertices. The
    // result replaces the source and is object 1 again.
    subdiviserfaces(o, 1);
    EXPECT_EQ(ob(1).nbfaces, 4);
    EXPECT_EQ(ob(1).nbsommets, 6);
    // The middle triangle comes first; its corners are the midpoints of edges 2-3, 3-1 and 1-2, in
    // that order.
    const auto milieu = essais3d::coins(1, 0);
    EXPECT_EQ(essais3d::position(1, milieu[0]).x, 1); // (1, 1, 0)
    EXPECT_EQ(essais3d::position(1, milieu[0]).y, 1);
    EXPECT_EQ(essais3d::position(1, milieu[1]).x, 0); // (0, 1, 0)
    EXPECT_EQ(essais3d::position(1, milieu[2]).y, 0); // (1, 0, 0)
    for (int k = 0; k < 4; ++k)                       // new faces take the colour of the face they come from
        EXPECT_EQ(faces3d[std::size_t(ob(1).premiereface + k)].couleur.rouge, 255);
    subdiviserfaces(1, 1);
    EXPECT_EQ(ob(1).nbfaces, 16);

    const int32_t c = essais3d::objet({{0, 0, 0}, {2, 0, 0}, {0, 2, 0}}, {{0, 1, 2}});
    subdivisercentres(c, 1);
    EXPECT_EQ(ob(2).nbfaces, 3);
    EXPECT_EQ(ob(2).nbsommets, 4);
    // The centre is (0 + 2 + 0) / 3. The comparison is exact, so the quotient must be rounded to
    // float just once.
    EXPECT_EQ(essais3d::position(2, 3).x, static_cast<float>(2.0 / 3));
    // Each new face is an edge in its old direction followed by the centre, vertex 3, which keeps
    // the winding.
    EXPECT_EQ(essais3d::coins(2, 0), (std::array<int, 3>{0, 1, 3}));
    EXPECT_EQ(essais3d::coins(2, 1), (std::array<int, 3>{1, 2, 3}));
    subdivisercentres(2, 1);
    EXPECT_EQ(ob(2).nbfaces, 9);
}

TEST_F(Generateurs, ASubdividedObjectBecomesTheLastOrGoesWhenTablesAreFull)
{
    essais3d::objet({{0, 0, 0}, {2, 0, 0}, {0, 2, 0}}, {{0, 1, 2}});
    essais3d::objet({{5, 0, 0}, {6, 0, 0}, {5, 1, 0}}, {{0, 1, 2}});
    objets3d[1].nom = "A";
    // Even with 0 levels the object is moved to the end: "A" goes from number 1 to 2 and the other
    // one slides down to 1. Numbers held before the call are stale after it.
    subdivisercentres(1, 0);
    EXPECT_EQ(ob(2).nom, "A");
    EXPECT_EQ(ob(2).nbfaces, 1);
    essais3d::fermerscene();
    // Room for 100 vertices only. TearDown later releases this second scene, so the first had to
    // be closed here.
    essais3d::creerscene(100, 10000, 10);
    essais3d::objet({{0, 0, 0}, {2, 0, 0}, {0, 2, 0}}, {{0, 1, 2}});
    // Ten levels would make 4^10 = 1,048,576 faces, far beyond the tables. The object is then
    // removed altogether, the original included, and nbobjets drops to 0.
    subdiviserfaces(1, 10);
    EXPECT_EQ(nbobjets, 0);
}

TEST_F(Generateurs, TheGradientFollowsTheBox)
{
    const int32_t o = creerpave({2, 2, 2});
    // The colour follows the mean height of a face's three corners within the object's extent
    // along axis 2, here y from 0 to 2. A mean of 4/3 gives 4/3 / 2 * 255 = 170, and 2/3 gives 85.
    degradeaxe(o, 2, {0, 0, 0}, {255, 255, 255}, 0.25f);
    EXPECT_EQ(faces3d[std::size_t(ob(o).premiereface + 10)].couleur.rouge, 255); // top
    EXPECT_EQ(faces3d[std::size_t(ob(o).premiereface + 8)].couleur.rouge, 0);    // bottom
    EXPECT_EQ(faces3d[std::size_t(ob(o).premiereface + 0)].couleur.rouge, 170);  // (0, 2, 2): 4/3
    EXPECT_EQ(faces3d[std::size_t(ob(o).premiereface + 1)].couleur.rouge, 85);   // (0, 2, 0): 2/3
    EXPECT_EQ(faces3d[std::size_t(ob(o).premiereface + 1)].speculaire, 0.25f);
    // A flat grid has no extent along y, so there is no fraction to take; the faces get the first
    // colour, whose green is 2.
    const int32_t plat = creerplan(10, 10, 2, 2, false);
    degradeaxe(plat, 2, {1, 2, 3}, {255, 255, 255}, 0);
    EXPECT_EQ(faces3d[std::size_t(ob(plat).premiereface)].couleur.vert, 2);
}

} // namespace
