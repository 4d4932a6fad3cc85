// The numbered text table of the interface: entries 1 to 767, entry 0 always "".
#pragma once

#include <array>
#include <string>

namespace Module1
{

inline constexpr int nbtextes = 767;

// Windows-1252 texts as stored (no capitalisation); see Module1::nompropre.
extern std::array<std::string, nbtextes + 1> tabtextes;

// Entry n, or "" outside 0..767.
const std::string& texte(int n);

// The built-in French texts, entry i at index i (index 0 is "").
const std::array<std::string, nbtextes + 1>& textesfrancais();

// Where the table came from at the last load.
enum class SourceTextes { Fichier, Local, Francais };

// Loads the table as start-up does: `conf\lang.dat` of the data folder, else
// `conf\local\<langue>.dat` (first copied to `conf\lang.dat`), else the
// built-in French texts, which are then written to `conf\lang.dat`
// (767 CR LF lines). Missing values leave "" in their entries; values beyond
// the 767th are not read.
SourceTextes chargertextes(const std::string& dossierdonnees, const std::string& langue);

} // namespace Module1
