/*
 * Refuses a name at its first forbidden character, after trimming.
 */
#include "common/nomvalide.h"

#include "platform/text/cp1252.h"

#include <string>

namespace Module1
{

bool nomvalide(std::string_view nom, bool dansliste)
{
    const std::string n = cp1252::trim(nom);
    if (n.empty() || n == "." || n == "..")
        return false;
    for (const char c : n) {
        // Where char is signed, "\xE9" is negative and would pass for a control character;
        // unsigned it is 233.
        const auto u = static_cast<unsigned char>(c);
        if (u < 32 || u == 127 || c == '\\' || c == '/' || c == ':')
            return false;
        if (dansliste && (c == ',' || c == '"'))
            return false;
    }
    return true;
}

} // namespace Module1
