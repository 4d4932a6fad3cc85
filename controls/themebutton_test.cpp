// The themed button: its drawing routines, the state machine of its look
// and toggle value, sampled pixels of every style, mouse entry and leave
// with its own tooltip, and the persisted properties.
#include "controls/themebutton.h"

#include "platform/forms/form.h"
#include "platform/gdi/formes.h"

#include <QApplication>
#include <QKeyEvent>
#include <QMouseEvent>
#include <gtest/gtest.h>

using namespace controls;

namespace
{

// A form with one button of 80 by 40 pixels. The sampled points rely on that size: y 38 is row h -
// 2 and x 77 is column w - 3. The scale mode is set before the move so that the numbers count as
// pixels.
struct Fenetre : forms::Form {
    Fenetre() : Form("FenetreTheme") {}
    ThemeButton bouton{*this, "ThemeButton1"};
    void concevoir() override
    {
        setScaleMode(forms::ScaleMode::Pixels);
        bouton.move(10, 10, 80, 40);
    }
};

// The mask drops the top byte, so only the three colour channels are compared.
gdi::Couleur px(const QImage& i, int x, int y)
{
    return gdi::depuisPixel(i.pixel(x, y)) & 0xFFFFFF;
}

// A white bitmap with a drawing context on it; white marks the pixels that a routine left alone.
// bm has to be declared before dc, which is built from it.
struct Surface {
    gdi::Bitmap bm = gdi::Bitmap::creer(40, 20);
    gdi::Dc dc = gdi::Dc::surBitmap(bm);
    Surface() { bm.image().fill(Qt::white); }
    gdi::Couleur at(int x, int y) const { return px(bm.image(), x, y); }
};

// Loads a fresh form for each test. The handlers append their names to journal, so one string
// comparison checks which events came and in what order.
class ThemeButtonTest : public ::testing::Test
{
protected:
    void SetUp() override
    {
        f.load();
        // An empty caption keeps text away from the middle of the button, where many colours are
        // sampled.
        b.setCaption("");
        b.onClick = [this] { journal += "Click,"; };
        b.onDblClick = [this] { journal += "DblClick,"; };
        b.onMouseDown = [this](int, int, float, float) { journal += "MouseDown,"; };
        b.onMouseUp = [this](int, int, float, float) { journal += "MouseUp,"; };
        b.onMouseEnter = [this] { journal += "MouseEnter,"; };
        b.onMouseLeave = [this] { journal += "MouseLeave,"; };
    }
    void TearDown() override
    {
        f.unload();
        // System colours are shared by all tests. Without this, a changed button face would carry
        // over into the next one.
        gdi::retablirCouleursSysteme();
    }
    // Sends the event directly, so its effects can be checked on the next line. As in Qt's own
    // events, a move names no button, and a release no longer counts its button among those held
    // down.
    void souris(QEvent::Type type, Qt::MouseButton bouton = Qt::LeftButton, QPoint p = {20, 20})
    {
        QWidget* w = b.widgetQt();
        QMouseEvent e(
            type, QPointF(p), QPointF(w->mapToGlobal(p)), type == QEvent::MouseMove ? Qt::NoButton : bouton,
            type == QEvent::MouseButtonRelease || type == QEvent::MouseMove ? Qt::NoButton
                                                                            : Qt::MouseButtons(bouton),
            Qt::NoModifier);
        QApplication::sendEvent(w, &e);
    }
    void clic(Qt::MouseButton bouton = Qt::LeftButton)
    {
        souris(QEvent::MouseButtonPress, bouton);
        souris(QEvent::MouseButtonRelease, bouton);
    }
    // Sends the key press alone, with no release, so the clicks it causes come from the press.
    void espace()
    {
        QKeyEvent e(QEvent::KeyPress, Qt::Key_Space, Qt::NoModifier, " ");
        QApplication::sendEvent(b.widgetQt(), &e);
    }
    QImage image() { return b.imageSurface(); }
    Fenetre f;
    ThemeButton& b = f.bouton;
    std::string journal;
};

} // namespace

