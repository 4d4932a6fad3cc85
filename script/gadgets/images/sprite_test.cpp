// SPRITE, SPRITEANIME and SPRITEMOUSE on the real window: the stage and
// sprite table, the letters on one sprite, the overlap tests, the
// animation tick's reactions and cell cycles, and scripted moves.
#include "script/gadgets/essaisimages.h"
#include "script/runwindow/jeux.h"
#include "script/runwindow/volets.h"

namespace
{

class Sprites : public essaisimages::Fixture
{
protected:
    void SetUp() override
    {
        essaisimages::Fixture::SetUp();
        // A sheet of 4 by 2 cells of 32 by 25 (130 by 50: two columns of
        // pixels past the last cell), red on white.
        ecrire("feuille.bmp", image(130, 50, Qt::red));
        // One blue cell with no white in it, so with white as the transparent colour it is drawn
        // as a full square.
        QImage petit = image(16, 16, Qt::blue);
        ecrire("bleu.bmp", petit);
    }
};

TEST_F(Sprites, TheStageAndTheTable)
{
    int cible1 = 0, cible2 = 0, taille = 0;
    // The expected target of 1 holds only once the last statement has run, since A 30 before it
    // sets 26.
    aussi = [&] {
        cible2 = Vexo::scenesprites.cible;
        taille = Vexo::nbsprites();
    };
    // The first C answers 0 because no stage exists yet. A 30 is clamped to the sheet, and C 300
    // loads sprite 255 although the name has other capitals and spaces around it. The missing file
    // answers 0.
    EXPECT_EQ(valeurs("SPRITE(C, 1, 4, 2, 16777215, TEMP:\\feuille.bmp, a)\nSPRITE(A, 30)\n"
                      "SPRITE(C, 300, 4, 2, 16777215,  TEMP:\\FEUILLE.BMP , b)\nSPRITE(R, 255, r)\n"
                      "SPRITE(N, 255, w, h, c)\nSPRITE(C, 3, 1, 1, 0, TEMP:\\absent.bmp, d)\nSPRITE(A, -3)\n",
                      {"a", "b", "r", "w", "h", "d"}),
              (std::vector<double>{0, 1, 8, 32, 25, 0}));
    EXPECT_EQ(cible2, 1); // A -3 is surface 0
    // The highest number loaded sets the size; neither the failed load of sprite 3 nor the new
    // stage shrinks the table.
    EXPECT_EQ(taille, 255);
    (void)cible1;
}

TEST_F(Sprites, LettersOnOneSprite)
{
    // Cell 0 becomes 1 and 99 becomes 8, the steps stop at 100 either way, and setting tag 2
    // leaves tag 1 at 0. After the first K, S does not give the -32, 55 set by D, as a place set
    // without drawing is not a previous one; after the second K it gives 5, 5. Q is still 0:
    // drawing does not activate a sprite.
    EXPECT_EQ(
        valeurs("SPRITE(A, 2)\nSPRITE(C, 1, 4, 2, 16777215, TEMP:\\feuille.bmp, a)\n"
                "SPRITE(D, 1, -5000, 5000)\nSPRITE(O, 1, x, y)\n"
                "SPRITE(E, 1, 0)\nSPRITE(N, 1, w, h, c0)\nSPRITE(E, 1, 99)\nSPRITE(N, 1, w, h, c9)\n"
                "SPRITE(L, 1, 500, -500)\nSPRITE(P, 1, dx, dy)\n"
                "SPRITE(T, 1, 1, 70000)\nSPRITE(U, 1, 1, t2)\nSPRITE(U, 1, 0, t1)\n"
                "SPRITE(K, 1, 0, 5, 5)\nSPRITE(S, 1, sx, sy)\nSPRITE(K, 1, 0, 9, 9)\nSPRITE(S, 1, px, py)\n"
                "SPRITE(Q, 1, q)\nSPRITE(O, 7, ox, oy)\n",
                {"x", "y", "c0", "c9", "dx", "dy", "t2", "t1", "sx", "sy", "px", "py", "q", "ox"}),
        (std::vector<double>{-32, 30 + 25, 1, 8, 100, -100, 70000, 0, -1920, -1080, 5, 5, 0, 0}));
}

TEST_F(Sprites, OverlapsAndTheMover)
{
    // Sprite 2 starts at x 16, so sprite 1 touches it at 0 and overlaps at 1. X with 0 reports the
    // hit and leaves x at 0; X with 1 reports it too, and Z names 1 and 2. The step of 3 down is
    // free and answers 0. Once inactive, sprite 2 is neither hit nor moved.
    EXPECT_EQ(valeurs("SPRITE(A, 0)\nSPRITE(C, 1, 1, 1, 16777215, TEMP:\\bleu.bmp, a)\n"
                      "SPRITE(C, 2, 1, 1, 16777215, TEMP:\\bleu.bmp, b)\n"
                      "SPRITE(F, 1, 1)\nSPRITE(F, 2, 1)\nSPRITE(D, 2, 16, 0)\n"
                      "SPRITE(V, 1, 0, 0, w0)\nSPRITE(V, 1, 1, 0, w1)\n"
                      "SPRITE(X, 0, 1, 1, 0, x0)\nSPRITE(O, 1, ox, oy)\nSPRITE(X, 1, 1, 1, 0, x1)\n"
                      "SPRITE(Z, m, t)\nSPRITE(X, 1, 1, 0, 3, x2)\nSPRITE(O, 1, ox2, oy2)\n"
                      "SPRITE(F, 2, 0)\nSPRITE(V, 1, 1, 0, w2)\nSPRITE(X, 1, 2, 5, 0, x3)\n",
                      {"w0", "w1", "x0", "ox", "x1", "m", "t", "x2", "oy2", "w2", "x3"}),
              (std::vector<double>{0, 2, 1, 0, 1, 1, 2, 0, 3, 0, 0}));
}

TEST_F(Sprites, KDrawsOnTheStageAndBCopiesItToTheSurface)
{
    ASSERT_TRUE(lancer("SPRITE(A, 1)\nSPRITE(C, 1, 1, 1, 16777215, TEMP:\\bleu.bmp, a)\nSPRITE(E, 1, 1)\n"
                       "SPRITE(F, 1, 1)\nSPRITE(K, 1, 0, 10, 5)\nSPRITE(B, 1)\n"));
    // The sprite covers x 10 to 25 and y 5 to 20, so 12, 8 is inside. K was given flag 0, so only
    // B 1 can have brought it to the surface.
    const QImage s = f.OPicture[1].image();
    EXPECT_EQ(s.pixelColor(12, 8), QColor(Qt::blue));
}

// Target 26 of the anti-aliased drawing is the stage.
TEST_F(Sprites, SmoothDrawingOnTheStageReachesTheSurface)
{
    ASSERT_TRUE(lancer("SPRITE(A, 1)\nGDIPLUS(D, 26, 255, 0, 4, 0, 10, 60, 10)\nSPRITE(B, 1)\n"));
    const QImage s = f.OPicture[1].image();
    EXPECT_EQ(s.pixelColor(30, 10), QColor(Qt::red));
    // This point lies off the stroke, so red here would mean that the whole stage had been filled.
    EXPECT_NE(s.pixelColor(30, 30), QColor(Qt::red));
}

TEST_F(Sprites, AnimationPausesAndReactions)
{
    ASSERT_TRUE(lancer("SPRITEMOUSE(E, 0, 0, 0, 300, 0)\nSPRITEANIME(G, 2, 1, 5, 4, 0, 5, 0, 0)\n"
                       "SPRITEANIME(O, 2, 2)\nSPRITEANIME(H, 2, 1)\n"));
    // There is room for one step of 4: 284 + 16 just reaches the limit of 300. The next would need
    // 304, so on tick 6 the surface stays put and only its direction turns.
    f.OPicture[5].move(280, 0, 16, 16);
    std::vector<int> gauches;
    for (int t = 0; t < 9; ++t) {
        Vexo::ticanimation();
        gauches.push_back(static_cast<int>(f.OPicture[5].left()));
    }
    // Steps on ticks 3, 6, 9; the right limit at 300 turns dx to -4.
    EXPECT_EQ(gauches, (std::vector<int>{280, 280, 284, 284, 284, 284, 284, 284, 280}));
    EXPECT_EQ(Vexo::tabanimations[2][3], -4);
    // Reaction 4 alternates dx, then dy.
    Vexo::tabanimations[2][5] = 4;
    // Column 9 is the pause that letter O sets; at 0 a single tick is enough to step.
    Vexo::tabanimations[2][9] = 0;
    // From 280 a step of -400 passes the left limit, so the tick is sure to cause a reaction.
    Vexo::tabanimations[2][3] = -400;
    Vexo::tabanimations[2][4] = 0;
    Vexo::ticanimation();
    EXPECT_EQ(Vexo::tabanimations[2][3], 400);
    Vexo::tabanimations[2][3] = -400;
    // The second hit is on the same side, but now dy is the one to turn; it must not be 0, or the
    // change of sign would not show.
    Vexo::tabanimations[2][4] = 1;
    Vexo::ticanimation();
    EXPECT_EQ(Vexo::tabanimations[2][3], -400);
    EXPECT_EQ(Vexo::tabanimations[2][4], -1);
}

TEST_F(Sprites, AHitRunsTheAnimationsProgramWithRSet)
{
    // Both names expect 7 for different reasons: r is the number of the running animation and b
    // comes from V0 in the block called.
    suivis = {"r", "b"};
    ASSERT_TRUE(
        ouvrirprogramme({"WINDOW(A, 640, 480)\nSPRITEMOUSE(I, 1)\nSPRITEANIME(G, 7, 1, 3, 10, 0, 0, 25, 7)\n"
                         "SPRITEANIME(H, 7, 1)\n",
                         "SUBROUTINE(7)\nSPRITEANIME(R, r)\nb = V0\nENDSUB(A)\n"}));
    // The gap between the surfaces is 5 pixels and the step is 10, so the first tick already hits.
    f.OPicture[3].move(0, 0, 20, 20);
    f.OPicture[4].move(25, 0, 20, 20);
    f.OPicture[3].setVisible(true);
    f.OPicture[4].setVisible(true);
    // Values recorded while the program opened are dropped, so what is read below comes from the
    // tick.
    releves.clear();
    Vexo::ticanimation();
    ASSERT_FALSE(releves.empty());
    EXPECT_EQ(dernier("r"), 7);
    EXPECT_EQ(dernier("b"), 7);
    // The current animation is set only while its program runs, and -1 stands for none.
    EXPECT_EQ(Vexo::animationcourante, -1);
    EXPECT_EQ(Vexo::tabanimations[7][3], 10); // the program ran: no reaction
}

TEST_F(Sprites, CellCyclesOfASpriteAnimation)
{
    // The table keeps cells plus one, so U answers -1 before a cycle is set, then 2, 4, 2. Three
    // moves bring the mode 1 cycle to state 2, on cell 3. Equal first and last cells clear it.
    // Animation 4 is not a sprite's, so T leaves it alone and U answers 0.
    EXPECT_EQ(valeurs("SPRITE(A, 0)\nSPRITE(C, 3, 4, 2, 16777215, TEMP:\\feuille.bmp, a)\nSPRITE(F, 3, 1)\n"
                      "SPRITEANIME(G, 3, 3, 3, 1, 0, 1, 0, 0)\nSPRITEANIME(U, 3, u1, u2, u3)\n"
                      "SPRITEANIME(T, 3, 2, 4, 1)\nSPRITEANIME(U, 3, a1, a2, a3)\n"
                      "SPRITE(X, 1, 3, 1, 0, m)\nSPRITE(X, 1, 3, 1, 0, m)\nSPRITE(X, 1, 3, 1, 0, m)\n"
                      "SPRITEANIME(X, 3, e)\nSPRITE(N, 3, w, h, c)\n"
                      "SPRITEANIME(T, 3, 3, 3, 0)\nSPRITEANIME(X, 3, e2)\nSPRITE(N, 3, w, h, c2)\n"
                      "SPRITEANIME(G, 4, 2, 0, 1, 0, 1, 0, 0)\nSPRITEANIME(T, 4, 1, 5, 0)\nSPRITEANIME(U, 4, "
                      "k1, k2, k3)\n",
                      {"u1", "a1", "a2", "a3", "e", "c", "e2", "c2", "k1"}),
              (std::vector<double>{-1, 2, 4, 2, 2, 3, 0, 3, 0}));
}

TEST_F(Sprites, ScriptedMovesRunTheirProgram)
{
    suivis = {"c", "appel", "o1", "o2", "z1", "z2"};
    ASSERT_TRUE(
        ouvrirprogramme({"WINDOW(A, 640, 480)\nSPRITEMOUSE(E, 0, 0, 0, 100, 0)\n",
                         "SPRITEMOUSE(N, 1, 1, 6, 7, 0, 5, 35, 4, c)\nSPRITEMOUSE(O, 0, 0, 10, 5, o1, o2)\n"
                         "SPRITEMOUSE(O, 3, 3, 3, 3, z1, z2)\n",
                         "SUBROUTINE(4)\nappel = V0\nENDSUB(A)\n"}));
    f.OPicture[6].move(0, 0, 20, 20);
    releves.clear();
    f.lancerevenement(20, 0);
    EXPECT_EQ(dernier("c"), 3);
    EXPECT_EQ(dernier("appel"), 4);
    // Steps of 7 from 0 reach 77, where the right edge is at 97; one more would end at 104, past
    // the limit of 100.
    EXPECT_EQ(f.OPicture[6].left(), 77);
    // O scales the direction by its longer side: from 10, 5 back to 0, 0 gives -10 / 10 and -5 /
    // 10. Two equal points give 0.
    EXPECT_EQ(dernier("o1"), -1);
    EXPECT_EQ(dernier("o2"), -0.5);
    EXPECT_EQ(dernier("z1"), 0);
}

} // namespace
