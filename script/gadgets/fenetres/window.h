// WINDOW's letters by group, each file its own: window.cpp A..F (size,
// caption, frame style), window_feuille.cpp the visible area, the sheet and
// its pages (G..P, X), window_ecran.cpp the window on the screen (Q..W, Y,
// Z). A group answers false for a letter that is not its own.
#pragma once

#include <cstdint>

namespace Vexo
{

bool windowfeuille(uint8_t lettre);
bool windowecran(uint8_t lettre);

} // namespace Vexo
