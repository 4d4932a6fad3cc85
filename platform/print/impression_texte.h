// Rich text on printed pages: the text rectangle that margins leave on a
// page, the page breaks of a document in it, and printing page by page.
//
// Layout is measured in twips whatever the device, so a preview on the
// screen and the printed pages break at the same places.
#pragma once

#include "platform/print/imprimante.h"

#include <QRectF>
#include <string_view>
#include <vector>

class QTextDocument;

namespace impression
{

struct Marges {
    int gauche = 0, droite = 0, haut = 0, bas = 0; // twips
};

// The text rectangle of a printable area of `largeur` x `hauteur` twips:
// (left, top) - (width - right, height - bottom). Empty (no room) when the
// margins meet or cross.
QRectF zoneTexte(int largeur, int hauteur, const Marges& marges);

// Where each page starts (document positions), the first at 0, laid out in
// `zone` (twips). An empty document makes one page. Empty when the zone
// leaves no room for the text.
std::vector<int> decouperPages(const QTextDocument& document, const QRectF& zone);

enum class Issue {
    Imprime,        // at least one page went out
    RienAImprimer,  // the first page asked for lies beyond the text
    PasDePlace,     // the margins leave no room on the page
    EchecImprimante // the printer or the file could not be opened or finished
};

struct Resultat {
    Issue issue = Issue::EchecImprimante;
    int pages = 0;  // pages printed
    int erreur = 0; // a file that could not be written: why (an errno value)
};

// Prints the document on `imprimante`, one page per laid-out page, from
// page `dePage` to `aPage` (1-based). `dePage` 0 starts at page 1; `aPage`
// 0, beyond the text or before `dePage` prints to the end. Nothing is
// started on the printer when nothing is to print. A PDF file is written
// beside its target and put in place once whole; a file that could not be
// written leaves the target as it was (EchecImprimante, with `erreur`).
Resultat imprimerDocument(const QTextDocument& document, const Imprimante& imprimante, const Marges& marges,
                          int dePage = 0, int aPage = 0, std::string_view titre = {});

} // namespace impression
