// The scene's numbering, the storage operations, placement, and the camera.
#include <cmath>

#include "graphics/3d/essais3d.h"

namespace
{

using namespace Moteur3D;
using essais3d::ob;

// Drives the global scene tables through the object, storage and camera calls, then reads them
// back to check the numbers. Objects, vertices and faces are numbered from 1, and a creating call
// answers 0 when it fails; the helpers essais3d::position and essais3d::coins instead count from 0
// inside one object. The expected numbers assume that a test starts with no object, so the order
// of calls inside each test matters. Deleting an object shifts the numbers above it down by one,
// which is why a test reads an object under a new number after a deletion.
class Numerotation : public essais3d::Scene
{
};

TEST_F(Numerotation, ObjectsTakeTheNextNumberAndTheFirstGapThatFits)
{
    // Object 1 takes vertices 1 to 8 and faces 1 to 12, so object 2 starts at vertex 9 and face
    // 13.
    const int32_t a = creerobjet(8, 12), b = creerobjet(12, 3);
    EXPECT_EQ(a, 1);
    EXPECT_EQ(ob(1).premiersommet, 1);
    EXPECT_EQ(ob(1).premiereface, 1);
    EXPECT_EQ(b, 2);
    EXPECT_EQ(ob(2).premiersommet, 9);
    EXPECT_EQ(ob(2).premiereface, 13);
    // Old object 2 becomes object 1 but keeps vertices 9 to 20; places 1 to 8 fall free.
    supprimerobjet(1);
    EXPECT_EQ(nbobjets, 1);
    EXPECT_EQ(ob(1).premiersommet, 9); // the runs stay where they were
    EXPECT_EQ(creerobjet(5, 1), 2);
    EXPECT_EQ(ob(2).premiersommet, 1); // the gap below the first object
    // Vertices 1 to 5 and 9 to 20 are taken by now. The gap 6 to 8 cannot hold ten, so the run
    // starts at 21.
    EXPECT_EQ(creerobjet(10, 1), 3);
    EXPECT_EQ(ob(3).premiersommet, 21);
    EXPECT_TRUE(ob(4).nom.empty());
    EXPECT_EQ(ob(4).nbsommets, 0);
}

TEST_F(Numerotation, AnEmptyRequestStartsAboveTheHighestRun)
{
    // An object without vertices or faces still gets a number, run starts and default settings,
    // which deplacerobjet relies on to find the room above the runs.
    const int32_t o = creerobjet(0, 0);
    EXPECT_EQ(o, 1);
    EXPECT_EQ(ob(1).premiersommet, 1);
    EXPECT_EQ(ob(1).premiereface, 1);
    EXPECT_EQ(ob(1).echelle.x, 1);
    EXPECT_EQ(ob(1).visible, -1);
    EXPECT_EQ(ob(1).recalcul, -1);
}

TEST_F(Numerotation, DeletingRenumbersParents)
{
    for (int i = 0; i < 4; ++i)
        creerobjet(1, 1);
    // Deleting object 2 turns object 4 into 3 and its parent 3 into 2. Object 1 had the deleted
    // object as its parent and ends with 0, no parent.
    objets3d[4].parent = 3;
    objets3d[1].parent = 2;
    supprimerobjet(2);
    EXPECT_EQ(nbobjets, 3);
    EXPECT_EQ(ob(3).parent, 2);
    EXPECT_EQ(ob(1).parent, 0);
}

TEST_F(Numerotation, TheObjectTableHoldsItsSizeAndNamesMatchWithoutCase)
{
    // A hundred objects fill the table even though they hold no vertices, so the next creation
    // answers 0 whatever its kind.
    for (int i = 0; i < 100; ++i)
        ASSERT_NE(creerobjet(0, 0), 0);
    EXPECT_EQ(creerobjet(0, 0), 0);
    EXPECT_EQ(creerobjetpoint("x", {}), 0);
    objets3d[7].nom = "BOITE";
    objets3d[9].nom = "BOITE";
    // Of two objects with the same name, the lower number is answered; an unknown name gives 0.
    EXPECT_EQ(chercherobjet("boite"), 7);
    EXPECT_EQ(chercherobjet("autre"), 0);
}

TEST_F(Numerotation, ScriptVisibleNumbersAbove32767AreReachableInsideLargeTables)
{
    // The tables get their sizes when the scene is made, so the fixture's scene is closed before a
    // larger one is opened.
    essais3d::fermerscene();
    essais3d::creerscene(65535, 65535, 10);
    const int32_t o = creerobjet(40000, 40000);
    ASSERT_EQ(o, 1);
    EXPECT_EQ(derniersommet(ob(1)), 40000);
    // 40000 + 25535 = 65535 fills the vertex table exactly, and one more vertex must be refused.
    EXPECT_EQ(creerobjet(25535, 0), 2);
    EXPECT_EQ(derniersommet(ob(2)), 65535);
    EXPECT_EQ(creerobjet(1, 0), 0); // the table's end
}

// ---- Storage.

class Stockage : public essais3d::Scene
{
};

// A cube of 24 vertices, four per side.
int32_t cubedoublons()
{
    std::vector<Vecteur3> s;
    std::vector<std::array<int, 3>> f;
    const float c[8][3] = {{0, 0, 0}, {1, 0, 0}, {1, 0, 1}, {0, 0, 1},
                           {0, 1, 0}, {1, 1, 0}, {1, 1, 1}, {0, 1, 1}};
    // Each row is one side of the cube as four indices into c. Every side pushes its own copies,
    // so each corner of the cube is stored three times.
    const int cotes[6][4] = {{0, 4, 5, 1}, {1, 5, 6, 2}, {2, 6, 7, 3},
                             {3, 7, 4, 0}, {3, 0, 1, 2}, {4, 7, 6, 5}};
    for (const auto& q : cotes) {
        // Index of the side's first vertex, read before its four are added. The two triangles
        // share the diagonal from base to base + 2.
        const int base = int(s.size());
        for (int k : q)
            s.push_back({c[k][0], c[k][1], c[k][2]});
        f.push_back({base, base + 1, base + 2});
        f.push_back({base, base + 2, base + 3});
    }
    return essais3d::objet(s, f);
}

TEST_F(Stockage, CleaningACubeOfTwentyFourVerticesLeavesEight)
{
    // Three copies of each of the 8 corners merge into one; the 12 faces stay because none of them
    // collapses.
    const int32_t o = cubedoublons();
    nettoyerobjet(o);
    EXPECT_EQ(ob(o).nbsommets, 8);
    EXPECT_EQ(ob(o).nbfaces, 12);
    for (int32_t k = 0; k < 12; ++k)
        for (int c : essais3d::coins(o, k)) {
            EXPECT_GE(c, 0);
            EXPECT_LT(c, 8);
        }
    // The shape is kept: every face still has area 1/2 in the unit cube.
    for (int32_t k = 0; k < 12; ++k) {
        const auto c = essais3d::coins(o, k);
        // The cross product of two edges is twice the triangle's area, so half of a unit square
        // gives a length of 1.
        const Vecteur3 n =
            produitvectoriel(differencevecteurs(essais3d::position(o, c[1]), essais3d::position(o, c[0])),
                             differencevecteurs(essais3d::position(o, c[2]), essais3d::position(o, c[0])));
        EXPECT_FLOAT_EQ(longueur(n), 1) << k;
    }
}

TEST_F(Stockage, CleaningMergesWithinTheToleranceAndDropsBadFaces)
{
    // 0.00005 is under the merging tolerance of 0.0001, so the first two vertices become one. Both
    // faces then name the same three vertices and both stay: cleaning does not look for repeated
    // faces.
    const int32_t proches =
        essais3d::objet({{0, 0, 0}, {0.00005f, 0, 0}, {1, 0, 0}, {0, 1, 0}}, {{0, 2, 3}, {1, 2, 3}});
    nettoyerobjet(proches);
    EXPECT_EQ(ob(proches).nbsommets, 3);
    EXPECT_EQ(ob(proches).nbfaces, 2);
    // The same mesh with a distance of 0.0002, beyond the tolerance, keeps its four vertices.
    const int32_t loin =
        essais3d::objet({{0, 0, 0}, {0.0002f, 0, 0}, {1, 0, 0}, {0, 1, 0}}, {{0, 2, 3}, {1, 2, 3}});
    nettoyerobjet(loin);
    EXPECT_EQ(ob(loin).nbsommets, 4);
    // Two equal corners, three equal corners, a corner outside the run.
    const int32_t mauvais =
        essais3d::objet({{0, 0, 0}, {1, 0, 0}, {0, 1, 0}}, {{0, 1, 2}, {0, 0, 1}, {2, 2, 2}, {0, 1, 7}});
    // Only the first of the four faces has three different corners inside the run.
    nettoyerobjet(mauvais);
    EXPECT_EQ(ob(mauvais).nbfaces, 1);
    EXPECT_EQ(essais3d::coins(mauvais, 0), (std::array<int, 3>{0, 1, 2}));
    EXPECT_EQ(faces3d[std::size_t(ob(mauvais).premiereface + 1)].s1, 0); // freed places cleared
}

TEST_F(Stockage, CleaningFindsAThirdCopy)
{
    // Vertices 0, 2 and 4 coincide. Vertex 4 absorbs 0, comes up again and absorbs 2, which leaves
    // 1, 3 and 4.
    const int32_t o = essais3d::objet({{5, 5, 5}, {1, 0, 0}, {5, 5, 5}, {0, 1, 0}, {5, 5, 5}},
                                      {{0, 1, 3}, {2, 1, 3}, {4, 3, 1}});
    nettoyerobjet(o);
    EXPECT_EQ(ob(o).nbsommets, 3);
}

TEST_F(Stockage, CompactingMovesIntoRoomOrRefuses)
{
    const int32_t o = essais3d::objet(std::vector<Vecteur3>(10, Vecteur3{1, 2, 3}), {{0, 1, 2}});
    // The copy is made before the original goes, so both need room at once: the copy takes
    // vertices 11 to 20 and becomes object 1 after the deletion.
    EXPECT_EQ(compacterobjet(o), 1);
    EXPECT_EQ(ob(1).premiersommet, 11);
    EXPECT_EQ(nbobjets, 1);
    essais3d::fermerscene();
    essais3d::creerscene(15, 100, 10);
    const int32_t p = essais3d::objet(std::vector<Vecteur3>(10, Vecteur3{1, 2, 3}), {{0, 1, 2}});
    // With 15 places the second run of ten does not fit, and the original must stay as it was.
    EXPECT_EQ(compacterobjet(p), 0);
    EXPECT_EQ(ob(1).premiersommet, 1);
    EXPECT_EQ(nbobjets, 1);
}

TEST_F(Stockage, MovingJoiningAndCopyingAnswerTheLastObject)
{
    for (int i = 0; i < 3; ++i)
        essais3d::objet({{10.0f * i, 0, 0}, {10.0f * i, 1, 0}, {10.0f * i + 1, 0, 0}}, {{0, 1, 2}});
    objets3d[2].nom = "DEUX";
    objets3d[3].nom = "TROIS";
    // The moved object goes to the last number and the old object 3 slides down to 2. Its corners
    // still count 0, 1, 2 from its first vertex because they move with the run.
    EXPECT_EQ(deplacerobjet(2), 3);
    EXPECT_EQ(ob(3).nom, "DEUX");
    EXPECT_EQ(ob(2).nom, "TROIS");
    EXPECT_EQ(essais3d::position(3, 0).x, 10);
    EXPECT_EQ(essais3d::coins(3, 0), (std::array<int, 3>{0, 1, 2}));
    // Join objects 3 and 1: made as 4, then 3 and 1 deleted.
    const int32_t j = fusionnerobjets(3, 1);
    // Deleting both sources brings the joined object from 4 down to 2. The corners of the second
    // part are shifted by the 3 vertices of the first, giving 3, 4, 5.
    EXPECT_EQ(j, 2);
    EXPECT_EQ(ob(1).nom, "TROIS");
    EXPECT_EQ(ob(2).nbsommets, 6);
    EXPECT_EQ(ob(2).nbfaces, 2);
    EXPECT_EQ(essais3d::coins(2, 1), (std::array<int, 3>{3, 4, 5}));
    const int32_t c = dupliquerobjet(1);
    EXPECT_EQ(c, 3);
    EXPECT_EQ(ob(3).nom, "TROIS");
    EXPECT_EQ(essais3d::position(3, 0).x, 20);
}

// ---- Placement and the camera.

TEST_F(Stockage, BoxCentreAndPositionMoveTheMesh)
{
    // The box runs from (0, 0, 0) to (2, 4, 6), so its centre is (1, 2, 3) and recentring takes
    // that away from each vertex.
    const int32_t o = essais3d::objet({{0, 0, 0}, {2, 4, 6}}, {});
    const Vecteur3 c = centreboite(o);
    EXPECT_EQ(c.x, 1);
    EXPECT_EQ(c.y, 2);
    EXPECT_EQ(c.z, 3);
    recentrerobjet(o);
    EXPECT_EQ(essais3d::position(o, 0).y, -2);
    EXPECT_EQ(essais3d::position(o, 1).z, 3);
    // The vertices move by the opposite of the new position: x was -1 after recentring and becomes
    // -1 - 5 = -6, while the object records 5.
    fixerposition(o, {5, 0, 0});
    EXPECT_EQ(essais3d::position(o, 0).x, -6);
    EXPECT_EQ(ob(o).position.x, 5);
}

TEST_F(Stockage, TheCameraOrbitsItsTarget)
{
    const float degre = static_cast<float>(4 * std::atan(1.0) / 180);
    // The first angle turns around the target in the horizontal plane: at 90 degrees the whole
    // distance lies along x, 10 + 100 = 110. The second angle raises the camera, and 90 degrees
    // puts it straight above.
    placercamera(1, {10, 0, 0}, 100, 90 * degre, 0);
    EXPECT_NEAR(cameras3d[1].position.x, 110, 1e-3);
    EXPECT_NEAR(cameras3d[1].position.z, 0, 1e-3);
    placercamera(1, {10, 0, 0}, 100, 0, 90 * degre);
    EXPECT_NEAR(cameras3d[1].position.x, 10, 1e-3);
    EXPECT_NEAR(cameras3d[1].position.y, 100, 1e-3);
    EXPECT_NEAR(cameras3d[1].tandemiangle, 0.57735f, 1e-5);
    EXPECT_EQ(creercamera(), 0); // one camera per scene
    supprimercamera(1);
    EXPECT_EQ(nbcameras, 0);
    EXPECT_EQ(creercamera(), 1);
    EXPECT_EQ(cameras3d[1].lointain, 1600);
    for (int i = 0; i < 5; ++i)
        creerobjet(1, 1);
    // Three zeros leave no object, camera or light, although five objects and a camera were just
    // made.
    viderscene(0, 0, 0);
    EXPECT_EQ(nbobjets, 0);
    EXPECT_EQ(nbcameras, 0);
    EXPECT_EQ(nblumieres, 0);
}

} // namespace
