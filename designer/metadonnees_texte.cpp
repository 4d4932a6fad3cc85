#include "designer/metadonnees_texte.h"

namespace designer
{

std::vector<std::string> couper(std::string_view texte, char separateur)
{
    std::vector<std::string> cellules;
    std::size_t debut = 0;
    for (;;) {
        const std::size_t fin = texte.find(separateur, debut);
        if (fin == std::string_view::npos) {
            cellules.emplace_back(texte.substr(debut));
            return cellules;
        }
        cellules.emplace_back(texte.substr(debut, fin - debut));
        debut = fin + 1;
    }
}

const std::string& cellule(const std::vector<std::string>& cellules, std::size_t n)
{
    static const std::string vide;
    return n < cellules.size() ? cellules[n] : vide;
}

std::string pairesvides()
{
    return std::string(32, exposant2);
}

} // namespace designer
