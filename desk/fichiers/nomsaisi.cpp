#include "desk/fichiers/nomsaisi.h"

#include "platform/text/cp1252.h"

#include <algorithm>

namespace Module1
{

bool nomacceptable(std::string_view nom, bool dansliste)
{
    const std::string t = cp1252::trim(nom);
    if (t.empty() || t == "." || t == "..")
        return false;
    const std::string_view interdits = dansliste ? "\\/:,\"" : "\\/:";
    return std::none_of(t.begin(), t.end(), [&](char c) {
        return static_cast<unsigned char>(c) < 32 || c == 127 || interdits.find(c) != std::string_view::npos;
    });
}

} // namespace Module1
