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
// The same texts written into `t`, from the program's constant texts: a
// table filled with them (tabtextes) needs no second one made first.
void copierfrancais(std::array<std::string, nbtextes + 1>& t);

// Where the table came from at the last load. `Endommage`: conf\lang.dat
// did not hold 767 lines; the built-in French texts serve (see below).
enum class SourceTextes { Fichier, Local, Francais, Endommage };

// Loads the table as start-up does: `conf\lang.dat` of the data folder, else
// `conf\local\<langue>.dat` (first copied to `conf\lang.dat`), else the
// built-in French texts, which are then written to `conf\lang.dat`
// (767 CR LF lines). Values are read by the settings rules; missing values
// leave "" in their entries.
//
// A file of 767 lines (a last line without line end counts) is used as it
// stands. A `conf\lang.dat` of any other count is damaged: it is kept aside
// beside it under a new name (never deleted), the built-in texts are written
// in its place and used. A local language file of another count is passed
// over. A `conf\lang.dat` that cannot be read is left as it is and the
// built-in texts serve this run.
SourceTextes chargertextes(const std::string& dossierdonnees, const std::string& langue);

// Where the last load kept a damaged `conf\lang.dat` (Windows-style path);
// "" when it found none, or when the file could not be moved (it is then
// left as it is and the built-in texts serve this run only).
const std::string& textesecartes();

// Lines of a text: line ends counted, a last line without one too.
int nombrelignes(const std::string& contenu);

} // namespace Module1
