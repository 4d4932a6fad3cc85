#include "platform/fs/fichiers.h"

#include "platform/fs/chemins.h"
#include "platform/fs/fichierfixe.h"
#include "platform/fs/lecturedossier.h"
#include "platform/fs/synchro.h"
#include "platform/text/cp1252.h"
#include "platform/text/ordre.h"

#include <QDir>
#include <QFile>
#include <QSaveFile>

#include <dirent.h>
#include <fcntl.h>
#include <stdio.h>
#include <sys/stat.h>
#include <unistd.h>

#include <algorithm>
#include <cerrno>
#include <condition_variable>
#include <cstdint>
#include <ctime>
#include <mutex>
#include <optional>
#include <system_error>
#include <thread>
#include <vector>

namespace fichiers
{

namespace
{

QByteArray local(std::string_view chemin)
{
    return QFile::encodeName(chemins::versLocal(chemin));
}

bool statLocal(const QByteArray& chemin, struct stat& st)
{
    return !chemin.isEmpty() && ::stat(chemin.constData(), &st) == 0;
}

// What stat says of the file a path names, its local path in `l`: one call
// into the system when the path names a file as spelled, and no link, or
// when nothing has the path as spelled.
bool statChemin(std::string_view chemin, QByteArray& l, struct stat& st)
{
    chemins::Vu vu = chemins::Vu::inconnu;
    l = QFile::encodeName(chemins::versLocal(chemin, st, vu));
    if (vu == chemins::Vu::present && !S_ISLNK(st.st_mode))
        return true;
    if (vu == chemins::Vu::absent)
        return false;
    return statLocal(l, st);
}

// Bytes written straight into a file, as QIODevice::write counts them.
struct SortieFd {
    int fd;
    qint64 write(const char* octets, qint64 n)
    {
        qint64 fait = 0;
        while (fait < n) {
            const ssize_t k = ::write(fd, octets + fait, static_cast<std::size_t>(n - fait));
            if (k < 0 && errno == EINTR)
                continue;
            if (k <= 0)
                return fait > 0 ? fait : -1;
            fait += k;
        }
        return fait;
    }
};

// Whether /proc is there to name a file that has no name yet; asked once.
bool procMonte()
{
    static const bool monte = [] {
        struct stat st {
        };
        return ::stat("/proc/self/fd", &st) == 0;
    }();
    return monte;
}

// `lien`'s file named beside `cible` by a name that no file holds yet.
bool lierAcote(const char* lien, const std::string& cible, std::string& temporaire)
{
    timespec ts{};
    ::clock_gettime(CLOCK_MONOTONIC, &ts);
    // The process's number asked once: a name taken by another process
    // (or by a child that kept it) only costs another try.
    static const std::uint64_t processus = static_cast<std::uint64_t>(::getpid()) * 0x9E3779B97F4A7C15ull;
    std::uint64_t x =
        static_cast<std::uint64_t>(ts.tv_nsec) ^ (static_cast<std::uint64_t>(ts.tv_sec) << 30) ^ processus;
    static constexpr char lettres[] = "abcdefghijklmnopqrstuvwxyzABCDEFGHIJKLMNOPQRSTUVWXYZ0123456789";
    for (int essai = 0; essai < 64; ++essai) {
        x += 0x9E3779B97F4A7C15ull;
        std::uint64_t z = (x ^ (x >> 30)) * 0xBF58476D1CE4E5B9ull;
        z ^= z >> 27;
        temporaire = cible + '.';
        for (int k = 0; k < 6; ++k, z /= 62)
            temporaire += lettres[z % 62];
        if (::linkat(AT_FDCWD, lien, AT_FDCWD, temporaire.c_str(), AT_SYMLINK_FOLLOW) == 0)
            return true;
        if (errno != EEXIST)
            return false;
    }
    return false;
}

// The replacement of `remplacer` without the questions that QSaveFile asks of
// the target at every save (each one a call into the system): a file without
// a name made in the target's folder, filled, sent to the disk, given the
// target's permissions, then named beside the target and renamed over it (or
// named as the target when there is none). The same steps as QSaveFile's, the
// same file at the end. Empty when this road does not apply (the target is
// no plain file, a file without a name cannot be made there, /proc is not
// mounted): the caller takes QSaveFile's road, `remplir` not yet called.
template <typename Remplir>
std::optional<bool> remplacerDirect(const QString& cible, const struct stat* vu, Remplir& remplir)
{
    const QByteArray local8 = QFile::encodeName(cible);
    const std::string l(local8.constData(), static_cast<std::size_t>(local8.size()));
    const std::size_t barre = l.rfind('/');
    struct stat st {
    };
    if (barre == std::string::npos || !procMonte())
        return std::nullopt;
    if (vu)
        st = *vu;
    const bool existait = vu || ::lstat(l.c_str(), &st) == 0;
    if (existait ? !S_ISREG(st.st_mode) : errno != ENOENT)
        return std::nullopt;
    const std::string dossier = barre == 0 ? std::string("/") : l.substr(0, barre);
    // Until it has the target's permissions, nobody else may open it.
    const int fd = ::open(dossier.c_str(), O_TMPFILE | O_WRONLY | O_CLOEXEC, existait ? 0600 : 0666);
    if (fd < 0)
        return std::nullopt;
    SortieFd sortie{fd};
    bool fait = remplir(sortie) && ::fsync(fd) == 0 && (!existait || ::fchmod(fd, st.st_mode & 0777) == 0);
    if (fait) {
        const std::string lien = "/proc/self/fd/" + std::to_string(fd);
        std::string temporaire;
        if (!existait && ::linkat(AT_FDCWD, lien.c_str(), AT_FDCWD, l.c_str(), AT_SYMLINK_FOLLOW) == 0) {
            // Named as the target: nothing stood there.
        } else if (lierAcote(lien.c_str(), l, temporaire)) {
            if (::rename(temporaire.c_str(), l.c_str()) != 0) {
                ::unlink(temporaire.c_str());
                fait = false;
            }
        } else {
            fait = false;
        }
    }
    return ::close(fd) == 0 && fait;
}

// Writes a new file beside the target through `remplir`, then renames it
// over the target. The old file stays as it was when anything fails.
template <typename Remplir> bool remplacer(std::string_view chemin, Remplir remplir)
{
    struct stat st {
    };
    chemins::Vu vu = chemins::Vu::inconnu;
    const QString cible = chemins::versLocal(chemin, st, vu);
    if (cible.isEmpty())
        return false;
    if (const std::optional<bool> fait =
            remplacerDirect(cible, vu == chemins::Vu::present ? &st : nullptr, remplir))
        return *fait;
    QSaveFile f(cible);
    if (!f.open(QIODevice::WriteOnly))
        return false;
    // The buffered bytes are flushed here: commit() alone overlooks a flush
    // that fails (a full disk) and would put a short file in place.
    if (!remplir(f) || !f.flush()) {
        f.cancelWriting();
        return false;
    }
    return f.commit();
}

// The bytes go as far as the disk has room for them.
template <typename Sortie> bool ecrireTout(Sortie& f, std::string_view octets)
{
    const qint64 permis = static_cast<qint64>(fichierfixe::placesurdisque(octets.size()));
    return f.write(octets.data(), permis) == permis && permis == static_cast<qint64>(octets.size());
}

bool asciiSeul(std::string_view n)
{
    for (const char c : n) {
        if (static_cast<unsigned char>(c) >= 0x80)
            return false;
    }
    return true;
}

// Lines cut at CR LF, LF or a lone CR; a final line end adds no empty line.
void couperLignes(const std::string& contenu, std::vector<std::string>& lignes)
{
    std::size_t debut = 0;
    const std::size_t n = contenu.size();
    while (debut < n) {
        std::size_t fin = debut;
        while (fin < n && contenu[fin] != '\r' && contenu[fin] != '\n')
            ++fin;
        lignes.emplace_back(contenu, debut, fin - debut);
        if (fin < n && contenu[fin] == '\r' && fin + 1 < n && contenu[fin + 1] == '\n')
            ++fin;
        debut = fin + 1;
    }
}

} // namespace

namespace detail
{

bool motifGeneral(std::string_view nom, std::string_view motif)
{
    // Iterative match with one back-track point for the last "*".
    std::size_t n = 0, m = 0;
    std::size_t etoile = std::string_view::npos, reprise = 0;
    while (n < nom.size()) {
        if (m < motif.size() && (motif[m] == '?' || cp1252::lower(motif[m]) == cp1252::lower(nom[n]))) {
            ++n;
            ++m;
        } else if (m < motif.size() && motif[m] == '*') {
            etoile = m++;
            reprise = n;
        } else if (etoile != std::string_view::npos) {
            m = etoile + 1;
            n = ++reprise;
        } else {
            return false;
        }
    }
    while (m < motif.size() && motif[m] == '*')
        ++m;
    return m == motif.size();
}

} // namespace detail

bool existe(std::string_view chemin)
{
    struct stat st {
    };
    QByteArray l;
    return statChemin(chemin, l, st);
}

bool existe(std::string_view chemin, QByteArray& local)
{
    struct stat st {
    };
    return statChemin(chemin, local, st);
}

bool estFichier(std::string_view chemin)
{
    struct stat st {
    };
    QByteArray l;
    return statChemin(chemin, l, st) && S_ISREG(st.st_mode);
}

bool estFichier(std::string_view chemin, QByteArray& local, long long& taille)
{
    struct stat st {
    };
    if (!statChemin(chemin, local, st) || !S_ISREG(st.st_mode))
        return false;
    taille = static_cast<long long>(st.st_size);
    return true;
}

bool estDossier(std::string_view chemin)
{
    struct stat st {
    };
    QByteArray l;
    return statChemin(chemin, l, st) && S_ISDIR(st.st_mode);
}

long long taille(std::string_view chemin)
{
    struct stat st {
    };
    QByteArray l;
    if (!statChemin(chemin, l, st) || S_ISDIR(st.st_mode))
        return -1;
    return static_cast<long long>(st.st_size);
}

bool creerDossier(std::string_view chemin)
{
    const QByteArray l = local(chemin);
    if (l.isEmpty())
        return false;
    if (::mkdir(l.constData(), 0777) != 0 && errno != EEXIST)
        return false;
    struct stat st {
    };
    return statLocal(l, st) && S_ISDIR(st.st_mode);
}

bool creerChemin(std::string_view chemin)
{
    const QString l = chemins::versLocal(chemin);
    if (l.isEmpty())
        return false;
    return QDir().mkpath(l);
}

bool supprimerFichier(std::string_view chemin)
{
    const QByteArray l = local(chemin);
    struct stat st {
    };
    if (l.isEmpty() || ::lstat(l.constData(), &st) != 0 || S_ISDIR(st.st_mode))
        return false;
    return ::unlink(l.constData()) == 0;
}

bool supprimerDossierVide(std::string_view chemin)
{
    const QByteArray l = local(chemin);
    return !l.isEmpty() && ::rmdir(l.constData()) == 0;
}

bool renommer(std::string_view ancien, std::string_view nouveau)
{
    const QByteArray source = local(ancien);
    QByteArray cible = local(nouveau);
    if (source.isEmpty() || cible.isEmpty())
        return false;
    struct stat st {
    };
    if (::lstat(source.constData(), &st) != 0)
        return false;
    if (cible == source) {
        // The new name differs only in case: it is spelled as given.
        const std::string nom = chemins::nomFichier(nouveau);
        const qsizetype barre = source.lastIndexOf('/');
        cible = source.left(barre + 1) + QFile::encodeName(cp1252::toUnicode(nom));
        if (nom.empty() || cible == source)
            return !nom.empty();
    }
    if (::renameat2(AT_FDCWD, source.constData(), AT_FDCWD, cible.constData(), RENAME_NOREPLACE) == 0)
        return true;
    if (errno != EINVAL && errno != ENOSYS)
        return false;
    // A file system without the no-replace flag.
    if (::lstat(cible.constData(), &st) == 0)
        return false;
    return ::rename(source.constData(), cible.constData()) == 0;
}

bool copier(std::string_view source, std::string_view cible)
{
    if (synchroDifferee())
        return copierSansAttendre(source, cible);
    QFile in(chemins::versLocal(source));
    if (!in.open(QIODevice::ReadOnly))
        return false;
    return remplacer(cible, [&](auto& out) {
        char tampon[1 << 16];
        for (;;) {
            const qint64 lu = in.read(tampon, sizeof tampon);
            if (lu < 0)
                return false;
            if (lu == 0)
                return true;
            if (!ecrireTout(out, std::string_view(tampon, static_cast<std::size_t>(lu))))
                return false;
        }
    });
}

namespace
{

// What the file a path names holds, read to its end however much its size
// said; `ordinaire` refuses anything but a plain file before opening it.
bool lireLocal(std::string_view chemin, std::string& contenu, bool ordinaire)
{
    struct stat st {
    };
    QByteArray l;
    if (!ordinaire)
        l = local(chemin);
    else if (!(statChemin(chemin, l, st) && S_ISREG(st.st_mode)))
        return false;
    const int fd = l.isEmpty() ? -1 : ::open(l.constData(), O_RDONLY | O_CLOEXEC);
    if (fd < 0)
        return false;
    // A folder opens but is no file.
    bool fait = ::fstat(fd, &st) == 0 && !S_ISDIR(st.st_mode);
    const bool plain = fait && S_ISREG(st.st_mode);
    std::string lu;
    if (plain)
        lu.reserve(static_cast<std::size_t>(st.st_size));
    char tampon[1 << 16];
    while (fait) {
        const ssize_t n = ::read(fd, tampon, sizeof tampon);
        if (n < 0 && errno == EINTR)
            continue;
        if (n < 0)
            fait = false;
        else if (n == 0)
            break;
        else
            lu.append(tampon, static_cast<std::size_t>(n));
        // A plain file that gave its size is at its end: no read is needed
        // to hear it. (The files of /proc say 0 and come in pieces.)
        if (plain && st.st_size > 0 && lu.size() >= static_cast<std::size_t>(st.st_size))
            break;
    }
    ::close(fd);
    if (fait)
        contenu = std::move(lu);
    return fait;
}

} // namespace

bool lire(std::string_view chemin, std::string& contenu)
{
    return lireLocal(chemin, contenu, false);
}

bool lireFichier(std::string_view chemin, std::string& contenu)
{
    return lireLocal(chemin, contenu, true);
}

bool ecrire(std::string_view chemin, std::string_view contenu)
{
    return remplacer(chemin, [&](auto& f) { return ecrireTout(f, contenu); });
}

namespace
{

// Closes the files handed to it, on a thread of its own. Never destroyed:
// what is still to close at the end of the process, the system closes.
class Fermeur
{
public:
    static Fermeur& le()
    {
        static Fermeur* const f = new Fermeur;
        return *f;
    }
    // Closed here when the thread cannot be started.
    void fermer(int fd)
    {
        {
            std::lock_guard l(m_);
            if (!demarre_) {
                try {
                    std::thread([this] { tourner(); }).detach();
                    demarre_ = true;
                } catch (const std::system_error&) {
                }
            }
            if (demarre_) {
                fds_.push_back(fd);
                reveil_.notify_one();
                return;
            }
        }
        ::close(fd);
    }

private:
    void tourner()
    {
        std::unique_lock l(m_);
        for (;;) {
            reveil_.wait(l, [this] { return !fds_.empty(); });
            std::vector<int> lot;
            lot.swap(fds_);
            l.unlock();
            for (const int fd : lot)
                ::close(fd);
            l.lock();
        }
    }
    std::mutex m_;
    std::condition_variable reveil_;
    std::vector<int> fds_;
    bool demarre_ = false;
};

} // namespace

bool ecrireSansAttendreAncien(std::string_view chemin, std::string_view contenu)
{
    const QByteArray l = local(chemin);
    // Only a plain file is held (opening anything else could wait or act).
    int ancien = l.isEmpty() ? -1 : ::open(l.constData(), O_RDONLY | O_CLOEXEC | O_NONBLOCK);
    struct stat st {
    };
    if (ancien >= 0 && (::fstat(ancien, &st) != 0 || !S_ISREG(st.st_mode))) {
        ::close(ancien);
        ancien = -1;
    }
    const bool fait = ecrire(chemin, contenu);
    if (ancien >= 0)
        Fermeur::le().fermer(ancien);
    return fait;
}

bool ajouter(std::string_view chemin, std::string_view contenu)
{
    const QByteArray l = local(chemin);
    if (l.isEmpty())
        return false;
    bool cree = false;
    int fd = ::open(l.constData(), O_WRONLY | O_APPEND | O_CLOEXEC);
    if (fd < 0 && errno == ENOENT) {
        fd = ::open(l.constData(), O_WRONLY | O_APPEND | O_CREAT | O_EXCL | O_CLOEXEC, 0666);
        cree = fd >= 0;
    }
    struct stat st {
    };
    if (fd < 0 || ::fstat(fd, &st) != 0 || !S_ISREG(st.st_mode)) {
        if (fd >= 0)
            ::close(fd);
        return false;
    }
    const std::size_t permis = fichierfixe::placesurdisque(contenu.size());
    std::size_t fait = 0;
    while (fait < permis) {
        const ssize_t n = ::write(fd, contenu.data() + fait, permis - fait);
        if (n < 0 && errno == EINTR)
            continue;
        if (n <= 0)
            break;
        fait += static_cast<std::size_t>(n);
    }
    const bool ok = fait == contenu.size();
    // A part of the bytes never stays: the file goes back to its old length
    // (a file made here goes).
    if (!ok && ::ftruncate(fd, st.st_size) == 0 && cree)
        ::unlink(l.constData());
    return ::close(fd) == 0 && ok;
}

bool lireLignes(std::string_view chemin, std::vector<std::string>& lignes)
{
    std::string contenu;
    if (!lire(chemin, contenu))
        return false;
    lignes.clear();
    couperLignes(contenu, lignes);
    return true;
}

bool ecrireLignes(std::string_view chemin, const std::vector<std::string>& lignes)
{
    std::string contenu;
    for (const std::string& l : lignes) {
        contenu += l;
        contenu += "\r\n";
    }
    return ecrire(chemin, contenu);
}

std::vector<std::string> lister(std::string_view dossier, std::string_view motif, Sorte sorte,
                                bool cachesAussi)
{
    std::vector<std::string> noms;
    const QByteArray l = local(dossier);
    // The kind, from the folder's own record when it gives it; a link (or
    // an entry of a file system that does not say) is followed.
    LectureDossier lecture;
    const bool genres = sorte != Sorte::Tout;
    if (!lecture.lire(l.constData(), {.caches = cachesAussi, .genres = genres, .liens = genres}))
        return noms;
    const bool tout = motif == "*.*" || motif == "*";
    noms.reserve(lecture.entrees().size());
    for (const LectureDossier::Entree& e : lecture.entrees()) {
        if (genres && (e.cible == DT_UNKNOWN || (e.cible == DT_DIR) != (sorte == Sorte::Dossiers)))
            continue;
        // A name in plain ASCII is the same in Windows-1252.
        const std::string_view n = lecture.nom(e);
        std::string nom =
            asciiSeul(n) ? std::string(n) : cp1252::fromUnicode(QFile::decodeName(lecture.nomC(e)));
        if (!tout && !detail::motifGeneral(nom, motif))
            continue;
        noms.push_back(std::move(nom));
    }
    cp1252::trierNaturel(noms, [](const std::string& n) -> const std::string& { return n; });
    return noms;
}

std::vector<Entree> listerEntrees(const QByteArray& dossierLocal)
{
    std::vector<Entree> entrees;
    LectureDossier lecture;
    if (!lecture.lire(dossierLocal.constData(), {.caches = false, .genres = true, .liens = true}))
        return entrees;
    entrees.reserve(lecture.entrees().size());
    for (const LectureDossier::Entree& e : lecture.entrees()) {
        const std::string_view n = lecture.nom(e);
        Entree entree;
        entree.nom = asciiSeul(n) ? std::string(n) : cp1252::fromUnicode(QFile::decodeName(lecture.nomC(e)));
        entree.local = QByteArray(n.data(), qsizetype(n.size()));
        if (e.genre == DT_DIR)
            entree.genre = Entree::Genre::Dossier;
        else if (e.cible == DT_REG)
            entree.genre = Entree::Genre::Fichier;
        entrees.push_back(std::move(entree));
    }
    cp1252::trierNaturel(entrees, [](const Entree& e) -> const std::string& { return e.nom; });
    return entrees;
}

namespace
{

// The first n bytes of a and b alike without regard to case.
bool memesLettres(const char* a, const char* b, std::size_t n)
{
    for (std::size_t i = 0; i < n; ++i) {
        if (cp1252::lower(a[i]) != cp1252::lower(b[i]))
            return false;
    }
    return true;
}

} // namespace

bool correspond(std::string_view nom, std::string_view motif)
{
    const std::size_t m = motif.size();
    if ((m == 1 && motif[0] == '*') || (m == 3 && motif[0] == '*' && motif[1] == '.' && motif[2] == '*'))
        return true;
    // The patterns typed most, a plain name, "*.ext" and "name*", answered
    // without the general walk and as it answers: there a "*" in the name
    // stands for itself against the pattern's "*" when they meet, so that
    // "*x.ext" does not match "*.ext" and "ab*c" does not match "ab*".
    std::size_t joker = std::string_view::npos, autre = std::string_view::npos;
    for (std::size_t i = 0; i < m; ++i) {
        if (motif[i] != '*' && motif[i] != '?')
            continue;
        if (joker != std::string_view::npos) {
            autre = i;
            break;
        }
        joker = i;
    }
    if (joker == std::string_view::npos)
        return nom.size() == m && memesLettres(nom.data(), motif.data(), m);
    if (autre == std::string_view::npos && motif[joker] == '*') {
        if (joker == 0) {
            const std::string_view fin = motif.substr(1);
            if (nom.size() < fin.size() || (!nom.empty() && nom[0] == '*' && nom.size() != motif.size()))
                return false;
            return memesLettres(nom.data() + (nom.size() - fin.size()), fin.data(), fin.size());
        }
        if (joker + 1 == motif.size()) {
            if (nom.size() < joker || !memesLettres(nom.data(), motif.data(), joker))
                return false;
            return nom.size() <= joker + 1 || nom[joker] != '*';
        }
    }
    return detail::motifGeneral(nom, motif);
}

} // namespace fichiers
