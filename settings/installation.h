// What the desk settings pages plug into the main window.
#pragma once

#include "desk/outils.h"

namespace settings
{

// Installs the desk look page (tool 4), the desk and theme manager (tool 5)
// and the text-table editor (tool 7), whose `resultat` the main window's
// close callback reads.
void installer(Module1::FrmVexo& principal);

} // namespace settings
