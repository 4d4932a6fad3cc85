// WINDOWFORM: the secondary sheet, a tab strip (`KFeuille`) that frames the
// visible area and whose tabs turn the sheet's side-by-side pages. Each
// tab shows a page (its own unless J maps it elsewhere) and each index
// 1..32 can keep an event tag, which a selection of the page runs. The
// strip's click is the window's (feuille.cpp).
#include "platform/text/cp1252.h"
#include "platform/text/numbers.h"
#include "script/gadgets/cadregadget.h"
#include "script/gadgets/gadgets.h"
#include "script/interpreter/vexo.h"
#include "script/runwindow/etatfenetre.h"
#include "script/runwindow/frmvexo1.h"

namespace Vexo
{

namespace
{

using gadgets::entier;

// Without a window the count is 0, which onglet() then uses as its upper limit.
int onglets(FrmVexo1* f)
{
    return f ? f->KFeuille.Tabs() : 0;
}

// A tab number as the letters limit it: 1..the strip's count.
int onglet(FrmVexo1* f, double n)
{
    return entier(borner(n, 1, onglets(f)));
}

LigneOnglet& ligne(int n)
{
    // The clamp keeps any number inside the table. Indices 1 to 32 serve both tabs and pages; 0
    // stays valid for the case where there is no strip and so no tab number.
    return tabonglets[static_cast<std::size_t>(std::clamp(n, 0, 32))];
}

void construire()
{
    FrmVexo1* f = gadgets::nombresfenetre(9);
    if (!f)
        return;
    const int pages = entier(borner(tabargs[6], 1, 32));
    // Limited by the page count just clamped, so there are never more tabs than pages: 3 pages and
    // 9 tabs give 3 tabs.
    const int tabs = entier(borner(tabargs[7], 1, pages));
    const int longueur = entier(borner(tabargs[8], 0, 65535));
    const float l = static_cast<float>(tabargs[1]), t = static_cast<float>(tabargs[2]);
    const float w = static_cast<float>(tabargs[3]), h = static_cast<float>(tabargs[4]);
    gdi::Couleur couleur = 0;
    // When no colour could be read, the strip, area and sheet skip the colouring below.
    const bool aveccouleur = gadgets::couleur(tabargs[5], couleur);
    controls::KLBTab& k = f->KFeuille;
    k.setstyle(borner(tabargs[0], 0, 1) == 1 ? 1 : 0);
    k.setTabs(tabs);
    k.move(l, t);
    // The size is applied only if both dimensions are given; one negative value keeps the strip's
    // whole size. The area's height and width are checked separately further down.
    if (w >= 0 && h >= 0)
        k.move(l, t, w, h);
    // The length may reach 65535, so it goes through uint16_t to keep its 16 bits: 40000 is stored
    // as -25536.
    k.setLenTab(static_cast<int16_t>(static_cast<uint16_t>(longueur)));
    k.setBackColor(f->backColor());
    f->Visual.setBorderStyle(0);
    f->Feuille.setBorderStyle(0);
    if (aveccouleur) {
        k.setTabColor(couleur);
        k.setSelectedTabColor(couleur);
        k.setLowlightColor3D(couleur);
        f->Visual.setBackColor(couleur);
        f->Feuille.setBackColor(couleur);
    }
    // The area sits inside the strip's frame, below the tabs: a strip at (10, 20) of 400 x 300
    // gives an area at (12, 45) of 396 x 274.
    f->Visual.setLeft(l + 2);
    f->Visual.setTop(t + 25);
    if (h - 26 >= 0)
        f->Visual.setHeight(h - 26);
    if (w - 4 >= 0)
        f->Visual.setWidth(w - 4);
    f->placerbarres();
    // The area must have its final width by now, since the pages take theirs from it: 4 pages of
    // 396 make a sheet of 1584. The next line keeps that width and fits the height to the area.
    f->paginer(pages);
    f->Feuille.move(0, 0, f->Feuille.width(), f->Visual.height());
    f->disposefeuille();
    for (int i = 1; i <= tabs; ++i) {
        // setCaption() writes to the current tab, so each tab is selected in turn to be named; the
        // first is selected again after the loop.
        k.setCurrentTab(i - 1);
        k.setCaption(std::to_string(i));
        ligne(i) = {0, 0, static_cast<int16_t>(i)};
    }
    k.setCurrentTab(0);
    k.zorder(1);
    k.setVisible(true);
}

// B: the tab's caption (it becomes the current tab), then its tag; the tab
// shows its own page again.
void legende()
{
    lireoperande(modenombre);
    if (etatexec != 0)
        return;
    FrmVexo1* f = fenetrechargee();
    // The number is cut before it is limited: 2.9 means tab 2.
    const int n = onglet(f, std::trunc(valnum));
    std::string t;
    if (!gadgets::texte(t))
        return;
    if (f) {
        f->KFeuille.setCurrentTab(n - 1);
        f->KFeuille.setCaption(cp1252::trim(t));
    }
    // nombres() stands first so that the two numbers are read from the statement even when no
    // window is loaded.
    if (!gadgets::nombres(2) || !f)
        return;
    int16_t script = 0, bloc = 0;
    // A number that doesn't convert to 16 bits leaves the stored half of the tag as it was.
    if (numtext::toInt16(tabargs[0], script))
        ligne(n).script = script;
    if (numtext::toInt16(tabargs[1], bloc))
        ligne(n).bloc = bloc;
    ligne(n).page = static_cast<int16_t>(n);
}

// C: the tab selected and its page shown; the page's tag runs (flag 1)
// as a nested call right after the statement. True when the call was made.
bool choisir()
{
    if (!gadgets::nombres(2))
        return false;
    FrmVexo1* f = fenetrechargee();
    if (!f)
        return false;
    const int n = onglet(f, tabargs[0]);
    const int p = ligne(n).page;
    // The page already shown only gets its tab selected: no scrolling to the top and no tag, so
    // selecting it twice runs the tag once.
    if (p == pagecourante) {
        f->KFeuille.setCurrentTab(n - 1);
        return false;
    }
    pagecourante = static_cast<int16_t>(p);
    decalagepage = p == 1 ? 0 : (p - 1) * largeurpagefeuille;
    f->Feuille.move(static_cast<float>(-decalagepage), 0);
    f->VScroll.setValue(0);
    f->KFeuille.setCurrentTab(n - 1);
    // The tag is looked up under the page, not the tab. If J maps tab 1 to page 3, choosing tab 1
    // runs the tag kept at index 3.
    const LigneOnglet page = ligne(p);
    // tirer() comes last because it makes the call: an empty tag or a flag of 0 stops the test
    // before it.
    return page.script != 0 && gadgets::drapeau(tabargs[1]) &&
           gadgets::tirer(gadgets::etiquette(page.script, page.bloc));
}

void couleur()
{
    if (!gadgets::nombres(2))
        return;
    FrmVexo1* f = fenetrechargee();
    gdi::Couleur c = 0;
    if (!f || !gadgets::couleur(tabargs[1], c))
        return;
    controls::KLBTab& k = f->KFeuille;
    // Codes outside 0 to 7 fall on the nearest end: -1 colours the background and 9 the text.
    switch (entier(borner(tabargs[0], 0, 7))) {
    case 0:
        k.setBackColor(c);
        break;
    case 1:
        k.setDarkColor3D(c);
        break;
    case 2:
        k.setHighlightColor3D(c);
        break;
    case 3:
        k.setLowlightColor3D(c);
        break;
    case 4:
        k.setSelectedTabColor(c);
        break;
    case 5:
        k.setSelectedTextColor(c);
        break;
    case 6:
        k.setTabColor(c);
        break;
    default:
        k.setTextColor(c);
        break;
    }
}

} // namespace

void execwindowform()
{
    FrmVexo1* f = nullptr;
    switch (lirelettre()) {
    case 'A':
        construire();
        break;
    case 'B':
        legende();
        break;
    case 'C':
        // When a call was made, the handler leaves at once and skips passerenonce() at the end;
        // the same holds for H.
        if (choisir())
            return;
        break;
    case 'D':
        if (gadgets::nombres(1) && (f = fenetrechargee())) {
            f->Visual.setVisible(gadgets::drapeau(tabargs[0]));
            f->KFeuille.setVisible(gadgets::drapeau(tabargs[0]));
        }
        break;
    case 'E':
        couleur();
        break;
    case 'F':
        if (gadgets::nombres(1) && (f = fenetrechargee())) {
            const int ordre = entier(borner(tabargs[0], 0, 1));
            f->Visual.zorder(ordre);
            f->KFeuille.zorder(ordre);
        }
        break;
    case 'G':
        f = fenetrechargee();
        // CurrentTab() counts from 0 and scripts count from 1, which leaves 0 to say that no
        // window is loaded.
        gadgets::rendre(f ? f->KFeuille.CurrentTab() + 1 : 0);
        break;
    case 'H':
        if (gadgets::nombres(1)) {
            // Unlike C, H takes the tag under the tab's own number, ignores the mapping made by J
            // and turns no page.
            const LigneOnglet l = ligne(onglet(fenetrechargee(), tabargs[0]));
            if (l.script != 0 && gadgets::tirer(gadgets::etiquette(l.script, l.bloc)))
                return;
        }
        break;
    case 'I':
        if (gadgets::nombres(1) && (f = fenetrechargee())) {
            f->KFeuille.setEnabled(gadgets::drapeau(tabargs[0]));
            f->Feuille.setEnabled(gadgets::drapeau(tabargs[0]));
        }
        break;
    case 'J':
        if (gadgets::nombres(2)) {
            f = fenetrechargee();
            // The page is limited to those that exist: with 3 pages, 5 is stored as 3. With no
            // pages at all, 0 is stored.
            ligne(onglet(f, tabargs[0])).page = static_cast<int16_t>(entier(borner(tabargs[1], 1, nbpages)));
        }
        break;
    case 'K':
        if (gadgets::nombres(1))
            gadgets::rendre(ligne(onglet(fenetrechargee(), tabargs[0])).page);
        break;
    default:
        break;
    }
    if (etatexec == 0)
        passerenonce();
}

} // namespace Vexo
