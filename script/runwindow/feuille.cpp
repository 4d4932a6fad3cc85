// The sheet: its scroll bars, how they move it, and its pages.
#include "platform/text/numbers.h"
#include "script/runwindow/etatfenetre.h"
#include "script/runwindow/frmvexo1.h"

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

// A page's tab: its page shown at the top, its event fired; the tab of the
// page already shown fires nothing.
void FrmVexo1::KFeuille_Click()
{
    const int i = KFeuille.CurrentTab() + 1;
    if (i < 1 || i > 32)
        return;
    const int p = tabpages[static_cast<std::size_t>(66 + i)];
    if (p == pagecourante)
        return;
    pagecourante = static_cast<int16_t>(p);
    decalagepage = p == 1 ? 0 : (p - 1) * largeurpagefeuille;
    Feuille.setLeft(static_cast<float>(-decalagepage));
    Feuille.setTop(0);
    VScroll.setValue(0);
    const bool page = p >= 0 && p <= 32;
    const int16_t script = page ? tabpages[static_cast<std::size_t>(p)] : 0;
    if (script == 0) {
        cachermessage();
        return;
    }
    lancerevenement(script, tabpages[static_cast<std::size_t>(33 + p)]);
}

} // namespace Vexo
