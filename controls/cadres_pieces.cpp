/*
 * Draws the frame's pictures in code, once, and hands out references to them. The thick frame is
 * computed as one small rounded rectangle per colour set and cut into cells; the thin rim is drawn
 * at two sizes, one for the corners and one for the bars. Cuts are placed so that an edge or bar
 * looks the same along its whole length and can be stretched. The pictures live in function
 * statics, so the addresses kept by Cadres stay valid.
 */
#include "controls/cadres_pieces.h"

#include "platform/gdi/couleurs.h"

#include <QPainter>
#include <algorithm>
#include <array>
#include <cmath>

namespace controls::piecescadre
{

namespace
{

// Colours from the inside outwards: the filling, the line, the shadow next to the line, and what
// the shadow fades into.
struct Teintes {
    QColor dedans, trait, ombre, dehors;
};

const Teintes teintes[3] = {
    {QColor(0xEE, 0xEE, 0xEE), QColor(0x8E, 0x8E, 0x8E), QColor(0xC4, 0xC4, 0xC4), QColor(0xEE, 0xEE, 0xEE)},
    {QColor(0xFF, 0xFF, 0xFF), QColor(0x8E, 0x8E, 0x8E), QColor(0xC8, 0xC8, 0xC8), QColor(0xEE, 0xEE, 0xEE)},
    {QColor(0x00, 0x00, 0x00), QColor(0x70, 0x70, 0x70), QColor(0x48, 0x48, 0x48), QColor(0x00, 0x00, 0x00)},
};

QColor mele(const QColor& a, const QColor& b, double t)
{
    // Without the clamp, pixels more than 5 beyond the line would overshoot the outer colour.
    t = std::clamp(t, 0.0, 1.0);
    return QColor(int(std::lround(a.red() + (b.red() - a.red()) * t)),
                  int(std::lround(a.green() + (b.green() - a.green()) * t)),
                  int(std::lround(a.blue() + (b.blue() - a.blue()) * t)));
}

// A rounded rectangle of three pieces by three: the line 5 pixels in from
// the left and top sides and 6 from the right and bottom ones, corners of
// radius 9, a shadow over 5 pixels outside it.
QImage rectangleArrondi(const Teintes& t)
{
    constexpr int N = 54;
    QImage image(N, N, QImage::Format_RGB32);
    const double cx = 26, cy = 26, demi = 21, rayon = 9;
    for (int y = 0; y < N; ++y)
        for (int x = 0; x < N; ++x) {
            // d is the signed distance to the rounded outline, negative inside. In row 26, x = 5
            // gives qx = 9 and d = 0, the line; x = 0 gives d = 5, a mix of 0.9 towards the outer
            // colour.
            const double qx = std::abs(x - cx) - (demi - rayon), qy = std::abs(y - cy) - (demi - rayon);
            const double d =
                std::hypot(std::max(qx, 0.0), std::max(qy, 0.0)) + std::min(std::max(qx, qy), 0.0) - rayon;
            QColor c;
            if (d < -0.5)
                c = t.dedans;
            else if (d <= 0.5)
                c = t.trait;
            else
                c = mele(t.ombre, t.dehors, (d - 0.5) / 5.0);
            image.setPixel(x, y, c.rgb());
        }
    return image;
}

QColor rayure(int index, int profondeur, int epaisseur)
{
    // Outline, stripes from light to darker, inner line.
    if (index == 0) {
        if (profondeur == 0)
            return QColor(0x9C, 0x9C, 0x9C);
        if (profondeur == epaisseur - 1)
            return QColor(0xB4, 0xB4, 0xB4);
        // Depth 1 gives 0xFD and the last stripe 0xDF, in integer steps: for thickness 9, depth 2
        // is 253 - 30 / 6 = 248. The max keeps the divisor above zero.
        const int v = 0xFD - (profondeur - 1) * (0xFD - 0xDF) / std::max(1, epaisseur - 3);
        return QColor(v, v, v);
    }
    if (profondeur == 0)
        return QColor(0x63, 0x63, 0x63);
    if (profondeur == epaisseur - 1)
        return QColor(0x50, 0x50, 0x50);
    const int v = 0x38 - (profondeur - 1) * (0x38 - 0x20) / std::max(1, epaisseur - 3);
    return QColor(v, v, v);
}

// The rim of a w x h area: top and bottom bars 9 pixels thick, sides 8.
QImage rebord(int index, int w, int h)
{
    QImage image(w, h, QImage::Format_RGB32);
    for (int y = 0; y < h; ++y)
        for (int x = 0; x < w; ++x) {
            const int dx = std::min(x, w - 1 - x), dy = std::min(y, h - 1 - y);
            // Which bar: the one whose scaled depth is the smallest.
            const bool barreHorizontale = dy * 8 < dx * 9;
            // Comparing dy / 9 with dx / 8 in whole numbers mitres the corners. Pixels deeper than
            // the bar belong to the interior and take the first stripe's colour.
            const int prof = barreHorizontale ? dy : dx, ep = barreHorizontale ? 9 : 8;
            image.setPixel(x, y, prof < ep ? rayure(index, prof, ep).rgb() : rayure(index, 1, ep).rgb());
        }
    return image;
}

} // namespace

const QImage& piece(int jeu, int numero)
{
    static const auto pieces = [] {
        std::array<std::array<QImage, 9>, 3> p;
        // Piece numbers to cells of the 3 x 3 grid (column, row).
        const int cellules[9][2] = {{0, 0}, {0, 0}, {1, 0}, {2, 0}, {0, 1}, {0, 2}, {1, 2}, {2, 2}, {2, 1}};
        for (int s = 0; s < 3; ++s) {
            const QImage r = rectangleArrondi(teintes[s]);
            // The corner curves end within the outer 18 pixels, so the middle cells hold only
            // straight line and shadow.
            for (int n = 1; n <= 8; ++n)
                p[s][n] = r.copy(cellules[n][0] * 18, cellules[n][1] * 18, 18, 18);
        }
        return p;
    }();
    // Returned for numbers out of range: a null image, which peindre skips.
    static const QImage vide;
    if (jeu < 0 || jeu > 2 || numero < 1 || numero > 8)
        return vide;
    return pieces[jeu][numero];
}

const QImage& pieceFine(int index, int numero)
{
    static const auto pieces = [] {
        std::array<std::array<QImage, 17>, 2> p;
        for (int i = 0; i < 2; ++i) {
            const QImage coins = rebord(i, 16, 30);
            p[i][9] = coins.copy(0, 0, 8, 15);
            p[i][13] = coins.copy(8, 0, 8, 15);
            p[i][11] = coins.copy(0, 15, 8, 15);
            p[i][15] = coins.copy(8, 15, 8, 15);
            const QImage barres = rebord(i, 208, 38);
            // From column 8 on, all nine rows belong to the top bar, and from row 9 on, all eight
            // columns belong to the side, so no mitre ends up in a stretched bar.
            p[i][12] = barres.copy(8, 0, 192, 9);
            p[i][16] = barres.copy(8, 29, 192, 9);
            p[i][10] = barres.copy(0, 9, 8, 20);
            p[i][14] = barres.copy(200, 9, 8, 20);
        }
        return p;
    }();
    static const QImage vide;
    if (index < 0 || index > 1 || numero < 9 || numero > 16)
        return vide;
    return pieces[index][numero];
}

} // namespace controls::piecescadre
