// The reading threads of SANE's backends, kept from being cancelled in the
// middle of the C library. The backends that read the device in a thread
// of their own (SANE's thread helpers built on POSIX threads, its test
// backend among them) end a scan by closing the pipe the thread writes to,
// then cancelling the thread asynchronously, which stops it at whatever
// instruction it is at. A write blocked on the full pipe, woken by the
// close, would run the thread's error and exit code (strerror and its
// message catalogues, pthread_exit and the unwinder it loads: malloc, the
// dynamic loader) while the cancel strikes, leaving a lock held for ever
// (the next dlclose waits for good) or the heap torn (glibc aborts on a
// later free). While a guard stands, SIGPIPE holds such a thread, that the
// failed write signals before the write returns, asleep in the handler,
// where the cancel finds it at a safe point; any other thread's broken
// pipe is only the write's error (EPIPE), as SANE makes it anyway. The
// cancels themselves wait until the readers are at such a point.
#pragma once

#include <signal.h>
#include <sys/types.h>

#include <vector>

namespace numerisation
{

// A thread held by SIGPIPE is let go after this long, for a backend that
// waits for its thread to end by itself instead of cancelling it.
inline constexpr int retenuemax = 2000; // ms
// The longest wait for the readers to reach a safe point.
inline constexpr int attentemax = 2000; // ms

class GardeLecteurs
{
public:
    // Takes SIGPIPE over (one guard at a time: a second one does nothing).
    GardeLecteurs();
    // Lets a held thread go and gives SIGPIPE back as it was.
    ~GardeLecteurs();
    GardeLecteurs(const GardeLecteurs&) = delete;
    GardeLecteurs& operator=(const GardeLecteurs&) = delete;

    // Around sane_start: the threads it started are the readers.
    void avantDemarrage();
    void apresDemarrage();

    // Before a call that may cancel the readers (sane_cancel, the read that
    // may end the frame): waits until each is ended, held, or asleep in a
    // system call where a cancel is safe, not running its own code (its
    // buffer's malloc at its start, its free at its end), or until
    // attentemax passes.
    void attendrePointSur() const;

private:
    bool active_ = false;
    struct sigaction ancienne_ = {};
    std::vector<pid_t> avant_;
};

} // namespace numerisation
