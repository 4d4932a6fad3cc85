/*
 * Hands each dialog its inputs through public fields, set after a fresh load and before the modal
 * show, and reads the answer back once the show has returned.
 */
#include "tools/imageeditor/modaux.h"

#include "desk/etatoutils.h"
#include "dialogs/frmcoul.h"

namespace Module1
{

void montrermodal(forms::Form& dialogue, forms::Form* proprietaire)
{
    inscrireblocoutil(dialogue, {});
    dialogue.show(forms::Modal, proprietaire);
    retirerblocoutil(dialogue);
}

bool choisircouleur(int32_t& couleur, forms::Form* proprietaire)
{
    Frmcoul& choix = dialogueneuf<Frmcoul>();
    choix.aflour.clear();
    choix.aflour1.clear();
    choix.aflou1 = 0;
    choix.colr1 = 1;
    choix.Colr = couleur;
    montrermodal(choix, proprietaire);
    // `flour` at 0 means no colour was adopted.
    if (choix.flour == 0)
        return false;
    couleur = choix.Colr;
    return true;
}

} // namespace Module1
