// New base names of object files, and the size a picture is stored at.
#include <cmath>

#include "platform/fs/fichiers.h"
#include "script/database/objects/objets.h"
#include "script/database/transfer/transfer.h"

namespace Vexo2::objets
{

std::string prefixenom(int32_t fiche, int32_t champ, int64_t slot, int16_t heure)
{
    return std::to_string(fiche) + std::to_string(champ) + std::to_string(slot) + std::to_string(heure);
}

std::string nouveaunom(int32_t fiche, int32_t champ, int64_t slot, const std::string& dossier,
                       const std::string& suffixe, const std::string& extension, int32_t maximum)
{
    // Drawn again while taken; a folder that answers every name as taken
    // cannot hold the loop for ever.
    for (int essai = 0; essai < 1000; ++essai) {
        const std::string nom =
            ajusternom(prefixenom(fiche, champ, slot, nombreheure()), textehasard(), suffixe, maximum);
        if (nom.empty())
            return {};
        if (!fichiers::existe(dossier + "\\" + nom + extension))
            return nom;
    }
    return {};
}

namespace
{

// One fitting pass: a side over its limit brings both down in proportion.
void passe(double& w, double& h, double maxw, double maxh)
{
    double a = maxw, b = maxh;
    if (w > a && h > b) {
        a = w / (h / b);
        b = h / (w / a);
    } else if (w > a) {
        b = h / (w / a);
    } else if (h > b) {
        a = w / (h / b);
    } else {
        return;
    }
    w = a;
    h = b;
}

int32_t pixels(double v)
{
    const double r = std::nearbyint(v);
    if (!(r >= 1))
        return 1;
    return r > 2147483647.0 ? 2147483647 : static_cast<int32_t>(r);
}

} // namespace

Taille taillecadree(double w, double h, double maxw, double maxh)
{
    // A limit of 0 or below leaves its side as the surface has it.
    if (maxw <= 0)
        maxw = std::max(w, 1.0);
    if (maxh <= 0)
        maxh = std::max(h, 1.0);
    passe(w, h, maxw, maxh);
    passe(w, h, maxw, maxh);
    return {pixels(w), pixels(h)};
}

} // namespace Vexo2::objets
