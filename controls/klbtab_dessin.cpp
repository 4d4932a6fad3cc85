// The tab strip's drawing: the framed page and the tabs in both styles,
// each tab leaving its hit rectangle for the mouse.
#include "controls/klbtab.h"

#include "controls/outils.h"
#include "platform/gdi/formes.h"
#include "platform/gdi/texte.h"

namespace controls
{

// Paints the strip in layers: background, page frame, then the tabs from left to right, so that
// later strokes cover earlier ones and join each tab to the page. The style field chooses between
// two pairs of frame and tab routines, which build bevels from one-pixel lines and single points.
// Each tab routine also stores the tab's pixel rectangle, which the mouse handling reads and which
// the next tab's position depends on in the second style.
void KLBTab::rect(int x1, int y1, int x2, int y2, gdi::Couleur c)
{
    // Both corners included.
    if (x2 < x1 || y2 < y1)
        return;
    // FillRect leaves out the right and bottom edges, hence the + 1: a call with x1 = x2 = 0
    // paints a column one pixel wide.
    gdi::FillRect(dc(), gdi::Rect{x1, y1, x2 + 1, y2 + 1}, gdi::CreateSolidBrush(c));
}

void KLBTab::pixel(int x, int y, gdi::Couleur c)
{
    gdi::SetPixelV(dc(), x, y, c);
}

void KLBTab::dessiner()
{
    const gdi::Dc d = dc();
    if (!d.valide())
        return;
    gdi::FillRect(d, gdi::Rect{0, 0, largeurPx(), hauteurPx()}, gdi::CreateSolidBrush(backColor()));
    // The frame goes first because the tabs overwrite part of its upper edge.
    dessinecadre();
    for (int i = 0; i < Tabs_ && i < int(onglets_.size()); ++i)
        dessineonglet(i);
    afficher();
}

void KLBTab::dessinecadre()
{
    if (style_ == 0)
        cadrestyle0();
    else
        cadrestyle1();
}

// Also called on its own for the current tab when focus changes, so a tab routine must be able to
// repaint over its earlier picture.
void KLBTab::dessineonglet(int i)
{
    if (i < 0 || i >= int(onglets_.size()))
        return;
    if (style_ == 0)
        ongletstyle0(i);
    else
        ongletstyle1(i);
}

void KLBTab::cadrestyle0()
{
    const int W1 = largeurPx() - 1, H1 = hauteurPx() - 1, T = TabHeight_;
    // The page starts at row TabHeight_, just under the tabs, whose last row is TabHeight_ - 1.
    // The fill comes first and the border lines are laid over it.
    rect(0, T, W1, H1, SelectedTabColor_);
    rect(0, T, 0, H1, DarkColor3D_);
    rect(1, T, 1, H1 - 1, HighlightColor3D_);
    rect(2, T, 2, H1 - 2, HighlightColor3D_);
    rect(0, H1, W1, H1, DarkColor3D_);
    rect(1, H1 - 1, W1 - 1, H1 - 1, LowlightColor3D_);
    // Each inner line starts or stops one pixel further in, which gives the corner where light and
    // shadow meet a slanted joint.
    rect(2, H1 - 2, W1 - 1, H1 - 2, LowlightColor3D_);
    rect(W1, T, W1, H1, DarkColor3D_);
    rect(W1 - 1, T, W1 - 1, H1 - 1, LowlightColor3D_);
    rect(W1 - 2, T, W1 - 2, H1 - 1, LowlightColor3D_);
}

void KLBTab::cadrestyle1()
{
    // One row higher than in style 0. The current tab reaches this row and covers its light line,
    // so tab and page look joined; the others stop a row above and leave the line visible.
    const int W1 = largeurPx() - 1, H1 = hauteurPx() - 1, T = TabHeight_ - 1;
    rect(0, T, W1, H1, SelectedTabColor_);
    rect(1, T, 1, H1 - 1, HighlightColor3D_);
    rect(0, H1, W1, H1, DarkColor3D_);
    rect(1, H1 - 1, W1 - 1, H1 - 1, LowlightColor3D_);
    rect(W1, T, W1, H1, DarkColor3D_);
    rect(W1 - 1, T, W1 - 1, H1 - 1, LowlightColor3D_);
    rect(1, T, W1 - 1, T, HighlightColor3D_);
}

void KLBTab::ongletstyle0(int i)
{
    const gdi::Dc d = dc();
    // At least 1, since the width is divided by it.
    const int n = std::max(1, Tabs_), c = CurrentTab_, W = largeurPx();
    const bool courant = i == c, dernier = i == n - 1;
    const int a = W / n;
    const int L = a * i;
    // The last tab also takes the pixels left over by the division. For W = 100 and n = 3, a is
    // 33, the first two tabs end at 32 and 65, and the last ends at 100 - 99 + 66 + 32 = 99.
    const int R = dernier ? W - n * a + L + a - 1 : L + a - 1;
    const int B = TabHeight_ - 1;
    FicheOnglet& o = onglets_[i];
    // The hit area is 3 pixels narrower on each side, so a press on the border between two tabs
    // selects neither.
    o.gauche = L + 3;
    o.haut = 0;
    o.droite = R - 3;
    o.bas = B;
    for (int y = 4; y <= B; ++y)
        rect(L, y, R, y, courant ? SelectedTabColor_ : TabColor_);

    gdi::Police police = policeGdi();
    police.qfont.setBold(courant || font().bold());
    // The previous font is kept and put back at the end; the text and focus measurements in
    // between rely on the font selected here.
    const gdi::Police ancienne = gdi::SelectObject(d, police);
    gdi::SetTextColor(d, courant ? SelectedTextColor_ : TextColor_);
    gdi::SetBkMode(d, gdi::TRANSPARENT);
    const unsigned f = WordWrap_ ? (gdi::DT_CENTER | gdi::DT_VCENTER | gdi::DT_WORDBREAK)
                                 : (gdi::DT_CENTER | gdi::DT_VCENTER | gdi::DT_SINGLELINE);
    gdi::Rect mesure{L + 3, 0, R - 3, B};
    // With DT_CALCRECT nothing is drawn; the call only sets the rectangle to the size of the text.
    gdi::DrawText(d, o.legende, mesure, f | gdi::DT_CALCRECT);
    // In GDI, DT_VCENTER works for a single line only, so the top is worked out by hand for
    // wrapped captions. With B = 24 and a measured bottom of 14, the text box starts at row 5.
    const int t = arrondi((B - mesure.bottom) / 2.0);
    gdi::Rect boite{L + 3, t, R - 3, B};
    gdi::DrawText(d, o.legende, boite, f);

    const gdi::Couleur Hi = HighlightColor3D_, Lo = LowlightColor3D_, Dk = DarkColor3D_, Tb = TabColor_,
                       Sl = SelectedTabColor_;
    if (!courant)
        rect(L, B - 1, R, B, Hi);
    rect(L, 4, L, B, Dk);
    rect(L + 1, 4, L + 1, B, Hi);
    if (courant)
        rect(L + 2, 4, L + 2, B, Hi);
    if (i > 0)
        rect(L, B - 1, L, B, Hi);
    // Three dark points climb one pixel per row to form the rounded corner, and three light ones
    // follow just inside them. The right corner mirrors this with the shadow colour.
    pixel(L + 1, 3, Dk);
    pixel(L + 2, 2, Dk);
    pixel(L + 3, 1, Dk);
    pixel(L + 2, 3, Hi);
    pixel(L + 3, 2, Hi);
    pixel(L + 4, 1, Hi);
    rect(L + 4, 0, R - 4, 0, Dk);
    if (courant) {
        rect(L + 4, 1, R - 4, 1, Hi);
        rect(L + 4, 2, R - 5, 2, Hi);
        pixel(L + 4, 3, Hi);
        rect(L + 5, 3, R - 5, 3, Sl);
        pixel(L + 3, 4, Hi);
        pixel(L + 3, 3, Hi);
        pixel(R - 4, 2, Lo);
        pixel(R - 4, 3, Lo);
        pixel(R - 3, 3, Lo);
        pixel(R - 3, 4, Lo);
    } else {
        rect(L + 4, 1, R - 5, 1, Hi);
        rect(L + 4, 2, R - 4, 2, Tb);
        rect(L + 3, 3, R - 3, 3, Tb);
    }
    pixel(R - 3, 1, Dk);
    pixel(R - 2, 2, Dk);
    pixel(R - 1, 3, Dk);
    if (!courant)
        pixel(R - 4, 1, Lo);
    pixel(R - 3, 2, Lo);
    pixel(R - 2, 3, Lo);
    if (!dernier && courant)
        rect(R - 2, B - 1, R, B, Hi);
    if (!dernier) {
        // The right edge stops short so as not to cut the lines at the tab's foot: with B = 24 it
        // ends at row 22 for the current tab and at 21 for another. The last tab's edge runs down
        // to B to meet the page's right border.
        const int E = courant ? B - 2 : B - 3;
        rect(R, 4, R, E, Dk);
        rect(R - 1, 4, R - 1, E, Lo);
    } else {
        rect(R, 4, R, B, Dk);
        rect(R - 1, 4, R - 1, B, Lo);
    }
    if (courant)
        rect(R - 2, 4, R - 2, dernier ? B : B - 1, Lo);
    if (dernier && !courant)
        pixel(R - 2, B, Lo);
    // Drawn after the side edges so that the dark line runs unbroken across the foot of a tab that
    // is not current.
    if (!courant)
        rect(L, B - 2, R, B - 2, Dk);

    if (courant && focuspresent_ && ShowFocusRect_) {
        const QSize s = gdi::GetTextExtentPoint32(d, o.legende);
        // The focus frame is 6 pixels wider than the caption, but never wider than the tab.
        const int w = std::min(s.width() + 6, R - L);
        const int gauche = L + (a - w) / 2, haut = (TabHeight_ - s.height() - 2) / 2;
        gdi::DrawFocusRect(d, gdi::Rect{gauche, haut, gauche + w, haut + s.height() + 2});
    }
    gdi::SelectObject(d, ancienne);
}

void KLBTab::ongletstyle1(int i)
{
    const gdi::Dc d = dc();
    const int n = std::max(1, Tabs_), c = CurrentTab_;
    const bool courant = i == c;
    FicheOnglet& o = onglets_[i];
    int w = 0;
    // LenTab_ chooses the width: 0 fits the caption plus 14 pixels, 1 shares the strip equally,
    // and another value is itself the width in pixels.
    if (LenTab_ == 0)
        w = arrondi(gdi::GetTextExtentPoint32(d, o.legende).width() + 14);
    else if (LenTab_ == 1)
        w = largeurPx() / n;
    else
        w = LenTab_;
    if (courant)
        w += 2;
    // Starts right after the previous tab's recorded edge, so the tabs must be drawn in ascending
    // order. A redraw of one tab alone reuses the edge left by the last full drawing.
    int x0 = i == 0 ? 0 : onglets_[i - 1].droite + 1;
    const int x1 = x0 + w - 1;
    int yt = 1, yb = TabHeight_ - 1;
    if (!courant) {
        // A tab that is not current starts two rows lower and ends one row higher, so the current
        // one stands out.
        yt = 3;
        yb = TabHeight_ - 2;
        // The right edge is already fixed, so the first tab gets narrower and does not shift: with
        // w = 50 it covers columns 3 to 49.
        if (i == 0)
            x0 += 3;
    }
    o.gauche = x0;
    o.haut = yt;
    o.droite = x1;
    o.bas = yb;
    const gdi::Couleur Hi = HighlightColor3D_, Lo = LowlightColor3D_, Dk = DarkColor3D_, Bk = backColor();
    rect(x0, yt, x1, yb, courant ? SelectedTabColor_ : TabColor_);
    bool coteDroit = true;
    // To the right of the current tab the left edge is left out, since the current tab's own right
    // edge already separates the two.
    if (i > 0 && i - 1 == c) {
        rect(x0, yt, x1 - 2, yt, Hi);
    } else {
        rect(x0, yt, x0 + 1, yt + 1, Bk);
        rect(x0, yt + 2, x0, yb, Hi);
        pixel(x0 + 1, yt + 1, Hi);
        if (i + 1 == c) {
            rect(x0 + 2, yt, x1, yt, Hi);
            // Just before the current tab the right edge is left out in the same way; the current
            // tab's left edge takes its place.
            coteDroit = false;
        } else {
            rect(x0 + 2, yt, x1 - 1, yt, Hi);
        }
    }
    if (coteDroit) {
        // Two by two pixels of background cut the corner off, and one dark point then closes the
        // slant.
        rect(x1 - 1, yt, x1, yt + 1, Bk);
        rect(x1, yt + 2, x1, yb, Dk);
        pixel(x1 - 1, yt + 1, Dk);
        rect(x1 - 1, yt + 2, x1 - 1, yb, Lo);
    }
    gdi::SetTextColor(d, courant ? SelectedTextColor_ : TextColor_);
    gdi::SetBkMode(d, gdi::TRANSPARENT);
    const QSize s = gdi::GetTextExtentPoint32(d, o.legende);
    gdi::TextOut(d, x0 + (w - s.width()) / 2, yt + (TabHeight_ - s.height()) / 2, o.legende);
    if (courant && focuspresent_ && ShowFocusRect_) {
        // The frame leaves 4 pixels beside the caption and 2 above and below, centred by the same
        // halving as the text.
        const int gauche = x0 + (w - s.width() - 8) / 2, haut = yt + (TabHeight_ - s.height() - 4) / 2;
        gdi::DrawFocusRect(d, gdi::Rect{gauche, haut, gauche + s.width() + 8, haut + s.height() + 4});
    }
}

} // namespace controls
