// The main window's own keys: Escape closes what is open in front, doing
// what its close button does, or what a click on the desk beside it does
// for a panel without one; in the program editor Ctrl+S stores the program
// and Ctrl+O opens the program manager, as the launcher's icons do (Ctrl+Z
// and Ctrl+Y are the editor's own undo and redo).
#pragma once

namespace Module1
{

class FrmVexo;

// Hooks the keys on the main window (its design calls it at every load).
void installerclavier(FrmVexo& f);

// Escape in the main window: closes the panel in front. False when no
// panel was open (the key then goes on as it came).
bool echapprincipale(FrmVexo& f);

} // namespace Module1
