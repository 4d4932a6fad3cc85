// The engine's state as JSON pieces: named variables (text variables keep
// their "$"), the locals of every script, the files under a folder.
#pragma once

#include <QString>
#include <string>

namespace harness
{

// A Windows-1252 text as a JSON string (UTF-8, escaped).
std::string chaine(const std::string& cp1252texte);
// A number as JSON ("nan", "inf" as strings).
std::string nombrejson(double v);
std::string jsonvariables();
std::string jsonlocales();
std::string jsonfichiers(const QString& dossier);
// Writes a state, safely replaced, to the file that VEXO_ETAT names (nothing
// when it names none).
void ecrireetat(const std::string& contenu);

} // namespace harness
