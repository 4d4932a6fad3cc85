#include "common/liredeclarations.h"

#include "platform/text/cp1252.h"
#include "platform/text/numbers.h"

#include <algorithm>
#include <cmath>

namespace Module1
{

TableDeclarations tabcmdutil;

void videdeclarations()
{
    for (auto& ligne : tabcmdutil)
        for (int c = 0; c <= 64; ++c)
            ligne[static_cast<std::size_t>(c)].clear();
}

// A number line: its value, the position moved past the line end.
static long lirenombre(std::string_view donnees, std::size_t& position)
{
    const std::size_t fin = std::min(donnees.find('\n', position), donnees.size());
    std::string_view ligne = donnees.substr(position, fin - position);
    if (!ligne.empty() && ligne.back() == '\r')
        ligne.remove_suffix(1);
    position = std::min(fin + 1, donnees.size());
    const double valeur = numtext::val(ligne);
    if (!std::isfinite(valeur) || valeur < -2147483648.0 || valeur > 2147483647.0)
        return 0;
    return static_cast<long>(valeur);
}

static std::string lirechamp(std::string_view donnees, std::size_t& position)
{
    const long longueur = lirenombre(donnees, position);
    const std::size_t reste = donnees.size() - position;
    const std::size_t aprendre = std::min(reste, static_cast<std::size_t>(std::max(0L, longueur + 2)));
    const std::size_t agarder = std::min(aprendre, static_cast<std::size_t>(std::max(0L, longueur)));
    std::string champ = cp1252::trim(donnees.substr(position, agarder));
    position += aprendre;
    return champ == "#" ? std::string() : champ;
}

void liredeclarations(std::string_view donnees, std::size_t& position, int n)
{
    videdeclarations();
    position = std::min(position, donnees.size());
    for (int c = 2; c <= n; ++c) {
        if (position >= donnees.size())
            return; // the rest of the fields stay empty
        for (int r = 0; r < nblignescmdutil; ++r) {
            std::string champ = lirechamp(donnees, position);
            if (c < nbcolonnescmdutil)
                tabcmdutil[static_cast<std::size_t>(r)][static_cast<std::size_t>(c)] = std::move(champ);
        }
    }
}

} // namespace Module1
