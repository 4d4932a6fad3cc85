/*
 * Cuts a document into pages for a text area and prints a range of them. The device's printable
 * area less the margins gives the text area, and `decouperPages` gives the position each page
 * starts at. `imprimerDocument` then draws from one start to the next with the same layout
 * function that measured them, so the pages drawn match the pages counted.
 */
#include "platform/print/impression_texte.h"

#include "platform/fs/chemins.h"
#include "platform/gdi/peripherique.h"
#include "platform/ocx/mise_en_page.h"
#include "platform/print/fichierimpression.h"
#include "platform/text/cp1252.h"

#include <QPainter>
#include <QTextDocument>
#include <algorithm>
#include <cmath>

namespace impression
{

QRectF zoneTexte(int largeur, int hauteur, const Marges& marges)
{
    const double droite = double(largeur) - marges.droite;
    const double bas = double(hauteur) - marges.bas;
    // Margins that just meet leave no room either, and the empty area makes `decouperPages` return
    // no pages.
    if (droite <= marges.gauche || bas <= marges.haut)
        return {};
    return QRectF(QPointF(marges.gauche, marges.haut), QPointF(droite, bas));
}

std::vector<int> decouperPages(const QTextDocument& document, const QRectF& zone)
{
    if (zone.width() <= 0 || zone.height() <= 0)
        return {};
    // The count includes the final paragraph mark, so an empty document gives 0 and keeps its
    // single start.
    const int fin = std::max(0, document.characterCount() - 1);
    std::vector<int> debuts{0};
    int premier = 0;
    while (true) {
        // Without a painter the pass only measures, and returns where the next page starts.
        const int suivant = ocx::mettreEnPage(document, nullptr, zone, premier);
        // A pass that does not move on ends the text here rather than loop.
        if (suivant >= fin || suivant <= premier)
            break;
        debuts.push_back(suivant);
        premier = suivant;
    }
    return debuts;
}

namespace
{

// The device's printable area in twips.
QSize zoneImprimable(Peripherique& p)
{
    const QRectF zone = p.zone(QPageLayout::Inch);
    // Rounded, not cut: 8.27 inches give 11909 twips.
    return {int(std::lround(zone.width() * 1440.0)), int(std::lround(zone.height() * 1440.0))};
}

} // namespace

Resultat imprimerDocument(const QTextDocument& document, const Imprimante& imprimante, const Marges& marges,
                          int dePage, int aPage, std::string_view titre)
{
    // A file is written under a work name beside it, then put in place.
    FichierImpression fichier(imprimante.fichier.empty() ? QString()
                                                         : chemins::versLocal(imprimante.fichier));
    std::unique_ptr<Peripherique> peripherique = creerPeripherique(imprimante, fichier.travail());
    if (!peripherique || (peripherique->pdf() && peripherique->fichier().isEmpty()))
        return {Issue::EchecImprimante, 0};

    const QSize taille = zoneImprimable(*peripherique);
    const QRectF zone = zoneTexte(taille.width(), taille.height(), marges);
    const std::vector<int> debuts = decouperPages(document, zone);
    if (debuts.empty())
        return {Issue::PasDePlace, 0};
    const int nombre = int(debuts.size());
    const int premiere = std::max(1, dePage);
    if (premiere > nombre)
        return {Issue::RienAImprimer, 0};
    // With four pages, 2 to 0 runs from 2 to 4, and so does 2 to 9.
    const int derniere = (aPage <= 0 || aPage > nombre || aPage < premiere) ? nombre : aPage;

    peripherique->setTitre(cp1252::toUnicode(titre));
    QPainter dessin;
    if (!dessin.begin(peripherique->device())) {
        fichier.echecouverture();
        return {Issue::EchecImprimante, 0, fichier.erreur()};
    }
    const double resolution = peripherique->resolution();
    for (int page = premiere; page <= derniere; ++page) {
        // The painter's begin has already opened the first page, so a new one is asked for only
        // between pages.
        if (page > premiere)
            peripherique->nouvellePage();
        // Pages count from 1 and `debuts` from 0, so `debuts[page]` is the start of the following
        // page. The last page has none and passes -1.
        const int fin = page < nombre ? debuts[size_t(page)] : -1;
        ocx::mettreEnPage(document, &dessin, zone, debuts[size_t(page - 1)], fin, resolution);
    }
    if (!fichier.placer(dessin.end()))
        return {Issue::EchecImprimante, 0, fichier.erreur()};
    return {Issue::Imprime, derniere - premiere + 1};
}

} // namespace impression
