/*
 * Converts between a container's units and its pixels. Standard modes have a fixed number of units
 * per pixel, and Echelle derives its width and height from the pixel size; in User mode the width
 * and height are given, and the factor is derived by dividing them by the pixels. Positions take
 * the origin off or add it, then use the same length conversions.
 */
#include "platform/forms/unites.h"

#include "platform/text/numbers.h"

#include <algorithm>
#include <cmath>

namespace forms
{

double unitesParPixelX(ScaleMode m)
{
    switch (m) {
    case ScaleMode::Twips:
        return TWIPS_PAR_PIXEL;
    case ScaleMode::Points:
        return TWIPS_PAR_PIXEL / 20.0;
    case ScaleMode::Pixels:
        return 1.0;
    case ScaleMode::Characters:
        // A character is 120 twips across, 8 pixels, but 240 down, 16 pixels, which is why the
        // vertical function treats this mode apart.
        return TWIPS_PAR_PIXEL / 120.0;
    case ScaleMode::Inches:
        return TWIPS_PAR_PIXEL / 1440.0;
    case ScaleMode::Millimeters:
        return TWIPS_PAR_PIXEL * 25.4 / 1440.0;
    case ScaleMode::Centimeters:
        return TWIPS_PAR_PIXEL * 2.54 / 1440.0;
    default:
        return 0.0;
    }
}

double unitesParPixelY(ScaleMode m)
{
    return m == ScaleMode::Characters ? TWIPS_PAR_PIXEL / 240.0 : unitesParPixelX(m);
}

int arrondiPixels(double pixels)
{
    // NaN would pass through the clamp, and converting it or a value beyond int's range to int is
    // undefined.
    if (!std::isfinite(pixels))
        return 0;
    pixels = std::clamp(pixels, -16777216.0, 16777216.0);
    return int(numtext::roundHalfEven(pixels));
}

void Echelle::setMode(ScaleMode m, int largeurPx, int hauteurPx)
{
    // Switching to User keeps the current origin and size, so the scale carries on from the
    // numbers last measured.
    if (m == ScaleMode::User) {
        mode_ = m;
        return;
    }
    mode_ = m;
    gauche_ = haut_ = 0;
    redimensionner(largeurPx, hauteurPx);
}

void Echelle::setUtilisateur(double gauche, double haut, double largeur, double hauteur)
{
    mode_ = ScaleMode::User;
    gauche_ = gauche;
    haut_ = haut;
    // A zero size is ignored and the former one kept. A negative one is taken and turns the axis
    // round: top 100 and height -100 over 200 pixels put 100 at pixel 0 and 0 at pixel 200.
    if (largeur != 0)
        largeur_ = largeur;
    if (hauteur != 0)
        hauteur_ = hauteur;
}

void Echelle::setGauche(double v)
{
    mode_ = ScaleMode::User;
    gauche_ = v;
}
void Echelle::setHaut(double v)
{
    mode_ = ScaleMode::User;
    haut_ = v;
}

void Echelle::setLargeur(double v, int largeurPx)
{
    // The pixel size is recorded even when the width is refused, as facteurX() divides by it.
    largeurPx_ = largeurPx;
    if (v == 0)
        return;
    mode_ = ScaleMode::User;
    largeur_ = v;
}

void Echelle::setHauteur(double v, int hauteurPx)
{
    hauteurPx_ = hauteurPx;
    if (v == 0)
        return;
    mode_ = ScaleMode::User;
    hauteur_ = v;
}

void Echelle::redimensionner(int largeurPx, int hauteurPx)
{
    largeurPx_ = std::max(0, largeurPx);
    hauteurPx_ = std::max(0, hauteurPx);
    if (mode_ == ScaleMode::User)
        return;
    largeur_ = largeurPx_ * unitesParPixelX(mode_);
    hauteur_ = hauteurPx_ * unitesParPixelY(mode_);
}

double Echelle::facteurX() const
{
    if (mode_ != ScaleMode::User)
        return unitesParPixelX(mode_);
    // Before the area has any width there is nothing to divide by, so one unit counts as one
    // pixel.
    return largeurPx_ > 0 ? largeur_ / largeurPx_ : 1.0;
}

double Echelle::facteurY() const
{
    if (mode_ != ScaleMode::User)
        return unitesParPixelY(mode_);
    return hauteurPx_ > 0 ? hauteur_ / hauteurPx_ : 1.0;
}

double Echelle::versPixelX(double x) const
{
    return longueurVersPixelsX(x - gauche_);
}
double Echelle::versPixelY(double y) const
{
    return longueurVersPixelsY(y - haut_);
}
double Echelle::depuisPixelX(double px) const
{
    return gauche_ + longueurDepuisPixelsX(px);
}
double Echelle::depuisPixelY(double py) const
{
    return haut_ + longueurDepuisPixelsY(py);
}

double Echelle::longueurVersPixelsX(double l) const
{
    const double f = facteurX();
    // A User scale taken over from an area of zero width has a factor of 0 once the area grows;
    // lengths then give 0 rather than a division by zero.
    return f != 0 ? l / f : 0;
}

double Echelle::longueurVersPixelsY(double l) const
{
    const double f = facteurY();
    return f != 0 ? l / f : 0;
}

double Echelle::longueurDepuisPixelsX(double px) const
{
    return px * facteurX();
}
double Echelle::longueurDepuisPixelsY(double py) const
{
    return py * facteurY();
}

} // namespace forms
