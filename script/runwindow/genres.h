// The element kinds of the run-time window as rows: the control arrays
// that gadget instructions reach through the element registry, each with
// its surface, its counter slot in `nbelements` and the instruction that
// creates it. The kinds themselves, their numbers and names, are listed
// in start/genres.h.
#pragma once

#include <cstdint>

#include "start/genres.h"

namespace Vexo
{

inline constexpr int nbgenres = genres::nombre;

enum class Surface : int8_t { Feuille = 0, Fenetre = 1, Aucune = 2 };

struct GenreElement {
    const char* tableau; // the control array's name on FrmVexo1
    Surface surface;
    int16_t slot;       // entry of nbelements
    const char* motcle; // the instruction that makes it
};

// The row of a kind; null outside 0 .. nbgenres - 1.
const GenreElement* genreelement(int genre);

} // namespace Vexo
