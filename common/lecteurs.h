// Drives: whether a path's drive is ready, and the name of a drive's type.
// Drive letters are those of platform/fs (C: the root, then mounted
// volumes); a network share "\\host\share" is a mounted share of that name.
#pragma once

#include <cstdint>
#include <string>
#include <string_view>

namespace Module1
{

// -1 when the path has a drive (a letter and ":", or "\\host\share") that is
// known and ready, else 0.
int16_t lecteurpret(std::string_view chemin);

// Type of a drive given as "C", "C:", "C:\" or "\\host\share": text 81 +
// type as stored in the text table (0 unknown, 1 removable, 2 fixed,
// 3 network, 4 CD-ROM, 5 RAM disk), or text 112 when no such drive is found
// (any other text, a full path included, counts as not found).
std::string typelecteur(std::string_view lecteur);

} // namespace Module1
