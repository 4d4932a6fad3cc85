/*
 * Sets the global adresseserveur from a file under dossierdonnees, so that folder must be known
 * before lireserveur runs.
 */
#include "start/serveur.h"

#include "platform/fs/chemins.h"
#include "platform/fs/fichiers.h"
#include "platform/text/cp1252.h"
#include "platform/text/values.h"
#include "start/globales.h"

namespace Module1
{

static std::string adresseenregistree()
{
    std::string contenu;
    const std::string chemin = chemins::joindre(dossierdonnees, "conf\\tarvo-dev.dat");
    // A missing file, a failed read, no value and a blank value all end as "", so the caller needs
    // one test for the fallback.
    if (!fichiers::estFichier(chemin) || !fichiers::lire(chemin, contenu))
        return {};
    valeurs::LecteurValeurs lecteur(std::move(contenu));
    const auto valeur = lecteur.texte();
    return valeur ? cp1252::trim(*valeur) : std::string();
}

void lireserveur()
{
    std::string adresse = adresseenregistree();
    if (adresse.empty())
        adresse = adresseserveurdefaut;
    // The suffix is added as is: an address already ending in '/' gives "//data/".
    adresseserveur = adresse + "/data/";
}

} // namespace Module1
