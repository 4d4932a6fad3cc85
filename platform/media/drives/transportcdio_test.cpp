/*
 * Checks how letters are handed out when some optical devices are mounted, when none is, and when
 * the system has no such device at all.
 */
#include "platform/media/drives/transportcdio.h"

#include <gtest/gtest.h>

using lecteursoptiques::lettresOptiques;

TEST(lettresOptiques, MountedDiscsKeepTheirLetterTheOthersFollow)
{
    const std::vector<chemins::Lecteur> volumes = {
        {'C', "/", false, ""},
        {'D', "/media/ana/CLE", true, "/dev/sdb1"},
        {'E', "/media/ana/DVD", true, "/dev/sr1"},
        {'F', "/mnt/data", false, "/dev/sdc1"},
    };
    // C to F are taken, so sr1 keeps E while the unmounted sr0 and sr2 get G and H; results come
    // in letter order.
    const auto l = lettresOptiques(volumes, {"/dev/sr0", "/dev/sr1", "/dev/sr2"});
    ASSERT_EQ(l.size(), 3u);
    EXPECT_EQ(l[0].lettre, 'E');
    EXPECT_EQ(l[0].chemin, "/dev/sr1");
    EXPECT_EQ(l[1].lettre, 'G');
    EXPECT_EQ(l[1].chemin, "/dev/sr0");
    EXPECT_EQ(l[2].lettre, 'H');
    EXPECT_EQ(l[2].chemin, "/dev/sr2");
}

TEST(lettresOptiques, NoOpticalDevice)
{
    EXPECT_TRUE(lettresOptiques({{'C', "/", false, ""}}, {}).empty());
    const auto l = lettresOptiques({{'C', "/", false, ""}}, {"/dev/sr0"});
    ASSERT_EQ(l.size(), 1u);
    EXPECT_EQ(l[0].lettre, 'D');
}
