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
#include <system_error>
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

bool recopierReste(int de, int vers, off_t attendu)
{
    char tampon[1 << 16];
    off_t lus = 0;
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
        // A short read that ends where the size said is the end: the read
        // that would say so is spared.
        lus += lu;
        if (lus == attendu && std::size_t(lu) < sizeof tampon)
            return true;
    }
}

bool recopierTout(int de, int vers, off_t taille)
{
    if (taille <= off_t(1) << 16)
        return recopierReste(de, vers, taille);
    while (taille > 0) {
        const ssize_t n = ::copy_file_range(de, nullptr, vers, nullptr, std::size_t(taille), 0);
        if (n < 0 && errno == EINTR)
            continue;
        if (n < 0 && errno != EXDEV && errno != EINVAL && errno != ENOSYS && errno != EOPNOTSUPP)
            return false;
        // Refused, or at an end sooner than said: the buffer goes on from
        // where the offsets stand.
        if (n <= 0)
            break;
        taille -= n;
    }
    return recopierReste(de, vers);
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
    // By the descriptor itself where the system lets this process do so (a
    // recent kernel lets the one that opened the file), else by its path
    // in /proc; the answer kept once the other road was needed.
    static std::atomic<bool> parDescripteur{true};
    if (parDescripteur.load(std::memory_order_relaxed)) {
        if (::linkat(fd, "", dossier, nom, AT_EMPTY_PATH) == 0)
            return true;
        if (errno != ENOENT && errno != EPERM && errno != EINVAL)
            return false;
    }
    char lien[32];
    std::snprintf(lien, sizeof lien, "/proc/self/fd/%d", fd);
    if (::linkat(AT_FDCWD, lien, dossier, nom, AT_SYMLINK_FOLLOW) != 0)
        return false;
    parDescripteur.store(false, std::memory_order_relaxed);
    return true;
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

EcritureEnFond::~EcritureEnFond()
{
    {
        const std::lock_guard<std::mutex> l(verrou);
        arret = true;
    }
    reveil.notify_one();
    if (fil.joinable())
        fil.join();
}

void EcritureEnFond::noter(const QByteArray& fichier, long long n)
{
    ++fichiersNotes;
    octetsNotes += n > 0 ? n : 0;
    if (fichiersNotes < fichiersParDemande && octetsNotes < octetsParDemande)
        return;
    fichiersNotes = 0;
    octetsNotes = 0;
    {
        const std::lock_guard<std::mutex> l(verrou);
        const qsizetype barre = fichier.lastIndexOf('/');
        aEcrire = barre <= 0 ? QByteArray("/") : fichier.left(barre);
        if (!fil.joinable()) {
            try {
                fil = std::thread([this] { tourner(); });
            } catch (const std::system_error&) {
                // No thread: everything waits for the batch's end.
                aEcrire.clear();
                return;
            }
        }
    }
    reveil.notify_one();
}

int EcritureEnFond::demandes() const
{
    const std::lock_guard<std::mutex> l(verrou);
    return faites;
}

void EcritureEnFond::tourner()
{
    std::unique_lock<std::mutex> l(verrou);
    for (;;) {
        reveil.wait(l, [this] { return arret || !aEcrire.isEmpty(); });
        if (arret)
            return;
        const QByteArray dossier = std::exchange(aEcrire, QByteArray());
        l.unlock();
        Descripteur d(::open(dossier.constData(), O_RDONLY | O_DIRECTORY | O_CLOEXEC));
        if (d.fd >= 0)
            ::syncfs(d.fd);
        l.lock();
        ++faites;
    }
}

// A copy of a batch once its paths are resolved: `taille` the source's
// size where known (-1 else), `mode` the permissions of the target it
// replaces.
// `de` is a path of the folder `dossierDe` (the working folder's for a
// whole path); a target of a folder the caller holds open is its name
// `nomVers` of `dossierVers`, -1 for none, `vers` its whole path.
struct CopiePreparee {
    int dossierDe = AT_FDCWD;
    QByteArray de, vers;
    int dossierVers = -1;
    QByteArray nomVers;
    off_t taille = -1;
    mode_t mode = 0;
    bool existait = false, personne = false;
};

namespace
{

using Preparee = CopiePreparee;

// The target looked at: false when it is something a copy never replaces.
bool preparer(const QByteArray& de, off_t taille, std::string_view cible, Preparee& p)
{
    struct stat st {
    };
    chemins::Vu vu = chemins::Vu::inconnu;
    p.de = de;
    p.taille = taille;
    p.vers = QFile::encodeName(chemins::versLocal(cible, st, vu));
    if (de.isEmpty() || p.vers.isEmpty())
        return false;
    p.existait = vu == chemins::Vu::present;
    p.personne = vu == chemins::Vu::absent;
    if (vu == chemins::Vu::inconnu) {
        p.existait = ::lstat(p.vers.constData(), &st) == 0;
        p.personne = !p.existait && errno == ENOENT;
    }
    // A link is replaced by the copy, which takes the permissions of the
    // file it leads to; one that leads nowhere is replaced as it is.
    if (p.existait && S_ISLNK(st.st_mode))
        p.existait = ::stat(p.vers.constData(), &st) == 0;
    if (p.existait && !S_ISREG(st.st_mode))
        return false;
    p.mode = st.st_mode & 07777;
    return true;
}

// The bytes written; with `versDisque`, a new file's pages sent to the
// disk before it is named, without waiting for them.
bool faire(const Preparee& p, bool versDisque)
{
    Descripteur entree(::openat(p.dossierDe, p.de.constData(), O_RDONLY | O_CLOEXEC));
    if (entree.fd < 0)
        return false;
    // In a folder held open, no path of the target is looked up again.
    const bool tenu = p.dossierVers >= 0;
    const int dans = tenu ? p.dossierVers : AT_FDCWD;
    const QByteArray& nom = tenu ? p.nomVers : p.vers;
    if (p.personne) {
        // Nothing has the name: the copy gets it once complete, unless
        // something took it meanwhile, which is then left as it is.
        QByteArray dossier;
        if (!tenu) {
            const qsizetype barre = p.vers.lastIndexOf('/');
            dossier = barre <= 0 ? QByteArray("/") : p.vers.left(barre);
        }
        Descripteur sortie(ouvrirSansNom(dans, tenu ? "." : dossier.constData(), 0666));
        if (sortie.fd >= 0) {
            if (!recopierTout(entree.fd, sortie.fd, p.taille))
                return false;
            if (versDisque)
                ::sync_file_range(sortie.fd, 0, 0, SYNC_FILE_RANGE_WRITE);
            if (!nommer(sortie.fd, dans, nom.constData()))
                return false;
            if (sortie.fermer())
                return true;
            ::unlinkat(dans, nom.constData(), 0);
            return false;
        }
    }
    const QByteArray temporaire = nomTemporaire(nom);
    Descripteur sortie(::openat(dans, temporaire.constData(), O_WRONLY | O_CREAT | O_EXCL | O_CLOEXEC, 0666));
    if (sortie.fd < 0)
        return false;
    bool ok = recopierTout(entree.fd, sortie.fd, p.taille);
    if (ok && p.existait)
        ok = ::fchmod(sortie.fd, p.mode) == 0;
    ok = sortie.fermer() && ok;
    if (ok && ::renameat(dans, temporaire.constData(), dans, nom.constData()) == 0)
        return true;
    ::unlinkat(dans, temporaire.constData(), 0);
    return false;
}

} // namespace

bool copierSansAttendre(std::string_view source, std::string_view cible)
{
    Preparee p;
    return preparer(local(source), -1, cible, p) && faire(p, false);
}

// A path as the file system spells it, read: an ASCII one, as most are,
// without the system's decoding.
static QString texteDe(const QByteArray& chemin)
{
    for (const char c : chemin)
        if (static_cast<unsigned char>(c) >= 0x80)
            return QFile::decodeName(chemin);
    return QString::fromLatin1(chemin);
}

void CopiesEnLot::copier(const QByteArray& source, long long taille, std::string_view cible, bool& fait)
{
    fait = false;
    Preparee p;
    if (!preparer(source, off_t(taille), cible, p))
        return;
    lancer(std::move(p), fait);
}

void CopiesEnLot::copierLibre(const Libre& c, bool& fait)
{
    fait = false;
    if (c.nomSource.isEmpty() || c.cible.isEmpty() || (c.dossierCible >= 0 && c.nomCible.isEmpty()))
        return;
    Preparee p;
    p.dossierDe = c.dossierSource;
    p.de = c.nomSource;
    p.taille = off_t(c.taille);
    p.vers = c.cible;
    p.dossierVers = c.dossierCible;
    p.nomVers = c.nomCible;
    p.personne = true;
    lancer(std::move(p), fait);
}

void CopiesEnLot::lancer(CopiePreparee&& p, bool& fait)
{
    if (!p.existait)
        chemins::NomsEnLot::noterCree(p.vers);
    cibles.insert(p.vers);
    encours.push_back({p.vers, p.existait ? nullptr : &fait});
    const bool pages = equipe.parallele();
    versDisque.noter(p.vers, p.taille);
    equipe.confier([p = std::move(p), &fait, pages] { fait = faire(p, pages); });
}

void CopiesEnLot::attendre()
{
    equipe.attendre();
    for (const EnCours& e : encours)
        if (e.fait && !*e.fait)
            chemins::NomsEnLot::noterRetire(texteDe(e.cible));
    encours.clear();
    cibles.clear();
}

} // namespace fichiers
