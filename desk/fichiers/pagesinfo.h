// The nine note pages of a program: plain text files inf-0.txt to
// inf-8.txt in its data folder "<name>-ddn", beside the program file.
#pragma once

#include <string>
#include <string_view>

namespace Module1
{

// The data folder of program `nom` in `dossier` (ending in "\"), the whole
// path in lower case; "" when the name or the folder is empty or the
// program file is not there.
std::string dossierpagesinfo(std::string_view dossier, std::string_view nom);
// Page `onglet` (0..8: the tab captioned onglet + 1) of a data folder.
std::string fichierpageinfo(std::string_view dossierdonnees, int onglet);
// The page written whole: the text trimmed of its blanks, then CR LF.
bool ecrirepageinfo(const std::string& fichier, std::string_view texte);

} // namespace Module1
