// Path-gradient fills: centre colour at the centre point, surround colour at
// the outline, the focus scale holding the centre colour, the winding rule.
#include "graphics/degradechemin.h"

#include <gtest/gtest.h>

namespace
{

QPolygonF carre(double a, double b)
{
    return QPolygonF({QPointF(a, a), QPointF(b, a), QPointF(b, b), QPointF(a, b)});
}

TEST(DegradeChemin, PositionAlongTheRayFromTheCentre)
{
    const QPolygonF c = carre(0, 100);
    EXPECT_DOUBLE_EQ(degradechemin::position(c, {50, 50}, {50, 50}), 0);
    EXPECT_DOUBLE_EQ(degradechemin::position(c, {50, 50}, {75, 50}), 0.5);
    EXPECT_DOUBLE_EQ(degradechemin::position(c, {50, 50}, {100, 50}), 1);
    EXPECT_NEAR(degradechemin::position(c, {25, 50}, {62.5, 50}), 0.5, 1e-9); // off-centre
}

TEST(DegradeChemin, FillsFromCentreToEdge)
{
    QImage image(100, 100, QImage::Format_RGB32);
    image.fill(qRgb(0, 0, 255));
    degradechemin::remplir(image, carre(10, 90), {50.5, 50.5}, qRgba(255, 255, 255, 255),
                           qRgba(255, 0, 0, 255), 0);
    EXPECT_EQ(image.pixel(50, 50), qRgb(255, 255, 255)); // the pixel whose centre is the centre
    EXPECT_GT(qGreen(image.pixel(50, 50)), qGreen(image.pixel(70, 50)));
    EXPECT_LT(qGreen(image.pixel(88, 50)), 20);
    EXPECT_EQ(image.pixel(5, 5), qRgb(0, 0, 255)); // outside: untouched

    // A focus of 0.5 keeps the centre colour half way out.
    degradechemin::remplir(image, carre(10, 90), {50, 50}, qRgba(255, 255, 255, 255), qRgba(255, 0, 0, 255),
                           0.5);
    EXPECT_EQ(image.pixel(65, 50), qRgb(255, 255, 255));
    // A transparent surround blends with what was there.
    image.fill(qRgb(0, 0, 0));
    degradechemin::remplir(image, carre(10, 90), {50, 50}, qRgba(255, 255, 255, 0), qRgba(255, 255, 255, 0),
                           0);
    EXPECT_EQ(image.pixel(50, 50), qRgb(0, 0, 0));
}

// A self-crossing star: its centre is inside by the winding rule.
TEST(DegradeChemin, WindingFillsTheStarsCentre)
{
    QPolygonF etoile;
    for (int k = 0; k < 5; ++k) {
        const double a = -M_PI / 2 + k * 4 * M_PI / 5;
        etoile << QPointF(50 + 40 * std::cos(a), 50 + 40 * std::sin(a));
    }
    QImage image(100, 100, QImage::Format_RGB32);
    image.fill(qRgb(0, 0, 0));
    degradechemin::remplir(image, etoile, {50, 50}, qRgba(255, 0, 0, 255), qRgba(255, 0, 0, 255), 0);
    EXPECT_EQ(image.pixel(50, 50), qRgb(255, 0, 0));
}

} // namespace
