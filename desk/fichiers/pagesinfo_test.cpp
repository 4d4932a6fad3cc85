#include "desk/fichiers/pagesinfo.h"

#include "platform/fs/chemins.h"
#include "platform/fs/fichiers.h"
#include "tests/support/testenv.h"

#include <gtest/gtest.h>

using namespace Module1;

TEST(PagesInfo, FolderOfAnExistingProgramInLowerCase)
{
    const std::string d = chemins::versWindows(testenv::freshDir()) + "\\";
    EXPECT_EQ(dossierpagesinfo(d, "  "), "");
    EXPECT_EQ(dossierpagesinfo("", "prog"), "");
    EXPECT_EQ(dossierpagesinfo(d, "Mon Prog"), ""); // no program file
    ASSERT_TRUE(fichiers::ecrire(d + "mon prog.bin", "x"));
    const std::string dossier = dossierpagesinfo(d, " Mon Prog ");
    EXPECT_TRUE(dossier.ends_with("\\mon prog-ddn")) << dossier;
    EXPECT_EQ(dossierpagesinfo(d, "mon prog.BIN"), dossier);
    EXPECT_TRUE(fichierpageinfo(dossier, 0).ends_with("-ddn\\inf-0.txt"));
    EXPECT_TRUE(fichierpageinfo(dossier, 8).ends_with("-ddn\\inf-8.txt"));
}

TEST(PagesInfo, PageWrittenTrimmedOfItsBlanksWithItsLineBreaksKept)
{
    const std::string d = chemins::versWindows(testenv::freshDir());
    const std::string page = fichierpageinfo(d, 2);
    ASSERT_TRUE(ecrirepageinfo(page, "  une note\r\nsuite\r\n  "));
    std::string lu;
    ASSERT_TRUE(fichiers::lire(page, lu));
    EXPECT_EQ(lu, "une note\r\nsuite\r\n\r\n");
    ASSERT_TRUE(ecrirepageinfo(page, ""));
    ASSERT_TRUE(fichiers::lire(page, lu));
    EXPECT_EQ(lu, "\r\n");
}
