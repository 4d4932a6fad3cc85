/*
 * Writes a table model as text, one trimmed value a line, and reads it back in the same order.
 */
#include "tools/web/page/modele.h"

#include "platform/text/cp1252.h"

namespace pageweb
{

std::string ecriremodele(const ModeleTableau& m)
{
    std::string t;
    for (const std::string& v : m)
        t += cp1252::trim(v) + "\r\n";
    return t;
}

// Fewer lines than values gives nothing; lines beyond them are ignored. A blank line counts as an
// empty value.
std::optional<ModeleTableau> liremodele(std::string_view texte)
{
    ModeleTableau m;
    std::size_t n = 0, debut = 0;
    while (n < m.size() && debut < texte.size()) {
        std::size_t fin = texte.find('\n', debut);
        const bool dernier = fin == std::string_view::npos;
        if (dernier)
            fin = texte.size();
        std::string_view ligne = texte.substr(debut, fin - debut);
        if (!ligne.empty() && ligne.back() == '\r')
            ligne.remove_suffix(1);
        m[n++] = cp1252::trim(ligne);
        // Without a final line feed this goes past the end, which stops the loop.
        debut = fin + 1;
    }
    if (n < m.size())
        return std::nullopt;
    return m;
}

} // namespace pageweb
