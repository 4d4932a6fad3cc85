// The book editor's geometry, in twips: where its controls go for the
// window's inner size, and the text area's two widths.
#pragma once

#include <cstdint>

namespace tools::livres
{

// The places the layout sets, for an inner size of W x H.
struct DispositionEpub {
    int32_t shape0gauche, menugauche, animgauche, fermergauche;
    int32_t boutonshaut[3];         // xvoc(6), xvoc(7), xvoc(8) lefts
    int32_t shape3haut, boutonsbas; // lower frame top, lower button row top
    int32_t shape2hauteur, docmenuhauteur;
    int32_t picture1haut, picture1largeur;
    int32_t textdoclarge, textdochaut, margedroite;
    int32_t shape5largeur, bouton1gauche, bouton0gauche, bouton4gauche, text11largeur;
    int32_t picture4gauche, picture4hauteur, bbureau3hauteur, bbureau3haut;
    int32_t picture10gauche, picture10haut, picture10hauteur, docfavhauteur;
};
DispositionEpub disposerepub(int32_t largeur, int32_t hauteur);

// The text area for the page-width button, from the column's left edge.
struct Zonetexte {
    int32_t gauche, largeur, margedroite;
};
Zonetexte zonepage(int32_t shape0gauche);
Zonetexte zonepleine(int32_t shape0gauche);

} // namespace tools::livres
