#include "common/decoupeinfos.h"

#include <cstdio>
#include <string_view>

namespace Module1
{

std::vector<std::string> listeinfos;

static std::string remplacerfinsdeligne(const std::string& texte)
{
    std::string resultat;
    resultat.reserve(texte.size());
    for (std::size_t i = 0; i < texte.size(); ++i) {
        if (texte[i] == '\r' && i + 1 < texte.size() && texte[i + 1] == '\n') {
            resultat += '|';
            ++i;
        } else {
            resultat += texte[i];
        }
    }
    return resultat;
}

// The part of the catalogue that a section covers; "" when a mark is missing.
static std::string partiesection(const std::string& texte, int section)
{
    if (section == 0) {
        const std::size_t diese = texte.find('#');
        if (diese == std::string::npos || diese <= 7)
            return {};
        return texte.substr(7, diese - 7);
    }
    char numero[16];
    std::snprintf(numero, sizeof numero, "#%02d", section);
    const std::size_t tete = texte.find(numero);
    if (tete == std::string::npos)
        return {};
    const std::size_t debut = tete + std::string_view(numero).size() + 1;
    if (debut > texte.size())
        return {};
    const std::size_t fin = texte.find('#', debut);
    if (fin == std::string::npos)
        return {};
    return texte.substr(debut, fin - debut);
}

int16_t decoupeinfos(int genre, int section)
{
    listeinfos.clear();
    if (genre < 0 || genre >= static_cast<int>(textesinfos.size()))
        return 0;
    const std::string& source = textesinfos[static_cast<std::size_t>(genre)];
    if (source.rfind("BIN", 0) != 0)
        return 0;
    const std::string partie = partiesection(remplacerfinsdeligne(source), section);
    if (partie.empty())
        return 0;
    std::size_t debut = 0;
    for (;;) {
        const std::size_t barre = partie.find('|', debut);
        if (barre == std::string::npos) {
            listeinfos.push_back(partie.substr(debut));
            break;
        }
        listeinfos.push_back(partie.substr(debut, barre - debut));
        debut = barre + 1;
    }
    return static_cast<int16_t>(listeinfos.size() - 1);
}

} // namespace Module1
