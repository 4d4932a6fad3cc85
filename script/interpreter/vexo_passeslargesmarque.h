// The mark of the ENDLOOP A of a loop whose passes past its IF run by
// passeslarges (vexo_passeslarges.cpp): Enonce::court.
#pragma once

#include <cstdint>

#include "script/interpreter/vexo_boucleseule.h"

namespace Vexo::rapide
{
inline constexpr uint8_t passeslargesmarque = 0x40;

// The loops of f of that shape, their ENDLOOP marked (run when decoding,
// once the passes' moves are made).
void marquerlarges(Forme& f);

// The passes of the loops marked so, and of those of pairs of letters of
// pixels (vexo_corpspixels.cpp), from passescorps.
Tour passesmarquees(const Forme& f, const Enonce& fin, uint32_t& compte, const Enonce*& ou,
                    const Enonce*& commande, uint32_t depuis);
} // namespace Vexo::rapide
