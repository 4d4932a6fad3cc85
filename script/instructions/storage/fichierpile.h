// The stack file of STACK W: one stack as text lines, each ended by CR LF.
//
//   line 1          the capacity
//   lines 2, 3      the count of numbers, the count of texts
//   then per slot 0..capacity: its text, then its number
//
// Texts are written without their outer blanks, an empty one as "-" (so a
// text "-" or one of blanks loads as the empty text). Numbers have at most
// 15 significant digits, "." whatever the locale, "0.5" rather than ".5",
// and the exponent form (1E+20) for extremes. A file that ends early, whose
// capacity or count is no number, negative, or more than the file could
// hold (a count above the capacity), is refused whole.
#pragma once

#include <string>
#include <string_view>

#include "script/instructions/storage/stockage.h"

namespace Vexo::fichierpile
{

// The text of a stack of the given capacity (its lists hold slots 0..capacity).
std::string former(const Pile& pile, int16_t capacite);
// Reads a file: the stack with its lists of slots 0..capacity.
bool lire(std::string_view octets, Pile& pile, int16_t& capacite);

// ---- The stacks of `piles` and a file (real, Windows-style path).
// Saves stack 0..2; answers the capacity, or 0 when the capacity is 0 or
// the file could not be written (an old file is then kept).
int16_t sauver(const std::string& chemin, int pile);
// Loads stack 0..2: a larger capacity in the file raises the stores'; the
// stack's slots above the file's capacity are cleared. Answers the
// capacity, or 0 for a missing or damaged file (nothing then changes).
int16_t charger(const std::string& chemin, int pile);

} // namespace Vexo::fichierpile
