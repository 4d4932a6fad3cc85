#include "platform/scan/lecteurs.h"

#include <dirent.h>
#include <unistd.h>

#include <algorithm>
#include <atomic>
#include <cerrno>
#include <cstdlib>
#include <ctime>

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
    if (DIR* d = opendir("/proc/self/task")) {
        while (const dirent* e = readdir(d))
            if (e->d_name[0] != '.')
                r.push_back(static_cast<pid_t>(std::strtol(e->d_name, nullptr, 10)));
        closedir(d);
    }
    std::sort(r.begin(), r.end());
    return r;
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

} // namespace numerisation
