// A few threads of a batch of file work of its own: tasks whose order does
// not matter (each touches only its own files) handed over by one thread,
// which goes on meanwhile and waits for them where it needs what they did.
#pragma once

#include <condition_variable>
#include <cstddef>
#include <deque>
#include <functional>
#include <mutex>
#include <thread>
#include <vector>

namespace fichiers
{

class Equipe
{
public:
    // Up to `plafond` threads, never more than the cores this process may
    // run on; none where it may run on one only (each task is then done by
    // confier itself).
    explicit Equipe(unsigned plafond = 4);
    // Waits for every task handed over.
    ~Equipe();
    Equipe(const Equipe&) = delete;
    Equipe& operator=(const Equipe&) = delete;

    // Whether tasks are done by threads of its own.
    bool parallele() const { return nombre > 0; }
    // Hands `tache` over; waits while many are still to start, so that a
    // long batch is never far ahead of its threads.
    void confier(std::function<void()> tache);
    // Until every task handed over is done.
    void attendre();

private:
    void travailler();

    unsigned nombre;
    std::mutex verrou;
    std::condition_variable travail, place, fini;
    std::deque<std::function<void()>> file;
    std::size_t enCours = 0;
    bool arret = false;
    std::vector<std::thread> fils;
};

} // namespace fichiers
