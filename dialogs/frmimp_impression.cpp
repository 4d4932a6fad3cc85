/*
 * Prints the window's copy of the text and reports how it went. The print button asks for a
 * printer and a page range, passes them to imprimerpages, and turns the result into a message when
 * there is something to say. imprimerpages can also be called directly, since it shows no dialog
 * and no message itself.
 */
#include "dialogs/dialogues.h"
#include "dialogs/frmimp.h"
#include "platform/forms/application.h"
#include "platform/forms/ecran.h"
#include "platform/print/dialogue_impression.h"
#include "platform/print/fichierimpression.h"
#include "start/textes.h"

#include <QImage>

namespace Module1
{

void Frmimp::imprimetexte()
{
    if (occupe_ || !isLoaded())
        return;
    forms::cederSiSaisie();
    PicP.setPicture(QImage());
    // The page range is what is asked; the whole copy is laid out, so the
    // dialog offers no "selection".
    const impression::ChoixImpression choix = impression::dialogueImpression(texte(43), false, this);
    // The window can be unloaded while the dialog is open, hence the second check.
    if (!choix.valide || !isLoaded())
        return;
    DocWYSIWYG(Text1);
    // Page choices and a second print are ignored until this one has finished.
    occupe_ = true;
    forms::Screen::setMousePointer(13);
    const impression::Resultat r = imprimerpages(choix.imprimante, choix.dePage, choix.aPage);
    forms::Screen::setMousePointer(0);
    occupe_ = false;
    if (r.issue == impression::Issue::EchecImprimante && !choix.imprimante.fichier.empty()) {
        // A file: its name and why; the older file of that name is still there.
        affichemessage(impression::messageimpression(choix.imprimante.fichier, r.erreur), this);
        return;
    }
    signalerissue(r.issue);
}

impression::Resultat Frmimp::imprimerpages(const impression::Imprimante& imprimante, int premiere,
                                           int derniere)
{
    const QTextDocument* document = Text1.document();
    if (!document)
        return {impression::Issue::EchecImprimante, 0};
    // Uses the same marges() as the preview, so both lay the text out within the same margins.
    return impression::imprimerDocument(*document, imprimante, marges(), premiere, derniere, "Tarvo");
}

void Frmimp::signalerissue(impression::Issue issue)
{
    switch (issue) {
    case impression::Issue::PasDePlace:
        affichemessage("Les marges d'impression ne laissent pas de place au texte.", this);
        break;
    case impression::Issue::EchecImprimante:
        affichemessage("L'impression n'a pas pu se faire sur cette imprimante.", this);
        break;
    // A finished print and an empty one end without a message.
    case impression::Issue::Imprime:
    case impression::Issue::RienAImprimer:
        break;
    }
}

} // namespace Module1
