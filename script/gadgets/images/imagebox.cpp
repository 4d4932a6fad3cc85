// IMAGEBOX: the image boxes of the run-time window (`Imagebas`, kind 0,
// on the window itself, 0..127, made on first use and hidden until shown):
// placed, styled, given a picture file or the picture of another element,
// drawn into with a turned and faded picture. A double click on a box runs
// its event tag (the window's element events).
#include <cmath>

#include "graphics/modimage.h"
#include "platform/forms/image.h"
#include "script/gadgets/cadregadget.h"
#include "script/gadgets/gadgets.h"
#include "script/gadgets/outilsimages.h"
#include "script/interpreter/vexo.h"
#include "script/runwindow/genres.h"
#include "script/runwindow/registre.h"

namespace Vexo
{

namespace
{

using gadgets::Element;

// The box of the statement's first number (made to exist), with `autres`
// numbers after it in tabargs[1..].
forms::PictureBox* lireboite(int autres, int& n)
{
    if (!gadgets::nombres(1 + autres))
        return nullptr;
    n = assurerelement(genres::imagebas, static_cast<int32_t>(borner(tabargs[0], -1e9, 1e9)));
    FrmVexo1* f = fenetrechargee();
    return f ? f->element<forms::PictureBox>(genres::imagebas, n) : nullptr;
}

forms::PictureBox* lireboite(int autres)
{
    int n = 0;
    return lireboite(autres, n);
}

void creer()
{
    forms::PictureBox* b = lireboite(8);
    if (b) {
        b->setAppearance(static_cast<int>(borner(tabargs[5], 0, 1)));
        b->setBorderStyle(static_cast<int>(borner(tabargs[6], 0, 1)));
        b->setAutoSize(tabargs[7] == 1);
        gdi::Couleur c = 0;
        if (gadgets::couleur(tabargs[8], c))
            b->setBackColor(c);
        b->move(static_cast<float>(tabargs[1]), static_cast<float>(tabargs[2]),
                static_cast<float>(tabargs[3]), static_cast<float>(tabargs[4]));
    }
    if (!gadgets::nombres(2) || !b)
        return;
    b->setTag(gadgets::etiquette(tabargs[0], tabargs[1]));
    gadgets::montrerdevant(b);
}

// B: moved and sized; a new size clears the picture.
void placer()
{
    forms::PictureBox* b = lireboite(4);
    if (!b)
        return;
    if (gadgets::entier(b->width()) != tabargs[3] || gadgets::entier(b->height()) != tabargs[4])
        b->setPicture(QImage());
    b->move(static_cast<float>(tabargs[1]), static_cast<float>(tabargs[2]), static_cast<float>(tabargs[3]),
            static_cast<float>(tabargs[4]));
}

// J: a picture file becomes the box's picture (unchanged when it cannot be read).
void chargerfichier()
{
    forms::PictureBox* b = lireboite(0);
    std::string chemin;
    if (!gadgets::texte(chemin) || !b)
        return;
    const QImage image = images::charger(images::chemin(chemin));
    if (!image.isNull())
        b->setPicture(image);
}

// K: a picture file drawn centred on (x, y), turned and faded.
void dessiner()
{
    forms::PictureBox* b = lireboite(6);
    std::string chemin;
    if (!gadgets::texte(chemin) || !b)
        return;
    const std::string t = images::chemin(chemin);
    if (t.empty() || !images::estfichier(t))
        return;
    const float opacite = static_cast<float>(borner(tabargs[5], 0, 100)) / 100.0f;
    const float angle = static_cast<float>(borner(tabargs[6], 0, 360));
    ModImage::dessineimagerot(t, b->hDC(), gadgets::entier(tabargs[1]), gadgets::entier(tabargs[2]),
                              gadgets::entier(tabargs[3]), gadgets::entier(tabargs[4]), opacite, angle);
    // Without AutoRedraw the drawing shows at once, as on the screen itself.
    if (!b->autoRedraw())
        b->refresh();
}

// L, M, N, O: pictures given from element to element.
void copier(uint8_t lettre)
{
    int n = 0;
    FrmVexo1* f = fenetrechargee();
    if (lettre == 'O') {
        if (!gadgets::nombres(2))
            return;
        const int s = static_cast<int>(borner(tabargs[0], 0, 24));
        n = assurerelement(genres::imagebas, static_cast<int32_t>(borner(tabargs[1], -1e9, 1e9)));
        forms::PictureBox* b = f ? f->element<forms::PictureBox>(genres::imagebas, n) : nullptr;
        forms::PictureBox* surface = images::boitesurface(s);
        if (!b || !surface)
            return;
        images::figer(*b);
        surface->setPicture(b->picture());
        return;
    }
    forms::PictureBox* b = lireboite(1, n);
    if (!b)
        return;
    if (lettre == 'L') {
        const int v = static_cast<int>(borner(tabargs[1], 0, dernierelementgenre(genres::vignette)));
        if (auto* image = f->element<forms::Image>(genres::vignette, v))
            b->setPicture(image->picture());
        return;
    }
    forms::PictureBox* source = nullptr;
    if (lettre == 'M') {
        source = images::boitesurface(static_cast<int>(borner(tabargs[1], 0, 24)));
    } else {
        const int m = static_cast<int>(borner(tabargs[1], 0, dernierelementgenre(genres::imagebas)));
        if (m == n)
            return;
        source = f->element<forms::PictureBox>(genres::imagebas, m);
    }
    if (!source)
        return;
    images::figer(*source);
    b->setPicture(source->picture());
}

// The letters of one setting or one reading.
void reglage(uint8_t lettre)
{
    const bool lecture =
        lettre == 'C' || lettre == 'E' || lettre == 'H' || lettre == 'T' || lettre == 'V' || lettre == 'X';
    const bool seul = lecture || lettre == 'I' || lettre == 'R';
    forms::PictureBox* b = lireboite(seul ? 0 : 1);
    if (etatexec != 0)
        return;
    const double v = seul ? 0 : tabargs[1];
    switch (lettre) {
    case 'C': {
        const std::array<double, 4> p =
            b ? std::array<double, 4>{double(gadgets::entier(b->left())), double(gadgets::entier(b->top())),
                                      double(gadgets::entier(b->width())),
                                      double(gadgets::entier(b->height()))}
              : std::array<double, 4>{};
        gadgets::rendre({p[0], p[1], p[2], p[3]});
        return;
    }
    case 'E':
        gadgets::rendre(gadgets::oui(b && b->visible()));
        return;
    case 'H':
        gadgets::rendre(b ? gadgets::nombrecouleur(b->backColor()) : 0);
        return;
    case 'T':
        gadgets::rendre(b ? b->borderStyle() : 0);
        return;
    case 'V':
        gadgets::rendre(gadgets::oui(b && b->autoSize()));
        return;
    case 'X':
        gadgets::rendre(gadgets::oui(b && b->autoRedraw()));
        return;
    default:
        break;
    }
    if (!b)
        return;
    gdi::Couleur c = 0;
    switch (lettre) {
    case 'D':
        b->setVisible(v != 0);
        break;
    case 'F':
        gadgets::ordre(b, v);
        break;
    case 'G':
        if (gadgets::couleur(v, c))
            b->setBackColor(c);
        break;
    case 'I':
        b->setPicture(QImage());
        break;
    case 'R':
        images::figer(*b);
        b->refresh();
        break;
    case 'S':
        b->setBorderStyle(static_cast<int>(borner(v, 0, 1)));
        break;
    case 'U':
        b->setAutoSize(gadgets::drapeau(v));
        break;
    case 'W':
        b->setAutoRedraw(gadgets::drapeau(v));
        break;
    default:
        break;
    }
}

void etiquette(bool lire)
{
    forms::PictureBox* b = lireboite(0);
    if (etatexec == 0)
        gadgets::texteetiquette(b, !lire);
}

} // namespace

void execimagebox()
{
    const uint8_t lettre = lirelettre();
    switch (lettre) {
    case 'A':
        creer();
        break;
    case 'B':
        placer();
        break;
    case 'J':
        chargerfichier();
        break;
    case 'K':
        dessiner();
        break;
    case 'L':
    case 'M':
    case 'N':
    case 'O':
        copier(lettre);
        break;
    case 'P':
    case 'Q':
        etiquette(lettre == 'Q');
        break;
    default:
        if (lettre >= 'A' && lettre <= 'X')
            reglage(lettre);
        break;
    }
    if (etatexec == 0)
        passerenonce();
}

} // namespace Vexo
