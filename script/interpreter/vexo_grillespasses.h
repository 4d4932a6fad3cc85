// Arrays of two indices whose elements the passes read (vexo_passes.cpp,
// VEXO_PLACE2): the array found last kept, and its look-up
// (vexo_grillespasses.cpp). Include after vexo_lecture.h.
#pragma once

#include <cstdint>

#pragma GCC visibility push(hidden)
namespace Vexo::rapide
{

// An array of two indices whose elements the passes find without looking
// its name and bounds up again (as Tableau1): its head's six bytes kept, so
// that a write into them (from an element of another array whose bounds
// were damaged) is seen at the next read, which then looks it up again.
struct Tableau2 {
    int32_t nom = 0;     // the value area of its name; 0: none
    int32_t tete = 0;    // the place of its head, its three bounds
    uint64_t bornes = 0; // those six bytes, 16 bits up
    int32_t premier = 0; // the place of its first element
    int32_t ligne = 0;   // bytes from one first index to the next
    int32_t pas = 0;     // bytes from one second index to the next
    uint64_t fin1 = 0;   // its first bound + 1
    uint64_t fin2 = 0;   // its second bound + 1
};

// The place of the element (x, y) of the array named at nom, as
// placeelement2tete finds it, with the array kept in `c` for the next ones
// when all its elements lie within the array area (else c.nom 0). In a
// file and a section of its own, after all the interpreter's code
// (cmake/interprete.ld): it moves none of its routines.
int32_t placegrille(const uint8_t* m, int32_t nom, double x, double y, Tableau2& c);

} // namespace Vexo::rapide
#pragma GCC visibility pop
