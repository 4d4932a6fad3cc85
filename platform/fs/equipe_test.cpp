// A batch's threads: every task handed over is done once by the time the
// wait returns, however far the handing runs ahead; a process that may
// run on one core only does each task as it is handed over.
#include "platform/fs/equipe.h"

#include <gtest/gtest.h>

#include <sched.h>

#include <atomic>
#include <thread>
#include <vector>

TEST(Equipe, EveryTaskIsDoneOnceWhenTheWaitReturns)
{
    fichiers::Equipe equipe;
    // More tasks than the handing lets wait, in two rounds on one team.
    std::vector<std::atomic<int>> faits(3000);
    for (int tour = 1; tour <= 2; ++tour) {
        for (std::atomic<int>& f : faits)
            equipe.confier([&f] {
                // Work long enough that the last tasks still run when
                // the handing ends.
                volatile unsigned x = 0;
                for (unsigned k = 0; k < 20000; ++k)
                    x = x + k;
                f.fetch_add(1);
            });
        equipe.attendre();
        for (std::size_t k = 0; k < faits.size(); ++k)
            ASSERT_EQ(faits[k].load(), tour) << "task " << k << ", round " << tour;
    }
}

TEST(Equipe, OnOneCoreEachTaskIsDoneAsItIsHandedOver)
{
    cpu_set_t avant, un;
    ASSERT_EQ(::sched_getaffinity(0, sizeof avant, &avant), 0);
    int premier = 0;
    while (!CPU_ISSET(premier, &avant))
        ++premier;
    CPU_ZERO(&un);
    CPU_SET(premier, &un);
    ASSERT_EQ(::sched_setaffinity(0, sizeof un, &un), 0);
    {
        fichiers::Equipe equipe;
        EXPECT_FALSE(equipe.parallele());
        std::thread::id ou;
        bool fait = false;
        equipe.confier([&] {
            ou = std::this_thread::get_id();
            fait = true;
        });
        EXPECT_TRUE(fait);
        EXPECT_EQ(ou, std::this_thread::get_id());
    }
    ASSERT_EQ(::sched_setaffinity(0, sizeof avant, &avant), 0);
    if (CPU_COUNT(&avant) > 1) {
        fichiers::Equipe equipe;
        EXPECT_TRUE(equipe.parallele());
        std::thread::id ou = std::this_thread::get_id();
        equipe.confier([&] { ou = std::this_thread::get_id(); });
        equipe.attendre();
        EXPECT_NE(ou, std::this_thread::get_id());
    }
}
