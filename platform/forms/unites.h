// Units of the forms framework. Twips are fixed at 15 to the pixel; a pixel
// of the framework is a device pixel (high-DPI scaling is off).
#pragma once

namespace forms
{

constexpr int TWIPS_PAR_PIXEL = 15;

enum class ScaleMode : int {
    User = 0,
    Twips = 1,
    Points = 2,
    Pixels = 3,
    Characters = 4,
    Inches = 5,
    Millimeters = 6,
    Centimeters = 7,
};

// Units of the mode in one pixel, across and down (User has none: 0).
double unitesParPixelX(ScaleMode m);
double unitesParPixelY(ScaleMode m);

// A whole number of pixels from a length in pixels: halves go to the even neighbour.
int arrondiPixels(double pixels);

// The scale of a container: its mode and, in every mode, the left, top,
// width and height that its inner area measures.
class Echelle
{
public:
    ScaleMode mode() const { return mode_; }
    // Sets a standard mode for an inner area of the given pixel size.
    void setMode(ScaleMode m, int largeurPx, int hauteurPx);
    // A user scale (ScaleLeft/Top/Width/Height or the Scale method); the mode becomes User.
    void setUtilisateur(double gauche, double haut, double largeur, double hauteur);
    void setGauche(double v);
    void setHaut(double v);
    void setLargeur(double v, int largeurPx);
    void setHauteur(double v, int hauteurPx);
    // The inner area changed size: standard modes measure it again, a user
    // scale keeps its numbers (so its units stretch).
    void redimensionner(int largeurPx, int hauteurPx);

    double gauche() const { return gauche_; }
    double haut() const { return haut_; }
    double largeur() const { return largeur_; }
    double hauteur() const { return hauteur_; }

    // Positions (with the origin) and lengths, between the scale and pixels.
    double versPixelX(double x) const;
    double versPixelY(double y) const;
    double depuisPixelX(double px) const;
    double depuisPixelY(double py) const;
    double longueurVersPixelsX(double l) const;
    double longueurVersPixelsY(double l) const;
    double longueurDepuisPixelsX(double px) const;
    double longueurDepuisPixelsY(double py) const;

private:
    double facteurX() const; // units per pixel
    double facteurY() const;
    ScaleMode mode_ = ScaleMode::Twips;
    double gauche_ = 0, haut_ = 0, largeur_ = 0, hauteur_ = 0;
    int largeurPx_ = 0, hauteurPx_ = 0;
};

} // namespace forms
