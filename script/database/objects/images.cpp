// K: a picture field deleted. I and J trade with the drawing surfaces and
// pictures of the run-time window, on the window's side of the object
// fields.
#include "script/database/objects/cadre.h"
#include "script/database/objects/champs.h"
#include "script/database/objects/lettres.h"

namespace Vexo2::objets
{

void lettreK()
{
    supprimer(genreimage, jpg, false, false);
}

} // namespace Vexo2::objets
