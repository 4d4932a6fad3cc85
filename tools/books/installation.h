// The book editor as the main window's protocol knows it: tool 3.
#pragma once

namespace Module1
{
class FrmVexo;
}

namespace tools::livres
{

// Installs the editor's `decharger`, its window and its opening from the
// launcher (srf 2, osas1 0, modeless over the main window).
void installer(Module1::FrmVexo& principal);

} // namespace tools::livres
