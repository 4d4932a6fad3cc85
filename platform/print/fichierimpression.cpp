/*
 * Writes a print under a work name and renames it onto its target only when it is complete. The
 * caller paints into the work file, then calls `placer` with the painter's end result, or
 * `echecouverture` when the painter could not begin. Both leave an errno value in `erreur_`, which
 * the last two functions turn into French text. With an empty target there is no work file, and
 * `placer` just passes the painter's answer on.
 */
#include "platform/print/fichierimpression.h"

#include <QFile>
#include <QFileInfo>

#include <cerrno>
#include <cstdio>
#include <fcntl.h>
#include <sys/resource.h>
#include <sys/statvfs.h>
#include <unistd.h>

namespace impression
{

namespace
{

// The PDF engine keeps its write errors to itself: a file that stops short
// lacks its trailer, which is the last thing written.
bool pdfentier(const QString& fichier)
{
    QFile f(fichier);
    if (!f.open(QIODevice::ReadOnly) || f.size() < 8)
        return false;
    // The max keeps the offset at 0 for a file shorter than 64 bytes.
    f.seek(std::max<qint64>(0, f.size() - 64));
    return f.readAll().contains("%%EOF");
}

// Why a file stopped short, from what its folder and the process allow.
int causecourte(const QString& fichier)
{
    const qint64 taille = QFileInfo(fichier).size();
    rlimit limite{};
    // A write may stop short of the limit, so a size within 64 KiB of it counts as having reached
    // it. With a limit of 4096 the threshold is negative and any size matches.
    if (getrlimit(RLIMIT_FSIZE, &limite) == 0 && limite.rlim_cur != RLIM_INFINITY &&
        taille >= qint64(limite.rlim_cur) - 65536)
        return EFBIG;
    struct statvfs disque {
    };
    const QByteArray dossier = QFile::encodeName(QFileInfo(fichier).absolutePath());
    if (statvfs(dossier.constData(), &disque) == 0 &&
        qint64(disque.f_bavail) * qint64(disque.f_frsize) < 262144)
        return ENOSPC;
    return EIO;
}

// The work file's bytes flushed to the disk; an errno value, 0 when done.
int surledisque(const QString& fichier)
{
    const int fd = ::open(QFile::encodeName(fichier).constData(), O_RDONLY | O_CLOEXEC);
    if (fd < 0)
        return errno;
    // errno is taken before `close`, which could change it.
    const int r = ::fsync(fd) == 0 ? 0 : errno;
    ::close(fd);
    return r;
}

} // namespace

FichierImpression::FichierImpression(QString cible) : cible_(std::move(cible))
{
    if (!cible_.isEmpty())
        travail_ = cible_ + QStringLiteral(".partiel");
}

FichierImpression::~FichierImpression()
{
    if (!travail_.isEmpty())
        QFile::remove(travail_);
}

void FichierImpression::echecouverture()
{
    if (travail_.isEmpty())
        return;
    const QFileInfo dossier(QFileInfo(cible_).absolutePath());
    erreur_ = !dossier.isDir() ? ENOENT : !dossier.isWritable() ? EACCES : causecourte(travail_);
    QFile::remove(travail_);
}

bool FichierImpression::placer(bool termine)
{
    if (travail_.isEmpty())
        return termine;
    // The cause is sought while the work file still exists, since its size is part of the answer.
    if (!termine || !pdfentier(travail_))
        erreur_ = causecourte(travail_);
    else
        erreur_ = surledisque(travail_);
    // The bytes are flushed before the rename, so the target's name does not pass to data still in
    // memory.
    if (erreur_ == 0 &&
        std::rename(QFile::encodeName(travail_).constData(), QFile::encodeName(cible_).constData()) != 0)
        erreur_ = errno;
    if (erreur_ != 0)
        QFile::remove(travail_);
    return erreur_ == 0;
}

std::string raisonecriture(int erreur)
{
    switch (erreur) {
    case 0:
        return {};
    case ENOSPC:
    case EDQUOT:
        return "le disque est plein";
    case EFBIG:
        return "le fichier d\xE9passe la taille permise";
    case EACCES:
    case EPERM:
    case EROFS:
        // The literal is cut after each \xE9 because a hex escape also swallows the hex digits
        // that follow, here c and e.
        return "l'\xE9"
               "criture y est refus\xE9"
               "e";
    case ENOENT:
    case ENOTDIR:
        return "son dossier n'existe pas";
    default:
        return "l'\xE9"
               "criture a \xE9"
               "chou\xE9";
    }
}

std::string messageimpression(const std::string& fichier, int erreur)
{
    return "Le fichier " + fichier + " n'a pu \xEAtre imprim\xE9 : " + raisonecriture(erreur) + ".";
}

} // namespace impression
