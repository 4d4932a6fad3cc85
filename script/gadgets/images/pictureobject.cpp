// PICTUREOBJECT: numbered memory pictures that live until the run ends,
// filled from a drawing surface, an image box or a picture file and copied
// back whole or in part, opaque or with a transparent colour. Its targets:
// 0..24 the drawing surfaces, 25..160 the image boxes 0..135 (only those
// loaded so far; the others are skipped).
#include <cmath>

#include "platform/gdi/blits.h"
#include "script/gadgets/cadregadget.h"
#include "script/gadgets/gadgets.h"
#include "script/gadgets/imagesmemoire.h"
#include "script/gadgets/outilsimages.h"
#include "script/interpreter/vexo.h"

namespace Vexo
{

namespace
{

int numero(double v)
{
    return static_cast<int>(borner(v, 0, 65535));
}

// The target of E to I: a surface, or an image box that is loaded.
forms::PictureBox* cible(double v)
{
    const int t = static_cast<int>(borner(v, 0, 160));
    return t <= 24 ? images::boitesurface(t) : images::boiteimage(t - 25);
}

int entier(double v)
{
    return gadgets::entier(v);
}

// A: make (flag 1) or release (flag 0) memory picture n.
void faire()
{
    if (!gadgets::nombres(2))
        return;
    const int n = numero(tabargs[1]);
    if (!gadgets::drapeau(tabargs[0])) {
        if (imagememoire(n))
            tabimagesmem[static_cast<std::size_t>(n)].reset();
        return;
    }
    if (imagememoire(n)) {
        tabimagesmem[static_cast<std::size_t>(n)].reset();
        ceder(0);
    }
    nouvelleimagememoire(n);
}

void agrandir()
{
    if (!gadgets::nombres(3))
        return;
    cMemDC* m = imagememoire(numero(tabargs[0]));
    if (m) {
        m->setWidth(static_cast<int>(borner(tabargs[1], 1, 65535)));
        m->setHeight(static_cast<int>(borner(tabargs[2], 1, 65535)));
    }
    gadgets::rendre(gadgets::oui(m != nullptr));
}

void taille()
{
    lireoperande(modenombre);
    if (etatexec != 0)
        return;
    const cMemDC* m = imagememoire(numero(std::trunc(valnum)));
    gadgets::rendre({m ? double(m->Width()) : 0.0, m ? double(m->Height()) : 0.0});
}

void existe()
{
    lireoperande(modenombre);
    if (etatexec == 0)
        gadgets::rendre(gadgets::oui(imagememoire(numero(std::trunc(valnum))) != nullptr));
}

// E: capture a target into memory picture n (direction 0), or restore it
// onto the target (direction 1), which takes its size.
void echanger()
{
    if (!gadgets::nombres(3))
        return;
    const bool restaurer = gadgets::drapeau(tabargs[0]);
    const int n = numero(tabargs[1]);
    forms::PictureBox* t = cible(tabargs[2]);
    if (static_cast<std::size_t>(n) >= tabimagesmem.size()) {
        gadgets::rendre(0);
        return;
    }
    if (restaurer) {
        cMemDC* m = imagememoire(n);
        if (m && t) {
            const int l = m->Width(), h = m->Height();
            t->setPicture(QImage());
            t->setWidth(static_cast<float>(l));
            t->setHeight(static_cast<float>(h));
            gdi::BitBlt(t->hDC(), 0, 0, l, h, m->hDC(), 0, 0, gdi::SRCCOPY);
            t->refresh();
        }
        gadgets::rendre(gadgets::oui(m != nullptr));
        return;
    }
    if (imagememoire(n)) {
        tabimagesmem[static_cast<std::size_t>(n)].reset();
        ceder(0);
    }
    cMemDC& m = nouvelleimagememoire(n);
    if (t) {
        const int l = entier(t->width()), h = entier(t->height());
        m.setWidth(l);
        m.setHeight(h);
        if (!t->picture().isNull())
            m.CreateFromPicture(t->picture());
        gdi::BitBlt(m.hDC(), 0, 0, l, h, t->hDC(), 0, 0, gdi::SRCCOPY);
    }
    gadgets::rendre(1);
}

// F and G: the memory picture (whole, or a part) onto the target.
void poser(bool partie)
{
    if (!gadgets::nombres(partie ? 9 : 5))
        return;
    cMemDC* m = imagememoire(numero(tabargs[0]));
    forms::PictureBox* t = cible(tabargs[1]);
    if (!m || !t)
        return;
    const int x = entier(tabargs[2]), y = entier(tabargs[3]);
    const int l = partie ? entier(tabargs[4]) : m->Width(), h = partie ? entier(tabargs[5]) : m->Height();
    const int sx = partie ? entier(tabargs[6]) : 0, sy = partie ? entier(tabargs[7]) : 0;
    if (gadgets::drapeau(tabargs[partie ? 8 : 4]))
        gdi::TransparentBlt(t->hDC(), x, y, l, h, m->hDC(), sx, sy, l, h, couleurtransparente);
    else
        gdi::BitBlt(t->hDC(), x, y, l, h, m->hDC(), sx, sy, gdi::SRCCOPY);
    t->refresh();
}

// H: a part of the target into the memory picture, which keeps its size.
void prendre()
{
    if (!gadgets::nombres(9))
        return;
    forms::PictureBox* t = cible(tabargs[0]);
    cMemDC* m = imagememoire(numero(tabargs[1]));
    if (!m || !t)
        return;
    const int x = entier(tabargs[2]), y = entier(tabargs[3]), l = entier(tabargs[4]), h = entier(tabargs[5]);
    const int sx = entier(tabargs[6]), sy = entier(tabargs[7]);
    if (gadgets::drapeau(tabargs[8]))
        gdi::TransparentBlt(m->hDC(), x, y, l, h, t->hDC(), sx, sy, l, h, couleurtransparente);
    else
        gdi::BitBlt(m->hDC(), x, y, l, h, t->hDC(), sx, sy, gdi::SRCCOPY);
}

// I: a part of the memory picture stretched onto the target, one colour transparent.
void etirer()
{
    if (!gadgets::nombres(11))
        return;
    cMemDC* m = imagememoire(numero(tabargs[0]));
    forms::PictureBox* t = cible(tabargs[1]);
    if (!m || !t)
        return;
    gdi::TransparentBlt(t->hDC(), entier(tabargs[2]), entier(tabargs[3]), entier(tabargs[4]),
                        entier(tabargs[5]), m->hDC(), entier(tabargs[6]), entier(tabargs[7]),
                        entier(tabargs[8]), entier(tabargs[9]),
                        static_cast<gdi::Couleur>(entier(tabargs[10])));
    t->refresh();
}

// K: memory picture n made afresh from a picture file (empty when none).
void depuisfichier()
{
    std::string chemin;
    if (!gadgets::nombres(1) || !gadgets::texte(chemin))
        return;
    cMemDC& m = nouvelleimagememoire(numero(tabargs[0]));
    const QImage image = images::charger(images::chemin(chemin));
    if (!image.isNull())
        m.CreateFromPicture(image);
}

} // namespace

void execpictureobject()
{
    switch (lirelettre()) {
    case 'A':
        faire();
        break;
    case 'B':
        agrandir();
        break;
    case 'C':
        taille();
        break;
    case 'D':
        existe();
        break;
    case 'E':
        echanger();
        break;
    case 'F':
        poser(false);
        break;
    case 'G':
        poser(true);
        break;
    case 'H':
        prendre();
        break;
    case 'I':
        etirer();
        break;
    case 'J':
        gadgets::rendre(static_cast<double>(tabimagesmem.size()) - 1);
        break;
    case 'K':
        depuisfichier();
        break;
    case 'L':
        tabimagesmem.clear();
        tabimagesmem.resize(1);
        break;
    default:
        break;
    }
    if (etatexec == 0)
        passerenonce();
}

} // namespace Vexo
