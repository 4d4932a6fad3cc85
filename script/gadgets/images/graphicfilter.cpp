// GRAPHICFILTER: runs the numbered image filters on the picture of a
// drawing surface or the sheet (whole, or inside a rectangle), shows and
// hides the window's filter progress bar, fills a rectangle with a picture
// used as a texture, and prints the picture of a target.
#include <QPainter>

#include <array>
#include <cmath>

#include "graphics/mfilterg.h"
#include "graphics/modimage.h"
#include "platform/gdi/peripherique.h"
#include "platform/print/imprimante.h"
#include "platform/text/numbers.h"
#include "script/gadgets/cadregadget.h"
#include "script/gadgets/gadgets.h"
#include "script/gadgets/outilsimages.h"
#include "script/interpreter/vexo.h"
#include "script/runwindow/frmvexo1.h"

namespace Vexo
{

namespace
{

// Per letter A..G: the filter of each effect and how the seventh operand
// becomes the parameter (its limits; none: the parameter is 0; colour: as it is).
struct Lettre {
    std::array<int16_t, 8> filtres;
    int effets;     // effects 0..effets - 1
    bool parametre; // a seventh operand
    double bas, haut;
    bool couleur;
};

const std::array<Lettre, 7> lettres = {{
    {{5, 3, 25, 26, 13, 27, 24, 2}, 8, false, 0, 0, false},
    {{1, 4, 15, 6, 29}, 5, true, 1, 100, false},
    {{16, 16, 16, 16, 16}, 5, false, 0, 0, false},
    {{12, 19, 20, 21, 22, 23}, 6, true, 1, 255, false},
    {{14, 17, 28, 30}, 4, true, -100, 100, false},
    {{32, 33, 34, 35}, 4, false, 0, 0, false},
    {{36, 37}, 2, true, 0, 0, true},
}};

void filtrer(uint8_t lettre)
{
    const Lettre& l = lettres[static_cast<std::size_t>(lettre - 'A')];
    const bool arrondi = lettre == 'E';
    if (!gadgets::nombres(l.parametre ? 7 : 6, !arrondi))
        return;
    const int cible = static_cast<int>(borner(std::trunc(tabargs[0]), 0, 25));
    const int effet = static_cast<int>(borner(std::trunc(tabargs[1]), 0, l.effets - 1));
    auto entier = [arrondi](double v) { return gadgets::entier(arrondi ? numtext::roundHalfEven(v) : v); };
    int32_t parametre = 0;
    if (lettre == 'C')
        parametre = effet + 1;
    else if (l.couleur)
        parametre = entier(tabargs[6]);
    else if (l.parametre && !(lettre == 'E' && effet == 2))
        parametre = entier(borner(tabargs[6], l.bas, l.haut));
    forms::DrawSurface* s = images::surface(cible);
    if (!s)
        return;
    mFilterG::filtreprogres = 1;
    mFilterG::appliquefiltre(l.filtres[static_cast<std::size_t>(effet)], s->hDC().bitmap(), parametre,
                             entier(tabargs[2]), entier(tabargs[3]), entier(tabargs[4]), entier(tabargs[5]));
    ceder(0);
    mFilterG::filtreprogres = 0;
    s->refresh();
    images::figer(*s);
}

// H: the progress bar's place, look and colours, then shown in front.
void montrerbarre()
{
    if (!gadgets::nombres(9))
        return;
    FrmVexo1* f = fenetrechargee();
    if (!f)
        return;
    forms::ProgressBar& b = f->XFiltre;
    b.setOrientation(gadgets::entier(tabargs[6]) == 1 ? 1 : 0);
    b.setAppearance(gadgets::entier(tabargs[4]));
    b.move(static_cast<float>(tabargs[0]), static_cast<float>(tabargs[1]), static_cast<float>(tabargs[2]),
           static_cast<float>(tabargs[3]));
    b.setMax(1);
    b.setMin(0);
    b.setValue(0);
    b.zorder(0);
    gdi::Couleur c = 0;
    if (gadgets::couleur(tabargs[7], c))
        b.setBackColor(c);
    if (gadgets::couleur(tabargs[8], c))
        b.setBarColor(c);
    b.setVisible(true);
    b.zorder(0);
    f->refresh();
}

// J: the rectangle filled with the picture file as a texture.
void texture()
{
    std::string chemin;
    if (!gadgets::nombres(6) || !gadgets::texte(chemin))
        return;
    chemin = images::chemin(chemin);
    forms::DrawSurface* s = images::surface(static_cast<int>(borner(tabargs[0], 0, 26)));
    if (!s || !images::estfichier(chemin))
        return;
    const int32_t mode = static_cast<int32_t>(borner(tabargs[5], 0, 4));
    ModImage::remplittexture(chemin, s->hDC(), gadgets::entier(tabargs[1]), gadgets::entier(tabargs[2]),
                             gadgets::entier(tabargs[3]), gadgets::entier(tabargs[4]), mode);
    s->refresh();
}

// K: the target's picture printed at (x, y), w by h in twips, one page.
void imprimer()
{
    if (!gadgets::nombres(5))
        return;
    forms::DrawSurface* s = images::surface(static_cast<int>(borner(tabargs[0], 0, 26)));
    if (!s)
        return;
    images::figer(*s);
    const QImage image = s->image();
    std::unique_ptr<impression::Peripherique> imprimante =
        impression::creerPeripherique(impression::imprimanteCourante());
    QPainter p;
    if (image.isNull() || !imprimante || !p.begin(imprimante->device()))
        return;
    const double echelle = imprimante->resolution() / 1440.0;
    const double l = tabargs[3] > 0 ? tabargs[3] : image.width() * 15.0;
    const double h = tabargs[4] > 0 ? tabargs[4] : image.height() * 15.0;
    p.drawImage(QRectF(tabargs[1] * echelle, tabargs[2] * echelle, l * echelle, h * echelle), image);
    p.end();
}

} // namespace

void execgraphicfilter()
{
    const uint8_t lettre = lirelettre();
    switch (lettre) {
    case 'A':
    case 'B':
    case 'C':
    case 'D':
    case 'E':
    case 'F':
    case 'G':
        filtrer(lettre);
        break;
    case 'H':
        montrerbarre();
        break;
    case 'I':
        if (FrmVexo1* f = fenetrechargee())
            f->XFiltre.setVisible(false);
        break;
    case 'J':
        texture();
        break;
    case 'K':
        imprimer();
        break;
    default:
        break;
    }
    if (etatexec == 0)
        passerenonce();
}

} // namespace Vexo
