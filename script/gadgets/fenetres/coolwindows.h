// COOLWINDOWS by group: coolwindows.cpp the chrome (A..D, N..P, S..W),
// coolwindows_dialogues.cpp the standard dialogs and the documentation
// folder (E..M, Q, R).
#pragma once

#include <cstdint>

namespace Vexo
{

// Runs a dialog letter; false for a letter that is not one.
bool coolwindowsdialogue(uint8_t lettre);

} // namespace Vexo
