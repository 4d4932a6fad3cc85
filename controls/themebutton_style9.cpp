// ThemeButton: style 9, a glossy capsule painted from fixed colours. The
// three faces (normal grey glass, hot blue, pressed darker blue) share one
// layout: a centre fill, four corner pictures anchored at the corners,
// side strips one colour per column and top and bottom strips one colour
// per row. The corner pictures carry the strips round the rounded ends.
#include "controls/themebutton.h"

#include "platform/gdi/formes.h"
#include "start/globales.h"

#include <array>
#include <cmath>

namespace controls
{

namespace
{

using C = gdi::Couleur;
constexpr C rgb(int r, int g, int b)
{
    return gdi::RGB(r, g, b);
}
// A marker, not a colour to draw: it has to pass through fondProgramme before it is painted or
// mixed. White in the tables is written rgb(255, 255, 255) and stays distinct from it.
constexpr C FOND = 0xFFFFFFFFu; // stands for the program's light back colour

} // namespace

// Declared outside the unnamed namespace because the member function dessinerCapsule takes it as a
// parameter. The arrays run from left to right and from top to bottom, so gauche begins at the
// outer edge while droite and bas end there.
struct FaceCapsule {
    C centre;
    std::array<C, 18> gauche; // x 0 .. 17
    std::array<C, 17> droite; // x W-17 .. W-1
    std::array<C, 12> haut;   // y 0 .. 11
    std::array<C, 11> bas;    // y H-11 .. H-1
    C coin33;                 // the pixel (3, 3)
};

namespace
{

// The strips have to join: in the three faces gauche[17] and droite[0] equal centre, and haut[11]
// equals bas[0]. A changed colour at one of these places needs the same change in its partner, or
// a seam shows.
const FaceCapsule NORMALE{
    rgb(232, 231, 234),
    {rgb(247, 247, 247), rgb(160, 160, 160), rgb(153, 153, 153), rgb(195, 195, 195), rgb(201, 201, 201),
     rgb(213, 213, 213), rgb(215, 215, 215), rgb(223, 223, 223), rgb(224, 224, 224), rgb(224, 224, 224),
     rgb(228, 228, 228), rgb(230, 232, 230), rgb(231, 231, 232), rgb(232, 231, 234), rgb(232, 231, 234),
     rgb(232, 231, 234), rgb(232, 231, 234), rgb(232, 231, 234)},
    {rgb(232, 231, 234), rgb(232, 231, 234), rgb(232, 231, 234), rgb(232, 231, 234), rgb(231, 231, 231),
     rgb(230, 230, 230), rgb(228, 228, 228), rgb(224, 224, 224), rgb(224, 224, 224), rgb(222, 222, 222),
     rgb(217, 217, 217), rgb(211, 211, 211), rgb(204, 204, 204), rgb(195, 195, 195), rgb(163, 163, 163),
     rgb(156, 156, 156), rgb(246, 246, 246)},
    {rgb(106, 105, 103), rgb(246, 244, 245), rgb(244, 242, 243), FOND, rgb(235, 235, 235), rgb(234, 232, 235),
     rgb(234, 232, 235), rgb(234, 234, 234), rgb(225, 225, 225), rgb(227, 226, 229), rgb(232, 231, 234),
     rgb(233, 235, 232)},
    {rgb(233, 235, 232), rgb(239, 241, 238), rgb(242, 242, 242), rgb(245, 245, 245), rgb(254, 254, 255),
     rgb(255, 255, 255), rgb(253, 253, 253), rgb(254, 254, 254), rgb(251, 251, 251), rgb(84, 84, 84),
     rgb(197, 197, 197)},
    FOND};

const FaceCapsule CHAUDE{
    rgb(106, 166, 226),
    {rgb(247, 247, 247), rgb(158, 160, 176), rgb(19, 46, 113), rgb(20, 95, 189), rgb(39, 115, 209),
     rgb(49, 127, 212), rgb(61, 140, 217), rgb(75, 148, 217), rgb(79, 148, 215), rgb(85, 156, 220),
     rgb(87, 155, 220), rgb(98, 163, 227), rgb(101, 162, 227), rgb(103, 163, 226), rgb(101, 161, 224),
     rgb(106, 166, 227), rgb(106, 166, 227), rgb(106, 166, 226)},
    {rgb(106, 166, 226), rgb(106, 166, 226), rgb(100, 164, 225), rgb(99, 163, 224), rgb(99, 163, 224),
     rgb(97, 161, 225), rgb(91, 159, 224), rgb(85, 152, 222), rgb(82, 151, 220), rgb(75, 147, 219),
     rgb(57, 141, 214), rgb(45, 127, 209), rgb(38, 116, 214), rgb(19, 93, 192), rgb(20, 53, 124),
     rgb(152, 155, 171), rgb(246, 246, 246)},
    {rgb(8, 6, 69), rgb(201, 212, 241), rgb(189, 200, 229), rgb(161, 192, 232), rgb(152, 184, 224),
     rgb(142, 180, 227), rgb(139, 177, 224), rgb(127, 180, 233), rgb(99, 153, 206), rgb(100, 160, 221),
     rgb(106, 166, 226), rgb(118, 172, 230)},
    {rgb(118, 172, 230), rgb(129, 182, 241), rgb(138, 189, 243), rgb(146, 197, 252), rgb(151, 206, 248),
     rgb(158, 213, 254), rgb(163, 221, 247), rgb(173, 230, 255), rgb(197, 226, 233), rgb(64, 93, 99),
     rgb(197, 197, 197)},
    FOND};

const FaceCapsule ENFONCEE{
    rgb(106, 155, 204),
    {rgb(247, 247, 247), rgb(155, 157, 169), rgb(23, 45, 99), rgb(29, 90, 166), rgb(46, 108, 185),
     rgb(56, 119, 188), rgb(66, 130, 193), rgb(78, 137, 194), rgb(82, 138, 193), rgb(87, 145, 197),
     rgb(89, 145, 197), rgb(99, 152, 204), rgb(101, 150, 204), rgb(103, 151, 203), rgb(101, 149, 201),
     rgb(106, 154, 204), rgb(106, 154, 204), rgb(106, 155, 204)},
    {rgb(106, 155, 204), rgb(106, 155, 204), rgb(100, 152, 202), rgb(99, 151, 201), rgb(99, 151, 201),
     rgb(98, 149, 202), rgb(93, 148, 201), rgb(87, 142, 198), rgb(85, 140, 196), rgb(78, 136, 195),
     rgb(62, 130, 190), rgb(52, 118, 185), rgb(45, 109, 189), rgb(28, 88, 168), rgb(25, 51, 109),
     rgb(148, 151, 164), rgb(246, 246, 246)},
    {rgb(10, 9, 60), rgb(190, 199, 222), rgb(178, 188, 211), rgb(154, 179, 212), rgb(146, 172, 204),
     rgb(138, 168, 207), rgb(135, 165, 204), rgb(125, 167, 210), rgb(98, 142, 185), rgb(100, 148, 198),
     rgb(106, 155, 204), rgb(117, 161, 208)},
    {rgb(117, 161, 208), rgb(127, 170, 218), rgb(135, 176, 220), rgb(142, 184, 228), rgb(147, 191, 225),
     rgb(153, 198, 231), rgb(157, 204, 226), rgb(166, 213, 233), rgb(186, 210, 215), rgb(62, 86, 90),
     rgb(197, 197, 197)},
    rgb(237, 237, 238)};

// The background is looked up at each drawing, so a change of Module1::couleurfond appears with
// the next repaint.
C fondProgramme(C c)
{
    return c == FOND ? C(Module1::couleurfond) : c;
}

// How many outer pixels of each corner row all faces leave unpainted,
// counted from the edge: rows 0 .. 7 from the top, rows H-7 .. H-1 from the bottom.
constexpr int LIBRES_HAUT_GAUCHE[8] = {6, 5, 3, 3, 2, 1, 1, 1};
// The counts start from the right edge: in a button 100 wide, the 7 of row 0 leaves columns 93 to
// 99 unpainted.
constexpr int LIBRES_HAUT_DROITE[8] = {7, 5, 4, 3, 2, 1, 1, 1};
// Indexed by y - (H - 7), so the last entry belongs to the lowest row, where the curve cuts off
// most.
constexpr int LIBRES_BAS_GAUCHE[7] = {0, 1, 1, 2, 2, 3, 5}; // H-7 .. H-1
constexpr int LIBRES_BAS_DROITE[7] = {1, 1, 1, 2, 3, 4, 5};

// t = 0 gives a and t = 1 gives b; channels 100 and 200 with t = 0.25 give 125.
C melange(C a, C b, double t)
{
    auto m = [&](int x, int y) { return int(std::lround(x + (y - x) * t)); };
    return gdi::RGB(m(gdi::rouge(a), gdi::rouge(b)), m(gdi::vert(a), gdi::vert(b)),
                    m(gdi::bleu(a), gdi::bleu(b)));
}

// A pixel of a corner picture: the side strip's column and the top (or
// bottom) strip's row that the rounded end joins, mixed by the angle
// around the corner's centre, so that the pictures meet both strips
// without a seam.
C pixelCoin(const FaceCapsule& f, double dx, double dy, bool droite, bool bas)
{
    // dx and dy are the distances from the corner's inner point, each from 0 to 1. The far corner
    // (1, 1) would lie at 1.41, so the radius is capped to stay on the outermost strip colour.
    const double r = std::min(1.0, std::sqrt(dx * dx + dy * dy));
    // Neither distance is negative, so the result stays between 0 and 1 and can serve directly as
    // the mixing share in melange. At dx = dy = 0, atan2 gives 0 and the side colour is used.
    const double angle = std::atan2(dy, dx) / (M_PI / 2); // 0 along the side, 1 along the top
    // gauche counts inwards and droite outwards, hence 1 - r for the left side. At r = 1 the left
    // takes column 0, and the right would reach 17 but is clamped to its last index, 16.
    const int colonne = droite ? std::clamp(int(std::lround(r * 17)), 0, 16)
                               : std::clamp(int(std::lround((1 - r) * 17)), 0, 17);
    const C cote = droite ? f.droite[size_t(colonne)] : f.gauche[size_t(colonne)];
    // The same reversal for the rows: at r = 1 haut gives its row 0 and bas its row 10, both at
    // the outer edge.
    const C rangee = bas ? f.bas[size_t(std::clamp(int(std::lround(r * 10)), 0, 10))]
                         : f.haut[size_t(std::clamp(int(std::lround((1 - r) * 10)), 0, 10))];
    return melange(fondProgramme(cote), fondProgramme(rangee), angle);
}

} // namespace

// Paints one face in layers whose order matters: the centre, the four corners, two single pixels,
// the side columns and finally the top and bottom rows. Some areas overlap by a pixel or more, and
// the later layer decides the colour there.
void ThemeButton::dessinerCapsule(const FaceCapsule& f)
{
    const gdi::Dc& d = dc();
    const int w = W(), h = H();
    // The centre reaches under the strips: with w 100 and h 30 it covers columns 18 to 83 and rows
    // 11 to 21, while the right strip starts at column 83 and the bottom one at row 19. It must
    // therefore be painted first.
    FillBox(d, 18, 11, w - 34, h - 19, f.centre);
    // Tells which corner pixels lie outside the rounded shape; they keep the colour with which
    // Refresh cleared the surface. Rows between the two tables have no such pixels.
    auto libre = [&](int x, int y) {
        if (y <= 7) {
            if (x <= 17)
                return x < LIBRES_HAUT_GAUCHE[y];
            return x >= w - LIBRES_HAUT_DROITE[y];
        }
        if (y >= h - 7) {
            const int k = y - (h - 7);
            if (x <= 17)
                return x < LIBRES_BAS_GAUCHE[k];
            return x >= w - LIBRES_BAS_DROITE[k];
        }
        return false;
    };
    // Top-left, bottom-left, top-right, bottom-right, row by row.
    for (int y = 0; y <= 10; ++y)
        for (int x = 0; x <= 17; ++x)
            if (!libre(x, y))
                gdi::SetPixelV(d, x, y, pixelCoin(f, (17 - x) / 17.0, (10 - y) / 10.0, false, false));
    // Starts at h - 10 because the side strips below run down to row h - 11.
    for (int y = h - 10; y <= h - 1; ++y)
        for (int x = 0; x <= 17; ++x)
            if (!libre(x, y))
                gdi::SetPixelV(d, x, y, pixelCoin(f, (17 - x) / 17.0, (y - (h - 11)) / 10.0, false, true));
    for (int y = 0; y <= 10; ++y)
        for (int x = w - 17; x <= w - 1; ++x)
            if (!libre(x, y))
                gdi::SetPixelV(d, x, y, pixelCoin(f, (x - (w - 17)) / 17.0, (10 - y) / 10.0, true, false));
    for (int y = h - 10; y <= h - 1; ++y)
        for (int x = w - 17; x <= w - 1; ++x)
            if (!libre(x, y))
                gdi::SetPixelV(d, x, y,
                               pixelCoin(f, (x - (w - 17)) / 17.0, (y - (h - 11)) / 10.0, true, true));
    // Set after the corner pictures, which also paint (3, 3) and would otherwise cover it.
    gdi::SetPixelV(d, 3, 3, fondProgramme(f.coin33));
    // The outermost pixel that the upper right corner paints in row 0, since the table leaves 7
    // free there; it is set back to the background colour.
    gdi::SetPixelV(d, w - 8, 0, C(Module1::couleurfond));
    // DrawLine leaves out its end, so the columns cover rows 11 to h - 11; for h = 30 that is 11
    // to 19.
    for (int x = 0; x <= 17; ++x)
        DrawLine(d, x, 11, x, h - 10, fondProgramme(f.gauche[size_t(x)]));
    for (int x = w - 17; x <= w - 1; ++x)
        DrawLine(d, x, 11, x, h - 10, fondProgramme(f.droite[size_t(x - (w - 17))]));
    // The rows run from column 17 to w - 18. Row 11 is the one row here that crosses the side
    // strips, and it replaces their pixel at column 17.
    for (int y = 0; y <= 11; ++y)
        DrawLine(d, 17, y, w - 17, y, fondProgramme(f.haut[size_t(y)]));
    for (int y = h - 11; y <= h - 1; ++y)
        DrawLine(d, 17, y, w - 17, y, fondProgramme(f.bas[size_t(y - (h - 11))]));
}

// Pressed comes first, so focus does not hide it. A focused button in state 1 or 4 takes the hot
// face, and the normal face remains for those states without focus.
void ThemeButton::PaintStyle9()
{
    if (ButtonState_ == 3)
        PaintStyle9Pressed();
    else if (ButtonState_ == 2 || ((ButtonState_ == 1 || ButtonState_ == 4) && HasFocus_))
        PaintStyle9Hot();
    else
        PaintStyle9Normal();
}

void ThemeButton::PaintStyle9Normal()
{
    dessinerCapsule(NORMALE);
}

void ThemeButton::PaintStyle9Hot()
{
    dessinerCapsule(CHAUDE);
}

void ThemeButton::PaintStyle9Pressed()
{
    dessinerCapsule(ENFONCEE);
}

} // namespace controls
