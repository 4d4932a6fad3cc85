#include "desk/fichiers/pagesinfo.h"

#include "desk/fichiers/programme.h"
#include "platform/fs/fichiers.h"
#include "platform/text/cp1252.h"

namespace Module1
{

std::string dossierpagesinfo(std::string_view dossier, std::string_view nom)
{
    const std::string propre = cp1252::trim(nom);
    if (propre.empty() || dossier.empty())
        return {};
    if (!fichiers::estFichier(std::string(dossier) + nomfichierprogramme(propre)))
        return {};
    return cp1252::lower(std::string(dossier) + nomprogramme(propre) + "-ddn");
}

std::string fichierpageinfo(std::string_view dossierdonnees, int onglet)
{
    return std::string(dossierdonnees) + "\\inf-" + std::to_string(onglet) + ".txt";
}

bool ecrirepageinfo(const std::string& fichier, std::string_view texte)
{
    if (fichiers::estFichier(fichier))
        fichiers::supprimerFichier(fichier);
    return fichiers::ecrire(fichier, cp1252::trim(texte) + "\r\n");
}

} // namespace Module1
