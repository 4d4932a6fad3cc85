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

    void faire(int n, int aides, const std::function<void(int)>& travail)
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

    void attendre()
    {
        unsigned long vu = 0;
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
            l.unlock();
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
    unsigned long tour_ = 0;
    bool arret_ = false;
    std::exception_ptr erreur_;
};

// The cores this process may run on (all of the machine's unless it was
// bound to some).
int coeurs()
{
    static const int n = [] {
        cpu_set_t ensemble;
        CPU_ZERO(&ensemble);
        if (sched_getaffinity(0, sizeof ensemble, &ensemble) == 0 && CPU_COUNT(&ensemble) > 0)
            return CPU_COUNT(&ensemble);
        return std::max(1, static_cast<int>(std::thread::hardware_concurrency()));
    }();
    return n;
}

} // namespace

void pourchaque(int n, int parthread, int maxthreads, const std::function<void(int)>& travail)
{
    const int disponibles = coeurs();
    const int threads =
        std::clamp(n / std::max(1, parthread), 1, std::max(1, std::min(maxthreads, disponibles)));
    if (threads == 1) {
        for (int i = 0; i < n; ++i)
            travail(i);
        return;
    }
    static Equipe equipe;
    equipe.faire(n, threads - 1, travail);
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
