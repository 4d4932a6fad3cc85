#include "common/arbrelocal.h"

#include "platform/fs/chemins.h"
#include "platform/fs/descripteurs.h"
#include "platform/fs/equipe.h"
#include "platform/fs/fichiers.h"
#include "platform/fs/lecturedossier.h"
#include "platform/text/cp1252.h"
#include "platform/text/ordre.h"

#include <QDir>
#include <QFile>
#include <QRandomGenerator>

#include <dirent.h>
#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <algorithm>
#include <atomic>
#include <cerrno>
#include <cstdint>
#include <cstdio>
#include <memory>
#include <utility>
#include <vector>

namespace arbrelocal
{

using fichiers::Descripteur;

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

namespace
{

// The bytes of `de` into `vers`: the `taille` its folder gives copied by
// the kernel where the two file systems allow it, then, through a buffer,
// whatever is left to its end (all of it for a file whose size says 0). A
// file that the buffer holds whole goes through it at once: the kernel's
// copy costs more steps than it saves there.
bool recopier(int de, int vers, off_t taille)
{
    if (taille <= off_t(1) << 16)
        return fichiers::recopierReste(de, vers, taille);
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
    return fichiers::recopierReste(de, vers);
}

// A name of the folder `dossier` that nothing uses: `ouvrir(nom)` tried
// with names until one is free; false with errno as the last try left it.
template <typename Ouvrir> bool essayerNoms(QByteArray& nom, Ouvrir ouvrir)
{
    static const char lettres[] = "abcdefghijklmnopqrstuvwxyzABCDEFGHIJKLMNOPQRSTUVWXYZ0123456789";
    for (int essai = 0; essai < 100; ++essai) {
        nom = ".copie-";
        for (int k = 0; k < 6; ++k)
            nom += lettres[QRandomGenerator::global()->bounded(int(sizeof lettres - 1))];
        if (ouvrir(nom))
            return true;
        if (errno != EEXIST)
            return false;
    }
    return false;
}

// A name of the folder `dossier` that nothing uses, opened for writing
// (read and write for its owner only until it is complete).
int creerTemporaire(int dossier, QByteArray& nom)
{
    int fd = -1;
    essayerNoms(nom, [&](const QByteArray& n) {
        fd = ::openat(dossier, n.constData(), O_WRONLY | O_CREAT | O_EXCL | O_CLOEXEC, 0600);
        return fd >= 0;
    });
    return fd;
}

// The plain file `nomSource` (of the folder `source`) copied as `nomCible`
// of the folder `cible`, which it replaces only once the copy is complete:
// a file without a name in that folder (else a temporary one) is filled,
// given the source's permissions, then given the name, or when something
// has it, a free name beside it, renamed into place. A folder of that name
// stays (the rename refuses it), and nothing of the copy is left on failure.
bool copierFichierDans(int source, const char* nomSource, int cible, const char* nomCible)
{
    Descripteur entree(::openat(source, nomSource, O_RDONLY | O_CLOEXEC));
    struct stat st {
    };
    if (entree.fd < 0 || ::fstat(entree.fd, &st) != 0 || S_ISDIR(st.st_mode))
        return false;
    QByteArray temporaire;
    // A file without a name, which nothing else can open, is made with
    // the source's permissions; what the umask takes from them is put back.
    const mode_t permissions = st.st_mode & 0777;
    Descripteur sortie(fichiers::ouvrirSansNom(cible, ".", permissions));
    const bool sansNom = sortie.fd >= 0;
    if (!sansNom)
        sortie.fd = creerTemporaire(cible, temporaire);
    if (sortie.fd < 0)
        return false;
    bool ok = recopier(entree.fd, sortie.fd, S_ISREG(st.st_mode) ? st.st_size : 0);
    struct stat fait {
    };
    if (!sansNom || ::fstat(sortie.fd, &fait) != 0 || (fait.st_mode & 0777) != permissions)
        ::fchmod(sortie.fd, permissions);
    if (sansNom && ok) {
        if (fichiers::nommer(sortie.fd, cible, nomCible)) {
            if (sortie.fermer())
                return true;
            ::unlinkat(cible, nomCible, 0);
            return false;
        }
        ok = errno == EEXIST && essayerNoms(temporaire, [&](const QByteArray& n) {
                 return fichiers::nommer(sortie.fd, cible, n.constData());
             });
        // A name tried and found taken is someone else's.
        if (!ok)
            temporaire.clear();
    }
    ok = sortie.fermer() && ok;
    if (ok && ::renameat(cible, temporaire.constData(), cible, nomCible) == 0)
        return true;
    if (!temporaire.isEmpty())
        ::unlinkat(cible, temporaire.constData(), 0);
    return false;
}

} // namespace

// One file, replacing `cible` only once the copy is complete.
static bool copierFichier(const QString& source, const QString& cible)
{
    const QFileInfo info(cible);
    if (estVraiDossier(info))
        return false;
    Descripteur dossier(
        ::open(QFile::encodeName(info.absolutePath()).constData(), O_RDONLY | O_DIRECTORY | O_CLOEXEC));
    if (dossier.fd < 0)
        return false;
    return copierFichierDans(AT_FDCWD, QFile::encodeName(source).constData(), dossier.fd,
                             QFile::encodeName(info.fileName()).constData());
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

namespace
{

struct Entree {
    QByteArray local;
    QString nom;
    unsigned char type;
};

// The entries of an open folder, hidden ones included, in the order of
// their names; the kind as the folder's own record gives it.
std::vector<Entree> lireEntrees(int dossier)
{
    std::vector<Entree> liste;
    fichiers::LectureDossier lecture;
    if (!lecture.lire(dossier, {.caches = true, .genres = false, .liens = false}))
        return liste;
    liste.reserve(lecture.entrees().size());
    for (const fichiers::LectureDossier::Entree& e : lecture.entrees()) {
        const std::string_view n = lecture.nom(e);
        liste.push_back(
            {QByteArray(n.data(), qsizetype(n.size())), QFile::decodeName(lecture.nomC(e)), e.genre});
    }
    std::sort(liste.begin(), liste.end(), [](const Entree& a, const Entree& b) { return a.nom < b.nom; });
    return liste;
}

// The kind of an entry where the folder's record does not say it.
unsigned char typeDe(int dossier, const Entree& e)
{
    if (e.type != DT_UNKNOWN)
        return e.type;
    struct stat st {
    };
    if (::fstatat(dossier, e.local.constData(), &st, AT_SYMLINK_NOFOLLOW) != 0)
        return DT_UNKNOWN;
    if (S_ISLNK(st.st_mode))
        return DT_LNK;
    if (S_ISDIR(st.st_mode))
        return DT_DIR;
    if (S_ISREG(st.st_mode))
        return DT_REG;
    return DT_UNKNOWN;
}

// A sub-folder of `dossier` opened as itself, never through a link.
int ouvrirDossier(int dossier, const char* nom)
{
    return ::openat(dossier, nom, O_RDONLY | O_DIRECTORY | O_NOFOLLOW | O_CLOEXEC);
}

// The files of a folder copy, written by a few threads while the walk goes
// on: each holds the two folders it is between open until it is done.
struct Equipee {
    fichiers::Equipe equipe;
    std::atomic<bool> tousCopies{true};
};

using Dossier = std::shared_ptr<const Descripteur>;

// The real folder `source` (open as `de`, at the Linux path `chemin`)
// copied into the real folder `vers` (at `cheminCible`): its folders made
// or merged, its files handed to `fichiersDe` to copy, its links made
// again.
bool copierContenu(const Dossier& de, const QString& chemin, const Dossier& vers, const QString& cheminCible,
                   const std::function<void()>& apresEntree, Equipee& fichiersDe)
{
    bool toutCopie = true;
    for (const Entree& e : lireEntrees(de->fd)) {
        const QString& nom = e.nom;
        bool fait = false;
        switch (typeDe(de->fd, e)) {
        case DT_REG:
            fichiersDe.equipe.confier([de, vers, n = e.local, &fichiersDe] {
                if (!copierFichierDans(de->fd, n.constData(), vers->fd, n.constData()))
                    fichiersDe.tousCopies.store(false, std::memory_order_relaxed);
            });
            fait = true;
            break;
        case DT_DIR: {
            if (::mkdirat(vers->fd, e.local.constData(), 0777) != 0 && errno != EEXIST)
                break;
            // What stands at the target must be a real folder.
            auto sousCible =
                std::make_shared<const Descripteur>(ouvrirDossier(vers->fd, e.local.constData()));
            if (sousCible->fd < 0)
                break;
            // A folder that cannot be read is copied as an empty one.
            auto sous = std::make_shared<const Descripteur>(ouvrirDossier(de->fd, e.local.constData()));
            fait = sous->fd < 0 || copierContenu(sous, chemin + "/" + nom, sousCible, cheminCible + "/" + nom,
                                                 apresEntree, fichiersDe);
            break;
        }
        default:
            // Links, and what is neither a file nor a folder, by their paths.
            fait = copier(chemin + "/" + nom, cheminCible + "/" + nom, apresEntree);
            break;
        }
        toutCopie = fait && toutCopie;
        if (apresEntree)
            apresEntree();
    }
    return toutCopie;
}

} // namespace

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
    // A folder that cannot be read is copied as an empty one.
    auto de = std::make_shared<const Descripteur>(
        ::open(QFile::encodeName(source).constData(), O_RDONLY | O_DIRECTORY | O_NOFOLLOW | O_CLOEXEC));
    if (de->fd < 0)
        return true;
    auto vers = std::make_shared<const Descripteur>(
        ::open(QFile::encodeName(cible).constData(), O_RDONLY | O_DIRECTORY | O_CLOEXEC));
    if (vers->fd < 0)
        return lireEntrees(de->fd).empty();
    Equipee fichiersDe;
    const bool ok = copierContenu(de, source, vers, cible, apresEntree, fichiersDe);
    fichiersDe.equipe.attendre();
    return ok && fichiersDe.tousCopies.load();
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

namespace
{

struct Nom {
    std::string nom;  // Windows-1252
    QByteArray local; // on the disk
};

// Sorted as fichiers::lister sorts: as people read names, then as they are.
void trierNoms(std::vector<Nom>& noms)
{
    cp1252::trierNaturel(noms, [](const Nom& n) -> const std::string& { return n.nom; });
}

bool asciiSeul(std::string_view n)
{
    for (const char c : n) {
        if (static_cast<unsigned char>(c) >= 0x80)
            return false;
    }
    return true;
}

// `lecture` is the walk's reader, its buffers kept from one folder to the
// next (each folder is done with it before the walk goes below).
void parcourir(const std::string& dossier, const QByteArray& local, std::string_view motif,
               const std::function<void()>& avantDossier,
               const std::function<bool(const std::string&)>& garder, std::vector<std::string>& trouves,
               fichiers::LectureDossier& lecture)
{
    const std::string& ici = dossier;
    std::string entier; // a file's whole path, for `garder`
    if (avantDossier)
        avantDossier();
    std::vector<Nom> fichiersIci, dossiers;
    std::string nom; // each entry's name in turn, copied only when it is kept
    if (lecture.lire(local.constData(), {.caches = false, .genres = true, .liens = true})) {
        for (const fichiers::LectureDossier::Entree& e : lecture.entrees()) {
            const std::string_view n = lecture.nom(e);
            if (asciiSeul(n))
                nom.assign(n);
            else
                nom = cp1252::fromUnicode(QFile::decodeName(lecture.nomC(e)));
            // A link is taken for what it leads to; one that leads nowhere
            // is left out.
            if (e.genre == DT_LNK && e.cible == DT_UNKNOWN)
                continue;
            if (e.cible == DT_DIR) {
                if (e.genre != DT_LNK)
                    dossiers.push_back({nom, QByteArray(n.data(), qsizetype(n.size()))});
            } else if (fichiers::correspond(nom, motif)) {
                // Left out before the sort: the names kept keep their order.
                if (garder && !garder(entier.assign(ici).append(nom)))
                    continue;
                fichiersIci.push_back({nom, {}});
            }
        }
    }
    trierNoms(fichiersIci);
    for (const Nom& f : fichiersIci) {
        std::string chemin;
        chemin.reserve(dossier.size() + f.nom.size());
        trouves.push_back(std::move(chemin.append(dossier).append(f.nom)));
    }
    trierNoms(dossiers);
    for (const Nom& s : dossiers)
        parcourir(dossier + s.nom + '\\', (local.endsWith('/') ? local : local + '/') + s.local, motif,
                  avantDossier, garder, trouves, lecture);
}

} // namespace

std::vector<std::string> fichiersSous(std::string dossier, std::string_view motif,
                                      const std::function<void()>& avantDossier,
                                      const std::function<bool(const std::string&)>& garder)
{
    if (dossier.empty() || dossier.back() != '\\')
        dossier += '\\';
    std::vector<std::string> trouves;
    fichiers::LectureDossier lecture;
    parcourir(dossier, QFile::encodeName(chemins::versLocal(dossier)), motif, avantDossier, garder, trouves,
              lecture);
    return trouves;
}

} // namespace arbrelocal
