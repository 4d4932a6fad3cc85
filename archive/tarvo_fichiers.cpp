// File helpers of the .tarvo code over POSIX, so that errno tells a full
// disk from other failures, and the progression hook.
#include "archive/tarvo_interne.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QRandomGenerator>

#include <cerrno>
#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

namespace tarvo::interne
{

FichierNeuf::~FichierNeuf()
{
    if (fd_ >= 0)
        ::close(fd_);
}

bool FichierNeuf::ouvrir(const QByteArray& chemin)
{
    fd_ = ::open(chemin.constData(), O_WRONLY | O_CREAT | O_EXCL | O_CLOEXEC | O_NOFOLLOW, 0666);
    if (fd_ < 0)
        erreur_ = errno;
    return fd_ >= 0;
}

bool FichierNeuf::ecrire(const char* p, std::size_t n)
{
    while (n > 0) {
        const ssize_t k = ::write(fd_, p, n);
        if (k < 0 && errno == EINTR)
            continue;
        if (k <= 0) {
            erreur_ = k < 0 ? errno : ENOSPC;
            return false;
        }
        p += k;
        n -= static_cast<std::size_t>(k);
    }
    return true;
}

bool FichierNeuf::fermer()
{
    const int fd = fd_;
    fd_ = -1;
    if (::close(fd) != 0) {
        erreur_ = errno;
        return false;
    }
    return true;
}

bool creerDossiers(const QByteArray& chemin, int& erreur)
{
    struct stat st {
    };
    if (::stat(chemin.constData(), &st) == 0) {
        if (S_ISDIR(st.st_mode))
            return true;
        erreur = ENOTDIR;
        return false;
    }
    const int barre = chemin.lastIndexOf('/');
    if (barre > 0 && !creerDossiers(chemin.left(barre), erreur))
        return false;
    if (::mkdir(chemin.constData(), 0777) != 0 && errno != EEXIST) {
        erreur = errno;
        return false;
    }
    return true;
}

bool disquePlein(int erreur)
{
    return erreur == ENOSPC || erreur == EDQUOT || erreur == EFBIG;
}

QString nomTravail(const QString& dossier, const char* fin)
{
    for (;;) {
        const QString nom = QStringLiteral("%1/.tarvo-%2%3")
                                .arg(dossier, QString::number(QRandomGenerator::global()->generate64(), 16),
                                     QString::fromLatin1(fin));
        if (!QFileInfo::exists(nom) && !QFileInfo(nom).isSymLink())
            return nom;
    }
}

void supprimerArbre(const QString& chemin)
{
    const QFileInfo info(chemin);
    if (info.isDir() && !info.isSymLink())
        QDir(chemin).removeRecursively();
    else
        QFile::remove(chemin);
}

bool Progression::demander(int64_t fait)
{
    if (annulee_ || !hook_)
        return !annulee_;
    annulee_ = !hook_(fait, total_);
    return !annulee_;
}

bool Progression::entre(int64_t fait)
{
    cumul_ = 0;
    return demander(fait);
}

bool Progression::pendant(int64_t fait, std::size_t octets)
{
    cumul_ += static_cast<int64_t>(octets);
    if (cumul_ < Mio)
        return !annulee_;
    cumul_ = 0;
    return demander(fait);
}

} // namespace tarvo::interne
