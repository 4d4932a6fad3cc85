// What the video player plugs into the main window: tool 2.
#pragma once

#include "desk/outils.h"

namespace tools::video
{

// Its `decharger`, its window, its opening from the launcher (docked,
// modeless over the main window) and from the side bar (over the whole
// screen, modal).
void installer(Module1::FrmVexo& principal);

} // namespace tools::video
