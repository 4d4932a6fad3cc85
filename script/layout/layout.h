// The page-layout instructions: PAO (92), PAOCOMMANDS (136), PAOPAGE (139),
// PAOACTIVE (147) and PAOBANK (160), over the layout of elementpao.h.
#pragma once

#include <array>
#include <cstdint>

namespace Vexo2
{

void execpao();
void execpaocommands();
void execpaopage();
void execpaoactive();
void execpaobank();

// The letters of each family, entered after the letter byte.
void lettrepaodessin(char lettre);    // PAO V, W
void lettrepaofichier(char lettre);   // PAO X, Y
void lettrepagecopie(char lettre);    // PAOPAGE G..I
void lettrepagenom(char lettre);      // PAOPAGE J..Q
void lettrepagetexte(char lettre);    // PAOPAGE R..X
void lettreactivegroupe(char lettre); // PAOACTIVE K, L, M, Q, R
void lettrecommandes(char lettre);    // PAOCOMMANDS G..K

// The position of the element of that page and number eligible on the
// surface (the surface must show that page), 0 when none.
int32_t trouverdanssurface(int32_t surface, int32_t page, int32_t numero);

// The frame's guides follow it while 1; the script and block run when the
// frame of a target is dropped (G and H clear them).
extern int16_t suivrereperes;
extern std::array<std::array<int16_t, 26>, 2> evenementcadre;
// Fills the run-time window's frame hooks (drag and drop of the frame).
void installercadrepao();

} // namespace Vexo2

namespace Vexo
{

// Installs the five instructions and the end-of-run step that empties the
// layout and its banks; later calls do nothing.
void installerinstructionspao();

} // namespace Vexo
