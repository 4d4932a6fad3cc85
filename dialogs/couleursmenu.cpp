#include "dialogs/couleursmenu.h"

#include "platform/fs/fichiers.h"
#include "platform/text/values.h"
#include "start/globales.h"

#include <cmath>

namespace Module1
{

std::vector<int32_t> lirecouleursmenu(int combien)
{
    std::string contenu;
    if (!fichiers::lire(dossierdonnees + "\\tarvo\\menu.dat", contenu))
        return {};
    valeurs::LecteurValeurs lecteur(std::move(contenu));
    std::vector<int32_t> lu;
    for (int i = 0; i < combien; ++i) {
        const std::optional<double> v = lecteur.nombre();
        const double n = v && std::isfinite(*v) ? *v : 0;
        lu.push_back(n >= -2147483648.0 && n <= 2147483647.0 ? int32_t(std::llround(n)) : 0);
    }
    return lu;
}

} // namespace Module1
