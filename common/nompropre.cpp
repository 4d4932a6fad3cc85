/*
 * Trimming comes first, so the letter raised is never a blank; one byte is enough, as Windows-1252
 * has single-byte characters.
 */
#include "common/nompropre.h"

#include "platform/text/cp1252.h"
#include "start/textes.h"

namespace Module1
{

std::string nompropre(std::string_view texte)
{
    std::string resultat = cp1252::trim(texte);
    if (!resultat.empty())
        resultat[0] = cp1252::upper(resultat[0]);
    return resultat;
}

std::string textepropre(int n)
{
    return nompropre(texte(n));
}

} // namespace Module1
