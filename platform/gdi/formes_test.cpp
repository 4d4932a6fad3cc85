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

// One-pixel solid lines take the pixels of the classic walk (every step
// along x, y or both by the error term), the last pixel left out, whatever
// their direction, length or part outside the bitmap.
TEST(GdiFormes, SolidLinesTakeThePixelsOfTheErrorWalk)
{
    auto marcher = [](QImage& attendu, int x0, int y0, int x1, int y1) {
        const int dx = std::abs(x1 - x0), sx = x0 < x1 ? 1 : -1;
        const int dy = -std::abs(y1 - y0), sy = y0 < y1 ? 1 : -1;
        int err = dx + dy, x = x0, y = y0;
        while (!(x == x1 && y == y1)) {
            if (attendu.rect().contains(x, y))
                attendu.setPixel(x, y, 0xFF000000u);
            const int e2 = 2 * err;
            if (e2 >= dy) {
                err += dy;
                x += sx;
            }
            if (e2 <= dx) {
                err += dx;
                y += sy;
            }
        }
    };
    std::vector<QLine> lignes;
    for (int x0 = -3; x0 <= 12; ++x0)
        for (int y0 = -3; y0 <= 12; y0 += 3)
            for (int x1 = -3; x1 <= 12; ++x1)
                for (int y1 = -3; y1 <= 12; ++y1)
                    lignes.emplace_back(x0, y0, x1, y1);
    std::uint32_t graine = 7;
    auto hasard = [&](int n) {
        graine = graine * 1103515245u + 12345u;
        return int((graine >> 8) % unsigned(n)) - 100;
    };
    for (int i = 0; i < 2000; ++i)
        lignes.emplace_back(hasard(700), hasard(500), hasard(700), hasard(500));
    int fausses = 0;
    for (const QLine& l : lignes) {
        const bool grande = std::abs(l.x1()) > 20 || std::abs(l.x2()) > 20 || std::abs(l.y1()) > 20;
        const int w = grande ? 500 : 10, h = grande ? 300 : 10;
        Dc dc = Dc::CreateCompatibleDC();
        SelectObject(dc, Bitmap::creer(w, h));
        FillRect(dc, {0, 0, w, h}, CreateSolidBrush(0xFFFFFF));
        SelectObject(dc, CreatePen(PS_SOLID, 1, 0));
        MoveToEx(dc, l.x1(), l.y1());
        LineTo(dc, l.x2(), l.y2());
        QImage attendu(w, h, QImage::Format_RGB32);
        attendu.fill(0xFFFFFFFFu);
        marcher(attendu, l.x1(), l.y1(), l.x2(), l.y2());
        if (dc.bitmap().image() != attendu && ++fausses <= 5)
            ADD_FAILURE() << "line " << l.x1() << "," << l.y1() << " to " << l.x2() << "," << l.y2();
    }
    EXPECT_EQ(fausses, 0);
}
