// Passwords in the Secret Service: kept under their kind, name and host,
// replaced, forgotten; and nothing kept anywhere without a service.
#include "platform/shell/secrets.h"

#include "tests/support/trousseau.h"

#include "tests/support/chargee.h"

#include <gtest/gtest.h>

#include <cstdlib>

namespace
{

// Read before main, so before any test of this program used the keyring.
const bool libsecretAuDepart = testenv::bibliothequeChargee("libsecret");

TEST(Secrets, KeptUnderKindNameAndHost)
{
    testenv::TrousseauPrive trousseau;
    // Ready once its default keyring takes a password.
    ASSERT_TRUE(trousseau.demarrer([] { return secrets::stocker("essai", "pret", "", "x"); }));

    EXPECT_FALSE(secrets::lire("ftp", "mon site", "ftp.exemple").has_value());
    ASSERT_TRUE(secrets::stocker("ftp", "mon site", "ftp.exemple", "s3cr\xE9t"));
    ASSERT_TRUE(secrets::stocker("ftp", "mon site", "autre.exemple", "autre"));
    EXPECT_EQ(secrets::lire("ftp", "mon site", "ftp.exemple").value_or(""), "s3cr\xE9t");
    EXPECT_EQ(secrets::lire("ftp", "mon site", "autre.exemple").value_or(""), "autre");
    EXPECT_FALSE(secrets::lire("ftp", "autre site", "ftp.exemple").has_value());

    ASSERT_TRUE(secrets::stocker("ftp", "mon site", "ftp.exemple", "neuf"));
    EXPECT_EQ(secrets::lire("ftp", "mon site", "ftp.exemple").value_or(""), "neuf");
    EXPECT_TRUE(secrets::effacer("ftp", "mon site", "ftp.exemple"));
    EXPECT_FALSE(secrets::lire("ftp", "mon site", "ftp.exemple").has_value());
    EXPECT_EQ(secrets::lire("ftp", "mon site", "autre.exemple").value_or(""), "autre");

    // The library was loaded by the first use, not with the program.
    EXPECT_FALSE(libsecretAuDepart);
    EXPECT_TRUE(testenv::bibliothequeChargee("libsecret"));
}

// Without a session bus nothing is started to provide one.
TEST(Secrets, NoBusNoService)
{
    ::unsetenv("DBUS_SESSION_BUS_ADDRESS");
    EXPECT_FALSE(secrets::disponible());
    EXPECT_FALSE(secrets::stocker("ftp", "x", "h", "p"));
    EXPECT_FALSE(secrets::lire("ftp", "x", "h").has_value());
}

} // namespace
