// The backup pages as the main window's protocol knows them: tools 8 to 11.
#pragma once

#include "desk/frmvexo.h"

namespace Module1
{

class BackupPage;

// A page as a tool of the protocol: its `decharger`, its window, and its
// opening modeless over the main window (told the main window's `chbur`).
FrmVexo::Outil outilsauvegarde(FrmVexo& vexo, BackupPage& f);

// Installs each page's `decharger`, window and opening (modeless over the
// main window; the Manager page is told the main window's `chbur`).
void installersauvegardes(FrmVexo& vexo);

} // namespace Module1
