#include "platform/fs/repartition.h"

#include <gtest/gtest.h>

#include <atomic>
#include <filesystem>
#include <set>
#include <stdexcept>
#include <string>
#include <thread>
#include <utility>
#include <vector>

#include <sched.h>

// Every item runs once, whatever the share of threads; a call from inside a
// run does its work too; a run that throws stops the call with its error,
// and the next call works.
TEST(Repartition, EveryItemRunsOnceAndErrorsComeBack)
{
    struct Cas {
        int n, parthread, maxthreads;
    };
    for (const Cas& c : {Cas{0, 1, 4}, Cas{1, 1, 4}, Cas{64, 16, 4}, Cas{1000, 1, 8}, Cas{5, 16, 4}}) {
        std::vector<std::atomic<int>> fois(static_cast<std::size_t>(c.n));
        std::atomic<int> dedans{0};
        repartition::pourchaque(c.n, c.parthread, c.maxthreads, [&](int i) {
            ++fois[static_cast<std::size_t>(i)];
            if (i == 0)
                repartition::pourchaque(10, 1, 4, [&](int) { ++dedans; });
        });
        for (int i = 0; i < c.n; ++i)
            EXPECT_EQ(fois[static_cast<std::size_t>(i)], 1) << c.n << " " << i;
        EXPECT_EQ(dedans, c.n > 0 ? 10 : 0) << c.n;
    }
    EXPECT_THROW(repartition::pourchaque(100, 1, 4,
                                         [](int i) {
                                             if (i == 37)
                                                 throw std::runtime_error("37");
                                         }),
                 std::runtime_error);
    std::atomic<int> total{0};
    repartition::pourchaque(100, 1, 4, [&](int i) { total += i; });
    EXPECT_EQ(total, 4950);
}

// Runs that can fail: every run is still made, and one failure is the
// answer of the whole.
TEST(Repartition, AFailedRunIsTheAnswerAndTheOthersStillRun)
{
    for (const int rate : {-1, 0, 63}) {
        std::vector<std::atomic<int>> fois(64);
        const bool reussi = repartition::pourchaquereussi(64, 1, 4, [&](int i) {
            ++fois[static_cast<std::size_t>(i)];
            return i != rate;
        });
        EXPECT_EQ(reussi, rate < 0) << rate;
        for (int i = 0; i < 64; ++i)
            EXPECT_EQ(fois[static_cast<std::size_t>(i)], 1) << rate << " " << i;
    }
}

// The threads of a call each run on a core of their own among those of the
// caller, whatever cores the helping threads were bound to before: all of
// them on one of the caller's cores (as when the scheduler put two helpers
// on the one core it found free), or on a core the caller may not use. Each
// run notes its core as it starts, then waits until all are taken (by as
// many threads).
TEST(Repartition, TheThreadsOfACallRunOnCoresOfTheirOwn)
{
    cpu_set_t avant;
    ASSERT_EQ(sched_getaffinity(0, sizeof avant, &avant), 0);
    std::vector<int> permis;
    for (int c = 0; c < CPU_SETSIZE && permis.size() < 3; ++c)
        if (CPU_ISSET(c, &avant))
            permis.push_back(c);
    if (permis.size() < 3)
        GTEST_SKIP() << "fewer than three cores";
    auto ensemble = [&](std::initializer_list<int> rangs) {
        cpu_set_t e;
        CPU_ZERO(&e);
        for (const int r : rangs)
            CPU_SET(permis[static_cast<std::size_t>(r)], &e);
        return e;
    };
    struct Cas {
        cpu_set_t aides, appelant;
    };
    for (const Cas& c : {Cas{ensemble({0}), ensemble({0, 1, 2})}, Cas{ensemble({2}), ensemble({0, 1})}}) {
        const int n = CPU_COUNT(&c.appelant);
        ASSERT_EQ(sched_setaffinity(0, sizeof avant, &avant), 0);
        repartition::pourchaque(3, 1, 3, [](int) {}); // the helpers made
        ASSERT_EQ(sched_setaffinity(0, sizeof c.appelant, &c.appelant), 0);
        // Every other thread of the process, its cores as they were.
        const long moi = static_cast<long>(gettid());
        std::vector<std::pair<int, cpu_set_t>> autres;
        for (const auto& e : std::filesystem::directory_iterator("/proc/self/task")) {
            const int tid = std::stoi(e.path().filename().string());
            cpu_set_t siens;
            if (tid != moi && sched_getaffinity(tid, sizeof siens, &siens) == 0)
                autres.emplace_back(tid, siens);
        }
        // A few tries: a thread of the machine's other work may take a core
        // between a run's start and its note.
        bool bons = false;
        std::vector<int> vus(static_cast<std::size_t>(n));
        for (int essai = 0; essai < 5 && !bons; ++essai) {
            for (const auto& [tid, siens] : autres)
                sched_setaffinity(tid, sizeof c.aides, &c.aides);
            std::atomic<int> pris{0};
            repartition::pourchaque(n, 1, n, [&](int i) {
                vus[static_cast<std::size_t>(i)] = sched_getcpu();
                ++pris;
                while (pris < n)
                    std::this_thread::yield();
            });
            bons = std::set<int>(vus.begin(), vus.end()).size() == vus.size();
            for (const int v : vus)
                bons = bons && v >= 0 && CPU_ISSET(v, &c.appelant);
        }
        for (const auto& [tid, siens] : autres)
            sched_setaffinity(tid, sizeof siens, &siens);
        std::string noms;
        for (const int v : vus)
            noms += std::to_string(v) + " ";
        EXPECT_TRUE(bons) << n << " threads on cores " << noms;
    }
    sched_setaffinity(0, sizeof avant, &avant);
}
