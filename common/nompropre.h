// How every text of the interface is shown: trimmed, first letter capital.
#pragma once

#include <string>
#include <string_view>

namespace Module1
{

// The text without blanks at either end, its first character in upper case
// (Windows-1252 table), the rest unchanged; an empty or blank text gives "".
std::string nompropre(std::string_view texte);

// Entry n of the interface's text table as it is shown (through nompropre).
std::string textepropre(int n);

} // namespace Module1
