#include "platform/print/dialogue_impression.h"

#include "platform/forms/form.h"
#include "platform/fs/chemins.h"
#include "platform/text/cp1252.h"

#include <QPrintDialog>
#include <QPrinter>
#include <algorithm>

namespace impression
{

ChoixImpression dialogueImpression(std::string_view titre, bool selectionPossible, forms::Form* proprietaire)
{
    std::unique_ptr<QPrinter> peripherique = creerPeripherique(imprimanteCourante());
    QPrintDialog dialogue(peripherique.get(), proprietaire ? proprietaire->fenetreQt() : nullptr);
    dialogue.setWindowTitle(cp1252::toUnicode(titre));
    QAbstractPrintDialog::PrintDialogOptions options =
        QAbstractPrintDialog::PrintPageRange | QAbstractPrintDialog::PrintToFile;
    if (selectionPossible)
        options |= QAbstractPrintDialog::PrintSelection;
    dialogue.setOptions(options);
    ChoixImpression choix;
    if (dialogue.exec() != QDialog::Accepted)
        return choix;

    choix.valide = true;
    if (peripherique->outputFormat() == QPrinter::PdfFormat && !peripherique->outputFileName().isEmpty())
        choix.imprimante.fichier = chemins::versWindows(peripherique->outputFileName());
    else
        choix.imprimante.nom = cp1252::fromUnicode(peripherique->printerName());
    choix.imprimante.copies = std::max(1, peripherique->copyCount());
    if (peripherique->printRange() == QPrinter::PageRange) {
        choix.dePage = peripherique->fromPage();
        choix.aPage = peripherique->toPage();
    }
    choix.selection = peripherique->printRange() == QPrinter::Selection;
    choisirImprimante(choix.imprimante);
    return choix;
}

} // namespace impression
