// Whether a name typed for a desk, a folder, a program or an icon label can
// become a file or folder name. Stands in for the program editor's shared
// name check until that one is in the tree.
#pragma once

#include <string_view>

namespace Module1
{

// What the user is told when a name is refused.
inline constexpr std::string_view messagenomrefuse = "Ce nom ne peut pas servir de nom de fichier.";

// Not empty once trimmed, no "\", "/" or ":", no control character, not "."
// or ".."; with `dansliste` (the name is written into a list file of
// values) no "," or double quote either.
bool nomacceptable(std::string_view nom, bool dansliste = false);

} // namespace Module1
