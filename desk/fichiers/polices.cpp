#include "desk/fichiers/polices.h"

#include "platform/fs/fichiers.h"
#include "platform/text/cp1252.h"
#include "platform/text/values.h"

namespace Module1
{

std::optional<std::vector<std::string>> lirepolices(const std::string& chemin)
{
    if (!fichiers::estFichier(chemin))
        return std::nullopt;
    std::string contenu;
    if (!fichiers::lire(chemin, contenu))
        return std::nullopt;
    std::vector<std::string> noms;
    valeurs::LecteurValeurs lecteur(std::move(contenu));
    while (auto valeur = lecteur.texte()) {
        std::string nom = cp1252::trim(*valeur);
        if (!nom.empty())
            noms.push_back(std::move(nom));
    }
    return noms;
}

bool ecrirepolices(const std::string& chemin, const std::vector<std::string>& noms)
{
    std::vector<std::string> lignes;
    lignes.reserve(noms.size());
    for (const std::string& nom : noms)
        lignes.push_back(cp1252::trim(nom));
    return fichiers::ecrireLignes(chemin, lignes);
}

} // namespace Module1
