// Helpers shared by the command builders of modMMC.
#pragma once

#include "platform/media/drives/clscdrom.h"

#include <array>
#include <cstdint>
#include <string>

namespace modMMC::detail
{

using Bloc = std::array<uint8_t, 12>;

// The block has 12 bytes whatever the command, so longueur must give the real command length.
inline bool envoyer(const std::string& DrvID, const Bloc& bloc, int longueur, bool attendre, int32_t sens,
                    uint8_t* tampon, int32_t taille, int16_t delai)
{
    return cdromcommun().ExecCMD(DrvID, bloc.data(), longueur, attendre, sens, tampon, taille, delai);
}

// A 16-bit field, high byte first.
inline void ecrire16(uint8_t* p, int32_t valeur)
{
    // Higher bits are dropped: 70000 would become 0x1170, so larger values must be limited before
    // the call.
    p[0] = static_cast<uint8_t>((valeur >> 8) & 0xFF);
    p[1] = static_cast<uint8_t>(valeur & 0xFF);
}

inline int32_t lire16(const uint8_t* p)
{
    return (p[0] << 8) | p[1];
}

// A set top bit gives a negative result: 80 00 00 2A reads as 0x8000002A in a signed 32-bit value.
inline int32_t lire32(const uint8_t* p)
{
    return clsCDROM::LShift(p[0], 24) | clsCDROM::LShift(p[1], 16) | clsCDROM::LShift(p[2], 8) | p[3];
}

} // namespace modMMC::detail
