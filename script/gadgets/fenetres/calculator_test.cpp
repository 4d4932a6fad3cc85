// CALCULATOR on the real window: the panel's place, size and colours, the
// layout of its keys, and the keys at work.
#include "script/gadgets/essaisgadgets.h"
#include "script/runwindow/calculatrice.h"

namespace
{

// Keys are worked by raising onClick on the controls themselves, so a test runs the panel's own
// handlers without any mouse position.
class Calculator : public essaisgadgets::Fixture
{
protected:
    // Dereferenced unchecked, so a script has to run through lancer before the first call.
    Vexo::Calculatrice& k() { return *Vexo::calculatrice(); }
    void touches(std::initializer_list<controls::FlatBtn*> t)
    {
        for (controls::FlatBtn* b : t)
            b->onClick.raise();
    }
};

TEST_F(Calculator, EveryLetterLeavesTheNextStatementItsPlace)
{
    // C passes over its variable, which keeps its value.
    verifier({{"v = 7\nCALCULATOR(A, 10, 10, 273, 121, 16777215, 0)", {{"v", 7}}},
              {"v = 7\nCALCULATOR(B, 10, 10, 300, 150)", {{"v", 7}}},
              {"v = 7\nCALCULATOR(C, 1, v)", {{"v", 7}}},
              {"v = 7\nCALCULATOR(D, 1)", {{"v", 7}}}});
}

// The keys: three rows of five, 7 pixels apart, the right-hand key of each
// row twice as wide.
TEST_F(Calculator, LayoutOfTheKeys)
{
    // The first case lies under three limits: left -20 becomes 0, width 150 becomes 200, height 60
    // becomes 100. The wide keys and the last row end exactly on the panel's edges: 152 + 2 * 24 =
    // 200 and 79 + 21 = 100, then 205 + 2 * 34 = 273 and 93 + 28 = 121.
    const struct {
        const char* instruction;
        QRect panneau;
        int kw, kh, droite, rang2, rang3;
    } cas[] = {
        {"CALCULATOR(A, -20, 5, 150, 60, 16777215, 0)", {0, 5, 200, 100}, 24, 21, 152, 52, 79},
        {"CALCULATOR(A, 10, 10, 273, 121, 16777215, 0)", {10, 10, 273, 121}, 34, 28, 205, 59, 93},
    };
    for (const auto& c : cas) {
        ASSERT_TRUE(lancer(std::string(c.instruction) + "\n"));
        EXPECT_EQ(k().pixels(), c.panneau);
        EXPECT_TRUE(k().visible());
        EXPECT_EQ(k().Readout.pixels(), QRect(0, 0, c.panneau.width(), 19));
        // Digit 7 belongs in column 2 of the second row: with keys 34 wide its left is 2 * (34 +
        // 7) = 82.
        for (int i = 0; i < 10; ++i)
            EXPECT_EQ(k().Number1[i].pixels(), QRect(i % 5 * (c.kw + 7), i < 5 ? 24 : c.rang2, c.kw, c.kh))
                << i;
        EXPECT_EQ(k().Cancel.pixels(), QRect(c.droite, 24, 2 * c.kw, c.kh));
        EXPECT_EQ(k().Decimall.pixels(), QRect(c.droite, c.rang2, 2 * c.kw, c.kh));
        EXPECT_EQ(k().Operator[4].pixels(), QRect(c.droite, c.rang3, 2 * c.kw, c.kh));
        // Indexed by operator, giving its column: the keys do not stand in the order of the array.
        const int colonnes[5] = {3, 0, 2, 1, 4}; // "/", "+", "X", "-", "%"
        for (int j = 0; j < 4; ++j)
            EXPECT_EQ(k().Operator[j].pixels(), QRect(colonnes[j] * (c.kw + 7), c.rang3, c.kw, c.kh)) << j;
        EXPECT_EQ(k().Percent.pixels(), QRect(4 * (c.kw + 7), c.rang3, c.kw, c.kh));
        f.term_Click();
    }
}

TEST_F(Calculator, ReadingKeptByBAndResetByA)
{
    ASSERT_TRUE(lancer("CALCULATOR(A, 10, 10, 273, 121, 65535, 255)\n",
                       {"SUBROUTINE(1)\nCALCULATOR(B, 20, 20, 300, 150)\nENDSUB(A)\n",
                        "SUBROUTINE(1)\nCALCULATOR(A, 10, 10, 273, 121, 16777215, 0)\nENDSUB(A)\n",
                        "SUBROUTINE(1)\nCALCULATOR(C, 5, v)\nENDSUB(A)\n",
                        "SUBROUTINE(1)\nCALCULATOR(C, -3, v)\nENDSUB(A)\n"}));
    EXPECT_EQ(k().backColor(), 65535u);
    EXPECT_EQ(k().Readout.backColor(), 65535u);
    EXPECT_EQ(k().Readout.foreColor(), 255u);
    EXPECT_NE(k().Number1[0].Color(), 65535u); // the keys keep their own look
    // Leaves an addition pending, so that the move by B is tested in the middle of a calculation.
    touches({&k().Number1[1], &k().Number1[2], &k().Operator[1]});
    EXPECT_EQ(k().Readout.text(), "12,");
    // Events 20, 30, 40 and 50 run the four subroutines in the order they are listed.
    f.lancerevenement(20, 1);
    EXPECT_EQ(k().Readout.text(), "12,");
    EXPECT_EQ(k().pixels(), QRect(20, 20, 300, 150));
    // 12 + 3 = 15 shows that B kept the pending operator as well as the digits.
    touches({&k().Number1[3], &k().Operator[4]});
    EXPECT_EQ(k().Readout.text(), "15");
    f.lancerevenement(30, 1);
    EXPECT_EQ(k().Readout.text(), "0,");
    // The flag is a matter of sign here: -3 hides the panel and 5 shows it again.
    f.lancerevenement(50, 1);
    EXPECT_FALSE(k().visible());
    f.lancerevenement(40, 1);
    EXPECT_TRUE(k().visible());
}

TEST_F(Calculator, TheKeysCompute)
{
    ASSERT_TRUE(lancer("CALCULATOR(A, 10, 10, 273, 121, 16777215, 0)\n"));
    Vexo::Calculatrice& c = k();
    // Operators apply from left to right, without precedence: (1 + 2) X 3 = 9, not 7.
    touches({&c.Number1[1], &c.Operator[1], &c.Number1[2], &c.Operator[2], &c.Number1[3], &c.Operator[4]});
    EXPECT_EQ(c.Readout.text(), "9");
    // The percent key turns 10 into 10% of 200, and the "=" after it leaves that 20 instead of
    // adding it to 200.
    touches({&c.Cancel, &c.Number1[2], &c.Number1[0], &c.Number1[0], &c.Operator[1], &c.Number1[1],
             &c.Number1[0], &c.Percent, &c.Operator[4]});
    EXPECT_EQ(c.Readout.text(), "20");
    // A division by zero leaves the first operand on the display.
    touches({&c.Cancel, &c.Number1[7], &c.Operator[0], &c.Number1[0], &c.Operator[4]});
    EXPECT_EQ(c.Readout.text(), "7,");
    // The second "-" is the sign of the next number: 0,5 - (-1) = 1,5.
    touches({&c.Cancel, &c.Decimall, &c.Number1[5], &c.Operator[3], &c.Operator[3], &c.Number1[1],
             &c.Operator[4]});
    EXPECT_EQ(c.Readout.text(), "1,5");
}

} // namespace
