// Page layout on the run-time window: the letters of PAO and PAOCOMMANDS
// that act on it, and the frame's hooks.
#pragma once

#include <array>
#include <cstdint>

namespace Vexo2
{

void lettrepaodessin(char lettre); // PAO V, W
void lettrecommandes(char lettre); // PAOCOMMANDS F..K
void lettresouris();               // PAOCOMMANDS F

// The frame's guides follow it while 1; the script and block run when the
// frame of a target is dropped (G and H clear them).
extern int16_t suivrereperes;
extern std::array<std::array<int16_t, 26>, 2> evenementcadre;
// Fills the run-time window's frame hooks (drag and drop of the frame).
void installercadrepao();

} // namespace Vexo2

namespace Vexo
{

// Installs the page-layout instructions (installerinstructionspao), puts in
// the letters that act on the window and fills the frame's hooks; later
// calls do nothing.
void installerpaofenetre();

} // namespace Vexo
