// The MP3 player as the main window's protocol knows it: tool 21.
#pragma once

#include "desk/frmvexo.h"

namespace Module1
{

// Its `decharger`, its window, its opening from the launcher (docked,
// modeless over the main window) and from the side bar (over the whole
// screen, modal).
FrmVexo::Outil outilaudio();

} // namespace Module1
