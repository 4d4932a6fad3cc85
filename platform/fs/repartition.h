// Work shared among a few threads: `travail(i)` for every i of 0 .. n - 1,
// each thread taking the next i still free, the calling thread among them.
// A thread is added for every `parthread` items, up to `maxthreads` threads
// and the machine's cores. An exception thrown by a run comes back out of
// the call once every thread has stopped.
#pragma once

#include <algorithm>
#include <atomic>
#include <future>
#include <thread>
#include <vector>

namespace repartition
{

template <class Travail> void pourchaque(int n, int parthread, int maxthreads, const Travail& travail)
{
    std::atomic<int> suivant{0};
    const auto boucle = [&] {
        for (int i = suivant++; i < n; i = suivant++)
            travail(i);
    };
    const int coeurs = std::max(1, static_cast<int>(std::thread::hardware_concurrency()));
    const int threads = std::clamp(n / std::max(1, parthread), 1, std::max(1, std::min(maxthreads, coeurs)));
    std::vector<std::future<void>> aides;
    for (int k = 1; k < threads; ++k)
        aides.push_back(std::async(std::launch::async, boucle));
    boucle();
    for (auto& a : aides)
        a.get();
}

} // namespace repartition
