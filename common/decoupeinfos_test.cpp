#include "common/decoupeinfos.h"

#include <gtest/gtest.h>

namespace
{

using Module1::decoupeinfos;
using Module1::listeinfos;
using Module1::textesinfos;
using Liste = std::vector<std::string>;

const char* const cataloguedecoupe =
    "BIN:12\r\nImages\r\nSons\r\n#01\r\nChat\r\nChien\r\n#02\r\n#03\r\nSeul\r\n#";

class CommonDecoupeinfos : public ::testing::Test
{
protected:
    void SetUp() override
    {
        textesinfos = {};
        listeinfos = {"reste"};
    }
};

TEST_F(CommonDecoupeinfos, SectionsOfACatalogue)
{
    struct Cas {
        int section;
        int16_t attendu;
        Liste liste;
    };
    const Cas cas[] = {
        {0, 2, {"Images", "Sons", ""}},
        {1, 2, {"Chat", "Chien", ""}},
        {2, 0, {}}, // a category without entries
        {3, 1, {"Seul", ""}},
        {4, 0, {}}, // no such header
        {-1, 0, {}},
    };
    for (int genre : {0, 1, 2}) {
        textesinfos = {};
        textesinfos[static_cast<std::size_t>(genre)] = cataloguedecoupe;
        for (const Cas& c : cas) {
            listeinfos = {"reste"};
            EXPECT_EQ(decoupeinfos(genre, c.section), c.attendu) << genre << " " << c.section;
            EXPECT_EQ(listeinfos, c.liste) << genre << " " << c.section;
        }
    }
}

TEST_F(CommonDecoupeinfos, TextsThatGiveNothing)
{
    const char* const textes[] = {
        "",
        "ERR",
        "bin:12\r\nImages\r\n#01\r\nx\r\n#", // the head is compared exactly
        "BIN:12\r\nImages\r\nSons\r\n",      // no "#" at all
        "#BIN",
        "BIN:12\r\n#",      // no category
        "BIN#12\r\nA\r\n#", // "#" inside the first seven characters
    };
    for (const char* t : textes) {
        textesinfos[0] = t;
        listeinfos = {"reste"};
        EXPECT_EQ(decoupeinfos(0, 0), 0) << t;
        EXPECT_TRUE(listeinfos.empty()) << t;
    }
    EXPECT_EQ(decoupeinfos(3, 0), 0);
    EXPECT_EQ(decoupeinfos(-1, 0), 0);
}

TEST_F(CommonDecoupeinfos, LastSectionNeedsItsClosingMark)
{
    textesinfos[0] = "BIN:12\r\nA\r\n#01\r\nx\r\ny";
    EXPECT_EQ(decoupeinfos(0, 1), 0);
    EXPECT_TRUE(listeinfos.empty());
    EXPECT_EQ(decoupeinfos(0, 0), 1);
    EXPECT_EQ(listeinfos, (Liste{"A", ""}));
}

TEST_F(CommonDecoupeinfos, TwoDigitAndLongerSectionNumbers)
{
    std::string t = "BIN:12\r\n";
    for (int i = 1; i <= 12; ++i)
        t += "C" + std::to_string(i) + "\r\n";
    for (int i = 1; i <= 12; ++i)
        t += (i < 10 ? "#0" : "#") + std::to_string(i) + "\r\ne" + std::to_string(i) + "\r\n";
    t += "#";
    textesinfos[2] = t;
    EXPECT_EQ(decoupeinfos(2, 0), 12);
    EXPECT_EQ(listeinfos[11], "C12");
    EXPECT_EQ(decoupeinfos(2, 10), 1);
    EXPECT_EQ(listeinfos, (Liste{"e10", ""}));
    EXPECT_EQ(decoupeinfos(2, 7), 1);
    EXPECT_EQ(listeinfos, (Liste{"e7", ""}));
}

TEST_F(CommonDecoupeinfos, LoneLineFeedsAreNotLineEnds)
{
    textesinfos[0] = "BIN:12\r\nA\nB\r\n#";
    EXPECT_EQ(decoupeinfos(0, 0), 1);
    EXPECT_EQ(listeinfos, (Liste{"A\nB", ""}));
}

} // namespace
