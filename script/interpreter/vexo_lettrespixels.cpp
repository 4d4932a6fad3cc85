// The letters of pixels (vexo_lettrespixels.h).
#include "script/interpreter/vexo_lettrespixels.h"

#include "script/interpreter/vexo_forme.h"

namespace Vexo
{

// Keeps one entry per code and letter: installerlettrepixels adds or replaces it, and lettrepixels
// finds the one matching a letter of numbers.
std::vector<LettrePixels> lettrespixels;

void installerlettrepixels(Instr code, const LettrePixels& l)
{
    LettrePixels n = l;
    // Whatever code the caller left in l is overwritten here.
    n.code = octetinstr(code);
    for (LettrePixels& p : lettrespixels) {
        if (p.code == n.code && p.lettre == n.lettre) {
            // Replaced in place, so the numbers lettrepixels gave for other entries still hold.
            p = n;
            return;
        }
    }
    lettrespixels.push_back(n);
}

int lettrepixels(int place)
{
    if (place < 0 || static_cast<std::size_t>(place) >= lettresnombres.size())
        return -1;
    const LettreNombresCode& c = lettresnombres[static_cast<std::size_t>(place)];
    for (std::size_t k = 0; k < lettrespixels.size(); ++k) {
        // Comparing calcul too makes a letter whose routine has since changed give -1.
        const LettrePixels& p = lettrespixels[k];
        // (the same number of numbers and result as the shape it declares)
        if (p.code == c.code && p.lettre == c.l.lettre && p.calcul == c.l.calcul &&
            c.l.entrees == (p.ecrit ? 4 : 3) && c.l.resultat == !p.ecrit)
            return static_cast<int>(k);
    }
    return -1;
}

} // namespace Vexo
