// OBJECT3D on the run-time window: creation, names, numbers, placement and
// mesh files, and the refusals without a scene.
#include <QDir>

#include "platform/fs/chemins.h"
#include "script/gadgets/scene3d/essaisscene3d.h"

namespace
{

using essaisscene3d::Cas;

// Fixture for the OBJECT3D tests. It adds nothing to the shared one; most tests set avant, the
// script text that runs ahead of a case, so that the case starts from a new scene and its first
// object gets number 1.
class Object3D : public essaisscene3d::Fixture
{
};

// A refusal shows as 0 in a number result and as an empty text. The last case opens a scene and
// ends it with RENDER3D(B), after which creating must refuse again.
TEST_F(Object3D, WithoutASceneEveryLetterRefuses)
{
    verifier({
        {"OBJECT3D(A, boite, 1, 2, 3, 255, r)", {{"r", 0}}},
        {"OBJECT3D(M, repere, 1, 2, 3, 255, r)", {{"r", 0}}},
        {"OBJECT3D(R, r)", {{"r", 0}}},
        {"OBJECT3D(S, 1, t$)", {}, {{"t$", ""}}},
        {"OBJECT3D(T, boite, r)", {{"r", 0}}},
        {"OBJECT3D(V, 1, x, y, z)", {{"x", 0}, {"y", 0}, {"z", 0}}},
        {"OBJECT3D(Z, c:\\rien.msh, r)", {{"r", 0}}},
        {"RENDER3D(A, 0)\nRENDER3D(B)\nOBJECT3D(A, boite, 1, 2, 3, 255, r)", {{"r", 0}}},
    });
}

// A and K store the name in capitals, K with a dash in front, while M and N keep the letters as
// typed. Blanks around a name are dropped, a blank name is refused, and T finds BOX when asked for
// box.
TEST_F(Object3D, NamesAndNumbers)
{
    avant = "RENDER3D(A, 0)\n";
    verifier({
        {"OBJECT3D(A, Box, 10, 20, 30, 255, r)\nOBJECT3D(S, r, t$)\nOBJECT3D(T, box, n)",
         {{"r", 1}, {"n", 1}},
         {{"t$", "BOX"}}},
        {"OBJECT3D(K, pin, 1, 2, 3, 255, r)\nOBJECT3D(S, 1, t$)", {{"r", 1}}, {{"t$", "-PIN"}}},
        {"OBJECT3D(M,  Pin , 1, 2, 3, 255, r)\nOBJECT3D(S, 1, t$)", {{"r", 1}}, {{"t$", "Pin"}}},
        {"OBJECT3D(A,   , 1, 2, 3, 255, r)", {{"r", 0}}},
        {"OBJECT3D(A, a, 1, 1, 1, 255, r)\nOBJECT3D(S, 2, t$)\nOBJECT3D(N, 1,Nouveau)\nOBJECT3D(S, 1, u$)",
         {},
         {{"t$", ""}, {"u$", "Nouveau"}}},
        {"OBJECT3D(S, 1, Litteral)", {}, {}, 1},
        // A number above 32767 names no object, even in a table that large.
        {"OBJECT3D(A, a, 1, 1, 1, 255, r)\nOBJECT3D(S, 40000, t$)\nOBJECT3D(O, 40000)\nOBJECT3D(R, n)",
         {{"n", 1}},
         {{"t$", ""}}},
    });
}

TEST_F(Object3D, CountsOfTheCreatingLetters)
{
    avant = "RENDER3D(A, 0)\n";
    // SIDE3D(F) gives the first and last face numbers of object 1, both included, hence the + 1.
    auto faces = [](const char* enonce, double nombre) {
        return Cas{std::string(enonce) + "\nSIDE3D(F, 1, p, d)\nn = d - p + 1", {{"n", nombre}}};
    };
    // Counts outside the range are brought into it: the dome gives 8 faces for 0 as for 1. The
    // torus has 8 by 6 = 48 cells of two triangles, so 96 faces.
    verifier({
        faces("OBJECT3D(D, dome, 10, 1, 255, r)", 8),  // k = 1
        faces("OBJECT3D(D, dome, 10, 0, 255, r)", 8),  // k = 1
        faces("OBJECT3D(D, dome, 10, 9, 255, r)", 32), // k = 2
        faces("OBJECT3D(I, geo, 10, 0, 255, r)", 32),  // level 1
        faces("OBJECT3D(I, geo, 10, 7, 255, r)", 512), // level 3
        faces("OBJECT3D(F, cyl, 10, 20, 4, 255, r)", 16),
        faces("OBJECT3D(J, tore, 50, 10, 8, 6, 255, r)", 96),
    });
    verifier({
        {"OBJECT3D(C, bou, 10, 0, 4, 255, r)\nOBJECT3D(R, n)", {{"r", 0}, {"n", 0}}}, // no columns
        // G with n = 2.7 makes 8 segments, so its steps are 45 degrees: a
        // sector from 10 to 60 degrees keeps the rim angles 10 and 60 only.
        {"OBJECT3D(G, sec, 10, 5, 10, 60, 2.7, 255, r)\nSIDE3D(F, 1, p, d)\nn = d - p + 1",
         {{"r", 1}, {"n", 8}}},
    });
}

TEST_F(Object3D, PlacementTurnsAndScale)
{
    avant = "RENDER3D(A, 0)\nOBJECT3D(A, boite, 10, 20, 30, 255, b)\n";
    verifier({
        {"OBJECT3D(U, 1, 5, 6, 7)\nOBJECT3D(V, 1, x, y, z)", {{"x", 5}, {"y", 6}, {"z", 7}}},
        {"OBJECT3D(V, 2, x, y, z)", {{"x", 0}}},
    });
    lancer(avant + "OBJECT3D(X, 1, 1.5, 90)\n");
    // A quarter turn about Z: the box's 10 along X becomes 10 along Y.
    const Moteur3D::Vecteur3 haut = Moteur3D::coinmaximum(1);
    // The box reaches 5, 10 and 15 from its centre. After the turn its 20 lies along X and its 10
    // along Y, so the corner reads 10 and 5; the 1.5 does not scale it.
    EXPECT_NEAR(haut.y, 5, 1e-4);
    EXPECT_NEAR(haut.x, 10, 1e-4);
    EXPECT_EQ(Moteur3D::objets3d[1].recalcul, -1);
    fermer();
    // Held at 360, the 400 changes nothing; taken as it stands it would leave a turn of 40
    // degrees. W then doubles X alone: 5 becomes 10 and Y stays 10.
    lancer(avant + "OBJECT3D(X, 1, 0.5, 400)\nOBJECT3D(W, 1, 2, 1, 1)\n");
    EXPECT_NEAR(Moteur3D::coinmaximum(1).x, 10, 1e-4); // 400 degrees is a whole turn; then twice as wide
    EXPECT_NEAR(Moteur3D::coinmaximum(1).y, 10, 1e-4);
}

TEST_F(Object3D, DeletingCopyingAndJoining)
{
    avant = "RENDER3D(A, 0)\n";
    const std::string cinq = "OBJECT3D(A, a, 1, 1, 1, 255, r)\nOBJECT3D(A, b, 1, 1, 1, 255, r)\n"
                             "OBJECT3D(A, c, 1, 1, 1, 255, r)\nOBJECT3D(A, d, 1, 1, 1, 255, r)\n"
                             "OBJECT3D(A, e, 1, 1, 1, 255, r)\n";
    // Deleting number 3 moves the later objects down, so 3 is then D. A copy goes to the end as 6.
    // Joining an object with itself is refused and the five remain; joining 2 and 5 leaves four,
    // the joined one last.
    verifier({
        {cinq + "OBJECT3D(O, 0)\nOBJECT3D(R, n)", {{"n", 0}}},
        {cinq + "OBJECT3D(O, 3)\nOBJECT3D(R, n)\nOBJECT3D(S, 3, t$)", {{"n", 4}}, {{"t$", "D"}}},
        {cinq + "OBJECT3D(P, 2,copie, n)\nOBJECT3D(S, n, t$)", {{"n", 6}}, {{"t$", "COPIE"}}},
        {cinq + "OBJECT3D(Q, 2, 2,joint, n)\nOBJECT3D(R, m)", {{"n", 0}, {"m", 5}}},
        {cinq + "OBJECT3D(U, 5, 10, 0, 0)\nOBJECT3D(Q, 2, 5,Joint, n)\nOBJECT3D(S, n, t$)\nOBJECT3D(R, m)",
         {{"n", 4}, {"m", 4}},
         {{"t$", "Joint"}}},
    });
}

TEST_F(Object3D, MeshFilesGoAndComeBack)
{
    const std::string dossier = chemins::versWindows(temporaire.path());
    avant = "RENDER3D(A, 0)\nOBJECT3D(J, tore, 40, 10, 12, 8, 255, t)\n";
    // Y returns 0 for a missing folder or an object that does not exist, and a failed Z leaves the
    // object count at 1.
    verifier({
        {"OBJECT3D(Y, 1, " + dossier + "\\tore.msh, ok)\nOBJECT3D(Z, " + dossier +
             "\\tore.msh, n)\n"
             "SIDE3D(F, n, p, d)\nOBJECT3D(S, n, t$)",
         {{"ok", 1}, {"n", 2}},
         {{"t$", "TORE"}}},
        {"OBJECT3D(Y, 1, " + dossier + "\\absent\\tore.msh, ok)", {{"ok", 0}}},
        {"OBJECT3D(Y, 2, " + dossier + "\\x.msh, ok)", {{"ok", 0}}},
        {"OBJECT3D(Z, " + dossier + "\\rien.msh, n)\nOBJECT3D(R, m)", {{"n", 0}, {"m", 1}}},
    });
}

} // namespace
