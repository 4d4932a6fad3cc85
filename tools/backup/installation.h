// What the backup pages plug into the main window: tools 8 to 16.
#pragma once

#include "desk/outils.h"

namespace Module1
{
class BackupPage;
}

namespace tools::backup
{

// A page as a tool of the protocol: its `decharger`, its window, and its
// opening modeless over the main window (told the main window's `chbur`).
Module1::Outil outilpage(Module1::FrmVexo& principal, Module1::BackupPage& page);

// Installs each page (the interface page opened with typ 0: models go to
// and from the main window's designer).
void installer(Module1::FrmVexo& principal);

} // namespace tools::backup
