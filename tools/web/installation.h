// What the web editor plugs into the main window: tool 19.
#pragma once

#include "desk/outils.h"

namespace tools::web
{

// Its `decharger` (which the user may refuse, to save a page), its window,
// and its opening from the launcher (osas1 0, srf 2, modeless over the
// main window); its web-root page and its documentation.
void installer(Module1::FrmVexo& principal);

} // namespace tools::web
