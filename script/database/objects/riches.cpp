// H: a rich-text field deleted. F and G trade with rich-text boxes of the
// run-time window, on the window's side of the object fields.
#include "script/database/objects/cadre.h"
#include "script/database/objects/champs.h"
#include "script/database/objects/lettres.h"

namespace Vexo2::objets
{

void lettreH()
{
    supprimer(genreriche, rtf, false, false);
}

} // namespace Vexo2::objets
