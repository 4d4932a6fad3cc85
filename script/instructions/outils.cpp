#include "script/instructions/outils.h"

#include "platform/text/numbers.h"

namespace Vexo::outils
{

std::string nombreentexte(double v, int decimales)
{
    double f = std::pow(10.0, decimales);
    double r = numtext::roundHalfEven(v * f) / f;
    if (!std::isfinite(r))
        r = v;
    return normalisernombre(numtext::text(r));
}

} // namespace Vexo::outils
