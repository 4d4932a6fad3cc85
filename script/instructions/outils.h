// Small helpers shared by the instruction handlers of this folder.
#pragma once

#include <cmath>
#include <cstdint>
#include <string>

#include "script/interpreter/vexo.h"
#include "script/interpreter/vexo_memoire.h"

namespace Vexo::outils
{

// Decodes a text destination. A text literal (no string variable behind it)
// sets status 1; answers false when the handler must stop.
inline bool destinationtexte()
{
    lireoperande(modetexte);
    if (etatexec != 0)
        return false;
    if (indtexte == 0) {
        etatexec = etaterreur;
        return false;
    }
    return true;
}

// Decodes a text destination and hands the text to it.
inline void rendretexteverif(const std::string& texte)
{
    if (!destinationtexte())
        return;
    rendretexte(texte);
}

// Reads one number: truncated towards zero when asked, then limited.
inline double nombre(double bas, double haut, bool tronquer = true)
{
    return lirenombre(bas, haut, tronquer);
}

// Position of the ten numeric locals of script s (s / 10 selects the slot), 0 when the slot is empty.
inline int32_t locales(int32_t s)
{
    int32_t tete = entetescript(s / 10 * 10);
    return tete == 0 ? 0 : tete + 6;
}
// `vartextes` slot of the string local Vn$ of script s.
inline int32_t slottextelocal(int32_t s, int n)
{
    return s / 10 * 10 + 245 + n;
}
inline std::string& textelocal(int32_t s, int n)
{
    return vartextes[static_cast<std::size_t>(slottextelocal(s, n))];
}

// A number written as a text with `decimales` places, halves to even, as the
// text blocks and the assignment write it.
std::string nombreentexte(double v, int decimales);
// The same written over `texte`, which keeps its room.
void nombreentexte(double v, int decimales, std::string& texte);

// Hands a number to the destination unless the handler failed.
inline void resultat(double v)
{
    if (etatexec == 0)
        rendrenombre(v);
}

} // namespace Vexo::outils
