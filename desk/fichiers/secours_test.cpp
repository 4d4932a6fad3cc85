#include "desk/fichiers/secours.h"

#include "platform/fs/chemins.h"
#include "platform/fs/fichiers.h"
#include "tests/support/testenv.h"

#include <gtest/gtest.h>

using namespace Module1;

namespace
{

std::string dossier()
{
    return chemins::versWindows(testenv::freshDir());
}

} // namespace

TEST(Secours, TheCopyOfAProgramFileStandsBesideItUnderItsName)
{
    EXPECT_EQ(fichiersecours("C:\\banque\\essai.bin"), "C:\\banque\\essai.secours");
    EXPECT_EQ(fichiersecours("C:\\banque\\Essai.BIN"), "C:\\banque\\Essai.secours");
    // Never a ".bin" itself: the bank's lists would show it as a program.
    EXPECT_EQ(fichiersecours("C:\\banque\\essai"), "C:\\banque\\essai.secours");
}

// The editor's text comes back byte for byte, whatever it holds: line
// breaks, a lone LF, text that reads like the copy's own lines.
TEST(Secours, WhatWasWrittenComesBackWhole)
{
    const std::string chemin = dossier() + "\\essai.secours";
    const std::vector<CopieSecours> cas = {
        {10, "", " 0 \r\n 1 \r\n 2 \r\nx\r\nfin\r\n"},
        {20, "LABEL(A,1,\"\xE9t\xE9\")\r\n\r\nx = 1\nsecours\r\n12\r\n", " 0 \r\n"},
        {640, "un\r\n", ""},
    };
    for (const CopieSecours& c : cas) {
        ASSERT_TRUE(ecrirecopiesecours(chemin, c));
        CopieSecours lu;
        ASSERT_TRUE(lirecopiesecours(chemin, lu));
        EXPECT_EQ(lu.script, c.script);
        EXPECT_EQ(lu.texte, c.texte);
        EXPECT_EQ(lu.travail, c.travail);
    }
}

TEST(Secours, AFileThatIsNoCopyIsRefused)
{
    const std::string chemin = dossier() + "\\essai.secours";
    CopieSecours lu;
    EXPECT_FALSE(lirecopiesecours(chemin, lu)) << "missing";
    for (const std::string contenu : {"", " 0 \r\n 1 \r\n", "secours\r\n10\r\n99\r\nabc\r\n",
                                      "secours\r\n5\r\n0\r\n\r\n", "secours\r\nx\r\n0\r\n\r\n"}) {
        ASSERT_TRUE(fichiers::ecrire(chemin, contenu));
        EXPECT_FALSE(lirecopiesecours(chemin, lu)) << contenu;
    }
}
