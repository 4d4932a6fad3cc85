// Repair of UTF-8 text that was read one byte per character.
#pragma once

#include <string>
#include <string_view>

namespace Module1
{

// `texte` holds the bytes of UTF-8 text, one per Windows-1252 character.
// First " Ã " becomes " a ", then "Ã " becomes "a ". Then, from the first
// byte: a byte >= 240 followed by three bytes >= 128 is one four-byte
// sequence; >= 224 followed by two gives (b0-224)*4096 + (b1-128)*64 +
// (b2-128) modulo 65536; >= 192 followed by one gives (b0-192)*64 + (b1-128);
// any other byte >= 128 gives its low seven bits; a byte below 128 stays. A
// byte looked for past the end counts as 0. Last, every "?" followed by a
// double quote and a blank is removed and every CR LF is doubled. Characters
// that Windows-1252 lacks come out as "?". Never fails.
std::string decodeutf8(std::string_view texte);

} // namespace Module1
