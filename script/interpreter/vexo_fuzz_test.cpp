// Damaged code never crashes the interpreter: random bytes in a script slot,
// and valid programs with random bytes changed, run with a fixed seed and a
// bounded number of rounds. A run that never ends is stopped by the stop
// flag. VEXO_FUZZ_TOURS raises the number of rounds for a longer run by hand.
#include <gtest/gtest.h>

#include <cstdlib>

#include "script/interpreter/essaisalea.h"

namespace
{

int surveillances = 0;

void lancerprotege()
{
    surveillances = 0;
    Vexo::escprg = 0;
    Vexo::executer(10, 1);
    Vexo::escprg = 0;
    Vexo::drapfin = 0;
}

TEST(Fuzz, OctetsAuHasardEtProgrammesAbimes)
{
    int tours = 3000;
    if (const char* t = std::getenv("VEXO_FUZZ_TOURS"))
        tours = std::atoi(t);
    // Never yields; stops a run that the watch has seen twice.
    struct Hote : Vexo::HoteMoteur {
        void ceder(int) override {}
        void surveiller() override
        {
            if (++surveillances >= 2)
                Vexo::escprg = 1;
        }
    } hote;
    Vexo::fixerhotemoteur(&hote);
    essais::CorpusAleatoire corpus;
    ASSERT_TRUE(corpus.preparer());
    for (int tour = 0; tour < tours; ++tour) {
        corpus.installer(corpus.tirer(tour));
        lancerprotege();
        int e = Vexo::etatexec;
        EXPECT_TRUE(e == 0 || e == 1 || e == 2 || e == 3 || e == 5 || e == 6 || e == 10)
            << "tour " << tour << " etat " << e;
        EXPECT_EQ(Vexo::drapaffectation, 0);
    }
    Vexo::fixerhotemoteur(nullptr);
}

} // namespace
