// MATHTOOLS G as a letter of numbers: from a decoded statement the run loop
// reads its two numbers and writes the value given back, so that a loop
// rounding values does not leave it at each one. (A file of its own,
// compiled alone, its routine in the section after all the program's other
// code: the handlers keep their places.)
#include "script/instructions/arrondis.h"

#include <cmath>

#include "platform/text/numbers.h"
#include "script/instructions/donneeslitterales.h"
#include "script/interpreter/vexo.h"

namespace Vexo
{

[[gnu::section(DONNEES_APRES)]] double lettreGnombres()
{
    // 1 to 15 places (borner gives 1 for a value that is no number); 10 to
    // that power by products, each exact, as std::pow gives it.
    const int places = static_cast<int>(borner(std::trunc(tabargs[1]), 1, 15));
    double f = 1;
    for (int k = 0; k < places; ++k)
        f *= 10;
    const double r = numtext::roundHalfEven(tabargs[0] * f) / f;
    return std::isfinite(r) ? r : tabargs[0];
}

} // namespace Vexo
