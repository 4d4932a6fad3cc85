#include "platform/fs/dossiercible.h"

#include "platform/fs/chemins.h"
#include "platform/fs/fichierfixe.h"

#include <QDir>
#include <QFile>
#include <QRandomGenerator>

#include <cerrno>
#include <dirent.h>
#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

namespace fichiers
{

namespace
{

constexpr int OuvertureDossier = O_RDONLY | O_DIRECTORY | O_NOFOLLOW | O_CLOEXEC;

bool nomValable(const QString& nom)
{
    return !nom.isEmpty() && nom != u"." && nom != u".." && !nom.contains(u'/') && !nom.contains(QChar(0));
}

// The name in the folder `fd` that equals `nom` without regard to case (the
// first in byte order when several do); empty when none.
QByteArray chercherSansCasse(int fd, const QString& nom)
{
    const int copie = ::openat(fd, ".", O_RDONLY | O_DIRECTORY | O_CLOEXEC);
    DIR* d = copie < 0 ? nullptr : ::fdopendir(copie);
    if (!d) {
        if (copie >= 0)
            ::close(copie);
        return {};
    }
    QByteArray trouve;
    while (const dirent* e = ::readdir(d)) {
        const QByteArray n(e->d_name);
        if (n == "." || n == "..")
            continue;
        if (QFile::decodeName(n).compare(nom, Qt::CaseInsensitive) == 0 && (trouve.isEmpty() || n < trouve))
            trouve = n;
    }
    ::closedir(d);
    return trouve;
}

// The name a level has on the disk: exactly as given when it exists, else
// an existing one in another case, else as given (to be made).
QByteArray nomSurDisque(int fd, const QString& nom)
{
    const QByteArray exact = QFile::encodeName(nom);
    struct stat st {
    };
    if (::fstatat(fd, exact.constData(), &st, AT_SYMLINK_NOFOLLOW) == 0 || errno != ENOENT)
        return exact;
    const QByteArray autre = chercherSansCasse(fd, nom);
    return autre.isEmpty() ? exact : autre;
}

// Opens one level below the folder `fd` without following a link there.
Acces ouvrirNiveau(int fd, const QByteArray& nom, bool creer, int& sortie, int& erreur)
{
    for (int essai = 0; essai < 2; ++essai) {
        sortie = ::openat(fd, nom.constData(), OuvertureDossier);
        if (sortie >= 0)
            return Acces::Ok;
        erreur = errno;
        if (erreur == ELOOP || erreur == ENOTDIR)
            return Acces::Lien;
        if (erreur != ENOENT || !creer)
            return Acces::Echec;
        if (::mkdirat(fd, nom.constData(), 0777) != 0 && errno != EEXIST) {
            erreur = errno;
            return Acces::Echec;
        }
    }
    return Acces::Echec;
}

} // namespace

Repertoire& Repertoire::operator=(Repertoire&& autre) noexcept
{
    if (this != &autre) {
        if (fd_ >= 0)
            ::close(fd_);
        fd_ = autre.fd_;
        autre.fd_ = -1;
    }
    return *this;
}

Repertoire::~Repertoire()
{
    if (fd_ >= 0)
        ::close(fd_);
}

bool DossierCible::ouvrir(const QString& racine, bool creer)
{
    racine_ = Repertoire();
    local_ = racine.isEmpty() ? QString() : QDir::cleanPath(racine);
    if (local_.isEmpty())
        return false;
    if (creer && !QDir().mkpath(local_))
        return false;
    const int fd = ::open(QFile::encodeName(local_).constData(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
    if (fd < 0) {
        erreur_ = errno;
        return false;
    }
    racine_ = Repertoire(fd);
    return true;
}

bool DossierCible::ouvrirWindows(std::string_view racine, bool creer)
{
    std::string r(racine);
    while (r.size() > 1 && (r.back() == '\\' || r.back() == '/'))
        r.pop_back();
    return ouvrir(chemins::versLocal(r.empty() ? std::string_view("\\") : std::string_view(r)), creer);
}

// The one walk below the target: each level opened from its parent's
// descriptor, never through a link.
Acces DossierCible::dossier(const QStringList& pieces, bool creer, Repertoire& dossier, QString* local)
{
    if (!ouvert())
        return Acces::Echec;
    QString chemin = local_;
    int courant = ::openat(racine_.fd(), ".", O_RDONLY | O_DIRECTORY | O_CLOEXEC);
    if (courant < 0) {
        erreur_ = errno;
        return Acces::Echec;
    }
    Repertoire tenu(courant);
    for (const QString& piece : pieces) {
        if (!nomValable(piece))
            return Acces::Refuse;
        const QByteArray nom = nomSurDisque(tenu.fd(), piece);
        int suivant = -1;
        const Acces a = ouvrirNiveau(tenu.fd(), nom, creer, suivant, erreur_);
        if (a != Acces::Ok)
            return a;
        tenu = Repertoire(suivant);
        chemin += u'/' + QFile::decodeName(nom);
    }
    dossier = std::move(tenu);
    if (local)
        *local = chemin;
    return Acces::Ok;
}

Acces DossierCible::examiner(const QStringList& pieces, char& genre, QString* local)
{
    genre = 0;
    if (pieces.isEmpty())
        return Acces::Refuse;
    Repertoire parent;
    QString chemin;
    const Acces a = dossier(pieces.mid(0, pieces.size() - 1), false, parent, &chemin);
    if (a == Acces::Echec && erreur_ == ENOENT)
        return Acces::Ok; // a level on the way is missing: nothing there
    if (a != Acces::Ok)
        return a;
    if (!nomValable(pieces.last()))
        return Acces::Refuse;
    const QByteArray nom = nomSurDisque(parent.fd(), pieces.last());
    if (local)
        *local = chemin + u'/' + QFile::decodeName(nom);
    struct stat st {
    };
    if (::fstatat(parent.fd(), nom.constData(), &st, AT_SYMLINK_NOFOLLOW) != 0) {
        erreur_ = errno;
        return errno == ENOENT ? Acces::Ok : Acces::Echec;
    }
    if (S_ISLNK(st.st_mode))
        return Acces::Lien;
    genre = S_ISREG(st.st_mode) ? 'f' : S_ISDIR(st.st_mode) ? 'd' : 'a';
    return Acces::Ok;
}

FichierCible::~FichierCible()
{
    abandonner();
}

Acces FichierCible::ouvrir(DossierCible& cible, const QStringList& pieces, bool remplacer)
{
    abandonner();
    erreur_ = 0;
    if (pieces.isEmpty() || !nomValable(pieces.last()))
        return Acces::Refuse;
    const Acces a = cible.dossier(pieces.mid(0, pieces.size() - 1), true, dossier_, &local_);
    if (a != Acces::Ok) {
        erreur_ = cible.erreur();
        return a;
    }
    nom_ = nomSurDisque(dossier_.fd(), pieces.last());
    local_ += u'/' + QFile::decodeName(nom_);
    struct stat st {
    };
    if (::fstatat(dossier_.fd(), nom_.constData(), &st, AT_SYMLINK_NOFOLLOW) == 0) {
        if (S_ISLNK(st.st_mode))
            return Acces::Lien;
        if (!S_ISREG(st.st_mode) || !remplacer)
            return Acces::Occupe;
    } else if (errno != ENOENT) {
        erreur_ = errno;
        return Acces::Echec;
    }
    remplacer_ = remplacer;
    for (int essai = 0; essai < 8; ++essai) {
        temporaire_ = ".tarvo-" + QByteArray::number(QRandomGenerator::global()->generate64(), 16) + '~';
        fd_ = ::openat(dossier_.fd(), temporaire_.constData(),
                       O_WRONLY | O_CREAT | O_EXCL | O_NOFOLLOW | O_CLOEXEC, 0666);
        if (fd_ >= 0)
            return Acces::Ok;
        erreur_ = errno;
        if (erreur_ != EEXIST)
            break;
    }
    temporaire_.clear();
    return Acces::Echec;
}

bool FichierCible::ecrire(const char* octets, qint64 n)
{
    if (fd_ < 0)
        return false;
    // The bytes go as far as the disk has room for them.
    const auto permis = static_cast<qint64>(fichierfixe::placesurdisque(static_cast<std::size_t>(n)));
    qint64 fait = 0;
    while (fait < permis) {
        const ssize_t k = ::write(fd_, octets + fait, static_cast<std::size_t>(permis - fait));
        if (k < 0 && errno == EINTR)
            continue;
        if (k <= 0) {
            erreur_ = k < 0 ? errno : ENOSPC;
            return false;
        }
        fait += k;
    }
    if (fait < n) {
        erreur_ = ENOSPC;
        return false;
    }
    return true;
}

bool FichierCible::terminer(const QDateTime& date)
{
    if (fd_ < 0)
        return false;
    if (date.isValid()) {
        const qint64 ms = date.toMSecsSinceEpoch();
        timespec t{static_cast<time_t>(ms / 1000), static_cast<long>((ms % 1000) * 1000000)};
        if (ms < 0 && t.tv_nsec != 0) {
            t.tv_sec -= 1;
            t.tv_nsec += 1000000000;
        }
        const timespec deux[2] = {t, t};
        ::futimens(fd_, deux);
    }
    const int fd = fd_;
    fd_ = -1;
    if (::close(fd) != 0) {
        erreur_ = errno;
        abandonner();
        return false;
    }
    // The place is looked at again just before the rename: a link put there
    // meanwhile is refused (a rename would replace the link, not follow it,
    // but the entry still does not belong there).
    struct stat st {
    };
    const bool pris = ::fstatat(dossier_.fd(), nom_.constData(), &st, AT_SYMLINK_NOFOLLOW) == 0;
    if (pris && (!S_ISREG(st.st_mode) || !remplacer_)) {
        erreur_ = EEXIST;
        abandonner();
        return false;
    }
    const int drapeaux = remplacer_ ? 0 : RENAME_NOREPLACE;
    int r = ::renameat2(dossier_.fd(), temporaire_.constData(), dossier_.fd(), nom_.constData(), drapeaux);
    if (r != 0 && errno == EINVAL && !pris) // a file system without the no-replace flag
        r = ::renameat(dossier_.fd(), temporaire_.constData(), dossier_.fd(), nom_.constData());
    if (r != 0) {
        erreur_ = errno;
        abandonner();
        return false;
    }
    temporaire_.clear();
    dossier_ = Repertoire();
    return true;
}

void FichierCible::abandonner()
{
    if (fd_ >= 0)
        ::close(fd_);
    fd_ = -1;
    if (!temporaire_.isEmpty() && dossier_.ouvert())
        ::unlinkat(dossier_.fd(), temporaire_.constData(), 0);
    temporaire_.clear();
    dossier_ = Repertoire();
}

} // namespace fichiers
