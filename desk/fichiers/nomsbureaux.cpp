#include "desk/fichiers/nomsbureaux.h"

#include "common/nompropre.h"
#include "platform/fs/fichiers.h"
#include "platform/text/values.h"
#include "start/textes.h"

#include <vector>

namespace Module1
{

static std::string chemin(const std::string& dossierdonnees)
{
    return dossierdonnees + "\\tarvo\\data.txt";
}

std::string nombureaudefaut(int bureau)
{
    return nompropre(texte(9) + " " + std::to_string(bureau));
}

bool ecrirenomsbureaux(const std::string& dossierdonnees, const NomsBureaux& noms)
{
    return fichiers::ecrireLignes(chemin(dossierdonnees), std::vector<std::string>(noms.begin(), noms.end()));
}

NomsBureaux lirenomsbureaux(const std::string& dossierdonnees)
{
    NomsBureaux noms;
    for (int n = 1; n <= 12; ++n)
        noms[n - 1] = nombureaudefaut(n);
    std::string contenu;
    if (!fichiers::estFichier(chemin(dossierdonnees))) {
        ecrirenomsbureaux(dossierdonnees, noms);
        return noms;
    }
    if (!fichiers::lire(chemin(dossierdonnees), contenu))
        return noms; // there but unreadable: shown with the defaults, left as it is
    valeurs::LecteurValeurs lecteur(std::move(contenu));
    std::string dernier = nombureaudefaut(1);
    for (int n = 1; n <= 12; ++n) {
        if (auto valeur = lecteur.texte())
            dernier = *valeur;
        noms[n - 1] = dernier;
    }
    return noms;
}

} // namespace Module1
