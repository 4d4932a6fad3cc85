// MENUBAR: the six menus of the window's menu bar (0 `com` with `term`,
// 1..5 the program's own), twenty items each with a caption, a check mark
// and an event tag, shown as a bar or as a popup menu at the pointer. With
// redirection on, a choice runs one common block and records the chosen
// item's tag (M reads it), so that a popup serves as a choice list. The
// choices themselves are handled by the window (panneau.cpp).
#include <cmath>

#include "script/gadgets/cadregadget.h"
#include "script/gadgets/gadgets.h"
#include "script/instructions/hote.h"
#include "script/interpreter/vexo.h"
#include "script/runwindow/etatfenetre.h"
#include "script/runwindow/frmvexo1.h"

namespace Vexo
{

namespace
{

using gadgets::entier;

// The menu of tabargs[0] (limited to 0..5).
forms::Menu* tete(FrmVexo1* f)
{
    return f ? f->menu(entier(borner(tabargs[0], 0, 5))) : nullptr;
}

// Item tabargs[1] (limited to 0..19) of the menu of tabargs[0].
forms::Menu* item(FrmVexo1* f)
{
    forms::ControlArray<forms::Menu>* t = f ? f->items(entier(borner(tabargs[0], 0, 5))) : nullptr;
    return t ? t->get(entier(borner(tabargs[1], 0, 19))) : nullptr;
}

// Reads n truncated numbers; the window, or null.
bool lire(int n, FrmVexo1*& f)
{
    if (!gadgets::nombres(n))
        return false;
    f = fenetrechargee();
    return true;
}

void vider()
{
    FrmVexo1* f = nullptr;
    if (!lire(1, f) || !f)
        return;
    tete(f)->setVisible(false);
    forms::ControlArray<forms::Menu>& t = *f->items(entier(borner(tabargs[0], 0, 5)));
    for (int i = 0; i < 20; ++i) {
        t[i].setCaption("a");
        if (i != 0)
            t[i].setVisible(false);
        t[i].setTag("0:0");
    }
}

// B and C: visible (property 0) or enabled (1).
void propriete(forms::Menu* m, double propriete, double valeur)
{
    if (!m)
        return;
    const bool v = gadgets::drapeau(valeur);
    if (borner(propriete, 0, 1) == 0)
        m->setVisible(v);
    else
        m->setEnabled(v);
}

bool legende(int nombres, bool surtete)
{
    FrmVexo1* f = nullptr;
    if (!lire(nombres, f))
        return false;
    std::string t;
    if (!gadgets::texte(t))
        return false;
    if (forms::Menu* m = surtete ? tete(f) : item(f))
        m->setCaption(t);
    return true;
}

// The tag as G and H read it: each half as a 16-bit number, 0 when it does
// not fit; an empty tag gives 0 and 0.
void lire(forms::Menu* m, int16_t& script, int16_t& bloc)
{
    script = bloc = 0;
    if (m)
        lireetiquetteevt(m->tag(), script, bloc);
}

void routage()
{
    if (!gadgets::nombres(2))
        return;
    evtmenu.script = static_cast<int16_t>(std::trunc(tabargs[0] / 10) * 10);
    // A block above 32767 reaches the runner as its low 16 bits.
    evtmenu.bloc = static_cast<int16_t>(static_cast<uint16_t>(entier(borner(tabargs[1], 0, 65535))));
}

void remplir()
{
    FrmVexo1* f = nullptr;
    if (!lire(2, f))
        return;
    forms::Menu* m = item(f);
    std::string t;
    if (!gadgets::texte(t) || !gadgets::nombres(2) || !m)
        return;
    const double script = std::floor(borner(tabargs[0], 0, 640) / 10) * 10;
    m->setVisible(true);
    m->setEnabled(true);
    m->setCaption(t);
    m->setTag(gadgets::etiquette(script, borner(tabargs[1], 0, 32565)));
}

} // namespace

void execmenubar()
{
    FrmVexo1* f = nullptr;
    int16_t script = 0, bloc = 0;
    switch (lirelettre()) {
    case 'A':
        vider();
        break;
    case 'B':
        if (lire(3, f))
            propriete(tete(f), tabargs[1], tabargs[2]);
        break;
    case 'C':
        if (lire(4, f))
            propriete(item(f), tabargs[2], tabargs[3]);
        break;
    case 'D':
        legende(1, true);
        break;
    case 'E':
        legende(2, false);
        break;
    case 'F':
        if (lire(4, f))
            if (forms::Menu* m = item(f))
                m->setTag(gadgets::etiquette(tabargs[2], tabargs[3]));
        break;
    case 'G':
        if (lire(2, f)) {
            lire(item(f), script, bloc);
            gadgets::rendre({static_cast<double>(script), static_cast<double>(bloc)});
        }
        break;
    case 'H':
        if (lire(2, f)) {
            lire(item(f), script, bloc);
            if (script != 0) {
                passerenonce();
                execcall(1, script, bloc);
                return;
            }
        }
        break;
    case 'I':
        if (lire(1, f) && f)
            for (int i = 0; i < 20; ++i)
                (*f->items(entier(borner(tabargs[0], 0, 5))))[i].setChecked(false);
        break;
    case 'J':
        if (lire(1, f) && f)
            for (int n = 0; n <= 5; ++n) {
                if (gadgets::drapeau(tabargs[0]))
                    f->menu(n)->setEnabled(false);
                else
                    f->menu(n)->setVisible(false);
            }
        break;
    case 'K':
        if (gadgets::nombres(1))
            evtmenu.actif = gadgets::drapeau(tabargs[0]) ? 1 : 0;
        break;
    case 'L':
        routage();
        break;
    case 'M':
        gadgets::rendre({static_cast<double>(choixmenu.script), static_cast<double>(choixmenu.bloc)});
        break;
    case 'N':
        if (lire(1, f) && f)
            f->popupMenu(*tete(f));
        break;
    case 'O':
        if (lire(1, f) && f)
            f->couleurmenus(static_cast<int64_t>(tabargs[0]));
        break;
    case 'P':
        if (lire(3, f))
            if (forms::Menu* m = item(f))
                m->setChecked(gadgets::drapeau(tabargs[2]));
        break;
    case 'Q':
        if (lire(2, f)) {
            forms::Menu* m = item(f);
            gadgets::rendre(gadgets::oui(m && m->checked()));
        }
        break;
    case 'R':
        remplir();
        break;
    default:
        break;
    }
    if (etatexec == 0)
        passerenonce();
}

} // namespace Vexo
