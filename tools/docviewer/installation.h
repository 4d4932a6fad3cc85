// What the documentation viewer and the site browser plug into the main
// window and the run-time window: the launcher's documentation icon, the
// editor's and the side bar's documentation entries, the help picture of
// a program's frame, and the site browser as tool 20.
#pragma once

#include "desk/outils.h"

namespace tools::docviewer
{

void installer(Module1::FrmVexo& principal);

} // namespace tools::docviewer
