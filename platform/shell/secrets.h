// Passwords kept by the desktop's Secret Service, each under a kind, a name
// and a host (FTP profiles: "ftp", the profile's name, its host). Nothing
// is ever written elsewhere: where no service answers, every call fails and
// callers keep what they need in memory for the run.
#pragma once

#include <optional>
#include <string>
#include <string_view>

namespace secrets
{

// Whether a Secret Service answers on the session bus. Without a session
// bus nothing is started to provide one.
bool disponible();

// Stores (or replaces) the password; false when no service took it.
bool stocker(std::string_view genre, std::string_view nom, std::string_view hote,
             std::string_view motdepasse);

// The stored password; nothing when none is stored or no service answers.
std::optional<std::string> lire(std::string_view genre, std::string_view nom, std::string_view hote);

// Forgets the password; true when none is stored afterwards.
bool effacer(std::string_view genre, std::string_view nom, std::string_view hote);

} // namespace secrets
