/*
 * Checks the strict reading of dotted addresses, then the lookups against the computer that runs
 * the tests, whose own name and loopback entries must therefore resolve.
 */
#include "platform/net/hotes.h"

#include <gtest/gtest.h>

#include <unistd.h>

namespace
{

TEST(NetHotes, DottedAddressesAreReadStrictly)
{
    struct Cas {
        const char* texte;
        bool valide;
    };
    const Cas cas[] = {
        {"127.0.0.1", true}, {"255.255.255.255", true}, {"0.0.0.0", true},  {"256.1.1.1", false},
        {"1.2.3", false},    {"1.2.3.4.5", false},      {"a.b.c.d", false}, {"", false},
        {" 1.2.3.4", false}};
    for (const Cas& c : cas) {
        hotes::Adresse a = 0;
        EXPECT_EQ(hotes::lireAdresse(c.texte, a), c.valide) << c.texte;
        // Valid cases must also survive the trip back to the same text.
        if (c.valide) {
            EXPECT_EQ(hotes::texte(a), c.texte);
        }
    }
}

TEST(NetHotes, NamesAndAddressesOfThisComputer)
{
    char nom[256] = {};
    ASSERT_EQ(::gethostname(nom, sizeof nom - 1), 0);
    EXPECT_EQ(hotes::nomLocal(), nom);

    // The value depends on the machine, so only its form is checked.
    const std::string adresse = hotes::adresseLocale();
    hotes::Adresse a = 0;
    EXPECT_TRUE(hotes::lireAdresse(adresse, a)) << adresse;

    hotes::Adresse boucle = 0;
    hotes::lireAdresse("127.0.0.1", boucle);
    EXPECT_EQ(hotes::resoudre("127.0.0.1"), boucle);
    // The blanks prove that the name is trimmed before the lookup.
    EXPECT_EQ(hotes::resoudre(" localhost "), boucle);
    EXPECT_EQ(hotes::resoudre(""), 0u);
    // The .invalid domain is reserved and never resolves.
    EXPECT_EQ(hotes::resoudre("hote-qui-n-existe-pas.invalid"), 0u);
    EXPECT_FALSE(hotes::nomDe(boucle).empty());
}

} // namespace
