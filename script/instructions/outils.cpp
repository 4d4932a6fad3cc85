#include "script/instructions/outils.h"

#include "platform/text/numbers.h"

namespace Vexo::outils
{

void nombreentexte(double v, int decimales, std::string& texte)
{
    static constexpr double puissances[] = {1e0, 1e1, 1e2,  1e3,  1e4,  1e5,  1e6,  1e7,
                                            1e8, 1e9, 1e10, 1e11, 1e12, 1e13, 1e14, 1e15};
    const double f = decimales >= 0 && decimales <= 15 ? puissances[decimales] : std::pow(10.0, decimales);
    // A whole v whose product by f is exact comes back from the rounding as
    // it is.
    double r = v;
    if (!(decimales >= 0 && v == std::trunc(v) && std::fabs(v) * f < 9007199254740992.0)) {
        r = numtext::roundHalfEven(v * f) / f;
        if (!std::isfinite(r))
            r = v;
    }
    // The text of a number has no blank and no point without a digit
    // before it: nothing for normalisernombre to mend.
    char buf[32];
    texte.assign(buf, numtext::text(r, buf));
}

std::string nombreentexte(double v, int decimales)
{
    std::string texte;
    nombreentexte(v, decimales, texte);
    return texte;
}

} // namespace Vexo::outils
