// The pixel work of PICTUREBUFFER on plain byte layers, without Qt: whole-
// layer copies, exchanges and blends (K), the channel posterise, ceiling and
// floor (L), the colour-keyed copies (P, and U through them), colour
// replacement (Q), rectangles (R), channel averages (S) and channel steps (T).
//
// A layer is the pixel memory of a 32-bit top-down bitmap: 4 bytes a pixel,
// blue, green, red and a fourth byte, rows from the top, no padding. Byte
// (c, x, y), channels and positions counted from 1, lies at
// ((y - 1) * width + (x - 1)) * 4 + (c - 1). No routine here reads or writes
// the fourth byte.
#pragma once

#include <array>
#include <cstddef>
#include <cstdint>

#include "script/interpreter/vexo_lettrespixels.h"

namespace Vexo::pixels
{

// The colour of the pixel at p: red + 256 green + 65536 blue (red in the low byte).
inline int32_t couleur(const uint8_t* p)
{
    return couleurpixel(p);
}

// The three layers of the buffers, all of `n` pixels when an effect uses them:
// buffer 0, its working copy and buffer 1 (null when an effect may not use it).
struct Calques {
    uint8_t* tampon = nullptr;
    uint8_t* copie = nullptr;
    uint8_t* tampon2 = nullptr;
    std::size_t n = 0;
};

// K: effect 0..14 (copies 0, 1, 3, 4, 6, 7; exchanges 2, 5, 8; blends
// (b + 2w) div 3 or (2b + w) div 3 into buffer 0, the copy or buffer 1, 9..14).
bool effetutilisetampon2(int effet); // 3..8, 13, 14
void appliquereffet(int effet, const Calques& c);

// L: operation 0 posterise (multiples of the level), 1 ceiling, 2 floor on
// the channel chosen (0 red, 1 green, 2 blue, 3 the three in the order blue,
// green, red); the other two channels take the ceiling's excess off or the
// floor's shortfall on, each kept within 0..255.
void filtrercanaux(uint8_t* calque, std::size_t n, int operation, int choix, int32_t niveau);

// P: effect 0..13 with the key and transparent colours. Where layer A has
// the key colour the pixel of layer B is taken instead; a taken pixel of the
// transparent colour is not written into D.
struct Trio {
    uint8_t* destination;
    const uint8_t* premier;
    const uint8_t* second;
};
// The layers of effect 0..13 of P (null entries when the layers are missing).
Trio trioeffet(int effet, const Calques& c);
void copiercle(const Trio& t, std::size_t n, int32_t cle, int32_t transparente);
// U: effect 0..13, the same copies as P's odd effect (effect | 1) with the
// key and the transparent colour equal.
inline int effetclepourtransparence(int effet)
{
    return effet | 1;
}

// J, Q, R: colours already split into red, green, blue.
void remplir(uint8_t* calque, std::size_t n, uint8_t rouge, uint8_t vert, uint8_t bleu);
void remplacer(uint8_t* calque, std::size_t n, int32_t cherchee, uint8_t rouge, uint8_t vert, uint8_t bleu);
// R on a layer of width x height: columns x .. x2 and rows y .. y2 with
// x2 = x + (w limited to 1 .. width - x), the same for y; nothing when x is
// not below the width or y not below the height. x, y, w, h are 1..65535.
void rectangle(uint8_t* calque, int32_t largeur, int32_t hauteur, int32_t x, int32_t y, int32_t w, int32_t h,
               uint8_t rouge, uint8_t vert, uint8_t bleu);

// S: the average level of red, green and blue in whole percent (truncated).
std::array<double, 3> moyennes(const uint8_t* calque, int32_t largeur, int32_t hauteur);

// T: channel 0 red, 1 green, 2 blue moves by amount x 2.55 (amount
// -100..100), limited to 0..255 and rounded halves to even.
void ajustercanal(uint8_t* calque, std::size_t n, int canal, double montant);

} // namespace Vexo::pixels
