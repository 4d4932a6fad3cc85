// ARCHIVE (75): packed files, .zim archives, RAR extraction, zip and unzip.
#pragma once

#include <array>
#include <cstdint>

namespace Vexo
{

// The zip reader's progress bar: element index + 1 (0: none), 1 window / 0 sheet.
extern std::array<int16_t, 2> barrezip;

// Hooks of the run-time window: shows its archive progress bar with the nine
// numbers of ARCHIVE E, hides it (F), and moves an XP progress bar of the
// given side and index to a percentage (N). None until the window installs them.
extern void (*afficherbarrearchive)(const std::array<double, 9>& valeurs);
extern void (*cacherbarrearchive)();
extern void (*avancerbarrezip)(int16_t cote, int16_t index, int32_t pourcent);

void execarchive();

} // namespace Vexo
