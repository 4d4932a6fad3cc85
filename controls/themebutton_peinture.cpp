// ThemeButton: the paint pipeline (clear, settle the state, the face of
// the style, the icon, the caption), the faces of styles 0 to 4, and the
// resize step that lays out the caption and the window shape.
#include "controls/themebutton.h"

#include "controls/outils.h"
#include "platform/gdi/formes.h"
#include "platform/gdi/region.h"
#include "platform/gdi/texte.h"

#include <QPainter>

namespace controls
{

// Fills the whole surface and remembers the colour in fond_, which the next Refresh uses for its
// first clearing.
void ThemeButton::fondSurface(gdi::Couleur c)
{
    fond_ = c;
    FillBox(dc(), 0, 0, W(), H(), c);
}

// Repaints from nothing: clear, settle ButtonState_, draw the face, then the icon, the caption and
// the final afficher. The order matters because each step paints over the one before. Without a
// valid context, or while painting is deferred, it leaves everything untouched.
void ThemeButton::Refresh()
{
    if (!dc().valide() || differerPeinture())
        return;
    FillBox(dc(), 0, 0, W(), H(), fond_);
    // Faces with thicker borders raise this further down. dessinerIcone uses it in the same pass,
    // while redimensionnement reads the value that an earlier Refresh left.
    EdgeMargin_ = 3;
    if (!IsShown_) {
        afficher();
        return;
    }
    // The tests go from weakest to strongest, so the last one that applies wins: a ButtonType_ 1
    // button with Value_ set gets state 3, but if it is also disabled it ends at 4. The faces
    // treat 1 as normal, 2 as hot, 3 as pressed and 4 as disabled.
    if (!modeUtilisateur_ && style_ != 5)
        ButtonState_ = 2;
    if (ButtonType_ == 1 && Value_)
        ButtonState_ = 3;
    if (!Enabled_) {
        ButtonState_ = 4;
        fondSurface(gdi::GetSysColor(gdi::COLOR_BTNFACE));
    }
    switch (style_) {
    case 0:
        PaintStyle0();
        break;
    case 1:
        PaintStyle1();
        break;
    case 2:
        PaintStyle2();
        break;
    case 3:
        PaintStyle3();
        break;
    case 4:
        PaintStyle4();
        break;
    case 5:
        if (UseCustomColors_)
            PaintStyle5Custom(ButtonState_);
        else
            PaintStyle5(ButtonState_);
        EdgeMargin_ = 3;
        break;
    case 6:
        PaintStyle6(ButtonState_);
        EdgeMargin_ = 4;
        break;
    case 7:
        PaintStyle7(ButtonState_);
        EdgeMargin_ = 4;
        break;
    case 8:
        PaintStyle8(ButtonState_);
        EdgeMargin_ = 6;
        break;
    case 9:
        PaintStyle9();
        EdgeMargin_ = 7;
        break;
    default:
        break;
    }
    dessinerIcone();
    DrawCaption();
    afficher();
}

// Picks the custom colour when custom colours are on, otherwise the system's button face.
static gdi::Couleur fn(bool perso, gdi::Couleur c)
{
    return perso ? c : gdi::GetSysColor(gdi::COLOR_BTNFACE);
}

void ThemeButton::PaintStyle0()
{
    fondSurface(ButtonState_ == 1 ? fn(UseCustomColors_, BackColor_) : fn(UseCustomColors_, HighlightColor_));
    DrawEdgeBox(dc(), 0, 0, float(W()), float(H()), ButtonState_ == 3 ? gdi::EDGE_SUNKEN : gdi::EDGE_RAISED,
                gdi::BF_RECT);
    // DrawBox reaches the pixel at Left + Width, hence W() - 1: a button 100 wide gets its frame
    // on columns 0 and 99.
    if ((parDefaut_ && !HasFocus_) || (HasFocus_ && ShowFocus_))
        DrawBox(dc(), 0, 0, W() - 1, H() - 1, 0);
}

void ThemeButton::PaintStyle1()
{
    const gdi::Couleur Fn = fn(UseCustomColors_, BackColor_);
    fondSurface(ButtonState_ == 1 || ButtonState_ == 4 ? Fn : fn(UseCustomColors_, HighlightColor_));
    if (ButtonState_ == 1 || ButtonState_ == 2)
        DrawEdgeBox(dc(), 0, 0, float(W()), float(H()), gdi::BDR_RAISEDINNER, gdi::BF_RECT);
    else if (ButtonState_ == 3)
        DrawEdgeBox(dc(), 0, 0, float(W()), float(H()), gdi::BDR_SUNKENOUTER, gdi::BF_RECT);
    else if (ButtonState_ == 4)
        DrawBox(dc(), 0, 0, W() - 1, H() - 1, Fn);
}

// Differs from style 1 at rest: state 1 has no raised edge here, only a frame in its own fill
// colour, so the button looks flat until it is hot or pressed.
void ThemeButton::PaintStyle2()
{
    const gdi::Couleur Fn = fn(UseCustomColors_, BackColor_);
    const gdi::Couleur c =
        ButtonState_ == 1 || ButtonState_ == 4 ? Fn : fn(UseCustomColors_, HighlightColor_);
    fondSurface(c);
    if (ButtonState_ == 1) {
        fondSurface(Fn);
        DrawBox(dc(), 0, 0, W() - 1, H() - 1, Fn);
    } else if (ButtonState_ == 2) {
        DrawEdgeBox(dc(), 0, 0, float(W()), float(H()), gdi::BDR_RAISEDINNER, gdi::BF_RECT);
    } else if (ButtonState_ == 3) {
        DrawEdgeBox(dc(), 0, 0, float(W()), float(H()), gdi::BDR_SUNKENOUTER, gdi::BF_RECT);
    } else {
        DrawBox(dc(), 0, 0, W() - 1, H() - 1, c);
    }
}

// The hot fill is the average of the pressed fill and the resting one, so the three states form
// even steps; channels of 160 and 240 give 200.
void ThemeButton::PaintStyle3()
{
    const gdi::Couleur Fn = fn(UseCustomColors_, BackColor_);
    fondSurface(Fn);
    gdi::Couleur c = Fn;
    if (ButtonState_ == 3)
        c = UseCustomColors_ ? HighlightColor_ : gdi::GetSysColor(gdi::COLOR_BTNSHADOW);
    else if (ButtonState_ == 2)
        c = UseCustomColors_
                ? BlendColors(HighlightColor_, BackColor_)
                : BlendColors(gdi::GetSysColor(gdi::COLOR_BTNSHADOW), gdi::GetSysColor(gdi::COLOR_BTNFACE));
    FillRectOn(dc(), ClientRect_, c);
    // The sizes are reduced by one because DrawBevelBox covers Width + 1 pixels. The last argument
    // is the fill c, so the two corners outside the bevel blend into the face.
    DrawBevelBox(dc(), ClientRect_.left, ClientRect_.top, ClientRect_.largeur() - 1,
                 ClientRect_.hauteur() - 1, gdi::GetSysColor(gdi::COLOR_BTNSHADOW),
                 gdi::GetSysColor(gdi::COLOR_WINDOW), c);
}

void ThemeButton::PaintStyle4()
{
    const gdi::Couleur A = UseCustomColors_ ? HighlightColor_ : gdi::GetSysColor(gdi::COLOR_HIGHLIGHT);
    if (ButtonState_ == 2 || ButtonState_ == 3) {
        // The fill stops one pixel short on the right and at the bottom, where the frame drawn
        // next lands. The hot state uses the larger amount and so is paler than the pressed one.
        // fond_ is not changed by this face.
        FillBox(dc(), 0, 0, W() - 1, H() - 1, LightenColor(A, ButtonState_ == 2 ? 176 : 128));
        DrawBox(dc(), 0, 0, W() - 1, H() - 1, A);
        return;
    }
    FillBox(dc(), 0, 0, W(), H(), LightenColor(fn(UseCustomColors_, BackColor_), 32));
}

// Places the icon by IconAlign_: 0 centre, 1 left, 2 right, 3 top, 4 bottom, with EdgeMargin_ as
// the distance from the edge. A button 100 wide with a 16-pixel icon centres it at x = 42; an
// unlisted alignment leaves it at (0, 0).
void ThemeButton::dessinerIcone()
{
    if (Icon_.isNull())
        return;
    const int S = IconSize_, M = EdgeMargin_;
    int x = 0, y = 0;
    switch (IconAlign_) {
    case 0:
        x = arrondi((W() - S) / 2.0), y = arrondi((H() - S) / 2.0);
        break;
    case 1:
        x = M, y = arrondi((H() - S) / 2.0);
        break;
    case 2:
        x = W() - S - M, y = arrondi((H() - S) / 2.0);
        break;
    case 3:
        x = arrondi((W() - S) / 2.0), y = M;
        break;
    case 4:
        x = arrondi((W() - S) / 2.0), y = H() - S - M;
        break;
    default:
        break;
    }
    // The icon moves one pixel down and right while pressed; DrawCaption does not move the caption
    // with it.
    if (ButtonState_ == 3)
        ++x, ++y;
    if (ButtonState_ == 2 && style_ == 4) {
        // A grey drop shadow, the icon lifted two pixels up and left.
        if (UseMaskColor_) {
            PaintIconTransparent(dc(), x + 1, y + 1, S, S, Icon_, MaskColor_, gdi::RGB(128, 128, 128), false);
            PaintIconTransparent(dc(), x - 1, y - 1, S, S, Icon_, MaskColor_, -1, false);
        } else {
            // Nothing copies bm back to the context, so this relies on bitmap() giving access to
            // the surface's own pixels. The inner block ends the painter before single pixels are
            // read and set.
            gdi::Bitmap bm = dc().bitmap();
            {
                QPainter p(&bm.image());
                p.drawImage(QRect(x, y, S, S), Icon_);
            }
            // The reference colour comes from (1, 1), just inside the frame, where style 4 has a
            // flat fill. Pixels in the icon's area that differ from it belong to the icon and turn
            // into the grey shadow.
            const gdi::Couleur B = gdi::GetPixel(dc(), 1, 1);
            for (int yy = y; yy <= y + S; ++yy)
                for (int xx = x; xx <= x + S; ++xx)
                    if (gdi::GetPixel(dc(), xx, yy) != B)
                        gdi::SetPixelV(dc(), xx, yy, gdi::RGB(128, 128, 128));
        }
        x -= 2, y -= 2;
    }
    // A mask colour takes precedence over the picture's own transparency; that path greys a
    // disabled icon itself, while the last branch leaves it to PaintIconGrayscale.
    if (UseMaskColor_) {
        PaintIconTransparent(dc(), x, y, S, S, Icon_, MaskColor_, -1, !Enabled_);
    } else if (Enabled_) {
        gdi::Bitmap bm = dc().bitmap();
        QPainter p(&bm.image());
        p.setRenderHint(QPainter::SmoothPixmapTransform);
        p.drawImage(QRect(x, y, S, S), Icon_);
    } else {
        PaintIconGrayscale(dc(), Icon_, x, y, S, S);
    }
}

// Draws the text into the rectangle and with the flags that redimensionnement worked out, so a new
// caption or font needs that layout step again. With custom colours, states 2 and 3 share
// FontHighlightColor_; state 4 is grey either way.
void ThemeButton::DrawCaption()
{
    gdi::Couleur c;
    const gdi::Couleur gris = gdi::Couleur(TranslateColor(0x80000011u));
    if (UseCustomColors_)
        c = ButtonState_ == 1 ? FontColor_ : ButtonState_ == 4 ? gris : FontHighlightColor_;
    else
        c = ButtonState_ == 4 ? gris : gdi::GetSysColor(gdi::COLOR_BTNTEXT);
    const gdi::Couleur avant = gdi::SetTextColor(dc(), c);
    gdi::SetBkMode(dc(), gdi::TRANSPARENT);
    gdi::SelectObject(dc(), policeGdi());
    // A copy, because DrawText takes the rectangle as a variable it may write to, and the stored
    // layout must survive repeated painting.
    gdi::Rect r = CaptionRect_;
    gdi::DrawText(dc(), Caption_, r, CaptionFormat_);
    gdi::SetTextColor(dc(), avant);
}

// Enforces the minimum size, measures the wrapped caption, turns CaptionAlign_ into a rectangle
// and flags, then renews the window shape and repaints. W() and H() are read after the size has
// been corrected; 12 x 30 pixels becomes 20 x 30.
void ThemeButton::redimensionnement()
{
    if (lecture_ || !dc().valide())
        return;
    // At least 300 twips (20 pixels) each way.
    QRect px = pixels();
    if (px.width() < 20 || px.height() < 20) {
        px.setWidth(std::max(px.width(), 20));
        px.setHeight(std::max(px.height(), 20));
        setPixels(px);
    }
    const int w = W(), h = H();
    ClientRect_ = {0, 0, w, h};
    CaptionRect_ = {4, 4, w - 4, h - 4};
    // DT_CALCRECT measures with the font selected in the context, so the selection has to come
    // first.
    gdi::SelectObject(dc(), policeGdi());
    gdi::Rect m = CaptionRect_;
    // Draws nothing and sets m to the space the wrapped text takes. m keeps its start at (4, 4),
    // so R and B contain that inset: a text 60 x 14 gives R = 64 and B = 18.
    gdi::DrawText(dc(), Caption_, m, gdi::DT_CALCRECT | gdi::DT_WORDBREAK);
    const int L = m.left, T = m.top, R = m.right, B = m.bottom, M = EdgeMargin_;
    auto demi = [](double v) { return arrondi(v / 2.0); };
    switch (CaptionAlign_) {
    // For a button 40 high and text 14 high, the rectangle runs from 13 to 27.
    case 0:
        // Centred both ways: the wrapped lines stand in the middle of the
        // button's height (a vertical centring flag alone would leave
        // wrapped text at the top).
        CaptionRect_ = {4, demi(h - (B - T)), w - 4, demi(h + (B - T))};
        CaptionFormat_ = gdi::DT_WORDBREAK | gdi::DT_VCENTER | gdi::DT_CENTER;
        break;
    case 1:
        CaptionRect_ = {M, demi(h - B - T), R + M, demi(h + B - T)};
        CaptionFormat_ = gdi::DT_WORDBREAK | gdi::DT_VCENTER;
        break;
    // The rectangle is R wide and ends L + M before the right edge: with w 100, L 4 and M 3 the
    // text ends at 93.
    case 2:
        CaptionRect_ = {w - R - L - M, demi(h - B - T), w - L - M, demi(h + B - T)};
        CaptionFormat_ = gdi::DT_WORDBREAK | gdi::DT_VCENTER | gdi::DT_RIGHT;
        break;
    case 3:
        CaptionRect_ = {demi(w - R - L), demi(M), demi(w + R - L), demi(M) + (B - T)};
        CaptionFormat_ = gdi::DT_WORDBREAK | gdi::DT_CENTER;
        break;
    // The rectangle is exactly as high as the text and ends half a margin above the lower edge,
    // the mirror of case 3.
    case 4:
        CaptionRect_ = {demi(w - R - L), h - (B - T) - demi(M), demi(w + R - L), h - demi(M)};
        CaptionFormat_ = gdi::DT_WORDBREAK | gdi::DT_BOTTOM | gdi::DT_CENTER;
        break;
    default:
        break;
    }
    ApplyWindowRegion();
    Refresh();
}

// The shape is built from the current width and height, so it has to be renewed after a change of
// size or style. The plain rectangle in the default case also replaces a bevelled or round shape
// set earlier.
void ThemeButton::ApplyWindowRegion()
{
    const int w = W(), h = H();
    switch (style_) {
    case 5:
    case 6:
        setRegion(SmallBevelRegion(w, h));
        break;
    case 7:
    case 8:
        setRegion(LargeBevelRegion(w, h));
        break;
    case 9:
        setRegion(RoundRegion(w, h));
        break;
    default:
        setRegion(gdi::CreateRectRgn(0, 0, w, h));
        break;
    }
}

} // namespace controls
