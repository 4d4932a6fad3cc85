// Quarter ellipses (points against the formulas, lines drawn) and gradients
// (vertex colours, direction).
#include "platform/gdi/bitmap.h"
#include "platform/gdi/dc.h"
#include "script/instructions/essaissysteme.h"
#include "script/instructions/figures.h"

namespace
{

struct HoteTrace : Vexo::Hote {
    struct Ligne {
        int cible;
        float x1, y1, x2, y2;
        int32_t couleur;
    };
    std::vector<Ligne> lignes;
    std::vector<int> pleins;
    void remplissageplein(int cible) override { pleins.push_back(cible); }
    void tracerligne(int cible, float x1, float y1, float x2, float y2, int32_t couleur) override
    {
        lignes.push_back({cible, x1, y1, x2, y2, couleur});
    }
};

class Figures : public ::testing::Test
{
protected:
    HoteTrace hote;
    void SetUp() override { Vexo::fixerhote(&hote); }
    void TearDown() override { Vexo::fixerhote(nullptr); }
    static Vexo2::Fixe f(double v) { return Vexo2::versfixe(v); }
};

TEST_F(Figures, QuartsDEllipse)
{
    struct Cas {
        int quadrant;
        double x0, y0, x12, y12, xmilieu, ymilieu; // first, last and middle (point 6) points
    } cas[] = {
        {1, 150, 100, 100, 120, 100 + 50 * std::cos(M_PI / 4), 100 + 20 * std::sin(M_PI / 4)},
        {2, 100, 120, 50, 100, 100 - 50 * std::cos(M_PI / 4), 100 + 20 * std::sin(M_PI / 4)},
        {3, 50, 100, 100, 80, 100 - 50 * std::cos(M_PI / 4), 100 - 20 * std::sin(M_PI / 4)},
        {4, 100, 80, 150, 100, 100 + 50 * std::cos(M_PI / 4), 100 - 20 * std::sin(M_PI / 4)},
    };
    for (const Cas& c : cas) {
        hote.lignes.clear();
        Vexo2::tracerfigure(f(100), f(100), f(50), f(20), 0xFF, static_cast<int16_t>(c.quadrant), 3);
        ASSERT_EQ(hote.lignes.size(), 12u);
        EXPECT_NEAR(hote.lignes.front().x1, c.x0, 1e-3) << c.quadrant;
        EXPECT_NEAR(hote.lignes.front().y1, c.y0, 1e-3) << c.quadrant;
        EXPECT_NEAR(hote.lignes.back().x2, c.x12, 1e-3) << c.quadrant;
        EXPECT_NEAR(hote.lignes.back().y2, c.y12, 1e-3) << c.quadrant;
        EXPECT_NEAR(Vexo2::depuisfixe(Vexo2::figurex[6]), c.xmilieu, 1e-3) << c.quadrant;
        EXPECT_NEAR(Vexo2::depuisfixe(Vexo2::figurey[6]), c.ymilieu, 1e-3) << c.quadrant;
        for (std::size_t i = 1; i < 12; ++i) { // the segments join
            EXPECT_EQ(hote.lignes[i].x1, hote.lignes[i - 1].x2);
            EXPECT_EQ(hote.lignes[i].y1, hote.lignes[i - 1].y2);
        }
        EXPECT_EQ(hote.lignes[0].cible, 3);
        EXPECT_EQ(hote.lignes[0].couleur, 0xFF);
    }
    EXPECT_EQ(hote.pleins, std::vector<int>(4, 3));
    // Every point is a fixed-point value with four decimals at most.
    Vexo2::tracerfigure(f(0.12345), f(0), f(1), f(1), 0, 1, 0);
    EXPECT_EQ(Vexo2::figurex[0], 11235);
    // Radii of 0: 12 segments of length 0 at the centre.
    hote.lignes.clear();
    Vexo2::tracerfigure(f(7), f(9), 0, 0, 0, 2, 25);
    ASSERT_EQ(hote.lignes.size(), 12u);
    for (const auto& l : hote.lignes)
        EXPECT_TRUE(l.x1 == 7 && l.x2 == 7 && l.y1 == 9 && l.y2 == 9);
}

TEST_F(Figures, Degrades)
{
    for (int direction : {0, 1}) {
        gdi::Bitmap b = gdi::Bitmap::creer(100, 60);
        gdi::Dc dc = gdi::Dc::surBitmap(b);
        Vexo2::remplirdegrade(dc, 0, 100, 0, 60, 0xFF0000, 0x0000FF, direction); // far blue, near red
        const QImage& im = b.image();
        QColor debut = im.pixelColor(0, 0);
        QColor fin = direction == 0 ? im.pixelColor(99, 30) : im.pixelColor(50, 59);
        EXPECT_GT(debut.red(), 240) << direction;
        EXPECT_LT(debut.blue(), 15) << direction;
        EXPECT_GT(fin.blue(), 230) << direction;
        EXPECT_LT(fin.red(), 25) << direction;
        QColor travers = direction == 0 ? im.pixelColor(0, 59) : im.pixelColor(99, 0);
        EXPECT_EQ(travers, debut) << direction; // no change across the gradient's direction
    }
}

} // namespace