TEST(ThemeButtonPrimitives, ColourArithmetic)
{
    // The mean is rounded to the even number on a tie: 1.5 gives 2, 2.5 gives 2 and 3.5 gives 4.
    EXPECT_EQ(ThemeButton::BlendColors(gdi::RGB(1, 2, 3), gdi::RGB(2, 3, 4)), gdi::RGB(2, 2, 4));
    // The gap to 255 shrinks by 32/255: 128 gains 127 * 32 / 255 = 15.9, cut to 15, which makes
    // 143. A full channel stays at 255.
    EXPECT_EQ(ThemeButton::LightenColor(gdi::RGB(0, 128, 255), 32), gdi::RGB(32, 143, 255));
    EXPECT_EQ(ThemeButton::ShiftColor(gdi::RGB(250, 10, 128), 10), gdi::RGB(255, 20, 138));
    EXPECT_EQ(ThemeButton::ShiftColor(gdi::RGB(250, 10, 128), -20), gdi::RGB(230, 0, 108));
    // The high bit marks an index into the system colours, here 0x0F for the button face. The next
    // line shows that an index with no colour gives -1.
    EXPECT_EQ(ThemeButton::TranslateColor(0x8000000F), std::int32_t(gdi::GetSysColor(gdi::COLOR_BTNFACE)));
    EXPECT_EQ(ThemeButton::TranslateColor(0x800000FF), -1);
}

TEST(ThemeButtonPrimitives, GradientsBoxesAndGreyIcons)
{
    Surface s;
    ThemeButton::GradientV(s.dc, 0, gdi::RGB(255, 255, 255), 2, 1, 6, 4);
    // A height of 4 gives five rows, both end colours included. The steps of 63.75 are rounded:
    // 63.75, 127.5 and 191.25 become 64, 128 and 191.
    const int gris[] = {0, 64, 128, 191, 255};
    for (int i = 0; i < 5; ++i) {
        EXPECT_EQ(s.at(2, 1 + i), gdi::RGB(gris[i], gris[i], gris[i])) << i;
        EXPECT_EQ(s.at(5, 1 + i), gdi::RGB(gris[i], gris[i], gris[i])) << i;
        EXPECT_EQ(s.at(6, 1 + i), 0xFFFFFFu) << "the right end is left out";
    }
    // A height of -1 means no rows at all, so the pixel stays white.
    ThemeButton::GradientV(s.dc, 0, 0, 10, 10, 12, -1);
    EXPECT_EQ(s.at(10, 10), 0xFFFFFFu);

    Surface t;
    ThemeButton::GradientH(t.dc, gdi::RGB(0, 0, 0), gdi::RGB(10, 10, 10), 2, 3, 6, 4);
    // Along x the end column is painted too: columns 2 to 6 are filled and 7 is not. The steps of
    // 2.5 round ties to even, so 2.5 gives 2 and 7.5 gives 8.
    const int niveaux[] = {0, 2, 5, 8, 10};
    for (int i = 0; i < 5; ++i)
        EXPECT_EQ(t.at(2 + i, 3), gdi::RGB(niveaux[i], niveaux[i], niveaux[i])) << i;
    EXPECT_EQ(t.at(7, 3), 0xFFFFFFu);

    Surface u;
    // The 9 and 4 are distances, not a size in pixels: the opposite corner is (1 + 9, 1 + 4) =
    // (10, 5), and the inside is not filled.
    ThemeButton::DrawBox(u.dc, 1, 1, 9, 4, 0);
    EXPECT_EQ(u.at(1, 1), 0u);
    EXPECT_EQ(u.at(10, 5), 0u);
    EXPECT_EQ(u.at(11, 5), 0xFFFFFFu);
    EXPECT_EQ(u.at(5, 3), 0xFFFFFFu);

    QImage icone(4, 1, QImage::Format_ARGB32);
    icone.setPixel(0, 0, qRgb(10, 20, 30));
    icone.setPixel(1, 0, qRgb(255, 0, 0));
    icone.setPixel(2, 0, qRgb(144, 144, 144));
    icone.setPixel(3, 0, qRgb(128, 128, 128));
    // The result is not a plain average: pure red gives 84 rather than 85, and a grey of 144 moves
    // to 148 while 128 stays.
    ThemeButton::GrayscaleBitmap(icone);
    EXPECT_EQ(QColor(icone.pixel(0, 0)), QColor(18, 18, 18));
    EXPECT_EQ(QColor(icone.pixel(1, 0)), QColor(84, 84, 84));
    EXPECT_EQ(QColor(icone.pixel(2, 0)), QColor(148, 148, 148));
    EXPECT_EQ(QColor(icone.pixel(3, 0)), QColor(128, 128, 128));

    // Both lower corners are cut off, but the bottom row already belongs to the region at x = 2.
    const gdi::Region r = ThemeButton::SmallBevelRegion(75, 23);
    EXPECT_FALSE(r.contient(0, 22));
    EXPECT_TRUE(r.contient(2, 22));
    EXPECT_TRUE(r.contient(37, 11));
    EXPECT_FALSE(r.contient(74, 22));
}

