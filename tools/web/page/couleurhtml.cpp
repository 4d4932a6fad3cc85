#include "tools/web/page/couleurhtml.h"

#include <cstdio>

namespace pageweb
{

std::string couleurhtml(uint32_t couleur)
{
    char texte[8];
    std::snprintf(texte, sizeof texte, "%02X%02X%02X", unsigned(couleur & 0xFF),
                  unsigned((couleur >> 8) & 0xFF), unsigned((couleur >> 16) & 0xFF));
    return texte;
}

} // namespace pageweb
