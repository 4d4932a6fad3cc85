#include "desk/fichiers/nomsaisi.h"

#include <gtest/gtest.h>

using namespace Module1;

TEST(NomSaisi, NamesThatCanBecomeFiles)
{
    for (const char* bon : {"jeux", "  Mes jeux ", "caf\xE9", "a.b", "-ddn"})
        EXPECT_TRUE(nomacceptable(bon)) << bon;
    for (const char* mauvais : {"", "   ", ".", "..", "a\\b", "a/b", "c:", "a\tb", "a\x01"})
        EXPECT_FALSE(nomacceptable(mauvais)) << mauvais;
    // Commas and quotes only where the name goes into a list file.
    EXPECT_TRUE(nomacceptable("un, deux"));
    EXPECT_FALSE(nomacceptable("un, deux", true));
    EXPECT_FALSE(nomacceptable("le \"bureau\"", true));
    EXPECT_TRUE(nomacceptable("Bureau de Paul", true));
}
