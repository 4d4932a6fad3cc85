// Number and text rules of the colour chooser's entries and labels.
#pragma once

#include <cstdint>
#include <string>
#include <string_view>

namespace Module1::coul
{

// The value of a component entry: the number its text begins with (0 when
// none), halves rounded to even, limited to 0 .. 255.
int valeursaisie(std::string_view texte);

// A component in two upper-case hexadecimal digits ("0" in front of one digit).
std::string hex2(int v);

// A colour number in six upper-case hexadecimal digits.
std::string hex6(int32_t n);

// The value of a named colour ("&hRRGGBB", or "#RRGGBB" written the HTML
// way): the hexadecimal number the text begins with, red in bits 16 to 23;
// 0 when it holds none.
uint32_t valeurhtml(std::string_view texte);

// An entry's text as the memory stores it: trimmed, or the entry's value
// in decimal when the text holds a comma or a double quote (which would
// split it in the file).
std::string saisiestockable(std::string_view texte);

} // namespace Module1::coul
