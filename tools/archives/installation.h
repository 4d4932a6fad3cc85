// What the archive pages plug into the main window: the project archive
// page as tool 6 and the general archive page as tool 17.
#pragma once

#include "desk/outils.h"

namespace tools::archives
{

void installer(Module1::FrmVexo& principal);

} // namespace tools::archives
