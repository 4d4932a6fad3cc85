// The picture manager's window as designed: its size, and where each of its
// controls stands (twips, in its container), lines by their two ends.
#pragma once

#include <cstdint>
#include <string_view>
#include <vector>

namespace Module1
{

inline constexpr int32_t largeurgestimg = 15480, hauteurgestimg = 7740;

struct ConceptionGestimg {
    std::string_view nom;
    int index = -1;
    int32_t gauche = 0, haut = 0, largeur = 0, hauteur = 0; // a line: x1, y1, x2, y2
};
const std::vector<ConceptionGestimg>& conceptionfrmgestimg();

} // namespace Module1
