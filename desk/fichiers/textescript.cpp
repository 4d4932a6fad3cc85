#include "desk/fichiers/textescript.h"

#include "common/nompropre.h"

#include <algorithm>

namespace Module1
{

std::vector<Signet> signets(std::string_view texte)
{
    std::vector<Signet> r;
    std::size_t p = texte.find("!?");
    while (p != std::string_view::npos) {
        const std::size_t cr = texte.find('\r', p + 2);
        if (cr == std::string_view::npos)
            break;
        std::string titre(texte.substr(p + 2, cr - p - 2));
        titre.erase(std::remove(titre.begin(), titre.end(), '\t'), titre.end());
        r.push_back({p, std::move(titre)});
        p = texte.find("!?", p + 2);
    }
    return r;
}

std::vector<std::string> titressignets(std::string_view texte)
{
    std::vector<std::string> r;
    for (const Signet& s : signets(texte))
        r.push_back(nompropre(s.titre));
    return r;
}

std::vector<std::size_t> occurrences(std::string_view texte, std::string_view motcle)
{
    std::vector<std::size_t> r;
    const std::string cherche = std::string(motcle) + "(";
    std::size_t p = texte.find(cherche);
    while (p != std::string_view::npos) {
        r.push_back(p);
        p = texte.find(cherche, p + 1);
    }
    return r;
}

} // namespace Module1
