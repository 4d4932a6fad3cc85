// The slot-list file of VARTABLE: the number of the last slot (the slot
// count minus one) on the first line, written " h ", then the text of every
// slot on a line of its own, exactly as stored; every line ends with CR LF.
// A slot text holding a line break comes back as two slots.
#pragma once

#include <string>
#include <string_view>
#include <vector>

namespace Vexo::casiers
{

// The text of slots 0..n - 1 of a list of n slots (n >= 1; spare slot last).
std::string former(const std::vector<std::string>& casiers);
// Reads a whole file into a new list (its slot count from the first line,
// plus the empty spare slot). False for a damaged file: a first line that
// is no whole number or below -1, or fewer slot lines than it announces.
bool lire(std::string_view octets, std::vector<std::string>& casiers);

// ---- The slot list `casiersvar` and a file (real, Windows-style path).
// False for a missing or damaged file; the list is then unchanged.
bool charger(const std::string& chemin);
// False for a list without slots (nothing written, an old file kept) or a
// file that could not be written.
bool sauver(const std::string& chemin);

} // namespace Vexo::casiers
