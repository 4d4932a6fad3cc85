#include "desk/fichiers/pagesliste.h"

#include "platform/text/numbers.h"

#include <algorithm>

namespace Module1
{

int taillepage(double hauteurtwips)
{
    return int(numtext::roundHalfEven(hauteurtwips)) / 480;
}

bool pagesuivante(int page, int taille, int dernierindex)
{
    return page * taille + taille - 1 < dernierindex;
}

PageListe pageliste(int page, int taille, int dernierindex)
{
    PageListe p;
    p.premier = page * taille;
    p.dernier = std::min(p.premier + taille - 1, dernierindex);
    if (dernierindex < taille)
        return p;
    p.precedente = page != 0;
    p.suivante = pagesuivante(page, taille, dernierindex);
    return p;
}

} // namespace Module1
