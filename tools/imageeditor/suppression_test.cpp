/*
 * Runs supprimerdans on a small tree on disk, then checks both its answers and what is left.
 */
#include "tools/imageeditor/suppression.h"

#include "platform/fs/chemins.h"
#include "tests/support/testenv.h"

#include <QDir>
#include <QFile>
#include <gtest/gtest.h>

using namespace Module1;

namespace
{

TEST(Suppression, OnlyWhatLiesBelowTheChosenFolderGoes)
{
    const QString base = testenv::freshDir();
    QDir().mkpath(base + "/lib/cat/b");
    QDir().mkpath(base + "/ailleurs");
    testenv::writeFile(base + "/ailleurs/garde.jpg", "x");
    // This link stands inside the library but leads outside it: deleting it must leave `garde.jpg`
    // in place.
    QFile::link(base + "/ailleurs", base + "/lib/cat/lien");
    const std::string lib = chemins::versWindows(base + "/lib");
    const struct {
        std::string chemin;
        // `cat\..` is the library itself and `..\ailleurs` a folder beside it, so both are refused
        // although their text starts with the library's path. `CAT\B` must find `cat/b` whatever
        // the case.
        bool supprime;
    } cas[] = {
        {lib, false},
        {lib + "\\cat\\..", false},
        {lib + "\\..\\ailleurs", false},
        {chemins::versWindows(base + "/ailleurs/garde.jpg"), false},
        {lib + "\\absent", false},
        {lib + "\\cat\\lien", true},
        {lib + "\\CAT\\B", true},
    };
    for (const auto& c : cas)
        EXPECT_EQ(supprimerdans(c.chemin, lib), c.supprime) << c.chemin;
    EXPECT_TRUE(QFile::exists(base + "/ailleurs/garde.jpg"));
    EXPECT_FALSE(QFileInfo(base + "/lib/cat/lien").isSymLink());
    EXPECT_FALSE(QDir(base + "/lib/cat/b").exists());
    EXPECT_TRUE(QDir(base + "/lib/cat").exists());
}

} // namespace
