#include "platform/fs/repartition.h"

#include <algorithm>
#include <atomic>
#include <condition_variable>
#include <exception>
#include <mutex>
#include <sched.h>
#include <system_error>
#include <thread>
#include <vector>

namespace repartition
{

namespace
{

// The helping threads, made as the first calls need them, and one call's
// work at a time.
class Equipe
{
public:
    ~Equipe()
    {
        {
            std::lock_guard l(m_);
            arret_ = true;
        }
        reveil_.notify_all();
        for (std::thread& t : fils_)
            t.join();
    }

    // `coeurs`: the caller's cores, which the helpers take for the call;
    // null when they cannot be read.
    void faire(int n, int aides, const std::function<void(int)>& travail, const cpu_set_t* coeurs)
    {
        bool libre = false;
        if (!occupe_.compare_exchange_strong(libre, true)) {
            for (int i = 0; i < n; ++i)
                travail(i);
            return;
        }
        struct Liberer {
            std::atomic<bool>& occupe;
            ~Liberer() { occupe = false; }
        } liberer{occupe_};
        {
            std::lock_guard l(m_);
            // A thread that cannot be started leaves the work to those
            // there are (the calling one at least).
            try {
                while (static_cast<int>(fils_.size()) < aides)
                    fils_.emplace_back([this] { attendre(); });
            } catch (const std::system_error&) {
            }
            travail_ = &travail;
            placer_ = coeurs != nullptr;
            if (placer_)
                coeurs_ = *coeurs;
            CPU_ZERO(&pris_);
            n_ = n;
            suivant_ = 0;
            places_ = std::min(aides, static_cast<int>(fils_.size()));
            erreur_ = nullptr;
            ++tour_;
        }
        reveil_.notify_all();
        courir();
        std::unique_lock l(m_);
        places_ = 0; // every item is taken: no helper joins any more
        fini_.wait(l, [this] { return actifs_ == 0; });
        travail_ = nullptr;
        if (erreur_)
            std::rethrow_exception(erreur_);
    }

private:
    void courir()
    {
        if (placer_)
            prendrecoeur();
        try {
            for (int i = suivant_++; i < n_; i = suivant_++)
                (*travail_)(i);
        } catch (...) {
            std::lock_guard l(m_);
            if (!erreur_)
                erreur_ = std::current_exception();
            suivant_ = n_;
        }
    }

    // Each thread of a call on a core of its own: the first to run on a core
    // keeps it, one that finds its core taken moves to one of the call's
    // cores that none has taken. The scheduler wakes the helpers on cores it
    // finds idle, and when the machine's other work leaves it fewer than the
    // threads it puts two of them on the same one, where they share it for
    // the whole call: no core of ours falls idle to take one away, and a busy
    // core looks for work to pull only every so often; the call then lasts
    // as long as both shares one after the other. Once moved, the thread may
    // run on all of the call's cores again, so that one of them falling idle
    // can take it from a core it shares with other work.
    void prendrecoeur()
    {
        const int ici = sched_getcpu();
        if (ici < 0 || ici >= CPU_SETSIZE)
            return;
        std::lock_guard l(m_);
        if (!CPU_ISSET(ici, &pris_)) {
            CPU_SET(ici, &pris_);
            return;
        }
        cpu_set_t libres;
        CPU_ZERO(&libres);
        for (int c = 0; c < CPU_SETSIZE; ++c)
            if (CPU_ISSET(c, &coeurs_) && !CPU_ISSET(c, &pris_))
                CPU_SET(c, &libres);
        if (CPU_COUNT(&libres) == 0 || sched_setaffinity(0, sizeof libres, &libres) != 0)
            return;
        const int la = sched_getcpu();
        if (la >= 0 && la < CPU_SETSIZE)
            CPU_SET(la, &pris_);
        sched_setaffinity(0, sizeof coeurs_, &coeurs_);
    }

    void attendre()
    {
        unsigned long vu = 0;
        // The cores this thread was last given: a helper made while the
        // caller was bound to fewer cores, or before it was bound, runs
        // where the caller of each call may.
        cpu_set_t miens;
        CPU_ZERO(&miens);
        std::unique_lock l(m_);
        for (;;) {
            reveil_.wait(l, [&] { return arret_ || tour_ != vu; });
            if (arret_)
                return;
            vu = tour_;
            if (places_ == 0)
                continue;
            --places_;
            ++actifs_;
            const bool adopter = placer_ && !CPU_EQUAL(&miens, &coeurs_);
            if (adopter)
                miens = coeurs_;
            l.unlock();
            if (adopter)
                sched_setaffinity(0, sizeof miens, &miens);
            courir();
            l.lock();
            if (--actifs_ == 0)
                fini_.notify_all();
        }
    }

    std::atomic<bool> occupe_{false}; // one call at a time
    std::mutex m_;
    std::condition_variable reveil_, fini_;
    std::vector<std::thread> fils_;
    const std::function<void(int)>* travail_ = nullptr;
    int n_ = 0;
    std::atomic<int> suivant_{0};
    int places_ = 0, actifs_ = 0;
    bool placer_ = false;
    cpu_set_t coeurs_{}, pris_{}; // the caller's cores, those a thread of the call runs on
    unsigned long tour_ = 0;
    bool arret_ = false;
    std::exception_ptr erreur_;
};

// The cores the calling thread may run on (all of the machine's unless it
// was bound to some), read at each call: the process may be bound after its
// first call, or bind the thread that calls.
int coeurs(cpu_set_t& ensemble, bool& lu)
{
    CPU_ZERO(&ensemble);
    lu = sched_getaffinity(0, sizeof ensemble, &ensemble) == 0 && CPU_COUNT(&ensemble) > 0;
    return lu ? CPU_COUNT(&ensemble) : std::max(1, static_cast<int>(std::thread::hardware_concurrency()));
}

} // namespace

void pourchaque(int n, int parthread, int maxthreads, const std::function<void(int)>& travail)
{
    const int voulus = std::clamp(n / std::max(1, parthread), 1, std::max(1, maxthreads));
    cpu_set_t ensemble;
    bool lu = false;
    const int threads = voulus == 1 ? 1 : std::min(voulus, coeurs(ensemble, lu));
    if (threads == 1) {
        for (int i = 0; i < n; ++i)
            travail(i);
        return;
    }
    static Equipe equipe;
    equipe.faire(n, threads - 1, travail, lu ? &ensemble : nullptr);
}

bool pourchaquereussi(int n, int parthread, int maxthreads, const std::function<bool(int)>& travail)
{
    std::atomic<bool> echec{false};
    pourchaque(n, parthread, maxthreads, [&](int i) {
        if (!travail(i))
            echec = true;
    });
    return !echec;
}

} // namespace repartition
