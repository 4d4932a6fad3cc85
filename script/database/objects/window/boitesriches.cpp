// F and G: rich-text fields saved from and loaded into a rich-text box of
// the run-time window. The object file holds the box's whole content as
// RTF, which a load gives back to a box whole.
#include "platform/ocx/richtextbox.h"
#include "script/database/catalogue/operandes.h"
#include "script/database/objects/cadre.h"
#include "script/database/objects/champs.h"
#include "script/database/objects/window/elements.h"
#include "script/database/objects/window/objetsfenetre.h"
#include "script/interpreter/vexo.h"

namespace Vexo2::objets
{

namespace op = operandes;

// F: the box's content; a box that is not there saves nothing.
void lettreF()
{
    Noms n;
    if (!lirenoms(n) || !op::reels(2, true))
        return;
    ocx::RichTextBox* b = boiteriche(Vexo::tabargs[0], Vexo::tabargs[1]);
    Cible c;
    const bool trouve = b && trouver(n, {genreriche, Groupe::sauver, false, "", rtf}, c);
    statut(c, trouve && ecrireobjet(c.chemin(), b->textRTF()));
}

// G: the file as the box's content; a field without value empties the box.
void lettreG()
{
    Noms n;
    if (!lirenoms(n) || !op::reels(2, true))
        return;
    ocx::RichTextBox* b = boiteriche(Vexo::tabargs[0], Vexo::tabargs[1]);
    Cible c;
    if (!trouver(n, {genreriche, Groupe::charger, false, "", rtf}, c))
        return statut(false);
    if (c.nom.empty()) {
        if (b)
            b->setText("");
        return statut(false);
    }
    statut(b && b->loadFile(c.chemin()));
}

} // namespace Vexo2::objets
