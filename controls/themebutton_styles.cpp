// ThemeButton: the faces of styles 5 to 8, built from lines, gradients and
// single pixels. c+n and c-n below are ShiftColor(c, n).
#include "controls/themebutton.h"

#include "controls/outils.h"
#include "platform/gdi/formes.h"

namespace controls
{

namespace
{

using C = gdi::Couleur;
constexpr C rgb(int r, int g, int b)
{
    return gdi::RGB(r, g, b);
}

} // namespace

// Each channel moves by n on its own and stops at 0 and 255: (250, 10, 128) shifted by 10 gives
// (255, 20, 138), so a large shift can change the hue as well. ShiftColor is a member of
// ThemeButton, so the macro works only inside its methods.
#define S(c, n) ShiftColor((c), (n))

// Coordinates go to SetPixelV as they are. A point written twice keeps the last colour, so corner
// pixels are set after the lines they lie on.
static void poser(const gdi::Dc& dc, std::initializer_list<QPoint> points, C c)
{
    for (QPoint p : points)
        gdi::SetPixelV(dc, p.x(), p.y(), c);
}

// Paints in fixed colours and ignores BackColor_ and HighlightColor_. The layers go from back to
// front: body gradients, outline, softened corners, then the hover or focus ring. Each covers part
// of the one before, so their order matters. The states are 1 normal, 2 under the pointer, 3
// pressed and 4 disabled.
void ThemeButton::PaintStyle5(int etat)
{
    const gdi::Dc& d = dc();
    const int w = W(), h = H();
    fondSurface(gdi::GetSysColor(gdi::COLOR_BTNFACE));
    // A state outside 1 to 4 leaves just the flat button face filled above.
    if (etat < 1 || etat > 4)
        return;
    if (etat == 4) {
        fondSurface(rgb(245, 244, 234));
        DrawBox(d, 0, 0, w - 1, h - 1, rgb(201, 199, 186));
        // Lightens three pixels beside each corner so that the frame looks rounded. Some of them
        // lie on the box, so this has to follow DrawBox.
        poser(d,
              {{0, 1},
               {1, 1},
               {1, 0},
               {0, h - 2},
               {1, h - 2},
               {1, h - 1},
               {w - 1, 1},
               {w - 2, 1},
               {w - 2, 0},
               {w - 1, h - 2},
               {w - 2, h - 2},
               {w - 2, h - 1}},
              rgb(216, 213, 199));
        return;
    }
    if (etat == 3) {
        // GradientV paints one row more than its height and leaves out column x2. With h = 40 the
        // three bands cover rows 1 to 5, 4 to 36 and 36 to 39; a shared row keeps the later
        // colour, and the outline then covers row 39.
        GradientV(d, rgb(209, 204, 193), rgb(228, 227, 220), 2, 1, w - 1, 4);
        GradientV(d, rgb(228, 227, 220), rgb(227, 226, 219), 2, 4, w - 1, h - 8);
        GradientV(d, rgb(227, 226, 219), rgb(242, 241, 238), 3, h - 4, w - 1, 3);
        GradientV(d, rgb(218, 216, 206), rgb(227, 226, 219), 1, 3, 2, h - 5);
        GradientV(d, rgb(218, 216, 206), rgb(227, 226, 219), 2, 4, 3, h - 7);
    } else {
        GradientV(d, rgb(252, 252, 251), rgb(240, 240, 240), 1, 1, w - 2, 4);
        GradientV(d, rgb(250, 250, 249), rgb(240, 240, 234), 1, 4, w - 2, h - 8);
        GradientV(d, rgb(235, 235, 230), rgb(214, 208, 197), 1, h - 4, w - 2, 3);
        // The bands stop at column w - 3. These two strips repaint that column and add column w -
        // 2, which gives the right side its shade.
        GradientV(d, rgb(251, 251, 250), rgb(228, 226, 218), w - 3, 3, w - 2, h - 5);
        GradientV(d, rgb(245, 244, 242), rgb(219, 215, 205), w - 2, 3, w - 1, h - 5);
    }
    const C contour = rgb(0, 60, 116);
    DrawLine(d, 1, 0, w - 1, 0, contour);
    DrawLine(d, 0, 1, 0, h - 1, contour);
    DrawLine(d, w - 1, 1, w - 1, h - 1, contour);
    DrawLine(d, 1, h - 1, w - 1, h - 1, contour);
    // Three passes soften each corner, lighter each time: the inner pixel, the two outline pixels
    // beside the corner, then the two next to the inner one.
    poser(d, {{1, 1}, {1, h - 2}, {w - 2, 1}, {w - 2, h - 2}}, rgb(72, 110, 144));
    poser(d, {{0, 1}, {1, 0}, {1, h - 1}, {0, h - 2}, {w - 1, h - 2}, {w - 2, h - 1}, {w - 2, 0}, {w - 1, 1}},
          rgb(106, 139, 162));
    poser(d, {{1, 2}, {2, 1}, {2, h - 2}, {1, h - 3}, {w - 2, h - 3}, {w - 3, h - 2}, {w - 3, 1}, {w - 2, 2}},
          rgb(191, 199, 202));
    // Draws a ring two pixels thick just inside the outline. The side gradients run from row 2 to
    // row 2 + (h - 5) = h - 3, so they begin in r2 and end in rh3 and meet the horizontal lines
    // without a step.
    auto bande = [&](C r1, C r2, C rh3, C rh2) {
        DrawLine(d, 2, 1, w - 2, 1, r1);
        DrawLine(d, 2, 2, w - 2, 2, r2);
        DrawLine(d, 2, h - 3, w - 2, h - 3, rh3);
        DrawLine(d, 2, h - 2, w - 2, h - 2, rh2);
        GradientV(d, r2, rh3, 1, 2, 3, h - 5);
        GradientV(d, r2, rh3, w - 3, 2, w - 1, h - 5);
    };
    if (etat == 2) {
        bande(rgb(255, 240, 207), rgb(253, 216, 137), rgb(248, 179, 48), rgb(229, 151, 16));
    } else if (etat == 1 && (parDefaut_ || HasFocus_)) {
        // The same ring in blues marks the default or focused button, in the normal state only:
        // hover has its own ring and a pressed button shows none.
        DrawLine(d, 2, h - 2, w - 2, h - 2, rgb(105, 130, 238));
        DrawLine(d, 2, 1, w - 2, 1, rgb(206, 231, 255));
        DrawLine(d, 2, 2, w - 2, 2, rgb(188, 212, 246));
        DrawLine(d, 2, h - 3, w - 2, h - 3, rgb(137, 173, 228));
        GradientV(d, rgb(188, 212, 246), rgb(137, 173, 228), 1, 2, 3, h - 5);
        GradientV(d, rgb(188, 212, 246), rgb(137, 173, 228), w - 3, 2, w - 1, h - 5);
    }
}

// Every body and outline colour is a shift of BackColor_. With (236, 233, 216) the normal outline,
// 128 darker, becomes (108, 105, 88). A state outside 1 to 4 draws nothing at all.
void ThemeButton::PaintStyle5Custom(int etat)
{
    const gdi::Dc& d = dc();
    const int w = W(), h = H();
    const C B = BackColor_;
    // The list refers to an array that lives as long as this variable, so it can be passed to
    // poser() by value from either branch.
    const auto coinsInterieurs = {QPoint(1, 1), QPoint(1, h - 2), QPoint(w - 2, 1), QPoint(w - 2, h - 2)};
    if (etat == 1 || etat == 2) {
        fondSurface(B);
        GradientV(d, B, S(B, -15), 1, 1, w - 2, h - 3);
        GradientV(d, S(B, 21), S(B, -21), 1, 2, 2, h - 5);
        GradientV(d, S(B, -5), S(B, -32), w - 2, 2, w - 3, h - 5);
        DrawLine(d, 2, 1, w - 2, 1, S(B, 5));
        DrawLine(d, 1, 2, w - 1, 2, S(B, 2));
        DrawLine(d, 2, h - 4, w - 2, h - 4, S(B, -16));
        DrawLine(d, 2, h - 3, w - 2, h - 3, S(B, -24));
        DrawLine(d, 2, h - 2, w - 2, h - 2, S(B, -37));
        const C o = S(B, -128);
        DrawLine(d, 2, 0, w - 2, 0, o);
        DrawLine(d, 0, 2, 0, h - 2, o);
        DrawLine(d, 2, h - 1, w - 2, h - 1, o);
        DrawLine(d, w - 1, 0, w - 1, h, o);
        poser(d, coinsInterieurs, o);
        // Two of these pixels lie on the right-hand line, which runs the full height, so they can
        // only be softened after it.
        poser(
            d,
            {{1, 0}, {w - 2, 0}, {0, 1}, {0, h - 2}, {1, h - 1}, {w - 2, h - 1}, {w - 1, 1}, {w - 1, h - 2}},
            S(B, -21));
        // The ring replaces the shaded lines of rows 1, 2, h - 3 and h - 2. Hover takes the
        // button's own highlight colour and wins over focus, which takes the system's and needs
        // ShowFocus_ too.
        if (etat == 2 || (HasFocus_ && ShowFocus_)) {
            const C HL = etat == 2 ? HighlightColor_ : gdi::GetSysColor(gdi::COLOR_HIGHLIGHT);
            DrawLine(d, 2, 1, w - 2, 1, S(HL, 85));
            DrawLine(d, 2, 2, w - 2, 2, S(HL, 69));
            DrawLine(d, 2, h - 3, w - 2, h - 3, S(HL, 16));
            DrawLine(d, 2, h - 2, w - 2, h - 2, HL);
            GradientV(d, S(HL, 69), S(HL, 16), 1, 2, 3, h - 5);
            GradientV(d, S(HL, 69), S(HL, 16), w - 3, 2, w - 1, h - 5);
        }
        return;
    }
    if (etat == 3) {
        // The light is reversed for the pressed look: the body starts 37 darker than B at the top
        // and ends 5 lighter at the bottom.
        GradientV(d, S(B, -37), S(B, -21), 2, 1, w - 1, 4);
        GradientV(d, S(B, -21), S(B, -5), 2, 4, w - 1, h - 8);
        GradientV(d, S(B, -5), S(B, 5), 3, h - 4, w - 1, 3);
        GradientV(d, S(B, -32), S(B, -22), 1, 3, 2, h - 5);
        GradientV(d, S(B, -24), S(B, -15), 2, 4, 3, h - 7);
        gdi::SetPixelV(d, 1, 2, S(B, -48));
        gdi::SetPixelV(d, 2, 1, S(B, -48));
        gdi::SetPixelV(d, 2, h - 2, S(B, -5));
        gdi::SetPixelV(d, 1, h - 3, S(B, -16));
        gdi::SetPixelV(d, w - 2, h - 3, S(B, 18));
        gdi::SetPixelV(d, w - 3, h - 2, S(B, 8));
        gdi::SetPixelV(d, w - 3, 1, S(B, -48));
        gdi::SetPixelV(d, w - 2, 2, S(B, -37));
        const C o = S(B, -128);
        DrawLine(d, 1, 0, w - 1, 0, o);
        DrawLine(d, 0, 1, 0, h - 1, o);
        DrawLine(d, w - 1, 1, w - 1, h - 1, o);
        DrawLine(d, 1, h - 1, w - 1, h - 1, o);
        poser(d, coinsInterieurs, S(B, -96));
        return;
    }
    if (etat == 4) {
        fondSurface(B);
        // The disabled frame is 64 darker than B, half the contrast of the other states.
        DrawBox(d, 0, 0, w - 1, h - 1, S(B, -64));
        poser(d,
              {{0, 1},
               {1, 1},
               {1, 0},
               {0, h - 2},
               {1, h - 2},
               {1, h - 1},
               {w - 1, 1},
               {w - 2, 1},
               {w - 2, 0},
               {w - 1, h - 2},
               {w - 2, h - 2},
               {w - 2, h - 1}},
              S(B, -53));
    }
}

void ThemeButton::PaintStyle6(int etat)
{
    const gdi::Dc& d = dc();
    const int w = W(), h = H();
    const C B = UseCustomColors_ ? BackColor_ : gdi::GetSysColor(gdi::COLOR_BTNFACE);
    const C HL = UseCustomColors_ ? HighlightColor_ : gdi::GetSysColor(gdi::COLOR_HIGHLIGHT);
    // F is the body colour on which the gradients and outline build: B shifted by 8, 24, -9 or 18
    // for states 1 to 4.
    const C F = etat == 1 ? S(B, 8) : etat == 2 ? S(B, 24) : etat == 3 ? S(B, -9) : S(B, 18);
    const C K = etat == 4 ? S(B, 5) : S(B, -21);
    if (etat != 3)
        fondSurface(F);
    if (etat == 3) {
        GradientV(d, S(F, -15), F, 1, 1, w - 2, h - 2);
        GradientV(d, S(F, -21), S(F, 21), w - 2, 2, w - 3, h - 5);
        GradientV(d, S(F, -32), S(F, -5), 1, 2, 2, h - 5);
    } else {
        const int e = etat == 2 ? 16 : 15;
        GradientV(d, S(F, e), S(F, -e), 1, 1, w - 2, h - 3);
        GradientV(d, S(F, 21), S(F, -21), 1, 2, 2, h - 5);
        GradientV(d, S(F, -5), S(F, -32), w - 2, 2, w - 3, h - 5);
    }
    const C o = S(F, -96);
    DrawLine(d, 2, 0, w - 2, 0, o);
    DrawLine(d, 0, 2, 0, h - 2, o);
    DrawLine(d, 2, h - 1, w - 2, h - 1, o);
    DrawLine(d, w - 1, 0, w - 1, h, o);
    poser(d, {{1, 1}, {1, h - 2}, {w - 2, 1}, {w - 2, h - 2}}, o);
    // Softens the ends of the outline, and so follows the four lines above.
    poser(d, {{1, 0}, {w - 2, 0}, {0, 1}, {0, h - 2}, {1, h - 1}, {w - 2, h - 1}, {w - 1, 1}, {w - 1, h - 2}},
          K);
    if (etat == 1 || etat == 4) {
        DrawLine(d, 2, 1, w - 2, 1, S(B, 21));
        DrawLine(d, 2, h - 2, w - 2, h - 2, S(B, -37));
    } else if (etat == 3) {
        // Pressed swaps the edges: the light line is at the bottom and the dark one at the top.
        DrawLine(d, 2, h - 2, w - 2, h - 2, S(B, 8));
        DrawLine(d, 2, 1, w - 2, 1, S(B, -21));
    }
    // Comes last because it recolours rows 1 and h - 2, which the normal state has just drawn.
    if (etat == 2 || (etat == 1 && HasFocus_)) {
        DrawLine(d, 2, 1, w - 2, 1, S(HL, 21));
        DrawLine(d, 1, 2, w - 1, 2, S(HL, 21));
        DrawLine(d, 1, h - 3, w - 1, h - 3, S(HL, -5));
        DrawLine(d, 2, h - 2, w - 2, h - 2, S(HL, -21));
    }
}

void ThemeButton::PaintStyle7(int etat)
{
    const gdi::Dc& d = dc();
    const int w = W(), h = H();
    const C B = UseCustomColors_ ? BackColor_ : gdi::GetSysColor(gdi::COLOR_BTNFACE);
    // States 2 to 4 share one body colour; pressed differs from hover by its reversed gradient and
    // edges.
    const C Cf =
        etat == 1 ? B : (UseCustomColors_ ? HighlightColor_ : S(gdi::GetSysColor(gdi::COLOR_BTNFACE), 15));
    // Focus darkens the outline by 96 instead of 48, except while pressed. For a grey of 200
    // without focus, O is 152 and the shadow Sh is 173.
    const C O = etat == 3 ? S(B, -48) : (HasFocus_ ? S(B, -96) : S(B, -48));
    const C Sh = S(O, 21);
    fondSurface(Cf);
    const bool enfonce = etat == 3;
    GradientV(d, enfonce ? S(Cf, -15) : S(Cf, 15), enfonce ? S(Cf, 15) : S(Cf, -15), 2, 2, w - 3, h - 6);
    const C haut = enfonce ? Cf : S(Cf, 96), bas = enfonce ? S(Cf, 96) : Cf;
    DrawLine(d, 2, 1, w - 3, 1, haut);
    DrawLine(d, 1, 2, 1, h - 3, haut);
    DrawLine(d, 2, h - 3, w - 2, h - 3, bas);
    DrawLine(d, w - 2, 2, w - 2, h - 3, bas);
    DrawLine(d, 2, 0, w - 3, 0, O);
    DrawLine(d, 0, 2, 0, h - 3, O);
    DrawLine(d, 2, h - 2, w - 3, h - 2, O);
    DrawLine(d, w - 2, 2, w - 2, h - 3, O);
    poser(d, {{1, 1}, {1, h - 3}, {w - 3, 1}, {w - 3, h - 3}}, O);
    // The outline stops at row h - 2 and column w - 2, which leaves the last row and column for
    // this shadow.
    DrawLine(d, 3, h - 1, w - 4, h - 1, Sh);
    DrawLine(d, w - 1, 3, w - 1, h - 4, Sh);
    DrawLine(d, w - 4, h - 1, w, h - 5, Sh);
    DrawLine(d, w - 3, h - 1, w, h - 4, S(Sh, 15));
}

void ThemeButton::PaintStyle8(int etat)
{
    const gdi::Dc& d = dc();
    const int w = W(), h = H();
    const C B = UseCustomColors_ ? BackColor_ : gdi::GetSysColor(gdi::COLOR_BTNFACE);
    const C A = UseCustomColors_ ? HighlightColor_ : gdi::GetSysColor(gdi::COLOR_BTNFACE);
    // Without custom colours A equals B, so states 1 to 4 are the button face shifted by -15, 1,
    // 24 and 15.
    const C F = etat == 1 ? S(B, -15) : etat == 2 ? S(A, 1) : etat == 3 ? S(A, 24) : S(B, 15);
    // Gives the middle row less k, used both as a start row and as a height.
    auto hk = [&](int k) { return arrondi(h / 2.0 - k); };
    fondSurface(F);
    GradientV(d, S(F, 32), S(F, -32), 5, 2, w - 5, h - 6);
    GradientV(d, S(F, 128), S(F, -128), 0, 0, 1, h - 4);
    // Columns 2 to 5 are drawn one at a time, upper half first. With h = 40, column 2 covers rows
    // 4 to 4 + 13 = 17 here, and its lower half starts at hk(2) = 18.
    GradientV(d, F, S(F, -37), 2, 4, 3, hk(7));
    GradientV(d, F, S(F, -53), 3, 3, 4, hk(7));
    GradientV(d, F, S(F, -37), 4, 2, 5, hk(7));
    GradientV(d, S(F, 37), S(F, 5), 5, 2, 6, hk(4));
    GradientV(d, S(F, -37), S(F, -32), 2, hk(2), 3, hk(5));
    GradientV(d, S(F, -53), S(F, -32), 3, hk(3), 4, hk(3));
    GradientV(d, S(F, -37), S(F, -32), 4, hk(4), 5, hk(1));
    GradientV(d, S(F, 5), S(F, -5), 5, hk(4), 6, hk(3));
    GradientH(d, S(F, -53), S(F, -32), 5, h - 5, 12, h - 6);
    GradientH(d, S(F, -56), S(F, -32), 4, h - 6, 7, h - 7);
    GradientH(d, S(F, -37), S(F, -32), 3, h - 7, 5, h - 8);
    GradientV(d, S(F, 128), S(F, -128), w - 2, 0, w - 1, h - 4);
    GradientV(d, S(F, 128), S(F, -48), w - 1, 0, w, hk(0));
    GradientV(d, S(F, -64), S(F, -8), w - 1, hk(0), w, hk(4));
    GradientV(d, F, S(F, -37), w - 4, 4, w - 3, hk(5));
    GradientV(d, F, S(F, -48), w - 5, 3, w - 4, hk(4));
    GradientV(d, F, S(F, -37), w - 6, 2, w - 5, hk(3));
    GradientV(d, S(F, 37), S(F, 5), w - 7, 2, w - 6, hk(4));
    GradientV(d, S(F, -37), S(F, -21), w - 4, hk(0), w - 3, hk(5));
    GradientV(d, S(F, -48), S(F, -37), w - 5, hk(0), w - 4, hk(5));
    GradientV(d, S(F, -37), S(F, -53), w - 6, hk(0), w - 5, hk(4));
    GradientV(d, S(F, -5), S(F, -37), w - 7, hk(0), w - 6, hk(4));
    GradientH(d, S(F, -32), S(F, -53), w - 15, h - 4, w - 7, h - 3);
    DrawLine(d, 3, 0, w - 3, 0, S(F, 48));
    DrawLine(d, 1, 1, w - 1, 1, S(F, 48));
    // Puts the middle of row 1 back to F, so the lighter line above shows only near both ends.
    DrawLine(d, 5, 1, w - 5, 1, F);
    // Three streaks, each one pixel shorter at both ends than the one above, make a glint in the
    // upper right.
    GradientH(d, S(F, 32), F, w - 11, 2, w - 4, 3);
    GradientH(d, S(F, 32), F, w - 10, 3, w - 5, 4);
    GradientH(d, S(F, 32), F, w - 9, 4, w - 6, 5);
    DrawLine(d, 6, 3, 7, 3, S(F, 128));
    DrawLine(d, 3, h - 1, w - 3, h - 1, S(F, -16));
    DrawLine(d, 2, h - 2, w - 3, h - 2, S(F, -128));
    DrawLine(d, 7, h - 3, w - 7, h - 3, F);
    gdi::SetPixelV(d, 1, h - 3, S(F, -112));
    gdi::SetPixelV(d, w - 3, h - 3, S(F, -112));
    DrawLine(d, w - 4, h - 1, w - 1, h - 4, S(F, -21));
}

#undef S

} // namespace controls
