#include "common/lecteurs.h"

#include "start/textes.h"

#include <gtest/gtest.h>

namespace
{

class CommonLecteurs : public ::testing::Test
{
protected:
    void SetUp() override { Module1::tabtextes = Module1::textesfrancais(); }
};

TEST_F(CommonLecteurs, DriveCIsReadyAndFixed)
{
    for (const char* chemin : {"C:\\", "c:\\home", "C:"})
        EXPECT_EQ(Module1::lecteurpret(chemin), -1) << chemin;
    // The root of this machine is a fixed or a network volume, or tmpfs in
    // some containers; never "not found".
    const std::string type = Module1::typelecteur("C");
    EXPECT_NE(type, Module1::texte(112));
    EXPECT_EQ(Module1::typelecteur("c:"), type);
    EXPECT_EQ(Module1::typelecteur("C:\\"), type);
}

TEST_F(CommonLecteurs, UnknownDrivesAndOtherTexts)
{
    for (const char* chemin : {"", "relatif\\x", "\\\\hote-absent\\partage\\x", "Z9:"})
        EXPECT_EQ(Module1::lecteurpret(chemin), 0) << chemin;
    for (const char* lecteur : {"", "C:\\home", "CC", "1", "\\\\hote-absent\\partage", "C:\\\\"})
        EXPECT_EQ(Module1::typelecteur(lecteur), Module1::texte(112)) << lecteur;
    EXPECT_EQ(Module1::texte(112), "Introuvable");
}

} // namespace
