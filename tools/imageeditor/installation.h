// The image editor as the main window's protocol knows it: tool 1.
#pragma once

#include "desk/frmvexo.h"

namespace Module1
{

// Its `decharger`, its window, and its opening from the launcher (a new
// sheet, beside the side bar, modeless over the main window).
FrmVexo::Outil outilimage();

} // namespace Module1
