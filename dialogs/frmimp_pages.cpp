/*
 * Breaks the text into pages and shows them at five sizes. mesurerpages records the position at
 * which each page starts, and FormPreviewPage draws one of those ranges into a picture box. PicX
 * serves as the master drawing: copiepage stretches it into a zoom box, and affichezoom shows the
 * current one and sets the scroll bars. The long steps yield to input, so callers check afterwards
 * that the window is still loaded.
 */
#include "dialogs/dialogues.h"
#include "dialogs/frmimp.h"
#include "platform/forms/application.h"
#include "platform/forms/ecran.h"
#include "platform/gdi/blits.h"
#include "start/globales.h"

#include <QImage>
#include <algorithm>
#include <cmath>

namespace Module1
{

impression::Marges Frmimp::marges() const
{
    // Each margin is the product of the two settings at the same index, so a setting of 20 with a
    // factor of 57 gives 1140 twips.
    const auto marge = [](int i) {
        return int(margesimpression[size_t(i)]) * int(facteursmarges[size_t(i)]);
    };
    return {marge(0), marge(1), marge(2), marge(3)};
}

int32_t Frmimp::DocWYSIWYG(ocx::RichTextBox&)
{
    const impression::FormatPage f = impression::formatPage(impression::imprimanteCourante());
    const impression::Marges m = marges();
    // A page 11906 twips wide with margins of 1134 on each side leaves a line of 9638.
    return f.largeurPage - m.droite - m.gauche;
}

// The page rectangle is the printable area of the printer read at load, in
// twips, so that the preview breaks pages where the printer will.
void Frmimp::preparerpage()
{
    zonepage_ = {0, 0, format_.largeurImprimable, format_.hauteurImprimable};
    const QRectF zone = impression::zoneTexte(zonepage_.right, zonepage_.bottom, marges());
    // An area with no room becomes a zero rectangle, which mesurerpages and FormPreviewPage
    // recognise by its width.
    zonetexte_ = zone.isEmpty()
                     ? gdi::Rect{}
                     : gdi::Rect{int(zone.left()), int(zone.top()), int(zone.right()), int(zone.bottom())};
    longueurtexte_ = int32_t(Text1.text().size());
}

void Frmimp::mesurerpages()
{
    preparerpage();
    // The first page starts at 0 whatever the text, so an empty text still counts as one page.
    debutspages_.assign(1, 0);
    sansplace_ = false;
    if (zonetexte_.largeur() <= 0 || zonetexte_.hauteur() <= 0) {
        // Lack of room is only worth reporting when there is text to place.
        sansplace_ = longueurtexte_ > 0;
        return;
    }
    int32_t premier = 0;
    while (true) {
        // With false as last argument the range is measured, not drawn, and the result is where
        // the next page starts. For a text of 5000 positions, returns of 2100, 4300 and 5000 leave
        // the starts 0, 2100 and 4300: three pages.
        positionsuivante_ = Text1.formatRange(gdi::Dc(), zonetexte_, premier, -1, false);
        // A pass that does not move on ends the text here rather than loop.
        if (positionsuivante_ >= longueurtexte_ || positionsuivante_ <= premier)
            break;
        debutspages_.push_back(positionsuivante_);
        premier = positionsuivante_;
        forms::cederSiSaisie();
        if (!isLoaded())
            return;
    }
}

int16_t Frmimp::PageCtnProc(forms::PictureBox& P)
{
    mesurerpages();
    P.setPicture(QImage());
    return int16_t(std::min<size_t>(debutspages_.size(), 32767));
}

void Frmimp::FormPreviewPage(forms::PictureBox& P, const int16_t& page)
{
    // Cleared first, so that the early return below leaves a blank page and not the previous one.
    P.setPicture(QImage());
    if (debutspages_.empty())
        mesurerpages();
    if (debutspages_.empty() || sansplace_ || zonetexte_.largeur() <= 0)
        return;
    const int nombre = int(debutspages_.size());
    const int n = (page < 1 || page > nombre) ? nombre : page;
    // A page ends where the next begins, and the last runs to the end of the text, given as -1.
    // With starts 0, 2100 and 4300, page 2 covers 2100 to 4300, and page 0 or 7 is drawn as page
    // 3.
    const int32_t fin = n < nombre ? debutspages_[size_t(n)] : -1;
    positionsuivante_ = Text1.formatRange(P.hDC(), zonetexte_, debutspages_[size_t(n - 1)], fin, true);
    P.refresh();
}

void Frmimp::dimensionnerzooms(int W, int H)
{
    constexpr double tpp = forms::TWIPS_PAR_PIXEL;
    const auto tailler = [&](forms::PictureBox& p, double largeur, double hauteur) {
        // Sizes are checked in twips and then set in pixels: a width of 11000 gives Pic1 13472
        // twips, or 898 pixels, and Pic3 8250 twips, or 550 pixels.
        const long l = std::lround(largeur), h = std::lround(hauteur);
        if (l < 1 || h < 1 || l > 32767 || h > 32767)
            return; // keeps its previous size
        p.setPixels(QRect(0, 0, int(std::lround(l / tpp)), int(std::lround(h / tpp))));
    };
    tailler(PicX, W, H);
    tailler(Pic1, W * std::sqrt(1.5), H * std::sqrt(1.5));
    // Takes its size from PicX, so PicX must be sized before this line.
    Pic2.setPixels(PicX.pixels());
    tailler(Pic3, 75.0 * W / 100, 75.0 * H / 100);
    tailler(Pic4, 50.0 * W / 100, 50.0 * H / 100);
    tailler(Pic5, 25.0 * W / 100, 25.0 * H / 100);
}

bool Frmimp::copiepage(int n)
{
    forms::PictureBox& Z = zoom(n);
    const QSize source = PicX.pixels().size(), cible = Z.pixels().size();
    // Copies whatever PicX holds at that moment, so the page must be drawn there first.
    if (!gdi::StretchBlt(Z.hDC(), 0, 0, cible.width(), cible.height(), PicX.hDC(), 0, 0, source.width(),
                         source.height(), gdi::SRCCOPY)) {
        affichetexte(142, this);
        return false;
    }
    Z.refresh();
    return true;
}

void Frmimp::affichezoom()
{
    const int n = niveauzoom_;
    for (int i = 1; i <= 5; ++i)
        if (i != n)
            zoom(i).setVisible(false);
    forms::PictureBox& Z = zoom(n);
    Z.setVisible(!masquage_);
    Z.setTop(0);
    const QSize image = Z.pixels().size(), vue = PicZ.pixels().size();
    if (image.height() > vue.height()) {
        VScroll1.setValue(0);
        VScroll1.setVisible(true);
        // The range is the part that does not fit: a page 1120 pixels high in a view of 625
        // scrolls from 0 to 495.
        VScroll1.setMax(image.height() - vue.height());
    } else {
        VScroll1.setVisible(false);
    }
    if (image.width() > vue.width()) {
        HScroll1.setValue(0);
        HScroll1.setMax(image.width() - vue.width());
        HScroll1.setVisible(true);
    } else {
        HScroll1.setVisible(false);
    }
}

void Frmimp::defiler()
{
    forms::PictureBox& Z = zoom(niveauzoom_);
    QRect r = Z.pixels();
    // Scrolling moves the page box the opposite way inside PicZ: a vertical value of 200 puts its
    // top at -200.
    r.moveTo(-HScroll1.value(), -VScroll1.value());
    Z.setPixels(r);
}

void Frmimp::choisirpage()
{
    if (occupe_ || CboPageNo.listIndex() < 0)
        return;
    occupe_ = true;
    forms::Screen::setMousePointer(13);
    // A page chosen while this one was being drawn is drawn next.
    int16_t page = 0;
    // Starting from 0, which matches no row, draws at least once. If page 3 is being drawn and the
    // user picks 5 during a yield, the test fails to match and 5 is drawn next; occupe_ keeps that
    // click from starting a second loop.
    while (isLoaded() && CboPageNo.listIndex() + 1 != page) {
        page = int16_t(CboPageNo.listIndex() + 1);
        if (!montrerpage(page))
            break;
    }
    forms::Screen::setMousePointer(0);
    occupe_ = false;
}

bool Frmimp::montrerpage(int16_t page)
{
    FormPreviewPage(PicX, page);
    for (int n = 1; n <= 5; ++n) {
        forms::cederSiSaisie();
        // False ends the loop in choisirpage, either because the window has gone or because a copy
        // failed.
        if (!isLoaded() || !copiepage(n))
            return false;
    }
    // Hide and show again to redraw the view from the top.
    const int16_t niveau = niveauzoom_;
    // Any other level would do for the hidden pass; the one below is taken, or 2 when the level is
    // 1. With masquage_ set, that pass hides all five boxes, and the second call shows the real
    // level again with its top at 0.
    niveauzoom_ = niveau == 1 ? 2 : int16_t(niveau - 1);
    masquage_ = true;
    affichezoom();
    masquage_ = false;
    niveauzoom_ = niveau;
    affichezoom();
    return true;
}

} // namespace Module1
