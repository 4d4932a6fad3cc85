// WINDOW Q..W, Y and Z: the window on the screen (rectangle and scale),
// its font, picture, colours, keeping it above the others, centring it,
// and the desktop's panel, which a program may measure but not hide.
#include <cmath>

#include "common/preparerimage.h"
#include "dialogs/fenetres.h"
#include "platform/forms/ecran.h"
#include "platform/forms/images.h"
#include "platform/fs/fichiers.h"
#include "platform/shell/barre_taches.h"
#include "platform/text/cp1252.h"
#include "platform/text/numbers.h"
#include "script/gadgets/cadregadget.h"
#include "script/gadgets/fenetres/window.h"
#include "script/instructions/chemins_virtuels.h"
#include "script/interpreter/vexo.h"
#include "script/runwindow/frmvexo1.h"
#include "script/runwindow/liensbureau.h"

namespace Vexo
{

namespace
{

using gadgets::entier;

// Window rectangles are held in twips while scripts speak pixels: Q multiplies by these factors
// and R divides by them. At 15 twips per pixel, 500 pixels become 7500 twips and read back as 500.
constexpr float tppx = forms::Screen::twipsPerPixelX(), tppy = forms::Screen::twipsPerPixelY();

// Halves go to the even neighbour, so 2.5 gives 2 and 3.5 gives 4.
double arrondi(double v)
{
    return numtext::roundHalfEven(v);
}

// Mode 0 moves and sizes the window in pixels; any mode above 0 sets its scale, the coordinates
// drawn in, without moving it.
void rectangleQ()
{
    FrmVexo1* f = gadgets::nombresfenetre(5);
    if (!f)
        return;
    const auto [a, b, c, d] =
        std::array<float, 4>{static_cast<float>(tabargs[1]), static_cast<float>(tabargs[2]),
                             static_cast<float>(tabargs[3]), static_cast<float>(tabargs[4])};
    if (borner(tabargs[0], 0, 1) == 0) {
        f->setLeft(a * tppx);
        f->setTop(b * tppy);
        // A negative width or height leaves that side as it was, while zero is passed on.
        if (c >= 0)
            f->setWidth(c * tppx);
        if (d >= 0)
            f->setHeight(d * tppy);
        f->placee = true;
        return;
    }
    f->setScaleLeft(a);
    f->setScaleTop(b);
    // Here zero is the value that leaves a side alone, and a negative extent goes through.
    if (c != 0)
        f->setScaleWidth(c);
    if (d != 0)
        f->setScaleHeight(d);
}

void rectangleR()
{
    if (!gadgets::nombres(1))
        return;
    FrmVexo1* f = fenetrechargee();
    // Stays at zero when there is no window, so the four result variables are still written.
    std::array<double, 4> r{};
    if (f && borner(tabargs[0], 0, 1) == 0) {
        // Both sides are rounded to whole numbers before dividing, then the fraction is dropped:
        // 7507 twips at 15 a pixel give 500.
        auto pixels = [](float twips, float tpp) { return std::trunc(arrondi(twips) / arrondi(tpp)); };
        r = {pixels(f->left(), tppx), pixels(f->top(), tppy), pixels(f->width(), tppx),
             pixels(f->height(), tppy)};
    } else if (f) {
        r = {arrondi(f->scaleLeft()), arrondi(f->scaleTop()), arrondi(f->scaleWidth()),
             arrondi(f->scaleHeight())};
    }
    gadgets::rendre({r[0], r[1], r[2], r[3]});
}

// The operands are read before the window is looked up, so they are consumed even without one.
// Size is held to 6..26 and style to 0..4, and the window and the sheet get the same font
// settings.
void policeS()
{
    std::string nom;
    if (!gadgets::texte(nom) || !gadgets::nombres(3))
        return;
    FrmVexo1* f = fenetrechargee();
    if (!f)
        return;
    nom = cp1252::trim(nom);
    const double taille = borner(tabargs[0], 6, 26), style = borner(tabargs[1], 0, 4);
    gadgets::police(f->font(), nom, taille, style, tabargs[2]);
    gadgets::police(f->Feuille.font(), nom, taille, style, tabargs[2]);
    f->refresh();
}

void imageU()
{
    std::string chemin;
    if (!gadgets::texte(chemin))
        return;
    FrmVexo1* f = fenetrechargee();
    // The existence test below needs the translated path, since the script may name a virtual
    // drive. A missing file or an unreadable picture leaves the present one in place.
    chemin = traduirechemin(0, cp1252::trim(chemin));
    if (!f || chemin.empty() || !fichiers::estFichier(chemin))
        return;
    const QImage image = forms::LoadPicture(Vexo2::preparerimage(chemin));
    if (!image.isNull())
        f->setPicture(image);
}

// The desktop's panel stays as it is: nothing is hidden (0), showing and
// the test find it shown (1); 3 measures it, or the desk's own bar while
// the desk shows.
void barreW()
{
    if (!gadgets::nombres(1))
        return;
    // Values outside the range fall to the nearest end, so -1 acts as 0 and 9 measures; 1 and 2
    // share the default answer.
    switch (entier(borner(tabargs[0], 0, 3))) {
    case 0:
        gadgets::rendre(0);
        break;
    case 3:
        gadgets::rendre(bureauvisible() ? hauteurbarresysteme() : barretaches::hauteur());
        break;
    default:
        gadgets::rendre(1);
        break;
    }
}

// Each axis is centred by itself, in twips. A window as large as the screen or larger goes to 0 on
// that axis, so its top left corner stays reachable.
void centrerV()
{
    FrmVexo1* f = fenetrechargee();
    if (!f)
        return;
    const double dx = arrondi(forms::Screen::width() - f->width());
    const double dy = arrondi(forms::Screen::height() - f->height());
    // The halving is done on integers: 19801 spare twips give 9900.
    f->setLeft(dx > 0 ? static_cast<float>(static_cast<int64_t>(dx) / 2) : 0);
    f->setTop(dy > 0 ? static_cast<float>(static_cast<int64_t>(dy) / 2) : 0);
    f->placee = true;
}

// Target 0 is the window, 1 the visible area, 2 the sheet and 3 all three. A colour that can't be
// read changes none of them.
void couleurY()
{
    if (!gadgets::nombres(2))
        return;
    FrmVexo1* f = fenetrechargee();
    gdi::Couleur c = 0;
    if (!f || !gadgets::couleur(tabargs[1], c))
        return;
    const int cible = entier(borner(tabargs[0], 0, 3));
    if (cible == 0 || cible == 3)
        f->setBackColor(c);
    if (cible == 1 || cible == 3)
        f->Visual.setBackColor(c);
    if (cible == 2 || cible == 3)
        f->Feuille.setBackColor(c);
}

// Unlike R, nothing is divided by twips per pixel: the visible area's place is already in the
// units G takes.
void zoneZ()
{
    FrmVexo1* f = fenetrechargee();
    if (!f) {
        gadgets::rendre({0, 0, 0, 0});
        return;
    }
    gadgets::rendre({arrondi(f->Visual.left()), arrondi(f->Visual.top()), arrondi(f->Visual.width()),
                     arrondi(f->Visual.height())});
}

} // namespace

// True means the letter belongs to this group, even when its operands failed or no window is
// loaded. The handlers leave the end of the statement to execwindow, which calls passerenonce
// while etatexec is 0.
bool windowecran(uint8_t lettre)
{
    switch (lettre) {
    case 'Q':
        rectangleQ();
        return true;
    case 'R':
        rectangleR();
        return true;
    case 'S':
        policeS();
        return true;
    case 'T':
        if (gadgets::nombres(1))
            if (FrmVexo1* f = fenetrechargee()) {
                // Only an operand of 1 or more puts the window above the others; a fraction such
                // as 0.5 takes it off.
                if (borner(tabargs[0], 0, 1) == 1)
                    Module1::metdessus(*f);
                else
                    Module1::otedessus(*f);
            }
        return true;
    case 'U':
        imageU();
        return true;
    case 'V':
        centrerV();
        return true;
    case 'W':
        barreW();
        return true;
    case 'Y':
        couleurY();
        return true;
    case 'Z':
        zoneZ();
        return true;
    default:
        return false;
    }
}

} // namespace Vexo
