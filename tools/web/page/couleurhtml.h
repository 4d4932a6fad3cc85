// A colour value (red in the low byte) as HTML writes it.
#pragma once

#include <cstdint>
#include <string>

namespace pageweb
{

// Six upper-case hexadecimal digits, red, green then blue, without "#":
// 0xFF gives "FF0000". Only the low 24 bits count.
std::string couleurhtml(uint32_t couleur);

} // namespace pageweb
