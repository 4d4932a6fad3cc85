// Page layout on the run-time window: the letters of PAO and PAOCOMMANDS
// that act on it.
#pragma once

namespace Vexo2
{

void lettrepaodessin(char lettre); // PAO V, W
void lettrecommandes(char lettre); // PAOCOMMANDS F..K
void lettresouris();               // PAOCOMMANDS F

} // namespace Vexo2

namespace Vexo
{

// Installs the page-layout instructions (installerinstructionspao) and
// puts in the letters that act on the window; later calls do nothing.
void installerpaofenetre();

} // namespace Vexo
