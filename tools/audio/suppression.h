// Deleting what the MP3 player deletes (a library file, a group of play
// lists, a list): to the trash, a plain delete only where the trash cannot
// take it, as the confirmation says.
#pragma once

#include <string>

namespace Module1::audio
{

// " (définitivement)" when the trash cannot take the item, else "".
std::string sanscorbeille(const std::string& chemin);
// To the trash; a plain delete (a folder with what it holds) only where the
// trash cannot take it. False when the item is still there.
bool supprimer(const std::string& chemin, bool dossier);

} // namespace Module1::audio
