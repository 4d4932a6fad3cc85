// The desk settings pages as the main window's protocol knows them.
#pragma once

namespace Module1
{

class FrmVexo;

// Installs the pages in the main window: the desk look page (tool 4), the
// desk and theme manager (tool 5) and the text-table editor (tool 7),
// whose `resultat` the main window's close callback reads.
void installerreglages(FrmVexo& principal);

} // namespace Module1
