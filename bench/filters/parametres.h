// The parameter each numbered filter takes in normal use, shared by the
// benchmark and the comparison tool so that both time the same work.
#pragma once

#include <cstdint>

namespace bancfiltres
{

inline int32_t parametre(int32_t numero)
{
    switch (numero) {
    case 1:
        return 2;
    case 4:
        return 4;
    case 6:
        return 1;
    case 7:
    case 8:
    case 10:
        return 0x404040;
    case 14:
        return 20;
    case 15:
        return 4;
    case 16:
        return 2;
    case 17:
        return 10;
    case 18:
        return 0x808080;
    case 21:
    case 22:
    case 23:
        return 15;
    case 29:
        return 25;
    case 30:
        return 15;
    case 31:
        return 110;
    case 36:
        return 0x3080C0;
    case 37:
        return 0x102030;
    default:
        return 0;
    }
}

} // namespace bancfiltres
