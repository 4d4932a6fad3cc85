// The file-size limit of the test process lowered for the life of the
// object: a write past that many bytes of any file fails (EFBIG) as it would
// on a full disk, and SIGXFSZ is ignored meanwhile.
#pragma once

#include <csignal>
#include <sys/resource.h>

namespace testenv
{

struct LimiteTaille {
    rlimit avant{};
    void (*signalAvant)(int) = nullptr;
    explicit LimiteTaille(rlim_t octets)
    {
        getrlimit(RLIMIT_FSIZE, &avant);
        signalAvant = std::signal(SIGXFSZ, SIG_IGN);
        rlimit l = avant;
        l.rlim_cur = octets;
        setrlimit(RLIMIT_FSIZE, &l);
    }
    ~LimiteTaille()
    {
        setrlimit(RLIMIT_FSIZE, &avant);
        std::signal(SIGXFSZ, signalAvant);
    }
    LimiteTaille(const LimiteTaille&) = delete;
    LimiteTaille& operator=(const LimiteTaille&) = delete;
};

} // namespace testenv
