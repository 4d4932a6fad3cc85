// The finder's extension filters, conf\extention.dat: one extension a
// line, as the user typed it (no dot, no "*"), read value by value.
#pragma once

#include <string>
#include <string_view>
#include <vector>

namespace Module1
{

// The file's path under the data folder.
std::string fichierextensions();

// The filters in file order, trimmed, empty values skipped; none when the
// file is missing.
std::vector<std::string> lireextensions(const std::string& chemin);

// Appends a filter (trimmed) as a new line, making the file when missing;
// an empty filter writes nothing.
bool ajouterextension(const std::string& chemin, std::string_view filtre);

// Rewrites the file without every value equal to the filter without
// regard to case, the kept values trimmed one a line; the file is replaced
// safely. Nothing happens for an empty filter or a missing file.
bool retirerextension(const std::string& chemin, std::string_view filtre);

} // namespace Module1
