#include "platform/fs/effacement.h"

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
    QByteArray nom; // its name in the folder above
    DIR* flux;      // null while closed to spare descriptors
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
            if (n.flux)
                ::closedir(n.flux);
        }
    }

    // Enters the folder `nom` of `parent`; a name that is no folder (or has
    // become a link) is unlinked in place.
    bool entrer(int parent, const QByteArray& nom)
    {
        const int fd = ::openat(parent, nom.constData(), OuvertureSansLien);
        if (fd < 0) {
            if (errno == ELOOP || errno == ENOTDIR)
                return ::unlinkat(parent, nom.constData(), 0) == 0 || absent();
            return absent();
        }
        struct stat st {
        };
        DIR* flux = ::fstat(fd, &st) == 0 ? ::fdopendir(fd) : nullptr;
        if (!flux) {
            ::close(fd);
            return false;
        }
        pile_.push_back({st.st_dev, st.st_ino, nom, flux});
        economiser();
        return true;
    }

    bool vider()
    {
        while (!pile_.empty()) {
            Niveau& n = pile_.back();
            errno = 0;
            const dirent* e = ::readdir(n.flux);
            if (!e) {
                if (errno != 0 || !sortir())
                    return false;
                continue;
            }
            const QByteArray nom(e->d_name);
            if (nom == "." || nom == "..")
                continue;
            const int fd = ::dirfd(n.flux);
            struct stat st {
            };
            if (::fstatat(fd, nom.constData(), &st, AT_SYMLINK_NOFOLLOW) != 0) {
                if (absent())
                    continue;
                return false;
            }
            if (S_ISDIR(st.st_mode)) {
                if (!entrer(fd, nom))
                    return false;
            } else if (::unlinkat(fd, nom.constData(), 0) != 0 && !absent()) {
                return false;
            }
        }
        return true;
    }

private:
    // Closes the stream of the highest open level when too many are open.
    void economiser()
    {
        if (++ouverts_ <= MaxOuverts)
            return;
        for (Niveau& n : pile_) {
            if (n.flux) {
                ::closedir(n.flux);
                n.flux = nullptr;
                --ouverts_;
                return;
            }
        }
    }

    // The current folder is empty: it goes from the folder above, opened
    // again first when its stream was closed.
    bool sortir()
    {
        Niveau fini = pile_.back();
        pile_.pop_back();
        --ouverts_;
        int parent = base_;
        if (!pile_.empty()) {
            Niveau& p = pile_.back();
            if (!p.flux) {
                const int fd = ::openat(::dirfd(fini.flux), "..", O_RDONLY | O_DIRECTORY | O_CLOEXEC);
                if (fd < 0 || !memeDossier(fd, p) || !(p.flux = ::fdopendir(fd))) {
                    if (fd >= 0 && !p.flux)
                        ::close(fd);
                    ::closedir(fini.flux);
                    return false;
                }
                ++ouverts_;
            }
            parent = ::dirfd(p.flux);
        }
        ::closedir(fini.flux);
        return ::unlinkat(parent, fini.nom.constData(), AT_REMOVEDIR) == 0 || absent();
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
    return m.entrer(dossier, nom) && m.vider();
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
