// Names of the web editor's themes, sites, pages and models: what the user
// types becomes a file or folder name, a name on disk is shown back, and
// every path the editor writes must stay inside the web root.
#pragma once

#include <string>
#include <string_view>

namespace pageweb
{

// A typed name as a file or folder name: trimmed, blanks as "_", lower
// case; "" when the name cannot be one (empty, a separator, ":", a control
// character, "." or "..").
std::string nomdisque(std::string_view saisi);
// A name on disk as shown: "_" as blanks, first letter upper case.
std::string nomaffiche(std::string_view nom);
// A page file's shown name: less ".html", then as nomaffiche.
std::string nompage(std::string_view fichier);

// Whether `chemin` (Windows style) is `racine` itself or lies inside it,
// once both are resolved on the disk ("..", links); `strict` refuses the
// root itself.
bool dansracine(std::string_view chemin, std::string_view racine, bool strict = true);

} // namespace pageweb
