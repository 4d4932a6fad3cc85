// The desk options files: conf\tarvo.dat (the general options: desk 1 and
// every desk without a file of its own) and tarvo\<n>\def.dat (a desk's
// own). Eleven values, one a line: nine flags written " 1 " or " 0 " (client mode
// with its password, start on the desk, start in client mode, built-in
// tools, download site, Manager programs, start menu, task-bar programs,
// HTML sites), the start desk, the desk password in its stored form ("?"
// for none).
#pragma once

#include "start/options.h"

#include <optional>
#include <string>

namespace Module1
{

std::string fichieroptionsgeneral(const std::string& dossierdonnees);
std::string fichieroptionsbureau(const std::string& dossierdonnees, int bureau);

// Reads an options file; none when it is missing. The values a short file
// lacks are the defaults (flags off, desk 1, no password): nothing of the
// options read before comes through.
std::optional<OptionsDemarrage> lirefichieroptions(const std::string& chemin);

// Writes the eleven values (safe replacement). The password goes as it is
// kept (the caller hashes a new one), "?" when there is none.
bool ecrirefichieroptions(const std::string& chemin, const OptionsDemarrage& options);

// Replaces the password line of an options file, the other values kept;
// false when the file cannot be read or written.
bool remplacermotdepasse(const std::string& chemin, const std::string& forme);

} // namespace Module1
