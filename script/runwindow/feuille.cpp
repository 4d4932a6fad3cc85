// The sheet: its scroll bars, how they move it, and its pages.
#include "platform/forms/ecran.h"
#include "platform/gdi/bitmap.h"
#include "platform/gdi/blits.h"
#include "platform/text/numbers.h"
#include "script/runwindow/etatfenetre.h"
#include "script/runwindow/frmvexo1.h"
#include "script/runwindow/liensbureau.h"

namespace Vexo
{

namespace
{
// A maximum rounded to a 16-bit value (halves to even); 0 when it does not fit.
int court(double v)
{
    int16_t r = 0;
    return numtext::toInt16(v, r) ? r : 0;
}
} // namespace

void FrmVexo1::brancherfeuille()
{
    Visual.onResize = [this] { Visual_Resize(); };
    auto horizontale = [this] {
        if (activee_)
            Feuille.setLeft(static_cast<float>(-HScroll.value()));
    };
    auto verticale = [this] {
        if (activee_)
            Feuille.setTop(static_cast<float>(-VScroll.value()));
    };
    HScroll.onChange = horizontale;
    HScroll.onScroll = horizontale;
    VScroll.onChange = verticale;
    VScroll.onScroll = verticale;
    KFeuille.onClick = [this] { KFeuille_Click(); };
}

// The vertical bar is decided first, without the horizontal bar's
// thickness; the horizontal one has no allowance and none on a paged sheet.
void FrmVexo1::Visual_Resize()
{
    if (!activee_)
        return;
    drapmiseenpage = 0;
    const float largeur = Visual.width(), hauteur = Visual.height();
    const bool verticale = Feuille.height() - 2 > hauteur;
    VScroll.setVisible(verticale);
    if (verticale)
        VScroll.zorder(0);
    bool horizontale = false;
    if (nbpages == 0 && largeur < Feuille.width()) {
        horizontale = true;
        HScroll.setVisible(true);
        HScroll.zorder(0);
        HScroll.setMax(court(Feuille.width() - Visual.scaleWidth() + (verticale ? VScroll.width() : 0)));
        HScroll.setSmallChange(1);
    } else {
        HScroll.setVisible(false);
    }
    if (verticale) {
        VScroll.setMax(court(Feuille.height() - Visual.scaleHeight() + (horizontale ? HScroll.height() : 0)));
        VScroll.setSmallChange(1);
    }
    VScroll.setHeight(hauteur - (horizontale ? 13 : 0));
    HScroll.setWidth(largeur - (verticale ? 13 : 0));
}

void copiersanscle(forms::DrawSurface& cible, const gdi::Dc& source, int xs, int ys, int largeur, int hauteur,
                   int x, int y)
{
    if (largeur <= 0 || hauteur <= 0)
        return;
    gdi::TransparentBlt(cible.hDC(), x, y, largeur, hauteur, source, xs, ys, largeur, hauteur, couleurcle);
    cible.refresh();
}

namespace
{
// A bar's maximum, set only when it fits the bar's 16 bits.
void maximum(forms::ScrollBar& barre, double v)
{
    int16_t m = 0;
    if (numtext::toInt16(v, m) && m >= 0)
        barre.setMax(m);
}

// A bar's value, set only inside its range.
void valeur(forms::ScrollBar& barre, double v)
{
    int16_t n = 0;
    if (numtext::toInt16(v, n) && n >= barre.min() && n <= barre.max())
        barre.setValue(n);
}

// The half of a difference as the layout takes it: rounded, then halved
// towards zero.
float moitie(double difference)
{
    return static_cast<float>(static_cast<int>(numtext::roundHalfEven(difference)) / 2);
}
} // namespace

void FrmVexo1::ajusterfeuille()
{
    const float largeur = Visual.width(), hauteur = Visual.height();
    const bool verticale = Feuille.height() - 2 > hauteur;
    VScroll.setVisible(verticale);
    if (verticale)
        VScroll.zorder(0);
    const bool horizontale = nbpages == 0 && Feuille.width() - 2 > largeur;
    HScroll.setVisible(horizontale);
    if (horizontale) {
        HScroll.zorder(0);
        maximum(HScroll, numtext::roundHalfEven(Feuille.width() - Visual.scaleWidth() +
                                                (verticale ? VScroll.width() : 0)));
        HScroll.setSmallChange(1);
    }
    if (verticale) {
        maximum(VScroll, numtext::roundHalfEven(Feuille.height() - Visual.scaleHeight() +
                                                (horizontale ? HScroll.height() : 0)));
        VScroll.setSmallChange(1);
    }
    VScroll.setHeight(hauteur - (horizontale ? 13 : 0));
    HScroll.setWidth(largeur - (verticale ? 13 : 0));
    if (nbpages == 0) {
        Feuille.setTop(hauteur > Feuille.height() ? moitie(hauteur - Feuille.height()) : 0);
        Feuille.setLeft(largeur > Feuille.width() ? moitie(largeur - Feuille.width()) : 0);
    }
    if (verticale)
        valeur(VScroll, -numtext::roundHalfEven(Feuille.top()));
    if (horizontale)
        valeur(HScroll, -numtext::roundHalfEven(Feuille.left()));
}

void FrmVexo1::placerbarres()
{
    HScroll.setValue(0);
    VScroll.setValue(0);
    HScroll.setTop(Visual.height() - 13);
    HScroll.setWidth(Visual.width() - 13);
    VScroll.setLeft(Visual.width() - 13);
    VScroll.setHeight(Visual.height() - 13);
}

void FrmVexo1::mesurerpage()
{
    int32_t n = 0;
    numtext::toInt32(Visual.width(), n);
    largeurpagefeuille = n;
    n = 0;
    numtext::toInt32(
        Visual.scaleX(Visual.scaleWidth(), forms::ScaleMode::Pixels, forms::ScaleMode::Characters), n);
    colonnesfeuillet = n;
}

void FrmVexo1::paginer(int pages)
{
    nbpages = static_cast<int16_t>(pages);
    decalagepage = 0;
    mesurerpage();
    pagecourante = pages > 0 ? 1 : 0;
    if (pages <= 0)
        return;
    Feuille.setPicture(QImage());
    Feuille.setWidth(static_cast<float>(pages * largeurpagefeuille));
}

// In manager mode the wallpaper under the visible area goes behind it, on
// every page of a paged sheet, and on an unpaged sheet while no bar shows.
void FrmVexo1::disposefeuille()
{
    const QImage gestionnaire =
        liensbureau().panneaugestionnaire ? liensbureau().panneaugestionnaire() : QImage();
    const gdi::Bitmap papier = gestionnaire.isNull() ? gdi::Bitmap() : gdi::Bitmap::depuisImage(gestionnaire);
    const gdi::Dc source = papier.valide() ? gdi::Dc::surBitmap(papier) : gdi::Dc();
    const int xs = static_cast<int>(Visual.left());
    const int ys = static_cast<int>(numtext::roundHalfEven(top()) /
                                    numtext::roundHalfEven(forms::Screen::twipsPerPixelY())) +
                   static_cast<int>(Visual.top());
    const int w = static_cast<int>(Visual.width()), h = static_cast<int>(Visual.height());
    if (papier.valide())
        copiersanscle(Visual, source, xs, ys, w, h, 0, 0);
    ajusterfeuille();
    if (!papier.valide())
        return;
    if (nbpages != 0) {
        const int hf = static_cast<int>(numtext::roundHalfEven(Feuille.height()));
        for (int i = 0; i < nbpages; ++i)
            copiersanscle(Feuille, source, xs, ys, largeurpagefeuille, hf, i * largeurpagefeuille, 0);
        return;
    }
    if (!VScroll.visible() && !HScroll.visible())
        copiersanscle(Feuille, source, xs, ys, static_cast<int>(Feuille.width()),
                      static_cast<int>(Feuille.height()), 0, 0);
}

// A page's tab: its page shown at the top, its event fired; the tab of the
// page already shown fires nothing.
void FrmVexo1::KFeuille_Click()
{
    const int i = KFeuille.CurrentTab() + 1;
    if (i < 1 || i > 32)
        return;
    const int p = tabonglets[static_cast<std::size_t>(i)].page;
    if (p == pagecourante)
        return;
    pagecourante = static_cast<int16_t>(p);
    decalagepage = p == 1 ? 0 : (p - 1) * largeurpagefeuille;
    Feuille.setLeft(static_cast<float>(-decalagepage));
    Feuille.setTop(0);
    VScroll.setValue(0);
    const LigneOnglet ligne = p >= 0 && p <= 32 ? tabonglets[static_cast<std::size_t>(p)] : LigneOnglet{};
    if (ligne.script == 0) {
        cachermessage();
        return;
    }
    lancerevenement(ligne.script, ligne.bloc);
}

} // namespace Vexo
