// Numbers of the script database: operands made whole and limited, number
// text of the descriptors and record texts, and the conversion of a number
// written into a number field or column by its kind and bounds.
#pragma once

#include <cstdint>
#include <string>
#include <string_view>

#include "script/database/catalogue/catalogue.h"

namespace Vexo2
{

// low when v is below it, otherwise the smaller of v and high.
int32_t bornerentier(int32_t v, int32_t bas, int32_t haut);
// An operand truncated towards zero, as a 32-bit integer (0 when it does not
// fit: the conversion is skipped), then limited to bas .. haut.
int32_t entierborne(double v, int32_t bas, int32_t haut);
// The nearest 32-bit integer, halves to the even neighbour; false when it
// does not fit.
bool arrondi32(double v, int32_t& sortie);

// A double as text: rounded to 15 decimal places, at most 15 significant
// digits, "." as the decimal point, "0." before a leading point, an exponent
// form for extremes.
std::string textereel(double v);
// The leading number of a text (blanks skipped, "&H"/"&O", exponent); 0
// when there is none.
double valeurtexte(std::string_view texte);

// The value stored for v in a number field or column of kind 2, 3 or 4
// (param1 the upper, param2 the lower bound, in force only when both are
// non-zero): kind 2 limited to the range (a whole number then), kind 3 also
// truncated towards zero, kind 4 the percentage of the range (0 without a
// range; the lower bound when both bounds are equal). Other kinds keep v.
double convertirnombre(double v, const EntreeChamp& champ);

} // namespace Vexo2
