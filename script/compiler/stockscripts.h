// The program store `stockscripts`: the compiled scripts 10, 20 .. 640.
//
// Directory `repscripts`: 64 `EntreeScript` records of 6 bytes; entry i
// always holds script (i + 1) * 10.
//   +0 int16  script number (0 = empty entry)
//   +2 int32  position of the script's `EnteteScript` in `zonescripts`
// Entries 0 .. nbscripts - 1 are in use, the rest are zero.
//
// Code area `zonescripts` (0x50000 bytes): the scripts one after the other
// in directory order from the area's start; `finscripts` is just past the
// last one and every byte from there to `limitescripts` is 0.
//
// `EnteteScript` (88 bytes), the head of every compiled script:
//   +0 byte 0xFE, +1 byte 0xF2
//   +2 int16  script number
//   +4 int16  total length, head to closing 0x00 inclusive (at most 32,766)
//   +6 10 doubles: the numeric locals V0 .. V9 (Vn at +6 + 8n)
//   +86 2 bytes 0
// The statements begin at +88; the last byte of a script is 0x00.
#pragma once

#include <cstdint>

// Hidden symbols: the code of the program that links them reaches them
// directly, not through the global offset table.
#pragma GCC visibility push(hidden)
namespace Vexo
{

namespace EntreeScript
{
inline constexpr int32_t taille = 6;
inline constexpr int32_t numero = 0;
inline constexpr int32_t position = 2;
} // namespace EntreeScript

namespace EnteteScript
{
inline constexpr int32_t taille = 88;
inline constexpr uint8_t marque1 = 0xFE;
inline constexpr uint8_t marque2 = 0xF2;
inline constexpr int32_t numero = 2;
inline constexpr int32_t longueur = 4;
inline constexpr int32_t locales = 6;
} // namespace EnteteScript

inline constexpr int nbentreesscripts = 64;
inline constexpr int dernierscript = 640;
inline constexpr int32_t longueurmaxscript = 32766;

extern int16_t nbscripts;
extern int32_t finscripts;
extern int32_t limitescripts;

// Empties the store: directory and code area zeroed, nbscripts 0.
void viderstock();

// Installs the compiled script at the start of `tamponcompil` (number at
// head +2, length at +4) at the entry of its number, replacing a script of
// the same number and moving the scripts behind it through `tamponcopie`.
// Status 2 when the code area or the directory has no room; the store is
// then unchanged.
void installescript();

// Position of the head of script `numero` (10 .. 640), or 0 when that
// entry holds no script.
int32_t adressescript(int numero);

// Position of the numeric local Vn (n 0..9) of script `numero`, or 0.
int32_t adresselocale(int numero, int n);

// Total length of script `numero` from its head, or 0.
int32_t longueurscript(int numero);

} // namespace Vexo
#pragma GCC visibility pop
