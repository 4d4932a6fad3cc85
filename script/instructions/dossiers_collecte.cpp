/*
 * Walks a folder tree recursively and appends what it finds to lists shared with other script
 * code, whose fill counts live in separate counters. Both walks close the path with a backslash,
 * yield, read the sub-folders and record the folder's own entries before descending, so a parent's
 * entries come ahead of its children's. After an append the list holds one spare blank element
 * past the last entry, so the counter, not size(), tells how many entries there are. A counter
 * left above zero makes the next walk add to the earlier results.
 */
#include "script/instructions/dossiers_collecte.h"

#include <QFileInfo>

#include "common/ceder.h"
#include "platform/fs/chemins.h"
#include "platform/fs/fichiers.h"
#include "platform/text/cp1252.h"
#include "script/instructions/fichiers_etat.h"
#include "script/instructions/outilsfichiers.h"

namespace Vexo2
{

namespace
{

// Removes each match found scanning left to right, not just a leading one. The scan resumes at the
// cut, so a match formed across it stays: taking "ab" out of "aabb" leaves "ab".
void retirer(std::string& texte, const std::string& motif)
{
    // An empty pattern matches everywhere and erases nothing, so the loop below would never end.
    if (motif.empty())
        return;
    std::size_t p = 0;
    while ((p = texte.find(motif, p)) != std::string::npos)
        texte.erase(p, motif.size());
}

void ajouter(std::vector<std::string>& liste, int32_t& nb, std::string entree)
{
    // A zero counter means a fresh list: entries left from an earlier walk are dropped before the
    // first append.
    if (nb == 0)
        std::vector<std::string>(1).swap(liste);
    if (liste.size() < static_cast<std::size_t>(nb) + 1)
        liste.resize(static_cast<std::size_t>(nb) + 1);
    liste[static_cast<std::size_t>(nb)] = std::move(entree);
    ++nb;
    liste.resize(static_cast<std::size_t>(nb) + 1);
}

// Sub-folders that are neither hidden nor symbolic links to elsewhere.
std::vector<std::string> sousdossiers(const std::string& dossier)
{
    std::vector<std::string> l;
    for (const std::string& nom : fichiers::lister(dossier, "*", fichiers::Sorte::Dossiers, false)) {
        // A link is never followed: it could lead out of the tree or back up it.
        if (QFileInfo(chemins::versLocal(dossier + nom)).isSymLink())
            continue;
        l.push_back(dossier + nom + "\\");
    }
    return l;
}

} // namespace

void collecterdossier(std::string& dossier, const std::string& base, int16_t mode)
{
    dossier = Vexo::outils::avecbarre(dossier);
    Module1::cederboucle();
    // ajouter clears the list only when it has an entry to add; this clears it even when no folder
    // turns out to be empty.
    if (mode == 1 && nbdossiers == 0)
        std::vector<std::string>(1).swap(listedossiers);
    const std::string basemin = cp1252::lower(base);
    std::vector<std::string> locales = sousdossiers(dossier);
    bool trouve = false;
    for (const std::string& nom :
         fichiers::lister(dossier, filtrefichiers, fichiers::Sorte::Fichiers, false)) {
        std::string entree = cp1252::lower(cp1252::trim(dossier + nom));
        retirer(entree, basemin);
        ajouter(listefichiers, nbfichiers, cp1252::trim(entree));
        trouve = true;
    }
    // Only files directly in this folder count, so one whose matches all lie deeper is still
    // listed. The base itself is skipped, as removing the base would leave blank text.
    if (mode == 1 && !trouve) {
        std::string d = cp1252::lower(dossier);
        if (basemin.empty()) {
            ajouter(listedossiers, nbdossiers, d);
        } else if (d != basemin) {
            retirer(d, basemin);
            ajouter(listedossiers, nbdossiers, cp1252::trim(d));
        }
    }
    for (std::string& s : locales)
        collecterdossier(s, base, mode);
}

void collectersousdossiers(std::string dossier)
{
    dossier = Vexo::outils::avecbarre(dossier);
    Module1::cederboucle();
    std::vector<std::string> locales = sousdossiers(dossier);
    if (nbsousdossiers == 0)
        std::vector<std::string>(1).swap(listesousdossiers);
    listesousdossiers.resize(static_cast<std::size_t>(nbsousdossiers) + 1);
    listesousdossiers[static_cast<std::size_t>(nbsousdossiers)] = dossier;
    ++nbsousdossiers;
    listesousdossiers.resize(static_cast<std::size_t>(nbsousdossiers) + 1);
    for (const std::string& s : locales)
        collectersousdossiers(s);
}

} // namespace Vexo2
