#include "tools/finder/extensions.h"

#include "platform/fs/fichiers.h"
#include "platform/text/cp1252.h"
#include "platform/text/values.h"
#include "start/globales.h"

namespace Module1
{

std::string fichierextensions()
{
    return dossierdonnees + "\\conf\\extention.dat";
}

std::vector<std::string> lireextensions(const std::string& chemin)
{
    std::vector<std::string> filtres;
    std::string contenu;
    if (!fichiers::estFichier(chemin) || !fichiers::lire(chemin, contenu))
        return filtres;
    for (const std::string& v : valeurs::toutesValeurs(contenu))
        if (const std::string t = cp1252::trim(v); !t.empty())
            filtres.push_back(t);
    return filtres;
}

bool ajouterextension(const std::string& chemin, std::string_view filtre)
{
    const std::string f = cp1252::trim(filtre);
    if (f.empty())
        return false;
    return fichiers::ajouter(chemin, f + "\r\n");
}

bool retirerextension(const std::string& chemin, std::string_view filtre)
{
    const std::string f = cp1252::lower(cp1252::trim(filtre));
    if (f.empty() || !fichiers::estFichier(chemin))
        return false;
    std::vector<std::string> gardees;
    for (const std::string& v : lireextensions(chemin))
        if (cp1252::lower(v) != f)
            gardees.push_back(v);
    return fichiers::ecrireLignes(chemin, gardees);
}

} // namespace Module1
