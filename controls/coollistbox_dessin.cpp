// The cool list: row layout, the scroll bar's range and the painting of
// rows in the seven selection looks.
#include "controls/coollistbox.h"

#include "controls/outils.h"
#include "platform/gdi/blits.h"
#include "platform/gdi/formes.h"
#include "platform/gdi/texte.h"

#include <QFontMetrics>
#include <QPainter>

namespace controls
{

namespace
{

// Row rectangles are kept relative to the list surface, which starts bord() pixels in on both
// axes, so one offset turns them into pixels of the control. With a border of 2, {0, 16, 100, 32}
// becomes {2, 18, 102, 34}.
gdi::Rect decaler(gdi::Rect r, int d)
{
    return gdi::Rect{r.left + d, r.top + d, r.right + d, r.bottom + d};
}

// A TRIVERTEX channel has 16 bits, so the 8-bit value goes in the high byte: 0xFF becomes 0xFF00.
gdi::TRIVERTEX sommet(int x, int y, gdi::Couleur c)
{
    gdi::TRIVERTEX v;
    v.x = x;
    v.y = y;
    v.Red = std::uint16_t(gdi::rouge(c) << 8);
    v.Green = std::uint16_t(gdi::vert(c) << 8);
    v.Blue = std::uint16_t(gdi::bleu(c) << 8);
    return v;
}

} // namespace

// The top bit marks a system colour whose index is in the remaining bits: 0x80000005 asks
// GetSysColor for index 5. Other values pass through unchanged.
gdi::Couleur CoolListBox::traduitcouleur(gdi::Couleur c)
{
    if (c & 0x80000000u)
        return gdi::GetSysColor(int(c & 0x7FFFFFFFu));
    return c;
}

// Painting reads only these resolved copies. The colour setters refresh their own copy, but code
// that writes the property fields directly, as initialiser and ReadProperties do, must call this
// afterwards.
void CoolListBox::convertitcouleurs()
{
    coulfond_ = traduitcouleur(BackNormal_);
    coulfondsel_ = traduitcouleur(BackSelected_);
    degrade1_ = traduitcouleur(BackSelectedG1_);
    degrade2_ = traduitcouleur(BackSelectedG2_);
    coulbordure_ = traduitcouleur(BoxBorder_);
    coultexte_ = traduitcouleur(FontNormal_);
    coultextesel_ = traduitcouleur(FontSelected_);
}

// Must agree with what dessinerBordure draws: 2 pixels for the sunken edge, 1 for the plain frame.
// Appearance_ has no effect without a border.
int CoolListBox::bord() const
{
    if (Borderstyle_ == 0)
        return 0;
    return Appearance_ == 1 ? 2 : 1;
}

QRect CoolListBox::surfaceListe() const
{
    const int b = bord();
    return QRect(b, b, std::max(0, px_.width() - 2 * b), std::max(0, px_.height() - 2 * b));
}

int CoolListBox::hauteurTexteLigne()
{
    return QFontMetrics(policeGdi().qfont).height();
}

bool CoolListBox::barreVisible()
{
    return sbVert.visible();
}

int CoolListBox::barreMax()
{
    return sbVert.max();
}

int CoolListBox::barreLargeChange()
{
    return sbVert.largeChange();
}

// ----------------------------------------------------------------- layout

void CoolListBox::redimensionner()
{
    disposer();
    peindreListe();
}

// Sets the row height, then trims the control to whole rows. With 16-pixel rows, a border of 2 and
// a height of 105, the surface is 101, so 6 rows fit and the height becomes 100. The nested pass
// again finds 6 rows and a matching height, so it goes on instead of resizing again.
void CoolListBox::disposer()
{
    if (!exists() || lecture_)
        return;
    preparerEnfants();
    if (!enfantsPrets_)
        return;
    const int lh = hauteurTexteLigne();
    // A fixed height counts only from the font's line height upwards: with lh 16, 10 gives 16 and
    // 20 gives 20.
    hauteurligne_ = ItemHeightAuto_ ? lh : (itemHeight_ >= lh ? itemHeight_ : lh);
    // Keeps the division below from dividing by zero.
    hauteurligne_ = std::max(1, hauteurligne_);
    const QRect s = surfaceListe();
    nblignes_ = s.height() / hauteurligne_;
    const int hauteur = nblignes_ * hauteurligne_ + 2 * bord();
    if (hauteur != px_.height()) {
        // Whole rows only; the nested resize finds the height snapped.
        QRect r = px_;
        r.setHeight(hauteur);
        setPixels(r);
        return;
    }
    // Holds back peindreListe, which majdefilement may call, until the rectangles are complete.
    redimencours_ = true;
    const int sbw = std::max(1, sbVert.pixels().width());
    // QRect::right() is the last pixel inside, hence the + 1: for a surface at 2 of width 96, a
    // 13-pixel bar starts at 85.
    sbVert.setPixels(QRect(s.right() + 1 - sbw, s.top(), sbw, s.height()));
    // Hidden on purpose: majdefilement sets the page size and narrows the rows only when it finds
    // the bar hidden.
    sbVert.setVisible(false);
    if (nblignes_ > 0) {
        rectlignes_.assign(nblignes_, {});
        recttextes_.assign(nblignes_, {});
    }
    calculelignes();
    majdefilement();
    redimencours_ = false;
}

// Lays rows out at full width, so the caller must then take the bar's width off. For row 1 with
// height 16, width 100, ItemOffset_ 1 and ItemTextLeft_ 2, the row is {0, 16, 100, 32} and its
// text {3, 17, 99, 31}.
void CoolListBox::calculelignes()
{
    const int h = hauteurligne_, W = surfaceListe().width(), o = ItemOffset_;
    for (int r = 0; r < int(rectlignes_.size()); ++r) {
        rectlignes_[r] = gdi::Rect{0, r * h, W, r * h + h};
        recttextes_[r] = gdi::Rect{o + ItemTextLeft_, r * h + o, W - o, r * h + h - o};
    }
}

// Works from the full surface width, not the current right edges, so repeated calls do not narrow
// the rows further.
void CoolListBox::ajustelargeur(int largeur)
{
    const int W = surfaceListe().width(), o = ItemOffset_;
    for (int r = 0; r < int(rectlignes_.size()); ++r) {
        rectlignes_[r].right = W - largeur;
        recttextes_[r].right = W - o - largeur;
    }
}

void CoolListBox::majdefilement()
{
    // With 10 items and 6 rows the bar runs from 0 to 4, its value being the item on the first
    // row.
    if (nbarticles_ > nblignes_) {
        if (!sbVert.visible()) {
            sbVert.setVisible(true);
            sbVert.setLargeChange(std::max(1, nblignes_));
            ajustelargeur(sbVert.pixels().width());
            sbVert.setMax(nbarticles_ - nblignes_);
            peindreListe();
        }
    } else {
        sbVert.setVisible(false);
        ajustelargeur(0);
    }
    // Needed for a bar that was already visible, whose range must follow the number of items.
    sbVert.setMax(nbarticles_ - nblignes_);
    changementBarre();
}

// --------------------------------------------------------------- painting

void CoolListBox::dessinerBordure()
{
    const gdi::Dc d = dc();
    const gdi::Rect tout{0, 0, largeurPx(), hauteurPx()};
    if (Borderstyle_ == 0)
        return;
    if (Appearance_ == 1)
        gdi::DrawEdge(d, tout, gdi::EDGE_SUNKEN, gdi::BF_RECT);
    else
        gdi::FrameRect(d, tout, gdi::CreateSolidBrush(0));
}

// Repaints everything and ends with afficher. dessinearticle and dessinefocus do not call
// afficher, so methods that use them directly must.
void CoolListBox::peindreListe()
{
    if (!exists() || redimencours_ || lecture_)
        return;
    const int b = bord();
    gdi::FillRect(dc(), gdi::Rect{b, b, largeurPx() - b, hauteurPx() - b}, gdi::CreateSolidBrush(coulfond_));
    dessinerBordure();
    dessinelignes();
    afficher();
}

void CoolListBox::dessinelignes()
{
    if (!exists() || !visible() || nbarticles_ == 0)
        return;
    const int v = sbVert.value();
    for (int i = v; i <= v + nblignes_ - 1; ++i)
        dessinearticle(i);
    // Comes after the rows, whose background would cover it.
    dessinefocus(ListIndex_);
}

// Ignores an index that is out of view or out of range, -1 included, so callers pass theirs
// unchecked. The layers go in order: background, icon, tint, text.
void CoolListBox::dessinearticle(int i)
{
    const int v = sbVert.value();
    if (i < v || i > v + nblignes_ - 1 || i > nbarticles_ - 1 || i < 0)
        return;
    const int r = i - v;
    if (r >= int(rectlignes_.size()))
        return;
    const int b = bord();
    const gdi::Dc d = dc();
    const gdi::Rect R = decaler(rectlignes_[r], b);
    const ArticleListe& a = articles_[i];
    const bool selectionne = selections_[i];
    bool souligne = false, teinter = false;
    int icone = a.icone;
    auto remplir = [&](gdi::Couleur c) { gdi::FillRect(d, R, gdi::CreateSolidBrush(c)); };
    if (!selectionne) {
        remplir(coulfond_);
        gdi::SetTextColor(d, coultexte_);
    } else {
        bool peint = true;
        switch (SelectModeStyle_) {
        case 0:
            remplir(coulfondsel_);
            break;
        case 1:
            remplir(coulfond_);
            teinter = true;
            break;
        case 2:
        case 3:
            // The vertices are the top left and bottom right corners, so degrade1_ starts at the
            // top in style 2 and at the left in style 3.
            gdi::GradientFill(d, {sommet(R.left, R.top, degrade1_), sommet(R.right, R.bottom, degrade2_)},
                              {gdi::GRADIENT_RECT{0, 1}},
                              SelectModeStyle_ == 2 ? gdi::GRADIENT_FILL_RECT_V : gdi::GRADIENT_FILL_RECT_H);
            break;
        case 4: {
            remplir(coulfond_);
            const gdi::Pen pen = gdi::SelectObject(d, gdi::CreatePen(gdi::PS_SOLID, 1, coulbordure_));
            const gdi::Brush brosse = gdi::SelectObject(d, gdi::CreateSolidBrush(coulfondsel_));
            gdi::RoundRect(d, R.left + BoxOffset_, R.top + BoxOffset_, R.right - BoxOffset_,
                           R.bottom - BoxOffset_, BoxRadius_, BoxRadius_);
            // The former brush and pen go back so that later drawing on this dc does not inherit
            // them.
            gdi::SelectObject(d, brosse);
            gdi::SelectObject(d, pen);
            break;
        }
        case 5:
            remplir(coulfond_);
            souligne = true;
            break;
        case 6:
            if (SelectionPicture_.isNull()) {
                remplir(coulfondsel_);
            } else {
                QPainter p(&d.bitmap().image());
                p.drawImage(QRect(b, R.top, R.right - b, hauteurligne_), SelectionPicture_);
            }
            break;
        default:
            peint = false;
            break;
        }
        if (peint)
            gdi::SetTextColor(d, coultextesel_);
        icone = a.iconeselection;
    }
    if (listeimages_) {
        if (const auto image = listeimages_->image(icone)) {
            // Wrapped text starts at the top, and so does the icon; otherwise it is centred: a
            // 16-pixel icon in a 20-pixel row sits 2 pixels down.
            const int y =
                WordWrap_ ? R.top + ItemOffset_ : R.top + (hauteurligne_ - listeimages_->imageHeight()) / 2;
            QPainter p(&d.bitmap().image());
            p.drawImage(b + ItemOffset_, y, *image);
        }
    }
    // After the icon, so the tint covers it too, and before the text, which keeps its own colour.
    if (teinter) {
        const gdi::Brush brosse = gdi::SelectObject(d, gdi::CreateSolidBrush(coulfondsel_));
        gdi::PatBlt(d, R.left, R.top, R.largeur(), R.hauteur(), 0x00A000C9);
        gdi::SelectObject(d, brosse);
    }
    gdi::Police police = policeGdi();
    police.qfont.setUnderline(souligne);
    const gdi::Police ancienne = gdi::SelectObject(d, police);
    gdi::SetBkMode(d, gdi::TRANSPARENT);
    gdi::Rect t = decaler(recttextes_[r], b);
    // Without DT_NOPREFIX an ampersand in an item would be taken as an underline mark.
    unsigned drapeaux = gdi::DT_NOPREFIX;
    if (WordWrap_) {
        const unsigned aligne[] = {gdi::DT_LEFT, gdi::DT_CENTER, gdi::DT_RIGHT};
        drapeaux |= gdi::DT_WORDBREAK | (Alignment_ >= 0 && Alignment_ <= 2 ? aligne[Alignment_] : 0u);
    } else {
        // DT_VCENTER works only together with DT_SINGLELINE. Alignment_ plays no part here.
        drapeaux |= gdi::DT_SINGLELINE | gdi::DT_VCENTER;
    }
    gdi::DrawText(d, a.texte, t, drapeaux);
    gdi::SelectObject(d, ancienne);
}

void CoolListBox::dessinefocus(int i)
{
    if (!Focus_ || !afocus_)
        return;
    const int v = sbVert.value();
    if (i < v || i > v + nblignes_ - 1 || i < 0 || i - v >= int(rectlignes_.size()))
        return;
    gdi::SetTextColor(dc(), coultexte_);
    gdi::DrawFocusRect(dc(), decaler(rectlignes_[i - v], bord()));
}

} // namespace controls
