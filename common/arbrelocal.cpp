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
#include <cstdlib>
#include <cstring>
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

// The process's umask, as the system tells it (reading it by umask() would
// change it meanwhile for every thread); every bit when it does not say,
// so that the permissions are then always set again.
mode_t masqueCreation()
{
    Descripteur etat(::open("/proc/self/status", O_RDONLY | O_CLOEXEC));
    char texte[4096];
    const ssize_t n = etat.fd < 0 ? -1 : ::read(etat.fd, texte, sizeof texte - 1);
    if (n <= 0)
        return 0777;
    texte[n] = 0;
    const char* ligne = std::strstr(texte, "\nUmask:");
    if (!ligne)
        return 0777;
    char* fin = nullptr;
    const long m = std::strtol(ligne + 7, &fin, 8);
    return fin == ligne + 7 || m < 0 ? mode_t(0777) : mode_t(m & 0777);
}

// The plain file `nomSource` (of the folder `source`) copied as `nomCible`
// of the folder `cible`, which it replaces only once the copy is complete:
// a file without a name in that folder (else a temporary one) is filled,
// given the source's permissions, then given the name, or when something
// has it, a free name beside it, renamed into place. A folder of that name
// stays (the rename refuses it), and nothing of the copy is left on failure.
// `masque` is the umask, whose bits the permissions get back.
bool copierFichierDans(int source, const char* nomSource, int cible, const char* nomCible, mode_t masque)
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
    bool ok = fichiers::recopierTout(entree.fd, sortie.fd, S_ISREG(st.st_mode) ? st.st_size : 0);
    if (!sansNom || (permissions & masque) != 0)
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

// The same into a folder that this copy made and has not named yet, which
// nobody else knows: the file is written at its name at once, and taken
// away if it cannot be written whole. A name found taken there (someone
// wrote into that folder all the same) takes copierFichierDans's road.
bool copierFichierNeuf(int source, const char* nomSource, int cible, const char* nom, mode_t masque)
{
    Descripteur entree(::openat(source, nomSource, O_RDONLY | O_CLOEXEC));
    struct stat st {
    };
    if (entree.fd < 0 || ::fstat(entree.fd, &st) != 0 || S_ISDIR(st.st_mode))
        return false;
    const mode_t permissions = st.st_mode & 0777;
    Descripteur sortie(::openat(cible, nom, O_WRONLY | O_CREAT | O_EXCL | O_CLOEXEC, permissions));
    if (sortie.fd < 0)
        return errno == EEXIST && copierFichierDans(source, nomSource, cible, nom, masque);
    bool ok = fichiers::recopierTout(entree.fd, sortie.fd, S_ISREG(st.st_mode) ? st.st_size : 0);
    if (ok && (permissions & masque) != 0)
        ok = ::fchmod(sortie.fd, permissions) == 0;
    ok = sortie.fermer() && ok;
    if (!ok)
        ::unlinkat(cible, nom, 0);
    return ok;
}

// The entry `de` of the folder `dossier` renamed `vers` there, never over
// anything that has that name; errno as the rename left it.
bool renommerSansRemplacer(int dossier, const char* de, const char* vers)
{
    if (::renameat2(dossier, de, dossier, vers, RENAME_NOREPLACE) == 0)
        return true;
    if (errno != EINVAL && errno != ENOSYS)
        return false;
    // A file system that cannot refuse by itself: looked at first.
    struct stat st {
    };
    if (::fstatat(dossier, vers, &st, AT_SYMLINK_NOFOLLOW) == 0) {
        errno = EEXIST;
        return false;
    }
    return ::renameat(dossier, de, dossier, vers) == 0;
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
                             QFile::encodeName(info.fileName()).constData(), masqueCreation());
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
    unsigned char type;
};

