// B and D: a text field saved from a text box of the run-time window, and
// its first line loaded into one.
#include "platform/forms/textbox.h"
#include "script/database/catalogue/operandes.h"
#include "script/database/objects/cadre.h"
#include "script/database/objects/champs.h"
#include "script/database/objects/textes.h"
#include "script/database/objects/window/elements.h"
#include "script/database/objects/window/objetsfenetre.h"
#include "script/interpreter/vexo.h"

namespace Vexo2::objets
{

namespace op = operandes;

// B: the whole text of a text box; a box that is not there saves nothing.
void lettreB()
{
    Noms n;
    if (!lirenoms(n) || !op::reels(2, true))
        return;
    forms::TextBox* b = boitetexte(Vexo::tabargs[0], Vexo::tabargs[1]);
    if (!b)
        return statut(false);
    sauvertexte(n, b->text());
}

// D: the first line into a text box; the box is emptied when the field has
// no value or its file cannot be read.
void lettreD()
{
    Noms n;
    if (!lirenoms(n) || !op::reels(2, true))
        return;
    forms::TextBox* b = boitetexte(Vexo::tabargs[0], Vexo::tabargs[1]);
    Cible c;
    if (!trouver(n, {genretexte, Groupe::charger, false, "", txt}, c))
        return statut(false);
    std::string ligne;
    const bool fait = premiereligne(c, ligne);
    if (b)
        b->setText(ligne);
    statut(fait && b);
}

} // namespace Vexo2::objets
