#include "platform/gdi/dc.h"
#include "platform/gdi/formes.h"

#include <QPainter>
#include <gtest/gtest.h>

using namespace gdi;

namespace
{

constexpr Couleur FOND = RGB(200, 210, 220), PLUME = RGB(10, 20, 30), BROSSE = RGB(90, 60, 30);

struct Plume {
    int style, largeur;
};

// Qt's aliased drawing of the shape where it stands, on a mask as large as
// the bitmap, with the pen the drawing functions give Qt.
QImage masqueQt(QSize taille, const Plume& plume, bool contour, bool ronde, QRect b, QSize coin)
{
    QImage m(taille, QImage::Format_ARGB32_Premultiplied);
    m.fill(0u);
    QPainter p(&m);
    p.setRenderHint(QPainter::Antialiasing, false);
    if (contour) {
        QPen q(Qt::white);
        q.setWidth(std::max(1, plume.largeur));
        q.setCapStyle(plume.largeur <= 1 ? Qt::FlatCap : Qt::RoundCap);
        q.setJoinStyle(Qt::RoundJoin);
        if (plume.largeur <= 1 && plume.style == PS_DASH)
            q.setDashPattern({18, 6});
        if (plume.largeur <= 1 && plume.style == PS_DOT)
            q.setDashPattern({3, 3});
        p.setPen(q);
        p.setBrush(Qt::NoBrush);
    } else {
        p.setPen(Qt::NoPen);
        p.setBrush(Qt::white);
    }
    const double rx = coin.width() / 2.0, ry = coin.height() / 2.0;
    if (contour && ronde)
        p.drawRoundedRect(QRect(b.left(), b.top(), b.width() - 2, b.height() - 2), rx, ry);
    else if (ronde)
        p.drawRoundedRect(QRectF(b.left(), b.top(), b.width() - 1, b.height() - 1), rx, ry);
    else if (contour)
        p.drawEllipse(QRect(b.left(), b.top(), b.width() - 2, b.height() - 2));
    else
        p.drawEllipse(QRectF(b.left(), b.top(), b.width() - 1, b.height() - 1));
    return m;
}

} // namespace

// Shapes of the same size drawn again elsewhere (partly outside the bitmap
// too) take exactly the pixels Qt gives at each place: the outline in the
// pen, the interior where the outline does not pass in the brush, through
// the raster operation.
TEST(GdiFormes, EllipsesAndRoundBoxesTakeQtsPixelsAtEveryPlace)
{
    const Plume plumes[] = {{PS_SOLID, 1}, {PS_DASH, 1},  {PS_DOT, 0},
                            {PS_SOLID, 3}, {PS_SOLID, 6}, {PS_NULL, 1}};
    const QRect boites[] = {{3, 4, 17, 11}, {21, 2, 17, 11}, {-6, -4, 17, 11}, {30, 22, 17, 11},
                            {5, 5, 2, 2},   {10, 10, 1, 3},  {2, 1, 33, 27},   {-40, -30, 120, 90},
                            {12, 7, 9, 9},  {0, 0, 9, 9}};
    const QSize taille(40, 30);
    for (const bool ronde : {false, true})
        for (const Plume& plume : plumes)
            for (const int rop : {int(R2_COPYPEN), int(R2_XORPEN)})
                for (const QRect& b : boites) {
                    Dc dc = Dc::CreateCompatibleDC();
                    SelectObject(dc, Bitmap::creer(taille.width(), taille.height()));
                    FillRect(dc, {0, 0, taille.width(), taille.height()}, CreateSolidBrush(FOND));
                    SelectObject(dc, CreatePen(plume.style, plume.largeur, PLUME));
                    SelectObject(dc, CreateSolidBrush(BROSSE));
                    SetROP2(dc, rop);
                    const QSize coin(std::min(7, b.width() - 1), std::min(5, b.height() - 1));
                    if (ronde)
                        RoundRect(dc, b.left(), b.top(), b.right(), b.bottom(), 7, 5);
                    else
                        Ellipse(dc, b.left(), b.top(), b.right(), b.bottom());
                    const QImage contour = masqueQt(taille, plume, true, ronde, b, coin);
                    const QImage interieur = masqueQt(taille, plume, false, ronde, b, coin);
                    auto couvert = [](const QImage& m, int x, int y) { return qAlpha(m.pixel(x, y)) >= 128; };
                    int ecarts = 0;
                    for (int y = 0; y < taille.height(); ++y)
                        for (int x = 0; x < taille.width(); ++x) {
                            Couleur attendu = FOND;
                            const bool trait = plume.style != PS_NULL && couvert(contour, x, y);
                            if (trait)
                                attendu = rop == R2_XORPEN ? (FOND ^ PLUME) : PLUME;
                            else if (couvert(interieur, x, y))
                                attendu = rop == R2_XORPEN ? (FOND ^ BROSSE) : BROSSE;
                            ecarts += GetPixel(dc, x, y) != attendu;
                        }
                    EXPECT_EQ(ecarts, 0) << (ronde ? "round box " : "ellipse ") << b.x() << "," << b.y()
                                         << " " << b.width() << "x" << b.height() << " pen " << plume.style
                                         << "/" << plume.largeur << " rop " << rop;
                }
}
