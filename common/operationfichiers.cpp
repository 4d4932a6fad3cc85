#include "common/operationfichiers.h"

#include "common/arbrelocal.h"
#include "common/ceder.h"

#include "platform/fs/chemins.h"
#include "platform/text/cp1252.h"

#include <QDir>
#include <QElapsedTimer>
#include <QFile>
#include <QFileInfo>

#include <algorithm>
#include <cerrno>
#include <cstdio>
#include <cstdlib>
#include <fcntl.h>
#include <functional>
#include <sys/stat.h>
#include <unistd.h>

namespace Module1
{

// The Linux path of a Windows-style path whose last component is kept as
// spelled (it may name something new): its folder resolved, then the name.
// `dossierVu` true when the resolution saw that the folder is one, and
// `dossierLocal` the folder's Linux path.
static QString cheminTelQuel(std::string_view chemin, bool* dossierVu = nullptr,
                             QString* dossierLocal = nullptr)
{
    const std::string nom = chemins::nomFichier(chemin);
    const std::string parent = chemins::dossierParent(chemin);
    QString dossier;
    if (parent.empty()) {
        dossier = QDir::currentPath();
    } else {
        struct stat st {
        };
        chemins::Vu vu = chemins::Vu::inconnu;
        dossier = chemins::versLocal(parent, st, vu);
        if (dossierVu)
            *dossierVu = vu == chemins::Vu::present && S_ISDIR(st.st_mode);
    }
    if (dossierLocal)
        *dossierLocal = dossier;
    return dossier + "/" + cp1252::toUnicode(nom);
}

static bool existe(const QString& chemin)
{
    const QFileInfo i(chemin);
    return i.exists() || i.isSymLink();
}

// The same of a path that versLocal gave, from what it saw where that tells.
static bool existe(const QString& chemin, chemins::Vu vu)
{
    if (vu == chemins::Vu::inconnu)
        return existe(chemin);
    return vu == chemins::Vu::present;
}

// Two paths naming one entry (case-insensitive resolution may lead both there).
static bool memeEntree(const QString& a, const QString& b)
{
    struct stat sa {
    }, sb{};
    if (::lstat(QFile::encodeName(a).constData(), &sa) != 0 ||
        ::lstat(QFile::encodeName(b).constData(), &sb) != 0)
        return false;
    return sa.st_dev == sb.st_dev && sa.st_ino == sb.st_ino;
}

static int32_t codeErreur(int erreur)
{
    switch (erreur) {
    case EEXIST:
    case ENOTEMPTY:
        return renommageexistant;
    case ENOENT:
        return renommageintrouvable;
    case EXDEV:
        return renommageautredisque;
    case EINVAL:
    case ENAMETOOLONG:
        return renommagenominvalide;
    default:
        return renommagerefuse;
    }
}

// The name of `chemin` when it lies right in the folder `dossier`, else "".
static QByteArray nomDans(const QByteArray& chemin, const QByteArray& dossier)
{
    if (chemin.size() <= dossier.size() + 1 || !chemin.startsWith(dossier) || chemin[dossier.size()] != '/')
        return {};
    const QByteArray nom = chemin.mid(dossier.size() + 1);
    return nom.contains('/') ? QByteArray() : nom;
}

// rename() without ever replacing the target; both names taken in the
// folder open as `dossier` (at `local`) when both lie right in it, and
// `dedans` then set.
static int32_t renommerSansRemplacer(const QString& source, const QString& cible, int dossier = -1,
                                     const QString& local = {}, bool* dedans = nullptr)
{
    const QByteArray s = QFile::encodeName(source);
    const QByteArray c = QFile::encodeName(cible);
    if (dossier >= 0) {
        const QByteArray l = QFile::encodeName(local);
        const QByteArray nomS = nomDans(s, l), nomC = nomDans(c, l);
        if (!nomS.isEmpty() && !nomC.isEmpty()) {
            if (dedans)
                *dedans = true;
            if (::renameat2(dossier, nomS.constData(), dossier, nomC.constData(), RENAME_NOREPLACE) == 0)
                return 0;
            if (errno != EINVAL && errno != ENOSYS)
                return codeErreur(errno);
            if (dedans)
                *dedans = false;
        }
    }
    if (::renameat2(AT_FDCWD, s.constData(), AT_FDCWD, c.constData(), RENAME_NOREPLACE) == 0)
        return 0;
    if (errno != EINVAL && errno != ENOSYS)
        return codeErreur(errno);
    // The file system cannot refuse by itself: look first.
    if (existe(cible))
        return renommageexistant;
    return std::rename(s.constData(), c.constData()) == 0 ? 0 : codeErreur(errno);
}

DossierDeLot::~DossierDeLot()
{
    oublier();
}

void DossierDeLot::oublier()
{
    if (fd >= 0)
        ::close(fd);
    fd = -1;
    connu = false;
    canonique = false;
}

// The Linux paths it took given when it is done (0): the old one and the
// new one as made; `lot`, when given, the batch's folder.
static int32_t renommer(std::string_view ancien, std::string_view nouveau, QString& localAncien,
                        QString& localNouveau, DossierDeLot* lot)
{
    if (cp1252::trim(ancien).empty())
        return renommageintrouvable;
    if (chemins::nomFichier(nouveau).empty())
        return renommagenominvalide;
    struct stat st {
    };
    chemins::Vu vu = chemins::Vu::inconnu;
    const QString source = chemins::versLocal(ancien, st, vu);
    if (!existe(source, vu))
        return renommageintrouvable;
    const struct stat etatSource = st;
    const chemins::Vu vuSource = vu;
    bool dossierVu = false;
    QString cible, dossierCible;
    const std::string parent = chemins::dossierParent(nouveau);
    if (lot && lot->connu && !parent.empty() && lot->windows == parent) {
        // The batch's folder as its first name found it.
        cible = lot->local + "/" + cp1252::toUnicode(chemins::nomFichier(nouveau));
        dossierVu = lot->dossier;
    } else {
        cible = cheminTelQuel(nouveau, &dossierVu, &dossierCible);
    }
    if (!dossierVu && !QFileInfo(QFileInfo(cible).absolutePath()).isDir())
        return renommagedossierabsent;
    if (lot && !lot->connu && !parent.empty() && dossierVu) {
        lot->windows = parent;
        lot->local = dossierCible;
        lot->dossier = true;
        lot->octets = QFile::encodeName(lot->local);
        lot->fd = ::open(lot->octets.constData(), O_PATH | O_DIRECTORY | O_CLOEXEC);
        lot->connu = true;
        char* reel = ::realpath(lot->octets.constData(), nullptr);
        lot->canonique = reel && lot->octets == reel;
        std::free(reel);
    }
    localAncien = source;
    localNouveau = cible;
    if (cible == source)
        return 0;
    // Something else answers to the new name, maybe in another case.
    const QString resolu = chemins::versLocal(nouveau, st, vu);
    const bool resoluExiste = existe(resolu, vu);
    if (resoluExiste && !memeEntree(resolu, source))
        return renommageexistant;
    // Nothing at the new name as spelled when the resolution kept it so.
    const bool cibleVue = cible == resolu && !resoluExiste;
    if (!cibleVue && existe(cible) && !memeEntree(cible, source))
        return renommageexistant;
    const bool dossierDeLot = lot && lot->connu && lot->fd >= 0 && lot->windows == parent;
    bool dedans = false;
    const int32_t code = dossierDeLot ? renommerSansRemplacer(source, cible, lot->fd, lot->local, &dedans)
                                      : renommerSansRemplacer(source, cible);
    if (code != 0)
        localAncien = localNouveau = QString();
    // A folder renamed may be the batch's or hold it; not an entry of the
    // batch's folder renamed in it, when that folder is named by its own
    // path.
    else if (lot && !(dedans && lot->canonique) &&
             (vuSource != chemins::Vu::present || S_ISDIR(etatSource.st_mode) || S_ISLNK(etatSource.st_mode)))
        lot->oublier();
    return code;
}

int32_t renommefichier(std::string_view ancien, std::string_view nouveau)
{
    QString source, cible;
    return renommer(ancien, nouveau, source, cible, nullptr);
}

// A name of a batch's folder that its reading may answer for: none of
// the names that resolve otherwise (".", "..", a name with "?").
static bool nomSimple(const std::string& nom)
{
    return !nom.empty() && nom != "." && nom != ".." && nom.find('?') == std::string::npos;
}

// A name of a Windows path as the file system spells it.
static QByteArray octets(const std::string& nom)
{
    const bool ascii = std::all_of(nom.begin(), nom.end(), [](char c) { return (unsigned char)c < 0x80; });
    return ascii ? QByteArray(nom.data(), qsizetype(nom.size())) : QFile::encodeName(cp1252::toUnicode(nom));
}

int32_t renommefichier(std::string_view ancien, std::string_view nouveau, DossierDeLot& lot)
{
    // An entry of the batch's folder, named there as spelled, given a name
    // that none of the folder's names answers to in any case: the batch's
    // reading tells both, and the rename itself whether the entry is still
    // there (ENOENT) and the name still free (EEXIST). An entry renamed in
    // a folder named by its own path never changes where that folder is.
    if (lot.connu && lot.canonique && lot.fd >= 0) {
        const std::string nomAncien = chemins::nomFichier(ancien), nomNouveau = chemins::nomFichier(nouveau);
        if (nomSimple(nomAncien) && nomSimple(nomNouveau) && chemins::dossierParent(nouveau) == lot.windows &&
            chemins::dossierParent(ancien) == lot.windows) {
            const QByteArray a = octets(nomAncien), n = octets(nomNouveau);
            struct {
                int fd;
                const char *de, *vers;
            } r{lot.fd, a.constData(), n.constData()};
            const int erreur = chemins::NomsEnLot::renommerLu(lot.octets, a, n, [&r] {
                return ::renameat2(r.fd, r.de, r.fd, r.vers, RENAME_NOREPLACE) == 0 ? 0 : errno;
            });
            if (erreur == 0)
                return 0;
            if (erreur > 0 && erreur != EINVAL && erreur != ENOSYS)
                return codeErreur(erreur);
        }
    }
    QString source, cible;
    const int32_t code = renommer(ancien, nouveau, source, cible, &lot);
    if (code == 0) {
        chemins::NomsEnLot::noterRetire(source);
        chemins::NomsEnLot::noterCree(cible);
    }
    return code;
}

// Where the source goes: inside the target when that is an existing folder,
// else at the target path itself.
static QString destination(const QString& source, std::string_view cible)
{
    const QString resolu = chemins::versLocal(cible);
    if (arbrelocal::estVraiDossier(QFileInfo(resolu)) && !memeEntree(resolu, source))
        return resolu + "/" + QFileInfo(source).fileName();
    if (existe(resolu))
        return resolu;
    return cheminTelQuel(cible);
}

// The event loop let run between the entries of a tree once every 10 ms,
// soon enough for a user to see the window answer: after every entry it
// would cost more than the copy of a small file.
static std::function<void()> cederDeTempsEnTemps()
{
    return [depuis = QElapsedTimer()]() mutable {
        if (depuis.isValid() && depuis.elapsed() < 10)
            return;
        cederboucle();
        depuis.start();
    };
}

static void copier(const QString& source, std::string_view cible)
{
    const QString dest = destination(source, cible);
    if (memeEntree(source, dest))
        return;
    if (arbrelocal::estVraiDossier(QFileInfo(source)) && arbrelocal::estDansArbre(dest, source))
        return;
    arbrelocal::copier(source, dest, cederDeTempsEnTemps());
}

static void deplacer(const QString& source, std::string_view cible)
{
    const QString dest = destination(source, cible);
    if (memeEntree(source, dest))
        return;
    if (arbrelocal::estVraiDossier(QFileInfo(source)) && arbrelocal::estDansArbre(dest, source))
        return;
    if (!existe(dest) && renommerSansRemplacer(source, dest) == 0)
        return;
    // Across volumes, or onto something that exists: copy, and give up the
    // source only when all of it arrived.
    if (arbrelocal::copier(source, dest, cederDeTempsEnTemps()))
        arbrelocal::supprimer(source, cederboucle);
}

void operationfichiers(std::string_view source, std::string_view cible, int code)
{
    if (code == operationrenommer) {
        renommefichier(source, cible);
        return;
    }
    if (cp1252::trim(source).empty())
        return;
    const QString local = chemins::versLocal(source);
    if (!existe(local))
        return;
    switch (code) {
    case operationdeplacer:
        if (!cp1252::trim(cible).empty())
            deplacer(local, cible);
        break;
    case operationcopier:
        if (!cp1252::trim(cible).empty())
            copier(local, cible);
        break;
    case operationsupprimer:
        arbrelocal::supprimer(local, cederboucle);
        break;
    default:
        break;
    }
    cederboucle();
}

} // namespace Module1
