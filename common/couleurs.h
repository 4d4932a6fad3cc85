// Colour arithmetic on 32-bit colours with red in the low byte.
#pragma once

#include <cstdint>

namespace Module1
{

// Component n of a colour: (colour \ d) And 255 with d = 1, 256, 65536 for
// n = 1 (red), 2 (green), 3 (blue), "\" truncating toward zero; any other n
// gives 0.
uint8_t composantecouleur(int32_t couleur, int n);

// Mix of two colours, p a percentage: each of red, green and blue is
// c1 + Int((c2 - c1) / 100 * p) with Int rounding toward minus infinity,
// composed as red + 256 green + 65536 blue. p = 0 gives c1 without its fourth
// byte, p = 100 gives c2. A result outside the 32-bit range gives 0.
int32_t melangecouleurs(int32_t c1, int32_t c2, double p);

} // namespace Module1
