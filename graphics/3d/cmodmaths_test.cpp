// The ray tracer's numeric routines, case by case.
#include <gtest/gtest.h>

#include <cmath>
#include <limits>

#include "graphics/3d/cmodmaths.h"

namespace
{

using namespace CmodMaths;

// Exact comparisons carry this test: the decimal pi lies about 3e-15 below 4 arctan 1, a gap that
// the 1e-12 tolerance used further down would hide.
TEST(CmodMaths, ArcCosinesAndTheirTwoPis)
{
    EXPECT_EQ(calculerarccos(1), 0);
    EXPECT_EQ(calculerarccos(-1), 4 * std::atan(1.0));
    EXPECT_NE(calculerarccos(-1), pi);
    EXPECT_DOUBLE_EQ(calculerarccos(0), 2 * std::atan(1.0));
    EXPECT_EQ(calculerarccos(1.5), 0);
    // Just outside -1 the strict routine answers 0, not pi, while the tolerant one still takes
    // -1.00005, which is 0.00005 off and inside its 0.0001.
    EXPECT_EQ(calculerarccos(-1.0000001), 0);
    EXPECT_EQ(calculerarccostolerant(1.00005), 0);
    EXPECT_EQ(calculerarccostolerant(-1.00005), pi);
    EXPECT_EQ(calculerarccostolerant(2), 0);
    // Half of the decimal pi. It lies about 1.6e-15 below 2 arctan 1, more than the four units in
    // the last place that EXPECT_DOUBLE_EQ forgives.
    EXPECT_DOUBLE_EQ(calculerarccostolerant(0), 1.570796326794895);
}

TEST(CmodMaths, AnglesOfAUnitVector)
{
    struct Cas {
        double x, y, z, theta, phi;
    };
    const Cas cas[] = {
        {0, 0, 1, 0, 0}, {0, 0, -1, pi, 0}, {0, -1, 0, pi / 2, -pi / 2}, {-1, 0, 0, pi / 2, pi}};
    for (const Cas& c : cas) {
        // 9 lies outside the range of both angles, so an output left unwritten fails.
        double theta = 9, phi = 9;
        calculerangles(c.x, c.y, c.z, theta, phi);
        EXPECT_NEAR(theta, c.theta, 1e-12) << c.x << c.y << c.z;
        EXPECT_NEAR(phi, c.phi, 1e-12) << c.x << c.y << c.z;
    }
}

TEST(CmodMaths, TheAngleOfAPointAndItsReduction)
{
    struct Cas {
        double X, Y, angle;
    };
    // (-1, -1) separates this routine from atan2: it answers 5pi/4 where atan2 gives -3pi/4. The
    // origin has no direction and is pinned to 0.
    const Cas cas[] = {{0, 0, 0},   {0, 5, pi / 2},       {0, -5, -pi / 2},
                       {-1, 0, pi}, {-1, -1, 5 * pi / 4}, {1, -1, -pi / 4}};
    for (const Cas& c : cas)
        EXPECT_NEAR(calculerarctan(c.X, c.Y), c.angle, 1e-12) << c.X << " " << c.Y;
    EXPECT_NEAR(ramenertour(-0.5), 5.78318530717958, 1e-12);
    // The upper bound belongs to the range: a whole turn stays 2pi and is not folded to 0, and the
    // same holds for pi in the half-turn routine.
    EXPECT_EQ(ramenertour(2 * pi), 2 * pi);
    EXPECT_NEAR(ramenertour(7), 0.71681469282042, 1e-12);
    EXPECT_EQ(ramenerdemitour(pi), pi);
    EXPECT_NEAR(ramenerdemitour(4), 0.85840734641021, 1e-12);
    EXPECT_NEAR(ramenerdemitour(-0.5), pi - 0.5, 1e-12);
    // Angles that are no number end at 0 instead of looping for ever.
    EXPECT_EQ(ramenertour(std::numeric_limits<double>::infinity()), 0);
    EXPECT_EQ(ramenerdemitour(-std::numeric_limits<double>::infinity()), 0);
    EXPECT_EQ(ramenertour(std::nan("")), 0);
    // Nor do angles so large that a period no longer changes them.
    for (double a : {1e17, -1e17, 1e300, -std::numeric_limits<double>::max()}) {
        // Near 1e17 neighbouring doubles are 16 apart, so taking off 6.28 rounds back to the same
        // number. Only the range is checked, as no meaningful angle is left at that size.
        const double t = ramenertour(a), d = ramenerdemitour(a);
        EXPECT_TRUE(t >= 0 && t <= 2 * pi) << a << " " << t;
        EXPECT_TRUE(d >= 0 && d <= pi) << a << " " << d;
    }
    EXPECT_NEAR(ramenertour(1000 * 2 * pi + 1), 1, 1e-9);
}

TEST(CmodMaths, TheRotationMatrix)
{
    const Matrice3 identite = calculermatricerotation(0, 0, 0);
    for (int i = 0; i < 3; ++i)
        for (int j = 0; j < 3; ++j)
            EXPECT_DOUBLE_EQ(identite[i][j], i == j ? 1 : 0);
    const double t = 0.7, p = -1.2;
    const Matrice3 m = calculermatricerotation(t, p, 0);
    // Indices start at 0, so m[2] is row 3: the unit vector with polar angle t and azimuth p.
    EXPECT_DOUBLE_EQ(m[2][0], std::sin(t) * std::cos(p));
    EXPECT_DOUBLE_EQ(m[2][1], std::sin(t) * std::sin(p));
    EXPECT_DOUBLE_EQ(m[2][2], std::cos(t));
    EXPECT_DOUBLE_EQ(m[1][0], -std::sin(p));
    EXPECT_DOUBLE_EQ(m[1][1], std::cos(p));
    EXPECT_DOUBLE_EQ(m[1][2], 0);
    // Orthonormal whatever the roll.
    const Matrice3 r = calculermatricerotation(0.3, 2.1, 1.1);
    for (int i = 0; i < 3; ++i)
        for (int j = 0; j < 3; ++j) {
            // Dot product of rows i and j: 1 for a row with itself, 0 for two different rows.
            const double d = r[i][0] * r[j][0] + r[i][1] * r[j][1] + r[i][2] * r[j][2];
            EXPECT_NEAR(d, i == j ? 1 : 0, 1e-12);
        }
    // An angle that is no number counts as 0.
    const Matrice3 n = calculermatricerotation(std::nan(""), p, std::numeric_limits<double>::infinity());
    // The arrays compare element by element, and a NaN equals nothing, so a single one leaking
    // into the matrix fails here.
    EXPECT_EQ(n, calculermatricerotation(0, p, 0));
}

TEST(CmodMaths, RootsNormalisationAndColours)
{
    struct Cas {
        double a, b, choix;
    };
    // With both candidates missing the answer stays negative, so it still reads as missing. A
    // candidate of 0 counts as present and wins over 4.
    for (const Cas& c :
         {Cas{-1, -2, -2}, Cas{3, -1, 3}, Cas{2, 5, 2}, Cas{5, 2, 2}, Cas{4, 4, 4}, Cas{0, 4, 0}})
        EXPECT_EQ(choisirracine(c.a, c.b), c.choix) << c.a << " " << c.b;
    double x = 3, y = 4, z = 0;
    EXPECT_EQ(normaliservecteur(x, y, z), 5);
    EXPECT_DOUBLE_EQ(x, 0.6);
    EXPECT_DOUBLE_EQ(y, 0.8);
    x = y = z = 0;
    // A null vector answers 0 and is not divided.
    EXPECT_EQ(normaliservecteur(x, y, z), 0);
    EXPECT_EQ(calculergris(0xFFFFFF), 255);
    EXPECT_EQ(calculergris(0x0000FF), 85);
    EXPECT_EQ(calculergris(0), 0);
    // -1 is also what ImageTexture::point answers outside the picture.
    EXPECT_EQ(calculergris(-1), 0);
    uint8_t r = 1, g = 2, b = 3;
    separercouleur(0x123456, r, g, b);
    EXPECT_EQ(r, 0x56);
    EXPECT_EQ(g, 0x34);
    EXPECT_EQ(b, 0x12);
    r = 1, g = 2, b = 3;
    separercouleur(0, r, g, b);
    separercouleur(-1, r, g, b);
    // The sum 1 + 2 + 3 shows that neither 0 nor -1 wrote to the components.
    EXPECT_EQ(r + g + b, 6);
    // The part above the low 16 bits is 0x112 = 274, too big for a byte, so b keeps its 3 while
    // red is still written.
    separercouleur(0x1123456, r, g, b);
    EXPECT_EQ(r, 0x56);
    EXPECT_EQ(b, 3);
}

} // namespace
