// The menu skin's drawing of popup items: background colour or tiled
// picture, Office-XP icon strip, highlight by fill, picture, gradient or
// frame, check marks and radio bullets, icons (grayed or shadowed),
// embossed disabled text, separators, and the edges they share with the bar.
#include "skin/clsrcmmenu.h"

#include "controls/listeimages.h"
#include "platform/text/cp1252.h"
#include "skin/clsrcmmenu_outils.h"

#include <QMenu>
#include <QPainterPath>
#include <QStyleOptionMenuItem>

namespace skin
{

using namespace menu_outils;

namespace
{
// Rc keeps its right and bottom edges one past the last pixel, whereas QRect::right() names the
// last pixel itself. A QRect at 0 of width 10 gives right = 10 here, not 9, so widths are plain
// differences and the last column is right - 1.
Rc depuis(const QRect& q)
{
    return {q.left(), q.top(), q.left() + q.width(), q.top() + q.height()};
}

// On a display of few colours: a checker of the background and the 3-D
// highlight colour in place of a blend.
void remplirDamier(QPainter& p, const Rc& r, std::int32_t fond)
{
    // The solid colour goes first because the pattern brush paints only part of the pixels and
    // leaves the others as they were.
    remplir(p, r, qcTraduite(fond));
    if (r.right > r.left && r.bottom > r.top)
        p.fillRect(r.q(), QBrush(qcTraduite(CLR_3DHIGHLIGHT), Qt::Dense4Pattern));
}
} // namespace

// ----- Edges, text, fills -----

void clsRCMMenu::DrawMenuEdge(QPainter& p, QRect rq, int edge, int flags, bool flat) const
{
    const Rc r = depuis(rq);
    // -1 in rollOver_ means that no colour was set; the dark side of the edge then follows the
    // menu's background.
    QColor sombre = qc(rollOver_ != -1 ? rollOver_ : traduite(p_MenuBackgroundColor()));
    QColor clair = qc(clair_);
    if (!IsHighColorDisplay(false)) {
        // Few colours: the system's own edge colours.
        sombre = qcTraduite(CLR_BTNSHADOW);
        clair = qcTraduite(CLR_3DHIGHLIGHT);
        // The flat look is dropped here, so callers that ask for it still get an edge in the two
        // system colours.
        flat = false;
    }
    if (flat) {
        // The height alone chooses the flat form: a rectangle of height 0, as the separator
        // passes, becomes one line in the shadow colour, and a higher one becomes a closed box in
        // the highlight colour.
        const bool boite = r.top < r.bottom;
        const QColor c = qcTraduite(boite ? CLR_HIGHLIGHT : CLR_BTNSHADOW);
        if (boite)
            polyligne(p, c,
                      {{r.left, r.top},
                       {r.right - 1, r.top},
                       {r.right - 1, r.bottom - 1},
                       {r.left, r.bottom - 1},
                       {r.left, r.top}});
        else
            polyligne(p, c, {{r.left, r.top}, {r.right - 1, r.top}});
        return;
    }
    // Dark on the top and left with light on the bottom and right reads as sunken. This needs
    // exactly BF_RECT; the same edge with other flags falls to the single top line below.
    if (edge == BDR_SUNKENOUTER && flags == BF_RECT) {
        polyligne(p, sombre, {{r.left, r.bottom - 1}, {r.left, r.top}, {r.right - 1, r.top}});
        polyligne(p, clair, {{r.right - 1, r.top}, {r.right - 1, r.bottom - 1}, {r.left, r.bottom - 1}});
        return;
    }
    if (edge == EDGE_LIGNE || edge == BDR_SUNKENOUTER) {
        polyligne(p, sombre, {{r.left, r.top}, {r.right, r.top}});
        return;
    }
    // Every remaining edge value ends here as a raised edge, with the two colours swapped.
    polyligne(p, clair, {{r.left, r.bottom - 1}, {r.left, r.top}, {r.right - 1, r.top}});
    polyligne(p, sombre, {{r.right - 1, r.top}, {r.right - 1, r.bottom - 1}, {r.left, r.bottom - 1}});
}

// Enabled text takes whatever pen the caller has set. Disabled text sets its own and leaves the
// painter's pen in the shadow colour, which the submenu arrow in DrawMenuItem then picks up.
void clsRCMMenu::DrawItemText(QPainter& p, const QString& texte, QRect r, int format, bool disabled) const
{
    const int drapeaux = format | Qt::TextShowMnemonic;
    if (disabled && styleXp_) {
        p.setPen(qcTraduite(CLR_BTNSHADOW));
    } else if (disabled) {
        // Embossed: light under, shadow over, one pixel apart.
        p.setPen(qcTraduite(CLR_3DHIGHLIGHT));
        // The light copy must come before the dark one, which covers it wherever the two overlap.
        p.drawText(r.translated(1, 1), drapeaux, texte);
        p.setPen(qcTraduite(CLR_BTNSHADOW));
    }
    p.drawText(r, drapeaux, texte);
}

// Works in bands from the far edge (right or bottom) back to the near one: seconde is pure at the
// far edge and the colour moves towards premiere as the near edge comes closer.
void clsRCMMenu::FillGradient(QPainter& p, QRect rq, std::int32_t premiere, std::int32_t seconde,
                              bool vertical)
{
    const Rc r = depuis(rq);
    const int etendue = vertical ? r.bottom - r.top : r.right - r.left;
    if (etendue <= 0)
        return;
    // Spans under 1020 pixels use the minimum band of 3; a span of 1020 gives 1020 / 255 = 4. The
    // bound also keeps the step above zero, without which the loop would not end.
    const int bande = std::max(3, etendue / 255);
    const QColor a = qcTraduite(premiere), b = qcTraduite(seconde);
    QColor courante = b;
    const int debut = vertical ? r.top : r.left;
    int loin = vertical ? r.bottom : r.right;
    for (int d = etendue; d >= 0; d -= bande) {
        // Clamped so that the last band stops at the near edge. For a span of 100, the 34th band
        // covers only the one remaining pixel.
        const int pres = std::max(loin - bande, debut);
        // When the span is a multiple of the band, such as 99 with bands of 3, the last turn has
        // nothing left to fill.
        if (loin > pres) {
            if (vertical)
                p.fillRect(QRect(r.left, pres, r.right - r.left, loin - pres), courante);
            else
                p.fillRect(QRect(pres, r.top, loin - pres, r.bottom - r.top), courante);
        }
        const double fraction = double(etendue - d) / etendue;
        // At fraction 0 this yields y, the channel of seconde. At 0.5, channels of 200 and 100
        // give 150.
        auto canal = [fraction](int x, int y) { return int(std::nearbyint(y + fraction * (x - y))); };
        courante = QColor(canal(a.red(), b.red()), canal(a.green(), b.green()), canal(a.blue(), b.blue()));
        loin = pres;
    }
}

// The phase shifts only the row of the picture that the tiling starts from, not where it is drawn.
// DrawMenuItem draws at y = 0 but passes the item's top, so the picture runs on from one item to
// the next.
void clsRCMMenu::TileBackground(QPainter& p, int x, int y, int w, int h, int phase) const
{
    // An empty picture must leave here, since its size is the divisor of the remainders below.
    const int pw = imageFond_.width(), ph = imageFond_.height();
    if (pw <= 0 || ph <= 0)
        return;
    // The remainder is taken twice because % keeps the sign in C++: with a height of 16, -5
    // becomes 11. For an item at top 40 and a picture 32 high, sy is 8 and the first strip has 24
    // rows.
    int sy = (((y + phase) % ph) + ph) % ph;
    int d = ph - sy;
    for (int ligne = y; ligne < y + h;) {
        d = std::min(d, y + h - ligne);
        int sx = ((x % pw) + pw) % pw;
        for (int colonne = x; colonne < x + w;) {
            const int largeur = std::min(pw - sx, x + w - colonne);
            p.drawImage(QPoint(colonne, ligne), imageFond_, QRect(sx, sy, largeur, d));
            colonne += largeur;
            sx = 0;
        }
        ligne += d;
        // Only the first strip can start inside the picture; the following ones take it from row 0
        // at full height, cut at the bottom of the area.
        d = ph;
        sy = 0;
    }
}

// ----- Icons -----

void clsRCMMenu::DrawIcon(QPainter& p, int index, int x, int y) const
{
    if (!images_)
        return;
    // Item icons count from 0 and the image list is asked from 1. An index without an image draws
    // nothing.
    if (const std::optional<QImage> image = images_->image(index + 1))
        p.drawImage(QPoint(x, y), *image);
}

// With ombre the whole shape becomes a shadow; without it the icon is drawn as disabled. The image
// is scaled to a square of the given size, while DrawIcon uses the image as the list returns it.
void clsRCMMenu::DrawIconState(QPainter& p, int index, int x, int y, int taille, bool ombre) const
{
    if (!images_)
        return;
    const std::optional<QImage> source = images_->image(index + 1);
    if (!source)
        return;
    // The 32-bit format comes first because the loops below read and write each scan line as QRgb
    // values.
    QImage image = source->convertToFormat(QImage::Format_ARGB32).scaled(taille, taille);
    const QColor ombrage = qcTraduite(CLR_BTNSHADOW);
    const QColor clair = qcTraduite(CLR_3DHIGHLIGHT);
    for (int j = 0; j < image.height(); ++j) {
        auto* pixels = reinterpret_cast<QRgb*>(image.scanLine(j));
        for (int i = 0; i < image.width(); ++i) {
            const int alpha = qAlpha(pixels[i]);
            if (ombre) {
                // The icon's shape in the shadow colour.
                pixels[i] = qRgba(ombrage.red(), ombrage.green(), ombrage.blue(), alpha);
                continue;
            }
            // Disabled: the dark parts in shadow, the light ones left out.
            const bool sombre = qGray(pixels[i]) < 160;
            // The gray test ignores alpha, so a fully transparent black pixel counts as dark, but
            // it keeps alpha 0 and stays invisible.
            pixels[i] =
                sombre ? qRgba(ombrage.red(), ombrage.green(), ombrage.blue(), alpha) : qRgba(0, 0, 0, 0);
        }
    }
    if (!ombre) {
        // Embossed like disabled text: the shape in light one pixel lower right.
        QImage dessous = image;
        // This copy is made after the light parts were cleared, so their alpha is already 0 and
        // the highlight follows only the dark shape. Writing to it leaves the first image
        // unchanged.
        for (int j = 0; j < dessous.height(); ++j) {
            auto* pixels = reinterpret_cast<QRgb*>(dessous.scanLine(j));
            for (int i = 0; i < dessous.width(); ++i)
                pixels[i] = qRgba(clair.red(), clair.green(), clair.blue(), qAlpha(pixels[i]));
        }
        p.drawImage(QPoint(x + 1, y + 1), dessous);
    }
    p.drawImage(QPoint(x, y), image);
}

// The check mark or the radio bullet, centred in the box.
void clsRCMMenu::dessinerCoche(QPainter& p, QRect c, bool radio, bool grise) const
{
    // Saving and restoring around each pass keeps the offset, smoothing, pen and brush from
    // reaching the second pass or the rest of the item.
    auto dessiner = [&](const QColor& couleur, QPoint decalage) {
        p.save();
        p.translate(decalage);
        p.setRenderHint(QPainter::Antialiasing, true);
        const QPointF centre = QRectF(c).center();
        const double cote = std::min(c.width(), c.height());
        if (radio) {
            p.setPen(Qt::NoPen);
            p.setBrush(couleur);
            // A box of 18 gives a radius of 3; boxes under 12 stay at 2 so that the bullet remains
            // visible.
            const double rayon = std::max(2.0, cote / 6.0);
            p.drawEllipse(centre, rayon, rayon);
        } else {
            // All the points of the mark scale with u. In a box of 18, u is 2 and the stroke runs
            // from 5 left of the centre, down 3.6, then up to 5.6 right and 4 above.
            const double u = std::max(1.5, cote / 9.0);
            QPainterPath chemin;
            chemin.moveTo(centre.x() - 2.5 * u, centre.y());
            chemin.lineTo(centre.x() - 0.8 * u, centre.y() + 1.8 * u);
            chemin.lineTo(centre.x() + 2.8 * u, centre.y() - 2.0 * u);
            p.setPen(QPen(couleur, std::max(1.5, u * 0.9), Qt::SolidLine, Qt::SquareCap, Qt::MiterJoin));
            p.setBrush(Qt::NoBrush);
            p.drawPath(chemin);
        }
        p.restore();
    };
    if (grise && !styleXp_) {
        dessiner(qcTraduite(CLR_3DHIGHLIGHT), QPoint(1, 1));
        dessiner(qcTraduite(CLR_BTNSHADOW), QPoint(0, 0));
        return;
    }
    // An enabled mark takes the painter's current pen colour, so the caller has to set the pen
    // before the call.
    dessiner(grise ? qcTraduite(CLR_BTNSHADOW) : p.pen().color(), QPoint(0, 0));
}

// ----- The popup's panel -----

void clsRCMMenu::DrawMenuPanel(QPainter& p, const QRect& r) const
{
    // Phase 0 counts picture rows from the painter's own origin; items add their top to get the
    // same rows when the panel is painted in the same coordinates.
    if (aFond_)
        TileBackground(p, r.left(), r.top(), r.width(), r.height(), 0);
    else
        p.fillRect(r, qcTraduite(p_MenuBackgroundColor()));
}

void clsRCMMenu::DrawMenuFrame(QPainter& p, const QRect& r) const
{
    p.save();
    p.setPen(QPen(qc(clair_), 0));
    p.setBrush(Qt::NoBrush);
    // One pixel less each way, because drawRect puts its right and bottom lines at left + width
    // and top + height, which would fall outside the rectangle.
    p.drawRect(r.adjusted(0, 0, -1, -1));
    p.restore();
}

// ----- One item -----

void clsRCMMenu::DrawMenuItem(QPainter& p, const QStyleOptionMenuItem& o, const QWidget* menu)
{
    // The item is built in layers, each painted over the last: background, icon strip, highlight,
    // check box or icon, text, arrow and finally the frame. A separator stops after the strip.
    const QRect rcItem = o.rect;
    const int W = rcItem.width(), H = rcItem.height();
    if (W <= 0 || H <= 0)
        return;
    p.save();
    // From here on coordinates are relative to the item; only the tiling phase still needs its
    // position in the popup.
    p.translate(rcItem.topLeft());
    p.setClipRect(QRect(0, 0, W, H), Qt::IntersectClip);
    p.setFont(policeMenu_);
    p.setRenderHint(QPainter::Antialiasing, false);

    Rc r{0, 0, W, H};
    const Rc f{0, 0, W, H};
    const std::int32_t fond = p_MenuBackgroundColor();
    if (aFond_)
        TileBackground(p, 0, 0, W, H, rcItem.top());
    else
        remplir(p, f, qcTraduite(fond));
    Rc s = f;
    if (styleXp_) {
        s.right = hauteurElement_ + 8;
        if (IsHighColorDisplay(false))
            remplir(p, s, qc(BlendColor(fond, CLR_BTNFACE, 128)));
        else
            remplirDamier(p, s, fond);
    }
    // The top pixel row keeps the bare background, so the highlight does not touch the item above.
    // The content is therefore H - 1 high.
    r.top = 1;

    if (o.menuItemType == QStyleOptionMenuItem::Separator) {
        Rc q = r;
        // Centres a groove two pixels high: for H = 8, r runs from 1 to 8 and the groove from 3 to
        // 5.
        q.top = q.top + (q.bottom - q.top - 2) / 2;
        q.bottom = q.top + 2;
        q.left += 12;
        q.right -= 12;
        if (styleXp_)
            DrawMenuEdge(p, QRect(s.right + 4, q.top + 1, q.right + 20 - (s.right + 4), 0), BDR_SUNKENOUTER,
                         BF_TOP | BF_BOTTOM, true);
        else
            DrawMenuEdge(p, q.q(), BDR_SUNKENOUTER, BF_TOP | BF_BOTTOM, false);
        // The early exit needs its own restore to balance the save above.
        p.restore();
        return;
    }

    const bool radio = o.checkType == QStyleOptionMenuItem::Exclusive;
    const bool grise = !(o.state & QStyle::State_Enabled);
    const bool coche = o.checkType != QStyleOptionMenuItem::NotCheckable && o.checked;
    const bool surbrillance = (o.state & QStyle::State_Selected) != 0;
    const qsizetype tab = o.text.indexOf(QLatin1Char('\t'));
    // Text before the tab is the caption and text after it the shortcut: "&Ouvrir\tCtrl+O" splits
    // into "&Ouvrir" and "Ctrl+O". The icon is looked up by the caption alone, with its "&" kept.
    const QString legende = tab < 0 ? o.text : o.text.left(tab);
    const QString raccourci = tab < 0 ? QString() : o.text.mid(tab + 1);
    const PopupConverti* pc = popup(menu);
    int icone = -1;
    if (std::optional<int> i = p_IconIndex(cp1252::fromUnicode(legende)))
        icone = *i;
    // Left edge of the highlight when a check or icon keeps its own square: with H = 20, r is 19
    // high and B is 20. With neither, the highlight starts at 0.
    const int B = (coche || icone >= 0) ? r.bottom - r.top + 1 : 0;

    if (surbrillance && !grise) {
        if (styleSurbrillance_ == 1) {
            remplir(p, {B, r.top, B + (r.bottom - r.top) + 1, r.bottom},
                    qcTraduite(p_InActiveMenuForeColor()));
            // For H = 20 and no icon, the solid square covers 0 to 20 and the gradient goes on
            // from 20, fading into the menu's background at the right.
            Rc g = r;
            g.left = r.left + (r.bottom - r.top + 1);
            FillGradient(p, g.q(), p_InActiveMenuForeColor(), fond, false);
        } else if (styleSurbrillance_ == 2) {
            // Framed below, with the text.
        } else if (styleXp_) {
            Rc x = r;
            x.left += 1;
            x.right -= 2;
            if (IsHighColorDisplay(false))
                remplir(p, x, qc(BlendColor(CLR_HIGHLIGHT, fond, 80)));
            else
                remplirDamier(p, x, fond);
            // The flat form ignores the edge kind and the flags, hence the zeros.
            DrawMenuEdge(p, x.q(), 0, 0, true);
        } else if (!aSurbrillance_) {
            Rc h = r;
            h.left = B;
            remplir(p, h, qcTraduite(CLR_HIGHLIGHT));
        } else {
            Rc t = r;
            t.left = B;
            if (icone >= 0) {
                t.left += 1;
                t.right -= 1;
            }
            // A picture narrower than the highlight is stretched to fill it; otherwise its top
            // left part is used at natural size.
            if (imageSurbrillance_.width() < t.right - t.left)
                p.drawImage(t.q(), imageSurbrillance_);
            else
                p.drawImage(QPoint(t.left, t.top), imageSurbrillance_,
                            QRect(0, 0, t.right - t.left, t.bottom - t.top));
        }
    }

    std::int32_t encre = p_InActiveMenuForeColor();
    // Disabled wins over highlighted, so a disabled item under the pointer does not take the
    // active colour.
    if (grise)
        encre = CLR_3DHIGHLIGHT;
    else if (surbrillance)
        encre = p_ActiveMenuForeColor();
    p.setPen(qcTraduite(encre));

    Rc c = styleSurbrillance_ == 2 ? r.reduit(2, 2) : Rc{r.left + 1, r.top, r.right, r.bottom};
    c.right = c.left + (c.bottom - c.top) - 1;
    // Centres the icon in the box. With H = 20 and icons of 16, the box starts at 1, 1 and the
    // icon lands at 2, 3.
    const int iconeX = c.left + (c.right - c.left + 1 - hauteurIcones_) / 2;
    const int iconeY = c.top + (c.bottom - c.top + 1 - hauteurIcones_) / 2;

    if (coche) {
        if (!surbrillance) {
            QColor boite;
            if (styleXp_)
                boite = qc(BlendColor(CLR_HIGHLIGHT, BlendColor(fond, CLR_BTNFACE, 128), 40));
            else if (IsHighColorDisplay(false))
                boite = qc(LightenColor(fond));
            // boite stays invalid when neither branch above set it, which is the case of few
            // colours outside the XP style; the checker then stands in for it.
            if (boite.isValid())
                remplir(p, styleXp_ ? c.reduit(1, 1) : c, boite);
            else
                remplirDamier(p, c, fond);
            if (grise)
                p.setPen(qcTraduite(CLR_3DHIGHLIGHT));
        } else if (styleXp_) {
            remplir(p, c.reduit(1, 1), qc(BlendColor(CLR_HIGHLIGHT, fond, 128)));
        }
        if (!grise)
            p.setPen(qcTraduite(surbrillance ? p_ActiveMenuForeColor() : p_InActiveMenuForeColor()));
        DrawMenuEdge(p, (styleXp_ ? c.reduit(1, 1) : c).q(), BDR_SUNKENOUTER, BF_RECT, styleXp_);
        if (icone < 0) {
            // The pen is lent to dessinerCoche, which reads its colour, and is set again
            // afterwards because the text and arrow use it too.
            const QPen avant = p.pen();
            if (surbrillance)
                p.setPen(qcTraduite(p_InActiveMenuForeColor()));
            dessinerCoche(p, c.q(), radio, grise);
            p.setPen(surbrillance ? qcTraduite(p_ActiveMenuForeColor()) : avant.color());
        } else if (grise) {
            DrawIconState(p, icone, iconeX, iconeY, hauteurIcones_, false);
        } else {
            DrawIcon(p, icone, iconeX, iconeY);
        }
    } else if (icone >= 0) {
        if (surbrillance && !grise && styleSurbrillance_ != 2 && !styleXp_)
            DrawMenuEdge(p, c.q(), BDR_RAISEDINNER, BF_RECT, false);
        const int x = iconeX + (styleSurbrillance_ == 2 ? 2 : 0);
        if (grise) {
            DrawIconState(p, icone, x, iconeY, hauteurIcones_, false);
        } else if (surbrillance && styleXp_) {
            // The shadow goes first, one pixel lower right, and the icon over it one pixel upper
            // left, so the icon seems lifted by two pixels.
            DrawIconState(p, icone, x + 1, iconeY + 1, hauteurIcones_, true);
            DrawIcon(p, icone, x - 1, iconeY - 1);
        } else {
            DrawIcon(p, icone, x, iconeY);
        }
    }

    // Highlight style 2 has no fill behind the text, so the inactive colour replaces the active
    // one here.
    if (styleSurbrillance_ == 2 && !grise)
        p.setPen(qcTraduite(p_InActiveMenuForeColor()));
    Rc t = r;
    // With H = 20 the text starts at 19 + 3 = 22, or at 26 in the XP style, which leaves room for
    // the icon even when there is none.
    t.left = (r.bottom - r.top) + (aSurbrillance_ ? 6 : 3) + (styleXp_ ? 4 : 0);
    const int format = Qt::TextSingleLine | Qt::AlignVCenter | Qt::AlignLeft;
    // No caption or shortcut is drawn for a menu that popup() does not know.
    if (pc) {
        DrawItemText(p, legende, t.q(), format, grise);
        if (!raccourci.isEmpty()) {
            // The caption width comes from the popup's record, not from this item, so shortcuts in
            // one popup share a left edge.
            t.left += pc->largeurLegende + 8;
            DrawItemText(p, raccourci, t.q(), format, grise);
        }
    }
    if (o.menuItemType == QStyleOptionMenuItem::SubMenu) {
        // The arrow of an item that opens another popup.
        const int milieu = (r.top + r.bottom) / 2;
        // The tip sits 7 pixels from the right edge, with a base 4 pixels to its left and 8 high.
        const int pointe = r.right - 7;
        QPainterPath fleche;
        fleche.moveTo(pointe - 4, milieu - 4);
        fleche.lineTo(pointe, milieu);
        fleche.lineTo(pointe - 4, milieu + 4);
        fleche.closeSubpath();
        p.fillPath(fleche, p.pen().color());
    }
    // Drawn last so that neither the icon nor the check box covers the frame.
    if (styleSurbrillance_ == 2 && surbrillance && !grise) {
        Rc cadre = r;
        cadre.left += 2;
        cadre.right -= 2;
        DrawMenuEdge(p, cadre.q(), BDR_RAISEDINNER, BF_RECT, styleXp_);
    }
    p.restore();
}

} // namespace skin