TEST_F(ThemeButtonTest, PushAndToggleFollowTheStateMachine)
{
    b.setstyle(1);
    souris(QEvent::MouseButtonPress);
    EXPECT_EQ(b.ButtonState(), 3);
    souris(QEvent::MouseButtonRelease);
    // After the release the pointer is still over the button, so it goes to hover and not back to
    // normal.
    EXPECT_EQ(b.ButtonState(), 2);
    EXPECT_EQ(journal, "MouseDown,MouseUp,Click,");

    // Type 1 is a toggle: each left click flips Value, and the look after the release depends on
    // the new value.
    b.setButtonType(1);
    journal.clear();
    clic();
    EXPECT_TRUE(b.Value());
    EXPECT_EQ(b.ButtonState(), 3); // a toggle that is on shows pressed
    clic();
    EXPECT_FALSE(b.Value());
    EXPECT_EQ(b.ButtonState(), 2);
    EXPECT_EQ(journal, "MouseDown,MouseUp,Click,MouseDown,MouseUp,Click,");

    // A double click flips the value twice.
    journal.clear();
    souris(QEvent::MouseButtonPress);
    souris(QEvent::MouseButtonRelease);
    // Qt sends the double click in place of the second press, so the journal shows neither a
    // second MouseDown nor a second Click, although the value flips again.
    souris(QEvent::MouseButtonDblClick);
    souris(QEvent::MouseButtonRelease);
    EXPECT_FALSE(b.Value());
    EXPECT_EQ(journal, "MouseDown,MouseUp,Click,DblClick,MouseUp,");

    // Space: twice Click after a left release, one toggle.
    journal.clear();
    espace();
    EXPECT_EQ(journal, "Click,Click,");
    EXPECT_TRUE(b.Value());

    // A right release leaves the next click without effect.
    journal.clear();
    clic(Qt::RightButton);
    espace();
    EXPECT_EQ(journal, "MouseDown,MouseUp,Click,");
    // The value switched on by the space above survives both the right click and this space.
    EXPECT_TRUE(b.Value());

    // Disabled wins over the toggle's pressed look.
    b.setEnabled(false);
    // Value is still true here and would give state 3, so 4 shows that the disabled state is
    // tested first.
    EXPECT_EQ(b.ButtonState(), 4);
}

// The counterpart of the space after a left release: with no mouse release since the load there is
// one Click instead of two, and the toggle stays off.
TEST_F(ThemeButtonTest, SpaceBeforeAnyReleaseClicksOnceWithoutToggling)
{
    b.setButtonType(1);
    espace();
    EXPECT_EQ(journal, "Click,");
    EXPECT_FALSE(b.Value());
}

