/*
 * Computes the page's rectangle, then the positions and sizes inside it, by plain arithmetic on
 * the arguments. The height and top from placerpage are what disposerpage expects.
 */
#include "tools/backup/disposition.h"

namespace Module1
{

PlacePage placerpage(int32_t gauchevexo, int32_t largeurvexo, int32_t hauteurvexo, int modeaffichage,
                     int32_t largeur)
{
    PlacePage p;
    // For a width of 28800 at left 0: (28800 - 10740) / 2 = 9030.
    p.gauche = gauchevexo + (largeurvexo - largeur) / 2;
    p.haut = modeaffichage == 0 ? 1080 : 1560;
    p.hauteur = hauteurvexo - p.haut - 1240;
    return p;
}

DispositionPage disposerpage(int32_t largeur, int32_t hauteur, int32_t haut)
{
    DispositionPage d;
    // Integer halves drop their remainder toward zero, also for a negative
    // difference (a very short window).
    const auto moitie = [](int32_t v) { return v / 2; };
    d.animgauche = moitie(largeur - largeuranimation);
    // Subtracting haut centres the square between the main window's top and the page's bottom, not
    // within the page.
    d.animhaut = moitie(hauteur - largeuranimation - haut);
    d.cadrelargeur = largeur - 720;
    d.cadrehauteur = hauteur - 680;
    // Order matters from here: ligne23 needs piedhaut, and listeshauteur needs ligne23.
    d.piedhaut = d.cadrehauteur - 500;
    d.ligne23 = d.piedhaut - 180;
    d.listeshauteur = d.ligne23 - hautlistes - 160;
    d.descriptionhauteur = d.cadrehauteur - 1280;
    d.descriptiongauche = moitie(d.cadrelargeur - largeurdescription);
    d.textehauteur = d.descriptionhauteur - hautdescriptiontexte - 280;
    d.ligne6 = d.cadrehauteur - 20;
    d.ligne7 = d.cadrelargeur - 20;
    return d;
}

} // namespace Module1
