// The event runner and the one reading of event tags, with a recording
// host: which script runs with which block, and what runs nothing.
#include "script/instructions/essaisinstr.h"

namespace
{

using namespace essaisinstr;

class Coureur : public Fixture
{
protected:
    // Scripts 10 and 20 note who ran with which V0.
    void SetUp() override
    {
        Fixture::SetUp();
        ASSERT_EQ(essais::compiler(
                      {"qui = 10\nbloc = V0\nfois = fois + 1\n", "qui = 20\nbloc = V0\nfois = fois + 1\n"}),
                  0);
    }
    // Fires a tag as an element's handler does.
    void tirer(const std::string& tag)
    {
        int16_t script = 0, bloc = 0;
        if (Vexo::lireetiquetteevt(tag, script, bloc))
            Vexo::executerevenement(script, bloc);
    }
};

struct CasHote {
    const char* tag;
    int script; // 0: nothing runs
    int bloc;
};

TEST_F(Coureur, TagsRunTheirScriptAndBlock)
{
    const CasHote cas[] = {
        {"25:3", 20, 3},     {"9:3", 0, 0},     {"0:0", 0, 0},       {"", 0, 0},          {"   ", 0, 0},
        {"abc:def", 0, 0},   {"30", 0, 0},      {"70000:1", 0, 0},   {"10:40000", 10, 0}, {"10:12.5", 10, 12},
        {"10:13.5", 10, 14}, {"10:2:5", 10, 2}, {" 20 : 7 ", 20, 7}, {"19.6:1", 20, 1},   {"-5:1", 0, 0},
    };
    for (const CasHote& c : cas) {
        const double avant = essais::nombre("fois");
        tirer(c.tag);
        const bool couru = essais::nombre("fois") > avant;
        EXPECT_EQ(couru, c.script != 0) << c.tag;
        if (couru && c.script != 0) {
            EXPECT_EQ(essais::nombre("qui"), c.script) << c.tag;
            EXPECT_EQ(essais::nombre("bloc"), c.bloc) << c.tag;
        }
    }
}

// The script is rounded down towards minus infinity: -5 names -10, which
// no store holds.
TEST_F(Coureur, ANegativeScriptRunsNothing)
{
    EXPECT_TRUE(Vexo::executerevenement(-5, 1));
    EXPECT_EQ(essais::nombre("fois"), 0);
    EXPECT_EQ(hote.finsevenement, 1);
    EXPECT_FALSE(Vexo::executerevenement(9, 1));
}

TEST_F(Coureur, RunsAreRefusedWhileOneIsInProgressOrTheWindowCloses)
{
    Vexo::drapoccupe = 1;
    EXPECT_FALSE(Vexo::executerevenement(10, 1));
    Vexo::drapoccupe = 0;
    const int32_t ptr = Vexo::ptrinstr;
    Vexo::ptrinstr = 0;
    EXPECT_FALSE(Vexo::executerevenement(10, 1));
    Vexo::ptrinstr = ptr;
    EXPECT_TRUE(Vexo::executerevenement(10, 1));
    EXPECT_EQ(essais::nombre("fois"), 1);
    EXPECT_EQ(Vexo::drapoccupe, 0);
}

TEST(Etiquettes, TheLabelReadingKeepsItsNumbers)
{
    double s = 0, b = 0;
    ASSERT_TRUE(Vexo::lireetiquettearrondie("-5:7", s, b));
    EXPECT_EQ(s, -5);
    EXPECT_EQ(b, 7);
    ASSERT_TRUE(Vexo::lireetiquettearrondie("70000:2.5", s, b));
    EXPECT_EQ(s, 70000);
    EXPECT_EQ(b, 2);
    EXPECT_FALSE(Vexo::lireetiquettearrondie(" ", s, b));
}

} // namespace
