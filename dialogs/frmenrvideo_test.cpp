/*
 * Checks how the recording settings box exchanges values with reglagesvideo: limits, the size
 * choice, both ways of closing, and what happens without an encoder or a screen grab. The fixture
 * resets the shared settings, replaces the outside conditions with stand-alone answers and shows
 * the form; each test then sets controls, calls a click handler or sends Escape, and reads the
 * settings.
 */
#include "dialogs/frmenrvideo.h"

#include "dialogs/reglagesvideo.h"
#include "start/textes.h"
#include "tests/support/echap.h"

#include <gtest/gtest.h>

using namespace Module1;

namespace
{

class EnregistrementVideo : public ::testing::Test
{
protected:
    // One form instance serves all the tests, so SetUp has to set its encoder and callbacks anew
    // before each show.
    FrmEnrVideo& f = forms::instance<FrmEnrVideo>();
    std::vector<std::string> messages;
    void SetUp() override
    {
        tabtextes = textesfrancais();
        reglagesvideo = ReglagesVideo{};
        // An executable file is enough here, since the form only looks at the permission and does
        // not run it.
        f.encodeur = "/bin/sh";
        f.grabpossible = [] { return true; };
        f.message = [this](const std::string& m) { messages.push_back(m); };
        f.show();
    }
    void TearDown() override
    {
        if (f.isLoaded())
            f.unload();
    }
};

} // namespace

// The boxes stored with their limits; an empty title switches it off.
TEST_F(EnregistrementVideo, Enregistrer)
{
    f.Text1.setText("  demo ");
    f.Text9.setText("9");
    f.Text5.setText("0");
    // Letters give no number, and the stored result is the lower limit, 1.
    f.Text6.setText("lettres");
    f.Text8.setText("12");
    f.Check4.setValue(1);
    f.Check5.setValue(1);
    f.Text4.setText("Fin");
    // Format 1 is the default, so Check2 starts ticked and this tick has to clear it.
    f.Check8.setValue(1);
    EXPECT_EQ(f.Check2.value(), 0);
    f.Slider1.setValue(90);
    f.FlatBtn1_Click();
    const ReglagesVideo& r = reglagesvideo;
    EXPECT_EQ(r.nomfichiervideo, "demo");
    EXPECT_EQ(r.dureeminutes, 5);
    EXPECT_EQ(r.dureetitredebut, 1);
    EXPECT_EQ(r.dureetitrefin, 1);
    EXPECT_EQ(r.dureecommentairea, 12);
    EXPECT_EQ(r.avectitredebut, 0);
    EXPECT_EQ(r.avectitrefin, 1);
    EXPECT_EQ(r.formatvideo, 2);
    EXPECT_EQ(r.qualitevideo, 90);
    EXPECT_FALSE(f.isLoaded());
}

TEST_F(EnregistrementVideo, FormatEcran)
{
    EXPECT_EQ(f.Check2.value(), 1);
    // With neither size ticked, the stored format is 0.
    f.Check2.setValue(0);
    f.FlatBtn1_Click();
    EXPECT_EQ(reglagesvideo.formatvideo, 0);
}

// Closed by its picture: presets back, the file name emptied, the moved
// quality and comment A kept.
TEST_F(EnregistrementVideo, Fermer)
{
    reglagesvideo.commentairea = "A";
    // The controls are filled when the form loads, so a changed setting reaches them only after an
    // unload and a new show.
    f.unload();
    f.show();
    f.Text1.setText("demo");
    f.Slider1.setValue(40);
    f.Image2_Click();
    EXPECT_TRUE(reglagesvideo.nomfichiervideo.empty());
    EXPECT_EQ(reglagesvideo.qualitevideo, 40);
    EXPECT_EQ(reglagesvideo.dureeminutes, 5);
    EXPECT_EQ(reglagesvideo.commentairea, "A");
    EXPECT_FALSE(f.isLoaded());
}

TEST_F(EnregistrementVideo, SansEncodeur)
{
    f.unload();
    // concevoir sets this back to 1, so the final 0 comes from the unticked box being stored.
    reglagesvideo.convertirxvid = 0;
    f.encodeur = "/nulle/part/ffmpeg";
    f.show();
    EXPECT_EQ(f.Check1.value(), 0);
    EXPECT_FALSE(f.Check1.enabled());
    f.FlatBtn1_Click();
    EXPECT_EQ(reglagesvideo.convertirxvid, 0);
}

// Where the screen cannot be grabbed (no X11 session), "Enregistrer" says
// so and starts nothing.
TEST_F(EnregistrementVideo, SansX11)
{
    f.grabpossible = [] { return false; };
    f.Text1.setText("film");
    f.FlatBtn1_Click();
    ASSERT_EQ(messages.size(), 1u);
    EXPECT_NE(messages[0].find("X11"), std::string::npos);
    EXPECT_TRUE(reglagesvideo.nomfichiervideo.empty());
}

// Escape does what the close picture does: the settings dropped, the box
// closed.
TEST_F(EnregistrementVideo, EscapeClosesAsTheClosePictureDoes)
{
    // An old name already in the settings shows that Escape clears the stored one, and does not
    // merely ignore the text box.
    reglagesvideo.nomfichiervideo = "ancien";
    f.Text1.setText("demo");
    testenv::echap(f.fenetreQt());
    EXPECT_FALSE(f.isLoaded());
    EXPECT_EQ(reglagesvideo.nomfichiervideo, "");
}
