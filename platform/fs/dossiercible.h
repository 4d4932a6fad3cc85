// Writing below a target folder without ever following a symbolic link.
//
// Every extractor of the system (zip, RAR, the script archives, .tarvo,
// ePub) writes through this one routine. The target folder itself is opened
// once, as its caller named it; every level below it is then opened from its
// parent's descriptor with O_NOFOLLOW, one level at a time, so that a link
// standing anywhere on the way (put there before or during the extraction)
// is never passed through: the path is refused and nothing outside the
// target is touched. Existing levels are found by their exact name, then
// without regard to case, as the file-system layer resolves every path; a
// level that does not exist is made as spelled.
#pragma once

#include "platform/fs/descripteurs.h"

#include <QDateTime>
#include <QString>
#include <QStringList>

#include <map>
#include <memory>
#include <string_view>
#include <sys/stat.h>
#include <sys/types.h>
#include <utility>
#include <vector>

namespace fichiers
{

enum class Acces {
    Ok,
    Lien,   // a level is a symbolic link, or not a folder where one is needed
    Refuse, // a level's name is empty, ".", ".." or holds "/" or a NUL
    Occupe, // the place holds a folder (a file was asked), or a file when no replacing
    Echec,  // the system refused (the error number is kept)
};

// An open folder below (or at) a target. Moves only; closes its descriptor.
class Repertoire
{
public:
    Repertoire() = default;
    explicit Repertoire(int fd) : fd_(fd) {}
    Repertoire(Repertoire&& autre) noexcept : fd_(autre.fd_) { autre.fd_ = -1; }
    Repertoire& operator=(Repertoire&& autre) noexcept;
    Repertoire(const Repertoire&) = delete;
    Repertoire& operator=(const Repertoire&) = delete;
    ~Repertoire();

    int fd() const { return fd_; }
    bool ouvert() const { return fd_ >= 0; }
    // The descriptor, for the caller to close.
    int ceder() { return std::exchange(fd_, -1); }

private:
    int fd_ = -1;
};

// The names in an open folder (a descriptor), hidden ones too, "." and ".."
// left out, in the folder's own order.
std::vector<QByteArray> nomsDu(int dossier);

// Renames `nom` of the folder `de` to `nouveau` of the folder `vers`, never
// over something already there (also on a file system without the
// no-replace flag). False with errno set.
bool renommerSansRemplacer(int de, const QByteArray& nom, int vers, const QByteArray& nouveau);

// The target folder of one extraction.
class DossierCible
{
public:
    DossierCible() = default;
    DossierCible(const DossierCible&) = delete;
    DossierCible& operator=(const DossierCible&) = delete;
    ~DossierCible();

    // `racine` is a Linux path; links are followed for it alone (it is the
    // caller's own folder). With `creer`, it is made with its parents when
    // missing. False when it is no folder.
    bool ouvrir(const QString& racine, bool creer = true);
    // The same from a Windows-style path.
    bool ouvrirWindows(std::string_view racine, bool creer = true);
    bool ouvert() const { return racine_.ouvert(); }
    const QString& racine() const { return local_; }
    int fd() const { return racine_.fd(); }

    // Opens the folder `pieces` below the target (none: the target itself),
    // making each missing level when `creer`. `local` receives its Linux
    // path as found on the disk (for messages).
    Acces dossier(const QStringList& pieces, bool creer, Repertoire& dossier, QString* local = nullptr);

    // What stands at `pieces`, its levels found as `dossier` finds them,
    // nothing made: Ok with `genre` 'f' (plain file), 'd' (folder), 'a'
    // (anything else) or 0 (nothing there); Lien for a link on the way or
    // at the place itself. `local` receives the Linux path (also for a link
    // at the place itself): the levels that exist as found, the others as
    // given.
    Acces examiner(const QStringList& pieces, char& genre, QString* local = nullptr);

    // The error number of the last Echec.
    int erreur() const { return erreur_; }

private:
    friend class FichierCible;
    using Noms = std::map<QString, QByteArray>;
    // The folder of the last file made in `direct` mode, kept open for the
    // next: the files of an archive come folder by folder, and a private
    // work folder changes only through this target.
    struct Tenu {
        QStringList pieces;
        std::shared_ptr<const Descripteur> dossier;
        QString local;
        Noms* noms = nullptr;
    };
    // The folder `pieces` as `dossier` opens it (levels made), shared with
    // the file that asks; the same descriptor while the files come to the
    // same folder.
    Acces dossierTenu(const QStringList& pieces, std::shared_ptr<const Descripteur>& dossier, QString& local);
    // A level's name on the disk: as given when it exists, else an existing
    // one in another case (each folder listed once), else as given.
    QByteArray nomSurDisque(int fd, const QString& nom);
    // The same with what stands there: `etat` 0 (and `st`), or the error
    // number (ENOENT: nothing there).
    QByteArray nomSurDisque(int fd, const QString& nom, struct stat& st, int& etat);
    Noms& noms(int fd);
    void retenir(int fd, const QByteArray& nom);

    Repertoire racine_;
    QString local_;
    int erreur_ = 0;
    std::map<std::pair<dev_t, ino_t>, Noms> noms_;
    Tenu tenu_;
};

// A file below a target: written under a temporary name in its folder and
// renamed into place only once whole; dropped when abandoned or destroyed
// unfinished. The place must be free or hold a plain file: a link there is
// refused (never followed, never replaced), a folder too. The target must
// outlive the file's writing.
class FichierCible
{
public:
    FichierCible() = default;
    FichierCible(const FichierCible&) = delete;
    FichierCible& operator=(const FichierCible&) = delete;
    ~FichierCible();

    // The folders above the file are made as needed. With `remplacer` false,
    // an existing file makes the place Occupe. With `direct`, the file is
    // made under its own name at once (never over one already there) and
    // removed when abandoned: for a private work folder, where nothing looks
    // at a file before the work is done (and nothing else changes it: the
    // folder of the file is held open for the next one made there).
    Acces ouvrir(DossierCible& cible, const QStringList& pieces, bool remplacer = true, bool direct = false);
    bool ecrire(const char* octets, qint64 n);
    // Gives the file its date (when valid) and puts it in place.
    bool terminer(const QDateTime& date = {});
    void abandonner();

    // The local path of the place (valid once opened).
    const QString& chemin() const { return local_; }
    // The error number of the last failure (ENOSPC for a full disk ...).
    int erreur() const { return erreur_; }

private:
    int dossierFd() const { return dossier_ ? dossier_->fd : -1; }

    DossierCible* cible_ = nullptr;
    std::shared_ptr<const Descripteur> dossier_;
    QByteArray nom_, temporaire_;
    QString local_;
    int fd_ = -1;
    bool remplacer_ = true;
    bool direct_ = false;
    int erreur_ = 0;
};

} // namespace fichiers
