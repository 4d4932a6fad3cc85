// The object file of a text field, shared by the letters that save and load
// it: the text and a line end; a load takes its first line.
#pragma once

#include <string>

#include "script/database/objects/cadre.h"

namespace Vexo2::objets
{

// The text into the field: a new name first, then the file; the status.
void sauvertexte(const Noms& n, const std::string& texte);
// The first line of the field's file (up to the first carriage return);
// false for an empty field or a file that cannot be read.
bool premiereligne(const Cible& c, std::string& ligne);

} // namespace Vexo2::objets
