// The language file `conf\lang.dat` of the data folder: the 767 interface
// texts, entry n on line n, CR LF, Windows-1252. Start-up reads it value by
// value, so a text that holds a comma is written between double quotes and
// comes back whole; a text that holds a double quote cannot be carried and
// is refused where it is typed.
#pragma once

#include "start/textes.h"

#include <array>
#include <string>
#include <string_view>

namespace Module1
{

using TableTextes = std::array<std::string, nbtextes + 1>;

// Whether a typed text can stand in the file (no double quote).
bool texteadmissible(std::string_view texte);

// The line that carries a text: as it stands, or quoted when it holds a
// comma. Surrounding blanks are not kept by the readers.
std::string lignetexte(const std::string& texte);

// Writes entries 1 to 767 by safe replacement; false when the file was not
// written (the old one is then left as it was).
bool ecrirelangue(const std::string& chemin, const TableTextes& table);

enum class Relecture { Relue, Absente, Illisible, Incomplete };

// Reads the file back into entries 1 to 767 when it holds exactly 767
// lines; otherwise the table is left as it was.
Relecture relirelangue(const std::string& chemin, TableTextes& table);

// What the user is told when a reload read nothing; "" for Relue.
std::string messagerelecture(Relecture r);

} // namespace Module1
