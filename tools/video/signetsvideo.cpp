/*
 * Turns the bookmark file into pairs of path and label and back. Both directions keep the same
 * order of values, so a written list reads back pair by pair.
 */
#include "tools/video/signetsvideo.h"

#include "common/nompropre.h"
#include "platform/fs/fichiers.h"
#include "platform/text/cp1252.h"
#include "platform/text/values.h"

namespace Module1
{

std::vector<SignetVideo> liresignetsvideo(const std::string& fichier)
{
    std::vector<SignetVideo> signets;
    std::string contenu;
    if (!fichiers::lire(fichier, contenu))
        return signets;
    valeurs::LecteurValeurs lecteur(std::move(contenu));
    while (signets.size() < std::size_t(maxsignetsvideo)) {
        const std::optional<std::string> chemin = lecteur.texte();
        if (!chemin)
            break;
        if (chemin->empty())
            continue;
        // A path that ends the file without a label still gives a bookmark, with an empty label.
        const std::string libelle = lecteur.texte().value_or("");
        signets.push_back({cp1252::trim(*chemin), nompropre(cp1252::trim(libelle))});
    }
    return signets;
}

bool ecriresignetsvideo(const std::string& fichier, const std::vector<SignetVideo>& signets)
{
    // With nothing to store, a file already absent counts as success; otherwise the result is that
    // of the deletion.
    if (signets.empty())
        return !fichiers::estFichier(fichier) || fichiers::supprimerFichier(fichier);
    std::vector<std::string> lignes;
    for (const SignetVideo& s : signets) {
        lignes.push_back(s.chemin);
        lignes.push_back(s.libelle);
    }
    return fichiers::ecrireLignes(fichier, lignes);
}

} // namespace Module1
