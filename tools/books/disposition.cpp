/*
 * Computes the editor's control positions by plain integer arithmetic, with no access to the
 * controls themselves. The right column is placed from the window's width and the lower frame from
 * its height; the other places follow from those two. The two text-area functions need only the
 * column's left edge.
 */
#include "tools/books/disposition.h"

#include <cmath>

namespace tools::livres
{

namespace
{

// Design sizes the layout reads.
constexpr int32_t shape0large = 4980, shape3hauteur = 660, shape2haut = 1630;
// Fixed control sizes and offsets; only the window's size varies between calls.
constexpr int32_t fermerlarge = 330, textdochaut = 160, bouton1large = 420, bouton0large = 420;
constexpr int32_t bouton4large = 420, shape5gauche = 7140, text11gauche = 7320, picture4large = 4980;
constexpr int32_t picture4haut = 160;

} // namespace

DispositionEpub disposerepub(int32_t W, int32_t H)
{
    DispositionEpub d{};
    // Anchors the column 170 from the right edge: a width of 27960 gives 22810. Later lines read
    // fields set earlier, so their order matters.
    d.shape0gauche = W - shape0large - 170;
    d.menugauche = d.shape0gauche + 240;
    d.animgauche = d.menugauche + 2300;
    d.fermergauche = d.shape0gauche + shape0large - fermerlarge - 240;
    d.boutonshaut[0] = d.shape0gauche + 240;
    d.boutonshaut[1] = d.boutonshaut[0] + 1520;
    d.boutonshaut[2] = d.boutonshaut[1] + 1520;
    d.shape3haut = H - shape3hauteur - 140;
    d.boutonsbas = d.shape3haut + 170;
    d.shape2hauteur = d.shape3haut - shape2haut - 80;
    d.docmenuhauteur = d.shape2hauteur - 440;
    d.picture1haut = d.shape3haut;
    d.picture1largeur = d.shape0gauche - 240;
    d.textdoclarge = d.shape0gauche - 280;
    d.textdochaut = d.picture1haut - textdochaut - 120;
    d.margedroite = d.textdoclarge - 360;
    d.shape5largeur = d.picture1largeur - shape5gauche - 10;
    d.bouton1gauche = shape5gauche + d.shape5largeur - bouton1large - 220;
    d.bouton0gauche = d.bouton1gauche - bouton1large - 60;
    d.bouton4gauche = d.bouton0gauche - bouton0large - 60;
    d.text11largeur = d.bouton4gauche - text11gauche - 70;
    (void)bouton4large;
    // Runs from the fixed top down to the lower frame's bottom edge, which is H - 140.
    d.picture4hauteur = d.shape3haut + shape3hauteur - picture4haut;
    d.picture4gauche = d.shape0gauche - picture4large - 80;
    d.bbureau3hauteur = d.picture4hauteur - 440;
    // Centres a box 440 shorter than its parent, so this is 220 for even heights.
    d.bbureau3haut = (d.picture4hauteur - d.bbureau3hauteur) / 2;
    d.picture10gauche = d.shape0gauche;
    d.picture10haut = 900;
    d.picture10hauteur = d.shape3haut + shape3hauteur - d.picture10haut;
    d.docfavhauteur = d.picture10hauteur - 440;
    return d;
}

Zonetexte zonepage(int32_t shape0gauche)
{
    // Half the room beyond 10560 goes to the left. For 12840, d is 1140, giving left 1300 and
    // width 11440; the right margin is 10140 whatever d is.
    const int32_t d = int32_t(std::lround(double(shape0gauche - 10560))) / 2;
    const int32_t largeur = d + 10300;
    return {d + 160, largeur, largeur - 160 - d};
}

Zonetexte zonepleine(int32_t shape0gauche)
{
    const int32_t largeur = shape0gauche - 280;
    return {160, largeur, largeur - 360};
}

} // namespace tools::livres
