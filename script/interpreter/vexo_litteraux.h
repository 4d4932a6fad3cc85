// Text literals of a handler's operands read where they stand, for a
// handler that only compares them: no copy into valtexte for each one.
#pragma once

#include <cstdint>
#include <cstring>
#include <string_view>

#include "script/interpreter/vexo.h"
#include "script/interpreter/vexo_memoire.h"

namespace Vexo
{

// The text of a literal that starts at `debut` (the bytes up to the 0x00,
// or to the end of the memory), in place; ptrinstr moved past its 0x00.
inline std::string_view texteenplace(int32_t debut)
{
    const auto taille = static_cast<int32_t>(memoire.size());
    if (debut < 0 || debut >= taille) {
        ptrinstr = debut + 1;
        return {};
    }
    const auto* m = reinterpret_cast<const char*>(memoire.data());
    const void* zero = std::memchr(m + debut, 0, static_cast<std::size_t>(taille - debut));
    const int32_t fin = zero ? static_cast<int32_t>(static_cast<const char*>(zero) - m) : taille;
    ptrinstr = fin + 1;
    return {m + debut, static_cast<std::size_t>(fin - debut)};
}

// The text literal whose tag is at ptrinstr, as lireoperande reads it, in
// place; ptrinstr moved past it. Nothing else is set: apreslitteraltexte
// leaves the rest.
inline std::string_view litteralenplace()
{
    return texteenplace(ptrinstr + 1);
}

// What lireoperande in text mode leaves after the text literal whose tag is
// at `tag` and whose text is `texte` (its text in valtexte).
void apreslitteraltexte(int32_t tag, std::string_view texte);

} // namespace Vexo
