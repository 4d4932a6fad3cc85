#include "platform/gdi/blits.h"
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

// The classic walk from (x0, y0) to (x1, y1), every step along x, y or both
// by the error term, the last pixel left out.
template <class F> void marche(int x0, int y0, int x1, int y1, F&& pixel)
{
    const int dx = std::abs(x1 - x0), sx = x0 < x1 ? 1 : -1;
    const int dy = -std::abs(y1 - y0), sy = y0 < y1 ? 1 : -1;
    int err = dx + dy, x = x0, y = y0;
    while (!(x == x1 && y == y1)) {
        pixel(x, y);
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
}

} // namespace

// Shapes of the same size drawn again elsewhere (partly outside the bitmap
// too) take exactly the pixels Qt gives at each place: the outline in the
// pen, the interior where the outline does not pass in the brush, through
// the raster operation; a brush of the pen's colour too.
TEST(GdiFormes, EllipsesAndRoundBoxesTakeQtsPixelsAtEveryPlace)
{
    const Plume plumes[] = {{PS_SOLID, 1}, {PS_DASH, 1},  {PS_DOT, 0},
                            {PS_SOLID, 3}, {PS_SOLID, 6}, {PS_NULL, 1}};
    const QRect boites[] = {{3, 4, 17, 11}, {21, 2, 17, 11}, {-6, -4, 17, 11},      {30, 22, 17, 11},
                            {5, 5, 2, 2},   {10, 10, 1, 3},  {2, 1, 33, 27},        {-40, -30, 120, 90},
                            {12, 7, 9, 9},  {0, 0, 9, 9},    {-300, -280, 700, 650}};
    const QSize taille(40, 30);
    for (const bool ronde : {false, true})
        for (const Plume& plume : plumes)
            for (const int rop : {int(R2_COPYPEN), int(R2_XORPEN)})
                for (const Couleur brosse : {BROSSE, PLUME})
                    for (const QRect& b : boites) {
                        Dc dc = Dc::CreateCompatibleDC();
                        SelectObject(dc, Bitmap::creer(taille.width(), taille.height()));
                        FillRect(dc, {0, 0, taille.width(), taille.height()}, CreateSolidBrush(FOND));
                        SelectObject(dc, CreatePen(plume.style, plume.largeur, PLUME));
                        SelectObject(dc, CreateSolidBrush(brosse));
                        SetROP2(dc, rop);
                        const QSize coin(std::min(7, b.width() - 1), std::min(5, b.height() - 1));
                        if (ronde)
                            RoundRect(dc, b.left(), b.top(), b.right(), b.bottom(), 7, 5);
                        else
                            Ellipse(dc, b.left(), b.top(), b.right(), b.bottom());
                        const QImage contour = masqueQt(taille, plume, true, ronde, b, coin);
                        const QImage interieur = masqueQt(taille, plume, false, ronde, b, coin);
                        auto couvert = [](const QImage& m, int x, int y) {
                            return qAlpha(m.pixel(x, y)) >= 128;
                        };
                        int ecarts = 0;
                        for (int y = 0; y < taille.height(); ++y)
                            for (int x = 0; x < taille.width(); ++x) {
                                Couleur attendu = FOND;
                                const bool trait = plume.style != PS_NULL && couvert(contour, x, y);
                                if (trait)
                                    attendu = rop == R2_XORPEN ? (FOND ^ PLUME) : PLUME;
                                else if (couvert(interieur, x, y))
                                    attendu = rop == R2_XORPEN ? (FOND ^ brosse) : brosse;
                                ecarts += GetPixel(dc, x, y) != attendu;
                            }
                        EXPECT_EQ(ecarts, 0)
                            << (ronde ? "round box " : "ellipse ") << b.x() << "," << b.y() << " "
                            << b.width() << "x" << b.height() << " pen " << plume.style << "/"
                            << plume.largeur << " rop " << rop << " brush " << brosse;
                    }
}

