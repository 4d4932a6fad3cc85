// The numbered memory pictures (PICTUREOBJECT), shared with the other
// instructions that draw into or from them (PICTURETOOLS, SPRITEOBJECT,
// COLORGRADIENT): slots 0..upper bound, each empty or holding one
// memory picture that only ever grows. A reset releases them all and
// leaves the single empty slot 0; the transparent colour of their copies
// goes back to white.
#pragma once

#include <memory>
#include <vector>

#include "graphics/cmemdc.h"
#include "platform/gdi/couleurs.h"

namespace Vexo
{

extern std::vector<std::unique_ptr<cMemDC>> tabimagesmem;
extern gdi::Couleur couleurtransparente;

// Memory picture n, or null when n is above the upper bound or its slot is
// empty. Its hDC() is the device context to draw into or copy from (none
// while it is 0 by 0).
cMemDC* imagememoire(int n);
// Slot n emptied and given a new, empty memory picture, the table grown
// to n when needed.
cMemDC& nouvelleimagememoire(int n);

void installerimagesmemoire(); // the reset (once)

} // namespace Vexo
