// KEYBOARD, MOUSE and JOYSTICK on the real window: limits, modes, the key
// handler, the zone test of a press and the joystick's tick on a virtual
// joystick.
#include "platform/media/manette.h"
#include "script/gadgets/essaisimages.h"
#include "script/runwindow/etatfenetre.h"
#include "script/runwindow/jeux.h"
#include "script/runwindow/volets.h"

namespace
{

class Entrees : public essaisimages::Fixture
{
protected:
    void TearDown() override
    {
        media::detacherManetteVirtuelle();
        essaisimages::Fixture::TearDown();
    }
    // The load run sets things up; script 20 counts its runs in n and
    // keeps its argument in b.
    bool programme(const std::string& instructions)
    {
        suivis = {"n", "b", "k"};
        return ouvrirprogramme(
            {"WINDOW(A, 640, 480)\n" + instructions, "n = n + 1\nb = V0\nKEYBOARD(D, k)\n"});
    }
    double n() const { return releves.empty() ? 0 : releves.back().at("n"); }
};

TEST_F(Entrees, KeyboardLimits)
{
    suivis = {"m1", "m2", "p", "a", "p0", "a0"};
    ASSERT_TRUE(lancer("KEYBOARD(B, 7)\nKEYBOARD(C, m1)\nKEYBOARD(B, -1)\nKEYBOARD(C, m2)\n"
                       "KEYBOARD(F, 150, 999, 5)\nKEYBOARD(F, 100, 30, 70000)\nKEYBOARD(G, 100, p, a)\n"
                       "KEYBOARD(F, -5, 20, 9)\nKEYBOARD(G, 0, p0, a0)\n"));
    EXPECT_EQ(dernier("m1"), 3);
    EXPECT_EQ(dernier("m2"), 0);
    EXPECT_EQ(dernier("p"), 30);
    EXPECT_EQ(dernier("a"), 5); // 70000 does not fit: the argument stays
    EXPECT_EQ(dernier("p0"), 20);
    EXPECT_EQ(dernier("a0"), 9);
}

TEST_F(Entrees, KeyboardModes)
{
    ASSERT_TRUE(
        programme("KEYBOARD(B, 1)\nKEYBOARD(F, 8, 25, 3)\nKEYBOARD(F, 0, 20, 6)\nKEYBOARD(F, 80, 20, 2)\n"
                  "KEYBOARD(F, 9, 20, 0)\n"));
    // Mode 1 records the key and runs nothing; the digit 7 is key 8.
    f.Form_KeyUp('7');
    EXPECT_EQ(Vexo::tabtouches.derniere, 8);
    EXPECT_EQ(n(), 0);
    // Mode 2: key 8 runs script 20 (25 rounded down) with 3; an argument of 0 never runs.
    Vexo::tabtouches.mode = 2;
    f.Form_KeyUp('7');
    EXPECT_EQ(n(), 1);
    EXPECT_EQ(dernier("b"), 3);
    f.Form_KeyUp('8');
    EXPECT_EQ(n(), 1);
    // Mode 3: the key A (38) runs key 0's binding.
    Vexo::tabtouches.mode = 3;
    f.Form_KeyUp('A');
    EXPECT_EQ(dernier("b"), 6);
    EXPECT_EQ(dernier("k"), 38);
    // Mode 2: Escape runs key 80's binding and the run goes on.
    Vexo::tabtouches.mode = 2;
    f.Form_KeyUp(27);
    EXPECT_EQ(dernier("b"), 2);
    EXPECT_NE(Vexo::fenetrechargee(), nullptr);
}

TEST_F(Entrees, APressRunsTheZoneStrictlyInside)
{
    ASSERT_TRUE(
        programme("MOUSE(B, 3, 1, 1, 10, 10, 50, 50, 25, 4)\nMOUSE(B, 3, 0, 1, 0, 0, 60, 60, 20, 9)\n"
                  "MOUSE(B, 3, 20, 1, 0, 0, 90, 90, 20, 7)\nMOUSE(B, 26, 2, 2, 0, 0, 100, 100, 20, 5)\n"));
    forms::PictureBox& s = f.OPicture[3];
    s.onMouseDown.raise(1, 0, 10.0f, 20.0f); // on the edge of zone 1: zone 0 takes it
    EXPECT_EQ(dernier("b"), 9);
    s.onMouseDown.raise(1, 0, 11.0f, 20.0f); // inside both: the lower number wins
    EXPECT_EQ(dernier("b"), 9);
    s.onMouseDown.raise(1, 0, 70.0f, 70.0f); // zone 20 is outside the range 0..16
    EXPECT_EQ(n(), 2);
    s.onMouseDown.raise(2, 0, 20.0f, 20.0f); // the right button matches no left zone
    EXPECT_EQ(n(), 2);
    f.onMouseDown.raise(2, 0, 30.0f, 30.0f);
    EXPECT_EQ(dernier("b"), 5);
    EXPECT_EQ(Vexo::zonetouchee[0], 2);
    EXPECT_EQ(Vexo::evenementsouris.cible, 26);
    // A suspended target tests no zone, but the event is still recorded.
    Vexo::zonessuspendues[26] = 1;
    f.onMouseDown.raise(2, 0, 31.0f, 30.0f);
    EXPECT_EQ(n(), 3);
    EXPECT_EQ(Vexo::evenementsouris.x, 31);
}

TEST_F(Entrees, MouseZoneLettersAndThePointer)
{
    suivis = {"x1", "x2", "s", "bl", "p", "d", "z", "zb", "z2", "px", "py"};
    ASSERT_TRUE(lancer("MOUSE(B, 25, 4, 1, 10, 20, 30, 40, 999, 70000)\nMOUSE(G, 25, 4, x1, y1, x2, y2)\n"
                       "MOUSE(J, 25, 4, s, bl)\nMOUSE(H, 20, 5)\nMOUSE(I, p, d)\nMOUSE(R, 1, z, zb)\n"
                       "MOUSE(R, 0, z2, zb2)\nMOUSE(O, 40, 30)\nMOUSE(P, px, py)\nMOUSE(A, 9)\nMOUSE(Q, 0)\n"
                       "MOUSE(Q, 1)\n"));
    EXPECT_EQ(dernier("x1"), 10);
    EXPECT_EQ(dernier("x2"), 30);
    EXPECT_EQ(dernier("s"), 999);
    EXPECT_EQ(dernier("bl"), 0); // 70000 is no 16-bit block: the plane kept its 0
    EXPECT_EQ(dernier("p"), 20);
    EXPECT_EQ(dernier("d"), 20);
    EXPECT_EQ(dernier("px"), 40);
    EXPECT_EQ(dernier("py"), 30);
}

TEST_F(Entrees, JoystickDirectionsAndButtons)
{
    ASSERT_TRUE(media::attacherManetteVirtuelle());
    suivis = {"n", "b", "dir", "i"};
    ASSERT_TRUE(
        ouvrirprogramme({"WINDOW(A, 640, 480)\nJOYSTICK(A, 0)\nJOYSTICK(G, 0, 2, 25, 8)\n"
                         "JOYSTICK(G, 1, 2, 20, 9)\nJOYSTICK(G, 2, 3, 20, 11)\nJOYSTICK(G, 3, 5000, 20, 12)\n"
                         "JOYSTICK(E, 1, 20, 30)\nJOYSTICK(B, 1)\n",
                         "n = n + 1\nb = V0\nJOYSTICK(D, dir)\n"}));
    EXPECT_EQ(f.jeux.interval(), 1);
    EXPECT_TRUE(f.jeux.enabled());
    f.jeux.setEnabled(false); // the test ticks by hand
    // Button 2: entry 0 (script 25 rounded down), not entry 1.
    media::reglerBoutonVirtuel(2, true);
    Vexo::ticjoystick();
    EXPECT_EQ(dernier("b"), 8);
    // Buttons 1 and 2: bits 3 run entry 2 only.
    media::reglerBoutonVirtuel(1, true);
    Vexo::ticjoystick();
    EXPECT_EQ(dernier("b"), 11);
    media::reglerBoutonVirtuel(1, false);
    media::reglerBoutonVirtuel(2, false);
    // The stick pushed right: direction 2 and its binding.
    media::reglerAxeVirtuel(0, 65535);
    Vexo::ticjoystick();
    EXPECT_EQ(dernier("b"), 30);
    EXPECT_EQ(dernier("dir"), 2);
    EXPECT_EQ(Vexo::etatjoystick.boutonsprog[3][0], 1024);
    // Left and up at once: left; between centre and an end: none.
    struct Cas {
        uint32_t x, y;
        int16_t d;
    };
    for (const Cas c :
         {Cas{0, 0, 1}, Cas{32768, 0, 3}, Cas{32768, 65535, 4}, Cas{40000, 32768, 0}, Cas{32768, 32768, 0}}) {
        media::reglerAxeVirtuel(0, c.x);
        media::reglerAxeVirtuel(1, c.y);
        Vexo::ticjoystick();
        EXPECT_EQ(Vexo::etatjoystick.direction, c.d) << c.x << "," << c.y;
    }
    // Unplugged: centred, no button, nothing runs.
    media::reglerBoutonVirtuel(2, true);
    media::detacherManetteVirtuelle();
    const double avant = n();
    Vexo::ticjoystick();
    EXPECT_EQ(Vexo::etatjoystick.direction, 0);
    EXPECT_EQ(Vexo::etatjoystick.copieboutons, 0);
    EXPECT_EQ(n(), avant);
}

} // namespace
