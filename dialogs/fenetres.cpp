#include "dialogs/fenetres.h"

#include "platform/forms/ecran.h"
#include "platform/forms/unites.h"
#include "platform/gdi/formes.h"
#include "platform/gdi/objets.h"
#include "platform/shell/barre_taches.h"

#include <cmath>

namespace Module1
{

void arrondifenetre(forms::Form& fenetre, int coin, int bordure, int32_t couleur)
{
    if (!fenetre.load())
        return;
    const int largeur = int(std::lround(fenetre.width() / 15.0));
    const int hauteur = int(std::lround(fenetre.height() / 15.0));
    if (largeur <= 0 || hauteur <= 0)
        return;
    fenetre.setRegion(gdi::CreateRoundRectRgn(1, 1, largeur, hauteur, coin, coin));
    if (bordure == 0)
        return;

    const gdi::Dc dc = fenetre.hDC();
    const gdi::Pen plume = gdi::CreatePen(0, bordure, gdi::Couleur(couleur) & 0xFFFFFFu);
    const gdi::Pen anciennePlume = gdi::SelectObject(dc, plume);
    const gdi::Brush ancienneBrosse = gdi::SelectObject(dc, gdi::brosseNulle());
    gdi::RoundRect(dc, bordure, bordure, largeur - bordure, hauteur - bordure, coin, coin);
    gdi::SelectObject(dc, anciennePlume);
    gdi::SelectObject(dc, ancienneBrosse);
    fenetre.refresh();
}

void centrerfenetre(forms::Form& fenetre)
{
    if (!fenetre.load())
        return;
    fenetre.move((forms::Screen::width() - fenetre.width()) / 2,
                 (forms::Screen::height() - fenetre.height()) / 2);
}

int32_t hauteurtaches(int16_t unite)
{
    const int pixels = barretaches::hauteur();
    return unite != 0 ? pixels : pixels * 15;
}

void metdessus(forms::Form& fenetre)
{
    fenetre.setTopmost(true);
}

void otedessus(forms::Form& fenetre)
{
    fenetre.setTopmost(false);
}

} // namespace Module1
