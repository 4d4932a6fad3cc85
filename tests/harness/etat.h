// The engine's state as JSON pieces: named variables (text variables keep
// their "$"), the locals of every script, the open file channels.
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
// The open file channels: [{"channel", "mode" (write, append, read,
// binary, records), "path", "position", "length" (the record length)}].
std::string jsoncanaux();
// Writes a state, safely replaced, to the file that VEXO_ETAT names (nothing
// when it names none).
void ecrireetat(const std::string& contenu);

} // namespace harness
