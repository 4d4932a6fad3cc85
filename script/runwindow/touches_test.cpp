// Keys: the key numbers of the virtual-key codes and the KEYBOARD modes.
#include "script/runwindow/essaisfenetre.h"
#include "script/runwindow/touches.h"

#include <QKeyEvent>

namespace
{

// Checks both ends of each computed range, then samples of the lookup table, including its first
// entry (37 gives 64) and its last (9 gives 100). 0, 91 and 200 have no number.
TEST(Touches, KeyNumbersOfVirtualKeys)
{
    const std::pair<int, int> cas[] = {{48, 1},   {57, 10},  {112, 11}, {127, 26}, {96, 27},
                                       {105, 36}, {107, 37}, {65, 38},  {90, 63},  {37, 64},
                                       {38, 67},  {1, 68},   {4, 70},   {27, 80},  {13, 93},
                                       {44, 98},  {9, 100},  {0, 0},    {200, 0},  {91, 0}};
    for (auto [vk, n] : cas)
        EXPECT_EQ(Vexo::numerotouche(vk), n) << vk;
}

TEST(Touches, QtKeysGiveVirtualKeys)
{
    // Key_7 appears twice to show that the modifier alone decides between 55 and 103. Enter with
    // the keypad modifier checks the fall-through to the general table, and F5 the offset 112 + 4.
    const struct {
        int cle;
        Qt::KeyboardModifiers mod;
        int vk;
    } cas[] = {{Qt::Key_A, {}, 65},
               {Qt::Key_7, {}, 55},
               {Qt::Key_7, Qt::KeypadModifier, 103},
               {Qt::Key_Plus, Qt::KeypadModifier, 107},
               {Qt::Key_Escape, {}, 27},
               {Qt::Key_F5, {}, 116},
               {Qt::Key_Enter, Qt::KeypadModifier, 13},
               {Qt::Key_Eacute, {}, 0}};
    for (const auto& c : cas) {
        QKeyEvent e(QEvent::KeyRelease, c.cle, c.mod);
        EXPECT_EQ(Vexo::codevirtuel(e), c.vk) << c.cle;
    }
}

class Clavier : public essaisfenetre::FixtureSimple
{
protected:
    void SetUp() override
    {
        FixtureSimple::SetUp();
        suivis = {"x", "y"};
        // The cases below reach the second text as script 20, whose block 5 raises x, and the
        // third as script 30, whose block 1 raises y.
        ASSERT_TRUE(ouvrir({"WINDOW(A, 300, 200)\n", "SUBROUTINE(5)\nx = x + 1\nENDSUB(A)\n",
                            "SUBROUTINE(1)\ny = y + 1\nENDSUB(A)\n"}));
    }
};

// `entree` is the table column that receives `script` and `bloc`; `x` and `y` are the expected
// increases, not final values.
struct CasTouche {
    const char* nom;
    int16_t mode;
    int entree, script, bloc;
    int vk;
    int derniere, x, y;
};

TEST_F(Clavier, Modes)
{
    const CasTouche cas[] = {
        {"mode 2 fires the key's entry", 2, 38, 20, 5, 65, 38, 1, 0},
        {"mode 2, a digit without entry", 2, 38, 20, 5, 55, 8, 0, 0},
        {"mode 2, a key not in the table", 2, 38, 20, 5, 200, 0, 0, 0},
        {"mode 3 fires entry 0", 3, 0, 30, 1, 65, 38, 0, 1},
        {"mode 3, rounded down to tens", 3, 0, 35, 1, 48, 1, 0, 1},
        {"block 0 fires nothing", 2, 38, 20, 0, 65, 38, 0, 0},
        {"mode 1 records only", 1, 38, 20, 5, 65, 38, 0, 0},
        {"Escape is a key like another", 2, 80, 30, 1, 27, 80, 0, 1},
    };
    for (const CasTouche& c : cas) {
        // Clears the entry and the last key of the previous case; without it the unnumbered code
        // 200 would not leave `derniere` at 0.
        Vexo::tabtouches = {};
        releves.clear();
        Vexo::tabtouches.mode = c.mode;
        Vexo::tabtouches.table[0][static_cast<std::size_t>(c.entree)] = static_cast<int16_t>(c.script);
        Vexo::tabtouches.table[1][static_cast<std::size_t>(c.entree)] = static_cast<int16_t>(c.bloc);
        // The variables keep counting from case to case, so the values are taken before the key
        // and compared as differences.
        const double x = essais::nombre("x"), y = essais::nombre("y");
        f.Form_KeyUp(c.vk);
        // Matters most for the Escape case: in a mode other than 0 the key must run its program
        // and leave the window open.
        EXPECT_TRUE(f.isLoaded()) << c.nom;
        EXPECT_EQ(Vexo::tabtouches.derniere, c.derniere) << c.nom;
        EXPECT_EQ(essais::nombre("x") - x, c.x) << c.nom;
        EXPECT_EQ(essais::nombre("y") - y, c.y) << c.nom;
    }
}

} // namespace
