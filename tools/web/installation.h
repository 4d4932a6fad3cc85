// The web editor as the main window's protocol knows it: tool 19.
#pragma once

#include "desk/frmvexo.h"

namespace Module1
{

// Its `decharger` (which the user may refuse, to save a page), its window,
// and its opening from the launcher (osas1 0, srf 2, modeless over the
// main window).
FrmVexo::Outil outildhtml();

} // namespace Module1
