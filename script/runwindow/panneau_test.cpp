// The message panel, the script menus and the progress of long work.
#include "controls/xp_progressbar.h"
#include "graphics/mfilterg.h"
#include "script/instructions/archive_instr.h"
#include "script/runwindow/essaisfenetre.h"
#include "script/runwindow/registre.h"

namespace
{

// The sources are numbered in tens: the second is script 20, whose block adds V0, the block number
// it was started with, to x, and the third is script 30. A test can thus read from x which block
// ran and how often.
class Panneau : public essaisfenetre::FixtureSimple
{
protected:
    void SetUp() override
    {
        FixtureSimple::SetUp();
        suivis = {"x"};
        ASSERT_TRUE(ouvrir({"WINDOW(A, 300, 200)\n", "SUBROUTINE(1, 2)\nx = x + V0\nENDSUB(A)\n",
                            "SUBROUTINE(4)\nRETURN(E, 0,Bonjour)\nENDSUB(A)\n"}));
    }
    // Sets visibility directly rather than through modepanneau, so enabled states and tags stay as
    // they were.
    void montrer()
    {
        for (forms::Control* c :
             std::initializer_list<forms::Control*>{&f.msglpa, &f.msglpa1, &f.msglpa2, &f.msglpa3})
            c->setVisible(true);
    }
    double x() { return essais::nombre("x"); }
};

TEST_F(Panneau, ButtonsAnswerAndFireTheirTagOnce)
{
    montrer();
    // An empty tag is not "0:0": tirerpanneau returns at once, so the answer is recorded but the
    // panel stays open.
    f.msglpa1.setTag("");
    f.msglpa1.onClick.raise();
    EXPECT_EQ(Vexo::reponsemsglpa, 1);
    EXPECT_TRUE(f.msglpa.visible());
    // Script 25 is rounded down to 20, and block 2 takes x from 0 to 2.
    f.msglpa2.setTag("25:2");
    f.msglpa2.onClick.raise();
    EXPECT_EQ(Vexo::reponsemsglpa, 2);
    EXPECT_FALSE(f.msglpa.visible());
    EXPECT_EQ(f.msglpa2.tag(), "0:0");
    EXPECT_EQ(x(), 2);
    montrer();
    // The spent tag "0:0" is not empty, so this click still closes the panel while x stays at 2.
    f.msglpa2.onClick.raise();
    EXPECT_FALSE(f.msglpa.visible());
    EXPECT_EQ(x(), 2);
}

TEST_F(Panneau, TheInputBoxFiresOnEnter)
{
    montrer();
    f.msglpa3.setTag("20:1");
    // Any key records answer 4, but only key 13 fires the tag.
    int touche = 'a';
    f.msglpa3.onKeyPress.raise(touche);
    EXPECT_EQ(Vexo::reponsemsglpa, 4);
    EXPECT_EQ(x(), 0);
    touche = 13;
    f.msglpa3.onKeyPress.raise(touche);
    EXPECT_EQ(x(), 1);
    EXPECT_FALSE(f.msglpa3.visible());
}

TEST_F(Panneau, MenusFireTheirItemOrTheCommonEvent)
{
    montrer();
    (*f.items(1))[3].setTag("0:0");
    (*f.items(1))[3].onClick.raise();
    EXPECT_FALSE(f.msglpa.visible());
    (*f.items(2))[0].setTag("20:2");
    (*f.items(2))[0].onClick.raise();
    EXPECT_EQ(x(), 2);
    // With the common event on, script 20 block 1 runs (x goes from 2 to 3) and the item's own tag
    // is only stored in choixmenu.
    Vexo::evtmenu = {1, 20, 1};
    (*f.items(3))[1].setTag("40:2");
    (*f.items(3))[1].onClick.raise();
    EXPECT_EQ(Vexo::choixmenu.script, 40);
    EXPECT_EQ(Vexo::choixmenu.bloc, 2);
    EXPECT_EQ(x(), 3);
}

TEST_F(Panneau, ReturnShowsItsTextInThePanel)
{
    // Shown beforehand so that the last check proves the message hides it.
    f.msglpa1.setVisible(true);
    f.lancerevenement(30, 4);
    EXPECT_TRUE(f.msglpa.visible());
    EXPECT_EQ(f.msglpa.Caption(), "Bonjour");
    EXPECT_FALSE(f.msglpa1.visible());
}

// ARCHIVE N moves the XP bar of the side it names; the image filters move
// the window's filter bar while it is visible.
TEST_F(Panneau, LongWorkMovesItsBars)
{
    ASSERT_EQ(Vexo::assurerelement(Vexo::genres::cpbar, 2), 2);
    auto* barre = f.element<controls::XP_ProgressBar>(Vexo::genres::cpbar, 2);
    ASSERT_NE(barre, nullptr);
    barre->setVisible(true);
    // The first value is the member number plus one, so 3 names member 2; the 1 picks the window's
    // bar.
    Vexo::barrezip = {3, 1};
    ASSERT_NE(Vexo::avancerbarrezip, nullptr);
    Vexo::avancerbarrezip(1, 2, 0);
    Vexo::avancerbarrezip(1, 2, 40);
    EXPECT_EQ(barre->Value(), 40);

    f.XFiltre.setVisible(true);
    mFilterG::filtreprogres = 1;
    QImage image(40, 30, QImage::Format_RGB32);
    image.fill(Qt::gray);
    mFilterG::appliquefiltre(2, image, 0, 0, 0, 0, 0);
    mFilterG::filtreprogres = 0;
    EXPECT_GT(f.XFiltre.value(), 0);
}

TEST_F(Panneau, TheArchiveBarShowsAtItsPlace)
{
    ASSERT_NE(Vexo::afficherbarrearchive, nullptr);
    Vexo::afficherbarrearchive({10, 20, 150, 12, 1, 1, 0, 0xFFFFFF, 0xFF0000});
    EXPECT_TRUE(f.XArchiv.visible());
    EXPECT_EQ(f.XArchiv.left(), 10);
    EXPECT_EQ(f.XArchiv.width(), 150);
    EXPECT_EQ(f.XArchiv.barColor(), 0xFF0000u);
    Vexo::cacherbarrearchive();
    EXPECT_FALSE(f.XArchiv.visible());
    // Once the run ends the pointer is null again, so callers must test it before calling.
    f.term_Click();
    EXPECT_EQ(Vexo::afficherbarrearchive, nullptr);
}

} // namespace
