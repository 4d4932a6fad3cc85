// The mesh engine's conventions: row vectors, the order of products, the
// sense of rotations, the degenerate inputs, and the rounding of colours
// and pixel positions.
#include <gtest/gtest.h>

#include <cmath>
#include <limits>

#include "graphics/3d/maths3d.h"

namespace
{

using namespace Moteur3D;

// Rounding to float moves the angle slightly off a true quarter turn, so its cosine is about -4e-8
// rather than 0; turned points are therefore compared with a tolerance.
constexpr float demipi = static_cast<float>(Moteur3D::pi / 2);

// The tolerance is absolute and applies to each component separately; passing 0 demands exact
// equality.
void egal(const Vecteur3& v, float x, float y, float z, float tolerance = 1e-5f)
{
    EXPECT_NEAR(v.x, x, tolerance);
    EXPECT_NEAR(v.y, y, tolerance);
    EXPECT_NEAR(v.z, z, tolerance);
}

TEST(Maths3D, PointsAreRowVectorsWithTheTranslationInRowFour)
{
    // Small whole numbers have exact float values, so these sums and products are checked with no
    // tolerance.
    egal(transformerpoint({1, 2, 3}, matricetranslation({10, 20, 30})), 11, 22, 33, 0);
    egal(transformerpoint({1, 2, 3}, matriceechelle({2, 2, 2})), 2, 4, 6, 0);
    // Checking (4, 1) together with (1, 4) catches a transposed matrix, which would swap the two
    // values.
    EXPECT_EQ(element(matricetranslation({10, 20, 30}), 4, 1), 10);
    EXPECT_EQ(element(matricetranslation({10, 20, 30}), 1, 4), 0);
    const Vecteur4 h = transformerpoint4({1, 2, 3}, matricetranslation({10, 20, 30}));
    EXPECT_EQ(h.w, 1);
}

TEST(Maths3D, InAProductTheLeftTransformAppliesFirst)
{
    const Matrice4 t = matricetranslation({1, 0, 0}), r = matricerotation(3, demipi);
    // Move to (1, 0, 0), then a quarter turn about Z: (0, 1, 0).
    egal(transformerpoint({0, 0, 0}, produitmatrices(t, r)), 0, 1, 0);
    // Turn first (the origin stays), then move: (1, 0, 0).
    egal(transformerpoint({0, 0, 0}, produitmatrices(r, t)), 1, 0, 0);
}

TEST(Maths3D, PositiveAnglesTurnCounterClockwiseSeenFromTheAxis)
{
    struct Cas {
        int axe;
        Vecteur3 avant, apres;
    };
    // Each case carries one axis onto the next in the cycle X, Y, Z, X: about Z, X becomes Y;
    // about X, Y becomes Z; about Y, Z becomes X. A reversed sense would give the negated axis.
    const Cas cas[] = {{3, {1, 0, 0}, {0, 1, 0}}, {1, {0, 1, 0}, {0, 0, 1}}, {2, {0, 0, 1}, {1, 0, 0}}};
    for (const Cas& c : cas) {
        SCOPED_TRACE(c.axe);
        egal(transformerpoint(c.avant, matricerotation(c.axe, demipi)), c.apres.x, c.apres.y, c.apres.z);
    }
    // Axes 0 and 4 lie just outside the valid range on either side.
    for (int axe : {0, 4})
        EXPECT_TRUE(matricesegales(matricerotation(axe, 1), matricenulle())) << axe;
    // An infinite or not-a-number angle must give the identity, so the point stays where it is
    // instead of turning into not-a-number values.
    for (float angle : {std::numeric_limits<float>::infinity(), std::numeric_limits<float>::quiet_NaN()})
        EXPECT_TRUE(matricesegales(matricerotation(2, angle), matriceidentite())) << angle;
}

TEST(Maths3D, DirectionFromAnglesTiltsAboutXThenTurnsAboutY)
{
    // The 7 in x must have no effect on the result.
    egal(directionangles({7, 0, 0}), 0, 0, 1);
    egal(directionangles({0, 0, demipi}), 1, 0, 0);
    // A quarter turn about X carries Z onto -Y, hence the minus sign on the sine.
    egal(directionangles({0, demipi, 0}), 0, -1, 0);
}

TEST(Maths3D, TheInverseUndoesTheMatrix)
{
    const Matrice4 t = matricetranslation({3, -4, 5});
    const Matrice4 inverse = matriceinverse(t);
    egal(transformerpoint({0, 0, 0}, inverse), -3, 4, -5);
    // Scale, turn and translation together fill both the upper 3 x 3 block and row 4, so the
    // inverse is tested on more than a pure translation.
    const Matrice4 m =
        produitmatrices(produitmatrices(matriceechelle({2, 3, 4}), matricerotation(1, 0.7f)), t);
    const Matrice4 i = produitmatrices(m, matriceinverse(m));
    for (int r = 1; r <= 4; ++r)
        for (int c = 1; c <= 4; ++c)
            EXPECT_NEAR(element(i, r, c), r == c ? 1 : 0, 1e-5) << r << c;
    EXPECT_NEAR(determinantmatrice(matriceechelle({2, 3, 4})), 24, 1e-5);
}

TEST(Maths3D, ZeroVectorsGiveZeroWithoutDividing)
{
    egal(normaliser({0, 0, 0}), 0, 0, 0, 0);
    // The length is 5, so the components become 3/5 and 4/5.
    egal(normaliser({3, 0, 4}), 0.6f, 0, 0.8f);
    EXPECT_EQ(cosangle({1, 0, 0}, {0, 0, 0}), 0);
    EXPECT_FLOAT_EQ(cosangle({1, 0, 0}, {-2, 0, 0}), -1);
    egal(projection({1, 2, 3}, {0, 0, 0}), 0, 0, 0, 0);
    // The dot product with the normal is -1, so a - 2(-1)n gives (1, 1, 0). In the next check it
    // is +1, the vector comes from behind, and the result is zero.
    egal(reflexion({1, -1, 0}, {0, 1, 0}), 1, 1, 0);
    egal(reflexion({1, 1, 0}, {0, 1, 0}), 0, 0, 0, 0);
    EXPECT_FLOAT_EQ(longueur({3, 4, 12}), 13);
}

TEST(Maths3D, ColoursRoundHalvesToEvenAndClampAbove255)
{
    auto egale = [](const Couleur3D& c, int r, int g, int b) {
        EXPECT_EQ(c.rouge, r);
        EXPECT_EQ(c.vert, g);
        EXPECT_EQ(c.bleu, b);
    };
    egale(decomposercouleur(0xFFFFFF), 255, 255, 255);
    // The top byte 0x12 lies above the blue byte and must be ignored.
    egale(decomposercouleur(0x12FFFFFF), 255, 255, 255);
    egale(decomposercouleur(0x123456), 0x56, 0x34, 0x12);
    // Without the clamp, 300 would carry into green as 44 + 256.
    EXPECT_EQ(valeurcouleur({300, 0, 0}), 255);
    EXPECT_EQ(valeurcouleur({1, 2, 3}), 1 + 2 * 256 + 3 * 65536);
    // The exact products are 50, 50.5 and 127.5; the two ties go to the even neighbours 50 and
    // 128.
    egale(couleurfois({100, 101, 255}, 0.5f), 50, 50, 128);
    egale(interpolercouleurs({0, 0, 0}, {255, 255, 255}, 0.5f), 128, 128, 128);
    // A product outside the 16-bit range makes that component 0 only.
    egale(couleurfois({30000, 2, 3}, 2), 0, 4, 6);
    // Sums wrap, unlike products: 32767 + 1 becomes -32768 instead of 0.
    egale(sommecouleurs({32767, 1, 1}, {1, 1, 1}), -32768, 2, 2);
    // The draw differs from run to run, so only its range can be checked.
    const Couleur3D hasard = couleuraleatoire();
    for (int16_t c : {hasard.rouge, hasard.vert, hasard.bleu}) {
        EXPECT_GE(c, 0);
        EXPECT_LE(c, 255);
    }
}

TEST(Maths3D, PixelPositionsRoundHalvesToEvenAndRefuseOverflow)
{
    const auto p = pointecran({2.5f, 3.5f, 0});
    // The assertion ends the test here if the position was refused, before the empty optional is
    // dereferenced.
    ASSERT_TRUE(p);
    EXPECT_EQ(p->x, 2);
    EXPECT_EQ(p->y, 4);
    // 3e9 exceeds the largest 32-bit value, 2147483647.
    EXPECT_FALSE(pointecran({3e9f, 0, 0}));
    EXPECT_FALSE(pointecran({NAN, 0, 0}));
}

} // namespace
