// The colours of the start chooser and its panel: tarvo\menu.dat of the data
// folder, numbers read value by value; texts kept readable on them.
#pragma once

#include <cstdint>
#include <vector>

namespace Module1
{

// The first `combien` values of tarvo\menu.dat as whole numbers; empty when
// the file is missing. A value that is not a number reads 0.
std::vector<int32_t> lirecouleursmenu(int combien);

// Writes the menu look: back, second, border and text colours, the
// selected swatch and the text option, each number on its line with a
// blank before (its minus sign in its place) and after it, CR LF; a safe
// replacement.
bool ecrirecouleursmenu(const std::vector<int32_t>& six);

// The contrast of two colours (red in the low byte), from 1 to 21, by the
// relative luminance of the web's accessibility guidelines.
double contraste(int32_t a, int32_t b);

// The text colour when it reads on the background (contrast 4.5 or more);
// otherwise the same hue taken towards white or black, whichever the
// background needs, just far enough to read.
int32_t couleurlisible(int32_t texte, int32_t fond);

} // namespace Module1
