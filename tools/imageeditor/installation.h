// What the image editor plugs into the main window and into the tools
// that open it modally on a picture of theirs.
#pragma once

#include "desk/outils.h"

namespace tools::imageeditor
{

// Tool 1: its `decharger`, its window, and its opening from the launcher (a
// new sheet, beside the side bar, modeless over the main window). The book
// editor, the table designer and the web editor open it modally over
// themselves.
void installer(Module1::FrmVexo& principal);

} // namespace tools::imageeditor
