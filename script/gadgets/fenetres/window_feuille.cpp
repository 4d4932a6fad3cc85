// WINDOW G..P and X: the visible area `Visual` and the sheet `Feuille`
// inside it (frame, place, size, showing, stacking) and the sheet's
// side-by-side pages. Every letter that resizes something lays the scroll
// bars out again at once (disposefeuille).
#include <cmath>

#include "platform/forms/ecran.h"
#include "platform/text/numbers.h"
#include "script/gadgets/cadregadget.h"
#include "script/gadgets/fenetres/window.h"
#include "script/interpreter/vexo.h"
#include "script/runwindow/etatfenetre.h"
#include "script/runwindow/frmvexo1.h"

namespace Vexo
{

namespace
{

using gadgets::entier;

// Ties go to the even neighbour: 2.5 gives 2 and 3.5 gives 4. K and O pass fractional control
// sizes through here before returning them to the script.
double arrondi(double v)
{
    return numtext::roundHalfEven(v);
}

void zoneG()
{
    FrmVexo1* f = gadgets::nombresfenetre(6);
    if (!f)
        return;
    f->Visual.setAppearance(entier(borner(tabargs[0], 0, 1)));
    f->Visual.setBorderStyle(entier(borner(tabargs[1], 0, 1)));
    f->Visual.setLeft(static_cast<float>(tabargs[2]));
    f->Visual.setTop(static_cast<float>(tabargs[3]));
    // A negative height or width leaves that dimension as it is, each tested on its own, so a
    // script can move the area without resizing it.
    if (tabargs[5] >= 0)
        f->Visual.setHeight(static_cast<float>(tabargs[5]));
    if (tabargs[4] >= 0)
        f->Visual.setWidth(static_cast<float>(tabargs[4]));
    f->Feuille.move(0, 0);
    f->placerbarres();
    f->Visual.setBackColor(f->backColor());
    // Read back from the control, not from tabargs[4], so a negative width argument still gives
    // the real width. M, O and X multiply by this value to place or size pages.
    largeurpagefeuille = entier(f->Visual.width());
    f->disposefeuille();
}

void feuilleH()
{
    FrmVexo1* f = gadgets::nombresfenetre(4);
    if (!f)
        return;
    f->Feuille.setAppearance(entier(borner(tabargs[0], 0, 1)));
    f->Feuille.setBorderStyle(entier(borner(tabargs[1], 0, 1)));
    f->Feuille.setPicture(QImage());
    if (tabargs[2] >= 0)
        f->Feuille.setWidth(static_cast<float>(tabargs[2]));
    if (tabargs[3] >= 0)
        f->Feuille.setHeight(static_cast<float>(tabargs[3]));
    f->Feuille.move(0, 0);
    f->Feuille.setBackColor(f->backColor());
    f->disposefeuille();
}

void montrerI()
{
    FrmVexo1* f = gadgets::nombresfenetre(2);
    if (!f)
        return;
    // The cast gives both branches the type forms::Control&, so `c` refers to the window's own
    // control. 0 picks the visible area, 1 the sheet.
    forms::Control& c = borner(tabargs[0], 0, 1) == 0 ? static_cast<forms::Control&>(f->Visual) : f->Feuille;
    c.setVisible(borner(tabargs[1], 0, 1) == 1);
}

void tailleK()
{
    if (!gadgets::nombres(1))
        return;
    // K is read with nombres(), not nombresfenetre(), so `f` may be null: code 0 measures the
    // screen without a window, and codes 1 to 3 then return 0, 0.
    FrmVexo1* f = fenetrechargee();
    double l = 0, h = 0;
    switch (entier(borner(tabargs[0], 0, 3))) {
    case 0:
        // The screen is measured in twips; dividing by the twips per pixel gives the same unit as
        // the other codes.
        l = forms::Screen::width() / forms::Screen::twipsPerPixelX();
        h = forms::Screen::height() / forms::Screen::twipsPerPixelY();
        break;
    case 1:
        l = f ? f->scaleWidth() : 0;
        h = f ? f->scaleHeight() : 0;
        break;
    case 2:
        l = f ? f->Visual.width() : 0;
        h = f ? f->Visual.height() : 0;
        break;
    default:
        l = f ? f->Feuille.width() : 0;
        h = f ? f->Feuille.height() : 0;
        break;
    }
    gadgets::rendre({arrondi(l), arrondi(h)});
}

void pagesL()
{
    FrmVexo1* f = gadgets::nombresfenetre(1);
    if (!f)
        return;
    f->paginer(entier(borner(tabargs[0], 0, 32)));
    f->Feuille.move(0, 0);
    f->disposefeuille();
}

void pageM()
{
    FrmVexo1* f = gadgets::nombresfenetre(2);
    // The test for 0 pages must come before the clamp below, whose range would otherwise run from
    // 1 to 0.
    if (!f || nbpages == 0)
        return;
    const int page = entier(borner(tabargs[0], 1, nbpages));
    if (page == pagecourante)
        return;
    pagecourante = static_cast<int16_t>(page);
    // Page 3 with pages 600 wide starts at 1200, so the sheet moves to -1200. With a second
    // argument of 0, the page and offset change but the sheet stays where it is.
    decalagepage = (page - 1) * largeurpagefeuille;
    if (borner(tabargs[1], 0, 1) == 1) {
        f->Feuille.move(static_cast<float>(-decalagepage), 0);
        f->VScroll.setValue(0);
    }
}

void pageO()
{
    if (!gadgets::nombres(1))
        return;
    FrmVexo1* f = fenetrechargee();
    if (nbpages == 0 || !f) {
        gadgets::rendre({0, 0});
        return;
    }
    const int page = entier(borner(tabargs[0], 0, nbpages));
    // Page 0 asks for the whole sheet's width; a page from 1 up gets its left edge, so page 3 of
    // width 600 gives 1200.
    const double x =
        page == 0 ? arrondi(f->Feuille.width()) : (page - 1) * static_cast<double>(largeurpagefeuille);
    gadgets::rendre({static_cast<double>(largeurpagefeuille), x});
}

void hauteurP()
{
    FrmVexo1* f = gadgets::nombresfenetre(2);
    if (!f)
        return;
    forms::Control& c = borner(tabargs[0], 0, 1) == 1 ? static_cast<forms::Control&>(f->Feuille) : f->Visual;
    // A negative height changes nothing, yet the bars are still laid out again below.
    if (tabargs[1] >= 0)
        c.setHeight(static_cast<float>(tabargs[1]));
    f->disposefeuille();
}

// One page more or less; 16 pages take no more through X (L makes up to 32).
void pageX()
{
    if (!gadgets::nombres(1))
        return;
    FrmVexo1* f = fenetrechargee();
    const bool ajout = borner(tabargs[0], 0, 1) == 1;
    // The upper limit is tested by equality, so 17 pages made by L still grow to 18. The last page
    // can't be removed, which keeps 0 free as the refusal result.
    if (!f || (ajout && nbpages == 16) || (!ajout && nbpages <= 1)) {
        gadgets::rendre(0);
        return;
    }
    nbpages = static_cast<int16_t>(nbpages + (ajout ? 1 : -1));
    f->Feuille.setPicture(QImage());
    f->Feuille.setWidth(static_cast<float>(nbpages * largeurpagefeuille));
    gadgets::rendre(nbpages);
}

} // namespace

// True means that the letter belongs to this group, even when its arguments failed or no window
// was loaded; false leaves the letter to the caller.
bool windowfeuille(uint8_t lettre)
{
    switch (lettre) {
    case 'G':
        zoneG();
        return true;
    case 'H':
        feuilleH();
        return true;
    case 'I':
        montrerI();
        return true;
    case 'J':
        if (FrmVexo1* f = gadgets::nombresfenetre(1))
            f->Visual.zorder(entier(borner(tabargs[0], 0, 1)));
        return true;
    case 'K':
        tailleK();
        return true;
    case 'L':
        pagesL();
        return true;
    case 'M':
        pageM();
        return true;
    case 'N':
        gadgets::rendre(pagecourante);
        return true;
    case 'O':
        pageO();
        return true;
    case 'P':
        hauteurP();
        return true;
    case 'X':
        pageX();
        return true;
    default:
        return false;
    }
}

} // namespace Vexo
