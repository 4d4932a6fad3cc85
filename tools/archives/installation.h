// The archive pages as the main window's protocol knows them.
#pragma once

#include "desk/frmvexo.h"

namespace Module1
{

// Installs the project archive page as tool 6 and the general archive page
// as tool 17.
void installerarchives(FrmVexo& vexo);

} // namespace Module1
