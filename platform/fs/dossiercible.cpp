/*
 * Writes files below a target folder without following links under it, matching names without
 * regard to case. DossierCible holds the root open and walks down one level at a time by
 * descriptor, looking each name up in per-folder lists shared by its walks. FichierCible asks it
 * for the parent folder, then creates the file under a temporary name, or directly under its own.
 * The calls go ouvrir, ecrire as often as needed, then terminer, which puts the file in place and
 * records its name in the lists. A file not brought to that point is removed by abandonner, which
 * the destructor also calls.
 */
#include "platform/fs/dossiercible.h"

#include "platform/fs/chemins.h"
#include "platform/fs/fichierfixe.h"
#include "platform/fs/lecturedossier.h"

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

// O_NOFOLLOW bears only on the last component of a path, so these flags refuse links only because
// each openat is given a single name.
constexpr int OuvertureDossier = O_RDONLY | O_DIRECTORY | O_NOFOLLOW | O_CLOEXEC;

// One piece must be one level: "a/b" or ".." would lead somewhere other than a direct child, and a
// null character would cut the name short once it is passed as a C string.
bool nomValable(const QString& nom)
{
    return !nom.isEmpty() && nom != u"." && nom != u".." && !nom.contains(u'/') && !nom.contains(QChar(0));
}

