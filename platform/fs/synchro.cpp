#include "platform/fs/synchro.h"

#include "platform/fs/chemins.h"
#include "platform/fs/descripteurs.h"

#include <QByteArray>
#include <QFile>

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <atomic>
#include <cerrno>
#include <cstdio>
#include <utility>

namespace fichiers
{

Descripteur::~Descripteur()
{
    if (fd >= 0)
        ::close(fd);
}

bool Descripteur::fermer()
{
    return ::close(std::exchange(fd, -1)) == 0;
}

bool toutEcrire(int fd, const char* octets, ssize_t n)
{
    while (n > 0) {
        const ssize_t ecrit = ::write(fd, octets, std::size_t(n));
        if (ecrit < 0 && errno == EINTR)
            continue;
        if (ecrit <= 0)
            return false;
        octets += ecrit;
        n -= ecrit;
    }
    return true;
}

bool recopierReste(int de, int vers)
{
    char tampon[1 << 16];
    for (;;) {
        const ssize_t lu = ::read(de, tampon, sizeof tampon);
        if (lu < 0 && errno == EINTR)
            continue;
        if (lu < 0)
            return false;
        if (lu == 0)
            return true;
        if (!toutEcrire(vers, tampon, lu))
            return false;
    }
}

namespace
{

int ouvrirSansNomSysteme(int dossier, const char* chemin, mode_t mode)
{
    // Such a file is named through /proc; asked once whether it is there.
    static const bool proc = [] {
        struct stat st {
        };
        return ::stat("/proc/self/fd", &st) == 0;
    }();
    if (!proc) {
        errno = ENOENT;
        return -1;
    }
    return ::openat(dossier, chemin, O_TMPFILE | O_WRONLY | O_CLOEXEC, mode);
}

} // namespace

int (*ouvrirSansNom)(int dossier, const char* chemin, mode_t mode) = ouvrirSansNomSysteme;

bool nommer(int fd, int dossier, const char* nom)
{
    char lien[32];
    std::snprintf(lien, sizeof lien, "/proc/self/fd/%d", fd);
    return ::linkat(AT_FDCWD, lien, dossier, nom, AT_SYMLINK_FOLLOW) == 0;
}

namespace
{

bool differee = false;

QByteArray local(std::string_view chemin)
{
    return QFile::encodeName(chemins::versLocal(chemin));
}

// A name beside the target that nothing else uses.
QByteArray nomTemporaire(const QByteArray& cible)
{
    static std::atomic<unsigned> compteur{0};
    return cible + ".tmp" + QByteArray::number(::getpid()) + "-" + QByteArray::number(++compteur);
}

} // namespace

bool synchroDifferee()
{
    return differee;
}

void definirSynchroDifferee(bool v)
{
    differee = v;
}

bool synchroniser(std::string_view dossier)
{
    const QByteArray l = local(dossier);
    if (l.isEmpty())
        return false;
    Descripteur d(::open(l.constData(), O_RDONLY | O_DIRECTORY | O_CLOEXEC));
    return d.fd >= 0 && ::syncfs(d.fd) == 0;
}

bool copierSansAttendre(std::string_view source, std::string_view cible)
{
    struct stat st {
    };
    chemins::Vu vu = chemins::Vu::inconnu;
    const QByteArray de = local(source), vers = QFile::encodeName(chemins::versLocal(cible, st, vu));
    if (de.isEmpty() || vers.isEmpty())
        return false;
    Descripteur entree(::open(de.constData(), O_RDONLY | O_CLOEXEC));
    if (entree.fd < 0)
        return false;
    bool existait = vu == chemins::Vu::present;
    bool personne = vu == chemins::Vu::absent;
    if (vu == chemins::Vu::inconnu) {
        existait = ::lstat(vers.constData(), &st) == 0;
        personne = !existait && errno == ENOENT;
    }
    // A link is replaced by the copy, which takes the permissions of the
    // file it leads to; one that leads nowhere is replaced as it is.
    if (existait && S_ISLNK(st.st_mode))
        existait = ::stat(vers.constData(), &st) == 0;
    if (existait && !S_ISREG(st.st_mode))
        return false;
    if (personne) {
        // Nothing has the name: the copy gets it once complete, unless
        // something took it meanwhile, which is then left as it is.
        const qsizetype barre = vers.lastIndexOf('/');
        const QByteArray dossier = barre <= 0 ? QByteArray("/") : vers.left(barre);
        Descripteur sortie(ouvrirSansNom(AT_FDCWD, dossier.constData(), 0666));
        if (sortie.fd >= 0) {
            if (!recopierReste(entree.fd, sortie.fd) || !nommer(sortie.fd, AT_FDCWD, vers.constData()))
                return false;
            if (sortie.fermer())
                return true;
            ::unlink(vers.constData());
            return false;
        }
    }
    const QByteArray temporaire = nomTemporaire(vers);
    Descripteur sortie(::open(temporaire.constData(), O_WRONLY | O_CREAT | O_EXCL | O_CLOEXEC, 0666));
    if (sortie.fd < 0)
        return false;
    bool ok = recopierReste(entree.fd, sortie.fd);
    if (ok && existait)
        ok = ::fchmod(sortie.fd, st.st_mode & 07777) == 0;
    ok = sortie.fermer() && ok;
    if (ok && ::rename(temporaire.constData(), vers.constData()) == 0)
        return true;
    ::unlink(temporaire.constData());
    return false;
}

} // namespace fichiers
