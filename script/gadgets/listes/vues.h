// The list views, tree views, grids and toolbars: the letters they share
// beyond the gadget frame, each after the twin and the element number.
#pragma once

#include <QImage>

#include <span>

#include "script/gadgets/cadregadget.h"

namespace ocx
{
class ListView;
}

namespace Vexo::vues
{

using gadgets::Element;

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
bool fondfichierliste(const Element& e); // placing; the background picture from a file

// The letters both list views have at the same place: B enabled and C
// shown (any value but 0 setting them), D z-order, E place, F read place,
// G the item count, I shown, K sorted, L and M an item selected and its
// state, O emptied.
std::span<const gadgets::Lettre> lettresliste();

// Every shown element of the surface and kind of `e`, from 0 to the
// highest recorded, enabled or disabled; hidden ones stay as they are.
void activertous(const Element& e, bool actif);

} // namespace Vexo::vues
