#include "desk/fichiers/aideligne.h"

#include "platform/fs/fichiers.h"
#include "platform/text/cp1252.h"

#include <algorithm>

namespace Module1
{

Selection instructionsouscurseur(std::string_view texte, std::size_t curseur)
{
    curseur = std::min(curseur, texte.size());
    std::size_t debut = curseur;
    while (debut > 0 && texte[debut - 1] != '\r' && texte[debut - 1] != '\n')
        --debut;
    std::size_t fin = texte.find("\r\n", debut);
    if (fin == std::string_view::npos)
        fin = texte.size();
    auto blanc = [](char c) { return c == '\r' || c == '\n' || c == '\t' || c == ' '; };
    while (debut < fin && blanc(texte[debut]))
        ++debut;
    while (fin > debut && blanc(texte[fin - 1]))
        --fin;
    return {debut, fin - debut};
}

Instruction decouperinstruction(std::string_view instruction)
{
    std::string s(instruction);
    std::replace(s.begin(), s.end(), '\t', ' ');
    s = cp1252::trim(s);
    const std::size_t parenthese = s.find('(');
    if (s.empty() || s.back() != ')' || parenthese == std::string::npos)
        return {132, {}, {}};
    return {0, cp1252::trim(s.substr(0, parenthese)), s.substr(parenthese + 1, 1)};
}

std::string pagelettre(const std::string& dossiermotscles, const std::vector<std::string>& categories,
                       const std::string& motcle, const std::string& lettre)
{
    std::vector<std::string> places;
    for (const std::string& c : categories)
        places.push_back(dossiermotscles + "\\" + cp1252::trim(c));
    places.push_back(dossiermotscles);
    for (const std::string& place : places) {
        if (!fichiers::estFichier(place + "\\" + motcle + ".rtf"))
            continue;
        const std::string dossier = place + "\\" + motcle;
        const std::string page = dossier + "\\" + lettre + ".rtf";
        if (!fichiers::estDossier(dossier) || !fichiers::estFichier(page))
            return {};
        return page;
    }
    return {};
}

} // namespace Module1
