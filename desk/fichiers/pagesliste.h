// The pages of the desk lists: a list shows `taille` rows at a time; its
// table runs from index 0 to its last index used.
#pragma once

namespace Module1
{

// Rows of a page for a list this high (twips): the height rounded, divided
// by the row height of 480 twips, the remainder dropped.
int taillepage(double hauteurtwips);

struct PageListe {
    int premier = 0, dernier = -1; // the table's entries that the page shows
    bool precedente = false;       // the previous-page arrow shows
    bool suivante = false;         // the next-page arrow shows
};

// Page `page` of a table whose last index used is `dernierindex`. Both
// arrows stay hidden when the whole table fits on one page.
PageListe pageliste(int page, int taille, int dernierindex);

// Whether a page follows `page`.
bool pagesuivante(int page, int taille, int dernierindex);

} // namespace Module1
