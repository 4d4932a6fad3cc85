// The cache of installed font names: conf\font.dat, one name a line (CR LF),
// written once from the system's fonts and read back at every later start.
#pragma once

#include <optional>
#include <string>
#include <vector>

namespace Module1
{

// The names of the file, value by value (a line holding a comma gives two
// names), trimmed, blank ones dropped; none when the file is missing or
// cannot be read. An empty file gives an empty list.
std::optional<std::vector<std::string>> lirepolices(const std::string& chemin);

// Writes the names, trimmed, one a line in the order given (safe
// replacement); false when the file cannot be written.
bool ecrirepolices(const std::string& chemin, const std::vector<std::string>& noms);

} // namespace Module1
