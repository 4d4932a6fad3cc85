// Snippet expansion: the script that an element's metadata carries,
// appended after the element's generated line with its container, index,
// keywords and parameter values filled in.
#include "designer/metadonnees_texte.h"
#include "designer/module2.h"
#include "platform/text/cp1252.h"
#include "start/motscles.h"

#include <utility>

namespace Module2
{

namespace
{

// Keyword tokens "#n#" for the instruction codes; functions (0..30) and
// the program's own instructions stay as written.
void remplacermotscles(std::string& modele)
{
    const int premier = Module1::octetinstr(Module1::premiereinstruction);
    const int dernier = Module1::octetinstr(Module1::derniereinstruction);
    for (int n = premier; n <= dernier; ++n) {
        if (modele.find('#') == std::string::npos)
            return;
        modele = cp1252::replaceAll(std::move(modele), "#" + std::to_string(n) + "#",
                                    Module1::tabmotscles[std::size_t(n)]);
    }
}

} // namespace

void ajoutemodele(int conteneur, int index)
{
    using designer::cellule;
    if (metaelement.empty())
        return;
    champsitf = designer::couper(metaelement, '|');
    std::string modele = cellule(champsitf, 2);
    // A record without its pair list (never written by the designer) has no parameters.
    const std::string paires = cellule(champsitf, 3);
    champsitf.clear();
    if (modele.empty() || modele == "-")
        return;
    champsitf = designer::couper(paires, designer::exposant2);

    if (conteneur != 2) {
        modele = cp1252::replaceAll(std::move(modele), "!A1!", std::to_string(conteneur));
        modele = cp1252::replaceAll(std::move(modele), "!a1!", std::to_string(conteneur));
    }
    modele = cp1252::replaceAll(std::move(modele), "!A2!", std::to_string(index));
    modele = cp1252::replaceAll(std::move(modele), "!a2!", std::to_string(index));
    remplacermotscles(modele);
    for (std::size_t k = 0; k < 16; ++k) {
        const std::string& valeur = cellule(champsitf, 2 * k);
        const std::string& nom = cellule(champsitf, 2 * k + 1);
        if (valeur.empty() || nom.empty())
            continue;
        modele = cp1252::replaceAll(std::move(modele), "!" + nom + "!", valeur);
    }
    champsitf.clear();
    tamponitf += "\r\n" + modele;
}

} // namespace Module2
