// The file cipher and ENCRYPT (90).
//
// An enciphered file is the packed form of a text whose first line is the
// normalised password enciphered with the key, and whose further lines hold
// the packed source, 1,000 bytes a line, each byte as two shifted
// hexadecimal digits.
#pragma once

#include <cstdint>
#include <string>

namespace Vexo2
{

// The password reduced to the letters A..Z ("" when blank).
std::string normalisermotdepasse(const std::string& motdepasse);

// -1 when done, 0 when refused. The target may be the source: it is then
// replaced in one step, only once the new form is complete.
int16_t chiffrerfichier(const std::string& source, const std::string& cible, const std::string& motdepasse);
// -1 when done; 0 for a missing source, an empty password, a file that is no
// enciphered file (damaged, truncated), a wrong password or key. The target
// is then left as it was.
int16_t dechiffrerfichier(const std::string& source, const std::string& cible, const std::string& motdepasse);

} // namespace Vexo2

namespace Vexo
{
void execencrypt();
}
