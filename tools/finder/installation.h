// What the finder plugs into the main window: tool 18.
#pragma once

#include "desk/outils.h"

namespace tools::finder
{

// Its `decharger`, its window, and its opening from the launcher (tfa 0,
// tfa1 3, modeless over the main window).
void installer(Module1::FrmVexo& principal);

} // namespace tools::finder