// The entries of an open folder, hidden ones included, in the order of
// their names' bytes; the kind as the folder's own record gives it.
std::vector<Entree> lireEntrees(int dossier)
{
    std::vector<Entree> liste;
    fichiers::LectureDossier lecture;
    if (!lecture.lire(dossier, {.caches = true, .genres = false, .liens = false}))
        return liste;
    liste.reserve(lecture.entrees().size());
    for (const fichiers::LectureDossier::Entree& e : lecture.entrees()) {
        const std::string_view n = lecture.nom(e);
        liste.push_back({QByteArray(n.data(), qsizetype(n.size())), e.genre});
    }
    std::sort(liste.begin(), liste.end(), [](const Entree& a, const Entree& b) { return a.local < b.local; });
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
    mode_t masque = masqueCreation();

    // The copy of one file handed to a thread, or made here on one core.
    template <typename Copie> void confier(Copie copie)
    {
        if (!equipe.parallele()) {
            if (!copie())
                tousCopies.store(false, std::memory_order_relaxed);
            return;
        }
        equipe.confier([this, copie = std::move(copie)] {
            if (!copie())
                tousCopies.store(false, std::memory_order_relaxed);
        });
    }
};

using Dossier = std::shared_ptr<const Descripteur>;

bool copierDossierNeuf(const Dossier& de, const QString& chemin, int parent, const QByteArray& nom,
                       const QString& cheminParent, const std::function<void()>& apresEntree,
                       Equipee& fichiersDe);

// The real folder `source` (open as `de`, at the Linux path `chemin`)
// copied into the real folder `vers` (at `cheminCible`): its folders made
// or merged, its files handed to `fichiersDe` to copy, its links made
// again. `neuf` when `vers` is a folder this copy made and has not named
// yet: its files are then written at their names at once.
bool copierContenu(const Dossier& de, const QString& chemin, const Dossier& vers, const QString& cheminCible,
                   const std::function<void()>& apresEntree, Equipee& fichiersDe, bool neuf)
{
    bool toutCopie = true;
    for (const Entree& e : lireEntrees(de->fd)) {
        bool fait = false;
        switch (typeDe(de->fd, e)) {
        case DT_REG: {
            const mode_t masque = fichiersDe.masque;
            if (neuf)
                fichiersDe.confier([de, vers, n = e.local, masque] {
                    return copierFichierNeuf(de->fd, n.constData(), vers->fd, n.constData(), masque);
                });
            else
                fichiersDe.confier([de, vers, n = e.local, masque] {
                    return copierFichierDans(de->fd, n.constData(), vers->fd, n.constData(), masque);
                });
            fait = true;
            break;
        }
        case DT_DIR: {
            const QString nom = QFile::decodeName(e.local);
            // A folder the target lacks is made whole under a name of its
            // own, then named.
            struct stat st {
            };
            if (!neuf && ::fstatat(vers->fd, e.local.constData(), &st, AT_SYMLINK_NOFOLLOW) != 0 &&
                errno == ENOENT) {
                fait = copierDossierNeuf(
                    std::make_shared<const Descripteur>(ouvrirDossier(de->fd, e.local.constData())),
                    chemin + "/" + nom, vers->fd, e.local, cheminCible, apresEntree, fichiersDe);
                break;
            }
            const bool fraiche = ::mkdirat(vers->fd, e.local.constData(), 0777) == 0;
            if (!fraiche && errno != EEXIST)
                break;
            // What stands at the target must be a real folder.
            auto sousCible =
                std::make_shared<const Descripteur>(ouvrirDossier(vers->fd, e.local.constData()));
            if (sousCible->fd < 0)
                break;
            // A folder that cannot be read is copied as an empty one.
            auto sous = std::make_shared<const Descripteur>(ouvrirDossier(de->fd, e.local.constData()));
            fait = sous->fd < 0 || copierContenu(sous, chemin + "/" + nom, sousCible, cheminCible + "/" + nom,
                                                 apresEntree, fichiersDe, neuf && fraiche);
            break;
        }
        default: {
            // Links, and what is neither a file nor a folder, by their paths.
            const QString nom = QFile::decodeName(e.local);
            fait = copier(chemin + "/" + nom, cheminCible + "/" + nom, apresEntree);
            break;
        }
        }
        toutCopie = fait && toutCopie;
        if (apresEntree)
            apresEntree();
    }
    return toutCopie;
}

