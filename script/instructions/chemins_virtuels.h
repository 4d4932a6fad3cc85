// Virtual drives of the scripts: TARVO-A:\ .. VEXO:\ and tarvo-ext:\, turned
// into real (Windows-style) paths and back.
#pragma once

#include <cstdint>
#include <string>

namespace Vexo
{

// Direction 0: virtual to real; any other value: real to virtual. A path
// that names no virtual drive comes back as given. While a confined program
// runs, a real path outside its folders comes back empty.
std::string traduirechemin(int16_t direction, std::string chemin);

// The logical drives ("C:\" ...), each followed by a NUL, the whole by one more.
std::string listerlecteurs();
// Takes the first item off a NUL-separated list.
std::string extrairelecteur(std::string& liste);

} // namespace Vexo

namespace Vexo2
{
// 1 when the first letter of the trimmed path names an existing drive.
int16_t testerlecteur(const std::string& chemin);
} // namespace Vexo2
