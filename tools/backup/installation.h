// The backup pages as the main window's protocol knows them: tools 8 to 11.
#pragma once

#include "desk/frmvexo.h"

namespace Module1
{

// Installs each page's `decharger`, window and opening (modeless over the
// main window; the Manager page is told the main window's `chbur`).
void installersauvegardes(FrmVexo& vexo);

} // namespace Module1
