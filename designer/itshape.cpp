/*
 * Draws a geometric figure with a GDI pen and brush. The properties hold what was asked for, while
 * a separate Figure holds the last values that could be drawn. Applying the properties copies the
 * acceptable ones across, and the drawing reads its settings from the Figure, so it needs no range
 * checks of its own.
 */
#include "designer/itshape.h"

#include "platform/forms/application.h"
#include "platform/gdi/dc.h"
#include "platform/gdi/formes.h"
#include "platform/gdi/objets.h"

#include <algorithm>

namespace designer
{

namespace
{

using V = controls::SacProprietes::Valeur;

// The pen of a border style: transparent, solid, dash, dot, dash dot,
// dash dot dot, inside solid.
int stylestylo(int bordure)
{
    constexpr int styles[] = {gdi::PS_NULL,    gdi::PS_SOLID,      gdi::PS_DASH,       gdi::PS_DOT,
                              gdi::PS_DASHDOT, gdi::PS_DASHDOTDOT, gdi::PS_INSIDEFRAME};
    // There is no check here: the index must be 0 to 6, which appliquerproprietes() ensures before
    // it changes the figure.
    return styles[bordure];
}

// The brush of a fill style: solid, transparent, then the six hatches.
gdi::Brush brosse(int motif, gdi::Couleur couleur)
{
    constexpr int hachures[] = {gdi::HS_HORIZONTAL, gdi::HS_VERTICAL, gdi::HS_BDIAGONAL,
                                gdi::HS_FDIAGONAL,  gdi::HS_CROSS,    gdi::HS_DIAGCROSS};
    if (motif == 0)
        return gdi::CreateSolidBrush(couleur);
    if (motif == 1)
        return gdi::brosseNulle();
    // Styles 2 to 7 map to entries 0 to 5, so 2 gives the horizontal hatch and 7 the diagonal
    // cross.
    return gdi::CreateHatchBrush(hachures[motif - 2], couleur);
}

} // namespace

std::vector<ElementSurface::Cle> ITShape::cles()
{
    // The last value of each row matches what valeursinitiales() sets; change the two together.
    return {
        {"ToolTipText", &ToolTipText_, nullptr, V(std::string())},
        {"BackColor", nullptr, &BackColor_, V(0xFFFFFFLL)},
        {"BorderStyle", nullptr, &Borderstyle_, V(3LL)},
        {"BackStyle", nullptr, &BackStyle_, V(1LL)},
        {"BorderWidth", nullptr, &BorderWidth_, V(1LL)},
        {"BorderColor", nullptr, &BorderColor_, V(0LL)},
        {"FillColor", nullptr, &FillColor_, V(0xFFFFFFLL)},
        {"DrawMode", nullptr, &DrawMode_, V(13LL)},
        {"FillStyle", nullptr, &FillStyle_, V(0LL)},
        {"Shape", nullptr, &Shape_, V(0LL)},
    };
}

void ITShape::valeursinitiales()
{
    setBordure(0);
    BackColor_ = FillColor_ = 0xFFFFFF;
    BorderColor_ = 0;
    Borderstyle_ = 3;
    BackStyle_ = BorderWidth_ = 1;
    DrawMode_ = 13;
    FillStyle_ = Shape_ = 0;
    appliquerproprietes();
}

// Each setting the figure refuses leaves the one it had.
bool ITShape::appliquerproprietes()
{
    // Each value is tested alone, so one refusal does not hold back the others. With Shape_ at 9
    // and BorderWidth_ at 4, the figure keeps its kind but takes the new width.
    Figure& f = figure_;
    if (Borderstyle_ >= 0 && Borderstyle_ <= 6)
        f.bordure = Borderstyle_;
    if (BackStyle_ == 0 || BackStyle_ == 1)
        f.fond = BackStyle_;
    if (BorderWidth_ >= 1 && BorderWidth_ <= 8192)
        f.largeur = BorderWidth_;
    if (DrawMode_ >= 1 && DrawMode_ <= 16)
        f.mode = DrawMode_;
    if (FillStyle_ >= 0 && FillStyle_ <= 7)
        f.motif = FillStyle_;
    if (Shape_ >= 0 && Shape_ <= 5)
        f.forme = Shape_;
    // The colours have no refused range and are copied as they are.
    f.couleurfond = BackColor_;
    f.couleurbord = BorderColor_;
    f.couleurmotif = FillColor_;
    setFond(BackColor_);
    forms::doEvents();
    return true;
}

void ITShape::dessiner()
{
    if (!widgetQt() || largeurPx() <= 0 || hauteurPx() <= 0)
        return;
    const gdi::Dc d = dc();
    const int l = largeurPx(), h = hauteurPx();
    // The surface is wiped before the figure is drawn: most mix modes combine with the pixels
    // already there, so an earlier figure would otherwise show through.
    gdi::FillRect(d, gdi::Rect{0, 0, l, h}, gdi::CreateSolidBrush(gdi::Couleur(fond_)));
    const Figure& f = figure_;

    // The box of the figure: the whole control, or a centred square.
    int gauche = 0, haut = 0, droite = l, bas = h;
    // The odd kinds are the equal-sided ones. In a control of 100 by 60 the side is 60 and the box
    // runs from 20 to 80 across.
    if (f.forme == 1 || f.forme == 3 || f.forme == 5) {
        const int cote = std::min(l, h);
        gauche = (l - cote) / 2;
        haut = (h - cote) / 2;
        droite = gauche + cote;
        bas = haut + cote;
    }
    // A wide pen stays inside the box.
    const int retrait = f.bordure == 0 ? 0 : f.largeur / 2;
    // A pen of 5 gives an inset of 2, so a rectangle in a control of 100 by 60 goes from (2, 2) to
    // (98, 58). A transparent border takes no inset.
    gauche += retrait;
    haut += retrait;
    droite -= f.largeur > 1 ? retrait : 0;
    bas -= f.largeur > 1 ? retrait : 0;

    const int ancienmode = gdi::SetROP2(d, f.mode);
    // Decides whether the gaps of broken lines and hatches take the back colour or leave the
    // surface visible.
    gdi::SetBkMode(d, f.fond == 0 ? gdi::TRANSPARENT : gdi::OPAQUE);
    gdi::SetBkColor(d, gdi::Couleur(f.couleurfond));
    gdi::Pen stylo = gdi::CreatePen(stylestylo(f.bordure), f.largeur, gdi::Couleur(f.couleurbord));
    gdi::Pen anciennestylo = gdi::SelectObject(d, stylo);
    gdi::Brush anciennebrosse = gdi::SelectObject(d, brosse(f.motif, gdi::Couleur(f.couleurmotif)));
    // A quarter of the shorter side, never under 2: a box of 100 by 60 gives 15.
    const int coin = std::max(2, std::min(droite - gauche, bas - haut) / 4);
    switch (f.forme) {
    case 2:
    case 3:
        gdi::Ellipse(d, gauche, haut, droite, bas);
        break;
    case 4:
    case 5:
        gdi::RoundRect(d, gauche, haut, droite, bas, coin, coin);
        break;
    default:
        gdi::Rectangle(d, gauche, haut, droite, bas);
        break;
    }
    // The context gets its former brush, pen and mix mode back, so that later drawing on it does
    // not inherit those of the figure.
    gdi::SelectObject(d, anciennebrosse);
    gdi::SelectObject(d, anciennestylo);
    gdi::SetROP2(d, ancienmode);
    afficher();
}

} // namespace designer
