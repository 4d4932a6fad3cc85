#include "platform/scan/lecteurs.h"

#include "platform/fs/lecturedossier.h"

#include <dirent.h>
#include <fcntl.h>
#include <sys/syscall.h>
#include <unistd.h>

#include <algorithm>
#include <atomic>
#include <cerrno>
#include <cstdlib>
#include <ctime>
#include <string>

namespace numerisation
{

namespace
{

// What the handler reads: lock-free atomics only.
std::atomic<pid_t> lecteurs[8];
std::atomic<bool> retenir{false};
std::atomic<bool> enplace{false};

extern "C" void surTuyauRompu(int)
{
    const int erreur = errno;
    const pid_t moi = gettid();
    for (const std::atomic<pid_t>& l : lecteurs)
        if (l.load() == moi) {
            // Asleep in nanosleep, where the asynchronous cancel is safe.
            for (int ms = 0; ms < retenuemax && retenir.load(); ++ms) {
                const timespec milliseconde{0, 1000000};
                nanosleep(&milliseconde, nullptr);
            }
            break;
        }
    errno = erreur;
}

// The threads of this process, by their kernel ids.
std::vector<pid_t> taches()
{
    std::vector<pid_t> r;
    fichiers::LectureDossier lecture;
    if (lecture.lire("/proc/self/task", {.caches = false, .genres = false, .liens = false}))
        for (const fichiers::LectureDossier::Entree& e : lecture.entrees())
            r.push_back(static_cast<pid_t>(std::strtol(lecture.nomC(e), nullptr, 10)));
    std::sort(r.begin(), r.end());
    return r;
}

// Whether the thread has ended or waits in a system call that is a
// cancellation point (read, write, poll and select, sleeps, socket reads),
// from /proc: "running" or -1 when it runs its own code.
bool sur(pid_t tid)
{
    const std::string nom = "/proc/self/task/" + std::to_string(tid) + "/syscall";
    const int fd = open(nom.c_str(), O_RDONLY | O_CLOEXEC);
    if (fd < 0)
        return errno == ENOENT || errno == ESRCH;
    char texte[24] = {};
    const ssize_t n = read(fd, texte, sizeof texte - 1);
    close(fd);
    if (n <= 0)
        return true; // a thread that has ended has no system call to show
    char* fin = nullptr;
    const long appel = std::strtol(texte, &fin, 10);
    if (fin == texte)
        return false;
    static constexpr long surs[] = {
        SYS_read,       SYS_write,    SYS_nanosleep, SYS_clock_nanosleep, SYS_recvfrom,
        SYS_recvmsg,    SYS_pselect6, SYS_ppoll,     SYS_epoll_pwait,
#ifdef SYS_poll
        SYS_poll,
#endif
#ifdef SYS_select
        SYS_select,
#endif
#ifdef SYS_epoll_wait
        SYS_epoll_wait,
#endif
    };
    return std::find(std::begin(surs), std::end(surs), appel) != std::end(surs);
}

void oublier()
{
    for (std::atomic<pid_t>& l : lecteurs)
        l.store(0);
}

} // namespace

GardeLecteurs::GardeLecteurs()
{
    if (enplace.exchange(true))
        return;
    active_ = true;
    oublier();
    retenir.store(true);
    struct sigaction a = {};
    a.sa_handler = surTuyauRompu;
    sigemptyset(&a.sa_mask);
    sigaction(SIGPIPE, &a, &ancienne_);
}

GardeLecteurs::~GardeLecteurs()
{
    if (!active_)
        return;
    retenir.store(false);
    sigaction(SIGPIPE, &ancienne_, nullptr);
    oublier();
    enplace.store(false);
}

void GardeLecteurs::avantDemarrage()
{
    if (active_)
        avant_ = taches();
}

void GardeLecteurs::apresDemarrage()
{
    if (!active_)
        return;
    std::size_t n = 0;
    for (const pid_t t : taches())
        if (!std::binary_search(avant_.begin(), avant_.end(), t) && n < std::size(lecteurs))
            lecteurs[n++].store(t);
}

void GardeLecteurs::attendrePointSur() const
{
    if (!active_)
        return;
    for (int ms = 0; ms < attentemax; ++ms) {
        bool tous = true;
        for (const std::atomic<pid_t>& l : lecteurs)
            if (const pid_t t = l.load(); t != 0 && !sur(t))
                tous = false;
        if (tous)
            return;
        const timespec milliseconde{0, 1000000};
        nanosleep(&milliseconde, nullptr);
    }
}

} // namespace numerisation
