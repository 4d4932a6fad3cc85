// SELECTIONFRAME: the selection frame of each drawing surface 0..24 and of
// the sheet (25), drawn inverting what lies under it, with a cross and four
// guides on the surfaces; shown, sized, placed, filled and styled here,
// dragged and stretched by the user through the run-time window's mouse
// handlers (medias.cpp), which read the frame mode, the fixed-size flag,
// the guides' flag and each target's tag set here.
#include <cmath>

#include "platform/forms/line.h"
#include "platform/forms/shape.h"
#include "platform/text/numbers.h"
#include "script/gadgets/cadregadget.h"
#include "script/gadgets/ciblesdessin.h"
#include "script/gadgets/gadgets.h"
#include "script/gadgets/outilsmedias.h"
#include "script/interpreter/vexo.h"
#include "script/runwindow/etatfenetre.h"
#include "script/runwindow/jeux.h"

namespace Vexo
{

namespace
{

// The frame controls of target s on the loaded window.
struct Cadre {
    FrmVexo1* f = nullptr;
    int s = 0;
    forms::Shape& forme() const { return f->medias.OShape[s]; }
    forms::Line& ligne(int k) const { return f->medias.ligne(k)[s]; }
    bool feuille() const { return s == 25; }
    double decalage() const { return feuille() ? decalagepage : 0; }
    // The surface's outer size (the whole sheet's for 25).
    double largeur() const { return feuille() ? f->Feuille.width() : f->OPicture[s].width(); }
    double hauteur() const { return feuille() ? f->Feuille.height() : f->OPicture[s].height(); }
};

int entre(double v, double bas, double haut)
{
    return static_cast<int>(borner(v, bas, haut));
}

// Reads n numbers (truncated unless told), the first the target limited
// to 0..haut; false on an operand error or without a window.
bool lirecadre(Cadre& c, int n, int haut, bool tronquer = true)
{
    if (!gadgets::nombres(n, tronquer))
        return false;
    c.f = fenetrechargee();
    c.s = entre(std::trunc(tabargs[0]), 0, haut);
    return c.f != nullptr;
}

// One number alone, the target 0..25.
bool liresurface(Cadre& c)
{
    int32_t s = 0;
    if (!dessin::lireentier(0, 25, s))
        return false;
    c.f = fenetrechargee();
    c.s = s;
    return true;
}

void relier(forms::Line& l, double x1, double y1, double x2, double y2)
{
    l.setX1(static_cast<float>(x1));
    l.setY1(static_cast<float>(y1));
    l.setX2(static_cast<float>(x2));
    l.setY2(static_cast<float>(y2));
}

// C: the size, kept on the surface (on the sheet 4 pixels at least).
void taille()
{
    Cadre c;
    if (!lirecadre(c, 3, 25))
        return;
    forms::Shape& r = c.forme();
    const double bas = c.feuille() ? 4 : 0;
    r.setWidth(static_cast<float>(borner(tabargs[1], bas, c.largeur() - (r.left() - c.decalage()))));
    r.setHeight(static_cast<float>(borner(tabargs[2], bas, c.hauteur() - r.top())));
}

// E: the place, kept on the surface.
void placer()
{
    Cadre c;
    if (!lirecadre(c, 3, 25))
        return;
    forms::Shape& r = c.forme();
    r.setLeft(static_cast<float>(borner(tabargs[1], 0, c.largeur() - r.width()) + c.decalage()));
    r.setTop(static_cast<float>(borner(tabargs[2], 0, c.hauteur() - r.height())));
}

// P called its tag: the statement is stepped over already.
bool appele = false;

// The tag of a target: its results (O), or called from the statement (P).
void tag(uint8_t lettre)
{
    Cadre c;
    if (!liresurface(c))
        return;
    const auto& t = evtcadres[static_cast<std::size_t>(c.s)];
    if (lettre == 'O') {
        gadgets::rendre({static_cast<double>(t[0]), static_cast<double>(t[1])});
        return;
    }
    if (t[0] == 0)
        return;
    passerenonce();
    execcall(1, static_cast<int16_t>(t[0]), t[1]);
    appele = true;
}

// The letters that read one target and answer from its frame.
void lire(uint8_t lettre)
{
    Cadre c;
    if (!liresurface(c))
        return;
    if (!c.f) {
        gadgets::rendre(lettre == 'B' || lettre == 'H' ? std::initializer_list<double>{0}
                                                       : std::initializer_list<double>{0, 0});
        return;
    }
    forms::Shape& r = c.forme();
    switch (lettre) {
    case 'B':
        gadgets::rendre(gadgets::oui(r.visible()));
        return;
    case 'D':
        gadgets::rendre({r.width(), r.height()});
        return;
    case 'F':
        gadgets::rendre({r.left() - c.decalage(), r.top()});
        return;
    default: // H
        gadgets::rendre(gadgets::oui(r.fillStyle() != 1));
        return;
    }
}

// K: the sheet's frame at the page's top-left corner, 8 by 8 unless kept.
void coin()
{
    int32_t garder = 0;
    if (!dessin::lireentier(0, 1, garder))
        return;
    FrmVexo1* f = fenetrechargee();
    if (!f)
        return;
    forms::Shape& r = f->medias.OShape[25];
    if (garder == 0) {
        r.setWidth(8);
        r.setHeight(8);
    }
    r.setTop(0);
    r.setLeft(static_cast<float>(decalagepage));
}

// R and S: the cross through the middle (R shows or hides it) or through
// (x, y).
void croix(bool point)
{
    Cadre c;
    if (!lirecadre(c, point ? 3 : 2, 24))
        return;
    const double wl = c.largeur(), hl = c.hauteur();
    const double w = numtext::roundHalfEven(wl), h = numtext::roundHalfEven(hl);
    forms::Line &l1 = c.ligne(1), &l2 = c.ligne(2);
    if (point) {
        const double x = borner(borner(tabargs[1], 0, wl), 0, w);
        const double y = borner(borner(tabargs[2], 0, hl), 0, h);
        relier(l1, 0, y, w, y);
        relier(l2, x, 0, x, h);
        return;
    }
    const bool voir = borner(tabargs[1], 0, 1) == 1;
    if (voir) {
        const double mh = std::trunc(h / 2), mw = std::trunc(w / 2);
        relier(l1, 0, mh, wl, mh);
        relier(l2, mw, 0, mw, hl);
    }
    l1.setVisible(voir);
    l2.setVisible(voir);
}

// U: guides hidden (0), shown where they are (1), or placed along the frame
// and made to follow it (2).
void reperes()
{
    Cadre c;
    if (!lirecadre(c, 2, 24))
        return;
    const int mode = entre(tabargs[1], 0, 2);
    if (mode == 2)
        placerreperes(*c.f, c.s);
    for (int k = 3; k <= 6; ++k)
        c.ligne(k).setVisible(mode != 0);
    drapreperes = mode == 2 ? 1 : 0;
}

// Q, T, V and W: colour or style of the cross and frame, or of the guides.
void style(uint8_t lettre)
{
    Cadre c;
    if (!lirecadre(c, 2, 24))
        return;
    const bool guides = lettre == 'V' || lettre == 'W';
    const int premiere = guides ? 3 : 1, derniere = guides ? 6 : 2;
    if (lettre == 'Q' || lettre == 'V') {
        gdi::Couleur couleur = 0;
        if (!medias::couleur32(tabargs[1], couleur))
            return;
        for (int k = premiere; k <= derniere; ++k)
            c.ligne(k).setBorderColor(couleur);
        if (!guides)
            c.forme().setBorderColor(couleur);
        return;
    }
    const int s = entre(tabargs[1], 0, 6);
    for (int k = premiere; k <= derniere; ++k)
        c.ligne(k).setBorderStyle(s);
    if (!guides)
        c.forme().setBorderStyle(s);
}

// X and Y: one guide's end points written (fractions kept) or read.
void guide(bool ecrire)
{
    Cadre c;
    if (!lirecadre(c, ecrire ? 6 : 2, 24, !ecrire))
        return;
    forms::Line& l = c.ligne(3 + entre(std::trunc(tabargs[1]), 0, 3));
    if (ecrire) {
        relier(l, tabargs[2], tabargs[3], tabargs[4], tabargs[5]);
        return;
    }
    gadgets::rendre({l.x1(), l.y1(), l.x2(), l.y2()});
}

// I and L: a setting of every frame.
void mode(int16_t& v, int haut)
{
    int32_t m = 0;
    if (dessin::lireentier(0, haut, m))
        v = static_cast<int16_t>(m);
}

void lettre(uint8_t l)
{
    Cadre c;
    switch (l) {
    case 'A':
        if (lirecadre(c, 2, 25))
            c.forme().setVisible(borner(tabargs[1], 0, 1) == 1);
        return;
    case 'B':
    case 'D':
    case 'F':
    case 'H':
        return lire(l);
    case 'O':
    case 'P':
        return tag(l);
    case 'C':
        return taille();
    case 'E':
        return placer();
    case 'G':
        if (lirecadre(c, 2, 25))
            c.forme().setFillStyle(borner(tabargs[1], 0, 1) == 1 ? 0 : 1);
        return;
    case 'I':
        return mode(modecadre, 2);
    case 'J':
        gadgets::rendre(modecadre);
        return;
    case 'K':
        return coin();
    case 'L':
        return mode(drapcadrefixe, 1);
    case 'M':
        gadgets::rendre(drapcadrefixe);
        return;
    case 'N':
        // The script in tens, the block 0..65535 kept whole.
        if (gadgets::nombres(3)) {
            const int s = entre(tabargs[0], 0, 25);
            evtcadres[static_cast<std::size_t>(s)] = {entre(tabargs[1], 10, 640) / 10 * 10,
                                                      entre(tabargs[2], 0, 65535)};
        }
        return;
    case 'Q':
    case 'T':
    case 'V':
    case 'W':
        return style(l);
    case 'R':
    case 'S':
        return croix(l == 'S');
    case 'U':
        return reperes();
    case 'X':
    case 'Y':
        return guide(l == 'X');
    default:
        return;
    }
}

} // namespace

void execselectionframe()
{
    appele = false;
    lettre(lirelettre());
    if (etatexec == 0 && !appele)
        passerenonce();
}

} // namespace Vexo
