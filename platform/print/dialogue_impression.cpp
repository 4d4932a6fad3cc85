/*
 * Opens the print dialog on a device built from the current printer, then reads the answer back
 * from that same device and records it as the new current printer. Every early return hands back a
 * default choice, whose `valide` is false.
 */
#include "platform/print/dialogue_impression.h"

#include "platform/forms/form.h"
#include "platform/fs/chemins.h"
#include "platform/gdi/peripherique.h"
#include "platform/text/cp1252.h"

#include <algorithm>

namespace impression
{

ChoixImpression dialogueImpression(std::string_view titre, bool selectionPossible, forms::Form* proprietaire)
{
    ChoixImpression choix;
    Module* m = module();
    std::unique_ptr<Peripherique> peripherique = creerPeripherique(imprimanteCourante());
    // Without the module or a device, the caller gets the same answer as for a cancelled dialog.
    if (!m || !peripherique)
        return choix;
    const Choix c = m->dialogue(*peripherique, proprietaire ? proprietaire->fenetreQt() : nullptr,
                                cp1252::toUnicode(titre), selectionPossible);
    if (!c.accepte)
        return choix;

    choix.valide = true;
    // Just one of `fichier` and `nom` is filled: a print into a file leaves the name empty.
    if (peripherique->pdf() && !peripherique->fichier().isEmpty())
        choix.imprimante.fichier = chemins::versWindows(peripherique->fichier());
    else
        choix.imprimante.nom = cp1252::fromUnicode(peripherique->nom());
    choix.imprimante.copies = std::max(1, peripherique->copies());
    if (c.plage) {
        choix.dePage = c.dePage;
        choix.aPage = c.aPage;
    }
    choix.selection = c.selection;
    choisirImprimante(choix.imprimante);
    return choix;
}

} // namespace impression
