#include "platform/fs/effacement.h"

#include "platform/fs/lecturedossier.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>

#include <cerrno>
#include <dirent.h>
#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <vector>

namespace fichiers
{

namespace
{

constexpr int OuvertureSansLien = O_RDONLY | O_DIRECTORY | O_NOFOLLOW | O_CLOEXEC;
// Folders of one walk kept open at once; deeper ones are opened again from
// their child through ".." (checked to be the same folder) when the walk
// comes back up.
constexpr int MaxOuverts = 32;

// One folder of the walk, from the removed one down to the current one.
struct Niveau {
    dev_t dev;
    ino_t ino;
    QByteArray nom;         // its name in the folder above
    int fd;                 // -1 while closed to spare descriptors
    LectureDossier lecture; // its entries, read as it was entered
    std::size_t suivant;    // the next of them to remove
};

bool absent()
{
    return errno == ENOENT;
}

bool memeDossier(int fd, const Niveau& n)
{
    struct stat st {
    };
    return ::fstat(fd, &st) == 0 && st.st_dev == n.dev && st.st_ino == n.ino;
}

class Marche
{
public:
    explicit Marche(int base) : base_(base) {}
    Marche(const Marche&) = delete;
    Marche& operator=(const Marche&) = delete;
    ~Marche()
    {
        for (Niveau& n : pile_) {
            if (n.fd >= 0)
                ::close(n.fd);
        }
    }

    // Enters the folder `nom` of `parent`; a name that is no folder (or has
    // become a link) is unlinked in place.
    bool entrer(int parent, const char* nom)
    {
        const int fd = ::openat(parent, nom, OuvertureSansLien);
        if (fd < 0) {
            if (errno == ELOOP || errno == ENOTDIR)
                return ::unlinkat(parent, nom, 0) == 0 || absent();
            return absent();
        }
        struct stat st {
        };
        LectureDossier lecture;
        if (::fstat(fd, &st) != 0 || !lecture.lire(fd, {.caches = true, .genres = false, .liens = false})) {
            ::close(fd);
            return false;
        }
        pile_.push_back({st.st_dev, st.st_ino, QByteArray(nom), fd, std::move(lecture), 0});
        economiser();
        return true;
    }

    bool vider()
    {
        while (!pile_.empty()) {
            Niveau& n = pile_.back();
            if (n.suivant == n.lecture.entrees().size()) {
                if (!sortir())
                    return false;
                continue;
            }
            const LectureDossier::Entree& e = n.lecture.entrees()[n.suivant++];
            const char* nom = n.lecture.nomC(e);
            const int fd = n.fd;
            unsigned char genre = e.genre;
            if (genre == DT_UNKNOWN) {
                // The folder's record does not say: asked of the entry.
                struct stat st {
                };
                if (::fstatat(fd, nom, &st, AT_SYMLINK_NOFOLLOW) != 0) {
                    if (absent())
                        continue;
                    return false;
                }
                genre = S_ISDIR(st.st_mode) ? DT_DIR : DT_REG;
            }
            // What is no folder is unlinked; one that has become a folder
            // since the record was read is entered.
            if (genre != DT_DIR && (::unlinkat(fd, nom, 0) == 0 || absent()))
                continue;
            if (genre != DT_DIR && errno != EISDIR)
                return false;
            // Its own copy of the name: the level it is read from may move
            // as the new one is put on the walk.
            if (!entrer(fd, QByteArray(nom).constData()))
                return false;
        }
        return true;
    }

private:
    // Closes the highest open level when too many are open.
    void economiser()
    {
        if (++ouverts_ <= MaxOuverts)
            return;
        for (Niveau& n : pile_) {
            if (n.fd >= 0) {
                ::close(n.fd);
                n.fd = -1;
                --ouverts_;
                return;
            }
        }
    }

    // The current folder is empty: it goes from the folder above, opened
    // again first when it was closed.
    bool sortir()
    {
        const int fini = pile_.back().fd;
        const QByteArray nom = std::move(pile_.back().nom);
        pile_.pop_back();
        --ouverts_;
        int parent = base_;
        if (!pile_.empty()) {
            Niveau& p = pile_.back();
            if (p.fd < 0) {
                const int fd = ::openat(fini, "..", O_RDONLY | O_DIRECTORY | O_CLOEXEC);
                if (fd < 0 || !memeDossier(fd, p)) {
                    if (fd >= 0)
                        ::close(fd);
                    ::close(fini);
                    return false;
                }
                p.fd = fd;
                ++ouverts_;
            }
            parent = p.fd;
        }
        ::close(fini);
        return ::unlinkat(parent, nom.constData(), AT_REMOVEDIR) == 0 || absent();
    }

    int base_;
    std::vector<Niveau> pile_;
    int ouverts_ = 0;
};

} // namespace

bool supprimerSous(int dossier, const QByteArray& nom)
{
    if (nom.isEmpty() || nom == "." || nom == ".." || nom.contains('/'))
        return false;
    struct stat st {
    };
    if (::fstatat(dossier, nom.constData(), &st, AT_SYMLINK_NOFOLLOW) != 0)
        return absent();
    if (!S_ISDIR(st.st_mode))
        return ::unlinkat(dossier, nom.constData(), 0) == 0 || absent();
    Marche m(dossier);
    return m.entrer(dossier, nom.constData()) && m.vider();
}

bool supprimerSansSuivre(const QString& local)
{
    const QString propre = QDir::cleanPath(local);
    if (propre.isEmpty() || propre == u"/")
        return false;
    const QFileInfo info(propre);
    const int parent = ::open(QFile::encodeName(info.path()).constData(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
    if (parent < 0)
        return absent();
    const bool ok = supprimerSous(parent, QFile::encodeName(info.fileName()));
    ::close(parent);
    return ok;
}

} // namespace fichiers
