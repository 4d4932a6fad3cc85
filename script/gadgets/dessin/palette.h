// The colour palette `tabpalette`: 2049 colours (red in the low byte),
// created all black on first use, read by COLORGRADIENT H and I and by the
// fractal renderer, gone at the engine's initialisation. Entries 0..2047
// divide into segments of L = 16 x 2^code entries for a size code 0..6.
#pragma once

#include <cstdint>
#include <vector>

namespace Vexo::palette
{

// Empty while the palette does not exist.
extern std::vector<int32_t> tabpalette;
// Creates it (2049 entries of 0) when it does not exist.
void creer();
// 16, 32 .. 1024.
inline int32_t longueursegment(int code)
{
    return 16 << code;
}
// The segment operand limited for the size code: 0 .. 2048 / L - 1.
int32_t bornersegment(int code, double segment);

// D: entries of the segment from colour 1 one step at a time toward colour
// 2 (channels in single precision, rounded halves to even); colour 2 itself
// is not stored, the first entry keeps colour 1's fourth byte.
void rampe(int code, int32_t segment, int32_t couleur1, int32_t couleur2);
// J: every entry's channels plus (mode 1) or minus (mode 0) the amount,
// each limited to 0..255, the fourth byte dropped.
void eclaircir(int code, int32_t segment, bool plus, int montant);
// K: entries first..last in reverse order; ranges of up to four entries
// (and a last below the first) are left alone.
void inverser(int32_t premier, int32_t dernier);
// O: the source segment over the destination; P: the two segments exchanged.
void copier(int code, int32_t source, int32_t destination);
void echanger(int code, int32_t segment1, int32_t segment2);

} // namespace Vexo::palette
