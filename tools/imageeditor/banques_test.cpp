/*
 * Checks both bank builders on lists of names held in memory. Each entry is flattened to
 * "caption|tag", so a whole list compares in one assertion and a wrong order shows as well.
 */
#include "tools/imageeditor/banques.h"

#include <gtest/gtest.h>

using namespace Module1;

namespace
{

std::vector<std::string> legendes(const std::vector<ProgrammeBanque>& l)
{
    std::vector<std::string> v;
    for (const ProgrammeBanque& p : l)
        v.push_back(p.legende + "|" + p.tag);
    return v;
}

} // namespace

TEST(Banques, TheEditorsBankSkipsDataFilesAndNamesItsPrograms)
{
    // The suffix is compared on the lower-cased name, so "Dessin-DDN.bin" is dropped, while the
    // tags keep their original case.
    const std::vector<std::string> noms = {"Photo.BIN", "Dessin-DDN.bin", "my.bin.backup.bin", "flou.bin"};
    EXPECT_EQ(legendes(programmesediteur(noms)),
              (std::vector<std::string>{"Photo|Photo.BIN", "My.backup|my.bin.backup.bin", "Flou|flou.bin"}));
}

TEST(Banques, TheToolBankListsEveryProgramWithItsPath)
{
    // Here "-ddn" is not filtered, and the blanks around " cadre.bin " are gone from the tag too.
    const std::vector<std::string> noms = {"filtre.bin", "outil-ddn.bin", " cadre.bin "};
    EXPECT_EQ(legendes(programmesoutils(noms, "C:\\F\\")),
              (std::vector<std::string>{"Filtre|C:\\F\\filtre.bin", "Outil-ddn|C:\\F\\outil-ddn.bin",
                                        "Cadre|C:\\F\\cadre.bin"}));
}

TEST(Banques, EachBankListsThirtyTwoProgramsAtMost)
{
    std::vector<std::string> noms;
    for (int i = 0; i < 40; ++i)
        noms.push_back("p" + std::to_string(i) + ".bin");
    const auto editeur = programmesediteur(noms);
    ASSERT_EQ(editeur.size(), 32u);
    EXPECT_EQ(editeur.back().tag, "p31.bin");
    EXPECT_EQ(programmesoutils(noms, "").size(), 32u);
}