// Opens one level below the folder `fd` without following a link there.
Acces ouvrirNiveau(int fd, const QByteArray& nom, bool creer, int& sortie, int& erreur)
{
    // The first round may find nothing and make the folder, the second opens it. EEXIST from
    // mkdirat means another process made it in between, so the second open decides what it is.
    for (int essai = 0; essai < 2; ++essai) {
        sortie = ::openat(fd, nom.constData(), OuvertureDossier);
        if (sortie >= 0)
            return Acces::Ok;
        erreur = errno;
        // A plain file in the way gives ENOTDIR too, so it is also answered with Lien.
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

std::vector<QByteArray> nomsDu(int dossier)
{
    std::vector<QByteArray> noms;
    // Opened again, for a position of its own (the folder may be open
    // only to name things in it).
    const int copie = ::openat(dossier, ".", O_RDONLY | O_DIRECTORY | O_CLOEXEC);
    // A folder that cannot be opened or read gives an empty list, which callers cannot tell from
    // an empty folder.
    if (copie < 0)
        return noms;
    LectureDossier lecture;
    if (lecture.lire(copie, {.caches = true, .genres = false, .liens = false})) {
        noms.reserve(lecture.entrees().size());
        for (const LectureDossier::Entree& e : lecture.entrees())
            noms.emplace_back(lecture.nomC(e), qsizetype(e.taille));
    }
    ::close(copie);
    return noms;
}

bool renommerSansRemplacer(int de, const QByteArray& nom, int vers, const QByteArray& nouveau)
{
    if (::renameat2(de, nom.constData(), vers, nouveau.constData(), RENAME_NOREPLACE) == 0)
        return true;
    // EINVAL is the answer of a file system that does not know RENAME_NOREPLACE; other errors,
    // EEXIST among them, go to the caller in errno. The road below looks first and sets EEXIST
    // itself, so that a taken name reads the same either way.
    if (errno != EINVAL)
        return false;
    struct stat st {
    };
    if (::fstatat(vers, nouveau.constData(), &st, AT_SYMLINK_NOFOLLOW) == 0) {
        errno = EEXIST;
        return false;
    }
    return ::renameat(de, nom.constData(), vers, nouveau.constData()) == 0;
}

// The names of one folder by their case-folded form, read once (the first
// in byte order when several fold alike), then kept up to date with what
// this target makes there.
DossierCible::Noms& DossierCible::noms(int fd)
{
    // Comparing descriptor numbers is enough here: tenu_ keeps its folder open, so the system
    // cannot give that number to another one meanwhile.
    if (tenu_.noms && fd == tenu_.dossier->fd)
        return *tenu_.noms;
    struct stat st {
    };
    // Keyed by device and inode, so that two descriptors of the same folder share one list.
    const std::pair<dev_t, ino_t> cle =
        ::fstat(fd, &st) == 0 ? std::pair(st.st_dev, st.st_ino) : std::pair(dev_t{}, ino_t{});
    auto [it, neuf] = noms_.try_emplace(cle);
    if (!neuf)
        return it->second;
    for (const QByteArray& n : nomsDu(fd)) {
        auto [nom, pris] = it->second.emplace(QFile::decodeName(n).toCaseFolded(), n);
        // With "Photo.jpg" and "PHOTO.JPG" both folding to "photo.jpg", "PHOTO.JPG" is kept
        // whatever order they are read in, since 'H' comes before 'h' in bytes.
        if (!pris && n < nom->second)
            nom->second = n;
    }
    return it->second;
}

// The spelling asked for wins when it exists; only ENOENT leads to the list. If the folder holds
// "Photo.jpg", "PHOTO.JPG" fails the first fstatat, is found folded, and the second fstatat fills
// `st` for "Photo.jpg". When nothing matches, the name comes back as given with `etat` at ENOENT.
// `st` means something only when `etat` is 0.
QByteArray DossierCible::nomSurDisque(int fd, const QString& nom, struct stat& st, int& etat)
{
    const QByteArray exact = QFile::encodeName(nom);
    etat = ::fstatat(fd, exact.constData(), &st, AT_SYMLINK_NOFOLLOW) == 0 ? 0 : errno;
    if (etat != ENOENT)
        return exact;
    const Noms& n = noms(fd);
    const auto it = n.find(nom.toCaseFolded());
    if (it == n.end())
        return exact;
    etat = ::fstatat(fd, it->second.constData(), &st, AT_SYMLINK_NOFOLLOW) == 0 ? 0 : errno;
    return it->second;
}

QByteArray DossierCible::nomSurDisque(int fd, const QString& nom)
{
    struct stat st {
    };
    int etat = 0;
    return nomSurDisque(fd, nom, st, etat);
}

// emplace leaves an entry already there as it is, so a name found earlier for the same folded form
// goes on answering.
void DossierCible::retenir(int fd, const QByteArray& nom)
{
    noms(fd).emplace(QFile::decodeName(nom).toCaseFolded(), nom);
}

Repertoire& Repertoire::operator=(Repertoire&& autre) noexcept
{
    // The old descriptor is closed and the other object left at -1, so one destructor alone closes
    // the one taken over. Moving onto itself must change nothing, or the descriptor would be
    // closed while still in use.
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

DossierCible::~DossierCible() = default;

bool DossierCible::ouvrir(const QString& racine, bool creer)
{
    racine_ = Repertoire();
    // tenu_ points into noms_, so it is let go before the lists are cleared.
    tenu_ = Tenu();
    noms_.clear();
    local_ = racine.isEmpty() ? QString() : QDir::cleanPath(racine);
    if (local_.isEmpty())
        return false;
    if (creer && !QDir().mkpath(local_))
        return false;
    // Opened without O_NOFOLLOW: the root may itself be a link, and only the levels below it are
    // held to the rule.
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
    // Separators at the end are dropped but one character stays: "D:\Films\/" becomes "D:\Films",
    // while a lone "\" is kept. An empty root is taken as "\".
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
    Repertoire tenu;
    int courant = racine_.fd();
    for (const QString& piece : pieces) {
        if (!nomValable(piece))
            return Acces::Refuse;
        const QByteArray nom = nomSurDisque(courant, piece);
        int suivant = -1;
        const Acces a = ouvrirNiveau(courant, nom, creer, suivant, erreur_);
        if (a != Acces::Ok)
            return a;
        // Recorded once the level is open, so that a folder just made is found in any case by the
        // next lookup, though the list was read before it existed.
        if (creer)
            retenir(courant, nom);
        // This assignment closes the parent level, which is why the child is opened and the name
        // recorded first, and `courant` moves on right after.
        tenu = Repertoire(suivant);
        courant = suivant;
        chemin += u'/' + QFile::decodeName(nom);
    }
    if (!tenu.ouvert()) {
        // The target itself: a descriptor of its own for the caller.
        const int copie = ::fcntl(racine_.fd(), F_DUPFD_CLOEXEC, 0);
        if (copie < 0) {
            erreur_ = errno;
            return Acces::Echec;
        }
        tenu = Repertoire(copie);
    }
    // The outputs are set only here, so a refused or failed walk leaves the caller's as they were.
    dossier = std::move(tenu);
    if (local)
        *local = chemin;
    return Acces::Ok;
}

Acces DossierCible::dossierTenu(const QStringList& pieces, std::shared_ptr<const Descripteur>& dossier,
                                QString& local)
{
    // Files written one after another into the same folder skip the walk. The pieces are compared
    // as spelled, so the same folder in another case is walked again and takes the place of the
    // one held.
    if (!tenu_.dossier || tenu_.pieces != pieces) {
        tenu_ = Tenu();
        Repertoire ouvert;
        QString chemin;
        const Acces a = this->dossier(pieces, true, ouvert, &chemin);
        if (a != Acces::Ok)
            return a;
        // Shared, so that a file still being written keeps its folder open after tenu_ has gone on
        // to another.
        auto partage = std::make_shared<const Descripteur>(ouvert.ceder());
        Noms& n = noms(partage->fd);
        tenu_ = {pieces, std::move(partage), std::move(chemin), &n};
    }
    dossier = tenu_.dossier;
    local = tenu_.local;
    return Acces::Ok;
}

// Makes nothing. Ok with `genre` 0 means the path is free; otherwise it is 'f' for a regular file,
// 'd' for a folder and 'a' for anything else. With "films" on disk, the pieces "Films", "NEUF",
// "x.avi" give a local path ending in "/films/NEUF/x.avi" and `genre` 0.
Acces DossierCible::examiner(const QStringList& pieces, char& genre, QString* local)
{
    genre = 0;
    if (!ouvert())
        return Acces::Echec;
    if (pieces.isEmpty())
        return Acces::Refuse;
    QString chemin = local_;
    Repertoire tenu;
    int courant = racine_.fd();
    for (qsizetype i = 0; i < pieces.size(); ++i) {
        if (!nomValable(pieces[i]))
            return Acces::Refuse;
        struct stat st {
        };
        int etat = 0;
        const QByteArray nom = nomSurDisque(courant, pieces[i], st, etat);
        chemin += u'/' + QFile::decodeName(nom);
        if (etat != 0) {
            erreur_ = etat;
            if (etat != ENOENT)
                return Acces::Echec;
            // Nothing there: the levels below are new, spelled as given.
            for (qsizetype j = i + 1; j < pieces.size(); ++j) {
                if (!nomValable(pieces[j]))
                    return Acces::Refuse;
                chemin += u'/' + pieces[j];
            }
            break;
        }
        // A link at any level ends the walk, but its place is given only when it is the last
        // piece.
        if (S_ISLNK(st.st_mode)) {
            if (local && i + 1 == pieces.size())
                *local = chemin; // the link's own place
            return Acces::Lien;
        }
        if (i + 1 == pieces.size()) {
            genre = S_ISREG(st.st_mode) ? 'f' : S_ISDIR(st.st_mode) ? 'd' : 'a';
            break;
        }
        int suivant = -1;
        const Acces a = ouvrirNiveau(courant, nom, false, suivant, erreur_);
        if (a != Acces::Ok)
            return a;
        tenu = Repertoire(suivant);
        courant = suivant;
    }
    if (local)
        *local = chemin;
    return Acces::Ok;
}

FichierCible::~FichierCible()
{
    abandonner();
}

// `direct` creates the file under its final name and never replaces one; otherwise the bytes go to
// a temporary name in the same folder until terminer renames it. `cible` is kept by pointer and
// must outlive the writing.
Acces FichierCible::ouvrir(DossierCible& cible, const QStringList& pieces, bool remplacer, bool direct)
{
    abandonner();
    erreur_ = 0;
    if (pieces.isEmpty() || !nomValable(pieces.last()))
        return Acces::Refuse;
    const QStringList niveaux = pieces.mid(0, pieces.size() - 1);
    Acces a = Acces::Ok;
    if (direct) {
        a = cible.dossierTenu(niveaux, dossier_, local_);
    } else {
        Repertoire ouvert;
        a = cible.dossier(niveaux, true, ouvert, &local_);
        dossier_ = std::make_shared<const Descripteur>(ouvert.ceder());
    }
    if (a != Acces::Ok) {
        erreur_ = cible.erreur();
        dossier_.reset();
        return a;
    }
    struct stat st {
    };
    // Stands for the answer when the lookup below is skipped.
    int etat = ENOENT;
    // A name the folder holds in no case is made below at once, the
    // creation refusing whatever came there meanwhile.
    if (direct && !cible.noms(dossierFd()).contains(pieces.last().toCaseFolded()))
        nom_ = QFile::encodeName(pieces.last());
    else
        nom_ = cible.nomSurDisque(dossierFd(), pieces.last(), st, etat);
    cible_ = &cible;
    local_ += u'/' + QFile::decodeName(nom_);
    if (etat == 0) {
        if (S_ISLNK(st.st_mode))
            return Acces::Lien;
        if (!S_ISREG(st.st_mode) || !remplacer)
            return Acces::Occupe;
    } else if (etat != ENOENT) {
        erreur_ = etat;
        return Acces::Echec;
    }
    remplacer_ = remplacer && !direct;
    direct_ = direct;
    if (direct) {
        fd_ = ::openat(dossierFd(), nom_.constData(), O_WRONLY | O_CREAT | O_EXCL | O_NOFOLLOW | O_CLOEXEC,
                       0666);
        if (fd_ >= 0) {
            // Until terminer clears it, the final name counts as temporary, so that abandonner
            // removes a half-written file.
            temporaire_ = nom_;
            return Acces::Ok;
        }
        erreur_ = errno;
        if (erreur_ != EEXIST)
            return Acces::Echec;
        // Something came there meanwhile: a link is told from the rest.
        return ::fstatat(dossierFd(), nom_.constData(), &st, AT_SYMLINK_NOFOLLOW) == 0 && S_ISLNK(st.st_mode)
                   ? Acces::Lien
                   : Acces::Occupe;
    }
    // Only a name already taken is worth another draw; other errors end the tries.
    for (int essai = 0; essai < 8; ++essai) {
        temporaire_ = ".tarvo-" + QByteArray::number(QRandomGenerator::global()->generate64(), 16) + '~';
        fd_ = ::openat(dossierFd(), temporaire_.constData(),
                       O_WRONLY | O_CREAT | O_EXCL | O_NOFOLLOW | O_CLOEXEC, 0666);
        if (fd_ >= 0)
            return Acces::Ok;
        erreur_ = errno;
        if (erreur_ != EEXIST)
            break;
    }
    // Cleared because nothing was created under it, so abandonner must not remove whatever has
    // that name.
    temporaire_.clear();
    return Acces::Echec;
}

bool FichierCible::ecrire(const char* octets, qint64 n)
{
    if (fd_ < 0)
        return false;
    // The bytes go as far as the disk has room for them.
    const auto permis = static_cast<qint64>(fichierfixe::placesurdisque(static_cast<std::size_t>(n)));
    // If 1000 bytes are asked for and 600 allowed, the 600 are written and the call then fails
    // with ENOSPC. A write cut short goes on from `fait`.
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
        // Before 1970 the remainder is negative, which a timespec does not allow: -1500 ms gives
        // -1 s and -500000000 ns, turned into -2 s and +500000000 ns.
        if (ms < 0 && t.tv_nsec != 0) {
            t.tv_sec -= 1;
            t.tv_nsec += 1000000000;
        }
        const timespec deux[2] = {t, t};
        ::futimens(fd_, deux);
    }
    const int fd = fd_;
    // Forgotten before the close, so that abandonner does not close the same number again if it
    // fails.
    fd_ = -1;
    if (::close(fd) != 0) {
        erreur_ = errno;
        abandonner();
        return false;
    }
    // The file already has its name; clearing temporaire_ is what keeps it from being removed
    // later. The name is recorded before dossier_ is let go, since dossierFd() depends on it.
    if (direct_) {
        temporaire_.clear();
        cible_->retenir(dossierFd(), nom_);
        dossier_.reset();
        return true;
    }
    // The place is looked at again just before the rename: a link put there
    // meanwhile is refused (a rename would replace the link, not follow it,
    // but the entry still does not belong there).
    struct stat st {
    };
    const bool pris = ::fstatat(dossierFd(), nom_.constData(), &st, AT_SYMLINK_NOFOLLOW) == 0;
    if (pris && (!S_ISREG(st.st_mode) || !remplacer_)) {
        erreur_ = EEXIST;
        abandonner();
        return false;
    }
    const bool fait =
        remplacer_ ? ::renameat(dossierFd(), temporaire_.constData(), dossierFd(), nom_.constData()) == 0
                   : renommerSansRemplacer(dossierFd(), temporaire_, dossierFd(), nom_);
    if (!fait) {
        // Taken before abandonner, whose own system calls may change errno.
        erreur_ = errno;
        abandonner();
        return false;
    }
    temporaire_.clear();
    cible_->retenir(dossierFd(), nom_);
    dossier_.reset();
    return true;
}

void FichierCible::abandonner()
{
    if (fd_ >= 0)
        ::close(fd_);
    fd_ = -1;
    // The folder must still be held here, as the name is removed relative to it. Every field is
    // then emptied, so a second call, such as the destructor's, finds nothing to do.
    if (!temporaire_.isEmpty() && dossierFd() >= 0)
        ::unlinkat(dossierFd(), temporaire_.constData(), 0);
    temporaire_.clear();
    dossier_.reset();
}

} // namespace fichiers
