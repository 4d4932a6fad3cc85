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
    const QByteArray de = local(source), vers = local(cible);
    if (de.isEmpty() || vers.isEmpty())
        return false;
    Descripteur entree(::open(de.constData(), O_RDONLY | O_CLOEXEC));
    if (entree.fd < 0)
        return false;
    struct stat st {
    };
    const bool existait = ::stat(vers.constData(), &st) == 0;
    if (existait && !S_ISREG(st.st_mode))
        return false;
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