// One-pixel solid lines take the pixels of the classic walk (every step
// along x, y or both by the error term), the last pixel left out, whatever
// their direction, length or part outside the bitmap.
TEST(GdiFormes, SolidLinesTakeThePixelsOfTheErrorWalk)
{
    auto marcher = [](QImage& attendu, int x0, int y0, int x1, int y1) {
        marche(x0, y0, x1, y1, [&](int x, int y) {
            if (attendu.rect().contains(x, y))
                attendu.setPixel(x, y, 0xFF000000u);
        });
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

// One-pixel solid lines through every raster operation, in many colours, on
// a background of varied pixels, drawn one over the other: each takes the
// pixels of the error walk, the last one left out, clipped to the bitmap,
// the operation's truth table applied bit by bit to the pixel it meets. The
// lines go every way, start and end inside or outside, graze the edges and
// corners, cross the whole bitmap from far away or are too long for any
// shortcut.
TEST(GdiFormes, SolidLinesThroughEveryRasterOperationTakeTheWalksPixels)
{
    constexpr int w = 61, h = 37;
    std::vector<QLine> lignes;
    const int bords[] = {-40, -2, -1, 0, 1, 30, w - 2, w - 1, w, w + 1, 90};
    for (int x0 : bords)
        for (int y0 : {-1, 0, 17, h - 1, h})
            for (int x1 : bords)
                for (int y1 : {-25, -1, 0, 1, 20, h - 1, h, h + 30})
                    lignes.emplace_back(x0, y0, x1, y1);
    for (int i = 0; i <= 16; ++i) { // a fan of every slope from one centre
        lignes.emplace_back(30, 18, 30 + 40 * i / 16 - 20, -5);
        lignes.emplace_back(30, 18, 70, 18 + 40 * i / 16 - 20);
        lignes.emplace_back(30, 18, 30 - 40 * i / 16 + 20, 45);
        lignes.emplace_back(30, 18, -10, 18 - 40 * i / 16 + 20);
    }
    lignes.emplace_back(-30000, 3, 30000, 30);
    lignes.emplace_back(40000, 36, -30000, 1);
    lignes.emplace_back(5, -32767, 50, 32767);
    lignes.emplace_back(-70000, 10, 70000, 11);
    lignes.emplace_back(58, 70000, 2, -70000);
    std::uint32_t graine = 11;
    auto hasard = [&](int n) {
        graine = graine * 1103515245u + 12345u;
        return int((graine >> 8) % unsigned(n));
    };
    for (int i = 0; i < 400; ++i)
        lignes.emplace_back(hasard(140) - 40, hasard(120) - 40, hasard(140) - 40, hasard(120) - 40);
    auto operation = [](int rop, std::uint32_t p, std::uint32_t d) {
        std::uint32_t r = 0;
        for (int bit = 0; bit < 24; ++bit) {
            const int i = int((p >> bit) & 1u) * 2 + int((d >> bit) & 1u);
            r |= std::uint32_t(((rop - 1) >> i) & 1) << bit;
        }
        return r;
    };
    for (int rop = R2_BLACK; rop <= R2_WHITE; ++rop)
        for (const bool surface : {false, true}) {
            Dc dc = surface ? Dc::pourSurface(Bitmap::creer(w, h)) : Dc::CreateCompatibleDC();
            if (!surface)
                SelectObject(dc, Bitmap::creer(w, h));
            QImage attendu(w, h, QImage::Format_RGB32);
            for (int y = 0; y < h; ++y)
                for (int x = 0; x < w; ++x) {
                    const std::uint32_t c = (std::uint32_t(x) * 2654435761u) ^ (std::uint32_t(y) * 40503u);
                    attendu.setPixel(x, y, 0xFF000000u | (c & 0xFFFFFFu));
                    SetPixelV(dc, x, y, RGB(int((c >> 16) & 255), int((c >> 8) & 255), int(c & 255)));
                }
            SetROP2(dc, rop);
            graine = 5;
            for (const QLine& l : lignes) {
                const Couleur couleur = RGB(hasard(256), hasard(256), hasard(256));
                SelectObject(dc, CreatePen(hasard(2) == 0 ? PS_SOLID : PS_INSIDEFRAME, hasard(2), couleur));
                MoveToEx(dc, l.x1(), l.y1());
                LineTo(dc, l.x2(), l.y2());
                marche(l.x1(), l.y1(), l.x2(), l.y2(), [&](int x, int y) {
                    if (attendu.rect().contains(x, y))
                        attendu.setPixel(x, y,
                                         0xFF000000u | operation(rop, versPixel(couleur) & 0xFFFFFFu,
                                                                 attendu.pixel(x, y) & 0xFFFFFFu));
                });
                ASSERT_EQ(dc.position(), l.p2());
            }
            int ecarts = 0;
            const QImage obtenu = dc.bitmap().image();
            for (int y = 0; y < h; ++y)
                for (int x = 0; x < w; ++x)
                    ecarts += obtenu.pixel(x, y) != attendu.pixel(x, y);
            EXPECT_EQ(ecarts, 0) << "rop " << rop << (surface ? " on a surface" : "");
        }
}

namespace
{

// The same drawing on a context that draws at once and on a surface's
// context (which puts its lines off), both on a bitmap of the given size
// and background; the surface's picture is read after each step.
template <class F> void memeDessin(int w, int h, F&& dessiner)
{
    const Couleur fond = RGB(90, 140, 190);
    Dc aussitot = Dc::CreateCompatibleDC();
    SelectObject(aussitot, Bitmap::creer(w, h));
    Dc surface = Dc::pourSurface(Bitmap::creer(w, h));
    for (const Dc& dc : {aussitot, surface})
        FillRect(dc, {0, 0, w, h}, CreateSolidBrush(fond));
    dessiner(aussitot);
    dessiner(surface);
    const QImage a = aussitot.bitmap().image(), b = surface.bitmap().image();
    int ecarts = 0;
    for (int y = 0; y < h; ++y)
        for (int x = 0; x < w; ++x)
            ecarts += a.pixel(x, y) != b.pixel(x, y);
    EXPECT_EQ(ecarts, 0);
}

} // namespace

// Thousands of lines over a wide picture, many rows high (drawn on the
// surface a band of rows at a time), through copy and exclusive or, take
// the pixels of the same lines drawn one by one, in their order.
TEST(GdiFormes, ManyLinesOnASurfaceTakeThePixelsOfTheLinesDrawnAtOnce)
{
    for (const int rop : {int(R2_COPYPEN), int(R2_XORPEN), int(R2_MERGEPEN)})
        for (const QSize taille : {QSize(2100, 150), QSize(300, 900), QSize(5, 400)})
            memeDessin(taille.width(), taille.height(), [&](const Dc& dc) {
                SetROP2(dc, rop);
                std::uint32_t graine = 3;
                auto hasard = [&](int n) {
                    graine = graine * 1103515245u + 12345u;
                    return int((graine >> 8) % unsigned(n));
                };
                const int w = taille.width(), h = taille.height();
                for (int i = 0; i < 3000; ++i) {
                    SelectObject(dc, CreatePen(PS_SOLID, 1, RGB(hasard(256), hasard(256), hasard(256))));
                    MoveToEx(dc, hasard(w + 40) - 20, hasard(h + 40) - 20);
                    LineTo(dc, hasard(w + 40) - 20, hasard(h + 40) - 20);
                }
            });
}

// Whatever reaches the pixels of a surface between its lines sees them and
// comes after them: fills, pixels set and read, a copy out and back in,
// another bitmap selected for a while, styled and wide pens, changes of
// colour and raster operation.
TEST(GdiFormes, LinesOnASurfaceKeepTheirPlaceAmongOtherDrawing)
{
    memeDessin(90, 70, [](const Dc& dc) {
        std::vector<Couleur> lus;
        auto ligne = [&](int x0, int y0, int x1, int y1, Couleur c, int rop = R2_COPYPEN,
                         int style = PS_SOLID, int largeur = 1) {
            SetROP2(dc, rop);
            SelectObject(dc, CreatePen(style, largeur, c));
            MoveToEx(dc, x0, y0);
            LineTo(dc, x1, y1);
        };
        for (int i = 0; i < 100; ++i) // past the count drawn whole
            ligne(i % 90, 0, 89 - i % 90, 69, RGB(i, 2 * i, 255 - i), i % 3 == 0 ? R2_XORPEN : R2_COPYPEN);
        FillRect(dc, {10, 10, 40, 30}, CreateSolidBrush(RGB(255, 0, 0)));
        ligne(0, 20, 89, 20, RGB(0, 255, 0));
        lus.push_back(GetPixel(dc, 30, 20));
        SetPixelV(dc, 31, 20, RGB(1, 2, 3));
        ligne(31, 0, 31, 69, RGB(7, 7, 7), R2_NOTXORPEN);
        const Bitmap ailleurs = Bitmap::creer(90, 70);
        const Bitmap mien = SelectObject(dc, ailleurs);
        ligne(0, 0, 89, 69, RGB(9, 9, 9));
        lus.push_back(GetPixel(dc, 45, 35));
        SelectObject(dc, mien);
        ligne(0, 69, 89, 0, RGB(200, 100, 0), R2_MERGEPEN);
        Dc copie = Dc::CreateCompatibleDC();
        SelectObject(copie, Bitmap::creer(90, 70));
        BitBlt(copie, 0, 0, 90, 70, dc, 0, 0, SRCCOPY);
        ligne(5, 5, 80, 60, RGB(0, 0, 255), R2_COPYPEN, PS_DOT);
        ligne(5, 60, 80, 5, RGB(0, 90, 0), R2_COPYPEN, PS_SOLID, 3);
        ligne(0, 40, 89, 41, RGB(50, 50, 50), R2_NOT);
        BitBlt(dc, 0, 0, 45, 70, copie, 45, 0, SRCINVERT);
        ligne(44, 0, 46, 69, RGB(255, 255, 0));
        lus.push_back(GetPixel(dc, 45, 35));
        // What was read shows as the pixels of a line.
        for (std::size_t i = 0; i < lus.size(); ++i)
            ligne(int(i), 69, int(i) + 1, 69, lus[i]);
        EXPECT_EQ(dc.position(), QPoint(3, 69));
    });
}
