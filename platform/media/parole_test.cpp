// Speech: the synthesiser is loaded by the first thing said.
#include "platform/media/parole.h"

#include "tests/support/chargee.h"

#include <gtest/gtest.h>

namespace
{

// Read before main, so before any test of this program said anything.
const bool espeakAuDepart = testenv::bibliothequeChargee("libespeak-ng");

TEST(Parole, TheSynthesiserIsLoadedByTheFirstThingSaid)
{
    EXPECT_FALSE(espeakAuDepart);
    parole::arreter(); // nothing said yet: nothing to load
    EXPECT_FALSE(testenv::bibliothequeChargee("libespeak-ng"));
    (void)parole::dire("Bonjour"); // the sound output may be missing here
    EXPECT_TRUE(testenv::bibliothequeChargee("libespeak-ng"));
    parole::arreter();
}

} // namespace
