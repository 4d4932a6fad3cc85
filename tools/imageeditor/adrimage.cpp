/*
 * Loads and saves the folder list as alternating path and label values. Reading trims both and
 * capitalises the label; writing first converts the whole list in memory, so that a value which
 * cannot be stored is refused before the file is touched.
 */
#include "tools/imageeditor/adrimage.h"

#include "common/nompropre.h"
#include "dialogs/signets.h"
#include "platform/fs/fichiers.h"
#include "platform/text/cp1252.h"
#include "platform/text/values.h"
#include "start/globales.h"
#include "start/textes.h"

#include <optional>

namespace Module1
{

std::string fichieradrimage()
{
    return dossierdonnees + "\\conf\\adrimage.dat";
}

DossierBibli dossierbiblidefaut()
{
    return {dossierimagescommun(), nompropre(cp1252::trim(texte(180)))};
}

std::vector<DossierBibli> lireadrimage(const std::string& fichier)
{
    if (!fichiers::estFichier(fichier))
        return {dossierbiblidefaut()};
    std::vector<DossierBibli> dossiers;
    std::string contenu;
    // A file that exists but cannot be read gives an empty list, not the default entry.
    if (!fichiers::lire(fichier, contenu))
        return dossiers;
    valeurs::LecteurValeurs lecteur(std::move(contenu));
    while (!lecteur.finFichier()) {
        const std::optional<std::string> chemin = lecteur.texte();
        if (!chemin)
            break;
        const std::string c = cp1252::trim(*chemin);
        // Skips one value, not a pair, so a blank line between pairs does not shift the later
        // ones.
        if (c.empty())
            continue;
        // The path replaces a label only at the end of the values; a blank label stays blank.
        const std::string libelle = cp1252::trim(lecteur.texte().value_or(c));
        dossiers.push_back({c, nompropre(libelle)});
    }
    return dossiers;
}

bool ecrireadrimage(const std::string& fichier, const std::vector<DossierBibli>& dossiers)
{
    std::vector<std::string> lignes;
    for (const DossierBibli& d : dossiers) {
        if (d.chemin == "--")
            continue;
        const std::optional<std::string> chemin = valeursignet(d.chemin), libelle = valeursignet(d.libelle);
        if (!chemin || !libelle)
            return false;
        lignes.push_back(*chemin);
        lignes.push_back(*libelle);
    }
    if (lignes.empty())
        return !fichiers::estFichier(fichier) || fichiers::supprimerFichier(fichier);
    fichiers::creerChemin(dossierdonnees + "\\conf");
    return fichiers::ecrireLignes(fichier, lignes);
}

} // namespace Module1
