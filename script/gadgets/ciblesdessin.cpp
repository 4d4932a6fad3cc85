// Drawing targets and the whole numbers of the drawing instructions.
#include "script/gadgets/ciblesdessin.h"

#include <cmath>

#include "platform/text/numbers.h"
#include "script/interpreter/vexo.h"
#include "script/runwindow/etatfenetre.h"
#include "script/runwindow/frmvexo1.h"

namespace Vexo::dessin
{

// Picture boxes and the sheet fill both pointers, whereas the window (26) fills only `surface_`,
// because it is drawn on without being held as a control. With a null window or a number outside
// 0..26, `surface_` stays null and the target tests false.
Cible::Cible(FrmVexo1* fenetre, int numero) : fenetre_(fenetre), numero_(numero)
{
    if (!fenetre)
        return;
    if (numero >= 0 && numero <= 24) {
        forms::PictureBox* p = fenetre->OPicture.get(numero);
        surface_ = p;
        controle_ = p;
    } else if (numero == 25) {
        surface_ = &fenetre->Feuille;
        controle_ = &fenetre->Feuille;
    } else if (numero == 26) {
        surface_ = fenetre;
    }
}

int32_t Cible::decalage() const
{
    return feuille() ? decalagepage : 0;
}

gdi::Couleur Cible::encre() const
{
    // A null `controle_` sends the request to the window, which is how target 26 gets its own ink;
    // without a window the colour is 0.
    if (controle_)
        return controle_->foreColor();
    return fenetre_ ? fenetre_->foreColor() : 0;
}

void Cible::fixerencre(gdi::Couleur c) const
{
    if (controle_)
        controle_->setForeColor(c);
    else if (fenetre_)
        fenetre_->setForeColor(c);
}

forms::Font* Cible::police() const
{
    if (controle_)
        return &controle_->font();
    return fenetre_ ? &fenetre_->font() : nullptr;
}

gdi::Dc Cible::dc() const
{
    return surface_ ? surface_->hDC() : gdi::Dc();
}

void Cible::rafraichir() const
{
    if (surface_)
        surface_->refresh();
}

int Cible::largeurpixels() const
{
    // Without a surface the device context is empty and tests false, so the size comes out as 0.
    const gdi::Dc d = dc();
    return d ? d.largeur() : 0;
}

int Cible::hauteurpixels() const
{
    const gdi::Dc d = dc();
    return d ? d.hauteur() : 0;
}

Cible cible(int numero)
{
    return Cible(fenetrechargee(), numero);
}

int bornercible(double v, int haut)
{
    // Truncation goes toward zero before the limits apply: 26.9 gives 26 and -0.5 gives 0.
    return static_cast<int>(borner(std::trunc(v), 0, haut));
}

int32_t entier32arrondi(double v)
{
    int32_t r = 0;
    return numtext::toInt32(v, r) ? r : 0;
}

bool lireentier(double bas, double haut, int32_t& v)
{
    const double n = lirenombre(bas, haut, true);
    // The error test comes before the assignment, so `v` keeps its former value when the operand
    // fails.
    if (etatexec != 0)
        return false;
    v = static_cast<int32_t>(n);
    return true;
}

int16_t entier16(double v)
{
    int16_t r = 0;
    return numtext::toInt16(v, r) ? r : 0;
}

} // namespace Vexo::dessin
