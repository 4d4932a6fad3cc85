// Host names and IPv4 addresses: the local computer's name and address,
// name lookups and reverse lookups. Lookups run on a helper thread while the
// calling (UI) thread keeps the Qt event loop running, and end on a time-out;
// a lookup that times out answers "not found".
#pragma once

#include <cstdint>
#include <string>
#include <string_view>

namespace hotes
{

// An IPv4 address in network byte order (as in in_addr.s_addr); 0 is none.
using Adresse = std::uint32_t;

// The computer's host name (Windows-1252); "" when it cannot be had.
std::string nomLocal();

// The computer's first IPv4 address in dotted form: the first address of its
// host name that is not a loopback one, else the first such address of an
// interface that is up, else the loopback address the name gives; "" when
// there is none.
std::string adresseLocale();

// The first IPv4 address of a host name or of a dotted address; 0 when the
// name has none or the lookup did not end within `delaiMs`.
Adresse resoudre(std::string_view nom, int delaiMs = 5000);

// The name that reverse lookup gives for the address (Windows-1252); "" when
// it has none or the lookup did not end within `delaiMs`.
std::string nomDe(Adresse adresse, int delaiMs = 5000);

// "a.b.c.d".
std::string texte(Adresse adresse);

// Strictly four dotted numbers 0..255; false otherwise.
bool lireAdresse(std::string_view texte, Adresse& adresse);

} // namespace hotes