TEST_F(ThemeButtonTest, EveryStyleDrawsItsStates)
{
    const gdi::Couleur face = gdi::GetSysColor(gdi::COLOR_BTNFACE);
    // One sampled pixel: style, state, whether custom colours are used, the point and its colour.
    // Custom rows are computed from the back colour set in the loop. For style 5 the outline is
    // (236, 233, 216) less 128 on each channel, (108, 105, 88).
    struct Cas {
        int style, etat;
        bool perso;
        QPoint p;
        gdi::Couleur attendu;
    } cas[] = {
        {0, 1, false, {40, 20}, face},
        {0, 1, false, {0, 0}, gdi::GetSysColor(gdi::COLOR_3DLIGHT)},
        {0, 1, false, {1, 1}, gdi::GetSysColor(gdi::COLOR_BTNHIGHLIGHT)},
        {0, 3, false, {0, 0}, gdi::GetSysColor(gdi::COLOR_BTNSHADOW)},
        {1, 4, false, {0, 0}, face},
        {2, 1, false, {0, 0}, face},
        {3, 3, false, {40, 20}, gdi::GetSysColor(gdi::COLOR_BTNSHADOW)},
        {3, 1, false, {0, 0}, gdi::GetSysColor(gdi::COLOR_BTNSHADOW)},
        {4, 1, false, {40, 20}, ThemeButton::LightenColor(face, 32)},
        {4, 2, false, {40, 20}, ThemeButton::LightenColor(gdi::GetSysColor(gdi::COLOR_HIGHLIGHT), 176)},
        {4, 3, false, {0, 0}, gdi::GetSysColor(gdi::COLOR_HIGHLIGHT)},
        {5, 1, false, {5, 0}, gdi::RGB(0, 60, 116)},
        {5, 1, false, {1, 1}, gdi::RGB(72, 110, 144)},
        {5, 1, false, {2, 1}, gdi::RGB(191, 199, 202)},
        {5, 1, false, {10, 1}, gdi::RGB(252, 252, 251)},
        {5, 2, false, {10, 1}, gdi::RGB(255, 240, 207)},
        {5, 2, false, {10, 38}, gdi::RGB(229, 151, 16)},
        {5, 4, false, {40, 20}, gdi::RGB(245, 244, 234)},
        {5, 4, false, {0, 20}, gdi::RGB(201, 199, 186)},
        {5, 1, true, {10, 0}, gdi::RGB(108, 105, 88)},
        {5, 1, true, {10, 1}, gdi::RGB(241, 238, 221)},
        {5, 1, true, {10, 38}, gdi::RGB(199, 196, 179)},
        {5, 4, true, {0, 20}, gdi::RGB(172, 169, 152)},
        {6, 1, true, {10, 0}, gdi::RGB(148, 145, 128)},
        {6, 1, true, {1, 0}, gdi::RGB(215, 212, 195)},
        {6, 1, true, {10, 1}, gdi::RGB(255, 254, 237)},
        {6, 1, true, {10, 38}, gdi::RGB(199, 196, 179)},
        {7, 1, true, {10, 1}, gdi::RGB(255, 255, 255)},
        {7, 1, true, {10, 0}, gdi::RGB(152, 152, 152)},
        {7, 1, true, {10, 39}, gdi::RGB(173, 173, 173)},
        {7, 1, true, {10, 2}, gdi::RGB(215, 215, 215)},
        {8, 1, true, {0, 0}, gdi::RGB(255, 255, 255)},
        {8, 1, true, {1, 37}, gdi::RGB(109, 106, 89)},
        {8, 1, true, {10, 38}, gdi::RGB(93, 90, 73)},
        {8, 1, true, {10, 0}, gdi::RGB(255, 255, 249)},
        {9, 1, false, {40, 20}, gdi::RGB(232, 231, 234)},
        {9, 2, false, {40, 20}, gdi::RGB(106, 166, 226)},
        {9, 3, false, {40, 20}, gdi::RGB(106, 155, 204)},
        {9, 2, false, {40, 11}, gdi::RGB(118, 172, 230)},
        {9, 2, false, {40, 30}, gdi::RGB(129, 182, 241)},
        {9, 2, false, {40, 38}, gdi::RGB(64, 93, 99)},
        {9, 2, false, {2, 20}, gdi::RGB(19, 46, 113)},
        {9, 2, false, {77, 20}, gdi::RGB(20, 53, 124)},
        {9, 3, false, {0, 20}, gdi::RGB(247, 247, 247)},
        {9, 3, false, {3, 3}, gdi::RGB(237, 237, 238)},
        {9, 2, false, {72, 0}, gdi::RGB(238, 238, 238)},
        {9, 4, false, {40, 20}, gdi::RGB(232, 231, 234)},
    };
    for (const Cas& k : cas) {
        b.setUseCustomColors(k.perso);
        // Style 7 gets a plain grey so that its shifts are easy to follow: 200 + 96 stops at 255
        // for the bright edge, and 200 - 48 = 152 is the outline.
        b.setBackColor(k.style == 7 ? gdi::RGB(200, 200, 200) : gdi::RGB(236, 233, 216));
        b.setstyle(k.style);
        // State 4 is reached by disabling the button, the others by painting them directly. That
        // paint comes last, so that the image shows the wanted state.
        b.setEnabled(k.etat != 4);
        if (k.etat != 4)
            b.peindreEtat(k.etat);
        EXPECT_EQ(px(image(), k.p.x(), k.p.y()), k.attendu)
            << "style " << k.style << " state " << k.etat << " at " << k.p.x() << "," << k.p.y();
    }
    // The pressed look of every style differs from its normal look.
    b.setUseCustomColors(false);
    for (int style = 0; style <= 9; ++style) {
        b.setstyle(style);
        std::vector<QImage> vues;
        for (int etat = 1; etat <= 3; ++etat) {
            // Undoes the disabling done at the end of the previous style.
            b.setEnabled(true);
            b.peindreEtat(etat);
            vues.push_back(image());
        }
        b.setEnabled(false);
        vues.push_back(image());
        // vues[0] is the normal look and vues[2] the pressed one; QImage compares them by content.
        EXPECT_NE(vues[0], vues[2]) << "style " << style;
    }
}

