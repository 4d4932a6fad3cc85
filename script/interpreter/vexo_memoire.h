// Fast byte access to the engine memory for the run loop and the decoder.
//
// The memory, its areas and the byte routines of the handler protocol
// (lireoctet ... ecrirereel, copierbloc, effacerbloc) are the compiler
// layer's; these inline readers do the same checked reads without a call,
// since the decoder reads every byte of every statement. Outside the memory
// they read 0 and write nothing, so damaged code can never reach past it.
#pragma once

#include <cstdint>
#include <cstring>

#include "script/compiler/memoire.h"
#include "script/compiler/stockscripts.h"
#include "script/compiler/variables.h"

namespace Vexo
{

inline constexpr int32_t tailledescvariable = 30;
inline constexpr int32_t tailleentete = 88;

inline bool dedans(int32_t pos, std::size_t n)
{
    return static_cast<uint64_t>(static_cast<uint32_t>(pos)) + n <= memoire.size();
}
inline uint8_t octet(int32_t pos)
{
    return static_cast<uint32_t>(pos) < memoire.size() ? memoire[static_cast<uint32_t>(pos)] : 0;
}
inline int16_t mot16(int32_t pos)
{
    int16_t v = 0;
    if (dedans(pos, 2))
        std::memcpy(&v, memoire.data() + static_cast<uint32_t>(pos), 2);
    return v;
}
// A statement length, never negative, so that skips only go forward.
inline uint16_t lirelongueur(int32_t pos)
{
    return static_cast<uint16_t>(mot16(pos));
}
inline int32_t mot32(int32_t pos)
{
    int32_t v = 0;
    if (dedans(pos, 4))
        std::memcpy(&v, memoire.data() + static_cast<uint32_t>(pos), 4);
    return v;
}
inline double reel(int32_t pos)
{
    double v = 0;
    if (dedans(pos, 8))
        std::memcpy(&v, memoire.data() + static_cast<uint32_t>(pos), 8);
    return v;
}

// Writers of exact values (the engine's own stores). A write into the code
// area is reported, as the byte routines report theirs.
inline void poseroctet(int32_t pos, uint8_t v)
{
    if (static_cast<uint32_t>(pos) < memoire.size()) {
        memoire[static_cast<uint32_t>(pos)] = v;
        signalerecriture(pos, 1);
    }
}
inline void poserreel(int32_t pos, double v)
{
    if (dedans(pos, 8)) {
        std::memcpy(memoire.data() + static_cast<uint32_t>(pos), &v, 8);
        signalerecriture(pos, 8);
    }
}

} // namespace Vexo
