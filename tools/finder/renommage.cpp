/*
 * Works in two steps that share nothing but list positions: nomslot builds the new names purely as
 * text, and renommerlot applies them to the paths at the same indexes, so both lists must be in
 * the same order. Names are not checked while they are built; an unusable one is sorted out when
 * it is applied.
 */
#include "tools/finder/renommage.h"

#include "common/nomvalide.h"
#include "common/operationfichiers.h"
#include "platform/fs/chemins.h"
#include "platform/text/cp1252.h"
#include "tools/finder/recherche.h"

#include <string_view>

namespace Module1
{

namespace
{

// An option applies when its box is ticked and its text, trimmed, is not empty.
bool applique(bool coche, const std::string& texte)
{
    return coche && !cp1252::trim(texte).empty();
}

// An empty text must return early, as it would be found forever without erasing anything. The
// search resumes at the cut, so taking "ab" out of "aabb" leaves "ab".
std::string sansoccurrences(std::string texte, const std::string& motif)
{
    if (motif.empty())
        return texte;
    for (auto p = texte.find(motif); p != std::string::npos; p = texte.find(motif, p))
        texte.erase(p, motif.size());
    return texte;
}

} // namespace

bool lotpermis(const OptionsLot& o)
{
    return o.numeroter || o.prefixe || o.separateur || o.suffixe || o.titre;
}

std::vector<std::string> nomslot(const OptionsLot& o, const std::vector<std::string>& noms)
{
    const bool separateur = applique(o.separateur, o.texteseparateur);
    const std::string sep = cp1252::trim(o.texteseparateur);
    const bool remplacement = applique(o.titre, o.textetitre);
    std::vector<std::string> resultat;
    int compteur = 0;
    for (const std::string& entree : noms) {
        const std::string nom = cp1252::trim(entree);
        // The extension keeps its dot and is the tail of the name, so "archive.tar.gz" splits into
        // "archive.tar" and ".gz".
        const std::string extension = extrairefin(nom, ".");
        const std::string titre = nom.substr(0, nom.size() - extension.size());
        std::string nomlot;
        if (o.numeroter)
            nomlot = std::to_string(compteur++);
        if (applique(o.prefixe, o.texteprefixe)) {
            if (!nomlot.empty() && separateur)
                nomlot += sep;
            nomlot += cp1252::trim(o.texteprefixe);
        }
        // A ticked title with blank text drops the old title: "Photo.JPG" becomes ".JPG".
        if (o.titre) {
            if (remplacement && !nomlot.empty() && separateur)
                nomlot += sep;
            if (remplacement)
                nomlot += cp1252::trim(o.textetitre);
        } else {
            if (!nomlot.empty() && separateur)
                nomlot += sep;
            nomlot += titre;
        }
        if (applique(o.suffixe, o.textesuffixe)) {
            if (separateur)
                nomlot += sep;
            nomlot += cp1252::trim(o.textesuffixe);
        }
        nomlot += extension;
        // Runs after the extension is added, so it can cut into it: "JP" turns "Photo.JPG" into
        // "Photo.G".
        if (applique(o.effacer, o.texteeffacer))
            nomlot = sansoccurrences(nomlot, o.texteeffacer);
        resultat.push_back(nomlot);
    }
    return resultat;
}

int renommerlot(std::vector<std::string>& chemins, const std::vector<std::string>& nouveaux)
{
    int ignores = 0;
    // Each new name is looked for among the folder's names: read once for
    // the whole batch, kept up to date with each rename.
    chemins::NomsEnLot lot;
    DossierDeLot dossier;
    for (std::size_t i = 0; i < chemins.size(); ++i) {
        // A path without a matching new name gets an empty one, and so is skipped and counted.
        const std::string nom = i < nouveaux.size() ? cp1252::trim(nouveaux[i]) : std::string();
        const auto barre = chemins[i].rfind('\\');
        const std::string cible = chemins[i].substr(0, barre == std::string::npos ? 0 : barre + 1) + nom;
        // An unchanged name is not counted as ignored. The comparison is exact, so a change of
        // case alone still goes to the rename.
        if (cible == chemins[i])
            continue;
        if (!nomvalide(nom) || renommefichier(chemins[i], cible, dossier) != 0) {
            ++ignores;
            continue;
        }
        chemins[i] = cible;
    }
    return ignores;
}

} // namespace Module1
