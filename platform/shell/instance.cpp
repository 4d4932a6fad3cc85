#include "platform/shell/utilisateur.h"

#include <fcntl.h>
#include <sys/file.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cstdlib>
#include <string>

namespace instance
{

namespace
{

// The process that holds the lock and the descriptor it holds it by. A child
// made by fork() shares the descriptor but is not the running copy.
pid_t gDetenteur = 0;
int gDescripteur = -1;

// The runtime folder when the session has one of its own, /tmp otherwise;
// never the data tree.
std::string cheminVerrou()
{
    const char* runtime = std::getenv("XDG_RUNTIME_DIR");
    struct stat st {
    };
    if (runtime && runtime[0] == '/' && ::stat(runtime, &st) == 0 && S_ISDIR(st.st_mode) &&
        st.st_uid == ::getuid())
        return std::string(runtime) + "/tarvo.lock";
    return "/tmp/tarvo-" + std::to_string(::getuid()) + ".lock";
}

} // namespace

bool prendreVerrou()
{
    if (gDescripteur >= 0 && gDetenteur == ::getpid())
        return true;
    const std::string chemin = cheminVerrou();
    const int fd = ::open(chemin.c_str(), O_RDWR | O_CREAT | O_CLOEXEC | O_NOFOLLOW, 0600);
    if (fd < 0)
        return false;
    if (::flock(fd, LOCK_EX | LOCK_NB) != 0) {
        ::close(fd);
        return false;
    }
    // Held until the process ends: the descriptor is never closed.
    gDescripteur = fd;
    gDetenteur = ::getpid();
    return true;
}

} // namespace instance
