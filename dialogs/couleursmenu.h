// The colours of the start chooser and its panel: tarvo\menu.dat of the data
// folder, numbers read value by value.
#pragma once

#include <cstdint>
#include <vector>

namespace Module1
{

// The first `combien` values of tarvo\menu.dat as whole numbers; empty when
// the file is missing. A value that is not a number reads 0.
std::vector<int32_t> lirecouleursmenu(int combien);

} // namespace Module1
