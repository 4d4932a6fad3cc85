/*
 * Chooses between the trash and a lasting delete by asking corbeille::peutRecevoir, for the
 * warning and again for the delete itself. Before either kind of delete, supprimerdans checks that
 * the item exists and lies below the root.
 */
#include "tools/imageeditor/suppression.h"

#include "common/arbrelocal.h"
#include "platform/fs/chemins.h"
#include "platform/fs/fichiers.h"
#include "platform/shell/corbeille.h"

#include <QDir>
#include <QFileInfo>

namespace Module1
{

bool verscorbeille(const std::string& chemin)
{
    return corbeille::peutRecevoir(chemin);
}

std::string avertissementsuppression(const std::string& chemin)
{
    if (verscorbeille(chemin))
        return {};
    return "La corbeille ne peut pas le recevoir : la suppression sera d\xE9"
           "finitive.";
}

// The item itself (not what a link leads to) lies strictly below `racine`.
static bool sousracine(const QString& chemin, const QString& racine)
{
    const QFileInfo i(chemin);
    const QString nom = i.fileName();
    // A path ending in ".." has a parent inside the root while naming something higher: `cat\..`
    // is the folder that holds `cat`.
    if (nom.isEmpty() || nom == "." || nom == "..")
        return false;
    // Links are resolved in the parent only, so a link standing in the root counts as below it
    // wherever it leads.
    const QString parent = QFileInfo(i.absolutePath()).canonicalFilePath();
    const QString base = QFileInfo(racine).canonicalFilePath();
    if (parent.isEmpty() || base.isEmpty())
        return false;
    return parent == base || arbrelocal::estDansArbre(parent, base);
}

bool supprimerdans(const std::string& chemin, const std::string& racine)
{
    const QString local = chemins::versLocal(chemin);
    const QFileInfo i(local);
    // exists() follows links; a link whose target is gone is found by isSymLink() alone.
    if (!i.exists() && !i.isSymLink())
        return false;
    if (!sousracine(local, chemins::versLocal(racine)))
        return false;
    if (corbeille::peutRecevoir(chemin))
        return corbeille::deplacer(chemin);
    return arbrelocal::supprimer(local);
}

} // namespace Module1
