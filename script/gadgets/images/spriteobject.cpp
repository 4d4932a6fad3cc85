// SPRITEOBJECT: the image objects of the sheet (`Obimage`, kind 1), picture
// boxes with a persistent image: placed, shown and stacked, given a picture
// from a file, an IMAGE element, a drawing surface or another object, drawn
// into (a picture file scaled, turned and faded), copied onto a surface, the
// sheet or a memory picture and back, plainly or leaving out the
// transparent colour; a free text each; and one release event for them all,
// which the run-time window fires (souris.cpp).
#include <cmath>

#include "graphics/modimage.h"
#include "platform/forms/image.h"
#include "platform/gdi/blits.h"
#include "platform/text/cp1252.h"
#include "script/gadgets/cadregadget.h"
#include "script/gadgets/ciblesdessin.h"
#include "script/gadgets/gadgets.h"
#include "script/gadgets/imagesmemoire.h"
#include "script/gadgets/outilsimages.h"
#include "script/gadgets/outilsmedias.h"
#include "script/interpreter/vexo.h"
#include "script/runwindow/etatfenetre.h"
#include "script/runwindow/genres.h"
#include "script/runwindow/jeux.h"
#include "script/runwindow/registre.h"

namespace Vexo
{

namespace
{

int entier(double v)
{
    return gadgets::entier(v);
}

// Image object n, made to exist (0..127); null without a loaded window.
forms::PictureBox* objet(double n, int* index = nullptr)
{
    const int i = assurerelement(genres::obimage, static_cast<int32_t>(borner(n, -1e9, 1e9)));
    if (index)
        *index = i;
    FrmVexo1* f = fenetrechargee();
    return f ? f->element<forms::PictureBox>(genres::obimage, i) : nullptr;
}

// One number read alone (truncated), then the object it names.
bool lireobjet(forms::PictureBox*& o)
{
    lireoperande(modenombre);
    if (etatexec != 0)
        return false;
    o = objet(std::trunc(valnum));
    return true;
}

// The source or destination of a copy: a drawing surface (0..24), the sheet
// (25, its x shifted to the page shown) or memory picture t - 26. Empty
// when the memory picture is missing or no window is loaded.
struct Zone {
    gdi::Dc dc;
    int largeur = 0, hauteur = 0;
    int decalage = 0;
    forms::PictureBox* surface = nullptr; // repainted after a copy onto it
    bool valide = false;
};

Zone zone(int t)
{
    Zone z;
    if (t >= 26) {
        cMemDC* m = imagememoire(t - 26);
        if (!m)
            return z;
        z.dc = m->hDC();
        z.largeur = m->Width();
        z.hauteur = m->Height();
        z.valide = true;
        return z;
    }
    forms::PictureBox* p = images::boitesurface(t);
    if (!p)
        return z;
    z.dc = p->hDC();
    z.largeur = entier(p->width());
    z.hauteur = entier(p->height());
    if (t == 25)
        z.decalage = decalagepage;
    else
        z.surface = p;
    z.valide = true;
    return z;
}

void copier(const gdi::Dc& vers, int x, int y, int w, int h, const gdi::Dc& de, int xs, int ys,
            bool transparent)
{
    if (transparent)
        gdi::TransparentBlt(vers, x, y, w, h, de, xs, ys, w, h, couleurtransparente);
    else
        gdi::BitBlt(vers, x, y, w, h, de, xs, ys, gdi::SRCCOPY);
}

int limiter(int v, int haut)
{
    return static_cast<int>(borner(v, 0, haut));
}

void couleurfond(forms::PictureBox& o, double v)
{
    if (gdi::Couleur c = 0; medias::couleur32(v, c))
        o.setBackColor(c);
}

// A: auto-size, back colour, place and size, in front, shown.
void definir()
{
    if (!gadgets::nombres(7))
        return;
    forms::PictureBox* o = objet(tabargs[0]);
    if (!o)
        return;
    o->setAutoSize(borner(tabargs[1], 0, 1) == 1);
    couleurfond(*o, tabargs[6]);
    o->move(static_cast<float>(tabargs[2] + decalagepage), static_cast<float>(tabargs[3]),
            static_cast<float>(tabargs[4]), static_cast<float>(tabargs[5]));
    o->zorder(0);
    o->setVisible(true);
}

// B: a new size empties the picture (and what was drawn) first.
void deplacer()
{
    if (!gadgets::nombres(5))
        return;
    forms::PictureBox* o = objet(tabargs[0]);
    if (!o)
        return;
    if (entier(o->width()) != tabargs[3] || entier(o->height()) != tabargs[4])
        o->setPicture(QImage());
    o->move(static_cast<float>(tabargs[1] + decalagepage), static_cast<float>(tabargs[2]),
            static_cast<float>(tabargs[3]), static_cast<float>(tabargs[4]));
}

void place()
{
    forms::PictureBox* o = nullptr;
    if (!lireobjet(o))
        return;
    if (!o) {
        gadgets::rendre({0, 0, 0, 0});
        return;
    }
    gadgets::rendre({static_cast<double>(entier(o->left()) - decalagepage),
                     static_cast<double>(entier(o->top())), static_cast<double>(entier(o->width())),
                     static_cast<double>(entier(o->height()))});
}

// J: a picture file by its real path (no virtual drive), a PNG or a packed
// picture through its work file; a file that cannot be read changes nothing.
void chargerfichier()
{
    std::string t;
    if (!gadgets::nombres(1) || !gadgets::texte(t))
        return;
    forms::PictureBox* o = objet(tabargs[0]);
    const std::string chemin = cp1252::trim(t);
    if (!o || !medias::fichierordinaire(chemin))
        return;
    if (const QImage p = medias::chargerimage(chemin); !p.isNull())
        o->setPicture(p);
}

// K: a picture file (virtual paths allowed) drawn centred on (x, y), scaled,
// turned and faded, into the persistent image; shown at the next repaint.
void dessiner()
{
    std::string t;
    if (!gadgets::nombres(7) || !gadgets::texte(t))
        return;
    forms::PictureBox* o = objet(tabargs[0]);
    const std::string chemin = images::chemin(t);
    if (!o || !medias::fichierordinaire(chemin))
        return;
    const auto opacite = static_cast<float>(borner(tabargs[5], 0, 100));
    const auto angle = static_cast<float>(borner(tabargs[6], 0, 360));
    ModImage::dessineimagerot(chemin, o->hDC(), entier(tabargs[1]), entier(tabargs[2]), entier(tabargs[3]),
                              entier(tabargs[4]), opacite / 100.0f, angle);
}

// L: the picture of IMAGE element k (up to the highest loaded one).
void depuisvignette()
{
    if (!gadgets::nombres(2))
        return;
    forms::PictureBox* o = objet(tabargs[0]);
    FrmVexo1* f = fenetrechargee();
    if (!o || !f)
        return;
    const int k = static_cast<int>(borner(tabargs[1], 0, dernierelementgenre(genres::vignette)));
    if (auto* v = f->element<forms::Image>(genres::vignette, k))
        o->setPicture(v->picture());
}

// M: surface s keeps what was drawn on it as its picture; the object takes it.
void depuissurface()
{
    if (!gadgets::nombres(2))
        return;
    forms::PictureBox* o = objet(tabargs[0]);
    forms::PictureBox* s = images::boitesurface(static_cast<int>(borner(tabargs[1], 0, 24)));
    if (!o || !s)
        return;
    images::figer(*s);
    o->setPicture(s->picture());
}

// N: the same from object m (up to the highest loaded one); nothing when m is n.
void depuisobjet()
{
    if (!gadgets::nombres(2))
        return;
    int n = 0;
    forms::PictureBox* o = objet(tabargs[0], &n);
    FrmVexo1* f = fenetrechargee();
    const int m = static_cast<int>(borner(tabargs[1], 0, dernierelementgenre(genres::obimage)));
    if (!o || !f || m == n)
        return;
    forms::PictureBox* s = f->element<forms::PictureBox>(genres::obimage, m);
    if (!s)
        return;
    images::figer(*s);
    o->setPicture(s->picture());
}

// Q: the object onto a target at (x, y), its size limited to a surface's
// or a memory picture's.
void poser()
{
    if (!gadgets::nombres(5))
        return;
    const int t = static_cast<int>(borner(tabargs[0], 0, 65535));
    forms::PictureBox* o = objet(tabargs[1]);
    const Zone z = zone(t);
    if (!o || !z.valide)
        return;
    int w = entier(o->width()), h = entier(o->height());
    if (t != 25) {
        w = limiter(w, z.largeur);
        h = limiter(h, z.hauteur);
    }
    copier(z.dc, entier(tabargs[2]) + z.decalage, entier(tabargs[3]), w, h, o->hDC(), 0, 0,
           borner(tabargs[4], 0, 1) == 1);
    if (z.surface)
        z.surface->refresh();
}

// R and S: from a source into the object; R takes the source's whole size
// from (x, y) to the object's corner, S a rectangle to (x, y) in the object.
void prendre(bool rectangle)
{
    if (!gadgets::nombres(rectangle ? 9 : 5))
        return;
    forms::PictureBox* o = objet(tabargs[0]);
    const Zone z = zone(static_cast<int>(borner(tabargs[1], 0, 65535)));
    if (!o || !z.valide)
        return;
    int w = z.largeur, h = z.hauteur;
    if (rectangle) {
        w = limiter(entier(tabargs[4]), z.largeur);
        h = limiter(entier(tabargs[5]), z.hauteur);
    }
    w = limiter(w, entier(o->width()));
    h = limiter(h, entier(o->height()));
    const int x = rectangle ? entier(tabargs[6]) : 0, y = rectangle ? entier(tabargs[7]) : 0;
    copier(o->hDC(), x, y, w, h, z.dc, entier(tabargs[2]) + z.decalage, entier(tabargs[3]),
           borner(tabargs[rectangle ? 8 : 4], 0, 1) == 1);
}

// U: the release event of every object: the script in tens, the block
// 0..65535 kept whole; on, with no object released yet.
void evenement()
{
    if (!gadgets::nombres(2))
        return;
    const double script = std::trunc(borner(tabargs[0], -2147483640.0, 2147483640.0) / 10) * 10;
    evtobjet.script = static_cast<int32_t>(script);
    evtobjet.bloc = static_cast<int32_t>(borner(tabargs[1], 0, 65535));
    evtobjet.relache = 0;
    evtobjet.arme = 1;
}

// The letters of one object number and nothing else (E, H, I, T) or one
// setting after it (D, F, G).
void reglage(uint8_t lettre)
{
    forms::PictureBox* o = nullptr;
    if (lettre == 'D' || lettre == 'F' || lettre == 'G') {
        if (!gadgets::nombres(2))
            return;
        o = objet(tabargs[0]);
    } else if (!lireobjet(o)) {
        return;
    }
    switch (lettre) {
    case 'D':
        if (o)
            o->setVisible(tabargs[1] != 0);
        return;
    case 'E':
        gadgets::rendre(gadgets::oui(o && o->visible()));
        return;
    case 'F':
        gadgets::ordre(o, tabargs[1]);
        return;
    case 'G':
        if (o)
            couleurfond(*o, tabargs[1]);
        return;
    case 'H':
        gadgets::rendre(o ? gadgets::nombrecouleur(o->backColor()) : 0);
        return;
    case 'I':
        if (o)
            o->setPicture(QImage());
        return;
    default: // T
        if (o) {
            images::figer(*o);
            o->refresh();
        }
        return;
    }
}

// O and P: the object's free text written and read.
void etiquette(bool ecrire)
{
    forms::PictureBox* o = nullptr;
    if (lireobjet(o))
        gadgets::texteetiquette(o, ecrire);
}

} // namespace

void execspriteobject()
{
    const uint8_t lettre = lirelettre();
    switch (lettre) {
    case 'A':
        definir();
        break;
    case 'B':
        deplacer();
        break;
    case 'C':
        place();
        break;
    case 'D':
    case 'E':
    case 'F':
    case 'G':
    case 'H':
    case 'I':
    case 'T':
        reglage(lettre);
        break;
    case 'J':
        chargerfichier();
        break;
    case 'K':
        dessiner();
        break;
    case 'L':
        depuisvignette();
        break;
    case 'M':
        depuissurface();
        break;
    case 'N':
        depuisobjet();
        break;
    case 'O':
    case 'P':
        etiquette(lettre == 'O');
        break;
    case 'Q':
        poser();
        break;
    case 'R':
    case 'S':
        prendre(lettre == 'S');
        break;
    case 'U':
        evenement();
        break;
    case 'V':
        gadgets::rendre({static_cast<double>(evtobjet.script), static_cast<double>(evtobjet.bloc)});
        break;
    case 'W':
        gadgets::rendre(evtobjet.relache);
        break;
    case 'X':
        evtobjet.relache = 0;
        break;
    case 'Y': {
        int32_t arme = 0;
        if (dessin::lireentier(0, 1, arme))
            evtobjet.arme = static_cast<int16_t>(arme);
        break;
    }
    case 'Z':
        gadgets::rendre(evtobjet.arme);
        break;
    default:
        break;
    }
    if (etatexec == 0)
        passerenonce();
}

} // namespace Vexo
