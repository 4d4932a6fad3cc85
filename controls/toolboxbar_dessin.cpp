// ToolBoxBarCtl: where the headers, the open bar's items and its scroll
// buttons lie, the paint pass into the back buffer, and the two
// animations (opening another bar, scrolling an item into view). Every
// change repaints the whole control into the back buffer, then copies it
// to the window in one block.
#include "controls/toolboxbar.h"

#include "platform/gdi/blits.h"
#include "platform/gdi/formes.h"
#include "platform/gdi/texte.h"

#include <QPainter>
#include <QWidget>

namespace controls
{

gdi::Couleur ToolBoxBarCtl::couleur(gdi::Couleur c)
{
    std::int32_t palette = 0;
    return gdi::Couleur(traduitcouleur(c, palette));
}

// Each side grows on its own: a 200 x 100 buffer asked for 150 x 300 becomes 200 x 300. Requests
// that fit return early, so shrinking a window allocates nothing. The drawing context is bound to
// the bitmap, hence it is rebuilt with it, and objects selected into the old one do not carry
// over.
void ToolBoxBarCtl::grandirTampon(int w, int h)
{
    const int l0 = BackBuffer_.valide() ? BackBuffer_.largeur() : 0;
    const int h0 = BackBuffer_.valide() ? BackBuffer_.hauteur() : 0;
    if (w <= l0 && h <= h0)
        return;
    // The old contents are not kept: the next paint draws everything again.
    BackBuffer_ = gdi::Bitmap::creer(std::max(w, l0), std::max(h, h0));
    dcTampon_ = gdi::Dc::surBitmap(BackBuffer_);
}

// Headers up to and including the open bar stack from the top, those after it stack from the
// bottom, and the gap between them becomes the item area. It ends in Draw, so a caller that
// changed the bars needs no separate repaint.
void ToolBoxBarCtl::Layout()
{
    if (!ancre_)
        return;
    const int W = largeurClient(), H = hauteurClient();
    // The client size can be 0, but the buffer is kept at least 1 x 1 so that it stays a valid
    // bitmap.
    grandirTampon(std::max(W, 1), std::max(H, 1));
    const int n = CountBars();
    if (n == 0) {
        Draw();
        return;
    }
    bool unVisible = false;
    for (const tToolBoxBar& b : BarList_)
        unVisible = unVisible || b.Visible;
    if (!unVisible) {
        // Empty rectangles replace the old ones, so no header keeps a place from an earlier
        // layout.
        for (tToolBoxBar& b : BarList_)
            b.HeaderRect = {};
        Draw();
        return;
    }
    const int s = SelectedBarIndex_, BH = BarHeight_;
    int y = 0;
    for (int p = 1; p <= s && p <= n; ++p) {
        tToolBoxBar& b = bar(p);
        if (!b.Visible) {
            b.HeaderRect = {};
            continue;
        }
        b.HeaderRect = {0, y, W, y + BH};
        y += BH;
        // The open bar's header gives up a square of side BH at its right end to the up button.
        if (p == s) {
            b.UpButtonRect = {W - BH, b.HeaderRect.top, W, b.HeaderRect.bottom};
            b.HeaderRect.right = W - BH;
        }
    }
    // Normally the lower headers end at H. If they do not fit they start right under the upper
    // ones and run past the bottom edge, rather than covering them. With BH 20, five visible bars
    // and bar 2 open, y is 40 and 60 is needed: H 300 puts them at 240 to 300, H 90 at 40 to 100
    // with an empty item area.
    const int besoin = BH * (n - s);
    int yb = H - y > besoin ? H : y + besoin;
    int suivante = 0;
    // The first visible bar after the open one borders the item area, so its header carries the
    // down button.
    for (int p = s + 1; p <= n && suivante == 0; ++p)
        if (bar(p).Visible)
            suivante = p;
    for (int p = n; p > s; --p) {
        tToolBoxBar& b = bar(p);
        if (!b.Visible) {
            b.HeaderRect = {};
            continue;
        }
        b.HeaderRect = {0, yb - BH, W, yb};
        yb -= BH;
        // The test on s matters: positions start at 1, and bar(0) would index before the start of
        // the list.
        if (p == suivante && s >= 1) {
            bar(s).DownButtonRect = {W - BH, b.HeaderRect.top, W, b.HeaderRect.bottom};
            b.HeaderRect.right = W - BH;
        }
    }
    if (s >= 1) {
        tToolBoxBar& o = bar(s);
        // With no visible bar below, the down button takes the bottom right corner and the items
        // stop above that row. The max keeps the area from getting a negative height in a very
        // short control.
        if (suivante == 0)
            o.DownButtonRect = {W - BH, H - BH, W, H};
        const int bas = suivante ? bar(suivante).HeaderRect.top : std::max(H - BH, o.HeaderRect.bottom);
        o.ItemAreaRect = {o.HeaderRect.left, o.HeaderRect.bottom, W, bas};
        LayoutItems(s);
    }
    Draw();
}

// Item rectangles are computed as if the list were not scrolled; painting adds ScrollOffset, which
// is 0 or negative. Scrolling therefore needs no new layout.
void ToolBoxBarCtl::LayoutItems(int p)
{
    if (p < 1 || p > CountBars())
        return;
    tToolBoxBar& b = bar(p);
    // One height serves the whole control and is set again for the bar being laid out. Icons of 16
    // give 22; icons of 8 give 14, raised to a BarHeight_ of 20 in list style only.
    ItemHeight_ = IconHeight_ + 6;
    if (b.ListStyle && ItemHeight_ < BarHeight_)
        ItemHeight_ = BarHeight_;
    const gdi::Rect& zone = b.ItemAreaRect;
    int x = zone.left, y = zone.top;
    for (tToolItem& it : b.Items) {
        if (b.ListStyle) {
            it.ItemRect = {zone.left, y, zone.right, y + ItemHeight_};
            y += ItemHeight_;
            continue;
        }
        it.ItemRect = {x, y, x + IconWidth_ + 6, y + ItemHeight_};
        // The sum is the right edge that the next cell would have. With 16-pixel icons a cell is
        // 22 wide, so in a zone from 0 to 100 the fourth cell, at x 66, finds 110 > 100 and starts
        // a new row. A zone narrower than one cell still gets one per row.
        if (x + 2 * IconWidth_ + 12 > zone.right) {
            x = zone.left;
            y += ItemHeight_;
        } else {
            x += IconWidth_ + 6;
        }
    }
    // An empty bar must stop here, since back() needs at least one element.
    if (b.Items.empty()) {
        b.ContentHeight = 0;
        return;
    }
    const int dernierBas = b.Items.back().ItemRect.bottom;
    b.ContentHeight = dernierBas - zone.top;
    // Pull back a list scrolled past its end, in whole item heights.
    while (b.ScrollOffset < 0 && dernierBas + b.ScrollOffset < zone.bottom) {
        // The offset moves only while a gap remains even after a whole row is added. With the zone
        // from 20 to 120, rows of 22, a last bottom at 152 and offset -66, the list moves to -44
        // and stops, leaving a gap of 12, because one more row would pass 120.
        if (dernierBas + b.ScrollOffset + ItemHeight_ < zone.bottom)
            b.ScrollOffset += ItemHeight_;
        else
            break;
        if (b.ScrollOffset > 0) {
            b.ScrollOffset = 0;
            break;
        }
    }
}

// The pen position stays at the second point, and DrawScrollButton relies on this to continue the
// edge with a plain LineTo.
static void ligne(const gdi::Dc& dc, int x1, int y1, int x2, int y2)
{
    gdi::MoveToEx(dc, x1, y1);
    gdi::LineTo(dc, x2, y2);
}

// The two-colour edge of headers, items and buttons: light top-left and
// dark bottom-right, the other way round when sunken.
static void bords(const gdi::Dc& dc, int l, int t, int r, int b, bool enfonce, gdi::Couleur clair,
                  gdi::Couleur sombre)
{
    gdi::Pen ancien = gdi::SelectObject(dc, gdi::CreatePen(gdi::PS_SOLID, 1, enfonce ? sombre : clair));
    gdi::MoveToEx(dc, l, b);
    gdi::LineTo(dc, l, t);
    gdi::LineTo(dc, r, t);
    gdi::SelectObject(dc, gdi::CreatePen(gdi::PS_SOLID, 1, enfonce ? clair : sombre));
    gdi::MoveToEx(dc, r, t + 1);
    gdi::LineTo(dc, r, b);
    // A GDI line leaves out its end point, so aiming at l - 1 paints the corner at l.
    gdi::LineTo(dc, l - 1, b);
    gdi::SelectObject(dc, ancien);
}

void ToolBoxBarCtl::dessinerEntete(const tToolBoxBar& b, int p)
{
    const gdi::Dc& dc = dcTampon_;
    const gdi::Rect& r = b.HeaderRect;
    const int W = largeurClient();
    // The fill runs to W, not to r.right, so it also clears the square beside a shortened header
    // where a scroll button sits. Scroll buttons must therefore be drawn after the headers.
    gdi::FillRect(dc, {r.left + 1, r.top + 1, W, r.bottom - 1}, gdi::CreateSolidBrush(couleur(BackColor_)));
    // A header looks sunken only while it is pressed and the pointer is over it; its caption then
    // shifts by one pixel too.
    const bool enfonce = b.Pressed && b.Hot;
    const gdi::Couleur clair = gdi::GetSysColor(gdi::COLOR_ACTIVEBORDER);
    const gdi::Couleur sombre = gdi::GetSysColor(gdi::COLOR_BTNSHADOW);
    // Top-left from (L+1, B-2) up and right; bottom-right from (R-2, T+2) down and left.
    gdi::Pen ancien = gdi::SelectObject(dc, gdi::CreatePen(gdi::PS_SOLID, 1, enfonce ? sombre : clair));
    gdi::MoveToEx(dc, r.left + 1, r.bottom - 2);
    gdi::LineTo(dc, r.left + 1, r.top + 1);
    gdi::LineTo(dc, r.right - 2, r.top + 1);
    gdi::SelectObject(dc, gdi::CreatePen(gdi::PS_SOLID, 1, enfonce ? clair : sombre));
    gdi::MoveToEx(dc, r.right - 2, r.top + 2);
    gdi::LineTo(dc, r.right - 2, r.bottom - 2);
    gdi::LineTo(dc, r.left, r.bottom - 2);
    gdi::SelectObject(dc, ancien);
    gdi::SetBkMode(dc, gdi::TRANSPARENT);
    if (p == HighlightBarIndex_) {
        gdi::FillRect(dc, {r.left + 2, r.top + 2, r.right - 2, r.bottom - 2},
                      gdi::CreateSolidBrush(gdi::GetSysColor(gdi::COLOR_3DDKSHADOW)));
        gdi::SetTextColor(dc, gdi::GetSysColor(gdi::COLOR_BTNHIGHLIGHT));
    } else {
        gdi::SetTextColor(dc, couleur(ForeColor_));
    }
    gdi::Rect t{r.left + 1, r.top + 1, r.right - 1, r.bottom - 1};
    if (enfonce)
        t = {t.left + 1, t.top + 1, t.right + 1, t.bottom + 1};
    gdi::DrawText(dc, " " + b.Caption, t,
                  gdi::DT_END_ELLIPSIS | gdi::DT_SINGLELINE | gdi::DT_VCENTER | gdi::DT_NOPREFIX);
}

// While repaints are held (a fill of many bars and items), the control
// is only noted and paints once when the hold ends; the layout is kept
// up to date all along.
void ToolBoxBarCtl::Draw()
{
    // differerPeinture comes last in the test, so it is asked only for a control that could paint
    // right now.
    if (!ancre_ || !BackBuffer_.valide() || differerPeinture())
        return;
    const int W = largeurClient(), H = hauteurClient();
    grandirTampon(std::max(W, 1), std::max(H, 1));
    const gdi::Dc& dc = dcTampon_;
    gdi::FillRect(dc, {0, 0, W, H}, gdi::CreateSolidBrush(couleur(BackColor_)));
    if (CountBars() > 0) {
        gdi::Police ancienne = gdi::SelectObject(dc, policeGdi());
        // Items come before headers because there is no clipping: a row scrolled partly out of the
        // item area spills over its neighbours, and the headers painted afterwards cover it.
        if (SelectedBarIndex_ >= 1) {
            gdi::SetTextColor(dc, couleur(ForeColor_));
            DrawItems();
        }
        for (int p = 1; p <= CountBars(); ++p)
            if (bar(p).Visible)
                dessinerEntete(bar(p), p);
        gdi::SelectObject(dc, ancienne);
        DrawScrollButtons();
    }
    montrer();
}

// The caption font is not selected here. Draw and SlideToBar both select it into the buffer's
// context before calling.
void ToolBoxBarCtl::DrawItems()
{
    if (SelectedBarIndex_ < 1 || SelectedBarIndex_ > CountBars())
        return;
    const gdi::Dc& dc = dcTampon_;
    tToolBoxBar& b = bar(SelectedBarIndex_);
    const gdi::Rect& zone = b.ItemAreaRect;
    const gdi::Couleur clair = gdi::GetSysColor(gdi::COLOR_ACTIVEBORDER);
    const gdi::Couleur sombre = gdi::GetSysColor(gdi::COLOR_BTNSHADOW);
    gdi::SetBkMode(dc, gdi::TRANSPARENT);
    for (int q = 1; q <= b.ItemCount(); ++q) {
        const tToolItem& it = b.Items[size_t(q - 1)];
        // For rows of 22 in a zone starting at 20 with offset -44, item 2 ends at 63 - 44 = 19 and
        // is skipped, while item 3 starts at 65 - 44 = 21 and is the first one drawn.
        const int l = it.ItemRect.left + 1, t = it.ItemRect.top + 1 + b.ScrollOffset;
        const int rt = it.ItemRect.right - 1, bt = it.ItemRect.bottom - 1 + b.ScrollOffset;
        // Items are laid out from top to bottom, so once one starts below the zone the rest do
        // too. Items above it are merely skipped.
        if (t > zone.bottom)
            break;
        if (bt < zone.top)
            continue;
        // A selected item gets the pale fill, except under the pointer, where it takes the plain
        // back colour.
        if (it.Selected)
            gdi::FillRect(dc, {l, t, rt, bt},
                          gdi::CreateSolidBrush(it.Hot ? couleur(BackColor_) : PaleColor(BackColor_)));
        if (it.Selected || it.Pressed || it.Hot)
            bords(dc, l, t, rt - 1, bt - 1, it.Selected || (it.Pressed && it.Hot), clair, sombre);
        if (q == HighlightItemIndex_) {
            gdi::FillRect(dc, {l + 1, t + 1, rt - 1, bt - 1},
                          gdi::CreateSolidBrush(gdi::GetSysColor(gdi::COLOR_3DDKSHADOW)));
            gdi::SetTextColor(dc, gdi::GetSysColor(gdi::COLOR_BTNHIGHLIGHT));
        } else {
            gdi::SetTextColor(dc, it.Enabled ? couleur(ForeColor_) : gdi::GetSysColor(gdi::COLOR_BTNSHADOW));
        }
        if (it.IconIndex >= 0) {
            const int d = it.Selected ? 1 : 0;
            // The icon is centred in a square as high as the item, at its left end, which is why x
            // is computed from bt - t and not from the width. A 22-pixel row leaves 20, so a
            // 16-pixel icon starts 2 pixels in.
            const int x = l + (bt - t - IconWidth_) / 2 + d, y = t + (bt - t - IconHeight_) / 2 + d;
            if (it.Enabled)
                DrawIcon(it.IconIndex, x, y, q == HighlightItemIndex_);
            else
                DrawDisabledIcon(it.IconIndex, x, y, IconWidth_);
        }
        if (b.ListStyle) {
            gdi::Rect r{l + IconWidth_ + 6, t, rt, bt};
            if (it.Selected)
                r = {r.left + 1, r.top + 1, r.right + 1, r.bottom + 1};
            gdi::DrawText(dc, " " + it.Caption, r,
                          gdi::DT_END_ELLIPSIS | gdi::DT_SINGLELINE | gdi::DT_VCENTER | gdi::DT_NOPREFIX);
        }
    }
}

// Icons come from the bound list, numbered there from 1; an index outside
// it draws nothing.
void ToolBoxBarCtl::DrawIcon(int index, int x, int y, bool selectionne)
{
    if (!ImageList_)
        return;
    // Items number icons from 0 and the list from 1, hence the + 1; a negative index has already
    // been filtered out by DrawItems.
    std::optional<QImage> image = ImageList_->image(index + 1);
    if (!image)
        return;
    QPainter p(&BackBuffer_.image());
    p.drawImage(x, y, *image);
    if (selectionne) {
        // The selected look: the picture blended with the highlight colour.
        QImage teinte = image->convertToFormat(QImage::Format_ARGB32);
        QPainter pt(&teinte);
        // SourceAtop keeps the picture's own alpha, so the tint colours its visible pixels and
        // leaves the transparent ones transparent. An alpha of 128 makes the blend about half and
        // half.
        pt.setCompositionMode(QPainter::CompositionMode_SourceAtop);
        QColor h = gdi::versQColor(gdi::GetSysColor(gdi::COLOR_HIGHLIGHT));
        h.setAlpha(128);
        pt.fillRect(teinte.rect(), h);
        // Painting on teinte has to end before the image is used as a source.
        pt.end();
        p.drawImage(x, y, teinte);
    }
}

// The embossed grey look: the picture's shape in the highlight colour one
// pixel down and right, then in the shadow colour.
void ToolBoxBarCtl::DrawDisabledIcon(int index, int x, int y, int taille)
{
    if (!ImageList_)
        return;
    std::optional<QImage> image = ImageList_->image(index + 1);
    if (!image)
        return;
    // The picture is forced to a square of side taille, whereas DrawIcon uses the picture's own
    // size. ARGB32 gives it the alpha channel that the silhouettes depend on.
    QImage forme = image->convertToFormat(QImage::Format_ARGB32)
                       .scaled(taille, taille, Qt::IgnoreAspectRatio, Qt::SmoothTransformation);
    auto silhouette = [&](gdi::Couleur c) {
        QImage s = forme;
        QPainter p(&s);
        // SourceIn paints the colour only where the picture has alpha, which turns it into a flat
        // silhouette. It works on a copy, so forme serves for both colours.
        p.setCompositionMode(QPainter::CompositionMode_SourceIn);
        p.fillRect(s.rect(), gdi::versQColor(c));
        return s;
    };
    QPainter p(&BackBuffer_.image());
    // The light copy goes first; the dark one covers it except for a rim at the lower right.
    p.drawImage(x + 1, y + 1, silhouette(gdi::GetSysColor(gdi::COLOR_BTNHIGHLIGHT)));
    p.drawImage(x, y, silhouette(gdi::GetSysColor(gdi::COLOR_BTNSHADOW)));
}

void ToolBoxBarCtl::DrawScrollButtons()
{
    if (SelectedBarIndex_ < 1 || SelectedBarIndex_ > CountBars())
        return;
    const tToolBoxBar& b = bar(SelectedBarIndex_);
    // Up is active once the list is scrolled at all, down while content remains below the area.
    // Content of 132 in an area of 100 is active at offset -22 (110 > 100) and inactive at -44
    // (88). ScrollStep stops on the same limits.
    DrawScrollButton(b.UpButtonRect, b.ScrollOffset < 0, b.UpButtonPressed, b.UpButtonHot, true);
    DrawScrollButton(b.DownButtonRect, b.ContentHeight + b.ScrollOffset > b.ItemAreaRect.hauteur(),
                     b.DownButtonPressed, b.DownButtonHot, false);
}

void ToolBoxBarCtl::DrawScrollButton(const gdi::Rect& r, bool actif, bool presse, bool survol, bool haut)
{
    const gdi::Dc& dc = dcTampon_;
    // An inactive button never looks pressed, even with the mouse held on it.
    const bool enfonce = actif && presse && survol;
    const gdi::Couleur clair = gdi::GetSysColor(gdi::COLOR_ACTIVEBORDER);
    const gdi::Couleur sombre = gdi::GetSysColor(gdi::COLOR_BTNSHADOW);
    gdi::Pen ancien = gdi::SelectObject(dc, gdi::CreatePen(gdi::PS_SOLID, 1, enfonce ? sombre : clair));
    ligne(dc, r.left + 1, r.bottom - 2, r.left + 1, r.top + 1);
    gdi::LineTo(dc, r.right - 2, r.top + 1);
    gdi::SelectObject(dc, gdi::CreatePen(gdi::PS_SOLID, 1, enfonce ? clair : sombre));
    ligne(dc, r.right - 2, r.top + 2, r.right - 2, r.bottom - 2);
    gdi::LineTo(dc, r.left, r.bottom - 2);
    gdi::SelectObject(dc, ancien);
    // The arrowhead, centred in the button, about the size of the glyph of
    // the caption font two points larger.
    const int d = enfonce ? 1 : 0;
    const int cx = (r.left + r.right) / 2 + d, cy = (r.top + r.bottom) / 2 + d;
    const int demi = std::max(2, (r.bottom - r.top) / 6);
    const gdi::Couleur c = actif ? couleur(ForeColor_) : gdi::GetSysColor(gdi::COLOR_BTNSHADOW);
    gdi::Pen p0 = gdi::SelectObject(dc, gdi::CreatePen(gdi::PS_SOLID, 1, c));
    gdi::Brush b0 = gdi::SelectObject(dc, gdi::CreateSolidBrush(c));
    const int s = haut ? -1 : 1;
    // s flips the triangle vertically. In a 20-pixel button centred at (10, 10), demi is 3: the up
    // arrow has its base at y 11 and its tip at y 8, the down arrow its base at 9 and its tip at
    // 12.
    gdi::Polygon(dc, {QPoint(cx - demi - 1, cy - s * demi / 2), QPoint(cx + demi, cy - s * demi / 2),
                      QPoint(cx, cy + s * (demi / 2 + 1))});
    gdi::SelectObject(dc, p0);
    gdi::SelectObject(dc, b0);
}

void ToolBoxBarCtl::montrer(bool aussitot)
{
    const int W = largeurClient(), H = hauteurClient(), e = bord();
    if (!dc().valide() || !BackBuffer_.valide())
        return;
    // Buffer coordinates start inside the border, so the copy is offset by e. Only W x H is taken,
    // since the buffer may be larger than the client area.
    gdi::BitBlt(dc(), e, e, W, H, dcTampon_, 0, 0, gdi::SRCCOPY);
    if (e) {
        gdi::Pen ancien = gdi::SelectObject(dc(), gdi::CreatePen(gdi::PS_SOLID, 1, 0));
        // With an empty brush the rectangle draws just its outline; a solid one would paint over
        // the picture copied a moment ago.
        gdi::Brush vide = gdi::SelectObject(dc(), gdi::brosseNulle());
        gdi::Rectangle(dc(), 0, 0, largeurPx(), hauteurPx());
        gdi::SelectObject(dc(), ancien);
        gdi::SelectObject(dc(), vide);
    }
    afficher();
    // repaint() shows the picture at once. The animations loop without returning to the event
    // loop, so an ordinary deferred update would not show their separate frames.
    if (aussitot && widgetQt() && widgetQt()->isVisible())
        widgetQt()->repaint();
}

// Flags are cleared in closed bars too. Nothing is painted here, so the change appears at the next
// Draw.
void ToolBoxBarCtl::ClearHotItems()
{
    for (tToolBoxBar& b : BarList_)
        for (tToolItem& it : b.Items)
            it.Hot = false;
}

// Moves the open list by one row per call, and only while an arrow button is both pressed and
// under the pointer.
void ToolBoxBarCtl::ScrollStep()
{
    if (CountBars() < 1 || SelectedBarIndex_ < 1)
        return;
    tToolBoxBar& b = bar(SelectedBarIndex_);
    if (b.DownButtonPressed && b.DownButtonHot) {
        if (b.ItemAreaRect.hauteur() >= b.ScrollOffset + b.ContentHeight)
            return;
        b.ScrollOffset -= ItemHeight_;
        Draw();
    } else if (b.UpButtonPressed && b.UpButtonHot && b.ScrollOffset < 0) {
        // The min stops the list at its top even when less than a full row was left to scroll.
        b.ScrollOffset = std::min(0, b.ScrollOffset + ItemHeight_);
        Draw();
    }
}

// Frames follow one another without pause: steps of 4, 5, 6 ... pixels.
void ToolBoxBarCtl::ScrollToItem(int i)
{
    if (SelectedBarIndex_ < 1 || SelectedBarIndex_ > CountBars())
        return;
    tToolBoxBar& b = bar(SelectedBarIndex_);
    if (i < 1 || i > b.ItemCount())
        return;
    const gdi::Rect& cellule = b.Items[size_t(i - 1)].ItemRect;
    // dessous counts the pixels by which the item sticks out below the area, dessus those above
    // it. When neither is positive the item is already in view and only the final Draw runs.
    const int dessous = b.ScrollOffset + cellule.bottom - b.ItemAreaRect.bottom;
    const int dessus = b.ItemAreaRect.top - cellule.top - b.ScrollOffset;
    const int depart = b.ScrollOffset;
    bool bouge = false;
    if (dessous > 0) {
        // total adds the step after its increase, so it runs ahead of the real movement. For
        // dessous 20 the frames move the list by 4, 9, 15 and 22 pixels while total reaches 5, 11,
        // 18 and 26; the assignment after the loop then sets exactly 20.
        int pas = 4, total = 0;
        do {
            b.ScrollOffset -= pas;
            Draw();
            montrer(true);
            ++imagesAnimees_;
            ++pas;
            total += pas;
        } while (total < dessous);
        b.ScrollOffset = depart - dessous;
        bouge = true;
    } else if (dessus > 0) {
        int pas = 4, total = 0;
        for (;;) {
            b.ScrollOffset += pas;
            Draw();
            montrer(true);
            ++imagesAnimees_;
            // Scrolling up has this second stop: the list must not go below its top position,
            // whatever distance was still planned.
            if (b.ScrollOffset > 0) {
                b.ScrollOffset = 0;
                break;
            }
            ++pas;
            total += pas;
            if (total >= dessus) {
                b.ScrollOffset = depart + dessus;
                break;
            }
        }
        bouge = true;
    }
    // Brings the list back to whole rows by rounding away from 0. With rows of 22, an offset of
    // -20 has remainder -20 and becomes -20 + 20 - 22 = -22, so an item brought in from below
    // stays fully visible. The height test guards the modulo against zero.
    if (bouge && ItemHeight_ > 0 && b.ScrollOffset % ItemHeight_ != 0) {
        const int reste = b.ScrollOffset % ItemHeight_; // sign of the offset, as in C++
        b.ScrollOffset = b.ScrollOffset - reste - ItemHeight_;
    }
    // Needed even after an animation, as the last frame may have overshot the position finally
    // stored.
    Draw();
}

// The picture before the change is kept; the headers between the two bars
// slide over the items of the bar that opens, row by row.
void ToolBoxBarCtl::SlideToBar(int n)
{
    const int o = SelectedBarIndex_;
    if (o < 1 || CountBars() < 1 || n < 1 || n > CountBars() || !BackBuffer_.valide())
        return;
    const int W = largeurClient(), H = hauteurClient();
    // A real copy is required, since the frames paint over the buffer while still reading from the
    // old picture.
    const QImage avant = BackBuffer_.image().copy(0, 0, std::max(W, 1), std::max(H, 1));
    const gdi::Dc& dc = dcTampon_;
    gdi::Police ancienne = gdi::SelectObject(dc, policeGdi());
    const gdi::Brush fond = gdi::CreateSolidBrush(couleur(BackColor_));
    // Set before the first frame because DrawItems paints the items of SelectedBarIndex_. The
    // header rectangles still describe the layout with bar o open, and both branches measure from
    // them; nothing here lays out the bars anew.
    SelectedBarIndex_ = n;
    auto copier = [&](int ySource, int hauteur, int yCible) {
        if (hauteur <= 0)
            return;
        QPainter p(&BackBuffer_.image());
        p.drawImage(QPoint(0, yCible), avant, QRect(0, ySource, W, hauteur));
    };
    if (n < o) {
        // Opening a bar higher up: the strip from y0 downwards slides down and is cut at y1, until
        // just the h pixels of headers n + 1 to o remain. With BH 20, n 1, o 3 and y1 300, y0 is
        // 20 and h is 40, so i goes 20, 24, 29 and on until it reaches 260.
        const int y0 = bar(n).HeaderRect.bottom, y1 = bar(o).ItemAreaRect.bottom;
        const int h = bar(o).HeaderRect.bottom - y0;
        int i = y0, pas = 4;
        do {
            gdi::FillRect(dc, bar(n).ItemAreaRect, fond);
            DrawItems();
            copier(y0, y1 - i, i);
            montrer(true);
            ++imagesAnimees_;
            i += pas;
            ++pas;
        } while (i < y1 - h);
    } else {
        // Opening a bar lower down: the strip moves up instead. src grows by as much as i shrinks,
        // so the copied rows always end at y2, the bottom of header n. With t0 40, headers from
        // 240 to 280 and h 40, i starts at 280 and the loop ends once it is 80 or less, with only
        // those headers left at the top.
        const int t0 = bar(o).ItemAreaRect.top, y2 = bar(n).HeaderRect.bottom;
        const int h = y2 - bar(o).ItemAreaRect.bottom;
        int i = y2, src = t0, pas = 4;
        do {
            // Only the band that the window shows changes (rows t0 to y2).
            gdi::FillRect(dc, {0, t0, W, y2}, fond);
            DrawItems();
            // Copied after DrawItems, so the moving strip hides the new items that it has not yet
            // uncovered.
            copier(src, i - t0, t0);
            montrer(true);
            ++imagesAnimees_;
            i -= pas;
            src += pas;
            ++pas;
        } while (i > t0 + h);
    }
    gdi::SelectObject(dc, ancienne);
}

} // namespace controls
