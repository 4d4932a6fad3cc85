#include "start/demarrage.h"

#include "platform/fs/chemins.h"
#include "platform/fs/fichiers.h"
#include "platform/fs/synchro.h"
#include "platform/text/cp1252.h"
#include "start/arborescence.h"
#include "start/globales.h"
#include "start/installation.h"
#include "start/memoirecouleurs.h"
#include "start/proprietes.h"
#include "start/serveur.h"
#include "start/tables.h"

namespace Module1
{

// Messages name files as the user sees them on this system.
static std::string local(const std::string& chemin)
{
    return cp1252::fromUnicode(chemins::versLocal(chemin));
}

static std::string messagedossier(const std::string& chemin)
{
    if (fichiers::existe(chemin) && !fichiers::estDossier(chemin))
        return "Un fichier porte le nom du dossier " + local(chemin) +
               " : il est laiss\xE9 tel quel et le dossier n'est pas cr\xE9\xE9";
    return "Impossible de cr\xE9"
           "er le dossier " +
           local(chemin);
}

// The defaults of the program folder, at a first start or to complete
// one that was interrupted (its mark still stands), and the desks' colour
// sets. The files are written without waiting for the disk one by one;
// one wait at the end covers them all, and only then does the mark go.
static void installer(bool premier, std::vector<std::string>& avertissements)
{
    const std::string marque = marqueinstallation();
    if (!premier && !fichiers::estFichier(marque)) {
        copiercouleursbureaux();
        return;
    }
    fichiers::definirSynchroDifferee(true);
    bool installe = false;
    if (!fichiers::estDossier(dossierprogramme)) {
        avertissements.push_back("Dossier du programme introuvable : " + local(dossierprogramme));
    } else {
        for (const std::string& manque : installerdefauts())
            avertissements.push_back("Fichier non install\xE9 : " + local(manque));
        installe = true;
    }
    copiercouleursbureaux();
    fichiers::definirSynchroDifferee(false);
    if (fichiers::synchroniser(dossiertarvo) && installe)
        fichiers::supprimerFichier(marque);
}

ResultatDemarrage preparerdonnees(const QString& dossierapplication)
{
    ResultatDemarrage r;
    fixerdossiers(dossierapplication);

    const ResultatArborescence arbre = creerarborescence();
    premierdemarrage = arbre.premier;
    for (const std::string& echec : arbre.echecs)
        r.avertissements.push_back(messagedossier(echec));
    if (!arbre.utilisable) {
        r.message = "Le dossier de donn\xE9"
                    "es " +
                    local(dossierdonnees) +
                    " ne peut pas \xEA"
                    "tre cr\xE9\xE9";
        return r;
    }

    r.source = chargertextes(dossierdonnees, languesysteme);
    const std::string langdat = chemins::joindre(dossierdonnees, "conf\\lang.dat");
    if (!fichiers::existe(langdat))
        r.avertissements.push_back("Le fichier des textes " + local(langdat) +
                                   " n'a pas pu \xEA"
                                   "tre \xE9"
                                   "crit");

    installer(premierdemarrage, r.avertissements);

    remplirproprietes();
    remplircouleurs();
    remplirgenres();
    lirememoirecouleurs(memoirecouleurs(), chemins::joindre(dossierdonnees, "conf\\color.dat"), 0);

    lireserveur();
    creerlistesmedias();
    r.ok = true;
    return r;
}

} // namespace Module1
