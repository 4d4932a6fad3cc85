// The names of the twelve desks: tarvo\data.txt, line n the name of desk n
// (CR LF, no quotes), read back value by value.
#pragma once

#include <array>
#include <string>

namespace Module1
{

using NomsBureaux = std::array<std::string, 12>;

// The default name of desk n (1..12): text 9 proper-cased, a blank, n.
std::string nombureaudefaut(int bureau);

// Reads the names; a missing file is written with the default names, which
// are answered. A desk beyond the values of a short file takes the last
// name read (the default name when the file holds none).
NomsBureaux lirenomsbureaux(const std::string& dossierdonnees);

// Writes all twelve names (safe replacement).
bool ecrirenomsbureaux(const std::string& dossierdonnees, const NomsBureaux& noms);

} // namespace Module1
