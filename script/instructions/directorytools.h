// DIRECTORYTOOLS (108): facts about files, folders and drives.
#pragma once

#include <string>

namespace Vexo
{

// The folder whose sub-folders G lists (with a closing "\"); "" otherwise.
extern std::string dossierparcouru;

// Engine initialisation: listing cursor and folder list reset.
void razdirectorytools();
void execdirectorytools();

} // namespace Vexo
