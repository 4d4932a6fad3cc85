// Deleting what a panel's user confirmed: to the trash where it can go,
// deleted outright only where the trash cannot take it, and only inside
// the panel's own root, never through a symbolic link.
#pragma once

#include <string>
#include <string_view>

namespace Module1
{

// Whether `chemin` lies strictly below `racine` with no symbolic link among
// the parts of the path below the root, the item itself included.
bool sousracine(std::string_view chemin, std::string_view racine);

// What a deletion's confirmation adds after its object: "" when the item
// can go to the trash, else " (définitif)".
std::string mentiondefinitive(std::string_view chemin);

// The file or folder moved to the trash, or deleted (a folder with all it
// holds, links removed as links) where the trash cannot take it; nothing
// outside `racine` or through a link. True when it is gone.
bool supprimersur(std::string_view chemin, std::string_view racine);

} // namespace Module1