// The folder `de` (at the Linux path `chemin`; not open when it cannot be
// read, copied then as an empty folder) copied as `nom` of the folder
// `parent` (at `cheminParent`), where nothing has that name: made whole
// under a name nobody knows, every file of it written, then renamed `nom`,
// so that the tree appears at once with every file whole. A name taken
// meanwhile gets the copy merged into what has it.
bool copierDossierNeuf(const Dossier& de, const QString& chemin, int parent, const QByteArray& nom,
                       const QString& cheminParent, const std::function<void()>& apresEntree,
                       Equipee& fichiersDe)
{
    if (de->fd < 0)
        return ::mkdirat(parent, nom.constData(), 0777) == 0 || errno == EEXIST;
    QByteArray temporaire;
    if (!essayerNoms(temporaire,
                     [&](const QByteArray& n) { return ::mkdirat(parent, n.constData(), 0777) == 0; }))
        return false;
    const QString cheminTemporaire = cheminParent + "/" + QFile::decodeName(temporaire);
    auto vers = std::make_shared<const Descripteur>(ouvrirDossier(parent, temporaire.constData()));
    bool ok =
        vers->fd >= 0 && copierContenu(de, chemin, vers, cheminTemporaire, apresEntree, fichiersDe, true);
    // Named only once every file in it is.
    fichiersDe.equipe.attendre();
    if (vers->fd >= 0 && renommerSansRemplacer(parent, temporaire.constData(), nom.constData()))
        return ok;
    if (vers->fd >= 0 && (errno == EEXIST || errno == ENOTEMPTY)) {
        auto existant = std::make_shared<const Descripteur>(ouvrirDossier(parent, nom.constData()));
        ok = existant->fd >= 0 &&
             copierContenu(de, chemin, existant, cheminParent + "/" + QFile::decodeName(nom), apresEntree,
                           fichiersDe, false) &&
             ok;
        fichiersDe.equipe.attendre();
    } else {
        ok = false;
    }
    supprimer(cheminTemporaire);
    return ok;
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
    // A folder that cannot be read is copied as an empty one.
    auto de = std::make_shared<const Descripteur>(
        ::open(QFile::encodeName(source).constData(), O_RDONLY | O_DIRECTORY | O_NOFOLLOW | O_CLOEXEC));
    if (!infoCible.exists() && !infoCible.isSymLink() && !infoCible.fileName().isEmpty() &&
        QDir().mkpath(infoCible.absolutePath())) {
        // A new folder: made whole, then named.
        const Descripteur parent(::open(QFile::encodeName(infoCible.absolutePath()).constData(),
                                        O_RDONLY | O_DIRECTORY | O_CLOEXEC));
        if (parent.fd >= 0) {
            Equipee fichiersDe;
            const bool ok = copierDossierNeuf(de, source, parent.fd, QFile::encodeName(infoCible.fileName()),
                                              infoCible.absolutePath(), apresEntree, fichiersDe);
            fichiersDe.equipe.attendre();
            return ok && fichiersDe.tousCopies.load();
        }
    }
    if (!QDir().mkpath(cible))
        return false;
    if (de->fd < 0)
        return true;
    auto vers = std::make_shared<const Descripteur>(
        ::open(QFile::encodeName(cible).constData(), O_RDONLY | O_DIRECTORY | O_CLOEXEC));
    if (vers->fd < 0)
        return lireEntrees(de->fd).empty();
    Equipee fichiersDe;
    const bool ok = copierContenu(de, source, vers, cible, apresEntree, fichiersDe, false);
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
