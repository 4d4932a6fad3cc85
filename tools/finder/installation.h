// The finder as the main window's protocol knows it: tool 18.
#pragma once

#include "desk/frmvexo.h"

namespace Module1
{

// Its `decharger`, its window, and its opening from the launcher (tfa 0,
// tfa1 3, modeless over the main window).
FrmVexo::Outil outilrecherche();

} // namespace Module1
