// The list views, tree views, grids and toolbars: the letters they share
// beyond the gadget frame, each after the twin and the element number.
#pragma once

#include <QImage>

#include "script/gadgets/cadregadget.h"

namespace ocx
{
class ListView;
}

namespace Vexo::vues
{

using gadgets::Element;

bool activer(const Element& e);       // switch: enabled when not 0
bool montrer(const Element& e);       // switch: shown when not 0
bool ordre(const Element& e);         // 0 front, 1 back
bool placer(const Element& e);        // x, y, width, height
bool lireplace(const Element& e);     // x, y, width, height
bool visible(const Element& e);       // 1 shown, 0 hidden
bool actif(const Element& e);         // 1 enabled, 0 disabled
bool etiquette(const Element& e);     // script, block
bool lireetiquette(const Element& e); // script, block
bool chercher(const Element& e);      // mode: the next shown (1) or hidden (0) from the element, or -1

// The picture of a script's path (trimmed, virtual drives translated,
// PNG and packed pictures through their work file): false, and nothing
// loaded, when no ordinary file (neither hidden nor a folder) is there.
bool imagefichier(const std::string& chemin, QImage& image);

// The image list of a list view by its number (0..2 the icon lists, 3 + k
// the image-list element k; limited to those that exist).
void listeimages(ocx::ListView* l, double code);
// Letters both list views share. A: the list emptied and placed, its own
// numbers applied by `reglages`, then font; size, script, block; shown in
// front.
bool creerliste(const Element& e, void (*reglages)(ocx::ListView& l));
bool compterliste(const Element& e);     // the item count
bool trierliste(const Element& e);       // flag: sorted
bool choisirliste(const Element& e);     // item, flag: selected
bool choisiliste(const Element& e);      // item: 1 when selected
bool viderliste(const Element& e);       // columns and items gone
bool redessinerliste(const Element& e);  // redrawn
bool fondfichierliste(const Element& e); // placing; the background picture from a file

// Every shown element of the surface and kind of `e`, from 0 to the
// highest recorded, enabled or disabled; hidden ones stay as they are.
void activertous(const Element& e, bool actif);

} // namespace Vexo::vues
