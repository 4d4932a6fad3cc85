// The page-layout instructions: PAO (92), PAOCOMMANDS (136), PAOPAGE (139),
// PAOACTIVE (147) and PAOBANK (160), over the layout of elementpao.h.
#pragma once

#include <cstdint>

namespace Vexo2
{

void execpao();
void execpaocommands();
void execpaopage();
void execpaoactive();
void execpaobank();

// The letters of each family, entered after the letter byte.
void lettrepaofichier(char lettre);   // PAO X, Y
void lettrepagecopie(char lettre);    // PAOPAGE G..I
void lettrepagenom(char lettre);      // PAOPAGE J..Q
void lettrepagetexte(char lettre);    // PAOPAGE R..X
void lettreactivegroupe(char lettre); // PAOACTIVE K, L, M, Q, R

// The letters that act on the run-time window: PAO V and W (a page drawn
// on a surface) and PAOCOMMANDS F to K (the last mouse event, the selection
// frame, the edit box). The window's side of page layout puts them in at
// start-up; until then their statements are skipped.
struct LettresFenetre {
    void (*pao)(char lettre) = nullptr;
    void (*commandes)(char lettre) = nullptr;
};
extern LettresFenetre lettresfenetre;

// The position of the element of that page and number eligible on the
// surface (the surface must show that page), 0 when none.
int32_t trouverdanssurface(int32_t surface, int32_t page, int32_t numero);
// The number of the element of the surface's page under (x, y), eligible
// on the surface; 0 when none.
int32_t souspoint(int32_t surface, double x, double y);

} // namespace Vexo2

namespace Vexo
{

// Installs the five instructions and the end-of-run step that empties the
// layout and its banks; later calls do nothing.
void installerinstructionspao();

} // namespace Vexo