TEST_F(ThemeButtonTest, MouseEntryAndLeaveWithItsOwnTooltip)
{
    b.setstyle(4);
    // The qualified call sets the text through the base class instead of the button's own
    // property.
    b.Control::setToolTipText("Enregistrer");
    b.setModeUtilisateur(false);
    b.ReadProperties(SacProprietes());
    souris(QEvent::MouseMove);
    EXPECT_EQ(journal, ""); // not followed while designed

    f.unload();
    f.load();
    b.setModeUtilisateur(true);
    b.onMouseEnter = [this] { journal += "MouseEnter,"; };
    b.onMouseLeave = [this] { journal += "MouseLeave,"; };
    SacProprietes sac;
    sac.ecrire("ToolTipText", std::string("Enregistrer"));
    sac.ecrire("Tooltiptitle", std::string("Fichier"));
    sac.ecrire("ToolTipIcon", 1LL);
    b.ReadProperties(sac);
    // The style is not in the bag, so reading puts the default 3 in place of the 4 set above.
    EXPECT_EQ(b.style(), 3);
    souris(QEvent::MouseMove);
    // The second move shows that entry is reported once, not for every move inside the button.
    souris(QEvent::MouseMove, Qt::NoButton, {30, 20});
    EXPECT_EQ(journal, "MouseEnter,");
    EXPECT_EQ(b.ButtonState(), 2);
    ASSERT_NE(b.infobulle(), nullptr);
    EXPECT_TRUE(b.infobulle()->ballon());
    EXPECT_EQ(b.infobulle()->reglages().texte, "Enregistrer");
    EXPECT_EQ(b.infobulle()->reglages().titre, "Fichier");
    EXPECT_EQ(b.toolTipText(), ""); // the host's text is taken over meanwhile
    QEvent quitte(QEvent::Leave);
    QApplication::sendEvent(b.widgetQt(), &quitte);
    EXPECT_EQ(journal, "MouseEnter,MouseLeave,");
    EXPECT_EQ(b.ButtonState(), 1);
    EXPECT_EQ(b.infobulle(), nullptr);
    // Leaving removes the button's own tooltip and gives the text back to the host.
    EXPECT_EQ(b.toolTipText(), "Enregistrer");

    // A change of the system colours repaints a running button at once.
    b.setstyle(4);
    b.peindreEtat(1);
    // Changes just the colour; the ThemeChange event below is what tells the button. The caption
    // is now the default one, hence the sample at y = 5.
    gdi::SetSysColor(gdi::COLOR_BTNFACE, gdi::RGB(200, 100, 50));
    QEvent theme(QEvent::ThemeChange);
    QApplication::sendEvent(b.widgetQt(), &theme);
    EXPECT_EQ(px(image(), 40, 5), ThemeButton::LightenColor(gdi::RGB(200, 100, 50), 32)); // above the caption
}

TEST_F(ThemeButtonTest, PersistedPropertiesAndTheirDefaults)
{
    EXPECT_EQ(b.style(), 0); // a new button
    EXPECT_FALSE(b.RoundedBordersByTheme());
    b.ReadProperties(SacProprietes());
    // Reading an empty bag is not the same as a new button: the style goes from 0 to 3.
    EXPECT_EQ(b.style(), 3);
    EXPECT_EQ(b.Caption(), "ThemeButton");
    EXPECT_EQ(b.NonThemeStyle(), 5);
    EXPECT_EQ(b.MaskColor(), gdi::RGB(192, 192, 192));
    EXPECT_TRUE(b.RoundedBordersByTheme());
    EXPECT_EQ(b.ButtonState(), 1);

    // An empty caption does not survive a round trip: it is left out on writing, and a missing
    // caption reads as "ThemeButton". The tooltip colour 0 is written and comes back as 0.
    b.setCaption("");
    b.setToolTipForeColor(0);
    SacProprietes sac;
    b.WriteProperties(sac);
    EXPECT_FALSE(sac.contient("Caption")); // empty is the write default
    EXPECT_TRUE(sac.contient("ttForeColor"));
    EXPECT_TRUE(sac.contient("Icon"));
    EXPECT_EQ(sac.cles().front(), "icon");
    EXPECT_EQ(sac.cles().back(), "font");
    b.ReadProperties(sac);
    EXPECT_EQ(b.Caption(), "ThemeButton");
    EXPECT_EQ(b.ToolTipForeColor(), 0u);
}
