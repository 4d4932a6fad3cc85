// The address of the data server.
#pragma once

#include <string>

namespace Module1
{

// The built-in address of the data server, used while conf\tarvo-dev.dat
// holds none.
inline constexpr const char* adresseserveurdefaut = "http://127.0.0.1/tarvo";

// Sets `adresseserveur`: the first value of conf\tarvo-dev.dat followed by
// "/data/", or the built-in address followed by "/data/" when the file is
// missing, unreadable or holds no address.
void lireserveur();

} // namespace Module1
