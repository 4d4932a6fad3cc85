#include "common/arbrelocal.h"

#include <QDir>
#include <QFile>
#include <QTemporaryFile>

#include <cstdio>

namespace arbrelocal
{

QFileInfoList entrees(const QString& dossier)
{
    return QDir(dossier).entryInfoList(QDir::AllEntries | QDir::NoDotAndDotDot | QDir::Hidden | QDir::System,
                                       QDir::Name);
}

bool estVraiDossier(const QFileInfo& entree)
{
    return entree.isDir() && !entree.isSymLink();
}

static void rendreModifiable(const QString& chemin, bool dossier)
{
    QFile::Permissions voulu = QFileDevice::ReadOwner | QFileDevice::WriteOwner;
    if (dossier)
        voulu |= QFileDevice::ExeOwner;
    const QFile::Permissions actuel = QFile::permissions(chemin);
    if ((actuel & voulu) != voulu)
        QFile::setPermissions(chemin, actuel | voulu);
}

bool supprimer(const QString& chemin, const std::function<void()>& apresEntree)
{
    const QFileInfo info(chemin);
    if (!estVraiDossier(info)) {
        if (!info.exists() && !info.isSymLink())
            return true;
        if (!info.isSymLink())
            rendreModifiable(chemin, false);
        return QFile::remove(chemin);
    }
    rendreModifiable(chemin, true);
    // One pass over the entries: what fails stays, and the walk goes on.
    for (const QFileInfo& e : entrees(chemin)) {
        supprimer(e.filePath(), apresEntree);
        if (apresEntree)
            apresEntree();
    }
    return QDir().rmdir(chemin);
}

// One file, replacing `cible` only once the copy is complete.
static bool copierFichier(const QString& source, const QString& cible)
{
    const QFileInfo info(cible);
    if (estVraiDossier(info))
        return false;
    QTemporaryFile temporaire(info.absolutePath() + "/.copie-XXXXXX");
    if (!temporaire.open())
        return false;
    QFile entree(source);
    if (!entree.open(QIODevice::ReadOnly))
        return false;
    char tampon[65536];
    for (;;) {
        const qint64 lu = entree.read(tampon, sizeof tampon);
        if (lu < 0)
            return false;
        if (lu == 0)
            break;
        if (temporaire.write(tampon, lu) != lu)
            return false;
    }
    if (!temporaire.flush())
        return false;
    QFile::setPermissions(temporaire.fileName(), entree.permissions());
    if (std::rename(QFile::encodeName(temporaire.fileName()).constData(),
                    QFile::encodeName(cible).constData()) != 0)
        return false;
    temporaire.setAutoRemove(false);
    return true;
}

static bool copierLien(const QString& source, const QString& cible)
{
    const QFileInfo info(cible);
    if (info.exists() || info.isSymLink()) {
        if (estVraiDossier(info) || !QFile::remove(cible))
            return false;
    }
    return QFile::link(QFileInfo(source).symLinkTarget(), cible);
}

bool copier(const QString& source, const QString& cible, const std::function<void()>& apresEntree)
{
    const QFileInfo info(source);
    if (info.isSymLink())
        return copierLien(source, cible);
    if (!info.exists())
        return false;
    if (!estVraiDossier(info))
        return copierFichier(source, cible);
    const QFileInfo infoCible(cible);
    if (infoCible.exists() && !estVraiDossier(infoCible))
        return false;
    if (!QDir().mkpath(cible))
        return false;
    bool toutCopie = true;
    for (const QFileInfo& e : entrees(source)) {
        toutCopie = copier(e.filePath(), cible + "/" + e.fileName(), apresEntree) && toutCopie;
        if (apresEntree)
            apresEntree();
    }
    return toutCopie;
}

bool estDansArbre(const QString& chemin, const QString& dossier)
{
    const QString a = QFileInfo(chemin).absoluteFilePath();
    QString reel = QFileInfo(a).canonicalFilePath();
    if (reel.isEmpty()) {
        // Not there yet: its folder decides.
        const QFileInfo i(a);
        const QString parent = QFileInfo(i.absolutePath()).canonicalFilePath();
        if (parent.isEmpty())
            return false;
        reel = parent + "/" + i.fileName();
    }
    const QString base = QFileInfo(dossier).canonicalFilePath();
    if (base.isEmpty())
        return false;
    return reel == base || reel.startsWith(base.endsWith('/') ? base : base + "/");
}

} // namespace arbrelocal
