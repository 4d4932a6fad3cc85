// Texts of an element's metadata record: "page|table|template|pairs|".
// The parameter table and the value pairs use "²" (0xB2) between cells.
#pragma once

#include <string>
#include <string_view>
#include <vector>

namespace designer
{

// The cell separator of the parameter table and of the value pairs.
inline constexpr char exposant2 = '\xB2';

// The text cut at every `separateur`: n separators give n + 1 cells.
std::vector<std::string> couper(std::string_view texte, char separateur);

// The cell at `n`; "" beyond the end.
const std::string& cellule(const std::vector<std::string>& cellules, std::size_t n);

// Sixteen empty value and name pairs.
std::string pairesvides();

} // namespace designer
