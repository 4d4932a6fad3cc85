// The mouse on the run-time window: every press, move and release on a
// drawing surface, the sheet or the window is recorded for MOUSE N; a
// press runs the program of the mouse zone under the pointer; while
// SPRITEMOUSE dragging is on, surfaces (left button), image objects and
// picture elements (any button) follow the pointer under the drag
// settings, and a release runs the element's program.
#include "platform/forms/application.h"
#include "platform/forms/image.h"
#include "platform/text/numbers.h"
#include "script/instructions/hote.h"
#include "script/runwindow/deplacement.h"
#include "script/runwindow/etatfenetre.h"
#include "script/runwindow/evenements.h"
#include "script/runwindow/frmvexo1.h"
#include "script/runwindow/jeux.h"
#include "script/runwindow/nettoyage.h"
#include "script/runwindow/volets.h"

namespace Vexo
{

namespace
{

bool drapsouris = false;       // a move handler runs
double ancrex = 0, ancrey = 0; // the grab point inside the dragged element
bool ancre()
{
    return ancrex != 0 || ancrey != 0;
}
void lacher()
{
    ancrex = ancrey = 0;
}

void noter(int cible, int bouton, double x, double y)
{
    evenementsouris = {cible, bouton, x, y};
}

// The zone test of a press on target t at (x, y) in its own coordinates.
void testerzones(int t, int bouton, double x, double y)
{
    if (t < 0 || t > 26 || zonessuspendues[static_cast<std::size_t>(t)] == 1)
        return;
    const double xi = numtext::roundHalfEven(x), yi = numtext::roundHalfEven(y);
    const auto& zones = tabzonessouris[static_cast<std::size_t>(t)];
    for (int z = std::max<int>(premierezone, 0); z <= std::min<int>(dernierezone, 128); ++z) {
        const ZoneSouris& p = zones[static_cast<std::size_t>(z)];
        if (p[0] != bouton || !(p[1] < xi && xi < p[3] && p[2] < yi && yi < p[4]))
            continue;
        zonetouchee = {static_cast<int16_t>(z), static_cast<int16_t>(bouton)};
        if (p[5] != 0)
            lancerprogramme(p[5], p[6]);
        return;
    }
}

void presser(int cible, int bouton, double x, double y)
{
    if (drapoccupe != 0)
        return;
    if (modecadre != 0) {
        armercadre(true);
        return;
    }
    testerzones(cible, bouton, x, y);
}

// The grab point and the axis lock of a drag step; false when the element
// is not to move now (the grab point just taken, or no motion).
bool saisir(double x, double y)
{
    tabglisser[7] = tabglisser[8] = 0;
    if (!ancre()) {
        ancrex = x;
        ancrey = y;
        return false;
    }
    if (axeglisser == 1)
        ancrey = y;
    else if (axeglisser == 2)
        ancrex = x;
    if (ancrex == x && ancrey == y)
        return false;
    forms::doEvents();
    return true;
}

// ---- Drawing surfaces 0..24 (and the panes' second pictures 25..29).

void surfacemouvement(int n, int bouton, float x, float y)
{
    noter(n, bouton, x, y);
    if (drapoccupe != 0 || drapsouris)
        return;
    drapsouris = true;
    if (drapglisser == 0) {
        if (FrmVexo1* f = fenetrechargee(); f && modecadre != 0 && n <= 24)
            suivrecadre(*f, n, bouton, x, y);
    } else if (bouton == boutongauche) {
        if (n <= 24 && saisir(x, y))
            pasglisser(elementsfenetre(), mobile::surface, n, x - ancrex, y - ancrey);
    } else {
        lacher();
    }
    drapsouris = false;
}

void surfacerelache(FrmVexo1& f, int n, int bouton, float x, float y)
{
    noter(n, bouton, x, y);
    lacher();
    armercadre(false);
    if (drapoccupe != 0)
        return;
    if (modecadre != 0 && n <= 24 && relachercadre(f, n, bouton))
        return;
    if (drapglisser == 1)
        evenements::tirer(f.OPicture[n].tag());
}

// ---- Image objects and picture elements.

// One drag step of an image object or a picture element; the right button
// also brings a picture element to the front.
void elementmouvement(int genre, forms::Control& c, int n, int bouton, double x, double y)
{
    if (drapoccupe != 0 || drapsouris)
        return;
    drapsouris = true;
    if (drapglisser != 0) {
        if (bouton == 0) {
            lacher();
        } else if (saisir(x, y)) {
            pasglisser(elementsfenetre(), genre, n, x - ancrex, y - ancrey);
            if (genre == mobile::vignette && (bouton & boutondroit) != 0)
                c.zorder(0);
        }
    }
    drapsouris = false;
}

// A position in the picture box's own scale, in pixels.
double pixelsx(forms::PictureBox& p, float x)
{
    return p.scaleX(x, p.scaleMode(), forms::ScaleMode::Pixels);
}
double pixelsy(forms::PictureBox& p, float y)
{
    return p.scaleY(y, p.scaleMode(), forms::ScaleMode::Pixels);
}

// Bound once each array exists.
void brancherobjets(forms::ControlArrayBase& tableau)
{
    if (auto* objets = dynamic_cast<forms::ControlArray<forms::PictureBox>*>(&tableau)) {
        objets->on(&forms::PictureBox::onMouseMove, [objets](int n, int bouton, int, float x, float y) {
            forms::PictureBox& o = (*objets)[n];
            elementmouvement(mobile::objet, o, n, bouton, pixelsx(o, x), pixelsy(o, y));
        });
        objets->on(&forms::PictureBox::onMouseUp, [](int n, int, int, float, float) {
            lacher();
            drapsouris = false;
            if (evtobjet.arme != 1) {
                evtobjet.relache = 0;
                return;
            }
            evtobjet.relache = static_cast<int16_t>(n);
            // Blocks 32768..65535 reach the script whole.
            if (fenetrechargee())
                executerevenement(evtobjet.script, evtobjet.bloc, true);
        });
    }
}

void branchervignettes(forms::ControlArrayBase& tableau)
{
    if (auto* vignettes = dynamic_cast<forms::ControlArray<forms::Image>*>(&tableau)) {
        vignettes->on(&forms::Image::onMouseMove, [vignettes](int n, int bouton, int, float x, float y) {
            elementmouvement(mobile::vignette, (*vignettes)[n], n, bouton, x, y);
        });
        vignettes->on(&forms::Image::onMouseUp, [vignettes](int n, int, int, float, float) {
            lacher();
            if (drapglisser == 1)
                evenements::tirer((*vignettes)[n].tag());
        });
        vignettes->on(&forms::Image::onClick, [vignettes](int n) {
            if (drapglisser != 1)
                evenements::tirer((*vignettes)[n].tag());
        });
    }
}

} // namespace

void brancherSouris(FrmVexo1& f)
{
    f.OPicture.on(&forms::PictureBox::onMouseDown, [](int n, int bouton, int, float x, float y) {
        noter(n, bouton, x, y);
        if (n <= 24)
            presser(n, bouton, x, y);
    });
    f.OPicture.on(&forms::PictureBox::onMouseMove,
                  [](int n, int bouton, int, float x, float y) { surfacemouvement(n, bouton, x, y); });
    f.OPicture.on(&forms::PictureBox::onMouseUp,
                  [&f](int n, int bouton, int, float x, float y) { surfacerelache(f, n, bouton, x, y); });
    // The sheet: scripts see x relative to the page shown; zones hold sheet x.
    f.Feuille.onMouseDown = [](int bouton, int, float x, float y) {
        noter(25, bouton, x - decalagepage, y);
        presser(25, bouton, x, y);
    };
    f.Feuille.onMouseMove = [](int bouton, int, float x, float y) {
        noter(25, bouton, x - decalagepage, y);
        if (drapoccupe != 0 || drapsouris)
            return;
        drapsouris = true;
        if (FrmVexo1* f = fenetrechargee(); f && modecadre != 0)
            suivrecadre(*f, 25, bouton, x, y);
        drapsouris = false;
    };
    f.Feuille.onMouseUp = [](int bouton, int, float x, float y) {
        noter(25, bouton, x - decalagepage, y);
        armercadre(false);
        if (FrmVexo1* f = fenetrechargee(); drapoccupe == 0 && modecadre != 0 && f)
            relachercadre(*f, 25, bouton);
    };
    f.onMouseDown = [](int bouton, int, float x, float y) {
        noter(26, bouton, x, y);
        presser(26, bouton, x, y);
    };
    f.onMouseMove = [](int bouton, int, float x, float y) { noter(26, bouton, x, y); };
    f.onMouseUp = [](int bouton, int, float x, float y) { noter(26, bouton, x, y); };
    f.quandcree(genres::obimage, brancherobjets);
    f.quandcree(genres::vignette, branchervignettes);
    static bool installe = false;
    if (!installe) {
        installe = true;
        ajouteroccupation([] { return drapsouris; });
    }
}

} // namespace Vexo
