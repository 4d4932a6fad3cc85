// The folder walk: every file of a tree that matches `filtrefichiers`,
// relative to a base folder, and on request the folders that hold none.
#pragma once

#include <cstdint>
#include <string>

namespace Vexo2
{

// Appends to listefichiers (and, in mode 1, listedossiers) as described in
// fichiers_etat.h; `dossier` gets a closing "\" when it lacks one.
void collecterdossier(std::string& dossier, const std::string& base, int16_t mode);

// Appends the folder and every folder below it, depth first, each with a
// closing "\", to listesousdossiers.
void collectersousdossiers(std::string dossier);

} // namespace Vexo2
