#include "platform/media/manette.h"

#include "tests/support/chargee.h"

#include <gtest/gtest.h>

namespace
{

// Read before main, so before any test of this program used a joystick.
const bool sdlAuDepart = testenv::bibliothequeChargee("libSDL2");

TEST(Manette, AVirtualJoystickReadsAsJoystickZero)
{
    // SDL is loaded by the first use of a joystick, not with the program.
    EXPECT_FALSE(sdlAuDepart);
    ASSERT_TRUE(media::attacherManetteVirtuelle());
    EXPECT_TRUE(testenv::bibliothequeChargee("libSDL2"));
    media::EtatManette e;
    ASSERT_TRUE(media::lireManette(e));
    EXPECT_EQ(e.x, 32768u);
    EXPECT_EQ(e.y, 32768u);
    EXPECT_EQ(e.boutons, 0u);
    ASSERT_TRUE(media::reglerAxeVirtuel(0, 65535));
    ASSERT_TRUE(media::reglerAxeVirtuel(1, 0));
    ASSERT_TRUE(media::reglerBoutonVirtuel(1, true));
    ASSERT_TRUE(media::reglerBoutonVirtuel(2, true));
    ASSERT_TRUE(media::lireManette(e));
    EXPECT_EQ(e.x, 65535u);
    EXPECT_EQ(e.y, 0u);
    EXPECT_EQ(e.boutons, 3u);
    EXPECT_EQ(e.nombre, 2u);
    EXPECT_FALSE(media::reglerBoutonVirtuel(33, true));
    media::detacherManetteVirtuelle();
}

TEST(Manette, WithoutAJoystickTheStateIsCentredWithNoButton)
{
    media::detacherManetteVirtuelle();
    media::EtatManette e;
    e.boutons = 7;
    e.x = 0;
    EXPECT_FALSE(media::lireManette(e));
    EXPECT_EQ(e.x, 32768u);
    EXPECT_EQ(e.boutons, 0u);
    media::fermerManette();
}

} // namespace
