#include "desk/fichiers/suppression.h"

#include "common/dossiers.h"
#include "platform/fs/chemins.h"
#include "platform/fs/fichiers.h"
#include "platform/shell/corbeille.h"

#include <QDir>
#include <QFile>

#include <sys/stat.h>

namespace Module1
{

bool sousracine(std::string_view chemin, std::string_view racine)
{
    const QString r = QDir::cleanPath(chemins::versLocal(racine));
    const QString c = QDir::cleanPath(chemins::versLocal(chemin));
    if (r.isEmpty() || c.isEmpty() || !c.startsWith(r.endsWith(QLatin1Char('/')) ? r : r + QLatin1Char('/')))
        return false;
    // Each part below the root, looked at as itself (a link is not followed).
    QString partiel = r;
    for (const QString& morceau : c.mid(r.size()).split(QLatin1Char('/'), Qt::SkipEmptyParts)) {
        if (morceau == QLatin1String(".."))
            return false;
        partiel += QLatin1Char('/') + morceau;
        struct stat st {
        };
        if (::lstat(QFile::encodeName(partiel).constData(), &st) == 0 && S_ISLNK(st.st_mode))
            return false;
    }
    return true;
}

std::string mentiondefinitive(std::string_view chemin)
{
    return corbeille::peutRecevoir(chemin) ? std::string()
                                           : std::string(" (d\xE9"
                                                         "finitif)");
}

bool supprimersur(std::string_view chemin, std::string_view racine)
{
    if (!sousracine(chemin, racine) || !fichiers::existe(chemin))
        return false;
    if (corbeille::peutRecevoir(chemin))
        return corbeille::deplacer(chemin);
    if (fichiers::estDossier(chemin)) {
        supprimearbre(chemin);
        return !fichiers::existe(chemin);
    }
    return fichiers::supprimerFichier(chemin);
}

} // namespace Module1
