#include "platform/fs/lecturedossier.h"

#include <dirent.h>
#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <algorithm>
#include <cerrno>
#include <cstddef>
#include <cstring>

namespace fichiers
{

namespace
{

unsigned char genreDe(mode_t mode)
{
    return static_cast<unsigned char>(IFTODT(mode));
}

} // namespace

bool LectureDossier::lire(const char* chemin, Options options)
{
    entrees_.clear();
    noms_.clear();
    const int fd = chemin && *chemin ? ::open(chemin, O_RDONLY | O_DIRECTORY | O_CLOEXEC) : -1;
    if (fd < 0)
        return false;
    const bool lu = lireOuvert(fd, options);
    ::close(fd);
    return lu;
}

bool LectureDossier::lire(int dossier, Options options)
{
    entrees_.clear();
    noms_.clear();
    // A copy shares the position of the original: it is put back after.
    const int fd = dossier < 0 ? -1 : ::fcntl(dossier, F_DUPFD_CLOEXEC, 0);
    if (fd < 0)
        return false;
    const off_t position = ::lseek(fd, 0, SEEK_CUR);
    const bool lu = ::lseek(fd, 0, SEEK_SET) == 0 && lireOuvert(fd, options);
    if (position >= 0)
        ::lseek(fd, position, SEEK_SET);
    ::close(fd);
    return lu;
}

bool LectureDossier::lireOuvert(int fd, Options options)
{
    alignas(8) char tampon[32768];
    constexpr std::size_t debutNom = offsetof(dirent64, d_name);
    bool aDemander = false; // an entry of unknown kind, or a link
    for (;;) {
        const ssize_t n = ::getdents64(fd, tampon, sizeof tampon);
        if (n < 0 && errno == EINTR)
            continue;
        if (n < 0) {
            entrees_.clear();
            noms_.clear();
            return false;
        }
        if (n == 0)
            break;
        // Room for the batch at once: no name is longer than its record,
        // and no record is shorter than 24 bytes. The names are added to
        // the room kept (made longer first, the string would fill it with
        // zeros only to write over them).
        noms_.reserve(noms_.size() + std::size_t(n));
        if (const std::size_t voulu = entrees_.size() + std::size_t(n) / 24; voulu > entrees_.capacity())
            entrees_.reserve(std::max(voulu, 2 * entrees_.capacity()));
        for (ssize_t p = 0; p < n;) {
            const char* const enregistrement = tampon + p;
            const auto* e = reinterpret_cast<const dirent64*>(enregistrement);
            p += e->d_reclen;
            const char* nom = e->d_name;
            if (nom[0] == '.' && (!options.caches || nom[1] == '\0' || (nom[1] == '.' && nom[2] == '\0')))
                continue;
            // The record is padded to eight bytes past the 0 that ends the
            // name: that 0 is the first in its last eight bytes (or after
            // its head, for a short one).
            std::size_t k = std::max<std::size_t>(debutNom, std::size_t(e->d_reclen) - 8);
            while (enregistrement[k] != '\0')
                ++k;
            const std::size_t taille = k - debutNom;
            entrees_.push_back({std::uint32_t(noms_.size()), std::uint32_t(taille), e->d_type, e->d_type});
            noms_.append(nom, taille + 1);
            aDemander = aDemander || e->d_type == DT_UNKNOWN || e->d_type == DT_LNK;
        }
    }
    if (!aDemander || (!options.genres && !options.liens))
        return true;
    // The kinds the records left unsaid, and what links lead to; an entry
    // gone meanwhile is left out.
    std::size_t garde = 0;
    for (std::size_t k = 0; k < entrees_.size(); ++k) {
        Entree e = entrees_[k];
        struct stat st {
        };
        if (e.genre == DT_UNKNOWN && options.genres) {
            if (::fstatat(fd, noms_.data() + e.debut, &st, AT_SYMLINK_NOFOLLOW) != 0)
                continue;
            e.genre = e.cible = genreDe(st.st_mode);
        }
        if (e.genre == DT_LNK && options.liens)
            e.cible = ::fstatat(fd, noms_.data() + e.debut, &st, 0) == 0
                          ? genreDe(st.st_mode)
                          : static_cast<unsigned char>(DT_UNKNOWN);
        entrees_[garde++] = e;
    }
    entrees_.resize(garde);
    return true;
}

} // namespace fichiers
