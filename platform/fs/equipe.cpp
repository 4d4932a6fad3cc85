/*
 * Runs tasks on threads started one at a time as tasks arrive, or in the caller when only one core
 * is allowed. confier queues under verrou, travailler takes from the front and runs the task
 * unlocked, and attendre returns once the queue is empty and enCours is zero. The destructor
 * waits, raises arret, then joins.
 */
#include "platform/fs/equipe.h"

#include <sched.h>

#include <algorithm>
#include <system_error>

namespace fichiers
{

namespace
{

unsigned coeursPermis()
{
    cpu_set_t permis;
    CPU_ZERO(&permis);
    // hardware_concurrency may return 0 when the count is unknown, hence the floor of 1.
    if (::sched_getaffinity(0, sizeof permis, &permis) != 0)
        return std::max(1u, std::thread::hardware_concurrency());
    return unsigned(CPU_COUNT(&permis));
}

} // namespace

Equipe::Equipe(unsigned plafond)
{
    const unsigned coeurs = coeursPermis();
    nombre = coeurs <= 1 ? 0 : std::min(plafond, coeurs);
}

Equipe::~Equipe()
{
    attendre();
    {
        const std::lock_guard<std::mutex> l(verrou);
        // Set under the lock, so a thread between testing arret and going to sleep cannot miss the
        // wake-up.
        arret = true;
    }
    travail.notify_all();
    for (std::thread& t : fils)
        t.join();
}

void Equipe::confier(std::function<void()> tache)
{
    if (nombre == 0) {
        tache();
        return;
    }
    std::unique_lock<std::mutex> l(verrou);
    // With 4 threads, the caller blocks while 256 tasks wait.
    place.wait(l, [&] { return file.size() < 64 * std::size_t(nombre); });
    if (fils.size() < nombre) {
        try {
            fils.emplace_back([this] { travailler(); });
        } catch (const std::system_error&) {
            // No thread to be had: the tasks left go on those there are,
            // or are done here.
            nombre = unsigned(fils.size());
            if (nombre == 0) {
                l.unlock();
                tache();
                return;
            }
        }
    }
    file.push_back(std::move(tache));
    l.unlock();
    travail.notify_one();
}

void Equipe::attendre()
{
    std::unique_lock<std::mutex> l(verrou);
    fini.wait(l, [&] { return file.empty() && enCours == 0; });
}

void Equipe::travailler()
{
    std::unique_lock<std::mutex> l(verrou);
    for (;;) {
        travail.wait(l, [&] { return arret || !file.empty(); });
        if (file.empty())
            return;
        std::function<void()> tache = std::move(file.front());
        file.pop_front();
        ++enCours;
        l.unlock();
        place.notify_one();
        tache();
        // Frees what the task captured before enCours drops, so attendre cannot return ahead of
        // those destructors.
        tache = nullptr;
        l.lock();
        --enCours;
        if (file.empty() && enCours == 0)
            fini.notify_all();
    }
}

} // namespace fichiers
