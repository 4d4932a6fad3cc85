#include "platform/fs/repartition.h"

#include <gtest/gtest.h>

#include <atomic>
#include <stdexcept>
#include <vector>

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
